// Statistic values, names and texts of clubs and players, the sort orders of the store's arrays,
// the two rankings and a player's position group.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "code/comp/comp_stats.h"
#include "code/comp/comp_stats_internal.h"
#include "code/database/db_people_records.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"

namespace {

int form_sum(const int8_t (&codes)[5]) {
  int sum = 0;
  for (int8_t code : codes) sum += code;
  return sum;
}

constexpr const char* CLUB_STAT_NAMES[] = {
    "Games", "Average Attendance", "Form", "Home Form", "Away Form", "Games Won in Row", "Games Lost in Row",
    "Games Without Losing", "Games Without Winning", "Goals", "Conceded", "Penalties", "Goals from Corners",
    "Goals from IFKs", "Goals from DFKs", "Yellow Cards", "Red Cards"};
constexpr const char* PLAYER_STAT_NAMES[] = {
    "Appearances", "Goals", "Conceded", "Penalties", "Assists", "Team Goals", "Team Conceded", "Games Won",
    "Games Lost", "Yellow Cards", "Red Cards", "Man of Match", "Pass Completion", "Tackles / Game",
    "Dribbles / Game", "Shots On Target", "Average Rating"};

bool text_buffer_fits(const char* output, int length) { return output && length > 50; }

int stat_name_of(const char* const* names, int count, int type, char* output, int length) {
  if (!text_buffer_fits(output, length) || type < 1 || type > count) {
    ERROR_REPORT();
    return 0;
  }
  lang_format(output, static_cast<size_t>(length), names[type - 1]);
  return 1;
}

// The letters of five result codes, oldest first; a code 0 (no game) adds nothing.
void form_letters(const int8_t (&codes)[5], char* output, int length) {
  char won[8], score_draw[8], drawn[8], lost[8];
  lang_format(won, "W<%s - COMMENT - won>", "");
  lang_format(score_draw, "X<%s - COMMENT - score draw>", "");
  lang_format(drawn, "D<%s - COMMENT - drawn>", "");
  lang_format(lost, "L<%s - COMMENT - lost>", "");
  int used = 0;
  for (int i = 4; i >= 0 && used < length - 1; --i) {
    char letter = codes[i] == RESULT_CODE_WIN           ? won[0]
                  : codes[i] == RESULT_CODE_SCORE_DRAW    ? score_draw[0]
                  : codes[i] == RESULT_CODE_GOALLESS_DRAW ? drawn[0]
                  : codes[i] == RESULT_CODE_DEFEAT        ? lost[0]
                                                          : 0;
    if (letter) output[used++] = letter;
  }
  output[used] = 0;
}

}  // namespace

// ---- Values ----

long double COMP_CLUB_STATS::value(int type) const {
  switch (type) {
    case CLUB_STAT_GAMES: return games;
    case CLUB_STAT_AVERAGE_ATTENDANCE: return home_games ? static_cast<long double>(home_attendance) / home_games : 0;
    case CLUB_STAT_FORM: return form_sum(form);
    case CLUB_STAT_HOME_FORM: return form_sum(home_form);
    case CLUB_STAT_AWAY_FORM: return form_sum(away_form);
    case CLUB_STAT_WON_RUN: return won_run.length;
    case CLUB_STAT_LOST_RUN: return lost_run.length;
    case CLUB_STAT_UNBEATEN_RUN: return unbeaten_run.length;
    case CLUB_STAT_WINLESS_RUN: return winless_run.length;
    case CLUB_STAT_GOALS: return goals;
    case CLUB_STAT_CONCEDED: return conceded;
    case CLUB_STAT_PENALTIES: return penalties_taken;
    case CLUB_STAT_CORNER_GOALS: return corner_goals;
    case CLUB_STAT_INDIRECT_FREE_KICK_GOALS: return indirect_free_kick_goals;
    case CLUB_STAT_DIRECT_FREE_KICK_GOALS: return direct_free_kick_goals;
    case CLUB_STAT_YELLOW_CARDS: return yellow_cards;
    case CLUB_STAT_RED_CARDS: return red_cards;
    case CLUB_STAT_FINAL_POSITION: return final_position;
    case CLUB_STAT_PROGRESS: return progress[0];
    default: ERROR_REPORT(); return 0;
  }
}

long double COMP_STATS::club_value(const CLUB* club, int type) {
  if (!club) {
    ERROR_REPORT();
    return 0;
  }
  const COMP_CLUB_STATS* record = find_club(club);
  return record ? record->value(type) : 0;
}

long double COMP_STATS::player_value(const PLAYER* player, int type) {
  if (!player) {
    ERROR_REPORT();
    return 0;
  }
  const COMP_PLAYER_STATS* record = find_player(player);
  return record ? player_record_value(record, type) : 0;
}

int32_t COMP_STATS::club_games(int32_t club_id) {
  const COMP_CLUB_STATS* record = find_club_id(club_id);
  return record ? record->games : 0;
}

// The per-game figures count only for players with enough time on the pitch.
long double COMP_STATS::player_record_value(const COMP_PLAYER_STATS* record, int type) {
  if (!record) {
    ERROR_REPORT();
    return 0;
  }
  const COMP_PLAYER_STATS& p = *record;
  auto short_of_time = [&] { return club_games(p.club_id) * 35 > p.minutes; };
  switch (type) {
    case PLAYER_STAT_APPEARANCES: return p.appearances;
    case PLAYER_STAT_GOALS: return p.goals;
    case PLAYER_STAT_CONCEDED: return p.conceded;
    case PLAYER_STAT_PENALTIES: return p.penalties_scored;
    case PLAYER_STAT_ASSISTS: return p.assists;
    case PLAYER_STAT_TEAM_GOALS: return p.team_goals;
    case PLAYER_STAT_TEAM_CONCEDED: return p.team_conceded;
    case PLAYER_STAT_GAMES_WON: return p.games_won;
    case PLAYER_STAT_GAMES_LOST: return p.games_lost;
    case PLAYER_STAT_YELLOW_CARDS: return p.yellow_cards;
    case PLAYER_STAT_RED_CARDS: return p.red_cards;
    case PLAYER_STAT_MAN_OF_MATCH: return p.man_of_match;
    case PLAYER_STAT_PASS_COMPLETION:
      if (short_of_time() || p.passes_attempted <= 20 || (p.passes_attempted <= 500 && p.minutes / 4 >= p.passes_attempted)) return 0;
      return static_cast<long double>(p.passes_completed) / p.passes_attempted * 100;
    case PLAYER_STAT_TACKLES_PER_GAME:
    case PLAYER_STAT_DRIBBLES_PER_GAME:
      if (short_of_time() || p.minutes < 150 || p.appearances == 0) return 0;
      return static_cast<long double>(type == PLAYER_STAT_TACKLES_PER_GAME ? p.tackles : p.dribbles) / p.appearances;
    case PLAYER_STAT_SHOTS_ON_TARGET:
      if (short_of_time() || p.shots <= 0) return 0;
      if (p.shots > 24 || (p.shots > 4 && p.minutes / p.shots <= 45) || (p.minutes > 540 && p.shots > 10))
        return static_cast<long double>(p.shots_on_target) / p.shots * 100;
      return 0;
    case PLAYER_STAT_AVERAGE_RATING:
      if (p.appearances == 0 || p.appearances < club_games(p.club_id) * 0.5) return 0;
      return static_cast<long double>(p.rating_sum) / p.appearances;
    case PLAYER_STAT_CONCEDED_PER_GAME: return p.appearances ? static_cast<long double>(p.conceded) / p.appearances : 0;
    default: ERROR_REPORT(); return 0;
  }
}

// ---- Names and texts ----

int COMP_STATS::club_stat_name(int type, char* output, int length) {
  return stat_name_of(CLUB_STAT_NAMES, 17, type, output, length);
}

int COMP_STATS::stat_name(int type, char* output, int length) {
  return stat_name_of(PLAYER_STAT_NAMES, 17, type, output, length);
}

int COMP_STATS::club_value_text(const COMP_CLUB_STATS* record, int type, char* output, int length, int detail) {
  if (!text_buffer_fits(output, length)) {
    ERROR_REPORT();
    return 0;
  }
  const size_t size = static_cast<size_t>(length);
  std::snprintf(output, size, "%s", type >= CLUB_STAT_AVERAGE_ATTENDANCE && type <= CLUB_STAT_AWAY_FORM ? "----" : "0");
  if (!record || type < 1 || type > 17) {
    ERROR_REPORT();
    return 0;
  }
  switch (type) {
    case CLUB_STAT_AVERAGE_ATTENDANCE:
      if (record->home_games) std::snprintf(output, size, "%ld", static_cast<long>(record->home_attendance / record->home_games));
      break;
    case CLUB_STAT_FORM: form_letters(record->form, output, length); break;
    case CLUB_STAT_HOME_FORM: form_letters(record->home_form, output, length); break;
    case CLUB_STAT_AWAY_FORM: form_letters(record->away_form, output, length); break;
    case CLUB_STAT_PENALTIES:
      if (record->penalties_taken && detail) {
        std::snprintf(output, size, "%d (%d)", record->penalties_taken, record->penalties_scored);
      } else {
        std::snprintf(output, size, "%d", record->penalties_taken);
      }
      break;
    default: std::snprintf(output, size, "%d", static_cast<int>(record->value(type))); break;
  }
  return 1;
}

int COMP_STATS::format_value(const COMP_PLAYER_STATS* record, int type, char* output, int length, int detail) {
  if (!text_buffer_fits(output, length)) {
    ERROR_REPORT();
    return 0;
  }
  const size_t size = static_cast<size_t>(length);
  const char* fallback = type == PLAYER_STAT_PASS_COMPLETION || type == PLAYER_STAT_SHOTS_ON_TARGET ? "---"
                         : type >= PLAYER_STAT_TACKLES_PER_GAME && type <= PLAYER_STAT_AVERAGE_RATING ? "----"
                                                                                                      : "0";
  std::snprintf(output, size, "%s", fallback);
  if (!record || type < 1 || type > 17) {
    ERROR_REPORT();
    return 0;
  }
  const long double value = player_record_value(record, type);
  switch (type) {
    case PLAYER_STAT_APPEARANCES:
      if (record->substitute_appearances && detail) {
        std::snprintf(output, size, "%d (%d)", record->appearances - record->substitute_appearances, record->substitute_appearances);
      } else {
        std::snprintf(output, size, "%d", record->appearances);
      }
      break;
    case PLAYER_STAT_PENALTIES:
      // The plain figure is the one the ranking counts: penalties scored.
      if (record->penalties_taken && detail) {
        std::snprintf(output, size, "%d (%d)", record->penalties_taken, record->penalties_scored);
      } else {
        std::snprintf(output, size, "%d", record->penalties_scored);
      }
      break;
    case PLAYER_STAT_PASS_COMPLETION:
    case PLAYER_STAT_SHOTS_ON_TARGET:
      if (value != 0) std::snprintf(output, size, "%d%%", static_cast<int>(value));
      break;
    case PLAYER_STAT_TACKLES_PER_GAME:
    case PLAYER_STAT_DRIBBLES_PER_GAME:
      if (value != 0) std::snprintf(output, size, "%3.1f", static_cast<double>(value));
      break;
    case PLAYER_STAT_AVERAGE_RATING:
      if (value != 0) std::snprintf(output, size, "%4.2f", static_cast<double>(value));
      break;
    default: std::snprintf(output, size, "%d", static_cast<int>(value)); break;
  }
  return 1;
}

// ---- Orders ----

void COMP_STATS::sort_clubs(uint8_t key) {
  if (club_sort_key == key || club_count == 0) {
    club_sort_key = key;
    return;
  }
  club_sort_key = key;
  std::sort(clubs, clubs + club_count, [key](const COMP_CLUB_STATS& a, const COMP_CLUB_STATS& b) {
    if (key != COMP_STATS_BY_ID) {
      const float va = static_cast<float>(a.value(key)), vb = static_cast<float>(b.value(key));
      if (va != vb) return key == CLUB_STAT_CONCEDED ? va < vb : va > vb;
    }
    return a.club_id < b.club_id;
  });
}

void COMP_STATS::sort_players(uint8_t key) {
  if (player_sort_key == key || player_count == 0) {
    player_sort_key = key;
    return;
  }
  // The per-game figures look up the players' clubs: the club array is put in id order first, so
  // the comparison never sorts it.
  sort_clubs(COMP_STATS_BY_ID);
  player_sort_key = key;
  std::sort(players, players + player_count, [this, key](const COMP_PLAYER_STATS& a, const COMP_PLAYER_STATS& b) {
    if (key != COMP_STATS_BY_ID) {
      const float va = static_cast<float>(player_record_value(&a, key)), vb = static_cast<float>(player_record_value(&b, key));
      if (va != vb) return key == PLAYER_STAT_CONCEDED_PER_GAME ? va < vb : va > vb;
    }
    return a.player_id < b.player_id;
  });
}

// ---- Rankings ----

template <class RECORD>
static RECORD* copy_records(const RECORD* source, int32_t n, int32_t* count) {
  auto* copy = static_cast<RECORD*>(std::malloc(sizeof(RECORD) * static_cast<size_t>(n)));
  if (!copy) {
    ERROR_REPORT();
    return nullptr;
  }
  std::memcpy(copy, source, sizeof(RECORD) * static_cast<size_t>(n));
  *count = n;
  return copy;
}

COMP_CLUB_STATS* COMP_STATS::sort_clubs_by(int type, int32_t* count, int32_t maximum) {
  *count = 0;
  if (club_count == 0) return nullptr;
  if (type < 1 || type > COMP_CLUB_STAT_TYPES) {
    ERROR_REPORT();
    return nullptr;
  }
  sort_clubs(static_cast<uint8_t>(type));
  int32_t n = maximum < 0 ? club_count : std::min(club_count, maximum);
  // Forms can be 0 or below for leading clubs; every other figure of 0 is no ranking.
  const bool form = type >= CLUB_STAT_FORM && type <= CLUB_STAT_AWAY_FORM;
  while (!form && n > 0 && clubs[n - 1].value(type) == 0) --n;
  return n > 0 ? copy_records(clubs, n, count) : nullptr;
}

COMP_PLAYER_STATS* COMP_STATS::top_players(int type, int32_t* count, int32_t maximum, int32_t position_mask) {
  *count = 0;
  if (player_count == 0) return nullptr;
  if (type < 1 || type > COMP_PLAYER_STAT_TYPES) {
    ERROR_REPORT();
    return nullptr;
  }
  sort_players(static_cast<uint8_t>(type));
  int32_t considered = player_count;
  while (considered > 0 && player_record_value(&players[considered - 1], type) == 0) --considered;
  const int32_t limit = maximum < 0 ? considered : std::min(considered, maximum);
  if (limit == 0) return nullptr;
  auto* chosen = static_cast<COMP_PLAYER_STATS*>(std::malloc(sizeof(COMP_PLAYER_STATS) * static_cast<size_t>(limit)));
  if (!chosen) {
    ERROR_REPORT();
    return nullptr;
  }
  int32_t n = 0;
  for (int32_t i = 0; i < considered && n < limit; ++i) {
    const COMP_PLAYER_STATS& record = players[i];
    if (player_record_value(&record, type) == 0) continue;
    if (position_mask != -1 && !(player_position_group(comp_stats_player(record.player_id)) & position_mask)) continue;
    chosen[n++] = record;
  }
  if (n == 0) {
    std::free(chosen);
    return nullptr;
  }
  *count = n;
  return chosen;
}

int player_position_group(const PLAYER* player) {
  if (!player) {
    ERROR_REPORT();
    return 0;
  }
  const PLAYER& p = *player;
  const bool midfield_natural = p.defensive_midfielder == 20 || p.midfielder == 20 || p.attacking_midfielder == 20;
  if (p.goalkeeper == 20) return POSITION_GROUP_GOALKEEPER;
  if ((p.sweeper == 20 || p.defender == 20 || p.wing_back == 20) &&
      (!midfield_natural || p.defensive_midfielder + p.midfielder + p.attacking_midfielder < 1.5 * p.defender))
    return POSITION_GROUP_DEFENDER;
  if (!midfield_natural) return POSITION_GROUP_FORWARD;
  if (p.attacker >= 20 && p.centre >= p.left_side && p.centre >= p.right_side) return POSITION_GROUP_FORWARD;
  return POSITION_GROUP_MIDFIELDER;
}
