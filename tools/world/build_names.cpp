// The three name tables. Each nation's first and second names form one run of its table; the
// common-name table starts with the empty entry that stands for "no common name".
#include "tools/world/builder.h"

#include "tools/world/families.h"

#include <algorithm>
#include <set>

namespace world {

namespace {

// Lead nations of the languages 1-32: other nations of a language draw from them when they
// have few names of their own, so they need plenty.
const char* const LEAD_NATIONS[] = {"ALBANIA", "SAUDI_ARABIA", "RUSSIA", "CHINA", "CROATIA", "CZECH_REPUBLIC",
                                    "HOLLAND", "ENGLAND", "FINLAND", "FRANCE", "GERMANY", "GREECE", "ISRAEL",
                                    "HUNGARY", "ITALY", "JAPAN", "SOUTH_KOREA", "NORTH_KOREA", "POLAND",
                                    "PORTUGAL", "ROMANIA", "NORWAY", "SPAIN", "TURKEY", "MALAYSIA", "PERU",
                                    "SLOVAKIA", "SWEDEN", "ICELAND", "DENMARK"};

void add_run(BUILD& b, std::vector<W_NAME>& table, int nation, int count, bool given) {
    const NAME_FAMILY& fam = name_family(b.world.nations[nation].family);
    std::set<std::string> seen;
    for (int k = 0, tries = 0; k < count && tries < count * 40; ++tries) {
        std::string text = given ? family_given_name(fam, b.rng) : family_surname(fam, b.rng);
        if (text.empty() || !seen.insert(text).second) continue;
        int popularity = std::max(1, 127 - k * 120 / std::max(1, count));
        table.push_back({text.substr(0, 50), nation, popularity});
        ++k;
    }
}

}  // namespace

bool build_names(BUILD& b) {
    WORLD& w = b.world;
    size_t n_count = w.nations.size();
    b.first_name_start.assign(n_count, -1);
    b.first_name_count.assign(n_count, 0);
    b.second_name_start.assign(n_count, -1);
    b.second_name_count.assign(n_count, 0);
    for (size_t n = 0; n < n_count; ++n) {
        const W_NATION& nat = w.nations[n];
        if (nat.continent < 0) continue;  // historic nations and the Basque country have no people of their own
        bool lead = false;
        for (const char* key : LEAD_NATIONS) lead = lead || b.nation(key) == static_cast<int>(n);
        int first = nat.level >= 10 ? 120 : (nat.level >= 4 || lead) ? 45 : 12;
        int second = nat.level >= 10 ? 200 : (nat.level >= 4 || lead) ? 70 : 16;
        // Cases the game's name draws treat apart: exactly 100 first names, and an English-speaking
        // nation with fewer than the 34 that always settle the language lead's turn.
        if (static_cast<int>(n) == b.nation("AUSTRIA")) first = 100;
        if (static_cast<int>(n) == b.nation("JAMAICA")) first = 20;
        b.first_name_start[n] = static_cast<int>(w.first_names.size());
        add_run(b, w.first_names, static_cast<int>(n), first, true);
        b.first_name_count[n] = static_cast<int>(w.first_names.size()) - b.first_name_start[n];
        b.second_name_start[n] = static_cast<int>(w.second_names.size());
        add_run(b, w.second_names, static_cast<int>(n), second, false);
        b.second_name_count[n] = static_cast<int>(w.second_names.size()) - b.second_name_start[n];
    }
    w.common_names.push_back({"", -1, 1});
    for (const char* key : {"BRAZIL", "PORTUGAL"}) {
        int n = b.nation(key);
        const NAME_FAMILY& fam = name_family(w.nations[n].family);
        std::set<std::string> seen;
        for (int k = 0, tries = 0; k < 60 && tries < 2000; ++tries) {
            std::string text = std::string(fam.given_start[b.rng.below(static_cast<int>(fam.given_start.size()))]) +
                               fam.given_end[b.rng.below(static_cast<int>(fam.given_end.size()))];
            if (!seen.insert(text).second) continue;
            w.common_names.push_back({text, n, std::max(1, 100 - k)});
            ++k;
        }
    }
    return true;
}

}  // namespace world
