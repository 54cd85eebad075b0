// A new game's real player histories: the database's past seasons of each player become his
// history chain (a Senior Club and a League record a season, loans marked), his totals at each club
// go to the club records, his league counters at his club are set, and his years abroad teach him
// languages. The chains are written as one new working file.
#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "code/careers/careers_services.h"
#include "code/careers/chain_bytes.h"
#include "code/careers/history_order.h"
#include "code/careers/player_stats.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/people_names.h"
#include "code/database/position_flags.h"
#include "code/game/game.h"
#include "code/tactics/formation.h"
#include "framework/file_llist.h"
#include "framework/game_entry.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/scrman.h"

namespace {
constexpr int PROGRESS_EVERY = 500;
constexpr int FIRST_YEAR = 1900;
constexpr int LANGUAGES = 64;
constexpr int TOP_LEVEL = 10;
constexpr int GOALKEEPER_GOALS = 6;

using RECORDS = HISTORY_RECORDS;

bool is_player(const STAFF* person) { return person && person->player; }

// The import's progress bar over the table's two passes.
class PROGRESS {
 public:
  explicit PROGRESS(int32_t count) : total_(2 * count) { lang_format(text_, "Player histories"); }
  void step() {
    if (done_++ % PROGRESS_EVERY == 0) screen_manager.show_progress(text_, done_, total_, -1);
  }
  char* text() { return text_; }

 private:
  char text_[100];
  int32_t done_ = 0;
  int32_t total_;
};

void drop_goals_without_appearances(STAFF_HISTORY& h) {
  if (h.goals > 0 && h.appearances == 0) h.goals = 0;
}

// The "checkgks" report of a goalkeeper credited with many goals in a season.
void report_keeper_goals(const STAFF_HISTORY& h, PROGRESS& progress) {
  if (h.goals < GOALKEEPER_GOALS || formation_player_positions(h.staff->player) != POSITION_GOALKEEPER) return;
  char name[NAME_BUFFER_MINIMUM];
  staff_name(h.staff, name, sizeof name, 1);
  char* text = progress.text();
  std::snprintf(text, 100, "Too many goals for goalkeeper - %.60s\n", name);
  error_report_detail(__FILE__, __LINE__, text);
}

// Pass 1: goals without appearances are dropped, and each player's totals at each club go to the
// club records; with "checkgks" goalkeepers credited with many goals are reported. Without club
// records or the report nothing reads the records by club: they are not put in that order.
void club_totals(const RECORDS& table_order, PROGRESS& progress) {
  const bool check_keepers = command_line_has("checkgks");
  if (!careers_services.club_record_totals && !check_keepers) {
    for (STAFF_HISTORY* h : table_order) {
      progress.step();
      drop_goals_without_appearances(*h);
    }
    return;
  }
  RECORDS records = table_order;
  order_by_club_and_player(records);
  for (size_t i = 0; i < records.size(); ++i) {
    progress.step();
    STAFF_HISTORY& h = *records[i];
    drop_goals_without_appearances(h);
    if (!is_player(h.staff) || !h.club) continue;
    if (check_keepers) report_keeper_goals(h, progress);
    // The last record of a run of the same player and club hands on the run's totals.
    const bool run_ends = i + 1 == records.size() || records[i + 1]->club != h.club || records[i + 1]->staff != h.staff;
    if (!run_ends || !careers_services.club_record_totals) continue;
    int32_t appearances = 0, goals = 0;
    for (size_t k = i + 1; k-- > 0 && records[k]->club == h.club && records[k]->staff == h.staff;) {
      appearances += records[k]->appearances;
      goals += records[k]->goals;
    }
    careers_services.club_record_totals(h.club, h.staff, appearances, goals);
  }
}

// A season split between two clubs, continued at the first club the next season: the spell that
// goes on into the next season comes last.
void reorder_split_seasons(RECORDS& r) {
  for (size_t k = 1; k + 1 < r.size(); ++k) {
    const STAFF_HISTORY &a = *r[k - 1], &b = *r[k], &c = *r[k + 1];
    if (a.staff == b.staff && a.field_8 == b.field_8 && c.staff == a.staff && c.field_8 != a.field_8 &&
        a.club != b.club && c.club == a.club)
      std::swap(r[k - 1], r[k]);
  }
}

// Pass 2, one player at a time: his records, his league counters and what his seasons abroad
// taught him.
struct HISTORY_PLAYER {
  STAFF* person = nullptr;
  std::vector<HISTORY_ROW> records;
  int16_t exposure[LANGUAGES + 1] = {};
  uint64_t exposed = 0;  // bit l - 1 for each language l his seasons abroad added to
  int threshold = 0;
  int last_year = 0;
};

HISTORY_ROW season_record(const STAFF_HISTORY& h, int scope) {
  HISTORY_ROW row{};
  row.season = h.field_8;
  row.club_id = h.club ? h.club->id : -2;
  row.stats.appearances = h.appearances;
  row.stats.goals = h.goals;
  row.fee = -1;
  row.flags = history_flags(MOVE_PLAIN, scope);
  return row;
}

uint64_t language_bit(int language) { return uint64_t{1} << (language - 1); }

int days_at_club(const STAFF& person) {
  return (current_date.year - person.club_joined.year) * 365 + current_date.day - person.club_joined.day;
}

// One season of the player: its Senior Club and League records (the previous season's marked as
// ending in a loan when this one is), his time abroad, and his counters at his own club.
void import_season(HISTORY_PLAYER& p, const STAFF_HISTORY& h, PLAYER_STATS_INDEX* entry) {
  const STAFF& person = *p.person;
  const size_t count = p.records.size();
  if (count >= 2) {
    const int kind = h.field_14 ? MOVE_FREE_OR_LOAN : MOVE_PLAIN;
    for (size_t i = count - 2; i < count; ++i) p.records[i].flags = history_flags(kind, history_scope(p.records[i]));
  }
  p.records.push_back(season_record(h, SCOPE_SENIOR_CLUB));
  p.records.push_back(season_record(h, SCOPE_LEAGUE));
  p.last_year = h.field_8;
  const NATION* abroad = h.club ? h.club->nation : nullptr;
  if (abroad && abroad != person.nation && abroad != person.second_nation && abroad->main_language >= 1 &&
      abroad->main_language <= LANGUAGES) {
    int16_t& exposure = p.exposure[abroad->main_language];
    p.exposed |= language_bit(abroad->main_language);
    exposure = static_cast<int16_t>(exposure + h.appearances * 6 + (h.field_8 - current_date.year) * 2 + 180);
    if (h.club == person.club) exposure = static_cast<int16_t>(std::max<int>(exposure, static_cast<int>(0.7 * days_at_club(person))));
  }
  if (h.club && h.club == person.club && entry) {
    entry->league_appearances = static_cast<int16_t>(entry->league_appearances + h.appearances);
    entry->league_goals = static_cast<int16_t>(entry->league_goals + h.goals);
  }
}

}  // namespace

// The languages a player's years abroad taught him: a level for each language he was exposed to
// enough, added to what he had or kept as a new entry in `learned`, in the languages' order. Only
// the languages his seasons abroad added to (`exposed`) and his club nation's can reach a level:
// every other one's exposure is 0.
void PLAYER_STATS::settle_languages(const STAFF* person, const int16_t* exposure, uint64_t exposed, int threshold,
                                    std::vector<LANGUAGE_SKILL>& learned) {
  if (!person->nation) return;
  const NATION* here = person->club ? person->club->nation : nullptr;
  const int club_language = here && here->main_language != person->nation->main_language ? here->main_language : 0;
  if (club_language >= 1 && club_language <= LANGUAGES) exposed |= language_bit(club_language);
  for (; exposed != 0; exposed &= exposed - 1) {
    const int language = std::countr_zero(exposed) + 1;
    int value = exposure[language];
    if (language == club_language) value = std::max(value, game_start_date.days_since(person->club_joined));
    if (value <= 0 || value < threshold) continue;
    const int level = std::min((value - threshold) / 50, TOP_LEVEL);
    if (LANGUAGE_SKILL* entry = find_language(person->id, language))
      entry->level = static_cast<uint8_t>(std::min(entry->level + level, TOP_LEVEL));
    else
      learned.push_back(LANGUAGE_SKILL{person->id, static_cast<uint8_t>(language), static_cast<uint8_t>(level)});
  }
}

void PLAYER_STATS::import_real_history() {
  if (!db_staff_history) {
    ERROR_REPORT();
    return;
  }
  PROGRESS progress(db_staff_history_count);
  RECORDS records;
  records.reserve(static_cast<size_t>(std::max(db_staff_history_count, 0)));
  for (int32_t i = 0; i < db_staff_history_count; ++i) records.push_back(&db_staff_history[i]);
  club_totals(records, progress);
  order_by_player_and_season(records);
  reorder_split_seasons(records);

  const int start_year = game_start_date.year;
  CHAIN_BYTES chains(history_->path());
  std::vector<LANGUAGE_SKILL> learned;
  HISTORY_PLAYER current;
  // The collected records go to the player's chain and his years abroad are settled.
  auto finish = [&] {
    if (!current.person) return;
    PLAYER_STATS_INDEX* entry = index_of(current.person->player);
    if (entry) {
      int32_t first = -1, last = -1;
      chains.add(current.records, &first, &last);
      entry->chain_first = first;
      entry->chain_last = last;
      digests_.keep(current.person->player->id, current.records);
    }
    settle_languages(current.person, current.exposure, current.exposed, current.threshold, learned);
    // The next player's records take the room of this one's.
    std::vector<HISTORY_ROW> room = std::move(current.records);
    room.clear();
    current = HISTORY_PLAYER{};
    current.records = std::move(room);
  };
  for (STAFF_HISTORY* h : records) {
    progress.step();
    const int year = h->field_8;
    if (year < FIRST_YEAR || year >= start_year) continue;
    if (!is_player(h->staff)) {
      finish();
      continue;
    }
    if (h->staff != current.person) {
      finish();
      current.person = h->staff;
      current.threshold = (20 - h->staff->adaptability) * 10;
    } else if (year < current.last_year) {
      ERROR_REPORT();  // out of order, recorded anyway
    }
    import_season(current, *h, index_of(current.person->player));
  }
  finish();
  if (!chains.write()) {
    // The file could not be written (its box said so): the players start without a past.
    ERROR_REPORT();
    for (PLAYER_STATS_INDEX& entry : index_) entry.chain_first = entry.chain_last = -1;
    digests_.reset(index_.size(), true);
  }
  forget_chains();
  language_index_.clear();  // the list grows out of order; the sort builds the index again
  for (const LANGUAGE_SKILL& entry : learned) {
    grow_languages();
    languages_[static_cast<size_t>(language_count_++)] = entry;
  }
  sort_languages();
  database_free_staff_history();
}
