// The clubs' money in the database and the grounds the finances know by name: balances of every
// kind (none, within and beyond the size the finances take as they stand, and one club whose
// balance is always taken), a few public companies, and three English grounds: a new ground one
// club moves to, one not built yet that another moves to, and one never offered as a neutral
// venue. No random draw is made, so the rest of the world is as it was.
#include "tools/world/builder.h"

namespace world {

namespace {

constexpr int BALANCE_KINDS = 4;
constexpr int COMPANY_EVERY = 5;
constexpr int COMPANY_REPUTATION = 5000;
constexpr int UNBUILT_CAPACITY = -45000;

// 0, half of r x r (taken as it stands), twice r x r (too big: the finances start from the
// club's standing) and 0 again, club by club.
int balance_of(const W_CLUB& club, size_t index) {
    const long long r2 = static_cast<long long>(club.reputation) * club.reputation;
    switch (index % BALANCE_KINDS) {
    case 1: return static_cast<int>(r2 / 2);
    case 2: return static_cast<int>(2 * r2);
    default: return 0;
    }
}

int club_city(const BUILD& b, const char* key) {
    auto found = b.club_by_key.find(key);
    if (found == b.club_by_key.end()) return -1;
    const W_CLUB& club = b.world.clubs[static_cast<size_t>(found->second)];
    return club.stadium >= 0 ? b.world.stadiums[static_cast<size_t>(club.stadium)].city : -1;
}

// A ground appended to the table (so no other ground moves), in the city given or the capital.
int add_ground(BUILD& b, int city, const std::string& name, int capacity) {
    W_STADIUM s;
    s.name = name;
    s.city = city;
    s.capacity = capacity;
    s.seated = capacity > 0 ? capacity : 0;
    s.expansion = capacity;
    b.world.stadiums.push_back(s);
    return static_cast<int>(b.world.stadiums.size()) - 1;
}

}  // namespace

bool build_money(BUILD& b) {
    WORLD& w = b.world;
    for (size_t c = 0; c < static_cast<size_t>(w.ordinary_club_count); ++c) {
        W_CLUB& club = w.clubs[c];
        club.balance = club.name == "Rushdean Town" ? balance_of(club, 2) + 1 : balance_of(club, c);
        club.public_company = club.reputation >= COMPANY_REPUTATION && c % COMPANY_EVERY == 0;
    }
    const int england = b.nation("ENGLAND");
    if (england < 0) return true;
    const int capital = w.nations[static_cast<size_t>(england)].capital;
    auto city_or_capital = [&](const char* key) {
        const int city = club_city(b, key);
        return city >= 0 ? city : capital;
    };
    add_ground(b, city_or_capital("BRIGHTON_AND_HOVE_ALBION"), "Falmer Community Stadium", 22500);
    add_ground(b, city_or_capital("EVERTON"), "Kings Dock Arena", UNBUILT_CAPACITY);
    add_ground(b, city_or_capital("MANCHESTER_UNITED"), "City of Manchester Stadium", 48000);
    return true;
}

}  // namespace world
