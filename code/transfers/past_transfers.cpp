// Past and future transfers: completed moves kept in memory for a year and then paged out to one
// working file per year, read back by span of months; agreed moves that complete on a later date,
// carried out in the Morning they fall due; a club's list of its pending and agreed moves.
#include "code/transfers/past_transfers.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <new>
#include <string>
#include <system_error>

#include "code/contracts/manager.h"
#include "code/contracts/staff_contract.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/sort_orders.h"
#include "code/transfers/lookups.h"
#include "code/transfers/manager.h"
#include "code/transfers/market_services.h"
#include "code/transfers/reasons.h"
#include "code/transfers/shortlists.h"
#include "code/transfers/sort_orders.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"
#include "framework/utils.h"

using market::bidder_of;
using market::person_of;
using market::seller_of;
using market::staff_of;

namespace {

constexpr int DONE_DAYS = 10;
constexpr uint8_t YEAR_WEEKS = 52;
constexpr size_t PAST_STEP = 100;

std::string year_file_path(int year) {
  char name[40];
  past_transfer_file_name(year, name, sizeof name);
  return std::string(utils_folder_for_key("KZ3_TEMP")) + "/" + name;
}

void memory_error_box(const char* what) {
  debug_info_box("Memory Allocation Error",
                 "Unable to allocate requested memory.\nDebug Info: <%s - File debug info>\nThis is caused by a lack "
                 "of system memory, you can increase the amount of memory available by freeing up more diskspace "
                 "(for virtual memory), closing other active programs or upgrading your hardware.",
                 __FILE__, __LINE__, what);
}

// (year, month) of a record, comparable as one number.
int month_key(const DATE& date) { return date.year * 12 + std::max(0, date.month()); }

// Appends the records to the year's file; on any failure the file is cut back to its old length
// and false is answered, so that the records stay in memory for a later pass. A file that is not
// whole records is left alone: what was appended to it could not be read back.
bool append_year(int year, const PAST_TRANSFER* records, size_t count) {
  const std::string path = year_file_path(year);
  std::error_code ec;
  const auto old_size = std::filesystem::exists(path, ec) ? std::filesystem::file_size(path, ec) : 0;
  if (ec || old_size % sizeof(PAST_TRANSFER) != 0) return false;
  std::FILE* file = std::fopen(path.c_str(), "ab");
  if (!file) return false;
  const bool written = std::fwrite(records, sizeof(PAST_TRANSFER), count, file) == count;
  const bool closed = std::fclose(file) == 0;
  if (written && closed) return true;
  std::filesystem::resize_file(path, old_size, ec);
  return false;
}

// The records of a year's file in the span; a file whose size is not a whole number of records is
// refused.
void read_year(int year, int first, int last, std::vector<PAST_TRANSFER>& out) {
  const std::string path = year_file_path(year);
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec || size % sizeof(PAST_TRANSFER) != 0) {
    ERROR_REPORT();
    return;
  }
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return;
  PAST_TRANSFER t;
  while (std::fread(&t, sizeof t, 1, file) == 1) {
    const DATE date = t.date;
    const int key = month_key(date);
    if (key > last) break;
    if (key >= first) out.push_back(t);
  }
  std::fclose(file);
}

uint8_t status_group(int state) {
  switch (state) {
    case OFFER_COUNTERED: return 1;
    case OFFER_TALKS_PERMITTED:
    case OFFER_EXCHANGE_CONTRACTS:
    case OFFER_PERSON_CONTRACT:
    case OFFER_ALL_CONTRACTS: return 2;
    case OFFER_TERMS_AGREED: return 3;
    case OFFER_AWAITING_CONFIRMATIONS:
    case OFFER_SELLER_CONFIRMED:
    case OFFER_BIDDER_CONFIRMED: return 4;
    case OFFER_SELLER_DELAY:
    case OFFER_BIDDER_DELAY: return 5;
    case OFFER_BOTH_CONFIRMED:
    case OFFER_FUTURE: return 6;
    default: return 0;
  }
}

}  // namespace

void past_transfer_file_name(int year, char* out, int out_size) {
  std::snprintf(out, static_cast<size_t>(out_size), "transfers_%d.tmp", year);
}

bool TRANSFER_MANAGER::reserve_past_transfer() {
  try {
    if (past_transfers_.size() == past_transfers_.capacity()) past_transfers_.reserve(past_transfers_.size() + PAST_STEP);
  } catch (const std::bad_alloc&) {
    memory_error_box("TRANSFER_MANAGER::add_past_transfer() : could not malloc array");
    return false;
  }
  return true;
}

void TRANSFER_MANAGER::add_past_transfer(const PAST_TRANSFER& record) {
  if (reserve_past_transfer()) past_transfers_.push_back(record);
}

void TRANSFER_MANAGER::clear() {
  const DATE limit = current_date.subtract_weeks(YEAR_WEEKS);
  size_t paged = 0;
  while (paged < past_transfers_.size()) {
    const DATE date = past_transfers_[paged].date;
    if (!(date < limit)) break;
    size_t end = paged;
    while (end < past_transfers_.size()) {
      const DATE d = past_transfers_[end].date;
      if (!(d < limit) || d.year != date.year) break;
      ++end;
    }
    if (!append_year(date.year, &past_transfers_[paged], end - paged)) {
      ERROR_REPORT();
      break;
    }
    paged = end;
  }
  past_transfers_.erase(past_transfers_.begin(), past_transfers_.begin() + static_cast<std::ptrdiff_t>(paged));
}

std::vector<PAST_TRANSFER> TRANSFER_MANAGER::past_transfers_between(int first_month, int first_year, int last_month,
                                                                    int last_year) const {
  std::vector<PAST_TRANSFER> out;
  const int first = first_year * 12 + first_month, last = last_year * 12 + last_month;
  for (const PAST_TRANSFER& t : past_transfers_) {
    const DATE date = t.date;
    const int key = month_key(date);
    if (key > last) break;
    if (key >= first) out.push_back(t);
  }
  for (int year = first_year; year <= last_year; ++year) read_year(year, first, last, out);
  return out;
}

std::vector<PAST_TRANSFER> get_past_transfers(int first_month, int first_year, int last_month, int last_year) {
  if (!current_transfer_manager) return {};
  return current_transfer_manager->past_transfers_between(first_month, first_year, last_month, last_year);
}

std::vector<PAST_TRANSFER> get_club_past_transfers(const CLUB* club, int first_month, int first_year, int last_month,
                                                   int last_year) {
  std::vector<PAST_TRANSFER> all = get_past_transfers(first_month, first_year, last_month, last_year);
  if (!club) return {};
  std::erase_if(all, [club](const PAST_TRANSFER& t) { return t.to_club != club->id && t.from_club != club->id; });
  return all;
}

// ---- agreed future transfers ----

void TRANSFER_MANAGER::mark_future_transfer(const TRANSFER_OFFER& offer, bool on) {
  std::vector<int32_t> people{offer.person_id};
  for (const EXCHANGE_ENTRY& e : offer.exchange_players) people.push_back(e.staff_id);
  for (int32_t id : people) set_future_transfer_mark(id, on);
}

void TRANSFER_MANAGER::set_future_transfer_mark(int32_t staff_id, bool on) {
  TRANSFER_STAFF_INFO* info = staff_info(staff_id);
  if (!info) return;
  info->flags = static_cast<uint8_t>(on ? info->flags | TRANSFER_INFO_FUTURE_TRANSFER
                                        : info->flags & ~TRANSFER_INFO_FUTURE_TRANSFER);
  shortlists_->future_transfer_changed(staff_id, on);
  if (on && current_contract_manager) current_contract_manager->future_transfer_mark_set(staff_id);
}

void TRANSFER_MANAGER::add_future_transfer(TRANSFER_OFFER& offer, const DATE& date) {
  future_transfers_.push_back(FUTURE_TRANSFER{date, offer.id});
  std::stable_sort(future_transfers_.begin(), future_transfers_.end(), compare_dates);
  offer.public_offer = 1;
  offer.state = OFFER_FUTURE;
  mark_future_transfer(offer, true);
  if (STAFF* person = person_of(offer)) {
    const STAFF_CONTRACT* main = market_services.main_contract(person);
    if (main && main->leaving) const_cast<STAFF_CONTRACT*>(main)->leaving_to_club = offer.id;
  }
}

void TRANSFER_MANAGER::remove_future_transfer(const TRANSFER_OFFER& offer) {
  mark_future_transfer(offer, false);
  std::erase_if(future_transfers_, [&](const FUTURE_TRANSFER& f) { return f.offer_id == offer.id; });
}

void TRANSFER_MANAGER::complete_due_future_transfers() {
  size_t walked = 0;
  const std::vector<FUTURE_TRANSFER> due = future_transfers_;
  for (const FUTURE_TRANSFER& f : due) {
    const DATE date = f.date;
    if (current_date < date) break;
    ++walked;
    TRANSFER_OFFER* offer = get_offer_slot(f.offer_id);
    if (!offer || offer->state != OFFER_FUTURE) {
      ERROR_REPORT();
      continue;
    }
    if (!apply_for_work_permits(*offer, true)) continue;
    int16_t reason = REASON_NONE;
    CLUB* bidder = bidder_of(*offer);
    if (validate_offer(*offer, bidder, &reason, false) != VALIDATE_GO && reason != REASON_OUTSIDE_WINDOW) {
      cancel_offer(*offer, bidder, reason, false);
      continue;
    }
    if (CLUB* seller = seller_of(*offer)) {
      reason = REASON_NONE;
      if (validate_offer(*offer, seller, &reason, false) != VALIDATE_GO && reason != REASON_OUTSIDE_WINDOW) {
        cancel_offer(*offer, seller, reason, false);
        continue;
      }
    }
    carry_out_deal(*offer);
    offer->state = OFFER_COMPLETED;
  }
  // The records walked go, with the offers they stood for; any added meanwhile stay.
  for (size_t i = 0; i < walked; ++i) {
    const int32_t id = due[i].offer_id;
    const auto found = std::find_if(future_transfers_.begin(), future_transfers_.end(),
                                    [id](const FUTURE_TRANSFER& f) { return f.offer_id == id; });
    if (found != future_transfers_.end()) future_transfers_.erase(found);
  }
}

bool TRANSFER_MANAGER::has_agreed_future_transfer(const STAFF* person, FUTURE_TRANSFER* record) {
  TRANSFER_STAFF_INFO* info = person ? staff_info(person->id) : nullptr;
  if (!info || !(info->flags & TRANSFER_INFO_FUTURE_TRANSFER)) return false;
  std::vector<int32_t> ids;
  get_person_offers(person->id, &ids, true);
  get_offers_from_club(person, &ids);
  for (int32_t id : ids) {
    const TRANSFER_OFFER* offer = get_offer_slot(id);
    if (!offer || offer->state != OFFER_FUTURE) continue;
    if (record) {
      const auto found = std::find_if(future_transfers_.begin(), future_transfers_.end(),
                                      [id](const FUTURE_TRANSFER& f) { return f.offer_id == id; });
      if (found != future_transfers_.end()) *record = *found;
    }
    return true;
  }
  set_future_transfer_mark(person->id, false);
  return false;
}

std::vector<CLUB_FUTURE_TRANSFER> TRANSFER_MANAGER::club_future_transfers(const CLUB* club) const {
  std::vector<CLUB_FUTURE_TRANSFER> out;
  if (!club) return out;
  std::vector<const TRANSFER_OFFER*> chosen;
  for (const auto& o : offers_)
    if (o && !o->closed() && o->club_id == club->id) chosen.push_back(o.get());
  for (const auto& o : offers_)
    if (o && !o->closed() && o->club_id != club->id) {
      const STAFF* person = person_of(*o);
      if (person && person->club == club) chosen.push_back(o.get());
    }
  for (const TRANSFER_OFFER* o : chosen) {
    if (o->loan) continue;
    DATE date = o->decision_date;
    for (const FUTURE_TRANSFER& f : future_transfers_)
      if (f.offer_id == o->id) date = f.date;
    const bool buying = o->club_id == club->id;
    const STAFF* person = person_of(*o);
    const int32_t other = buying ? (person && person->club ? person->club->id : -1) : o->club_id;
    const bool contract_end = o->move_kind() == MOVE_AT_CONTRACT_END || o->move_kind() == MOVE_AT_CONTRACT_END_WAITS;
    const uint8_t kind = o->free_move && o->fee == 0 && contract_end ? 4 : o->exchange_players.empty() ? 0 : 1;
    const uint8_t group = status_group(o->state);
    out.push_back(CLUB_FUTURE_TRANSFER{date, o->person_id, other, buying ? 0 : 1, o->fee, kind, group,
                                       static_cast<uint8_t>(o->public_offer)});
    for (const EXCHANGE_ENTRY& e : o->exchange_players)
      out.push_back(CLUB_FUTURE_TRANSFER{date, e.staff_id, buying ? other : o->club_id, buying ? 1 : 0, 0, 1, group,
                                         static_cast<uint8_t>(o->public_offer)});
  }
  std::stable_sort(out.begin(), out.end(), compare_future_transfer_items);
  return out;
}

std::vector<CLUB_FUTURE_TRANSFER> get_club_future_transfer_list(const CLUB* club) {
  return current_transfer_manager ? current_transfer_manager->club_future_transfers(club) : std::vector<CLUB_FUTURE_TRANSFER>{};
}
