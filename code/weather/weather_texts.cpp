// The weather and the pitch in words, and the news of postponed and abandoned matches.
#include <cstdio>

#include "code/comp/comp_text_names.h"
#include "code/comp/fixture.h"
#include "code/database/db_world_records.h"
#include "code/game/game.h"
#include "code/match_day/match_conditions.h"
#include "code/news/news.h"
#include "code/news/news_item.h"
#include "code/news/news_text.h"
#include "code/weather/weather.h"
#include "framework/comp_text.h"
#include "framework/date.h"
#include "framework/game_entry.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"

namespace {
constexpr int WORDS = 100;
constexpr int TEXT_SIZE = 1000;

// The wind in words; empty for calm.
void wind_text(char (&out)[WORDS], int wind) {
  static const char* const WINDS[] = {"", "Breezy", "Gusty", "Strong Wind", "Gale"};
  if (wind >= 0 && wind <= 4) {
    if (*WINDS[wind]) lang_format(out, WINDS[wind]);
    else out[0] = '\0';
  } else {
    lang_format(out, "Invalid Wind: %d", wind);
  }
}

// The precipitation in words; "Dry" only when there is no wind to speak of.
void rain_text(char (&out)[WORDS], int rain, bool windy) {
  static const char* const RAINS[] = {"Dry", "Wet", "Drizzle", "Shower", nullptr,
                                      "Downpour", "Sleet", "Hail", "Light Snow", "Heavy Snow"};
  out[0] = '\0';
  if (rain == RAIN_DRY && windy) return;
  if (rain >= 0 && rain <= RAIN_HEAVY_SNOW && RAINS[rain]) lang_format(out, RAINS[rain]);
  else lang_format(out, "Invalid WeatherSeasonPrecipitation: %d", rain);
}

// The names of a news item's clubs and competition (parameters 0, 1 and 2).
struct MATCH_NAMES {
  TEXT_NAME home, away, comp;
  MATCH_NAMES(const NEWS_ITEM& item, bool full)
      : home(club_text_name(comp_text_club(item.get_parameter(0)), full)),
        away(club_text_name(comp_text_club(item.get_parameter(1)), full)),
        comp(comp_text_name(comp_text_comp(item.get_parameter(2)), full)) {
    comp.link = 0;  // only the clubs are linked
  }
  bool valid() const { return home.record && away.record && comp.record; }
  void headline(const char* words, COMP_TEXT& out) const {
    char text[TEXT_SIZE];
    lang_format(text, words, home.grammar, home.grammar, away.grammar, away.grammar, comp.grammar, comp.grammar,
                home.text, away.text, comp.text);
    comp_text_set(&out, text, &home, &away);
  }
  void body(const char* words, COMP_TEXT& out) const {
    char text[TEXT_SIZE];
    lang_format(text, words, comp.grammar, comp.grammar, home.grammar, home.grammar, away.grammar, away.grammar,
                comp.text, home.text, away.text);
    comp_text_set(&out, text, &home, &away);
  }
};

int postponement_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  const MATCH_NAMES names(item, full != 0);
  if (!names.valid()) {
    ERROR_REPORT();
    return 0;
  }
  if (!full) {
    names.headline("{}<%s - Home Club Name(e.g.Man City)>{} vs {}<%s - Away Club Name(e.g.Man City)>{} {}<%s - "
                   "League Name (eg. Premier League)>{} match postponed",
                   out);
    return 1;
  }
  const int reason = item.get_parameter(3) & 0xFF;
  const char* words = (reason & WEATHER_BAD) ? "The {}<%s - League Name (eg. Premier League)>{} match between {}<%s - "
                                               "Home Club Name(e.g.Man City)>{} and {}<%s - Away Club Name(e.g.Man "
                                               "City)>{} has been postponed due to bad weather."
                      : (reason & WEATHER_WATER_LOGGED)
                          ? "The {}<%s - League Name (eg. Premier League)>{} match between {}<%s - Home Club "
                            "Name(e.g.Man City)>{} and {}<%s - Away Club Name(e.g.Man City)>{} has been postponed "
                            "due to a water-logged pitch."
                      : (reason & WEATHER_FLOODLIGHTS)
                          ? "The {}<%s - League Name (eg. Premier League)>{} match between {}<%s - Home Club "
                            "Name(e.g.Man City)>{} and {}<%s - Away Club Name(e.g.Man City)>{} has been postponed "
                            "due to flood-light failure."
                          : nullptr;
  if (words) names.body(words, out);
  return 1;
}

int abandonment_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  const MATCH_NAMES names(item, full != 0);
  if (!names.valid()) {
    ERROR_REPORT();
    return 0;
  }
  if (!full) {
    names.headline("{}<%s - Home Club Name(e.g.Man City)>{} vs {}<%s - Away Club Name(e.g.Man City)>{} {}<%s - "
                   "League Name (eg. Premier League)>{} match abandoned",
                   out);
    return 1;
  }
  const int reason = item.get_parameter(3) & 0xFF;
  names.body((reason & WEATHER_FLOODLIGHTS)
                 ? "The {}<%s - League Name (eg. Premier League)>{} match between {}<%s - Home Club Name(e.g.Man "
                   "City)>{} and {}<%s - Away Club Name(e.g.Man City)>{} has been abandoned due to floodlight "
                   "failure during the match."
             : (reason & WEATHER_BAD)
                 ? "The {}<%s - League Name (eg. Premier League)>{} match between {}<%s - Home Club Name(e.g.Man "
                   "City)>{} and {}<%s - Away Club Name(e.g.Man City)>{} was abandoned due to excessive snowfall "
                   "making play untenable."
             : (reason & WEATHER_WATER_LOGGED)
                 ? "The {}<%s - League Name (eg. Premier League)>{} match between {}<%s - Home Club Name(e.g.Man "
                   "City)>{} and {}<%s - Away Club Name(e.g.Man City)>{} has been abandoned due to a water-logged "
                   "condition of the pitch."
                 : "The {}<%s - League Name (eg. Premier League)>{} match between {}<%s - Home Club Name(e.g.Man "
                   "City)>{} and {}<%s - Away Club Name(e.g.Man City)>{} was abandoned and will be replayed at a "
                   "later date.",
             out);
  return 1;
}

// The item of a fixture to both its clubs, from the game's first date on.
void post_match_news(int32_t type, const FIXTURE* fixture, int value) {
  if (!fixture || !news_store || current_date < game_start_date) return;
  NEWS_ITEM item(type);
  item.set_parameter(0, fixture->home_id);
  item.set_parameter(1, fixture->away_id);
  item.set_parameter(2, fixture->comp_id);
  item.set_parameter(3, value & 0xFF);
  for (CLUB* club : {fixture->home, fixture->away})
    if (club) news_store->post_to_club(&item, club);
}
}  // namespace

void weather_describe(char* out, size_t size, const MATCH_CONDITIONS& c) {
  char wind[WORDS], rain[WORDS], degrees[WORDS], text[3 * WORDS + 8];
  wind_text(wind, c.wind);
  rain_text(rain, c.precipitation, *wind != '\0');
  lang_format(degrees, "<%d - Temperature eg -2 >\xB0" "C", static_cast<int>(c.temperature));  // °C
  if (*wind && *rain) lang_format(text, "%s, %s, %s", wind, rain, degrees);
  else lang_format(text, "%s, %s", *wind ? wind : rain, degrees);
  std::snprintf(out, size, "%s", text);
}

void weather_pitch_condition_text(char* out, size_t size, int code) {
  char text[WORDS];
  switch (code) {
    case PITCH_MUDDY: lang_format(text, "Muddy"); break;
    case PITCH_DAMP: lang_format(text, "Damp"); break;
    case PITCH_DRY: lang_format(text, "Dry"); break;
    case PITCH_WATER_LOGGED: lang_format(text, "Water-logged"); break;
    case PITCH_FROZEN: lang_format(text, "Frozen"); break;
    case PITCH_SNOWY: lang_format(text, "Snowy"); break;
    case PITCH_HARD: lang_format(text, "Hard<%s - COMMENT - pitch condition>", ""); break;
    default: lang_format(text, "Normal<%s - COMMENT - pitch condition>", ""); break;
  }
  std::snprintf(out, size, "%s", text);
}

void WEATHER::post_postponement_news(const FIXTURE* fixture, int result) {
  post_match_news(NEWS_MATCH_POSTPONED, fixture, result);
}

void WEATHER::post_abandonment_news(const FIXTURE* fixture, int reason) {
  post_match_news(NEWS_MATCH_ABANDONED, fixture, reason);
}

void weather_register_news_texts() {
  news_set_text_builder(NEWS_MATCH_POSTPONED, postponement_text);
  news_set_text_builder(NEWS_MATCH_ABANDONED, abandonment_text);
}
