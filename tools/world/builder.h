// Shared state of one world build and its steps, run in this order by world_build.
#pragma once

#include "tools/world/rng.h"
#include "tools/world/world.h"
#include "tools/world/world_model.h"

#include <map>
#include <string>
#include <vector>

namespace world {

// One nation's run of a name table, with the running total of the popularities entry by entry, so
// a name is drawn as often as its popularity says.
struct NAME_RUN {
    int start = -1;
    std::vector<int> cumulative;
    int count() const { return static_cast<int>(cumulative.size()); }
};

struct BUILD {
    BUILD(const WORLD_OPTIONS& o, WORLD& w) : options(o), world(w), rng(o.seed) {}

    const WORLD_OPTIONS& options;
    WORLD& world;
    RNG rng;
    std::string error;

    std::map<std::string, int> nation_by_key;
    std::map<std::string, int> colour_by_key;
    std::map<std::string, int> continent_by_key;
    std::map<std::string, int> comp_by_key;     // named keys and invented names
    std::map<std::string, int> club_by_key;     // named club keys
    std::vector<std::vector<int>> towns;        // cities of each nation
    std::vector<int> home_league;               // the one league of a nation without a pyramid
    std::vector<NAME_RUN> first_runs, second_runs;  // per nation

    bool small() const { return options.size == WORLD_SMALL; }
    int nation(const std::string& key) const;
    int colour(const std::string& key) const;
    int comp(const std::string& key) const;

    // A new city of the nation inside the band (0 = the nation's own area), or an existing one.
    int make_city(int nation, double lat_low, double lat_high, double lon_low, double lon_high,
                  bool may_share = true);
    int named_city(int nation, const std::string& name);
    int make_stadium(int city, const std::string& name, int capacity, int seated);
    // A name entry of the run, more popular names more often.
    int draw_name(const NAME_RUN& run);
};

// Players without a club that a nation keeps, so its national squads can be picked.
int free_agent_target(const BUILD& b, int nation);

// Reputation level (1-20) stored as a 0-10,000 value whose low byte is the level.
int nation_reputation_value(int level);

bool build_places(BUILD& b);   // colours, continents, nations with capitals and national stadiums
bool build_comps(BUILD& b);    // competitions and awards
bool build_clubs(BUILD& b);    // clubs of every nation, then the national sides
void meet_ground_rules(BUILD& b);  // grounds of the leagues with ground criteria (called by build_clubs)
bool build_names(BUILD& b);    // the three name tables, one run per nation
bool build_people(BUILD& b);   // squads, staff, free agents, national staff, officials
bool build_history(BUILD& b);  // past seasons of competitions and careers
bool build_money(BUILD& b);    // the clubs' balances and companies, the grounds named for the finances
bool build_club_edges(BUILD& b);  // a tenant club and the ends of the training levels, on named clubs
void share_ground(W_CLUB& club, const W_CLUB& owner);  // the club plays at the owner's ground, its own kept second
bool check_world(BUILD& b);    // the rules the game relies on

}  // namespace world
