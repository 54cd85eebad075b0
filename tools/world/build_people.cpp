// People: every club's squad and staff, national managers, free agents, unattached staff,
// pundits and referees. Values are stored the way the database files hold them (reputations
// 1-200, ratings 1-20); the game's new-game pass derives the rest.
#include "tools/world/builder.h"

#include "tools/world/named.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace world {

namespace {

enum ROLE { GK, RD, LD, CD, RM, LM, CM, FW };

// Player attribute positions in W_PLAYER::attributes.
enum {
    A_ANTICIPATION = 3, A_CROSSING = 8, A_DECISIONS = 9, A_DRIBBLING = 11, A_FINISHING = 12, A_HANDLING = 15,
    A_HEADING = 16, A_INJURY = 18, A_JUMPING = 19, A_LEFT_FOOT = 21, A_LONG_SHOTS = 22, A_MARKING = 23,
    A_OFF_THE_BALL = 24, A_FITNESS = 25, A_PASSING = 28, A_POSITIONING = 30, A_REFLEXES = 31, A_RIGHT_FOOT = 32,
    A_TACKLING = 35, A_CREATIVITY = 40
};
// Position ratings in W_PLAYER::positions.
enum { P_GK, P_SW, P_D, P_DM, P_M, P_AM, P_ATT, P_WB, P_RIGHT, P_LEFT, P_CENTRE, P_FREE };

const ROLE TEMPLATE[] = {GK, GK, RD, LD, CD, CD, RM, LM, CM, CM, FW, FW, CD, CM, FW, FW, GK, RD, LD, CD, RM, LM, CM, FW};

int clamp20(int v) { return std::clamp(v, 1, 20); }
int clamp200(int v) { return std::clamp(v, 1, 200); }

struct PEOPLE {
    BUILD& b;
    WORLD& w;
    std::vector<int> basque_clubs;
    int pays_basque, spain, portugal, brazil, england;
    std::vector<int> people_nations;  // nations that have people (name runs)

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
            if (b.first_name_count[n] > 0 && b.second_name_count[n] > 0) people_nations.push_back(static_cast<int>(n));
    }

    bool is_basque(int club) const { return std::find(basque_clubs.begin(), basque_clubs.end(), club) != basque_clubs.end(); }

    int draw_name(int start, int count) {
        double u = b.rng.unit();
        return start + static_cast<int>(count * u * u);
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
        p.first_name = draw_name(b.first_name_start[nation], b.first_name_count[nation]);
        p.second_name = draw_name(b.second_name_start[nation], b.second_name_count[nation]);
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

    void set_positions(W_PLAYER& pl, ROLE role) {
        for (uint8_t& v : pl.positions) v = static_cast<uint8_t>(b.rng.range(1, 8));
        auto side = [&](int s) { pl.positions[s] = 20; };
        auto maybe = [&](int pos) {
            if (b.rng.chance(3)) pl.positions[pos] = static_cast<uint8_t>(b.rng.range(15, 19));
            else pl.positions[pos] = static_cast<uint8_t>(b.rng.range(9, 14));
        };
        switch (role) {
        case GK:
            for (uint8_t& v : pl.positions) v = 1;
            pl.positions[P_GK] = 20;
            break;
        case RD: pl.positions[P_D] = 20; side(P_RIGHT); maybe(P_WB); break;
        case LD: pl.positions[P_D] = 20; side(P_LEFT); maybe(P_WB); break;
        case CD: pl.positions[P_D] = 20; side(P_CENTRE); maybe(P_SW); break;
        case RM: pl.positions[P_M] = 20; side(P_RIGHT); maybe(P_AM); break;
        case LM: pl.positions[P_M] = 20; side(P_LEFT); maybe(P_AM); break;
        case CM: pl.positions[P_M] = 20; side(P_CENTRE); maybe(b.rng.chance(2) ? P_DM : P_AM); break;
        case FW: pl.positions[P_ATT] = 20; side(P_CENTRE); maybe(P_AM); break;
        }
    }

    void set_attributes(W_PLAYER& pl, ROLE role) {
        int base = clamp20(pl.current_ability / 10);
        for (uint8_t& v : pl.attributes) v = static_cast<uint8_t>(clamp20(base + b.rng.range(-4, 4)));
        auto boost = [&](int a, int by) { pl.attributes[a] = static_cast<uint8_t>(clamp20(pl.attributes[a] + by)); };
        const int outfield[] = {A_CROSSING, A_DRIBBLING, A_FINISHING, A_HEADING, A_LONG_SHOTS, A_MARKING,
                                A_OFF_THE_BALL, A_PASSING, A_TACKLING, A_CREATIVITY};
        switch (role) {
        case GK:
            for (int a : outfield) pl.attributes[a] = static_cast<uint8_t>(b.rng.range(1, 6));
            boost(A_HANDLING, 3);
            boost(A_REFLEXES, 3);
            boost(A_POSITIONING, 2);
            if (pl.attributes[A_JUMPING] < 8) pl.attributes[A_JUMPING] = static_cast<uint8_t>(b.rng.range(8, 14));
            break;
        case RD: case LD: case CD:
            boost(A_TACKLING, 3); boost(A_MARKING, 3); boost(A_HEADING, 2); boost(A_FINISHING, -4);
            pl.attributes[A_HANDLING] = pl.attributes[A_REFLEXES] = static_cast<uint8_t>(b.rng.range(1, 4));
            break;
        case RM: case LM: case CM:
            boost(A_PASSING, 3); boost(A_CREATIVITY, 2); boost(A_CROSSING, role == CM ? 0 : 3);
            pl.attributes[A_HANDLING] = pl.attributes[A_REFLEXES] = static_cast<uint8_t>(b.rng.range(1, 4));
            break;
        case FW:
            boost(A_FINISHING, 4); boost(A_OFF_THE_BALL, 3); boost(A_DRIBBLING, 2); boost(A_TACKLING, -4);
            boost(A_MARKING, -4);
            pl.attributes[A_HANDLING] = pl.attributes[A_REFLEXES] = static_cast<uint8_t>(b.rng.range(1, 4));
            break;
        }
        pl.attributes[A_INJURY] = static_cast<uint8_t>(b.rng.range(1, 12));
        pl.attributes[A_FITNESS] = static_cast<uint8_t>(b.rng.range(8, 19));
        // One natural foot; the other weaker, now and then nearly as good.
        bool left = role == LD || role == LM ? b.rng.below(10) < 7 : b.rng.below(10) < 2;
        int other = b.rng.chance(8) ? b.rng.range(15, 19) : b.rng.range(3, 13);
        pl.attributes[A_LEFT_FOOT] = static_cast<uint8_t>(left ? 20 : other);
        pl.attributes[A_RIGHT_FOOT] = static_cast<uint8_t>(left ? other : 20);
    }

    int add_player(int nation, int age, ROLE role, int ability) {
        int id = add_person(nation, age);
        W_PLAYER pl;
        pl.current_ability = clamp200(ability);
        int growth = age < 21 ? b.rng.range(10, 60) : age < 25 ? b.rng.range(0, 30) : b.rng.range(0, 6);
        pl.potential_ability = clamp200(pl.current_ability + growth);
        pl.home_reputation = clamp200(pl.current_ability * 9 / 10 + b.rng.range(-10, 10));
        pl.current_reputation = clamp200(pl.current_ability * 8 / 10 + b.rng.range(-10, 10));
        pl.world_reputation = clamp200((pl.current_ability - 60) * 13 / 10 + b.rng.range(-5, 5));
        set_positions(pl, role);
        set_attributes(pl, role);
        pl.morale = 10;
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
        for (uint8_t& v : np.attributes) v = static_cast<uint8_t>(clamp20(base + b.rng.range(-4, 4)));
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

    void squad_club(int club) {
        W_CLUB& c = w.clubs[club];
        int size = std::min(c.squad_size, 50);
        int ability = 25 + c.reputation * 16 / 1000;
        std::vector<int> numbers;
        for (int n = 1; n <= 50; ++n) numbers.push_back(n);
        for (int k = 0; k < size; ++k) {
            ROLE role = k < static_cast<int>(std::size(TEMPLATE)) ? TEMPLATE[k] : static_cast<ROLE>(1 + b.rng.below(7));
            int age = k % 7 == 6 ? b.rng.range(16, 19) : b.rng.range(19, 33) + (b.rng.chance(15) ? 3 : 0);
            int nation, second;
            choose_nations(club, nation, second);
            int id = add_player(nation, age, role, ability + b.rng.range(-18, 18) - (age < 20 ? 15 : 0));
            W_PERSON& p = w.staff[id];
            p.second_nation = second;
            join_club(id, club, 11);
            p.squad_flags = k < 22 ? 1 : 2;
            c.squad[k] = id;
            w.players[p.player].squad_number = numbers[k];
        }
    }
};

void add_officials(BUILD& b, PEOPLE& people) {
    WORLD& w = b.world;
    for (int n : people.people_nations) {
        int count = b.home_league[n] < 0 ? (b.small() ? 20 : 61) : (b.small() ? 2 : 6);
        for (int k = 0; k < count; ++k) {
            W_OFFICIAL o;
            o.first_name = people.draw_name(b.first_name_start[n], b.first_name_count[n]);
            o.second_name = people.draw_name(b.second_name_start[n], b.second_name_count[n]);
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

bool build_people(BUILD& b) {
    WORLD& w = b.world;
    PEOPLE people(b);
    for (int c = 0; c < w.ordinary_club_count; ++c) {
        people.staff_club(c);
        if (w.clubs[c].squad_size > 0) people.squad_club(c);
    }
    // National managers of every nation that plays, and a few unattached staff and players.
    std::vector<int> players_of(w.nations.size(), 0);
    for (const W_PERSON& p : w.staff)
        if (p.player >= 0) ++players_of[p.nation];
    for (int n : people.people_nations) {
        const W_NATION& nat = w.nations[n];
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
        int target = b.small() ? 26 : (nat.level <= 1 ? 60 + n % 3 * 40 : 160 + nat.level * 10);
        int ability = 20 + nat.level * 6;
        for (int k = players_of[n]; k < target; ++k) {
            ROLE role = TEMPLATE[k % std::size(TEMPLATE)];
            people.add_player(n, b.rng.range(18, 33), role, ability + b.rng.range(-15, 15));
            w.staff.back().club_job = 0;
            w.staff.back().club_joined = {b.rng.range(2, 360), 2000};
        }
    }
    // In every league nation: unattached assistants, coaches, scouts and physios, manager
    // candidates, and retired internationals who work as pundits.
    for (size_t n = 0; n < w.nations.size(); ++n) {
        if (b.home_league[n] >= 0 || w.nations[n].continent < 0) continue;
        int nation = static_cast<int>(n);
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
        int id = people.add_player(n, 19, FW, 145);
        W_PLAYER& pl = w.players[w.staff[id].player];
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
    add_officials(b, people);
    return true;
}

}  // namespace world
