// The generated world before it is written: plain lists of what each record will hold, with links
// as table indexes (-1 for none). The writer turns each into the game's own record.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace world {

struct W_DATE {
    int day = 40;  // day of the year counted from 0
    int year = 1972;
};

struct W_COLOUR {
    std::string name;
    uint8_t red, green, blue;
    int family;
};

struct W_CONTINENT {
    std::string name, abbreviation, second_name, long_name, third_name;
    double ranking_weight;
};

struct W_CITY {
    std::string name;
    int nation;
    double latitude, longitude;
    int weather_region;
};

struct W_STADIUM {
    std::string name;
    int city;
    int capacity, seated, expansion;
    int nearby = -1;
    bool roof = false, heating = false;
};

struct W_NATION {
    std::string name, short_name, code, nationality, family;
    int continent = -1;
    int zone = 0, region = 0, language = 0, tier = 3, eu = 0;
    int second_language = 0, third_language = 0;  // 0 none
    int capital = -1, stadium = -1;
    int standing = 0, level = 1;
    int player_count = 0;
    std::array<int, 6> colours{-1, -1, -1, -1, -1, -1};
    double ranking_base = 0;
    std::array<double, 6> ratings{};
    std::array<double, 6> coefficients{};
    std::array<int, 3> rivals{-1, -1, -1};
    double latitude, longitude, span;
};

struct W_COMP {
    std::string name, short_name, abbreviation;
    int continent = -1, nation = -1;
    int colour1 = -1, colour2 = -1;
    int reputation = 1;
    bool national_teams = false;  // a competition between national sides (nation competition table)
};

struct W_AWARD {
    std::string name, short_name;
    int continent = -1, nation = -1;
    int colour1 = -1, colour2 = -1;
};

struct W_CLUB {
    std::string name, short_name;
    int nation = -1;
    int division = -1, last_division = -1, last_position = 0, regional = -1;
    int professional = 3;
    int stadium = -1, second_stadium = -1;
    bool owns_stadium = true;
    int attendance = 0, minimum_attendance = 0, maximum_attendance = 0;
    int training = 10;
    int reputation = 1;
    int balance = 0;              // the club's money in the database
    bool public_company = false;  // a public limited company
    std::array<int, 6> kits{-1, -1, -1, -1, -1, -1};
    std::array<int, 3> rivals{-1, -1, -1};
    int chairman = -1, manager = -1, assistant = -1;
    std::array<int, 3> directors{-1, -1, -1};
    std::array<int, 50> squad;
    std::array<int, 5> coaches;
    std::array<int, 7> scouts;
    std::array<int, 3> physios;
    int squad_size = 0;  // players wanted (generation only)
    double latitude = 0, longitude = 0;
    W_CLUB() {
        squad.fill(-1);
        coaches.fill(-1);
        scouts.fill(-1);
        physios.fill(-1);
    }
};

// Playing data. Ratings, feet and attributes are 1-20 as the database files hold them.
struct W_PLAYER {
    int squad_number = 0;
    int current_ability = 1, potential_ability = 1;
    int home_reputation = 1, current_reputation = 1, world_reputation = 1;
    // goalkeeper, sweeper, defender, defensive midfielder, midfielder, attacking midfielder,
    // attacker, wing back, right side, left side, centre, free role
    std::array<uint8_t, 12> positions{};
    // the attribute bytes from acceleration to work rate, in record order, feet included
    std::array<uint8_t, 42> attributes{};
    uint8_t morale = 10;
};

struct W_NON_PLAYER {
    int current_ability = 1, potential_ability = 1;
    int home_reputation = 1, current_reputation = 1, world_reputation = 1;
    std::array<uint8_t, 21> attributes{};  // attacking .. youngsters, in record order
    int preferred_formation = 0;
};

struct W_PREFERENCES {
    std::array<int, 3> favoured_clubs{-1, -1, -1}, disliked_clubs{-1, -1, -1};
    std::array<int, 3> favoured_staff{-1, -1, -1}, disliked_staff{-1, -1, -1};
};

struct W_PERSON {
    int first_name = -1, second_name = -1, common_name = 0;
    W_DATE birth;
    int nation = -1, second_nation = -1;
    int caps = 0, goals = 0;
    int national_side = -1, national_job = 0;
    W_DATE national_joined, national_contract_end;
    int club = -1, club_job = 0;
    W_DATE club_joined, club_contract_end;
    int wage = 0, value = 0;
    std::array<uint8_t, 8> personal{};
    int squad_flags = 0;
    int player = -1, non_player = -1, preferences = -1;
};

struct W_NAME {
    std::string text;
    int nation;
    int popularity;
};

struct W_OFFICIAL {
    int first_name, second_name;
    W_DATE birth;
    int nation, city;
    int current_ability, potential_ability, reputation;
    std::array<uint8_t, 7> attributes{};
};

struct W_HISTORY {
    int comp;
    int season;
    std::array<int, 4> placed{-1, -1, -1, -1};
};

struct W_STAFF_HISTORY {
    int staff;
    int year;
    int club;
    bool on_loan;
    int appearances, goals;
};

struct WORLD {
    std::vector<W_COLOUR> colours;
    std::vector<W_CONTINENT> continents;
    std::vector<W_NATION> nations;
    std::vector<W_CITY> cities;
    std::vector<W_STADIUM> stadiums;
    std::vector<W_COMP> comps;  // club competitions first, then those between national sides
    int club_comp_count = 0;    // how many of comps are club competitions
    std::vector<W_AWARD> awards;
    std::vector<W_CLUB> clubs;  // ordinary clubs, then 2 national sides per nation
    int ordinary_club_count = 0;
    std::vector<W_PERSON> staff;
    std::vector<W_PLAYER> players;
    std::vector<W_NON_PLAYER> non_players;
    std::vector<W_PREFERENCES> preferences;
    std::vector<W_OFFICIAL> officials;
    std::vector<W_NAME> first_names, second_names, common_names;
    std::vector<W_HISTORY> club_history, nation_history;
    std::vector<W_STAFF_HISTORY> staff_history;
};

}  // namespace world
