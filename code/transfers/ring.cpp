// The decision ring: 50 days of three time slots, each a list of the offers to decide then, and
// the market's work in each slot, day, week, month and year.
#include <algorithm>

#include "code/database/db_people_records.h"
#include "code/transfers/manager.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"

namespace {
constexpr int TOO_FAR_DAYS = 10;
constexpr int WEEK = 7;
constexpr int CITIZENSHIP_DAY = 100;

int ring_day(int index, int32_t days_ahead) {
  const int r = static_cast<int>((index + days_ahead) % DECISION_RING_DAYS);
  return r < 0 ? r + DECISION_RING_DAYS : r;
}

// States the weekly sweep leaves alone: their next step comes from elsewhere.
bool waits_elsewhere(int8_t state) {
  return state == OFFER_PERSON_CONTRACT || state == OFFER_ALL_CONTRACTS || state == OFFER_TERMS_AGREED ||
         state == OFFER_FUTURE;
}
}  // namespace

const std::vector<int32_t>& TRANSFER_MANAGER::decision_list(int ring_day_index, int slot) const {
  static const std::vector<int32_t> none;
  if (ring_day_index < 0 || ring_day_index >= DECISION_RING_DAYS || slot < 0 || slot >= DECISION_SLOTS) return none;
  return decision_lists_[ring_day_index * DECISION_SLOTS + slot];
}

void TRANSFER_MANAGER::schedule_decision(TRANSFER_OFFER& offer, int days, int slots) {
  if (current_day_.year == 0) {
    current_day_ = current_date;
    current_tod_ = static_cast<int8_t>(time_of_day);
  }
  if (days >= DECISION_RING_DAYS || days < 0 || slots < 0) {
    ERROR_REPORT();
    days = TOO_FAR_DAYS;
    slots = std::max(slots, 0);
  }
  DATE date = current_date.add_days(static_cast<int16_t>(days));
  int slot = time_of_day + slots;
  for (; slot > DECISION_SLOTS - 1; slot -= DECISION_SLOTS) date = date.add_days(1);
  offer.decision_date = date;
  offer.decision_slot = static_cast<int8_t>(slot);
  const int r = ring_day(decision_index_, date.days_since(current_day_));
  decision_lists_[r * DECISION_SLOTS + slot].push_back(offer.id);
}

void TRANSFER_MANAGER::process_time_slot(const DATE& date, int slot) {
  if (current_day_.year == 0) {
    current_day_ = date;
    current_tod_ = static_cast<int8_t>(slot);
  }
  if (date != current_day_ || slot != current_tod_) return;
  if (slot == 0) check_deadlines(date);
  if (date.day % WEEK == 0) weekly_sweep(date);
  ++current_tod_;
  process_free_transfer_list();
  decide_listed(date, slot);
  if (slot == DECISION_SLOTS - 1)
    end_of_day(date);
  else if (slot == 0)
    complete_due_future_transfers();
  if (date.day == CITIZENSHIP_DAY && slot == DECISION_SLOTS - 1) grant_citizenship(date);
}

// Offers whose decision time went by without them are decided tomorrow in the same slot.
void TRANSFER_MANAGER::weekly_sweep(const DATE& date) {
  for (const auto& offer : offers_)
    if (offer && offer->decision_date < date && !waits_elsewhere(offer->state)) schedule_decision(*offer, 1, 0);
}

// Each listed offer whose decision time is this one is decided, entries added while the list is
// worked through included, but no offer twice in one slot (an id can stand twice: queued twice for
// the slot, or left by a deleted offer whose slot a new one took). Then the list is emptied; an
// offer queued again for the slot just decided waits for the weekly sweep.
void TRANSFER_MANAGER::decide_listed(const DATE& date, int slot) {
  std::vector<int32_t>& list = decision_lists_[decision_index_ * DECISION_SLOTS + slot];
  std::vector<int32_t> decided;
  for (size_t i = 0; i < list.size(); ++i) {
    const int32_t id = list[i];
    const TRANSFER_OFFER* offer = get_offer_slot(id);
    if (!offer || offer->decision_date != date || offer->decision_slot != slot) continue;
    if (std::find(decided.begin(), decided.end(), id) != decided.end()) continue;
    decided.push_back(id);
    decide_offer(id);
  }
  list.clear();
}

void TRANSFER_MANAGER::end_of_day(const DATE& date) {
  current_day_ = current_day_.add_days(1);
  current_tod_ = 0;
  decision_index_ = static_cast<int8_t>((decision_index_ + 1) % DECISION_RING_DAYS);
  if (date.month() != date.add_days(1).month()) pay_monthly_instalments();
  if (date.day == 0) {
    clear();
    update_work_permits();
  }
  for (const auto& rules : transfer_rules_)
    if (rules) rules->daily_update(date);
  if (date.day % WEEK == 0) update_work_permits();
}
