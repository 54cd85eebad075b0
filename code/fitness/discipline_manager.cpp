// The discipline manager's life and its ties to the game: building it and its ruling bodies, the
// per-player body links, the daily step, the fixtures handed to the bodies, the season starts, and
// the module's create, save and free with the services it fills.
#include "code/fitness/discipline_manager.h"

#include <algorithm>
#include <iterator>
#include <new>

#include "code/comp/comp.h"
#include "code/comp/comp_table.h"
#include "code/comp/fixture.h"
#include "code/comp/friendly.h"
#include "code/comp/league_services.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/fitness/fitness_services.h"
#include "code/match_day/match_day.h"
#include "code/news/news_services.h"
#include "code/people/people_services.h"
#include "code/ruling_bodies/ruling_body.h"
#include "code/screens/staff/ban_appeal_dialog.h"
#include "framework/file_llist.h"
#include "framework/game_entry.h"
#include "framework/main.h"
#include "framework/message_box.h"
#include "framework/utils.h"
#include "platform/system.h"

DISCIPLINE_MANAGER* discipline_manager = nullptr;

namespace {
constexpr const char* HISTORY_FILE = "ban_history.tmp";
// A body's slot of the player's links is its kind.
bool slot_valid(int slot) { return slot >= 0 && slot < BODY_SLOTS; }
}  // namespace

DISCIPLINE_MANAGER::DISCIPLINE_MANAGER(const char* archive) {
  history_.reset(new (std::nothrow) FILE_LLIST(utils_make_path("KZ3_TEMP", HISTORY_FILE), sizeof(BAN_RECORD)));
  if (!history_) {
    ERROR_REPORT();
    return;
  }
  if (archive && load_from_disk(archive)) return;
  fresh_players();
  create_ruling_bodies(nullptr);
}

DISCIPLINE_MANAGER::~DISCIPLINE_MANAGER() = default;

void DISCIPLINE_MANAGER::fresh_players() {
  bans_.clear();
  free_bans_ = 0;
  banned_.clear();
  parked_.clear();
  players_.assign(static_cast<size_t>(std::max(db_staff_count, 0)), PLAYER_DISCIPLINE{});
  mark_table_links();
}

void DISCIPLINE_MANAGER::mark_linked(int32_t staff_id) {
  const auto at = static_cast<size_t>(staff_id);
  if (staff_id >= 0 && at / 64 < link_marks_.size()) link_marks_[at / 64] |= uint64_t{1} << (at % 64);
}

void DISCIPLINE_MANAGER::mark_table_links() {
  link_marks_.assign(players_.size() / 64 + 1, 0);
  for (size_t id = 0; id < players_.size(); ++id)
    for (const BODY_LINK& link : players_[id].slots)
      if (link.index != -1) mark_linked(static_cast<int32_t>(id));
}

bool DISCIPLINE_MANAGER::ban_links_checked() {
  static const bool on = platform::env_switch_on("KZ_CHECK_BAN_LINKS");
  return on;
}

void DISCIPLINE_MANAGER::check_unmarked(int32_t staff_id) const {
  const PLAYER_DISCIPLINE* p = player(staff_id);
  if (!p || std::none_of(std::begin(p->slots), std::end(p->slots), [](const BODY_LINK& l) { return l.index != -1; }))
    return;
  error_report_detail(__FILE__, __LINE__, "a player whose record links a ruling body is not marked as linked");
  fatal_exit();
}

void DISCIPLINE_MANAGER::set_history(int32_t staff_id, int32_t first, int32_t last) {
  if (PLAYER_DISCIPLINE* p = player_record(staff_id)) {
    p->history_first = first;
    p->history_last = last;
  }
}

PLAYER_DISCIPLINE* DISCIPLINE_MANAGER::player_record(int32_t staff_id) {
  return staff_id >= 0 && staff_id < staff_count() ? &players_[static_cast<size_t>(staff_id)] : nullptr;
}

BAN_RECORD* DISCIPLINE_MANAGER::ban(int32_t index) {
  return index >= 0 && index < ban_count() && !bans_[static_cast<size_t>(index)].free() ? &bans_[static_cast<size_t>(index)]
                                                                                       : nullptr;
}

const BAN_RECORD* DISCIPLINE_MANAGER::ban(int32_t index) const {
  return index >= 0 && index < ban_count() && !bans_[static_cast<size_t>(index)].free() ? &bans_[static_cast<size_t>(index)]
                                                                                       : nullptr;
}

void DISCIPLINE_MANAGER::set_body_value(int32_t staff_id, int slot, int body, int32_t index) {
  PLAYER_DISCIPLINE* p = player_record(staff_id);
  if (!p || !slot_valid(slot)) return;
  p->slots[slot].body = static_cast<uint8_t>(body);
  p->slots[slot].index = index;
  if (index != -1) mark_linked(staff_id);
}

const PARKED_BODY_SLOT* DISCIPLINE_MANAGER::find_pending(int32_t staff_id, int slot) const {
  const PLAYER_DISCIPLINE* p = player(staff_id);
  if (!p || p->parked == 0) return nullptr;
  for (const PARKED_BODY_SLOT& entry : parked_)
    if (entry.staff_id == staff_id && entry.slot == slot) return &entry;
  return nullptr;
}

PARKED_BODY_SLOT* DISCIPLINE_MANAGER::find_pending(int32_t staff_id, int slot) {
  return const_cast<PARKED_BODY_SLOT*>(static_cast<const DISCIPLINE_MANAGER*>(this)->find_pending(staff_id, slot));
}

void DISCIPLINE_MANAGER::process_body_bans(const DATE& date) {
  for (auto& b : bodies_)
    if (b) b->apply_due_bans(date);
}

void DISCIPLINE_MANAGER::start_comp_season(int32_t comp_id) {
  const COMP* comp = comp_table_get(comp_id);
  if (RULING_BODY* b = comp ? body(comp->ruling_body) : nullptr) b->new_season();
}

void DISCIPLINE_MANAGER::process_fixture_cards(const FIXTURE& fixture, const MATCH_RECORD& record) {
  const COMP* comp = comp_table_get(fixture.comp_id);
  if (RULING_BODY* b = comp ? body(comp->ruling_body) : nullptr) {
    b->process_fixture(fixture, record, true, true, true);
    return;
  }
  const bool reserve = named_index::RESERVE >= 0 && fixture.comp_id == named_index::RESERVE;
  if (!reserve && !(fixture.comp && FRIENDLY::is_friendly_comp(fixture.comp))) return;
  // A friendly or reserve match: each side before the body of its own division.
  for (int side = 0; side < 2; ++side) {
    const CLUB* club = side == 0 ? fixture.home : fixture.away;
    const COMP* division = club ? comp_table_of(club->division) : nullptr;
    if (RULING_BODY* b = division ? body(division->ruling_body) : nullptr) b->process_fixture(fixture, record, side == 0, side == 1, false);
  }
}

void DISCIPLINE_MANAGER::count_bans(const NATION* nation, int* count, int* matches) const {
  *count = *matches = 0;
  std::vector<bool> seen(bans_.size(), false);
  for (const auto& b : bodies_) {
    for (int32_t i = 0; b && i < b->record_count(); ++i) {
      const RULING_BODY_PLAYER& r = *b->record_at(i);
      const BAN_RECORD* running = ban(r.ban_index);
      if (!running || seen[static_cast<size_t>(r.ban_index)] || r.staff_id < 0 || r.staff_id >= db_staff_count) continue;
      const CLUB* club = db_staff[r.staff_id].club;
      if (nation && (!club || club->nation != nation)) continue;
      seen[static_cast<size_t>(r.ban_index)] = true;
      if (running->time_ban()) {
        if (current_date.days_since(running->start) >= running->days) continue;
      } else if (running->served >= running->matches) {
        continue;
      } else {
        *matches += running->matches - running->served;
      }
      ++*count;
    }
  }
}

// ---- The module ----

namespace {

void install_services() {
  game_services.is_suspended = [](const STAFF* person, int32_t comp_id) {
    return discipline_manager && discipline_manager->is_suspended(person, comp_id, 1, nullptr);
  };
  game_services.prefetch_discipline = [](int32_t id) {
    if (discipline_manager) discipline_manager->prefetch_player(id);
  };
  game_services.suspensions = [](STAFF* const* people, int count, int32_t comp_id, bool* suspended) {
    if (discipline_manager) discipline_manager->suspensions(people, count, comp_id, suspended);
    else std::fill(suspended, suspended + count, false);
  };
  people_services.is_suspended = [](const STAFF* person) {
    const CLUB* club = person ? person->club : nullptr;
    return discipline_manager && club && club->division &&
           discipline_manager->is_suspended(person, club->division->id, 1, nullptr);
  };
  league_services.discipline_start_season = [](CLUB_COMP* comp) {
    if (discipline_manager && comp) discipline_manager->start_comp_season(comp->id);
  };
  match_day_services.process_fixture_cards = discipline_fixture_step;
  match_day_services.ban_histories = [] { return discipline_manager ? discipline_manager->history() : nullptr; };
  fitness_services.post_ban_news = discipline_post_ban_news;
  fitness_services.apply_appeal_result = [](STAFF* person, int body, int further, int matches, int days, int match_cut,
                                            int day_cut, int reason) {
    if (discipline_manager && person)
      discipline_manager->apply_appeal_result(person->id, body, further != 0, matches, days, match_cut, day_cut, reason);
  };
  news_services.discipline_appeal_action = ban_appeal_open;
}

void remove_services() {
  game_services.is_suspended = nullptr;
  game_services.prefetch_discipline = nullptr;
  game_services.suspensions = nullptr;
  people_services.is_suspended = [](const STAFF*) { return false; };
  league_services.discipline_start_season = nullptr;
  match_day_services.process_fixture_cards = match_day_no_step;
  match_day_services.ban_histories = MATCH_DAY_SERVICES{}.ban_histories;
  fitness_services.post_ban_news = [](STAFF*, const BAN_RECORD&, const FIXTURE*) {};
  fitness_services.apply_appeal_result = nullptr;
  news_services.discipline_appeal_action = nullptr;
}

}  // namespace

bool discipline_manager_create(const char* archive) {
  discipline_manager_free();
  discipline_manager = new (std::nothrow) DISCIPLINE_MANAGER(archive);
  if (!discipline_manager || !discipline_manager->ready()) {
    discipline_manager_free();
    return false;
  }
  discipline_register_ban_texts();
  install_services();
  return true;
}

int discipline_manager_save(const char* archive) {
  return !discipline_manager || discipline_manager->save_to_disk(archive) ? 1 : 0;
}

void discipline_manager_free() {
  delete discipline_manager;
  discipline_manager = nullptr;
  remove_services();
}

void discipline_daily_step(const DATE& date) {
  if (discipline_manager) discipline_manager->process_body_bans(date);
}

void discipline_fixture_step(FIXTURE* fixture, MATCH_RECORD* record) {
  if (discipline_manager && fixture && record) discipline_manager->process_fixture_cards(*fixture, *record);
}
