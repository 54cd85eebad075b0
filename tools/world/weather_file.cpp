// The weather regions of the sample world ("weather.cfg"): five climate bands by latitude, each
// with four seasons whose thresholds turn a city's weather state into wind, rain or snow and a
// temperature. The highest thresholds lie above 100, out of the states' reach.
#include <cstdio>
#include <string>

#include "tools/world/world.h"

namespace world {

namespace {

struct SEASON_ROW {
    const char* name;
    int first_day;
    int wind[5], rain[5], heat[7];
};

struct REGION_ROW {
    const char* name;
    double from_latitude;  // the band's southern edge
    SEASON_ROW seasons[4];  // in the order of their first days
};

// Northern seasons start on days 79, 171, 265 and 355; the southern ones are turned half a year.
constexpr REGION_ROW REGIONS[] = {
    {"Northern", 55, {{"Spring", 79, {40, 65, 85, 97, 105}, {35, 55, 70, 85, 101}, {25, 45, 85, 98, 101, 102, 103}},
                      {"Summer", 171, {45, 70, 88, 98, 105}, {40, 60, 75, 88, 101}, {5, 10, 45, 90, 101, 102, 103}},
                      {"Autumn", 265, {35, 60, 80, 95, 105}, {30, 50, 65, 82, 101}, {20, 40, 85, 98, 101, 102, 103}},
                      {"Winter", 355, {30, 55, 78, 94, 105}, {30, 50, 65, 80, 101}, {45, 55, 92, 99, 101, 102, 103}}}},
    {"Temperate", 40, {{"Spring", 79, {45, 70, 88, 98, 105}, {35, 55, 70, 85, 101}, {15, 30, 75, 96, 101, 102, 103}},
                       {"Summer", 171, {50, 75, 90, 99, 105}, {45, 62, 76, 90, 101}, {2, 5, 35, 80, 97, 101, 103}},
                       {"Autumn", 265, {40, 65, 85, 97, 105}, {30, 50, 65, 82, 101}, {10, 25, 75, 96, 101, 102, 103}},
                       {"Winter", 355, {35, 60, 82, 95, 105}, {30, 50, 65, 80, 101}, {30, 42, 90, 99, 101, 102, 103}}}},
    {"Mediterranean", 25, {{"Spring", 79, {50, 75, 90, 99, 105}, {45, 62, 76, 90, 101}, {3, 8, 45, 85, 99, 101, 103}},
                           {"Summer", 171, {55, 80, 93, 99, 105}, {60, 75, 85, 93, 101}, {1, 2, 10, 45, 80, 96, 103}},
                           {"Autumn", 265, {45, 70, 88, 98, 105}, {40, 58, 72, 87, 101}, {2, 6, 40, 82, 98, 101, 103}},
                           {"Winter", 355, {40, 65, 85, 97, 105}, {35, 55, 70, 85, 101}, {10, 20, 70, 95, 101, 102, 103}}}},
    {"Tropical", -25, {{"Spring", 79, {50, 75, 90, 99, 105}, {35, 50, 65, 78, 101}, {1, 2, 8, 40, 80, 97, 103}},
                       {"Summer", 171, {50, 75, 90, 99, 105}, {30, 45, 60, 72, 101}, {1, 2, 5, 30, 70, 94, 103}},
                       {"Autumn", 265, {50, 75, 90, 99, 105}, {35, 50, 65, 78, 101}, {1, 2, 8, 40, 80, 97, 103}},
                       {"Winter", 355, {50, 75, 90, 99, 105}, {40, 55, 70, 82, 101}, {1, 2, 12, 50, 85, 98, 103}}}},
    {"Southern", -90, {{"Autumn", 79, {45, 70, 88, 98, 105}, {30, 50, 65, 82, 101}, {10, 25, 75, 96, 101, 102, 103}},
                       {"Winter", 171, {35, 60, 82, 95, 105}, {30, 50, 65, 80, 101}, {30, 42, 90, 99, 101, 102, 103}},
                       {"Spring", 265, {45, 70, 88, 98, 105}, {35, 55, 70, 85, 101}, {15, 30, 75, 96, 101, 102, 103}},
                       {"Summer", 355, {50, 75, 90, 99, 105}, {45, 62, 76, 90, 101}, {2, 5, 35, 80, 97, 101, 103}}}},
};

}  // namespace

int weather_region_of(double latitude) {
    int region = 0;
    while (latitude < REGIONS[region].from_latitude) ++region;
    return region;
}

bool world_write_weather(const std::string& folder, std::string& error) {
    const std::string path = folder + "/weather.cfg";
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        error = "cannot write " + path;
        return false;
    }
    std::fprintf(file, "# Weather regions: id and name, then four seasons, each with its first day of the year,\n"
                       "# the wind thresholds W1-W5, the precipitation thresholds P1-P5 and the temperature\n"
                       "# thresholds H1-H7 that a city's weather state (0-100) is compared with.\n%d\n",
                 static_cast<int>(std::size(REGIONS)));
    int id = 0;
    for (const REGION_ROW& r : REGIONS) {
        std::fprintf(file, "%d %s\n", id++, r.name);
        for (const SEASON_ROW& s : r.seasons)
            std::fprintf(file, "%s %d, W%d, W%d, W%d, W%d, W%d, P%d, P%d, P%d, P%d, P%d, H%d, H%d, H%d, H%d, H%d, H%d, H%d\n",
                         s.name, s.first_day, s.wind[0], s.wind[1], s.wind[2], s.wind[3], s.wind[4], s.rain[0],
                         s.rain[1], s.rain[2], s.rain[3], s.rain[4], s.heat[0], s.heat[1], s.heat[2], s.heat[3],
                         s.heat[4], s.heat[5], s.heat[6]);
    }
    const bool closed = std::fclose(file) == 0;
    if (!closed) error = "cannot write " + path;
    return closed;
}

}  // namespace world
