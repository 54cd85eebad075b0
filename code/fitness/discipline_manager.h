#pragma once
// DISCIPLINE_MANAGER: every ban of the game and each player's links to the ruling bodies that count
// his bookings. It builds and owns the 42 ruling bodies, holds the ban table, a sorted index of
// the world body's bans, each player's ban history in the working file "ban_history.tmp", and the
// body links parked while a player is on loan abroad. Squad selection, the match day and the
// people update ask it whether a player is suspended; the bodies' booking rules hand it new bans.
// Saved as the entry "discipline.dat".
//
// One instance per game (`discipline_manager`, null before), built by the new game and the load.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "code/fitness/ban_record.h"
#include "platform/memory.h"

class FILE_LLIST;
class RULING_BODY;
struct BYTE_LIST;
struct CLUB;
struct ENTRY_IN;
struct FIXTURE;
struct MATCH_RECORD;
struct MATCH_RECORD_PLAYER;
struct NATION;
struct STAFF;

// The most records the ban table holds.
constexpr int32_t BAN_TABLE_LIMIT = 32000;

class DISCIPLINE_MANAGER {
 public:
  // With an archive reads "discipline.dat"; without one (or when that fails) builds the bodies and
  // fresh per-player records. ready() is false when the history file could not be set up.
  explicit DISCIPLINE_MANAGER(const char* archive);
  ~DISCIPLINE_MANAGER();
  DISCIPLINE_MANAGER(const DISCIPLINE_MANAGER&) = delete;
  DISCIPLINE_MANAGER& operator=(const DISCIPLINE_MANAGER&) = delete;

  bool ready() const { return history_ != nullptr && !players_.empty(); }

  // ---- saving (code/fitness/discipline_file.cpp) ----
  // True when "discipline.dat" was read whole and checked; otherwise nothing of it is kept, and
  // while a saved game is loaded the entry is reported (code/game/saved_entry.h).
  bool load_from_disk(const char* archive);
  bool read_entry(const uint8_t* bytes, size_t size);
  bool save_to_disk(const char* archive) const;
  // Builds the bodies this game has, each reading its block when `in` is given; false when a block
  // is unsound.
  bool create_ruling_bodies(ENTRY_IN* in);

  // ---- the daily step, fixtures and seasons ----
  void process_body_bans(const DATE& date);
  void start_comp_season(int32_t comp_id);
  void process_fixture_cards(const FIXTURE& fixture, const MATCH_RECORD& record);

  // ---- bans (code/fitness/discipline_bans.cpp) ----
  // Enters the ban for the staff id, merging it into a ban he already has under one of its bodies
  // (bit 0 of `ban` then set); false when the table is full.
  bool add_ban(int32_t staff_id, BAN_RECORD& ban);
  void end_ban(int32_t staff_id, int32_t ban_index);
  // Counts a served match (with the flag) of the ban the body holds on him, and frees the ban, into
  // his history, once it is served or has run out.
  void update_body_ban(int32_t staff_id, int body, bool count_match);
  bool is_suspended(const STAFF* player, int32_t comp_id, int matches_ahead, const FIXTURE* fixture);
  // is_suspended (one match ahead, no fixture) of each of `count` people (none null) in turn:
  // their records are asked for together first, and the competition's bodies looked up once.
  void suspensions(STAFF* const* people, int count, int32_t comp_id, bool* suspended);
  // His link of the slot to the body's records: the record's index, -1 when the slot links none
  // of that body (in the header, as the suspension test asks it of every squad place).
  int32_t get_body_value(int32_t staff_id, int slot, int body) const {
    const PLAYER_DISCIPLINE* p = player(staff_id);
    if (!p || slot < 0 || slot >= BODY_SLOTS || p->slots[slot].body != body) return -1;
    return p->slots[slot].index;
  }
  void set_body_value(int32_t staff_id, int slot, int body, int32_t index);
  // His parked link of the slot, or null.
  const PARKED_BODY_SLOT* find_pending(int32_t staff_id, int slot) const;
  PARKED_BODY_SLOT* find_pending(int32_t staff_id, int slot);
  void serve_national_side_match(const CLUB* side);
  int referee_assault_ban(const MATCH_RECORD_PLAYER& entry, const FIXTURE& fixture, RULING_BODY* body);

  // ---- transfers, loans and retirement (code/fitness/discipline_moves.cpp) ----
  void park_foreign_bookings(STAFF* player, const CLUB* loan_club);
  void restore_parked_bookings(STAFF* player, const CLUB* main_club);
  void drop_parked_bookings(STAFF* player);
  void drop_foreign_bookings(STAFF* player, const CLUB* new_club);
  void clear_player(int32_t staff_id);
  void clear_ban_history(const STAFF* player);
  BYTE_LIST* get_ban_history(int32_t staff_id);
  bool booking_warning(const STAFF* player, int32_t comp_id);
  int slot_status_text(const STAFF* player, int slot, char* buffer, int length);

  // ---- texts of bans (code/fitness/ban_texts.cpp) ----
  // The reason in words ("Red card", "3 yellow cards"); the length must exceed 14 (else the error
  // box and nothing written).
  static void ban_reason_text(const BAN_RECORD& ban, char* buffer, int length);
  // The scope word of the four bodies ("domestic", "continental", "world-wide", "global" or the
  // main body's name in the form asked) and the grammar class of the main body for the templates
  // (255 for "global" or no body); the length must be at least 70 (else the error box, 255).
  int scope_text(const uint8_t bodies[BODY_SLOTS], char* buffer, int length, bool global, int form) const;
  // One ban as a line of the player's discipline history; the length must be at least 50.
  void ban_text(const BAN_RECORD& ban, char* buffer, int length) const;

  // ---- appeals (code/fitness/ban_appeals.cpp) ----
  // A granted appeal applied to the ban the body holds on the player: without a cut (255 or -1
  // matches, -1 days) the appealed part goes (all of it when not added to an earlier ban), with
  // one the ban is cut; a ban left with nothing ends. The reason is not read.
  void apply_appeal_result(int32_t staff_id, int body_number, bool further, int appealed_matches, int appealed_days,
                           int matches_cut, int days_cut, int reason);

  // ---- access ----
  RULING_BODY* body(int number) const {
    return number >= 0 && number < RULING_BODY_COUNT ? bodies_[number].get() : nullptr;
  }
  int32_t staff_count() const { return static_cast<int32_t>(players_.size()); }
  const PLAYER_DISCIPLINE* player(int32_t staff_id) const {
    return staff_id >= 0 && staff_id < staff_count() ? &players_[static_cast<size_t>(staff_id)] : nullptr;
  }
  // Whether the player's record may link him to a ruling body's records: marked whenever a link is
  // made (and for every link a read entry holds), never unmarked but by a fresh or read table, so
  // that an unmarked player links none and his record need not be read. Few players are linked.
  bool may_be_linked(int32_t staff_id) const {
    const auto at = static_cast<size_t>(staff_id);
    return staff_id >= 0 && at / 64 < link_marks_.size() && ((link_marks_[at / 64] >> (at % 64)) & 1) != 0;
  }
  // Asks for the staff id's record to be fetched into the cache (a record may span two lines).
  // Always inlined, or the compiler drops the call (see INJURY_MANAGER::prefetch_record).
  [[gnu::always_inline]] void prefetch_player(int32_t staff_id) const {
    if (staff_id < 0 || staff_id >= staff_count()) return;
    const char* at = reinterpret_cast<const char*>(&players_[static_cast<size_t>(staff_id)]);
    __builtin_prefetch(at);
    __builtin_prefetch(at + sizeof(PLAYER_DISCIPLINE) - 1);
  }
  // Points the player's history chain at the offsets (a loaded or repaired chain).
  void set_history(int32_t staff_id, int32_t first, int32_t last);
  int32_t ban_count() const { return static_cast<int32_t>(bans_.size()); }
  BAN_RECORD* ban(int32_t index);
  const BAN_RECORD* ban(int32_t index) const;
  const std::vector<BANNED_PLAYER_ENTRY>& banned_index() const { return banned_; }
  const std::vector<PARKED_BODY_SLOT>& parked() const { return parked_; }
  FILE_LLIST* history() const { return history_.get(); }
  // The bans still running (not served, not run out) of the players at clubs of the nation (every
  // player without one), and the matches still to serve.
  void count_bans(const NATION* nation, int* count, int* matches) const;

 private:
  void fresh_players();
  void mark_linked(int32_t staff_id);
  // The marks of the players the table's records link, and none else.
  void mark_table_links();
  // Whether KZ_CHECK_BAN_LINKS is set, when check_unmarked is asked for every unmarked player.
  static bool ban_links_checked();
  // An unmarked player whose record links a body ends the run.
  void check_unmarked(int32_t staff_id) const;
  // is_suspended with the competition's bodies given: the world body's global bans, then its own.
  bool suspended_under(const STAFF* player, RULING_BODY* world, RULING_BODY* own, int matches_ahead,
                       const FIXTURE* fixture);
  PLAYER_DISCIPLINE* player_record(int32_t staff_id);
  // Ends the player's ban under the slot's body, releases his record there and clears the slot.
  void drop_slot(int32_t staff_id, int slot);
  bool body_foreign(const RULING_BODY& body, const CLUB* club) const;
  void index_add(int32_t staff_id, int32_t nation_id);
  bool index_remove(int32_t staff_id, int32_t nation_id);
  void archive_ban(int32_t staff_id, const BAN_RECORD& ban);

  std::unique_ptr<RULING_BODY> bodies_[RULING_BODY_COUNT];
  std::vector<BAN_RECORD> bans_;
  int32_t free_bans_ = 0;  // freed records inside the table, reused first
  std::vector<BANNED_PLAYER_ENTRY> banned_;
  platform::HUGE_PAGE_VECTOR<PLAYER_DISCIPLINE> players_;
  std::vector<uint64_t> link_marks_;  // a bit a staff id (may_be_linked)
  std::unique_ptr<FILE_LLIST> history_;
  std::vector<PARKED_BODY_SLOT> parked_;
};

extern DISCIPLINE_MANAGER* discipline_manager;

// The module: builds the manager (from the archive when given) and fills the services through
// which selection, the match day, the people update and the season change ask it; frees it again.
bool discipline_manager_create(const char* archive);
int discipline_manager_save(const char* archive);
void discipline_manager_free();
// The daily loop's step and the match day's after-match step; nothing without a manager.
void discipline_daily_step(const DATE& date);
void discipline_fixture_step(FIXTURE* fixture, MATCH_RECORD* record);

// ---- code/fitness/ban_news.cpp: news 2002 and 2003 ----
void discipline_post_ban_news(STAFF* person, const BAN_RECORD& ban, const FIXTURE* fixture);
void discipline_register_ban_texts();
