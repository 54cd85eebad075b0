// weather.cfg of the data folder, read by every new game and load. Oracles: a file is taken only
// with 1 to the most regions, every name is terminated inside its field, a second reading gives
// the same regions, every day of the year falls in one of the four seasons, and a match without a
// city gets calm, dry weather of 7-13 degrees.
#include <cstdlib>
#include <cstring>
#include <string>

#include "code/match_day/match_conditions.h"
#include "code/weather/weather.h"
#include "tests/fuzz/support/fuzz_support.h"

namespace {

std::string path;

std::string regions_of(const WEATHER& weather) {
  std::string bytes;
  for (int r = 0; r < weather.region_count(); ++r) {
    const WEATHER_REGION& region = weather.region(r);
    FUZZ_CHECK(std::memchr(region.name, '\0', sizeof region.name) != nullptr);
    for (int day = 0; day < 366; ++day) {
      const int season = WEATHER::season_of(region, day);
      FUZZ_CHECK(season >= 0 && season < WEATHER_SEASONS);
    }
    bytes.append(reinterpret_cast<const char*>(&region), sizeof region);
  }
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init("fuzz_weather_cfg");
  path = fuzz::scratch_path("weather.cfg");
  setenv("KZ3_DATA", fuzz::scratch().c_str(), 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::run(fuzz::FATAL::finding, [&] {
    fuzz::write_file(path, data, size);
    WEATHER weather;  // reads the file as a new game does
    const bool read = weather.ready();
    FUZZ_CHECK(weather.region_count() >= 0 && weather.region_count() <= WEATHER_REGIONS_MAX);
    const std::string first = regions_of(weather);
    FUZZ_CHECK(weather.read_config(path.c_str()) == read);
    FUZZ_CHECK(regions_of(weather) == first);
    MATCH_CONDITIONS conditions{};
    weather.get_match_weather(&conditions, nullptr);
    if (read)
      FUZZ_CHECK(conditions.wind == 0 && conditions.precipitation == 0 && conditions.temperature >= 7 &&
                 conditions.temperature <= 13);
  });
  return 0;
}
