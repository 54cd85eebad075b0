// Clubs: the league nations' pyramids, a handful of clubs for every other nation, then the two
// national sides of every nation.
#include "tools/world/builder.h"

#include "tools/world/families.h"
#include "tools/world/named.h"
#include "tools/world/pyramids.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace world {

namespace {

struct CLUB_BUILD {
    BUILD& b;
    std::set<std::string> names;     // every club name so far
    std::vector<double> last_score;  // previous season's standing, per club

    // The comp a pyramid field names: -1 for none.
    int comp_of(const char* key) const {
        if (!key || std::strcmp(key, "*") == 0) return -1;
        return b.comp(key[0] == '+' ? key + 1 : key);
    }

    std::string invented_name(int nation) {
        const NAME_FAMILY& fam = name_family(b.world.nations[nation].family);
        for (int tries = 0; tries < 200; ++tries) {
            std::string name = family_club_name(fam, family_town(fam, b.rng), b.rng);
            if (name.size() <= 50 && !names.count(name)) return name;
        }
        return "Club " + std::to_string(b.world.clubs.size());
    }

    // Six kit colours: home fore and back of two families, away and third kits that clash with
    // neither home colour.
    void dress(W_CLUB& c, int fore, int back) {
        const std::vector<W_COLOUR>& colours = b.world.colours;
        int n = static_cast<int>(colours.size());
        auto clashes = [&](int x, int y) {
            int fx = colours[x].family, fy = colours[y].family;
            if (fx == fy) return true;
            auto pair = [&](int a, int z) { return (fx == a && fy == z) || (fx == z && fy == a); };
            return pair(8, 9) || pair(8, 7) || (pair(6, 7) && x != b.colour("COLOUR_PURPLE_3") && y != b.colour("COLOUR_PURPLE_3"));
        };
        if (fore < 0) fore = b.rng.below(n);
        while (back < 0 || clashes(fore, back)) back = b.rng.below(n);
        c.kits[0] = fore;
        c.kits[1] = back;
        for (int kit = 1; kit < 3; ++kit) {
            int kf, kb;
            do {
                kf = b.rng.below(n);
                kb = b.rng.below(n);
            } while (clashes(kf, kb) || clashes(kb, fore) || clashes(kb, back));
            c.kits[kit * 2] = kf;
            c.kits[kit * 2 + 1] = kb;
        }
    }

    int add_club(int nation, const std::string& name, int reputation, int city, int squad) {
        W_CLUB c;
        c.name = name.substr(0, 50);
        c.short_name = name.size() <= 25 ? name : name.substr(0, 25);
        c.nation = nation;
        c.reputation = std::clamp(reputation, 1, 10000);
        c.training = std::clamp(c.reputation / 600 + b.rng.range(1, 5), 1, 20);
        const W_CITY& town = b.world.cities[city];
        c.latitude = town.latitude;
        c.longitude = town.longitude;
        long r = c.reputation;
        int capacity = static_cast<int>(1500 + r * r / 1700 + b.rng.below(2000));
        int seated = r >= 4000 ? capacity : capacity * (30 + b.rng.below(50)) / 100;
        const char* kinds[] = {" Stadium", " Park", " Ground", " Arena", " Road"};
        c.stadium = b.make_stadium(city, town.name + kinds[b.rng.below(5)], capacity, seated);
        c.attendance = std::min(capacity, static_cast<int>(250 + r * r / 2000));
        c.minimum_attendance = c.attendance / 3;
        c.maximum_attendance = capacity;
        c.squad_size = squad;
        dress(c, -1, -1);
        b.world.clubs.push_back(c);
        last_score.push_back(reputation + b.rng.below(800));
        names.insert(c.name);
        return static_cast<int>(b.world.clubs.size()) - 1;
    }

    int squad_for(const DIV& d, int reputation) const {
        if (d.squad != 0) return d.squad;
        if (b.small()) return 16;
        if (reputation >= 4000) return 26 + reputation / 2000;
        if (reputation >= 1500) return 24;
        if (reputation >= 600) return 21;
        return 18;
    }

    // The record name of a named club entry: a club key, or a literal name after '='.
    std::string entry_name(const char* entry) const {
        if (entry[0] == '=') return entry + 1;
        return named_record_name(NAMED_CLUB, entry);
    }

    bool build_div(int nation, const DIV& d) {
        WORLD& w = b.world;
        int division = comp_of(d.division);
        int regional = comp_of(d.regional);
        if ((d.division && std::strcmp(d.division, "*") != 0 && division < 0) || (d.regional && regional < 0)) {
            b.error = std::string("no competition record for ") + (d.division ? d.division : "") + " " +
                      (d.regional ? d.regional : "");
            return false;
        }
        int made = 0;
        if (d.division && std::strcmp(d.division, "*") == 0) {
            for (size_t i = 0; i < w.clubs.size() && made < d.count; ++i)
                if (w.clubs[i].nation == nation && w.clubs[i].regional < 0 && w.clubs[i].division >= 0) {
                    w.clubs[i].regional = regional;
                    ++made;
                }
        }
        size_t first = w.clubs.size();
        for (int k = made; k < d.count; ++k) {
            int at = k - made;
            double t = d.count > 1 ? static_cast<double>(k) / (d.count - 1) : 0;
            int reputation = static_cast<int>(d.rep_high - (d.rep_high - d.rep_low) * t) + b.rng.range(-60, 60);
            std::string name;
            if (at < static_cast<int>(d.named.size())) {
                name = entry_name(d.named[at]);
                if (names.count(name)) name = invented_name(nation);  // listed twice: made already
            } else {
                name = invented_name(nation);
            }
            int city = at < static_cast<int>(d.towns.size())
                           ? b.named_city(nation, d.towns[at])
                           : b.make_city(nation, d.lat_low, d.lat_high, d.lon_low, d.lon_high);
            int id = add_club(nation, name, reputation, city, squad_for(d, reputation));
            W_CLUB& c = w.clubs[id];
            c.division = division;
            c.last_division = division >= 0 ? division : -1;
            c.regional = regional;
            c.professional = d.professional;
        }
        if (static_cast<int>(w.clubs.size() - first) + made != d.count) {
            b.error = std::string("division ") + (d.division ? d.division : "(none)") + " is short of clubs";
            return false;
        }
        return true;
    }

    // Last season: `promoted` clubs of a league came up from the next league of its pyramid, and
    // as many of that league's clubs came down from it.
    void previous_season(int nation, const PYRAMID& p, size_t first_club) {
        WORLD& w = b.world;
        std::vector<int> marked(w.clubs.size(), 0);
        for (size_t i = 0; i < p.divisions.size(); ++i) {
            const DIV& d = p.divisions[i];
            int upper = comp_of(d.division);
            if (d.promoted <= 0 || upper < 0) continue;
            int lower = -1;
            for (size_t j = i + 1; j < p.divisions.size() && lower < 0; ++j) {
                int c = comp_of(p.divisions[j].division);
                if (c >= 0 && c != upper) lower = c;
            }
            if (lower < 0) continue;
            std::vector<int> up, down;
            for (size_t c = first_club; c < w.clubs.size(); ++c) {
                if (w.clubs[c].nation != nation || marked[c]) continue;
                if (w.clubs[c].division == upper) up.push_back(static_cast<int>(c));
                if (w.clubs[c].division == lower) down.push_back(static_cast<int>(c));
            }
            auto by_score = [&](int x, int y) { return last_score[x] > last_score[y] || (last_score[x] == last_score[y] && x < y); };
            std::sort(up.begin(), up.end(), by_score);
            std::sort(down.begin(), down.end(), by_score);
            int k = std::min({d.promoted, static_cast<int>(up.size()), static_cast<int>(down.size())});
            for (int m = 0; m < k; ++m) {
                int promoted = up[up.size() - 1 - m];
                int relegated = down[m];
                W_CLUB& pc = w.clubs[promoted];
                W_CLUB& rc = w.clubs[relegated];
                pc.last_division = rc.regional >= 0 && b.world.comps[rc.regional].nation == nation ? rc.regional : lower;
                last_score[promoted] = 100000 - m;
                rc.last_division = upper;
                last_score[relegated] = -100000 + m;
                marked[promoted] = marked[relegated] = 1;
            }
        }
        // Positions 1..n within each previous league of the nation.
        std::map<int, std::vector<int>> tables;
        for (size_t c = first_club; c < w.clubs.size(); ++c)
            if (w.clubs[c].nation == nation && w.clubs[c].last_division >= 0)
                tables[w.clubs[c].last_division].push_back(static_cast<int>(c));
        for (auto& entry : tables) {
            std::vector<int>& t = entry.second;
            std::stable_sort(t.begin(), t.end(), [&](int x, int y) { return last_score[x] > last_score[y]; });
            for (size_t pos = 0; pos < t.size(); ++pos) w.clubs[t[pos]].last_position = static_cast<int>(std::min<size_t>(pos + 1, 255));
        }
    }

    void rivals_and_neighbours(size_t first) {
        WORLD& w = b.world;
        std::map<int, std::vector<int>> by_city;
        for (size_t c = first; c < w.clubs.size(); ++c) by_city[w.stadiums[w.clubs[c].stadium].city].push_back(static_cast<int>(c));
        for (auto& entry : by_city) {
            std::vector<int>& list = entry.second;
            for (size_t i = 0; i < list.size(); ++i) {
                int slot = 0;
                for (size_t j = 0; j < list.size() && slot < 3; ++j)
                    if (j != i) w.clubs[list[i]].rivals[slot++] = list[j];
                if (list.size() > 1) w.stadiums[w.clubs[list[i]].stadium].nearby = w.clubs[list[(i + 1) % list.size()]].stadium;
            }
        }
    }
};

// Two grounds whose names the texts of places treat apart: the last club that owns a ground of its
// own plays at one named exactly as its city, the one before it at one named "Unknown".
void name_plain_grounds(WORLD& w) {
    std::vector<int> users(w.stadiums.size(), 0);
    for (int c = 0; c < w.ordinary_club_count; ++c) ++users[w.clubs[c].stadium];
    const char* unknown = "Unknown";
    int named = 0;
    for (int c = w.ordinary_club_count - 1; c >= 0 && named < 2; --c) {
        const W_CLUB& club = w.clubs[c];
        if (!club.owns_stadium || users[club.stadium] != 1) continue;
        W_STADIUM& ground = w.stadiums[club.stadium];
        ground.name = named++ == 0 ? w.cities[ground.city].name : unknown;
    }
}

}  // namespace

bool build_clubs(BUILD& b) {
    WORLD& w = b.world;
    CLUB_BUILD cb{b, {}, {}};
    std::vector<bool> has_pyramid(w.nations.size(), false);
    for (const PYRAMID& p : league_pyramids()) {
        int nation = b.nation(p.nation);
        has_pyramid[nation] = true;
        size_t first = w.clubs.size();
        for (const DIV& d : p.divisions)
            if (!cb.build_div(nation, d)) return false;
        cb.previous_season(nation, p, first);
    }
    // Every other nation with a continent: a few clubs in its one league.
    for (size_t n = 0; n < w.nations.size(); ++n) {
        if (has_pyramid[n] || b.home_league[n] < 0) continue;
        const W_NATION& nat = w.nations[n];
        int count = b.small() ? 3 : 3 + nat.level / 2 + (nat.level >= 9 ? 4 : 0);
        DIV d{"", count, nullptr, nat.level * 300 + 600, nat.level * 100 + 150, nat.level >= 8 ? 1 : 2};
        std::vector<std::string> named;
        for (const NAMED_ABROAD& a : named_clubs_abroad())
            if (b.nation(a.nation) == static_cast<int>(n)) named.push_back(named_record_name(NAMED_CLUB, a.club));
        count = std::max(count, static_cast<int>(named.size()));
        size_t first = w.clubs.size();
        for (int k = 0; k < count; ++k) {
            double t = count > 1 ? static_cast<double>(k) / (count - 1) : 0;
            int reputation = static_cast<int>(d.rep_high - (d.rep_high - d.rep_low) * t);
            int city = k == 0 ? nat.capital : b.make_city(static_cast<int>(n), 0, 0, 0, 0);
            int squad = b.small() ? 14 : 18 + nat.level / 3;
            std::string name = k < static_cast<int>(named.size()) ? named[k] : cb.invented_name(static_cast<int>(n));
            int id = cb.add_club(static_cast<int>(n), name, reputation, city, squad);
            w.clubs[id].division = w.clubs[id].last_division = b.home_league[n];
            w.clubs[id].professional = d.professional;
        }
        for (size_t c = first; c < w.clubs.size(); ++c) w.clubs[c].last_position = static_cast<int>(c - first + 1);
    }
    for (const PYRAMID& p : pyramid_additions())
        for (const DIV& d : p.divisions)
            if (!cb.build_div(b.nation(p.nation), d)) return false;
    cb.rivals_and_neighbours(0);
    // A shared ground: the second club of a city with two clubs in one top league plays at the
    // first club's stadium without owning it.
    for (size_t c = 1; c < w.clubs.size(); ++c) {
        W_CLUB& club = w.clubs[c];
        if (club.rivals[0] < 0 || club.rivals[0] > static_cast<int>(c)) continue;
        W_CLUB& other = w.clubs[club.rivals[0]];
        if (other.division == club.division && other.division >= 0 && w.comps[other.division].reputation >= 16 &&
            other.owns_stadium && club.owns_stadium && club.reputation >= 4000) {
            share_ground(club, other);
            break;
        }
    }
    // Named clubs: each key to the club that carries one of its names (the last one wins).
    for (size_t c = 0; c < w.clubs.size(); ++c)
        for (const NAMED_ENTRY& e : named_list(NAMED_CLUB))
            for (const std::string& n : e.names)
                if (names_match(n, w.clubs[c].name)) b.club_by_key[e.key] = static_cast<int>(c);

    w.ordinary_club_count = static_cast<int>(w.clubs.size());
    meet_ground_rules(b);
    name_plain_grounds(w);
    // National sides: main sides in nation order, then the second sides.
    for (int second = 0; second < 2; ++second) {
        for (size_t n = 0; n < w.nations.size(); ++n) {
            const W_NATION& nat = w.nations[n];
            W_CLUB c;
            c.name = nat.name;
            c.short_name = nat.short_name;
            c.nation = static_cast<int>(n);
            int reputation = nat.continent < 0 ? 1000 : std::max(1000, nat.level * 500);
            c.reputation = second ? reputation / 2 : reputation;
            c.stadium = nat.stadium;
            c.professional = 1;
            c.training = 15;
            c.squad_size = 0;
            cb.dress(c, nat.colours[0], nat.colours[1]);
            w.clubs.push_back(c);
        }
    }
    return true;
}

}  // namespace world
