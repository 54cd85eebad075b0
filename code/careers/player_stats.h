// PLAYER_STATS: every player's match statistics by scope for his current spell at a club, his last
// five ratings and league counters, the history chains of his closed spells with the career table
// built from them, the game-wide rating averages and the people's foreign-language skills. One
// store per game (player_stats_data), saved as "player stats.dat" with its chains in the working
// file "player stats history.tmp".
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "code/careers/chain_digest.h"
#include "code/careers/language_index.h"
#include "code/careers/records.h"
#include "code/careers/row_marks.h"
#include "platform/memory.h"

class FILE_LLIST;
struct CLUB;
struct FIXTURE;
struct MATCH_RECORD;
struct MATCH_RECORD_TEAM;
struct PLAYER;
struct STAFF;

constexpr const char* PLAYER_STATS_ENTRY = "player stats.dat";
constexpr const char* PLAYER_STATS_HISTORY_FILE = "player stats history.tmp";
// The last save version whose rows and history rows have the old, shorter layout.
constexpr int64_t PLAYER_STATS_OLD_LAYOUT_VERSION = 253972;
// A text buffer handed to the text operations must hold more than this many characters.
constexpr int STAT_TEXT_MINIMUM = 50;

// The totals of a career screen's rows, widened: the row's counts, its rating sum, its six 16-bit
// totals and its minutes, each summed over many rows without wrapping.
struct CAREER_TOTALS {
  int32_t counts[STAT_ROW_COUNTS] = {};
  int32_t rating_sum = 0;
  int16_t totals[6] = {};  // passes attempted and completed, tackles, dribbles, shots, on target
  int32_t minutes = 0;
};

// A language a person is to have, with his level in it.
struct LANGUAGE_LEVEL {
  int language;
  int level;
};

class PLAYER_STATS {
 public:
  // An empty store: no index records, no rows, the averages at 6.8 over 100 notional ratings and
  // room for 100 language entries; its history chains live in the working file.
  PLAYER_STATS();
  ~PLAYER_STATS();
  PLAYER_STATS(const PLAYER_STATS&) = delete;
  PLAYER_STATS& operator=(const PLAYER_STATS&) = delete;

  // A new game: an empty chain file, 100 rows, one cleared index record per PLAYER record, the
  // people's languages seeded from their nations and years abroad, and, with `import_history`, the
  // real players' past seasons taken from the database's STAFF_HISTORY table (then freed).
  void start_new_game(bool import_history);
  // Reads "player stats.dat" from the archive: 1 when read whole and sound, 0 when the entry is
  // missing (nothing changed), -1 when it is damaged (the load must fail; a box says why). An
  // entry of a save of version 253972 or older has its rows widened and its chains converted.
  int load_from_disk(const char* archive);
  // Writes "player stats.dat"; 1 on success, 0 after an error box.
  int save_to_disk(const char* archive) const;

  // ---- recording (code/careers/record_match.cpp, code/careers/history.cpp) ----
  // Adds a played match to every player's statistics; 1, or 0 with the error box for a missing
  // argument.
  int record_match(const FIXTURE* fixture, const MATCH_RECORD* record);
  // Closes the current spell of the players of every club of the group (the day before its new
  // season); 1, or 0 with the error box for a group outside the table.
  int close_season(int group);
  // The player's row for the scope, made when he has none (a free row reused first); null with the
  // error box for a scope outside 1-6 or a missing player, null after a box when memory runs out.
  // The pointer holds until the next row is made.
  STAT_ROW* create_stats(const PLAYER* player, int scope);
  // A retired or replaced player: his rows freed for reuse, his counters, ratings and chain
  // emptied. False with the error box for a missing player.
  bool remove_player(const PLAYER* player);

  // ---- reading (code/careers/player_stats.cpp, code/careers/stat_values.cpp) ----
  const STAT_ROW* get_stat_row(const PLAYER* player, int scope) const;
  // One statistic (see stat_row_value); kind 19 or a scope above 6 gives the overall rating with
  // the scope as its weighting (100, 101, 102). 0 for a player beyond the index, and with the
  // error box for a missing one.
  float get_stat_value(const PLAYER* player, int scope, int kind, float fallback) const;
  // The value of a kind 1-18, 20-22 on one row; the error box and 0 for a missing row or another
  // kind. `fallback` is the rating the weighted average (18) leans on below 20 appearances.
  static float stat_row_value(const STAT_ROW* row, int kind, float fallback);
  // Form from the last five ratings: each 4 x rating, a missing one 27, the sum / 4 (33-50).
  int get_form(const PLAYER* player) const;
  // The newest rating; 6.5 without one.
  float get_last_rating(const PLAYER* player) const;
  // Career counter 1 (league appearances for his club) or 2 (league goals); another: box, 0.
  int get_career_counter(const PLAYER* player, int which) const;
  // The rating averages: of every rated match, and of full (0) or quick (other) matches.
  float mean_rating() const;
  float mode_mean_rating(int quick) const;
  // Asks for the index record of the player of the id ahead of reads of his statistics; with
  // `rows`, also his rows of the scopes a team selection's estimate reads (the index record read to
  // find them, which an earlier ask should have brought in). Hints only: nothing changes.
  void prefetch(int32_t player_id, bool rows) const;
  // Asks for what a look-up of the person's languages reads ahead of it: the index's part first,
  // then (`rows`) his entries, found through the index's part asked for earlier.
  void prefetch_languages(int32_t staff_id, bool rows) const;

  // ---- texts (code/careers/stat_texts.cpp); buffers must hold more than 50 characters ----
  static int scope_name(int scope, char* buffer, int length);
  static int stat_heading(int kind, char* buffer, int length);
  int form_text(const PLAYER* player, char* buffer, int length) const;
  int stat_text(const PLAYER* player, int scope, int kind, char* buffer, int length, bool show_subs,
                bool show_games, bool show_zero) const;
  static int stat_row_text(const STAT_ROW* row, int kind, char* buffer, int length, bool show_subs,
                           bool show_games, bool show_zero);
  static int career_total_text(const CAREER_TOTALS& totals, int kind, char* buffer, int length,
                               bool show_subs, bool show_games, bool show_zero);

  // ---- careers (code/careers/history.cpp, code/careers/career_table.cpp) ----
  // Closes the player's current spell into his history (the move's fee or -1, whether players
  // were exchanged, a free or loan move, the club he joins or -1, a no-fee move out of contract).
  // 1; 0 with the error box for a missing person.
  int close_club_spell(STAFF* person, int32_t fee, bool exchange, bool free, int32_t new_club, bool free_move);
  // The career table: six rows a spell (scopes 1-6), newest spell first. Empty for a virtual
  // player; empty after the error box for a missing person, one without a PLAYER record, or an
  // unreadable chain.
  std::vector<HISTORY_ROW> get_history(const STAFF* person);
  int32_t get_club_appearances(const STAFF* person, const CLUB* club);
  int32_t get_club_goals(const STAFF* person, const CLUB* club);
  int32_t get_career_goals(const STAFF* person);
  // -1 for a virtual player or a club he never played for, 0 for his current club, else the years
  // since his last season there.
  int16_t years_since_club(const STAFF* person, const CLUB* club);

  // ---- languages (code/careers/languages.cpp) ----
  // The person's skill 0-10 in the language, at the club (see the .cpp for the order of answers).
  int get_language_skill(const STAFF* person, const CLUB* club, int language, bool use_contract) const;
  // His level in the list, 0 without an entry.
  int language_level(int32_t staff_id, int language) const;
  void improve_language(const STAFF* person, int language, int amount, bool sort);
  void add_language(const STAFF* person, int language, int level, bool sort);
  void remove_language(const STAFF* person, int language);
  // His level becomes `level` (at most 10), the entry made when he has none.
  void set_language_level(const STAFF* person, int language, int level, bool sort);
  // His entries of the languages 1-64 give way to `wanted` (languages of 1-64): the list is left as
  // taking out his entry of each of those languages, then setting each wanted level in turn with
  // the sort on, leave it; while the list is in order, the later entries move once.
  void replace_languages(const STAFF* person, const LANGUAGE_LEVEL* wanted, int count);
  // The exposure a person's nationality gives him to a language (0, 100, 300, 500 or 1000).
  static int16_t language_exposure(const STAFF* person, int language);
  void sort_languages();

  // ---- what the saved entry and the tests look at ----
  int32_t row_count() const { return static_cast<int32_t>(rows_.size()); }
  int32_t row_capacity() const { return row_capacity_; }
  int32_t free_row_count() const { return free_rows_; }
  int32_t index_count() const { return static_cast<int32_t>(index_.size()); }
  const PLAYER_STATS_INDEX* index_of(const PLAYER* player) const;
  int32_t language_count() const { return language_count_; }
  const LANGUAGE_SKILL& language_at(int32_t i) const { return languages_[static_cast<size_t>(i)]; }
  FILE_LLIST& history_file() { return *history_; }

 private:
  friend struct PLAYER_STATS_FILE;

  PLAYER_STATS_INDEX* index_of(const PLAYER* player);
  // The player's index record for a PLAYER id; null beyond the index. Inline: the recording of a
  // match asks it of every player.
  PLAYER_STATS_INDEX* index_at(int32_t player_id) {
    return player_id >= 0 && player_id < index_count() ? &index_[static_cast<size_t>(player_id)] : nullptr;
  }
  // A new, empty row of the scope (1-6) for the index record, which has none in it: the lowest free
  // row, else one appended; null after a box when memory runs out. What create_stats makes.
  STAT_ROW* new_row(PLAYER_STATS_INDEX& entry, int scope);
  // The lowest free row, taken out of the count of free rows; -1 when none is left (the count then
  // spent). With KZ_CHECK_FREE_ROWS set, the rows are searched one by one as well, and a
  // difference ends the run with an error box.
  int32_t take_free_row();
  // Every row whose rating sum reads -1 marked afresh (after a load); one row of the table marked
  // (out of line: the recording of a match asks it only of a row whose rating sum wraps to -1).
  void mark_free_rows();
  void mark_free_row(const STAT_ROW* row);
  // Room for 100 more rows in the capacity the saved entry records; false after a box when memory
  // runs out.
  bool grow_row_capacity();
  // The entry's row of the scope; null for none or a scope outside 1-6. Inline: the recording of a
  // match asks it of every player twice.
  const STAT_ROW* row_of(const PLAYER_STATS_INDEX& entry, int scope) const {
    if (scope < 1 || scope > STAT_SCOPES) return nullptr;
    const int32_t row = entry.rows[scope - 1];
    return row >= 0 && row < row_count() ? &rows_[static_cast<size_t>(row)] : nullptr;
  }
  STAT_ROW* row_of(const PLAYER_STATS_INDEX& entry, int scope) {
    return const_cast<STAT_ROW*>(static_cast<const PLAYER_STATS*>(this)->row_of(entry, scope));
  }
  // Holds memory for a few rows a player of the index (none when it cannot be had), beyond the
  // capacity the saved entry records.
  void hold_row_memory();
  // The places of the side's entries that count (played, his person within the staff table and his
  // PLAYER id within the index) go to `places`, which has room for every entry, in their order; the
  // index records, person records and run-time records of those players are asked for from memory
  // ahead of the writing. Their count.
  int counted_places(const MATCH_RECORD_TEAM& team, int8_t* places) const;
  // The side's counted entries added to their rows, counters and ratings (with `league_counts` the
  // league counters and the main contracts' appearances too); their rows were asked for ahead.
  void record_side(const MATCH_RECORD& record, int side, int scope, bool league_counts, const int8_t* places,
                   int count);
  // The counted players' rows of the scope (and of the Senior Club scope), and with `league` the
  // main contracts their league appearances count on, asked for from memory ahead of the writing.
  void prefetch_rows(const MATCH_RECORD_TEAM& team, const int8_t* places, int count, int scope, bool senior,
                     bool league) const;
  float overall_rating(const PLAYER_STATS_INDEX* entry, int weighting) const;

  // The player's chain, read through the cache.
  const std::vector<HISTORY_ROW>* chain_of(PLAYER_STATS_INDEX& entry, int32_t player_id);
  // The player's chain digest, made from his chain when it is not known yet; null when the chain
  // cannot be read.
  const std::vector<DIGEST_ROW>* digest_of(PLAYER_STATS_INDEX& entry, int32_t player_id);
  // His appearances for the club summed over the career table.
  int32_t table_club_appearances(const STAFF* person, const CLUB* club);
  // The league totals at the club read from his digest, checked against his chain: a difference
  // ends the run with an error box.
  void check_league_totals(PLAYER_STATS_INDEX& entry, int32_t player_id, int32_t club_id, const LEAGUE_TOTALS& totals);
  // Appends records to the chain and to its cached copy.
  bool append_chain(PLAYER_STATS_INDEX& entry, int32_t player_id, std::span<const HISTORY_ROW> records);
  void forget_chain(int32_t player_id);
  void forget_chains();
  void reset_history_file();

  LANGUAGE_SKILL* find_language(int32_t staff_id, int language);
  // The same search over the whole list, without the index.
  LANGUAGE_SKILL* search_language(int32_t staff_id, int language);
  // The index built afresh from the list when it is in order, else not kept.
  void index_languages();
  // One of the person's entries was put into or taken out of the list (`by` 1 or -1) and it is
  // still in order: the index moves the later rows, or is built afresh for an id it does not cover.
  void shift_language_index(int32_t staff_id, int by);
  void grow_languages();
  // The list in order: his `old_rows` rows from row `at` give way to `rows`, the later entries moved
  // up or down together, the list grown as adding them one by one grows it and the rows freed at its
  // end emptied.
  void splice_languages(int32_t at, int32_t old_rows, const std::vector<LANGUAGE_SKILL>& rows);
  // A new game's languages from nationality and years abroad (code/careers/languages.cpp), and the
  // real players' past seasons (code/careers/history_import.cpp).
  void seed_languages();
  void import_real_history();
  bool convert_old_history(platform::HUGE_PAGE_VECTOR<PLAYER_STATS_INDEX>& index);
  void settle_languages(const STAFF* person, const int16_t* exposure, uint64_t exposed, int threshold,
                        std::vector<LANGUAGE_SKILL>& learned);

  std::unique_ptr<FILE_LLIST> history_;
  platform::HUGE_PAGE_VECTOR<STAT_ROW> rows_;
  int32_t row_capacity_ = 0;
  // Full-mode and quick-mode rating sums and counts.
  double full_sum_ = 680.0, full_count_ = 100.0, quick_sum_ = 680.0, quick_count_ = 100.0;
  platform::HUGE_PAGE_VECTOR<PLAYER_STATS_INDEX> index_;
  int32_t free_rows_ = 0;
  // Every row below this one is in use: the search for a free row starts here.
  int32_t first_maybe_free_ = 0;
  // The rows that may be free: every row whose rating sum reads -1 is marked.
  ROW_MARKS free_marks_;
  // Every slot of the list's capacity; the first language_count_ are in use.
  std::vector<LANGUAGE_SKILL> languages_;
  int32_t language_count_ = 0;
  // Whether the entries in use are in order (staff id, then language): lookups then search.
  bool languages_sorted_ = true;
  // Each person's rows of the list while it is in order (not kept while a new game seeds it or the
  // real players' past adds to it).
  LANGUAGE_INDEX language_index_;
  // Chains read from the working file, by PLAYER id, and the rows they hold; dropped whole when
  // they grow too large.
  std::unordered_map<int32_t, std::vector<HISTORY_ROW>> chain_cache_;
  size_t cached_rows_ = 0;
  // What the daily sums read of every chain, by PLAYER id, kept by the chains' writers.
  CHAIN_DIGESTS digests_;
};

// The game's store; null without a game.
extern PLAYER_STATS* player_stats_data;

// The game module: a new game's store (importing the real players' history unless
// "norealplhist" is on the command line, the German player set-up is in force or the real players
// are not used), or the saved game's (a missing entry starts afresh, a damaged one fails the load
// with the "Load Game Error" box); its save; freeing it (safe to repeat). While the store exists
// it answers the statistics, career and language entries of the game's service tables.
bool player_stats_create(const char* archive);
int player_stats_save(const char* archive);
void player_stats_free();
