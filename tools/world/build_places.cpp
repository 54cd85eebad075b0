// Colours, continents, nations, and the cities and grounds every nation needs.
#include "tools/world/builder.h"

#include <cstring>

#include "tools/world/families.h"
#include "tools/world/named.h"
#include "tools/world/nation_table.h"

#include <algorithm>
#include <cmath>

namespace world {

namespace {

struct COLOUR_ROW {
    const char* key;
    uint8_t r, g, b;
    int family;
};

// The kit colours with their families (two colours of one family clash on the pitch).
const COLOUR_ROW COLOURS[] = {
    {"COLOUR_BLACK", 10, 10, 10, 1},       {"COLOUR_WHITE", 250, 250, 250, 2},
    {"COLOUR_GREY_1", 200, 200, 200, 3},   {"COLOUR_GREY_2", 150, 150, 150, 3},
    {"COLOUR_GREY_3", 100, 100, 100, 3},   {"COLOUR_RED_1", 230, 20, 30, 8},
    {"COLOUR_RED_2", 190, 10, 20, 8},      {"COLOUR_RED_3", 140, 0, 20, 8},
    {"COLOUR_ORANGE_1", 250, 140, 0, 9},   {"COLOUR_ORANGE_2", 220, 100, 20, 9},
    {"COLOUR_YELLOW_1", 250, 230, 0, 4},   {"COLOUR_YELLOW_2", 240, 200, 40, 4},
    {"COLOUR_GREEN_1", 20, 160, 40, 5},    {"COLOUR_GREEN_2", 0, 120, 60, 5},
    {"COLOUR_GREEN_3", 0, 90, 40, 5},      {"COLOUR_GREEN_4", 120, 200, 90, 5},
    {"COLOUR_BLUE_1", 120, 180, 240, 6},   {"COLOUR_BLUE_2", 40, 110, 220, 6},
    {"COLOUR_BLUE_3", 20, 60, 170, 6},     {"COLOUR_BLUE_4", 10, 40, 120, 6},
    {"COLOUR_BLUE_5", 10, 20, 60, 1},      {"COLOUR_PURPLE_1", 170, 110, 200, 7},
    {"COLOUR_PURPLE_2", 120, 50, 160, 7},  {"COLOUR_PURPLE_3", 90, 20, 110, 7},
    {"COLOUR_PURPLE_4", 130, 30, 70, 7},   {"COLOUR_BROWN_1", 150, 90, 40, 10},
    {"COLOUR_BROWN_2", 100, 60, 30, 10},   {"COLOUR_PINK", 250, 160, 190, 7},
    {"COLOUR_GOLD", 210, 170, 50, 4},      {"COLOUR_RED_4", 250, 70, 70, 8},
    {"COLOUR_GREEN_5", 170, 230, 130, 5},  {"COLOUR_CYAN_1", 60, 210, 230, 6},
    {"COLOUR_CYAN_2", 0, 150, 170, 6},     {"COLOUR_AMBER", 250, 180, 30, 4},
};

const char CONTINENT_LETTERS[] = "FAENOS";

struct CONTINENT_ROW {
    const char* key;
    const char* abbreviation;
    const char* adjective;  // the continent's adjective, read by the nationality texts
    const char* federation;
    double weight;
};

const CONTINENT_ROW CONTINENT_ROWS[] = {
    {"AFRICA", "AFR", "African", "African Football Confederation", 0.85},
    {"ASIA", "ASI", "Asian", "Asian Football Confederation", 0.8},
    {"EUROPE", "EUR", "European", "European Football Union", 1.0},
    {"NORTH_AMERICA", "NAM", "North American", "North and Central American Football Confederation", 0.8},
    {"OCEANIA", "OCE", "Oceanian", "Oceania Football Confederation", 0.6},
    {"SOUTH_AMERICA", "SAM", "South American", "South American Football Confederation", 1.0},
};

// The nations whose people grow up with a second (and a third) language: the codes are those of
// French 10, German 11, Italian 15 and Swedish 30.
void set_other_languages(W_NATION& n, const char* key) {
    struct OTHER {
        const char* key;
        int second, third;
    };
    static const OTHER others[] = {
        {"BELGIUM", 10, 11}, {"SWITZERLAND", 10, 15}, {"CANADA", 10, 0}, {"FINLAND", 30, 0},
    };
    for (const OTHER& o : others) {
        if (!key || std::strcmp(key, o.key) != 0) continue;
        n.second_language = o.second;
        n.third_language = o.third;
    }
}

}  // namespace

int nation_reputation_value(int level) {
    level = std::clamp(level, 1, 20);
    return (level * 500 - level) / 256 * 256 + level;
}

int BUILD::nation(const std::string& key) const {
    auto it = nation_by_key.find(key);
    return it == nation_by_key.end() ? -1 : it->second;
}

int BUILD::colour(const std::string& key) const {
    auto it = colour_by_key.find(key);
    return it == colour_by_key.end() ? -1 : it->second;
}

int BUILD::comp(const std::string& key) const {
    auto it = comp_by_key.find(key);
    return it == comp_by_key.end() ? -1 : it->second;
}

int BUILD::make_city(int n, double lat_low, double lat_high, double lon_low, double lon_high, bool may_share) {
    const W_NATION& nat = world.nations[n];
    double half = nat.span / 2;
    if (lat_low == 0 && lat_high == 0) {
        lat_low = nat.latitude - half;
        lat_high = nat.latitude + half;
    }
    if (lon_low == 0 && lon_high == 0) {
        lon_low = nat.longitude - half;
        lon_high = nat.longitude + half;
    }
    // Now and then a club shares its town with another club in the same band (derbies).
    std::vector<int>& own = towns[n];
    if (may_share && own.size() > 3 && rng.chance(8)) {
        for (int tries = 0; tries < 6; ++tries) {
            int c = own[rng.below(static_cast<int>(own.size()))];
            const W_CITY& city = world.cities[c];
            if (city.latitude > lat_low && city.latitude < lat_high && city.longitude > lon_low &&
                city.longitude < lon_high)
                return c;
        }
    }
    const NAME_FAMILY& fam = name_family(nat.family);
    std::string name;
    for (int tries = 0; tries < 50; ++tries) {
        name = family_town(fam, rng);
        bool taken = false;
        for (int c : own) taken = taken || world.cities[c].name == name;
        if (!taken) break;
        name += tries > 40 ? std::string(" ") + static_cast<char>('A' + tries - 40) : "";
    }
    W_CITY city;
    city.name = name.substr(0, 25);
    city.nation = n;
    // Bands are open intervals for the game's tests: keep a margin from the edges.
    double lat_margin = std::min(0.02, (lat_high - lat_low) / 10);
    double lon_margin = std::min(0.02, (lon_high - lon_low) / 10);
    city.latitude = std::round(rng.uniform(lat_low + lat_margin, lat_high - lat_margin) * 1000) / 1000;
    city.longitude = std::round(rng.uniform(lon_low + lon_margin, lon_high - lon_margin) * 1000) / 1000;
    city.weather_region = weather_region_of(city.latitude);
    world.cities.push_back(city);
    own.push_back(static_cast<int>(world.cities.size()) - 1);
    return own.back();
}

int BUILD::named_city(int n, const std::string& name) {
    for (int c : towns[n])
        if (world.cities[c].name == name) return c;
    int c = make_city(n, 0, 0, 0, 0, false);
    world.cities[c].name = name.substr(0, 25);
    return c;
}

int BUILD::make_stadium(int city, const std::string& name, int capacity, int seated) {
    W_STADIUM s;
    s.name = name.substr(0, 50);
    s.city = city;
    s.capacity = std::clamp(capacity, 1500, 120000);
    s.seated = std::clamp(seated, 0, s.capacity);
    s.expansion = s.capacity;
    s.heating = rng.chance(3);
    s.roof = rng.chance(60);
    // Some middling grounds have a roof too, so grounds of every size mix roofs and heating.
    if (s.capacity >= 5000 && s.capacity <= 45000 && world.stadiums.size() % 9 == 4) s.roof = true;
    world.stadiums.push_back(s);
    return static_cast<int>(world.stadiums.size()) - 1;
}

bool build_places(BUILD& b) {
    WORLD& w = b.world;
    for (const COLOUR_ROW& row : COLOURS) {
        b.colour_by_key[row.key] = static_cast<int>(w.colours.size());
        w.colours.push_back({named_record_name(NAMED_COLOUR, row.key), row.r, row.g, row.b, row.family});
    }
    for (const CONTINENT_ROW& row : CONTINENT_ROWS) {
        b.continent_by_key[row.key] = static_cast<int>(w.continents.size());
        std::string name = named_record_name(NAMED_CONTINENT, row.key);
        w.continents.push_back({name, row.abbreviation, row.adjective, row.federation, name, row.weight});
    }
    const int colour_count = static_cast<int>(w.colours.size());
    for (int i = 0; i < NATION_ROW_COUNT; ++i) {
        const NATION_ROW& row = NATION_ROWS[i];
        W_NATION n;
        n.name = row.key ? named_record_name(NAMED_NATION, row.key) : row.name;
        n.short_name = n.name.substr(0, 25);
        n.code = row.code;
        n.nationality = row.nationality;
        n.family = row.family;
        const char* letter = std::char_traits<char>::find(CONTINENT_LETTERS, 6, row.continent);
        n.continent = letter ? static_cast<int>(letter - CONTINENT_LETTERS) : -1;
        n.zone = row.zone;
        n.region = row.region;
        n.language = row.language;
        set_other_languages(n, row.key);
        n.tier = row.tier;
        n.eu = row.eu;
        n.standing = row.standing;
        n.level = row.level;
        n.latitude = row.latitude;
        n.longitude = row.longitude;
        n.span = row.span;
        // Two national colours that do not clash, then four more.
        int first = b.rng.below(colour_count);
        int second = first;
        while (w.colours[second].family == w.colours[first].family) second = b.rng.below(colour_count);
        n.colours = {first, second, b.rng.below(colour_count), b.rng.below(colour_count),
                     b.rng.below(colour_count), b.rng.below(colour_count)};
        n.ranking_base = 35.0 * (row.level * 40 + b.rng.below(40));
        for (int y = 0; y < 6; ++y) n.ratings[y] = row.level * 5.0 + b.rng.below(10);
        if (row.key) b.nation_by_key[row.key] = i;
        w.nations.push_back(n);
    }
    b.towns.assign(w.nations.size(), {});
    // European nations get distinct coefficient histories, so the European ranking is a strict order.
    int europe = b.continent_by_key["EUROPE"];
    for (size_t i = 0; i < w.nations.size(); ++i) {
        W_NATION& n = w.nations[i];
        if (n.continent != europe) continue;
        for (int y = 0; y < 6; ++y) n.coefficients[y] = n.level * 1.5 + b.rng.below(400) / 100.0 + i * 0.0001;
    }
    // Capitals and national stadiums.
    for (size_t i = 0; i < w.nations.size(); ++i) {
        W_NATION& n = w.nations[i];
        int n_index = static_cast<int>(i);
        n.capital = b.make_city(n_index, n.latitude - n.span / 8, n.latitude + n.span / 8,
                                n.longitude - n.span / 8, n.longitude + n.span / 8);
        int capacity = 8000 + n.level * n.level * 200 + b.rng.below(5000);
        n.stadium = b.make_stadium(n.capital, n.name + " National Stadium", capacity, capacity);
        n.rivals = {-1, -1, -1};
    }
    // Tournament grounds: hosts of the finals the first seasons meet need several large grounds,
    // every other nation a few.
    const char* hosts[] = {"SOUTH_KOREA", "JAPAN", "GERMANY", "PORTUGAL", "EGYPT", "SUDAN", "GREECE",
                           "COLOMBIA", "SINGAPORE", "SCOTLAND", "DENMARK", "FRANCE", "SPAIN", "AUSTRALIA",
                           "NEW_ZEALAND", "ENGLAND", "WALES", "HOLLAND", "BELGIUM", "ITALY"};
    for (size_t i = 0; i < w.nations.size(); ++i) {
        W_NATION& n = w.nations[i];
        bool host = false;
        for (const char* h : hosts) host = host || b.nation(h) == static_cast<int>(i);
        int grounds = host ? 10 : 2 + n.level / 4;
        for (int g = 0; g < grounds; ++g) {
            int city = b.make_city(static_cast<int>(i), 0, 0, 0, 0, false);
            int capacity = 6000 + b.rng.below(host ? 50000 : 15000);
            b.make_stadium(city, b.world.cities[city].name + (g % 2 ? " Park" : " Stadium"), capacity,
                           capacity * 3 / 4);
        }
    }
    // Rival nations: the nearest two of the same continent.
    for (size_t i = 0; i < w.nations.size(); ++i) {
        W_NATION& n = w.nations[i];
        if (n.continent < 0) continue;
        std::vector<std::pair<double, int>> near;
        for (size_t j = 0; j < w.nations.size(); ++j) {
            const W_NATION& o = w.nations[j];
            if (j == i || o.continent != n.continent) continue;
            double d = std::hypot(o.latitude - n.latitude, o.longitude - n.longitude);
            near.push_back({d, static_cast<int>(j)});
        }
        std::sort(near.begin(), near.end());
        for (size_t k = 0; k < 2 && k < near.size(); ++k) n.rivals[k] = near[k].second;
    }
    return true;
}

}  // namespace world
