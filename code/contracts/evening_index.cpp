// The Evening's walk over every person, and the index that lets it pass by those with nothing due
// but the odd days' value: how a person is filed, what the writers call, and the check mode.
#include <algorithm>
#include <climits>

#include "code/contracts/manager.h"
#include "code/contracts/module.h"
#include "code/database/club_staff.h"
#include "code/database/database_load.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/game_services.h"
#include "code/database/people_names.h"
#include "framework/prefetch_lines.h"
#include "code/database/staff_runtime.h"
#include "code/game/game.h"
#include "code/game/modules.h"
#include "code/transfers/manager.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"

namespace {

// A date as one number in the dates' own order (year, then day).
int32_t date_number(const DATE& d) { return int32_t{d.year} * 65536 + d.day; }

}  // namespace

void CONTRACT_MANAGER::watch(int32_t staff_id) {
  if (staff_id >= 0 && static_cast<size_t>(staff_id) < quiet_.size()) {
    int32_t& slot = quiet_[static_cast<size_t>(staff_id)].slot;
    if (quiet_run_in_) {
      run_in_without_contract_ -= slot == NO_CONTRACT;
      run_in_due_.watch(staff_id);
    }
    slot = WATCHED;
  }
  due_list_.mark(staff_id);
  if (game_services.staff_contract_changed) game_services.staff_contract_changed(staff_id);
}

void CONTRACT_MANAGER::watch(const STAFF* person) {
  if (person) watch(person->id);
}

// How the Evening may treat the person from tomorrow on, from his state now. Without any contract
// and worth nothing already, his Evening changes nothing. Else he may be passed by while his
// contract is fixed, more than half a year from its end, with no loan beside it:
// - staff (a job not playing, no player record) whose value was refreshed already (0, with the
//   review mark): their Evening changes nothing; within half a year of the end, until the next
//   renewal mark or the end, it only asks after a future transfer;
// - players whose Evening would only refresh the value on odd days: a contract club in the club
//   table (whether a human runs it is asked each Evening), until the day the protected period may
//   end (the one anniversary of its start, either side of it, after which a computer club renews);
// - players running down a fixed contract who cannot decide to leave: their Evening refreshes the
//   value on odd days and asks after a future transfer, until the next renewal mark or the end.
CONTRACT_MANAGER::QUIET_ENTRY CONTRACT_MANAGER::file_person(const STAFF& person, const DATE& today) {
  QUIET_ENTRY e;
  const CLUB_CONTRACTS k = club_contracts(&person, nullptr);
  const STAFF_CONTRACT* c = k.main;
  if (!c && !k.loan && person.value == 0) {
    e.slot = NO_CONTRACT;
    e.club = NOBODY_ENTRY;
    e.end = INT32_MAX;
    e.wake = INT32_MAX;
    return e;
  }
  if (!c || k.loan) return e;
  if (c->is_rolling()) return file_rolling(person, *c, today);
  if (c->contract_type() != CONTRACT_FIXED) return e;
  if (!job_is_playing(person.club_job)) {
    if (person.player || person.value != 0 || !(c->listing & LISTING_VALUE_REVIEW)) return e;
    e.slot = slot_of(c);
    e.club = STAFF_ENTRY;
    e.end = date_number(c->end_date);
    e.wake = INT32_MAX;
    if (!(marks[MARK_182] < c->end_date)) {
      e.end = RUNNING_DOWN;
      e.wake = running_down_wake(c->end_date, today);
    }
    return e;
  }
  const size_t club = pass_club_place(contracts_club_by_id(c->club_id));
  if (club >= static_cast<size_t>(db_club_count)) return e;
  if (!(marks[MARK_182] < c->end_date)) {
    if (!cannot_decide_to_leave(person, *c)) return e;
    e.slot = slot_of(c);
    e.club = static_cast<int32_t>(club);
    e.end = RUNNING_DOWN;
    e.wake = running_down_wake(c->end_date, today);
    return e;
  }
  e.wake = INT32_MAX;
  const DATE start = c->start_date;
  if (!(start < transfer_system_change)) {
    const int years = staff_age(&person, start) < 28 ? 3 : 2;
    const int32_t now = date_number(today);
    const int32_t before = date_number(DATE::from_day_of_year(start.day, start.year - years));
    const int32_t after = date_number(DATE::from_day_of_year(start.day, start.year + years));
    e.wake = before > now ? before : after > now ? after : INT32_MAX;
  }
  e.slot = slot_of(c);
  e.club = static_cast<int32_t>(club);
  e.end = date_number(c->end_date);
  return e;
}

// A rolling contract without a loan, held by someone not leaving: his Evening refreshes a
// player's value on odd days (staff, once valued, change nothing) until more than 31 days past the
// end, when an unhappy person goes. So he is passed by until 32 days past the end, and from then
// on for good while he has no grievance (without one he is not unhappy; the writers of grievances
// given and of leaving call watch). Nothing else is due on a rolling contract's days: its end day
// only sends off one who is leaving.
CONTRACT_MANAGER::QUIET_ENTRY CONTRACT_MANAGER::file_rolling(const STAFF& person, const STAFF_CONTRACT& c,
                                                             const DATE& today) {
  QUIET_ENTRY e;
  if (c.leaving) return e;
  int32_t club = STAFF_ENTRY;
  if (!job_is_playing(person.club_job)) {
    if (person.player || person.value != 0 || !(c.listing & LISTING_VALUE_REVIEW)) return e;
  } else {
    const size_t place = pass_club_place(contracts_club_by_id(c.club_id));
    if (place >= static_cast<size_t>(db_club_count)) return e;
    club = static_cast<int32_t>(place);
  }
  const DATE end = c.end_date;
  const DATE long_out = end.add_days(32);
  if (!(today < long_out) && c.grievances != 0) return e;
  e.slot = slot_of(&c);
  e.club = club;
  e.end = ROLLING_END;
  e.wake = today < long_out ? date_number(long_out) : INT32_MAX;
  return e;
}

// A player running down his contract who cannot decide to leave while nothing he rests on is
// written: no playing record or a job other than player, 31 or older (age only grows), loyal (15
// or more; a player's loyalty drifts only through his development, which calls watch), or neither
// a grievance (so not unhappy) nor the wish to leave (the writers of both call watch).
bool CONTRACT_MANAGER::cannot_decide_to_leave(const STAFF& person, const STAFF_CONTRACT& c) {
  return !person.player || person.club_job != JOB_PLAYER || person.age >= 31 || person.loyalty >= 15 ||
         (c.grievances == 0 && !(c.flags & CONTRACT_FLAG_WANTS_TO_LEAVE));
}

// The next day after today on which a running-down contract asks for more than the odd days'
// value: a renewal mark (182, 152, 121, 91, 60, 30 or 7 days before its end), its end, or the
// game's first day (which renews those ending within a year).
int32_t CONTRACT_MANAGER::running_down_wake(const DATE& end, const DATE& today) {
  static constexpr int16_t AHEAD_OF_END[] = {182, 152, 121, 91, 60, 30, 7, 0};
  int32_t wake = INT32_MAX;
  for (const int16_t days : AHEAD_OF_END)
    if (const DATE d = end.subtract_days(days); today < d) wake = std::min(wake, date_number(d));
  if (today < game_start_date) wake = std::min(wake, date_number(game_start_date));
  return wake;
}

// The one step a running-down contract takes on the Evenings between its dates: whether he has
// agreed a future transfer is asked (the market then forgets a move no longer open), as the
// renewals ask it, in the same order among the people. Without the market's mark the question
// answers no and changes nothing: he is passed by without reading his contract or his record (`id`
// his place in the staff table).
void CONTRACT_MANAGER::running_down_between_dates(int32_t id, const STAFF* person, const STAFF_CONTRACT& c,
                                                  const DATE& today) {
  if (!asks_after_future_transfer(id)) return;
  const DATE start = c.start_date;
  if (!c.leaving && start.add_days(93) < today) staff_has_agreed_future_transfer(person);
}

// Without a market every such step asks; with one, only for a person holding its mark.
bool CONTRACT_MANAGER::asks_after_future_transfer(int32_t id) {
  const TRANSFER_MANAGER* market = current_transfer_manager;
  return !market || market->future_transfer_marked(id);
}

// A person's mark of an agreed future transfer was set: an Evening between his contract's dates
// asks after it, so he is on the even Evening's list (the odd one leaves off whoever held no mark).
void CONTRACT_MANAGER::future_transfer_mark_set(int32_t staff_id) { due_list_.mark(staff_id); }

// A club filed is its place in the club table, where the pass keeps whether a human runs it: read
// there once known, asked only the first time. (`clubs` the table's size, `human_run` the pass's
// answers, both read once a walk.)
inline bool CONTRACT_MANAGER::passes_by(const QUIET_ENTRY& e, int32_t mark, int32_t now, int32_t clubs,
                                        const int8_t* human_run) {
  if (looked_at(e) || !(mark < e.end) || !(now < e.wake)) return false;
  if (e.club < 0) return true;
  if (e.club >= clubs) return false;
  const int8_t known = human_run ? human_run[e.club] : HUMAN_RUN_UNKNOWN;
  return known == HUMAN_RUN_UNKNOWN ? !human_run_in_pass(&db_clubs[e.club]) : known == 0;
}

// The tables as they stand now. Nothing in a pass resizes the kept values and views or the
// pass's clubs; a person's Evening looked at in full may add contract slots.
CONTRACT_MANAGER::WALK_TABLES CONTRACT_MANAGER::walk_tables(int32_t clubs) {
  const auto covered = static_cast<size_t>(std::max(clubs, 0));
  return {contracts.data(),
          contracts.size(),
          kept_values_.data(),
          kept_values_.size(),
          kept_views_.data(),
          kept_views_.size(),
          !club_terms_.empty() && club_terms_.size() >= covered && club_judges_.size() >= covered};
}

// On odd days the walk values nearly everyone it passes by: the lines of his record some people
// ahead, and nearer, what his value reads beside it (his player record, his contract, his kept
// value and the kept view of his potential, which a value worked out again reads), so that they
// are on their way before they are read.
void CONTRACT_MANAGER::prefetch_for_values(int32_t i, int32_t count, const WALK_TABLES& t) {
  constexpr int32_t NEAR = 8, FAR = 16;
  if (i + FAR < count) prefetch_whole(&db_staff[i + FAR]);
  if (i + NEAR >= count) return;
  const QUIET_ENTRY& e = quiet_[static_cast<size_t>(i + NEAR)];
  if (e.club < 0 || e.slot < 0 || static_cast<size_t>(e.slot) >= t.contract_count) return;
  const char* contract = reinterpret_cast<const char*>(&t.contracts[static_cast<size_t>(e.slot)]);
  __builtin_prefetch(contract);
  __builtin_prefetch(contract + sizeof(STAFF_CONTRACT) - 1);
  if (const char* player = reinterpret_cast<const char*>(db_staff[i + NEAR].player)) {
    __builtin_prefetch(player);
    __builtin_prefetch(player + sizeof(PLAYER) - 1);
  }
  if (static_cast<size_t>(i + NEAR) < t.kept_count) {
    const char* kept = reinterpret_cast<const char*>(&t.kept[static_cast<size_t>(i + NEAR)]);
    __builtin_prefetch(kept);
    __builtin_prefetch(kept + sizeof(KEPT_VALUE) - 1);
  }
  if (static_cast<size_t>(i + NEAR) < t.view_count) __builtin_prefetch(&t.views[static_cast<size_t>(i + NEAR)]);
}

// Through the even Evening's list the walk reaches people far apart: the record, run-time record
// (a person's id is his place) and entry of the next one on the list after `listed` (the last asked
// for ahead) are on their way some places before it reaches him. One marked behind that place is
// reached all the same, only not asked for.
int32_t CONTRACT_MANAGER::prefetch_listed(int32_t listed, int32_t count) {
  listed = due_list_.next_from(listed + 1);
  if (listed < count) {
    prefetch_whole(&db_staff[listed]);
    __builtin_prefetch(&quiet_[static_cast<size_t>(listed)]);
    if (listed < db_staff_runtime_count) prefetch_whole(&db_staff_runtime[listed]);
  }
  return listed;
}

// On an Evening that renews ahead of the transfer-system change, whether a player passed by
// otherwise is to be looked at: his contract began more than 180 days ago and ends within three
// years. Staff and those without a contract are not renewed then.
bool CONTRACT_MANAGER::may_renew_before_change(const QUIET_ENTRY& e) const {
  if (e.club < 0) return false;
  const STAFF_CONTRACT& c = contracts[static_cast<size_t>(e.slot)];
  const DATE start = c.start_date;
  return start.add_days(180) < current_date && c.end_date < marks[MARK_1095];
}

// The run-in's entry of a person: his main contract's slot and, while it is not rolling, its end.
CONTRACT_MANAGER::QUIET_ENTRY CONTRACT_MANAGER::file_for_run_in(const STAFF& person) {
  QUIET_ENTRY e;
  const STAFF_CONTRACT* c = get_contract(&person);
  e.slot = c ? slot_of(c) : NO_CONTRACT;
  e.club = RUN_IN_ENTRY;
  e.end = c && !c->is_rolling() ? date_number(c->end_date) : INT32_MAX;
  e.wake = INT32_MAX;
  return e;
}

// Files person i for the run-in, in his entry and in the index of days.
void CONTRACT_MANAGER::file_run_in(int32_t i) {
  QUIET_ENTRY& e = quiet_[static_cast<size_t>(i)];
  run_in_without_contract_ -= e.slot == NO_CONTRACT;
  e = file_for_run_in(db_staff[i]);
  run_in_without_contract_ += e.slot == NO_CONTRACT;
  run_in_due_.file(i, e.end);
}

// The run-in's Evening only turns a main contract rolling on its end day: everyone else is passed
// by (a writer of his contracts' slots, types or dates calls watch, and the next Evening looks at
// him in full).
void CONTRACT_MANAGER::run_in_walk(const DATE& today) {
  if (!quiet_run_in_) {
    std::fill(quiet_.begin(), quiet_.end(), QUIET_ENTRY{});
    run_in_due_.forget();
  }
  quiet_run_in_ = true;
  const int32_t now = date_number(today);
  const int32_t count = static_cast<int32_t>(quiet_.size());
  if (!check_index && run_in_due_.holds(count)) {
    run_in_walk_due(today, now);
    return;
  }
  run_in_walk_everyone(today, now);
  run_in_due_.made_for(count);
}

// Through everyone: the first Evening files everyone; the check mode also files again everyone it
// passes by and finds everyone it looks at among those the index holds for the day.
void CONTRACT_MANAGER::run_in_walk_everyone(const DATE& today, int32_t now) {
  const int32_t count = static_cast<int32_t>(quiet_.size());
  const bool indexed = run_in_due_.holds(count);
  const std::vector<int32_t> due = indexed ? run_in_due_.take_due(now) : std::vector<int32_t>{};
  for (int32_t i = 0; i < count; ++i) {
    QUIET_ENTRY& e = quiet_[static_cast<size_t>(i)];
    STAFF* person = &db_staff[i];
    if (e.slot == WATCHED) file_run_in(i);
    if (e.slot != LOOK_IN_FULL && e.end != now) {
      if (!check_index || file_for_run_in(*person) == e) {
        ++passed_by;
        if (e.slot == NO_CONTRACT) ++passed_by_without_contract;
        continue;
      }
      ++index_mismatches;
      error_report_detail(__FILE__, __LINE__, "contract index: a person passed by in the run-in has changed unseen");
    } else if (indexed && !std::binary_search(due.begin(), due.end(), i) && !run_in_due_.watched(i)) {
      ++index_mismatches;
      error_report_detail(__FILE__, __LINE__, "contract index: a person due in the run-in is not held for the day");
    }
    evening_person(person, today);
    file_run_in(i);
  }
  run_in_without_contract_ = static_cast<int32_t>(std::count_if(
      quiet_.begin(), quiet_.end(), [](const QUIET_ENTRY& e) { return e.slot == NO_CONTRACT; }));
}

// Through those the index holds for the day, in staff order, and those written while the walk
// looks at somebody before them; everyone else is passed by as a walk through everyone would.
void CONTRACT_MANAGER::run_in_walk_due(const DATE& today, int32_t now) {
  std::vector<int32_t> due = run_in_due_.take_due(now);
  int32_t looked = 0;
  for (size_t k = 0; k < due.size(); ++k) {
    const int32_t i = due[k];
    QUIET_ENTRY& e = quiet_[static_cast<size_t>(i)];
    if (e.slot == WATCHED) file_run_in(i);
    if (e.slot != LOOK_IN_FULL && e.end != now) continue;
    evening_person(&db_staff[i], today);
    file_run_in(i);
    ++looked;
    run_in_due_.take_watched_after(i, due, k + 1);
  }
  passed_by = static_cast<int32_t>(quiet_.size()) - looked;
  passed_by_without_contract = run_in_without_contract_;
}

// Whether a person filed so takes the step between a running-down contract's dates, and it asks
// after a future transfer (person `i`): held by no mark, the step changes nothing.
inline bool CONTRACT_MANAGER::steps_between_dates(const QUIET_ENTRY& e, int32_t i) {
  return e.end == RUNNING_DOWN && (e.club >= 0 || e.club == STAFF_ENTRY) && asks_after_future_transfer(i);
}

// Whether the next Evening, passing person `i` by as filed now, would have more to do than count
// him. A mark of a future transfer set after this is told (future_transfer_mark_set).
inline bool CONTRACT_MANAGER::due_next(const QUIET_ENTRY& e, int32_t i, const WALK_DAY& next) const {
  if (looked_at(e) || !(next.mark < e.end) || !(next.now < e.wake)) return true;
  if (steps_between_dates(e, i)) return true;
  return e.club >= 0 && (e.club >= next.clubs || !due_list_.computer_run(e.club));
}

bool CONTRACT_MANAGER::passes_quietly(const QUIET_ENTRY& e, int32_t i, const WALK_DAY& day) {
  return e.slot != WATCHED && passes_by(e, day.mark, day.now, day.clubs, day.human_run) && !steps_between_dates(e, i);
}

inline bool CONTRACT_MANAGER::walk_person(int32_t i, const WALK_DAY& day, const WALK_TABLES& tables) {
  QUIET_ENTRY& e = quiet_[static_cast<size_t>(i)];
  STAFF* person = &db_staff[i];
  // Filed as he stands now, as if after yesterday's Evening: a writer's change that leaves
  // nothing due tonight but the odd days' value leaves him passed by.
  if (e.slot == WATCHED && !day.full) e = file_person(*person, day.yesterday);
  if (!day.full && passes_by(e, day.mark, day.now, day.clubs, day.human_run) &&
      !(change_on_mark_ && may_renew_before_change(e))) {
    if (!check_index || file_person(*person, day.today) == e) {
      // A player filed with his contract's club, which no human runs tonight.
      if (e.club >= 0 || e.club == STAFF_ENTRY) {
        STAFF_CONTRACT& c = contracts[static_cast<size_t>(e.slot)];
        if (day.odd && e.club >= 0) {
          const auto club = static_cast<size_t>(e.club);
          if (const auto id = static_cast<size_t>(person->id); tables.clubs_covered && id < tables.kept_count)
            refresh_value_with(person, c, &db_clubs[club], club, &tables.kept[id]);
          else
            refresh_computer_club_value_at(person, c, &db_clubs[club], club);
        }
        if (e.end == RUNNING_DOWN) running_down_between_dates(i, person, c, day.today);
      }
      return true;
    }
    ++index_mismatches;
    error_report_detail(__FILE__, __LINE__, "contract index: a person passed by has changed unseen");
  }
  evening_person(person, day.today);
  e = file_person(*person, day.today);
  return false;
}

// Every person in staff order; those the index passes by only have their value refreshed on odd
// days. On the game's first Evening and after the change's date moved everyone is looked at in
// full (and filed again); on the Evenings ahead of the transfer-system change that renew, every
// player whose contract may be renewed. An even Evening after an odd one reaches only those on the
// odd one's due list (until a move has a club the list took as the computer's found run by a
// human: everyone after); the check mode walks everyone and reports one off the list who would not
// be passed by quietly.
void CONTRACT_MANAGER::evening_walk(const DATE& today) {
  const int32_t count = db_staff_count;
  if (quiet_.size() != static_cast<size_t>(count)) {
    quiet_.assign(static_cast<size_t>(count), QUIET_ENTRY{});
    due_list_.drop();
    run_in_due_.forget();
  }
  passed_by = 0;
  passed_by_without_contract = 0;
  const bool full = quiet_run_in_ || quiet_change_date_ != transfer_system_change;
  quiet_change_date_ = transfer_system_change;
  if (!game_running) {
    due_list_.drop();
    run_in_walk(today);
    return;
  }
  quiet_run_in_ = false;
  run_in_due_.forget();
  const bool odd = today.day % 2 == 1;
  // The odd days' values ask nearly every club's manager.
  take_pass_clubs(odd);
  const int32_t clubs = db_club_count;
  const int8_t* human_run = human_run_.size() >= static_cast<size_t>(std::max(clubs, 0)) ? human_run_.data() : nullptr;
  const WALK_DAY day{today, today.subtract_days(1), full, odd, date_number(marks[MARK_182]), date_number(today), clubs, human_run};
  const bool list_holds = !odd && !full && !change_on_mark_ && due_list_.holds_for(day.now, day.mark, count, human_run, clubs);
  const bool by_list = list_holds && !check_index;
  const DATE tomorrow = today.add_days(1);
  const WALK_DAY next{tomorrow, today, false, false, date_number(tomorrow.add_days(CONTRACT_MARK_DAYS[MARK_182])),
                      date_number(tomorrow), clubs, human_run};
  if (odd) due_list_.start(next.now, next.mark, count, human_run, clubs);
  walking_by_list_ = by_list;
  list_left_behind_ = false;
  const bool check_list = list_holds && check_index;
  const WALK_TALLY tally = odd ? walk_people<true>(count, day, next, by_list, check_list)
                               : walk_people<false>(count, day, next, by_list, check_list);
  walking_by_list_ = false;
  if (check_index) check_pass_clubs();
  if (!odd) due_list_.drop();
  filed_nobody_ = tally.filed;
  passed_by = count - tally.looked;
  passed_by_without_contract = tally.filed - tally.looked_nobody;
}

// The walk's steps over the people, made once for the odd Evenings (ODD: values, and the list for
// the next Evening made) and once for the even ones, so that neither tests the other's steps for
// each person (the first `count` of the staff table). `by_list` follows the even Evening's list;
// `check_list` reports one off it with something due.
template <bool ODD>
CONTRACT_MANAGER::WALK_TALLY CONTRACT_MANAGER::walk_people(int32_t count, const WALK_DAY& day, const WALK_DAY& next,
                                                           bool by_list, bool check_list) {
  constexpr int32_t AHEAD = 8;
  // The NOBODY entries filed: counted afresh by a walk through everyone, kept up to date by one
  // through the list.
  WALK_TALLY tally{by_list ? filed_nobody_ : 0, 0, 0};
  bool everyone = !by_list;
  WALK_TABLES tables = walk_tables(day.clubs);
  const int32_t first = by_list ? due_list_.next_from(0) : 0;
  int32_t listed = first;
  for (int32_t k = 0; by_list && k < LISTED_AHEAD; ++k) listed = prefetch_listed(listed, count);
  for (int32_t i = first; i < count; i = everyone ? i + 1 : due_list_.next_from(i + 1)) {
    if constexpr (ODD) prefetch_for_values(i, count, tables);
    else if (!everyone) listed = prefetch_listed(listed, count);
    else if (i + AHEAD < count && looked_at(quiet_[static_cast<size_t>(i + AHEAD)]))
      __builtin_prefetch(&db_staff[i + AHEAD]);
    const QUIET_ENTRY& e = quiet_[static_cast<size_t>(i)];
    if (check_list && !due_list_.due(i) && !passes_quietly(e, i, day)) {
      ++index_mismatches;
      error_report_detail(__FILE__, __LINE__, "contract index: a person off the even Evening's list has something due");
    }
    const bool was_nobody = by_list && e.club == NOBODY_ENTRY;
    const bool passed = walk_person(i, day, tables);
    const bool nobody = e.club == NOBODY_ENTRY;
    tally.filed += nobody - was_nobody;
    if (!passed) {
      ++tally.looked;
      tally.looked_nobody += nobody;
      // His Evening may have added contract slots; a full walk passes nobody by.
      if (ODD && !day.full) tables = walk_tables(day.clubs);
    }
    if (ODD && due_next(e, i, next)) due_list_.mark(i);
    if (!everyone) everyone = list_left_behind_;
  }
  return tally;
}
