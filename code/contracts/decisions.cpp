// The dated contract decisions: a person offered contracts answers on a later date and slot, a
// contract's end brings reminders ahead of it, and the entries due run at the end of each slot.
#include <algorithm>
#include <new>

#include "code/contracts/manager.h"
#include "code/contracts/module.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/transfers/manager.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"
#include "framework/utils.h"

namespace {

constexpr size_t DECISION_GROWTH = 100;
constexpr size_t DECISION_ROOM = 4;

bool due(const DECISION_DATE& d, const DATE& today, int slot) {
  const DATE date = d.date;
  return date < today || (date == today && d.slot <= slot);
}

// The date and slot one slot later.
void next_slot(DECISION_DATE& d) {
  if (d.slot < 2) {
    ++d.slot;
    return;
  }
  const DATE date = d.date;
  d.date = date.add_days(1);
  d.slot = 0;
}

}  // namespace

bool CONTRACT_MANAGER::add_decision_date(const STAFF* person, const DATE& date, int slot, int kind) {
  if (!person) return false;
  if (decision_dates.capacity() - decision_dates.size() < DECISION_ROOM) {
    try {
      decision_dates.reserve(decision_dates.capacity() + DECISION_GROWTH);
    } catch (const std::bad_alloc&) {
      debug_info_box("Memory Allocation Error",
                     "Unable to allocate requested memory.\nDebug Info: <%s - File debug info>\nThis is caused by a "
                     "lack of system memory, you can increase the amount of memory available by freeing up more "
                     "diskspace (for virtual memory), closing other active programs or upgrading your hardware.",
                     __FILE__, __LINE__, "CONTRACT_MANAGER::add_decision_date() : cannot create space");
      return false;
    }
  }
  const bool counted = answers_.holds_for(decision_dates, current_decision);
  const auto s = static_cast<uint8_t>(slot), k = static_cast<uint8_t>(kind);
  if (kind == 1) {
    // Reminders ahead of a contract's end, sooner for a more satisfied player; they take the slot
    // of the decision they precede.
    int b = 100;
    if (person->player) {
      const STAFF_CONTRACT* c = get_contract(person);
      b = static_cast<uint8_t>((c ? c->satisfaction : 0) + 100);
    }
    if (b > 150) decision_dates.push_back({person->id, date.subtract_days(static_cast<int16_t>(0.45 * b)), s, 2});
    if (b > 80) decision_dates.push_back({person->id, date.subtract_days(static_cast<int16_t>(b / 4)), s, 2});
  }
  decision_dates.push_back({person->id, date, s, k});
  answers_.written(counted, person->id, k == ANSWER_COUNTS::ANSWER ? 1 : 0, decision_dates, current_decision);
  return true;
}

// His answer waiting in the list: one due within the fortnight to `d14` among those in order is
// taken out (the first met) and his answer is looked for after it among those appended since
// the list was put in order; null when none is there.
DECISION_DATE* CONTRACT_MANAGER::waiting_answer(const STAFF* person, const DATE& d14) {
  auto& list = decision_dates;
  const bool counted = answers_.holds_for(list, current_decision);
  size_t stop = std::min<size_t>(static_cast<size_t>(current_decision), list.size());
  for (; stop < list.size(); ++stop) {
    DECISION_DATE& d = list[stop];
    if (d14 < DATE(d.date)) break;
    if (d.kind == ANSWER_COUNTS::ANSWER && d.person == person->id) {
      d.person = -1;
      answers_.written(counted, person->id, -1, list, current_decision);
      break;
    }
  }
  const size_t unsorted_from = list.size() - std::min<size_t>(static_cast<size_t>(decision_dates_unsorted), list.size());
  for (size_t i = std::max(stop, unsorted_from); i < list.size(); ++i)
    if (list[i].kind == ANSWER_COUNTS::ANSWER && list[i].person == person->id) return &list[i];
  return nullptr;
}

void CONTRACT_MANAGER::schedule_offer_decision(const STAFF* person, int32_t offer_id) {
  if (!person) return;
  const DATE today = current_date;
  const int slot = time_of_day;
  const DATE d14 = today.add_days(14);
  // Someone with no answer waiting has none to find (the check mode looks all the same).
  const bool none = answers_.none_waiting(decision_dates, current_decision, person->id);
  DECISION_DATE* entry = none && !check_index ? nullptr : waiting_answer(person, d14);
  if (none && entry) {
    ++index_mismatches;
    error_report_detail(__FILE__, __LINE__, "contract decisions: an answer waits for a person counted with none");
  }
  if (!entry) {
    if (!add_decision_date(person, today.add_days(static_cast<int16_t>(1 + utils_random(5))), 2, 3)) return;
    entry = &decision_dates.back();
  }
  if (offer_id == -1) {
    if (!(today < DATE(entry->date))) {
      // An answer already due comes in the slot after this one at the earliest: a slot already
      // run would give it at once.
      entry->date = today;
      if (slot >= entry->slot) {
        entry->slot = static_cast<uint8_t>(slot);
        next_slot(*entry);
      }
    }
    const STAFF_CONTRACT* main = get_contract(person);
    if (main && today.add_days(180) < main->end_date)
      entry->date = today.add_days(static_cast<int16_t>(4 + utils_random(4)));
  } else {
    int days = 0, slots = 0;
    const TRANSFER_OFFER* offer = current_transfer_manager ? current_transfer_manager->get_offer_slot(offer_id) : nullptr;
    if (offer) current_transfer_manager->decision_delay(*offer, &days, &slots);
    int n = entry->slot + 3 * DATE(entry->date).days_since(today) - slot;
    n = std::max(std::min(n, slots + 3 * days), 1);
    int entry_slot = n % 3 + slot;
    DATE date = today.add_days(static_cast<int16_t>(n / 3));
    if (entry_slot > 2) {
      entry_slot -= 3;
      date = date.add_days(1);
    }
    entry->date = date;
    entry->slot = static_cast<uint8_t>(entry_slot);
    if (offer && offer->free_move && DATE(entry->date) < today.add_days(4))
      entry->date = today.add_days(static_cast<int16_t>(4 + utils_random(2)));
  }
  if (d14 < DATE(entry->date)) entry->date = d14;
  ++decision_dates_unsorted;
}

void CONTRACT_MANAGER::run_due_decisions(const DATE& today, int slot) {
  while (current_decision >= 0 && static_cast<size_t>(current_decision) < decision_dates.size()) {
    DECISION_DATE& d = decision_dates[static_cast<size_t>(current_decision)];
    if (!due(d, today, slot)) break;
    const int32_t person = d.person;
    const uint8_t kind = d.kind;
    const bool counted = answers_.holds_for(decision_dates, current_decision);
    ++current_decision;
    answers_.written(counted, person, kind == ANSWER_COUNTS::ANSWER && person != -1 ? -1 : 0, decision_dates,
                     current_decision);
    if (person == -1) continue;
    // The entry may move when a decision appends more: it is marked done through its index.
    decision_dates[static_cast<size_t>(current_decision - 1)].person = -1;
    if (kind == 3 && person >= 0 && person < db_staff_count) decide_contract_offers(&db_staff[person]);
  }
}
