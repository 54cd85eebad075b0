// The human managers' records: construction, the reset of a record, and the plain settings, the
// holiday, lock and control options and the password of each manager.
#include "code/managers/human_manager.h"

#include <cstdio>

#include "code/comp/fixture_record.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/game/hooks.h"
#include "code/managers/password.h"
#include "code/news/news.h"
#include "code/tactics/tactics.h"
#include "code/game/saved_entry.h"
#include "framework/message_box.h"
#include "framework/scrman.h"
#include "framework/utils.h"

HUMAN_MANAGER* human_manager_table = nullptr;

// The four user folders, made once for the records reset together.
struct HUMAN_USER_FOLDERS {
  char tactics[HUMAN_PATH];
  char search[HUMAN_PATH];
  char training[HUMAN_PATH];
  char print[HUMAN_PATH];
  HUMAN_USER_FOLDERS() {
    make(tactics, "tactics");
    make(search, "search");
    make(training, "training");
    make(print, "print");
  }
  static void make(char* out, const char* name) {
    if (!get_user_folder(name, out, HUMAN_PATH)) out[0] = 0;
  }
};

namespace {
constexpr int16_t MATCH_VIEW_DEFAULT = 125;
// A national side of a nation with fewer players cannot take the option of running all the
// nation's sides.
constexpr int32_t ALL_NATIONAL_TEAMS_LEAST_PLAYERS = 400;

void clear_recent(char (&files)[HUMAN_RECENT_FILES][HUMAN_PATH]) {
  for (char* file : files) file[0] = 0;
}

void refresh_match_day() { game_hooks.match_day_mark_human_interest(); }

void copy_path(char* to, const char* from) { snprintf(to, HUMAN_PATH, "%s", from); }
}  // namespace

HUMAN_MANAGER::HUMAN_MANAGER(const char* archive) {
  if (archive && load_from_disk(archive)) return;
  // A game being loaded fails at once: fresh records would lose the managers and their passwords
  // at the next save.
  if (archive) saved_entry_failed(archive, HUMAN_MANAGER_ENTRY_NAME, "human managers");
  // A new game, or a failed load: sixteen fresh records, every byte 0 before the reset.
  records_ = new (std::nothrow) HUMAN_MANAGER_INFO[HUMAN_MANAGER_RECORDS]();
  if (!records_) {
    ERROR_REPORT();
    return;
  }
  const HUMAN_USER_FOLDERS folders;
  for (int h = 0; h < HUMAN_MANAGER_RECORDS; ++h) {
    for (HOLIDAY_PICK& pick : records_[h].holiday_selection) pick = {-1, -1};
    reset_record_at(records_[h], folders);
  }
  locked_count_ = 0;
  holiday_count_ = 0;
}

HUMAN_MANAGER::~HUMAN_MANAGER() {
  if (!records_) return;
  for (int h = 0; h < HUMAN_MANAGER_RECORDS; ++h) {
    free_owned(records_[h]);
    delete[] records_[h].nicknames;
  }
  delete[] records_;
  records_ = nullptr;
}

HUMAN_MANAGER_INFO* HUMAN_MANAGER::record_of(const STAFF* manager, bool report) {
  if (!manager) manager = reinterpret_cast<const STAFF*>(screen_manager.entry().manager);
  int h = staff_human_index(manager);
  if (!records_ || h < 0) {
    if (report) ERROR_REPORT();
    return nullptr;
  }
  return &records_[h];
}

HUMAN_MANAGER_INFO* HUMAN_MANAGER::record(const STAFF* manager) { return record_of(manager, true); }

STAFF* HUMAN_MANAGER::owner(const HUMAN_MANAGER_INFO* r) const {
  return human_manager_record(static_cast<int>(r - records_));
}

void HUMAN_MANAGER::free_owned(HUMAN_MANAGER_INFO& r) {
  for (TRANSFER_OFFER** offer : {&r.negotiated_bid, &r.pending_offer}) {
    if (*offer) game_hooks.transfer_offer_free(*offer);
    *offer = nullptr;
  }
}

void HUMAN_MANAGER::reset_record(const STAFF* manager) {
  if (HUMAN_MANAGER_INFO* r = record(manager)) reset_record_at(*r, HUMAN_USER_FOLDERS());
}

void HUMAN_MANAGER::reset_record_at(HUMAN_MANAGER_INFO& r, const HUMAN_USER_FOLDERS& folders) {
  for (TACTIC_SLOT& slot : r.slots) {
    FORMATION* first = tactics_data ? tactics_data->get_formation(0) : nullptr;
    slot.tactic = first ? *first : FORMATION();
    slot.view_value_1 = slot.view_value_2 = slot.view_value_3 = 0;
    slot.view_flag_1 = slot.view_flag_2 = 1;
    copy_path(slot.folder, folders.tactics);
    clear_recent(slot.recent_files);
    for (PACKED<int32_t>& id : slot.selection) id = -1;
  }
  if (r.locked) --locked_count_;
  if (r.holiday) --holiday_count_;
  free_owned(r);
  r.holiday = 0;
  r.controls_reserve_team = 0;  // the national option keeps its value
  r.contract = STAFF_CONTRACT::empty();
  r.reserved = 0;
  r.holiday_clock = 0;
  r.active_slot = TACTIC_FIRST_TEAM;
  secure_wipe(r.password, sizeof(r.password));
  r.locked = 0;
  r.match_view = MATCH_VIEW_DEFAULT;
  r.watched = fixture_none();
  copy_path(r.search_folder, folders.search);
  clear_recent(r.recent_searches);
  copy_path(r.training_folder, folders.training);
  clear_recent(r.recent_training);
  copy_path(r.print_folder, folders.print);
  r.club_view = CLUB_VIEW_SETTINGS();
  delete[] r.nicknames;
  r.nicknames = nullptr;
  r.nickname_capacity = r.nickname_count = 0;
}

// ---- plain settings ----

int16_t HUMAN_MANAGER::get_match_view_setting(const STAFF* manager) {
  HUMAN_MANAGER_INFO* r = record(manager);
  return r ? r->match_view : 0;
}

void HUMAN_MANAGER::set_match_view_setting(int16_t value, const STAFF* manager) {
  if (HUMAN_MANAGER_INFO* r = record(manager)) r->match_view = value;
}

STAFF_CONTRACT* HUMAN_MANAGER::contract(const STAFF* manager) {
  HUMAN_MANAGER_INFO* r = record(manager);
  return r ? &r->contract : nullptr;
}

TRANSFER_OFFER** HUMAN_MANAGER::negotiated_bid(const STAFF* manager) {
  HUMAN_MANAGER_INFO* r = record(manager);
  return r ? &r->negotiated_bid : nullptr;
}

TRANSFER_OFFER** HUMAN_MANAGER::pending_offer(const STAFF* manager) {
  HUMAN_MANAGER_INFO* r = record(manager);
  return r ? &r->pending_offer : nullptr;
}

CLUB_VIEW_SETTINGS* HUMAN_MANAGER::club_view_state(const STAFF* manager) {
  HUMAN_MANAGER_INFO* r = record(manager);
  return r ? &r->club_view : nullptr;
}

int32_t HUMAN_MANAGER::holiday_clock(const STAFF* manager) {
  HUMAN_MANAGER_INFO* r = record(manager);
  return r ? r->holiday_clock : 0;
}

void HUMAN_MANAGER::set_holiday_clock(int32_t clock, const STAFF* manager) {
  if (HUMAN_MANAGER_INFO* r = record(manager)) r->holiday_clock = clock;
}

// ---- holiday, lock and control ----

void HUMAN_MANAGER::count_flag(int32_t& count, int32_t old_value, int32_t new_value) {
  if (!old_value && new_value) ++count;
  if (old_value && !new_value) --count;
}

bool HUMAN_MANAGER::is_on_holiday(const STAFF* manager) {
  HUMAN_MANAGER_INFO* r = record_of(manager, false);
  return r && r->holiday;
}

void HUMAN_MANAGER::set_on_holiday(int value, const STAFF* manager) {
  HUMAN_MANAGER_INFO* r = record(manager);
  if (!r) return;
  count_flag(holiday_count_, r->holiday, value);
  r->holiday = value;
  STAFF* m = owner(r);
  if (value && news_store && m) {
    // What waits for his answer is followed up while he is away.
    if (m->club) news_store->review_for_manager(m, m->club);
    if (m->national_side) news_store->review_for_manager(m, m->national_side);
  }
  refresh_match_day();
}

bool HUMAN_MANAGER::is_locked(const STAFF* manager) {
  HUMAN_MANAGER_INFO* r = record(manager);
  return r && r->locked;
}

void HUMAN_MANAGER::set_locked(int value, const STAFF* manager) {
  HUMAN_MANAGER_INFO* r = record(manager);
  if (!r) return;
  count_flag(locked_count_, r->locked, value);
  r->locked = value;
  refresh_match_day();
}

bool HUMAN_MANAGER::controls_reserve_team(const STAFF* manager) {
  HUMAN_MANAGER_INFO* r = record(manager);
  return r && r->controls_reserve_team;
}

void HUMAN_MANAGER::set_controls_reserve_team(int value, const STAFF* manager) {
  HUMAN_MANAGER_INFO* r = record(manager);
  if (!r) return;
  r->controls_reserve_team = value ? 1 : 0;
  refresh_match_day();
}

bool HUMAN_MANAGER::controls_all_national_teams(const STAFF* manager, bool* unavailable) {
  if (unavailable) *unavailable = false;
  HUMAN_MANAGER_INFO* r = record(manager);
  if (!r) return false;
  const STAFF* m = owner(r);
  const NATION* nation = m && m->national_side ? m->national_side->nation : nullptr;
  if (nation && nation->player_count < ALL_NATIONAL_TEAMS_LEAST_PLAYERS) {
    if (unavailable) *unavailable = true;
    return false;
  }
  return r->controls_all_national_teams != 0;
}

void HUMAN_MANAGER::set_controls_all_national_teams(int value, const STAFF* manager) {
  HUMAN_MANAGER_INFO* r = record(manager);
  if (!r) return;
  r->controls_all_national_teams = value ? 1 : 0;
  refresh_match_day();
}

// ---- password ----

bool HUMAN_MANAGER::set_password(const char* text, const STAFF* manager) {
  HUMAN_MANAGER_INFO* r = record(manager);
  return r && manager_password_set(r->password, text);
}

bool HUMAN_MANAGER::has_password(const STAFF* manager) {
  HUMAN_MANAGER_INFO* r = record(manager);
  return r && manager_password_present(r->password);
}

bool HUMAN_MANAGER::check_password(char* attempt, size_t attempt_size, const STAFF* manager) {
  HUMAN_MANAGER_INFO* r = record(manager);
  if (!r) {
    if (attempt) secure_wipe(attempt, attempt_size);
    return false;
  }
  return manager_password_check(r->password, attempt, attempt_size);
}
