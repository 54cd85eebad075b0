// Builds the sample world step by step and checks the result: every named record present, every
// squad playable, nation codes distinct.
#include "tools/world/world.h"

#include "tools/world/builder.h"
#include "tools/world/named.h"

#include <set>

namespace world {

bool check_world(BUILD& b) {
    WORLD& w = b.world;
    auto names_of = [](const auto& records) {
        std::vector<std::string> out;
        for (const auto& r : records) out.push_back(r.name);
        return out;
    };
    std::vector<std::string> comp_names = names_of(w.comps);
    std::vector<std::string> club_names;
    for (int c = 0; c < w.ordinary_club_count; ++c) club_names.push_back(w.clubs[c].name);
    const std::pair<NAMED_KIND, std::vector<std::string>> kinds[] = {
        {NAMED_COLOUR, names_of(w.colours)}, {NAMED_CONTINENT, names_of(w.continents)},
        {NAMED_NATION, names_of(w.nations)}, {NAMED_COMP, comp_names},
        {NAMED_AWARD, names_of(w.awards)},   {NAMED_CLUB, club_names},
    };
    for (const auto& kind : kinds) {
        std::vector<std::string> missing = named_missing(kind.first, kind.second);
        if (!missing.empty()) {
            b.error = "no record for the named index " + missing.front();
            return false;
        }
    }
    // Every club with a squad has a goalkeeper and at least eleven players.
    for (int c = 0; c < w.ordinary_club_count; ++c) {
        const W_CLUB& club = w.clubs[c];
        if (club.squad_size <= 0) continue;
        int players = 0, keepers = 0;
        for (int s : club.squad)
            if (s >= 0) {
                ++players;
                keepers += w.players[w.staff[s].player].positions[0] == 20;
            }
        if (players < 11 || keepers < 1) {
            b.error = "club " + club.name + " has no playable squad";
            return false;
        }
    }
    std::set<std::string> codes;
    for (const W_NATION& n : w.nations)
        if (!codes.insert(n.code).second) {
            b.error = "two nations share the code " + n.code;
            return false;
        }
    return true;
}

bool world_build(const WORLD_OPTIONS& options, WORLD& out, std::string& error) {
    out = WORLD{};
    BUILD b(options, out);
    bool ok = build_places(b) && build_comps(b) && build_clubs(b) && build_names(b) && build_people(b) &&
              build_history(b) && build_money(b) && build_club_edges(b) && check_world(b);
    if (!ok) error = b.error.empty() ? "the world could not be built" : b.error;
    return ok;
}

}  // namespace world
