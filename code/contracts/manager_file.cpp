// contract.dat, the contract manager's entry in a saved game, little-endian: the squad-status
// promises (saves after 253,952), the contracts (76 bytes each up to 254,002, 80 after), the
// decision dates and the current decision, the two offer lists and a version byte. Everything is
// checked before the manager takes it: counts against the bytes left, every id against its table,
// dates, slots and kinds, the current decision and every person's contract indexes against the
// sizes read. A fault refuses the whole entry.
#include <algorithm>
#include <cstring>

#include "code/contracts/manager.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/staff_runtime.h"
#include "code/game/save.h"
#include "code/game/save_version.h"
#include "code/game/saved_entry.h"
#include "code/transfers/manager.h"

namespace {

constexpr size_t LARGEST_ENTRY = size_t{256} << 20;
constexpr int64_t FIRST_WITH_PROMISES = 253953;
constexpr int64_t FIRST_WITH_WHOLE_CONTRACTS = 254003;
constexpr size_t OLD_CONTRACT_BYTES = 76;
constexpr uint8_t FORMAT_VERSION = 1;

bool staff_ok(int32_t id) { return id >= 0 && id < db_staff_count; }
bool club_ok(int32_t id) { return id >= 0 && id < db_club_count; }
bool club_or_none(int32_t id) { return id == -1 || club_ok(id); }
bool date_ok(const DATE& d) {
  const DATE copy = d;
  return copy.year >= 0 && copy.leap == date_is_leap_year(copy.year) && copy.day >= 0 && copy.day < 365 + copy.leap;
}

bool contract_ok(const STAFF_CONTRACT& c) {
  if (c.staff_id == -1) return true;
  return staff_ok(c.staff_id) && club_or_none(c.club_id) && club_or_none(c.leaving_to_club) && date_ok(c.start_date) &&
         date_ok(c.end_date);
}
bool promise_ok(const SQUAD_STATUS_OFFER& p) {
  return staff_ok(p.person) && club_ok(p.club) && staff_ok(p.manager) && date_ok(p.date);
}
bool decision_ok(const DECISION_DATE& d) {
  return (d.person == -1 || staff_ok(d.person)) && date_ok(d.date) && d.slot <= 2 && d.kind >= 1 && d.kind <= 3;
}
// The highest answer an offer holds: a transfer deal that falls through marks its contract offers
// withdrawn (4), and a game saved before they are cleared away must load.
constexpr uint8_t LAST_OFFER_ANSWER = 4;
bool offer_ok(const CONTRACT_OFFER_RECORD& o) {
  return staff_ok(o.terms.staff_id) && club_ok(o.terms.club_id) && contract_ok(o.terms) && date_ok(o.offered) &&
         o.answer <= LAST_OFFER_ANSWER && o.offer_id >= -1 && o.transfer_id >= -1 && o.active <= 1;
}

void report_load(const char* what, int line) { game_load_refused(__FILE__, line, what); }
void report_save(const char* what, int line) { game_save_refused(__FILE__, line, what); }

// The entry taken apart from the front; the first fault is kept for the box.
struct READER {
  ENTRY_IN in;
  const char* failed = nullptr;
  bool fail(const char* what) {
    if (!failed) failed = what;
    return false;
  }
  bool int32(int32_t& value, const char* what) { return in.take_int(value) || fail(what); }
  template <class T, class ALLOCATOR>
  bool records(std::vector<T, ALLOCATOR>& out, int64_t count, const char* what) {
    if (count < 0 || static_cast<uint64_t>(count) > in.left / sizeof(T)) return fail(what);
    out.resize(static_cast<size_t>(count));
    return out.empty() || in.take(out.data(), sizeof(T) * out.size()) || fail(what);
  }
  template <class T, class ALLOCATOR>
  bool all(const std::vector<T, ALLOCATOR>& items, bool (*ok)(const T&), const char* what) {
    return std::all_of(items.begin(), items.end(), ok) || fail(what);
  }
  bool offers(std::vector<CONTRACT_OFFER_RECORD>& out) {
    int16_t count = 0;
    if (!in.take(&count, 2) || count < 0) return fail("CONTRACT_MANAGER::load_from_disk() : cannot read offers count");
    return records(out, count, "CONTRACT_MANAGER::load_from_disk() : cannot read offer") &&
           all(out, offer_ok, "CONTRACT_MANAGER::load_from_disk() : cannot read offer");
  }
};

// An older 76-byte contract: no flag word, the satisfaction at 64 and the old grievance word
// (dropped) at 65-68; the last seven bytes follow.
STAFF_CONTRACT from_old_layout(const uint8_t* old) {
  STAFF_CONTRACT c = STAFF_CONTRACT::empty();
  auto* bytes = reinterpret_cast<uint8_t*>(&c);
  std::memcpy(bytes, old, 64);
  std::memset(bytes + 64, 0, 4);   // flags
  bytes[68] = old[64];             // satisfaction
  std::memset(bytes + 69, 0, 4);   // grievances
  std::memcpy(bytes + 73, old + 69, 7);
  return c;
}

bool read_contracts(READER& r, platform::HUGE_PAGE_VECTOR<STAFF_CONTRACT>& out, int64_t version) {
  int32_t n = 0;
  if (!r.int32(n, "CONTRACT_MANAGER::load_from_disk() : unable to read staff contracts sz")) return false;
  const char* bad = "CONTRACT_MANAGER::load_from_disk() : unable to load staff contracts";
  if (version >= FIRST_WITH_WHOLE_CONTRACTS) return r.records(out, n, bad);
  if (n < 0 || static_cast<uint64_t>(n) > r.in.left / OLD_CONTRACT_BYTES) return r.fail(bad);
  std::vector<uint8_t> old(static_cast<size_t>(n) * OLD_CONTRACT_BYTES);
  if (!old.empty() && !r.in.take(old.data(), old.size())) return r.fail(bad);
  out.resize(static_cast<size_t>(n));
  for (size_t i = 0; i < out.size(); ++i) out[i] = from_old_layout(old.data() + i * OLD_CONTRACT_BYTES);
  return true;
}

// Every person's contract indexes name a slot that was read.
bool indexes_ok(int32_t count) {
  if (!db_staff_runtime) return true;
  const int32_t people = std::min(db_staff_count, db_staff_runtime_count);
  for (int32_t i = 0; i < people; ++i) {
    const STAFF_RUNTIME& rt = db_staff_runtime[i];
    if (rt.main_contract < -1 || rt.main_contract >= count || rt.loan_contract < -1 || rt.loan_contract >= count)
      return false;
  }
  return true;
}

}  // namespace

bool CONTRACT_MANAGER::load_from_bytes(const uint8_t* data, size_t size) {
  quiet_.clear();
  READER r{ENTRY_IN{data, size}};
  const int64_t version = save_version_magnitude();
  std::vector<SQUAD_STATUS_OFFER> promises;
  platform::HUGE_PAGE_VECTOR<STAFF_CONTRACT> read;
  std::vector<DECISION_DATE> decisions;
  std::vector<CONTRACT_OFFER_RECORD> offers, kept;
  int32_t count = 0, current = 0;
  bool ok = true;
  if (version >= FIRST_WITH_PROMISES) {
    const char* bad = "CONTRACT_MANAGER::load_from_disk() : unable to load squad_status_offers";
    ok = r.int32(count, "CONTRACT_MANAGER::load_from_disk() : unable to read squad_status_offers_sz") &&
         r.records(promises, count, bad) && r.all(promises, promise_ok, bad);
  }
  ok = ok && read_contracts(r, read, version) &&
       r.all(read, contract_ok, "CONTRACT_MANAGER::load_from_disk() : unable to load staff contracts") &&
       (indexes_ok(static_cast<int32_t>(read.size())) ||
        r.fail("CONTRACT_MANAGER::load_from_disk() : unable to load staff contracts"));
  ok = ok && r.int32(count, "CONTRACT_MANAGER::load_from_disk() : cannot read number of decision dates") &&
       r.records(decisions, count, "CONTRACT_MANAGER::load_from_disk() : cannot read decision dates") &&
       r.all(decisions, decision_ok, "CONTRACT_MANAGER::load_from_disk() : cannot read decision dates");
  ok = ok && r.int32(current, "CONTRACT_MANAGER::load_from_disk() : cannot read current decision index") &&
       ((current >= 0 && current <= static_cast<int32_t>(decisions.size())) ||
        r.fail("CONTRACT_MANAGER::load_from_disk() : cannot read current decision index"));
  ok = ok && r.offers(offers) && r.offers(kept);
  uint8_t format = 0;
  const bool has_version = ok && r.in.take(&format, 1);
  if (ok && has_version && (format != FORMAT_VERSION || r.in.left != 0))
    ok = r.fail("CONTRACT_MANAGER::load_from_disk() : cannot read offer");
  if (!ok) {
    report_load(r.failed, __LINE__);
    return false;
  }
  if (!has_version) {
    // Offers of older saves that end before 2000 end on 1 June 2002.
    for (CONTRACT_OFFER_RECORD& o : offers)
      if (o.terms.end_date.year < 2000) o.terms.end_date = DATE::from_day_month_year(1, 5, 2002);
  }
  squad_status_offers = std::move(promises);
  contracts = std::move(read);
  free_hint_ = 0;
  contracts_capacity = static_cast<int32_t>(contracts.size());
  decision_dates = std::move(decisions);
  current_decision = current;
  decision_dates_unsorted = 0;
  contract_offers.assign(std::move(offers));
  kept_offers = std::move(kept);
  repair_after_load();
  return true;
}

// An offer made for a deal names a deal the market holds, with its serial; one made directly
// names none. (A held offer may outlive its deal: it is dropped when held offers come back.)
bool CONTRACT_MANAGER::offers_name_market_offers() const {
  const TRANSFER_MANAGER* market = current_transfer_manager;
  for (const CONTRACT_OFFER_RECORD& o : contract_offers) {
    if (o.offer_id == -1) continue;
    const TRANSFER_OFFER* offer = market ? market->get_offer_slot(o.offer_id) : nullptr;
    if (!offer || offer->person_id != o.terms.staff_id) {
      report_load("CONTRACT_MANAGER::load_from_disk() : cannot read offer", __LINE__);
      return false;
    }
  }
  return true;
}

void CONTRACT_MANAGER::repair_after_load() {
  if (!db_staff_runtime) return;
  const int32_t people = std::min(db_staff_count, db_staff_runtime_count);
  for (int32_t i = 0; i < people; ++i) {
    STAFF_RUNTIME& rt = db_staff_runtime[i];
    if (rt.main_contract >= 0) contracts[static_cast<size_t>(rt.main_contract)].staff_id = i;
    if (rt.loan_contract < 0) continue;
    STAFF_CONTRACT& loan = contracts[static_cast<size_t>(rt.loan_contract)];
    if (rt.main_contract < 0) {
      STAFF* person = &db_staff[i];
      for (int32_t c = 0; c < db_club_count; ++c) {
        CLUB* club = &db_clubs[c];
        if (club_is_national_side(club)) continue;
        for (STAFF*& place : club->squad)
          if (place == person) place = nullptr;
      }
      loan = STAFF_CONTRACT::empty();
      rt.loan_contract = -1;
      continue;
    }
    const STAFF_CONTRACT& main = contracts[static_cast<size_t>(rt.main_contract)];
    if (main.end_date < loan.end_date) loan.end_date = main.end_date;
  }
}

bool CONTRACT_MANAGER::load_from_disk(const char* archive) {
  std::vector<uint8_t> bytes;
  if (!archive || !saved_entry_read(archive, CONTRACT_ENTRY_NAME, LARGEST_ENTRY, bytes)) {
    report_load("CONTRACT_MANAGER::load_from_disk() : unable to open save game", __LINE__);
    return false;
  }
  return load_from_bytes(bytes.data(), bytes.size());
}

std::vector<uint8_t> CONTRACT_MANAGER::save_bytes() {
  sort_decisions();
  ENTRY_OUT out;
  out.put_int(static_cast<int32_t>(squad_status_offers.size()));
  out.put(squad_status_offers.data(), squad_status_offers.size() * sizeof(SQUAD_STATUS_OFFER));
  out.put_int(static_cast<int32_t>(contracts.size()));
  out.put(contracts.data(), contracts.size() * sizeof(STAFF_CONTRACT));
  out.put_int(static_cast<int32_t>(decision_dates.size()));
  out.put(decision_dates.data(), decision_dates.size() * sizeof(DECISION_DATE));
  out.put_int(current_decision);
  const auto put_offers = [&out](const auto& list) {
    const auto count = static_cast<int16_t>(list.size());
    out.put(&count, 2);
    for (const CONTRACT_OFFER_RECORD& r : list) out.put(&r, sizeof r);
  };
  put_offers(contract_offers);
  put_offers(kept_offers);
  out.put(&FORMAT_VERSION, 1);
  return std::move(out.bytes);
}

bool CONTRACT_MANAGER::save_to_disk(const char* archive) {
  // An offer list longer than its int16 count could say would be written wrong: refuse the save.
  if (contract_offers.size() > INT16_MAX || kept_offers.size() > INT16_MAX) {
    report_save("CONTRACT_MANAGER::save_to_disk() : cannot write offers count", __LINE__);
    return false;
  }
  const std::vector<uint8_t> bytes = save_bytes();
  if (!archive || !saved_entry_write(archive, CONTRACT_ENTRY_NAME, bytes)) {
    report_save("CONTRACT_MANAGER::save_to_disk() : unable to open save game", __LINE__);
    return false;
  }
  return true;
}

void CONTRACT_MANAGER::sort_decisions() {
  if (!decision_dates_unsorted) return;
  const auto from = decision_dates.begin() + std::min<size_t>(static_cast<size_t>(current_decision), decision_dates.size());
  std::stable_sort(from, decision_dates.end(), decision_date_before);
  decision_dates_unsorted = 0;
}

void CONTRACT_MANAGER::compact_decisions() {
  const size_t done = std::min<size_t>(static_cast<size_t>(current_decision), decision_dates.size());
  const bool counted = answers_.holds_for(decision_dates, current_decision);
  decision_dates.erase(decision_dates.begin(), decision_dates.begin() + static_cast<std::ptrdiff_t>(done));
  current_decision = 0;
  // Only the decisions already run went: the answers waiting are as they were.
  answers_.written(counted, -1, 0, decision_dates, current_decision);
}
