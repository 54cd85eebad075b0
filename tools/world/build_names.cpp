// The three name tables. Each nation's first and second names form one run of its table, long
// enough for the people the nation will have, with popularities falling from the first name of the
// run to the last the way real names thin out; people are then drawn by those popularities. The
// common-name table starts with the empty entry that stands for "no common name".
#include "tools/world/builder.h"

#include "tools/world/families.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace world {

namespace {

// How fast popularity falls along a run: the last name is about 1/(1 + fall) as popular as the
// first. Given names crowd more on a few favourites than surnames do.
const double FIRST_NAME_FALL = 12;
const double SECOND_NAME_FALL = 8;

int popularity_at(int rank, int count, double fall) {
    double p = 127.0 / (1.0 + fall * rank / std::max(1, count));
    return std::clamp(static_cast<int>(std::lround(p)), 1, 127);
}

// People the nation will hold: its clubs' squads and staff, and the free agents it keeps.
int expected_people(const BUILD& b, int nation) {
    int players = 0, staff = 30;
    for (const W_CLUB& c : b.world.clubs)
        if (c.nation == nation) {
            players += std::max(c.squad_size, 0);
            staff += 7;
        }
    return staff + std::max(players, free_agent_target(b, nation));
}

// Appends count distinct names of the nation to the table, most popular first. First names
// begin with the family's plain names (up to half the run), then made-up ones.
NAME_RUN add_run(BUILD& b, std::vector<W_NAME>& table, int nation, int count, bool given) {
    const NAME_FAMILY& fam = name_family(b.world.nations[nation].family);
    std::vector<std::string> texts;
    std::set<std::string> seen;
    if (given) {
        std::vector<const char*> plain = fam.given;
        for (size_t k = plain.size(); k > 1; --k) std::swap(plain[k - 1], plain[b.rng.below(static_cast<int>(k))]);
        for (size_t k = 0; k < plain.size() && static_cast<int>(texts.size()) < (count + 1) / 2; ++k)
            if (seen.insert(plain[k]).second) texts.push_back(plain[k]);
    }
    for (int tries = 0; static_cast<int>(texts.size()) < count && tries < count * 40; ++tries) {
        std::string text = given ? family_made_up_given_name(fam, b.rng) : family_surname(fam, b.rng);
        if (!text.empty() && text.size() <= 50 && seen.insert(text).second) texts.push_back(text);
    }
    NAME_RUN run;
    run.start = static_cast<int>(table.size());
    int total = 0;
    for (size_t k = 0; k < texts.size(); ++k) {
        int popularity = popularity_at(static_cast<int>(k), static_cast<int>(texts.size()),
                                       given ? FIRST_NAME_FALL : SECOND_NAME_FALL);
        table.push_back({texts[k], nation, popularity});
        run.cumulative.push_back(total += popularity);
    }
    return run;
}

void add_common_names(BUILD& b) {
    WORLD& w = b.world;
    w.common_names.push_back({"", -1, 1});
    for (const char* key : {"BRAZIL", "PORTUGAL"}) {
        int n = b.nation(key);
        const NAME_FAMILY& fam = name_family(w.nations[n].family);
        std::set<std::string> seen;
        for (int k = 0, tries = 0; k < 60 && tries < 2000; ++tries) {
            std::string text = family_made_up_given_name(fam, b.rng);
            if (!seen.insert(text).second) continue;
            w.common_names.push_back({text, n, std::max(1, 100 - k)});
            ++k;
        }
    }
}

}  // namespace

int BUILD::draw_name(const NAME_RUN& run) {
    if (run.cumulative.empty()) return -1;
    int x = rng.below(run.cumulative.back());
    return run.start + static_cast<int>(std::upper_bound(run.cumulative.begin(), run.cumulative.end(), x) -
                                        run.cumulative.begin());
}

bool build_names(BUILD& b) {
    WORLD& w = b.world;
    size_t n_count = w.nations.size();
    b.first_runs.assign(n_count, NAME_RUN{});
    b.second_runs.assign(n_count, NAME_RUN{});
    for (size_t n = 0; n < n_count; ++n) {
        const W_NATION& nat = w.nations[n];
        if (nat.continent < 0) continue;  // historic nations and the Basque country have no people of their own
        int nation = static_cast<int>(n);
        // A full name is shared by few when the runs are long against the people drawing from
        // them; where a family has few surnames, more given names make up for them.
        int people = expected_people(b, nation);
        // The small world keeps shorter runs: it is for fast tests.
        int least = b.small() ? 120 : 300;
        b.second_runs[n] = add_run(b, w.second_names, nation, std::clamp(people / 2, least, 2000), false);
        int second = std::max(1, b.second_runs[n].count());
        // At least 40 first names: the lead nation of a language lends its names to the nations of
        // its language that have few, which takes 34 or more.
        int first = std::clamp(std::max(people / 12, 60 * people / second), b.small() ? 40 : 60, 400);
        // Cases the game's name draws treat apart: exactly 100 first names, and an English-speaking
        // nation with fewer than the 34 that always settle the language lead's turn.
        if (nation == b.nation("AUSTRIA")) first = 100;
        if (nation == b.nation("JAMAICA")) first = 20;
        b.first_runs[n] = add_run(b, w.first_names, nation, first, true);
    }
    add_common_names(b);
    return true;
}

}  // namespace world
