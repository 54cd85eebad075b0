// People: every club's squad and staff, national managers, free agents, unattached staff,
// pundits and referees. Values are stored the way the database files hold them (reputations
// 1-200, ratings 1-20); the game's new-game pass derives the rest.
#include "tools/world/builder.h"

#include "code/match/match_named_people.h"
#include "code/screens/staff/remarks.h"
#include "tools/world/named.h"
#include "tools/world/players.h"

#include <algorithm>
#include <set>
#include <utility>

namespace world {

namespace {

int clamp20(int v) { return std::clamp(v, 1, 20); }
int clamp200(int v) { return std::clamp(v, 1, 200); }

// A non-player's preferred style of attack (his first attribute, Attacking) is a taste, not a
// skill: it spreads around the middle of the scale whatever his ability, so a lower league's
// managers do not all set their sides up to defend.
constexpr size_t ATTACKING_STYLE = 0;
constexpr int STYLE_CENTRE = 10;

struct PEOPLE {
    BUILD& b;
    WORLD& w;
    std::vector<int> basque_clubs;
    int pays_basque, spain, portugal, brazil, england;
    std::vector<int> people_nations;  // nations that have people (name runs)
    std::set<std::string> club_names;  // full names at the club being staffed

    explicit PEOPLE(BUILD& build) : b(build), w(build.world) {
        pays_basque = b.nation("PAYS_BASQUE");
        spain = b.nation("SPAIN");
        portugal = b.nation("PORTUGAL");
        brazil = b.nation("BRAZIL");
        england = b.nation("ENGLAND");
        for (const char* key : {"ATHLETIC_CLUB_DE_BILBAO", "ATHLETIC_CLUB_DE_BILBAO_B", "S_D__EIBAR", "AMURRIO_C_F_",
                                "C_D__AURRERA_VITORIA", "BARAKALDO_C_F_", "S_D__BEASAIN", "BERMEO_CLUB", "GERNIKA_CLUB",
                                "S_D__LEMONA", "ELGOIBAR_C_D_", "HERNANI_C_D_", "ZALLA_U_C_", "CULTURAL_DURANGO",
                                "S_D__AMOREBIETA", "ARENAS_GETXO_BILBAO", "AURRERA_ONDARROA_C_D_", "BASKONIA_C_D_",
                                "S_D__EIBAR_B", "SAN_PEDRO_U_D_", "SANTURTZI_C_D_", "SESTAO_RIVER_CLUB", "TOLOSA_C_F_",
                                "REAL_SOCIEDAD_C_F_", "REAL_SOCIEDAD_C_F__B"}) {
            auto it = b.club_by_key.find(key);
            if (it != b.club_by_key.end()) basque_clubs.push_back(it->second);
        }
        for (size_t n = 0; n < w.nations.size(); ++n)
            if (b.first_runs[n].count() > 0 && b.second_runs[n].count() > 0) people_nations.push_back(static_cast<int>(n));
    }

    bool is_basque(int club) const { return std::find(basque_clubs.begin(), basque_clubs.end(), club) != basque_clubs.end(); }

    std::string full_name(const W_PERSON& p) const {
        return w.first_names[p.first_name].text + " " + w.second_names[p.second_name].text;
    }

    // Names drawn for the nation; a name already worn at the club being staffed is drawn again, so
    // two people of one club rarely share one.
    void name(W_PERSON& p) {
        for (int tries = 0; tries < 4; ++tries) {
            p.first_name = b.draw_name(b.first_runs[p.nation]);
            p.second_name = b.draw_name(b.second_runs[p.nation]);
            if (!club_names.count(full_name(p))) break;
        }
        club_names.insert(full_name(p));
    }

    W_DATE birth_for_age(int age) {
        W_DATE d;
        d.day = b.rng.below(365);
        d.year = 2000 - age;
        return d;
    }

    int add_person(int nation, int age) {
        W_PERSON p;
        p.nation = nation;
        name(p);
        p.common_name = 0;
        p.birth = birth_for_age(age);
        for (uint8_t& v : p.personal) v = static_cast<uint8_t>(b.rng.range(3, 18));
        p.national_joined = W_DATE{};
        p.national_contract_end = W_DATE{};
        p.club_joined = W_DATE{};
        p.club_contract_end = W_DATE{};
        W_PREFERENCES prefs;
        w.preferences.push_back(prefs);
        p.preferences = static_cast<int>(w.preferences.size()) - 1;
        w.staff.push_back(p);
        return static_cast<int>(w.staff.size()) - 1;
    }

    void join_club(int person, int club, int job) {
        W_PERSON& p = w.staff[person];
        p.club = club;
        p.club_job = job;
        p.club_joined.year = b.rng.range(1996, 2000);
        p.club_joined.day = b.rng.range(2, 360);
        p.club_contract_end.year = b.rng.range(2002, 2005);
        p.club_contract_end.day = 180;
        W_PREFERENCES& prefs = w.preferences[p.preferences];
        if (b.rng.chance(3)) prefs.favoured_clubs[0] = club;
        const W_CLUB& c = w.clubs[club];
        if (c.rivals[0] >= 0 && b.rng.chance(3)) prefs.disliked_clubs[0] = c.rivals[0];
    }

    // The nationality of a player at a club: mostly the club's own, some from abroad.
    void choose_nations(int club, int& nation, int& second) {
        const W_CLUB& c = w.clubs[club];
        nation = c.nation;
        second = -1;
        if (is_basque(club)) {
            nation = spain;
            second = pays_basque;
            return;
        }
        int foreign_percent = std::clamp(c.reputation / 600, 2, 16);
        if (c.nation == england && b.rng.below(100) < 10) {
            const char* home[] = {"SCOTLAND", "WALES", "NORTHERN_IRELAND", "REPUBLIC_OF_IRELAND"};
            nation = b.nation(home[b.rng.below(4)]);
        } else if (b.rng.below(100) < foreign_percent) {
            int continent = w.nations[c.nation].continent;
            for (int tries = 0; tries < 20; ++tries) {
                int n = people_nations[b.rng.below(static_cast<int>(people_nations.size()))];
                if (n == c.nation || (w.nations[n].continent != continent && b.rng.chance(2))) continue;
                nation = n;
                break;
            }
        }
        if (nation == brazil && c.nation == portugal) second = portugal;
        if (nation == spain && c.nation == spain && b.rng.chance(20)) second = pays_basque;
    }

    // A player whose best ability is peak, shown as his age allows.
    int add_player(int nation, int age, ROLE role, int peak, bool versatile = true) {
        int id = add_person(nation, age);
        W_PLAYER pl;
        make_playing_data(pl, role, age, peak, versatile, b.rng);
        pl.home_reputation = clamp200(pl.current_ability * 9 / 10 + b.rng.range(-10, 10));
        pl.current_reputation = clamp200(pl.current_ability * 8 / 10 + b.rng.range(-10, 10));
        pl.world_reputation = clamp200((pl.current_ability - 60) * 13 / 10 + b.rng.range(-5, 5));
        w.players.push_back(pl);
        W_PERSON& p = w.staff[id];
        p.player = static_cast<int>(w.players.size()) - 1;
        p.club_job = 11;
        p.value = pl.current_ability * pl.current_ability * 25;
        return id;
    }

    int add_non_player(int nation, int club, int job, int ability) {
        int id = add_person(nation, b.rng.range(34, 66));
        W_NON_PLAYER np;
        np.current_ability = clamp200(ability);
        np.potential_ability = clamp200(np.current_ability + b.rng.range(0, 20));
        np.home_reputation = clamp200(np.current_ability + b.rng.range(-10, 10));
        np.current_reputation = clamp200(np.current_ability * 9 / 10 + b.rng.range(-10, 10));
        np.world_reputation = clamp200(np.current_ability * 6 / 10 + b.rng.range(-10, 10));
        int base = clamp20(np.current_ability / 10);
        for (size_t i = 0; i < np.attributes.size(); ++i) {
            int centre = i == ATTACKING_STYLE ? STYLE_CENTRE : base;
            np.attributes[i] = static_cast<uint8_t>(clamp20(centre + b.rng.range(-4, 4)));
        }
        auto set = [&](int offset, int v) { np.attributes[offset - 14] = static_cast<uint8_t>(clamp20(v)); };
        switch (job) {
        case 1: set(15, base + 4); set(22, b.rng.range(3, 17)); set(29, b.rng.range(5, 18)); set(32, base + 3); break;
        case 5: set(27, base + 3); set(33, base + 3); set(25, base + 2); break;
        case 8: set(16, base + 3); set(17, base + 1); break;
        case 9: set(23, base + 4); set(24, base + 4); set(15, 1); set(30, 1); break;
        case 10: set(30, base + 5); set(15, 1); break;
        default: break;
        }
        np.preferred_formation = b.rng.range(1, 9);
        w.non_players.push_back(np);
        W_PERSON& p = w.staff[id];
        p.non_player = static_cast<int>(w.non_players.size()) - 1;
        p.club_job = job;
        if (club >= 0) join_club(id, club, job);
        return id;
    }

    void staff_club(int club) {
        W_CLUB& c = w.clubs[club];
        int ability = 20 + c.reputation / 70;
        auto nat = [&]() { return c.nation; };
        c.chairman = add_non_player(nat(), club, 1, ability);
        c.manager = add_non_player(nat(), club, 5, ability + b.rng.range(-10, 15));
        if (c.squad_size < 0) return;  // a side that only plays exhibition games
        c.assistant = add_non_player(nat(), club, 6, ability - 5);
        int coaches = b.small() ? 1 : std::clamp(c.reputation / 2000 + 1, 1, 5);
        int physios = b.small() ? 1 : std::clamp(c.reputation / 4000 + 1, 1, 3);
        int scouts = b.small() ? 0 : std::clamp(c.reputation / 1500, 0, 7);
        for (int k = 0; k < coaches; ++k) c.coaches[k] = add_non_player(nat(), club, 8, ability - 8);
        for (int k = 0; k < physios; ++k) c.physios[k] = add_non_player(nat(), club, 10, ability - 10);
        for (int k = 0; k < scouts; ++k) c.scouts[k] = add_non_player(nat(), club, 9, ability - 10);
        if (!b.small() && c.reputation >= 3000) c.directors[0] = add_non_player(nat(), club, 2 + b.rng.below(3), ability);
    }

    // One linked pair of the full world shows a new game's hand-over from the reserve club: its
    // manager, coaches that do not all fit beside the main club's, and a squad that overflows 50
    // with the main club's. The small world keeps its thin squads. Returns the two clubs (-1 when
    // there is no such pair).
    std::pair<int, int> showcase_pair() const {
        auto main = b.club_by_key.find("F_C__BARCELONA");
        auto reserve = b.club_by_key.find("F_C__BARCELONA_B");
        if (b.small() || main == b.club_by_key.end() || reserve == b.club_by_key.end()) return {-1, -1};
        return {main->second, reserve->second};
    }

    void overflow_showcase_squads() {
        auto [main, reserve] = showcase_pair();
        if (main < 0) return;
        int main_squad = std::min(std::max(w.clubs[main].squad_size, 0), 50);
        w.clubs[reserve].squad_size = std::max(w.clubs[reserve].squad_size, 56 - main_squad);
    }

    void surplus_showcase_coaches() {
        auto [main, reserve] = showcase_pair();
        if (main < 0) return;
        for (auto [club, wanted] : {std::pair<int, int>{main, 4}, std::pair<int, int>{reserve, 3}}) {
            W_CLUB& c = w.clubs[club];
            int ability = 20 + c.reputation / 70 - 8;
            for (int k = 0; k < wanted; ++k)
                if (c.coaches[k] < 0) c.coaches[k] = add_non_player(c.nation, club, 8, ability);
        }
    }

    // The ability level of a club's squad by its reputation (1-10000): about 170 at the top of a
    // big nation, 120 at the foot of its top division, 70 for a semi-professional side.
    static constexpr int SECOND_NATIONALITY_EVERY = 5;

    static int squad_level(int reputation) { return 60 + reputation * 12 / 1000; }

    // The best ability of a player of a club of that level: the level spread a little either way,
    // and raised a little, since few players of a squad are at their peak.
    int peak_for(int level) { return (level + b.rng.range(-18, 18)) * 108 / 100; }

    void squad_club(int club) {
        W_CLUB& c = w.clubs[club];
        int size = std::min(c.squad_size, 50);
        int level = squad_level(c.reputation);
        for (int k = 0; k < size; ++k) {
            ROLE role = squad_role(k, b.rng);
            int nation, second;
            choose_nations(club, nation, second);
            int age = player_age(b.rng);
            int id = add_player(nation, age, role, peak_for(level), k >= SQUAD_CORE);
            W_PERSON& p = w.staff[id];
            // Some players abroad have taken the nationality of the nation they play in (no draw,
            // so the rest of the world stays as it was).
            if (second < 0 && nation != c.nation && id % SECOND_NATIONALITY_EVERY == 0) second = c.nation;
            p.second_nation = second;
            join_club(id, club, 11);
            p.squad_flags = k < 22 ? 1 : 2;
            c.squad[k] = id;
            w.players[p.player].squad_number = k + 1;
        }
    }
};

void add_officials(BUILD& b, PEOPLE& people) {
    WORLD& w = b.world;
    for (int n : people.people_nations) {
        int count = b.home_league[n] < 0 ? (b.small() ? 20 : 61) : (b.small() ? 2 : 6);
        for (int k = 0; k < count; ++k) {
            W_OFFICIAL o;
            o.first_name = b.draw_name(b.first_runs[n]);
            o.second_name = b.draw_name(b.second_runs[n]);
            o.birth.year = b.rng.range(1956, 1973);
            o.birth.day = b.rng.below(365);
            o.nation = n;
            auto& towns = b.towns[n];
            o.city = towns.empty() ? -1 : towns[b.rng.below(static_cast<int>(towns.size()))];
            o.current_ability = b.rng.range(60, 180);
            o.potential_ability = std::min(200, o.current_ability + b.rng.range(0, 20));
            o.reputation = std::clamp(o.current_ability + b.rng.range(-20, 20), 1, 200);
            for (uint8_t& v : o.attributes) v = static_cast<uint8_t>(b.rng.range(5, 20));
            w.officials.push_back(o);
        }
    }
}

}  // namespace

int free_agent_target(const BUILD& b, int nation) {
    int level = b.world.nations[nation].level;
    return b.small() ? 26 : (level <= 1 ? 60 + nation % 3 * 40 : 160 + level * 10);
}

namespace {

// The manager of the first English club with a squad and a player of the second take the names
// that the commentary knows (names of no nation's run, so that nobody else draws them).
void name_known_people(BUILD& b) {
    WORLD& w = b.world;
    const std::string manager(CALM_HOME_MANAGER_NAME);
    const size_t space = manager.find(' ');
    std::vector<int> english;
    for (int c = 0; c < w.ordinary_club_count && english.size() < 2; ++c)
        if (w.clubs[c].nation == b.nation("ENGLAND") && w.clubs[c].squad_size > 0 && w.clubs[c].manager >= 0)
            english.push_back(c);
    if (english.size() < 2) return;
    W_PERSON& boss = w.staff[w.clubs[english[0]].manager];
    w.first_names.push_back({manager.substr(0, space), -1, 1});
    boss.first_name = static_cast<int>(w.first_names.size()) - 1;
    w.second_names.push_back({manager.substr(space + 1), -1, 1});
    boss.second_name = static_cast<int>(w.second_names.size()) - 1;
    w.second_names.push_back({FAVOURITE_SCORER_SURNAME, -1, 1});
    for (W_PERSON& p : w.staff) {
        if (p.club != english[1] || p.player < 0) continue;
        p.second_name = static_cast<int>(w.second_names.size()) - 1;
        return;
    }
}

// The young player with a university course to finish: a nineteen-year-old of an English club with
// potential above 100 takes the name (nothing is drawn); without one, the first English club
// player is made one.
void name_student(BUILD& b) {
    WORLD& w = b.world;
    const int england = b.nation("ENGLAND");
    W_PERSON* student = nullptr;
    for (W_PERSON& p : w.staff) {
        if (p.player < 0 || p.club < 0 || p.club >= w.ordinary_club_count || w.clubs[p.club].nation != england) continue;
        if (!student) student = &p;
        if (2000 - p.birth.year == 19 && p.birth.day < 150 && w.players[p.player].potential_ability > 100) {
            student = &p;
            break;
        }
    }
    if (!student) return;
    W_PLAYER& pl = w.players[student->player];
    if (2000 - student->birth.year != 19 || student->birth.day >= 150 || pl.potential_ability <= 100) {
        student->birth = W_DATE{40, 1981};
        pl.potential_ability = std::max(pl.potential_ability, 120);
    }
    const std::string name(REMARKS_UNIVERSITY_NAME);
    const size_t space = name.find(' ');
    w.first_names.push_back({name.substr(0, space), -1, 1});
    student->first_name = static_cast<int>(w.first_names.size()) - 1;
    w.second_names.push_back({name.substr(space + 1), -1, 1});
    student->second_name = static_cast<int>(w.second_names.size()) - 1;
}

// A few league clubs start without a manager, so a new game opens their vacancies at once: in
// each of three nations the last club of the top division (its best-known club's). Their managers
// are out of work (no club, no job, no contract); nothing is drawn, so the rest stays as it was.
void leave_clubs_without_managers(BUILD& b) {
    WORLD& w = b.world;
    for (const char* key : {"ENGLAND", "FRANCE", "BELGIUM"}) {
        const int nation = b.nation(key);
        int top = -1, best = -1;
        for (int c = 0; nation >= 0 && c < w.ordinary_club_count; ++c) {
            const W_CLUB& club = w.clubs[c];
            if (club.nation == nation && club.squad_size > 0 && club.division >= 0 && club.reputation > best) {
                best = club.reputation;
                top = club.division;
            }
        }
        for (int c = w.ordinary_club_count - 1; top >= 0 && c >= 0; --c) {
            W_CLUB& club = w.clubs[c];
            if (club.nation != nation || club.division != top || club.squad_size <= 0 || club.manager < 0) continue;
            W_PERSON& m = w.staff[club.manager];
            m.club = -1;
            m.club_job = 0;
            m.club_contract_end = W_DATE{};
            m.wage = 0;
            club.manager = -1;
            break;
        }
    }
}

}  // namespace

namespace {

// Nations whose season follows the calendar year: their contracts end in December, the others'
// in June (the month after the season).
bool calendar_season(const BUILD& b, int nation) {
    for (const char* key : {"SWEDEN", "NORWAY", "FINLAND", "JAPAN", "UNITED_STATES", "BRAZIL", "REPUBLIC_OF_IRELAND"})
        if (b.nation(key) == nation) return true;
    return false;
}

// The weekly wage and contract end of everyone at a club, drawn from a sequence of their own so the
// rest of the world stays as it was: ends over the month after the nation's season, one to four
// years on, a few with no date (day 31 of 1900); wages by reputation for most, none for some, and
// a few above fifteen times the reputation (which a new game does not take).
void set_contract_terms(BUILD& b) {
    WORLD& w = b.world;
    RNG rng(b.options.seed ^ 0xC0A7C7ull);
    for (W_PERSON& p : w.staff) {
        if (p.club < 0) continue;
        const int nation = w.clubs[p.club].nation;
        if (rng.chance(12)) {
            p.club_contract_end = {31, 1900};
        } else {
            const int first_day = calendar_season(b, nation) ? 334 : 151;
            p.club_contract_end = {first_day + rng.below(30), 2001 + rng.range(1, 4)};
        }
        const int reputation = 50 * (p.player >= 0 ? w.players[p.player].current_reputation
                                     : p.non_player >= 0 ? w.non_players[p.non_player].current_reputation : 1);
        if (rng.chance(10)) {
            p.wage = 0;
        } else if (rng.chance(40)) {
            p.wage = 15 * reputation + rng.range(100, 2000);
        } else {
            const int base = p.player >= 0 ? reputation * reputation / 1000 : reputation * reputation / 4000;
            p.wage = std::max(50, base * rng.range(80, 120) / 100);
        }
    }
}

}  // namespace

bool build_people(BUILD& b) {
    WORLD& w = b.world;
    PEOPLE people(b);
    // Room for everyone up front: the lists grow to over a hundred thousand people.
    size_t players = 0, non_players = 0;
    for (int c = 0; c < w.ordinary_club_count; ++c) {
        players += std::max(w.clubs[c].squad_size, 0);
        non_players += 15;
    }
    for (int n : people.people_nations) {
        players += free_agent_target(b, n);
        non_players += 30;
    }
    w.staff.reserve(players + non_players);
    w.preferences.reserve(players + non_players);
    w.players.reserve(players);
    w.non_players.reserve(non_players);
    people.overflow_showcase_squads();
    for (int c = 0; c < w.ordinary_club_count; ++c) {
        people.club_names.clear();
        people.staff_club(c);
        if (w.clubs[c].squad_size > 0) people.squad_club(c);
    }
    people.surplus_showcase_coaches();
    // National managers of every nation that plays, and a few unattached staff and players.
    std::vector<int> players_of(w.nations.size(), 0);
    for (const W_PERSON& p : w.staff)
        if (p.player >= 0) ++players_of[p.nation];
    for (int n : people.people_nations) {
        const W_NATION& nat = w.nations[n];
        people.club_names.clear();
        int main_side = w.ordinary_club_count + n;
        int manager = people.add_non_player(n, -1, 0, 40 + nat.level * 6);
        W_PERSON& m = w.staff[manager];
        m.club_job = 0;
        m.national_side = main_side;
        m.national_job = 5;
        m.national_joined = {b.rng.range(2, 360), b.rng.range(1997, 2000)};
        m.national_contract_end = {160, b.rng.range(2002, 2004)};
        w.clubs[main_side].manager = manager;
        // Free agents, so the nation has enough players for its national squads.
        int level = 20 + nat.level * 6;
        for (int k = players_of[n]; k < free_agent_target(b, n); ++k) {
            people.add_player(n, player_age(b.rng), squad_role(k % 24, b.rng), people.peak_for(level));
            w.staff.back().club_job = 0;
            w.staff.back().club_joined = {b.rng.range(2, 360), 2000};
        }
    }
    // In every league nation: unattached assistants, coaches, scouts and physios, manager
    // candidates, and retired internationals who work as pundits.
    for (size_t n = 0; n < w.nations.size(); ++n) {
        if (b.home_league[n] >= 0 || w.nations[n].continent < 0) continue;
        int nation = static_cast<int>(n);
        people.club_names.clear();
        for (int job : {6, 8, 9, 10, 5})
            for (int k = 0; k < (b.small() ? 1 : 4); ++k) {
                int id = people.add_non_player(nation, -1, job, 50 + b.rng.below(60));
                w.staff[id].club_joined = {b.rng.range(2, 360), 2000};
            }
        for (int k = 0; k < 3; ++k) {
            int id = people.add_non_player(nation, -1, 17, 80 + b.rng.below(60));
            W_PERSON& p = w.staff[id];
            p.birth = people.birth_for_age(b.rng.range(38, 60));
            p.caps = static_cast<uint8_t>(b.rng.range(50, 110));
            p.club_joined = {b.rng.range(2, 360), 1999};
        }
    }
    // One outstanding young player without a club.
    {
        int n = b.nation("BRAZIL");
        int id = people.add_player(n, 19, ST, 185);
        W_PLAYER& pl = w.players[w.staff[id].player];
        pl.current_ability = 145;
        pl.potential_ability = 185;
        w.staff[id].club_job = 0;
        w.staff[id].club_joined = {100, 2000};
    }
    // Caps and international goals for each nation's best players.
    std::vector<std::vector<int>> by_nation(w.nations.size());
    for (size_t s = 0; s < w.staff.size(); ++s)
        if (w.staff[s].player >= 0 && w.staff[s].caps == 0) by_nation[w.staff[s].nation].push_back(static_cast<int>(s));
    for (std::vector<int>& list : by_nation) {
        std::stable_sort(list.begin(), list.end(), [&](int x, int y) {
            return w.players[w.staff[x].player].current_ability > w.players[w.staff[y].player].current_ability;
        });
        for (size_t k = 0; k < list.size() && k < 30; ++k) {
            W_PERSON& p = w.staff[list[k]];
            int age = 2000 - p.birth.year;
            if (age < 20) continue;
            p.caps = std::clamp((age - 19) * b.rng.range(2, 7), 1, 120);
            bool forward = w.players[p.player].positions[P_ATT] == 20;
            p.goals = forward ? b.rng.below(p.caps / 2 + 1) : b.rng.below(3);
        }
    }
    for (W_PERSON& p : w.staff)
        if (p.player >= 0) ++w.nations[p.nation].player_count;
    set_contract_terms(b);
    name_known_people(b);
    name_student(b);
    leave_clubs_without_managers(b);
    add_officials(b, people);
    return true;
}

}  // namespace world
