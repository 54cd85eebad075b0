// The statistics store as a game module: built for a new game or from a saved one, saved, freed,
// and while it exists the answer to the statistics, career and language entries of the game's
// service tables, the match day's after-match step and the season change.
#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "code/careers/careers_services.h"
#include "code/careers/player_stats.h"
#include "code/comp/league_services.h"
#include "code/database/db_people_records.h"
#include "code/database/game_services.h"
#include "code/match/match_services.h"
#include "code/match_day/match_day.h"
#include "code/people/people_services.h"
#include "code/transfers/market_services.h"
#include "code/screens/setup/league_selection.h"
#include "framework/game_entry.h"

namespace {

const MATCH_SERVICES match_defaults;
const MATCH_DAY_SERVICES match_day_defaults;

// A table's defaults, read by resetting it and putting the current entries back.
template <typename TABLE>
TABLE defaults_of(TABLE& table, void (*reset)()) {
  const TABLE current = table;
  reset();
  const TABLE defaults = table;
  table = current;
  return defaults;
}

PLAYER_STATS& stats() { return *player_stats_data; }

void fill_game_services() {
  GAME_SERVICES& g = game_services;
  g.years_since_played_for = [](const STAFF* person, const CLUB* club) -> int {
    return stats().years_since_club(person, club);
  };
  g.player_form = [](const PLAYER* player) { return stats().get_form(player); };
  g.language_skill = [](const STAFF* person, const CLUB* club, int language) {
    return stats().get_language_skill(person, club, language, true);
  };
  g.player_stat_value = [](const PLAYER* player, int scope, int kind, float fallback) {
    return stats().get_stat_value(player, scope, kind, fallback);
  };
  g.player_mean_rating = [] { return stats().mean_rating(); };
  g.career_histories = [] { return &stats().history_file(); };
}

void empty_game_services() {
  GAME_SERVICES& g = game_services;
  g.years_since_played_for = nullptr;
  g.player_form = nullptr;
  g.language_skill = nullptr;
  g.player_stat_value = nullptr;
  g.player_mean_rating = nullptr;
  g.career_histories = nullptr;
}

void fill_match_services() {
  MATCH_SERVICES& m = match_services;
  m.stat_value = [](const PLAYER* player, int scope, int kind, float fallback) {
    return stats().get_stat_value(player, scope, kind, fallback);
  };
  m.career_counter = [](const PLAYER* player, int n) -> int32_t { return stats().get_career_counter(player, n); };
  m.career_goals = [](const STAFF* person) { return stats().get_career_goals(person); };
  m.club_career_goals = [](const STAFF* person, const CLUB* club) { return stats().get_club_goals(person, club); };
  m.club_appearances = [](const STAFF* person, const CLUB* club) { return stats().get_club_appearances(person, club); };
  m.average_rating = [] { return stats().mean_rating(); };
  m.mode_average_rating = [](int quick) { return stats().mode_mean_rating(quick); };
  m.prefetch_stats = [](int32_t player_id, bool rows) { stats().prefetch(player_id, rows); };
  m.prefetch_languages = [](const STAFF* person, bool rows) { stats().prefetch_languages(person->id, rows); };
}

void empty_match_services() {
  MATCH_SERVICES& m = match_services;
  m.stat_value = match_defaults.stat_value;
  m.career_counter = match_defaults.career_counter;
  m.career_goals = match_defaults.career_goals;
  m.club_career_goals = match_defaults.club_career_goals;
  m.club_appearances = match_defaults.club_appearances;
  m.average_rating = match_defaults.average_rating;
  m.mode_average_rating = match_defaults.mode_average_rating;
  m.prefetch_stats = match_defaults.prefetch_stats;
  m.prefetch_languages = match_defaults.prefetch_languages;
}

void fill_people_services() {
  PEOPLE_SERVICES& p = people_services;
  p.last_rating = [](const PLAYER* player) { return stats().get_last_rating(player); };
  p.club_appearances = [](const STAFF* person, const CLUB* club) { return stats().get_club_appearances(person, club); };
  // Starting to learn a language is a first level in it.
  p.learn_language = [](STAFF* person, int language, bool) { stats().improve_language(person, language, 1, true); };
}

void empty_people_services() {
  const PEOPLE_SERVICES defaults = defaults_of(people_services, people_services_reset);
  PEOPLE_SERVICES& p = people_services;
  p.last_rating = defaults.last_rating;
  p.club_appearances = defaults.club_appearances;
  p.learn_language = defaults.learn_language;
}

static_assert(CAREER_ROW_BYTES == sizeof(HISTORY_ROW), "the market reads career rows as stored");

// The market reads a player's career table and closes his spell when he moves.
void fill_market_services() {
  MARKET_SERVICES& m = market_services;
  m.career_rows = [](const STAFF* person, uint8_t* rows, int capacity) {
    const std::vector<HISTORY_ROW> table = stats().get_history(person);
    const int count = std::min(static_cast<int>(table.size()), std::max(capacity, 0));
    if (rows && count > 0) std::memcpy(rows, table.data(), sizeof(HISTORY_ROW) * static_cast<size_t>(count));
    return rows ? count : 0;
  };
  m.close_club_spell = [](STAFF* person, int32_t fee, bool exchange, bool free, int32_t new_club, bool contract_end) {
    stats().close_club_spell(person, fee, exchange, free, new_club, contract_end);
  };
}

void empty_market_services() {
  const MARKET_SERVICES defaults = defaults_of(market_services, market_services_reset);
  market_services.career_rows = defaults.career_rows;
  market_services.close_club_spell = defaults.close_club_spell;
}

void fill_services() {
  fill_game_services();
  fill_match_services();
  fill_people_services();
  fill_market_services();
  match_day_services.player_stats = [](FIXTURE* fixture, MATCH_RECORD* record) { stats().record_match(fixture, record); };
  league_services.player_stats_close_season = [](int group) { stats().close_season(group); };
}

void empty_services() {
  empty_game_services();
  empty_match_services();
  empty_people_services();
  empty_market_services();
  match_day_services.player_stats = match_day_defaults.player_stats;
  league_services.player_stats_close_season = nullptr;
}

// A new game imports the real players' past unless it is switched off, the German player set-up
// is in force (its players are generated) or the real players are not used.
bool import_wanted() {
  return !command_line_has("norealplhist") && !careers_services.german_player_setup() && use_real_players != 0;
}

}  // namespace

bool player_stats_create(const char* archive) {
  player_stats_free();
  auto* made = new (std::nothrow) PLAYER_STATS;
  if (!made) return false;
  const int loaded = archive ? made->load_from_disk(archive) : 0;
  if (loaded < 0) {
    delete made;
    return false;
  }
  // A saved game without the entry starts its statistics afresh; its database has no past
  // seasons left to import.
  if (loaded == 0) made->start_new_game(!archive && import_wanted());
  player_stats_data = made;
  fill_services();
  return true;
}

int player_stats_save(const char* archive) { return player_stats_data ? player_stats_data->save_to_disk(archive) : 1; }

void player_stats_free() {
  if (!player_stats_data) return;
  empty_services();
  delete player_stats_data;
  player_stats_data = nullptr;
}
