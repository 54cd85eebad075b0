// The full generated world looks like a real football world: names rarely repeat and follow
// their popularity, squads hold every position on both sides, ability follows age, squads and
// attributes sit at a professional pyramid's levels, and grounds meet their leagues' criteria.
// Each measure is checked against a band, so a change that breaks the world's realism fails here.
#include "tools/world/world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/world/named.h"
#include "tools/world/players.h"
#include "tools/world/world_model.h"

namespace {

using world::W_CLUB;
using world::W_PERSON;
using world::W_PLAYER;
using world::WORLD;

// The world the build ships (full size, default seed), built once for this program.
const WORLD& full_world() {
    static WORLD w;
    static bool built = false;
    if (!built) {
        std::string error;
        EXPECT_TRUE(world::world_build({world::WORLD_FULL, world::WORLD_OPTIONS{}.seed}, w, error)) << error;
        built = true;
    }
    return w;
}

int key_id(const std::vector<std::string>& names, world::NAMED_KIND kind, const std::string& key) {
    const world::NAMED_ENTRY* e = world::named_find(kind, key);
    int found = -1;
    for (size_t i = 0; i < names.size(); ++i)
        for (const std::string& n : e->names)
            if (world::names_match(n, names[i])) found = static_cast<int>(i);  // the last wins
    return found;
}

int comp_id(const WORLD& w, const std::string& key) {
    std::vector<std::string> names;
    for (const auto& c : w.comps) names.push_back(c.name);
    return key_id(names, world::NAMED_COMP, key);
}

int nation_id(const WORLD& w, const std::string& key) {
    std::vector<std::string> names;
    for (const auto& n : w.nations) names.push_back(n.name);
    return key_id(names, world::NAMED_NATION, key);
}

std::string full_name(const WORLD& w, const W_PERSON& p) {
    return w.first_names[p.first_name].text + " " + w.second_names[p.second_name].text;
}

double percent(double part, double whole) { return whole > 0 ? 100.0 * part / whole : 0; }

// A measured figure and the band it must lie in.
struct MEASURE {
    std::string what;
    double value, low, high;
};

void expect_within(const std::vector<MEASURE>& measures) {
    for (const MEASURE& m : measures) {
        EXPECT_GE(m.value, m.low) << m.what;
        EXPECT_LE(m.value, m.high) << m.what;
    }
}

// Players of every club squad.
std::vector<const W_PERSON*> club_players(const WORLD& w) {
    std::vector<const W_PERSON*> out;
    for (int c = 0; c < w.ordinary_club_count; ++c)
        for (int s : w.clubs[c].squad)
            if (s >= 0) out.push_back(&w.staff[s]);
    return out;
}

int age_of(const W_PERSON& p) { return 2000 - p.birth.year; }

TEST(WorldRealism, FullNamesRarelyRepeatAndFollowTheirPopularity) {
    const WORLD& w = full_world();
    std::map<std::string, int> holders;
    for (const W_PERSON& p : w.staff) ++holders[full_name(w, p)];
    int sharing = 0, most = 0;
    for (const W_PERSON& p : w.staff) sharing += holders[full_name(w, p)] > 1;
    for (const auto& h : holders) most = std::max(most, h.second);

    int clubs = 0, clubs_with_twins = 0;
    std::map<int, std::set<std::string>> at_club;
    std::set<int> twins;
    for (const W_PERSON& p : w.staff)
        if (p.club >= 0 && !at_club[p.club].insert(full_name(w, p)).second) twins.insert(p.club);
    clubs = static_cast<int>(at_club.size());
    clubs_with_twins = static_cast<int>(twins.size());

    // The most common first name of a large nation is worn by a few in a hundred, as in life.
    double top_first_name = 0;
    std::map<int, std::map<int, int>> first_names_by_nation;
    std::map<int, int> people_by_nation;
    for (const W_PERSON& p : w.staff) {
        ++first_names_by_nation[p.nation][p.first_name];
        ++people_by_nation[p.nation];
    }
    for (const auto& n : first_names_by_nation) {
        if (people_by_nation[n.first] < 1000) continue;
        for (const auto& f : n.second)
            top_first_name = std::max(top_first_name, percent(f.second, people_by_nation[n.first]));
    }

    // People per name: popular names (popularity 64 and above) are worn far more often than rare
    // ones (below 16), in first and second names alike.
    auto popular_to_rare = [&](const std::vector<world::W_NAME>& table, bool first) {
        std::vector<int> worn(table.size(), 0);
        for (const W_PERSON& p : w.staff) ++worn[first ? p.first_name : p.second_name];
        double popular = 0, rare = 0;
        int popular_names = 0, rare_names = 0;
        for (size_t i = 0; i < table.size(); ++i) {
            if (table[i].popularity >= 64) popular += worn[i], ++popular_names;
            if (table[i].popularity < 16) rare += worn[i], ++rare_names;
        }
        return (popular / std::max(1, popular_names)) / std::max(1e-9, rare / std::max(1, rare_names));
    };

    expect_within({
        {"people who share their full name with someone, %", percent(sharing, w.staff.size()), 0, 10},
        {"people holding the most common full name", static_cast<double>(most), 1, 5},
        {"clubs with two people of one name, %", percent(clubs_with_twins, clubs), 0, 1},
        {"most common first name in a large nation, %", top_first_name, 0.5, 6},
        {"popular to rare first names, people per name", popular_to_rare(w.first_names, true), 4, 1e9},
        {"popular to rare second names, people per name", popular_to_rare(w.second_names, false), 4, 1e9},
    });

    // Name runs keep the shapes the game's name draws tell apart: some nations have over 100 first
    // names and draw from their own, most fewer; one exactly 100; an English-speaking one 15-33.
    std::map<int, int> first_count;
    for (const world::W_NAME& n : w.first_names) ++first_count[n.nation];
    int over_100 = 0, up_to_100 = 0;
    for (const auto& c : first_count) (c.second > 100 ? over_100 : up_to_100)++;
    EXPECT_GE(over_100, 10);
    EXPECT_GE(up_to_100, 100);
    EXPECT_EQ(first_count[nation_id(w, "AUSTRIA")], 100);
    EXPECT_EQ(first_count[nation_id(w, "JAMAICA")], 20);
    for (const world::W_NAME& n : w.first_names) EXPECT_TRUE(n.popularity >= 1 && n.popularity <= 127);
}

// The natural positions of a player (rating 20) and the group the virtual-player rules put him in
// (natural meaning 15 or more): goalkeeper, left/right/central defender, left/central/right
// midfielder, forward.
int line_group(const W_PLAYER& pl) {
    auto at = [&](int p) { return pl.positions[p] >= 15; };
    if (pl.positions[world::P_GK] >= 15) return 0;
    if (at(world::P_SW) || at(world::P_D)) return at(world::P_LEFT) ? 1 : at(world::P_RIGHT) ? 2 : 3;
    if (at(world::P_DM) || at(world::P_M) || at(world::P_AM)) return at(world::P_LEFT) ? 4 : at(world::P_RIGHT) ? 6 : 5;
    return at(world::P_ATT) ? 7 : -1;
}

TEST(WorldRealism, SquadsHoldEveryPositionOnBothSides) {
    const WORLD& w = full_world();
    std::vector<const W_PERSON*> players = club_players(w);
    std::array<int, 12> natural{};
    for (const W_PERSON* p : players)
        for (int k = 0; k < 12; ++k) natural[k] += w.players[p->player].positions[k] == 20;
    auto share = [&](int position) { return percent(natural[position], players.size()); };

    // Squads of full size carry the less common positions too.
    int full_squads = 0;
    std::array<int, 12> squads_with{};
    for (int c = 0; c < w.ordinary_club_count; ++c) {
        const W_CLUB& club = w.clubs[c];
        if (club.squad_size <= 0) continue;
        std::set<int> groups;
        std::array<bool, 12> has{};
        int size = 0;
        for (int s : club.squad) {
            if (s < 0) continue;
            ++size;
            const W_PLAYER& pl = w.players[w.staff[s].player];
            groups.insert(line_group(pl));
            for (int k = 0; k < 12; ++k) has[k] = has[k] || pl.positions[k] == 20;
        }
        groups.erase(-1);
        EXPECT_EQ(groups.size(), 8u) << club.name << ": a squad covers every line on both sides";
        if (size < 20) continue;
        ++full_squads;
        for (int k = 0; k < 12; ++k) squads_with[k] += has[k];
    }
    auto squads = [&](int position) { return percent(squads_with[position], full_squads); };

    expect_within({
        {"natural goalkeepers, %", share(world::P_GK), 9, 13},
        {"natural sweepers, %", share(world::P_SW), 1, 4},
        {"natural defenders, %", share(world::P_D), 24, 34},
        {"natural defensive midfielders, %", share(world::P_DM), 7, 15},
        {"natural midfielders, %", share(world::P_M), 19, 30},
        {"natural attacking midfielders, %", share(world::P_AM), 6, 14},
        {"natural forwards, %", share(world::P_ATT), 13, 21},
        {"natural wing backs, %", share(world::P_WB), 2, 6},
        {"naturally left-sided, %", share(world::P_LEFT), 12, 25},
        {"naturally right-sided, %", share(world::P_RIGHT), 12, 25},
        {"naturally central, %", share(world::P_CENTRE), 50, 75},
        {"full squads with a defensive midfielder, %", squads(world::P_DM), 90, 100},
        {"full squads with an attacking midfielder, %", squads(world::P_AM), 90, 100},
        {"full squads with a wing back, %", squads(world::P_WB), 45, 100},
        {"full squads with a sweeper, %", squads(world::P_SW), 25, 100},
    });
}

double median(std::vector<int> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

TEST(WorldRealism, AbilityRisesToAPeakAndFallsWithAge) {
    const WORLD& w = full_world();
    std::vector<const W_PERSON*> players = club_players(w);
    // Current ability by age band, outfield players and goalkeepers apart.
    auto band = [&](int low, int high, bool keepers) {
        std::vector<int> ability;
        for (const W_PERSON* p : players) {
            const W_PLAYER& pl = w.players[p->player];
            int age = age_of(*p);
            if (age >= low && age <= high && (pl.positions[world::P_GK] == 20) == keepers)
                ability.push_back(pl.current_ability);
        }
        return median(ability);
    };
    double peak = band(27, 29, false);
    auto to_peak = [&](int low, int high) { return band(low, high, false) / peak; };
    auto growth = [&](int low, int high) {
        std::vector<int> room;
        for (const W_PERSON* p : players) {
            const W_PLAYER& pl = w.players[p->player];
            if (age_of(*p) >= low && age_of(*p) <= high) room.push_back(pl.potential_ability - pl.current_ability);
        }
        return median(room);
    };
    int young = 0, old = 0;
    for (const W_PERSON* p : players) {
        young += age_of(*p) <= 20;
        old += age_of(*p) >= 30;
    }

    expect_within({
        {"ability at 18-20 against 27-29", to_peak(18, 20), 0.6, 0.82},
        {"ability at 21-23 against 27-29", to_peak(21, 23), 0.8, 0.95},
        {"ability at 24-26 against 27-29", to_peak(24, 26), 0.9, 1.0},
        {"ability at 30-32 against 27-29", to_peak(30, 32), 0.88, 1.0},
        {"ability at 33-35 against 27-29", to_peak(33, 35), 0.75, 0.93},
        {"ability at 36 and over against 27-29", to_peak(36, 50), 0.5, 0.85},
        {"goalkeepers' ability at 30-32 against 24-26", band(30, 32, true) / band(24, 26, true), 1.03, 1.3},
        {"goalkeepers' ability at 30-32 against 27-29", band(30, 32, true) / band(27, 29, true), 1.0, 1.15},
        {"room to grow at 16-20 (potential above ability)", growth(16, 20), 15, 60},
        {"room to grow at 30 and over", growth(30, 50), 0, 8},
        {"players 20 or younger, %", percent(young, players.size()), 8, 25},
        {"players 30 or older, %", percent(old, players.size()), 12, 30},
    });

    // Better clubs have better players, league by league down the English pyramid.
    double above = 1e9;
    for (const char* league : {"ENGLISH_PREMIER_DIVISION", "ENGLISH_FIRST_DIVISION", "ENGLISH_SECOND_DIVISION",
                               "ENGLISH_THIRD_DIVISION", "ENGLISH_CONFERENCE"}) {
        int division = comp_id(w, league);
        std::vector<int> ability;
        for (const W_PERSON* p : players)
            if (w.clubs[p->club].division == division) ability.push_back(w.players[p->player].current_ability);
        EXPECT_LT(median(ability), above) << league;
        above = median(ability);
    }
}

// Squads sit at levels a real pyramid shows on the scale the match engine reads: a
// top-division squad is well above a semi-professional one, and a professional's stored
// attributes lie mostly at 8-16 of 20, spread around what his position needs.
TEST(WorldRealism, SquadLevelsAndAttributesFitAProfessionalPyramid) {
    const WORLD& w = full_world();
    std::vector<const W_PERSON*> players = club_players(w);
    // Attribute bytes of W_PLAYER::attributes, counted from Acceleration.
    constexpr int FINISHING = 12, HANDLING = 15, LEFT_FOOT = 21, MARKING = 23, RIGHT_FOOT = 32, TACKLING = 35;
    auto in_division = [&](const W_PERSON& p, const char* league) {
        return p.club >= 0 && w.clubs[p.club].division == comp_id(w, league);
    };
    auto prime_ability = [&](const char* league) {
        std::vector<int> ability;
        for (const W_PERSON* p : players)
            if (in_division(*p, league) && age_of(*p) >= 25 && age_of(*p) <= 31)
                ability.push_back(w.players[p->player].current_ability);
        return median(ability);
    };
    // Stored attributes of the English league professionals, feet apart.
    int attributes = 0, middling = 0;
    std::vector<int> striker_finishing, defender_finishing, striker_tackling, defender_tackling, keeper_handling,
        outfield_handling;
    for (const W_PERSON* p : players) {
        if (in_division(*p, "ENGLISH_CONFERENCE") || w.clubs[p->club].nation != nation_id(w, "ENGLAND") ||
            w.clubs[p->club].division < 0)
            continue;
        const W_PLAYER& pl = w.players[p->player];
        for (int a = 0; a < static_cast<int>(pl.attributes.size()); ++a) {
            if (a == LEFT_FOOT || a == RIGHT_FOOT) continue;
            ++attributes;
            middling += pl.attributes[a] >= 8 && pl.attributes[a] <= 16;
        }
        const bool keeper = pl.positions[world::P_GK] == 20;
        (keeper ? keeper_handling : outfield_handling).push_back(pl.attributes[HANDLING]);
        if (pl.positions[world::P_ATT] == 20) {
            striker_finishing.push_back(pl.attributes[FINISHING]);
            striker_tackling.push_back(pl.attributes[TACKLING] + pl.attributes[MARKING]);
        } else if (pl.positions[world::P_D] == 20) {
            defender_finishing.push_back(pl.attributes[FINISHING]);
            defender_tackling.push_back(pl.attributes[TACKLING] + pl.attributes[MARKING]);
        }
    }
    expect_within({
        {"prime ability, Premier Division", prime_ability("ENGLISH_PREMIER_DIVISION"), 135, 175},
        {"prime ability, Second Division", prime_ability("ENGLISH_SECOND_DIVISION"), 80, 120},
        {"prime ability, Conference", prime_ability("ENGLISH_CONFERENCE"), 60, 95},
        {"league professionals' attributes at 8-16, %", percent(middling, attributes), 65, 100},
        {"finishing, strikers over defenders", median(striker_finishing) - median(defender_finishing), 5, 12},
        {"tackling and marking, defenders over strikers", median(defender_tackling) - median(striker_tackling), 8, 20},
        {"handling, goalkeepers over outfield players", median(keeper_handling) - median(outfield_handling), 8, 18},
    });
}

// A manager's preferred style of attack is a taste, not a skill: the managers of the top and the
// fifth division lean the same way on average, each around the middle of the scale, while their
// abilities lie far apart.
TEST(WorldRealism, ManagersStylesDoNotFollowTheirLevel) {
    const WORLD& w = full_world();
    // Bytes of W_NON_PLAYER::attributes, counted from Attacking.
    constexpr int ATTACKING = 0;
    auto managers = [&](const char* league, int byte) {
        std::vector<int> values;
        for (int c = 0; c < w.ordinary_club_count; ++c) {
            const W_CLUB& club = w.clubs[c];
            if (club.division != comp_id(w, league) || club.manager < 0) continue;
            const W_PERSON& m = w.staff[club.manager];
            values.push_back(byte < 0 ? w.non_players[m.non_player].current_ability
                                      : w.non_players[m.non_player].attributes[byte]);
        }
        return median(values);
    };
    EXPECT_GE(managers("ENGLISH_PREMIER_DIVISION", -1) - managers("ENGLISH_CONFERENCE", -1), 60);
    const double top = managers("ENGLISH_PREMIER_DIVISION", ATTACKING);
    const double fifth = managers("ENGLISH_CONFERENCE", ATTACKING);
    expect_within({{"top division managers' attacking style", top, 8, 12},
                   {"fifth division managers' attacking style", fifth, 8, 12},
                   {"top over fifth division", top - fifth, -2, 2}});
}

// Leagues that set ground criteria: every club's ground meets them; the conference keeps a few
// clubs whose grounds fall short of the third division's, so its champion can be refused.
TEST(WorldRealism, GroundsMeetTheirLeaguesCriteria) {
    const WORLD& w = full_world();
    struct CRITERIA {
        const char* league;
        int capacity, seated;
    };
    const CRITERIA criteria[] = {
        {"ENGLISH_PREMIER_DIVISION", 10000, 10000}, {"ENGLISH_THIRD_DIVISION", 6000, 1000},
        {"ENGLISH_CONFERENCE", 1000, 600},          {"SCOTTISH_PREMIER_DIVISION", 10000, 10000},
    };
    auto meets = [&](const W_CLUB& c, int capacity, int seated) {
        const world::W_STADIUM& s = w.stadiums[c.stadium];
        return s.capacity >= capacity && s.seated >= seated && s.seated <= s.capacity;
    };
    for (const CRITERIA& c : criteria) {
        SCOPED_TRACE(c.league);
        int division = comp_id(w, c.league), clubs = 0;
        for (int k = 0; k < w.ordinary_club_count; ++k) {
            if (w.clubs[k].division != division) continue;
            ++clubs;
            EXPECT_TRUE(meets(w.clubs[k], c.capacity, c.seated)) << w.clubs[k].name;
        }
        EXPECT_GT(clubs, 0);
    }
    int conference = comp_id(w, "ENGLISH_CONFERENCE"), ready = 0, short_of = 0;
    for (int k = 0; k < w.ordinary_club_count; ++k)
        if (w.clubs[k].division == conference) (meets(w.clubs[k], 6000, 1000) ? ready : short_of)++;
    EXPECT_GE(ready, 6);
    EXPECT_GE(short_of, 3);
}

}  // namespace
