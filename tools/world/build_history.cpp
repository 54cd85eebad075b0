// Past seasons: winners and runners-up of every competition for the seasons before the game
// starts (a season is counted by the year it starts), and career rows of the players.
#include "tools/world/builder.h"

#include <algorithm>
#include <map>

namespace world {

namespace {

// The clubs a competition's past places are drawn from, best first.
std::vector<int> contenders(BUILD& b, int comp) {
    WORLD& w = b.world;
    const W_COMP& c = w.comps[comp];
    std::vector<int> list;
    for (int k = 0; k < w.ordinary_club_count; ++k) {
        const W_CLUB& club = w.clubs[k];
        if (club.squad_size < 0) continue;
        bool fits = false;
        if (c.nation >= 0) {
            fits = club.nation == c.nation && (club.division == comp || club.regional == comp ||
                                               (w.comps[comp].reputation >= 1 && club.division >= 0 &&
                                                club.division != comp && w.comps[club.division].nation == c.nation &&
                                                club.reputation >= 400));
            // A league's past places go to its own clubs when it has enough of them.
        } else if (c.continent >= 0) {
            fits = club.nation >= 0 && w.nations[club.nation].continent == c.continent && club.reputation >= 2500;
        } else {
            fits = club.reputation >= 6000;
        }
        if (fits) list.push_back(k);
    }
    // Clubs of the competition itself first.
    std::stable_sort(list.begin(), list.end(), [&](int x, int y) {
        bool ox = w.clubs[x].division == comp || w.clubs[x].regional == comp;
        bool oy = w.clubs[y].division == comp || w.clubs[y].regional == comp;
        if (ox != oy) return ox;
        return w.clubs[x].reputation > w.clubs[y].reputation;
    });
    return list;
}

std::vector<int> national_contenders(BUILD& b, int comp) {
    WORLD& w = b.world;
    std::string name = w.comps[comp].name;
    int continent = -1;
    if (name.rfind("European", 0) == 0) continent = b.continent_by_key["EUROPE"];
    if (name.rfind("Copa", 0) == 0) continent = b.continent_by_key["SOUTH_AMERICA"];
    if (name.rfind("African", 0) == 0) continent = b.continent_by_key["AFRICA"];
    if (name.rfind("Asian", 0) == 0 || name.find("Asian Games") != std::string::npos) continent = b.continent_by_key["ASIA"];
    if (name.rfind("Oceania", 0) == 0) continent = b.continent_by_key["OCEANIA"];
    std::vector<int> list;
    for (size_t n = 0; n < w.nations.size(); ++n) {
        const W_NATION& nat = w.nations[n];
        if (nat.continent < 0 || (continent >= 0 && nat.continent != continent)) continue;
        list.push_back(static_cast<int>(n));
    }
    std::stable_sort(list.begin(), list.end(), [&](int x, int y) { return w.nations[x].level > w.nations[y].level; });
    list.resize(std::min<size_t>(list.size(), 8));
    for (int& n : list) n = w.ordinary_club_count + n;  // main national side
    return list;
}

// A club other than the player's own, found from an offset: of his nation, or abroad.
int other_club(const WORLD& w, const W_PERSON& p, size_t offset, bool abroad) {
    const int count = w.ordinary_club_count;
    for (int k = 0; k < count; ++k) {
        const int c = static_cast<int>((offset + static_cast<size_t>(k)) % static_cast<size_t>(count));
        const W_CLUB& club = w.clubs[c];
        if (c == p.club || club.squad_size < 0 || club.nation < 0) continue;
        if ((club.nation != w.clubs[p.club].nation) == abroad) return c;
    }
    return -1;
}

W_STAFF_HISTORY career_row(size_t s, int year, int club, bool on_loan, int appearances) {
    W_STAFF_HISTORY row;
    row.staff = static_cast<int>(s);
    row.year = year;
    row.club = club;
    row.on_loan = on_loan;
    row.appearances = appearances;
    row.goals = appearances / 8;
    return row;
}

// Earlier seasons for some players, made without the world's draws so that the rest of the world
// stays as it was: a move from another club, a loan, a season split between two clubs and
// continued at the first, a season abroad, a club the database no longer has, and long careers of
// two spells a season (thirty spells and more for the older players).
void add_earlier_career(WORLD& w, size_t s, int first_year) {
    const W_PERSON& p = w.staff[s];
    std::vector<W_STAFF_HISTORY>& rows = w.staff_history;
    const int own = p.club, before = first_year - 1;
    const int home = other_club(w, p, s * 7 + 3, false);
    const int away = other_club(w, p, s * 11 + 5, true);
    switch (s % 9) {
        case 1:  // moved from another club of his nation
            if (home >= 0) rows.push_back(career_row(s, before, home, false, 12 + static_cast<int>(s % 20)));
            break;
        case 3:  // a season at his club, then one on loan at another
            if (home >= 0) {
                rows.push_back(career_row(s, before - 1, own, false, 6));
                rows.push_back(career_row(s, before, home, true, 9));
            }
            break;
        case 5:  // a season split between two clubs, continued at the first the next season
            if (home >= 0) {
                rows.push_back(career_row(s, before - 1, own, false, 14));
                rows.push_back(career_row(s, before - 1, home, false, 11));
                rows.push_back(career_row(s, before, own, false, 20));
            }
            break;
        case 7:  // two seasons abroad
            if (away >= 0)
                for (int year : {before - 1, before}) rows.push_back(career_row(s, year, away, false, 25));
            break;
        case 0:  // a long career: every season since he was 17 split between two clubs
            if (home >= 0 && away >= 0 && s % 2 == 0)
                for (int year = p.birth.year + 17; year <= before; ++year) {
                    rows.push_back(career_row(s, year, year % 2 ? home : away, false, 14));
                    rows.push_back(career_row(s, year, year % 2 ? away : home, false, 9));
                }
            break;
        case 8:  // a club that is no longer in the database
            rows.push_back(career_row(s, before - 2, -1, false, 18));
            break;
        default: break;
    }
}

}  // namespace

bool build_history(BUILD& b) {
    WORLD& w = b.world;
    int first_season = b.small() ? 1999 : 1995;
    for (int comp = 0; comp < static_cast<int>(w.comps.size()); ++comp) {
        const W_COMP& c = w.comps[comp];
        if (c.nation < 0 && c.continent < 0 && !c.national_teams && c.reputation < 15) continue;
        std::vector<int> list = c.national_teams ? national_contenders(b, comp) : contenders(b, comp);
        if (list.size() < 3) continue;
        int pool = std::min<int>(static_cast<int>(list.size()), 6);
        for (int season = 2000; season >= first_season; --season) {
            W_HISTORY h;
            h.comp = comp;
            h.season = season;
            // The strongest club wins most years; its rivals take the other places.
            std::vector<int> order(list.begin(), list.begin() + pool);
            for (int k = pool - 1; k > 0; --k)
                if (b.rng.below(3) == 0) std::swap(order[k], order[b.rng.below(k + 1)]);
            for (int k = 0; k < 3; ++k) h.placed[k] = order[k];
            if (c.national_teams && pool > 3) h.placed[3] = order[3];  // host of the finals
            (c.national_teams ? w.nation_history : w.club_history).push_back(h);
        }
    }
    // The 1998 World Cup went to the hosts, France.
    int wc = b.comp("FIFA_WORLD_CUP");
    int france = w.ordinary_club_count + b.nation("FRANCE");
    if (wc >= 0) {
        W_HISTORY h{wc, 1998, {france, w.ordinary_club_count + b.nation("BRAZIL"),
                               w.ordinary_club_count + b.nation("CROATIA"), france}};
        auto& nh = w.nation_history;
        nh.erase(std::remove_if(nh.begin(), nh.end(), [&](const W_HISTORY& x) { return x.comp == wc; }), nh.end());
        nh.push_back(h);
    }
    // One cup has a club that won it five times, so its most-times-winner record is worth news.
    int cup = b.comp("ENGLISH_FA_CUP");
    if (cup >= 0) {
        std::vector<int> list = contenders(b, cup);
        auto& ch = w.club_history;
        ch.erase(std::remove_if(ch.begin(), ch.end(), [&](const W_HISTORY& x) { return x.comp == cup; }), ch.end());
        if (list.size() >= 4) {
            for (int season = 2000; season >= 1996; --season) {
                int k = 2000 - season;
                ch.push_back(W_HISTORY{cup, season, {list[0], list[1 + k % 3], list[1 + (k + 1) % 3], -1}});
            }
        }
    }
    // England's league cup went to Football League clubs and its FA trophy to non-league clubs.
    int league_cup = b.comp("ENGLISH_LEAGUE_CUP"), trophy = b.comp("ENGLISH_FA_TROPHY");
    std::vector<int> league;
    for (const char* key : {"ENGLISH_PREMIER_DIVISION", "ENGLISH_FIRST_DIVISION", "ENGLISH_SECOND_DIVISION",
                            "ENGLISH_THIRD_DIVISION"})
        league.push_back(b.comp(key));
    for (int comp : {league_cup, trophy}) {
        if (comp < 0) continue;
        std::vector<int> list;
        for (int k : contenders(b, comp)) {
            const W_CLUB& club = w.clubs[k];
            bool in_league = std::find(league.begin(), league.end(), club.division) != league.end();
            if (club.division >= 0 && in_league == (comp == league_cup)) list.push_back(k);
        }
        auto& ch = w.club_history;
        ch.erase(std::remove_if(ch.begin(), ch.end(), [&](const W_HISTORY& x) { return x.comp == comp; }), ch.end());
        if (list.size() < 3) continue;
        // The best clubs take turns (no draw, so the rest of the world stays as it was).
        int pool = std::min<int>(static_cast<int>(list.size()), 6);
        for (int season = 2000; season >= first_season; --season) {
            int k = 2000 - season;
            ch.push_back(W_HISTORY{comp, season, {list[k % pool], list[(k + 1) % pool], list[(k + 2) % pool], -1}});
        }
    }
    auto by_comp_season = [](const W_HISTORY& x, const W_HISTORY& y) {
        return x.comp != y.comp ? x.comp < y.comp : x.season > y.season;
    };
    std::stable_sort(w.club_history.begin(), w.club_history.end(), by_comp_season);
    std::stable_sort(w.nation_history.begin(), w.nation_history.end(), by_comp_season);

    // Career rows: the last seasons of every club player, at his present club.
    int seasons = b.small() ? 1 : 3;
    for (size_t s = 0; s < w.staff.size(); ++s) {
        const W_PERSON& p = w.staff[s];
        if (p.player < 0 || p.club < 0) continue;
        int age = 2000 - p.birth.year;
        bool keeper = w.players[p.player].positions[0] == 20;
        bool forward = w.players[p.player].positions[6] == 20;
        for (int year = 2000 - seasons + 1; year <= 2000; ++year) {
            if (age - (2000 - year) < 17) continue;
            W_STAFF_HISTORY row;
            row.staff = static_cast<int>(s);
            row.year = year;
            row.club = p.club;
            row.on_loan = false;
            row.appearances = b.rng.range(0, 40);
            row.goals = row.appearances == 0 ? 0 : keeper ? 0 : b.rng.below(forward ? 20 : 5);
            w.staff_history.push_back(row);
        }
        if (age >= 22) add_earlier_career(w, s, 2000 - seasons + 1);
    }
    return true;
}

}  // namespace world
