// transfer.dat, the market's entry in a saved game, little-endian, in this order: the offer slots
// and offers, the counter-proposal slots and records, the 150 decision lists, the ring's day index,
// day and slot, the shortlists' block, the next transfer id, past and future transfers, the staff
// bytes, instalments, the three clause lists, the club bytes, the free-transfer list (5-byte entries
// in saves before 253,955), work permits and loan terms. Everything read is checked before the
// market takes it: counts against the bytes and tables, every id against the table it indexes, the
// offers against their slots, links and counter-proposals, the ring against the offers. A fault
// refuses the whole entry and leaves the market empty.
#include <algorithm>
#include <cstring>
#include <vector>

#include "code/contracts/staff_contract.h"
#include "code/database/db_tables.h"
#include "code/game/save_version.h"
#include "code/game/saved_entry.h"
#include "code/transfers/manager.h"
#include "code/transfers/shortlists.h"
#include "framework/message_box.h"

namespace {

// No game comes near these: a larger count is a damaged file.
constexpr int32_t MOST_OFFER_SLOTS = 1 << 20;
constexpr size_t LARGEST_ENTRY = size_t{512} << 20;
constexpr int64_t FIRST_WITH_WHOLE_FREE_ENTRIES = 253955;
constexpr size_t OLD_FREE_ENTRY_BYTES = 5;
constexpr int16_t MOST_SHORT_COUNT = INT16_MAX;

bool staff_id_ok(int32_t id) { return id >= 0 && id < db_staff_count; }
bool club_id_ok(int32_t id) { return id >= 0 && id < db_club_count; }
bool club_or_none(int32_t id) { return id == -1 || club_id_ok(id); }
bool nation_id_ok(int32_t id) { return id >= 0 && id < db_nation_count; }
bool date_ok(const DATE& d) {
  return d.year >= 0 && d.leap == date_is_leap_year(d.year) && d.day >= 0 && d.day < 365 + d.leap;
}

void report_load(const char* what, int line) {
  debug_info_box("Load Game Error",
                 "The save game is corrupted and cannot be loaded.\nDebug Info: <%s - File debug info>\nThis is "
                 "usually caused either by errors during saving or bad sectors on the hard-disk.",
                 __FILE__, line, what);
}

void report_save(const char* what, int line) {
  debug_info_box("Save Game Error",
                 "Unable to Save Game.\nDebug Info: <%s - File debug info>\nPlease ensure that you have adequate "
                 "harddisk space and no data files in the Tarvello directory are in use by another application "
                 "(such as a save game editor).",
                 __FILE__, line, what);
}

}  // namespace

// The entry taken apart from the front; the first fault is kept for the box.
struct TRANSFER_READER {
  ENTRY_IN in;
  const char* failed = nullptr;

  bool fail(const char* what) {
    if (!failed) failed = what;
    return false;
  }
  bool check(bool ok, const char* what) { return ok || fail(what); }
  bool int32(int32_t& value, const char* what) { return check(in.take_int(value), what); }
  bool count16(int16_t& value, const char* what) { return check(in.take(&value, 2) && value >= 0, what); }
  bool bytes(void* out, size_t size, const char* what) { return check(size == 0 || in.take(out, size), what); }
  // `count` records of T, after checking the count against the bytes left.
  template <class T>
  bool records(std::vector<T>& out, int64_t count, const char* what) {
    if (count < 0 || static_cast<uint64_t>(count) > in.left / sizeof(T)) return fail(what);
    out.resize(static_cast<size_t>(count));
    return bytes(out.data(), sizeof(T) * out.size(), what);
  }
  template <class T>
  bool counted32(std::vector<T>& out, const char* what) {
    int32_t count = 0;
    return int32(count, what) && records(out, count, what);
  }
  template <class T>
  bool counted16(std::vector<T>& out, const char* what) {
    int16_t count = 0;
    return count16(count, what) && records(out, count, what);
  }
};

namespace {

template <class T>
void put_records(ENTRY_OUT& out, const std::vector<T>& records) {
  if (!records.empty()) out.put(records.data(), sizeof(T) * records.size());
}
template <class T>
void put_counted32(ENTRY_OUT& out, const std::vector<T>& records) {
  out.put_int(static_cast<int32_t>(records.size()));
  put_records(out, records);
}
void put_short(ENTRY_OUT& out, size_t value) {
  const auto v = static_cast<int16_t>(value);
  out.put(&v, 2);
}
template <class T>
bool put_counted16(ENTRY_OUT& out, const std::vector<T>& records) {
  if (records.size() > static_cast<size_t>(MOST_SHORT_COUNT)) return false;
  put_short(out, records.size());
  put_records(out, records);
  return true;
}

// The fields of an offer or counter-proposal that index tables, and its exchange players (each
// once).
bool offer_sound(const TRANSFER_OFFER& o) {
  if (!staff_id_ok(o.person_id) || !club_id_ok(o.club_id) || o.state < 0 || o.state >= OFFER_STATES) return false;
  if (o.decision_slot < 0 || o.decision_slot >= DECISION_SLOTS || !date_ok(o.decision_date)) return false;
  for (size_t i = 0; i < o.exchange_players.size(); ++i) {
    if (!staff_id_ok(o.exchange_players[i].staff_id)) return false;
    for (size_t j = 0; j < i; ++j)
      if (o.exchange_players[j].staff_id == o.exchange_players[i].staff_id) return false;
  }
  return true;
}

// Every group of linked offers is one shared list naming each of its offers once, all for one
// person.
bool links_sound(const std::vector<std::unique_ptr<TRANSFER_OFFER>>& offers) {
  for (const auto& offer : offers) {
    if (!offer || !offer->linked_offers) continue;
    const std::vector<int32_t>& ids = *offer->linked_offers;
    if (std::find(ids.begin(), ids.end(), offer->id) == ids.end()) return false;
    for (size_t i = 0; i < ids.size(); ++i) {
      const int32_t id = ids[i];
      if (id < 0 || static_cast<size_t>(id) >= offers.size() || !offers[id]) return false;
      if (offers[id]->linked_offers != offer->linked_offers || offers[id]->person_id != offer->person_id) return false;
      if (std::find(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(i), id) != ids.begin() + static_cast<std::ptrdiff_t>(i))
        return false;
    }
  }
  return true;
}

bool past_sound(const PAST_TRANSFER& p) {
  return staff_id_ok(p.staff_id) && club_or_none(p.to_club) && club_or_none(p.from_club);
}
bool instalment_sound(const INSTALMENT& i) { return club_id_ok(i.paying_club) && club_id_ok(i.receiving_club); }
bool next_sale_sound(const NEXT_SALE_CLAUSE& c) {
  return staff_id_ok(c.staff_id) && club_id_ok(c.buying_club) && club_id_ok(c.beneficiary_club);
}
bool appearance_sound(const APPEARANCE_CLAUSE& c) { return staff_id_ok(c.staff_id) && club_id_ok(c.beneficiary_club); }
bool free_entry_sound(const FREE_TRANSFER_ENTRY& e) { return staff_id_ok(e.staff_id); }
bool permit_sound(const WORK_PERMIT& p) { return (p.staff_id == -1 || staff_id_ok(p.staff_id)) && nation_id_ok(p.nation_id); }
bool loan_terms_sound(const STAFF_CONTRACT& c) { return staff_id_ok(c.staff_id) && club_id_ok(c.club_id); }

template <class T, class CHECK>
bool all_sound(const std::vector<T>& records, CHECK sound) {
  return std::all_of(records.begin(), records.end(), sound);
}

// The slots cut down to the last one in use.
void cut_to_last_used(std::vector<std::unique_ptr<TRANSFER_OFFER>>& slots) {
  while (!slots.empty() && !slots.back()) slots.pop_back();
}

}  // namespace

// ---- writing ----

bool TRANSFER_MANAGER::write_entry(ENTRY_OUT& out) {
  cut_to_last_used(offers_);
  offer_count_ = static_cast<int32_t>(std::count_if(offers_.begin(), offers_.end(), [](const auto& o) { return o != nullptr; }));
  out.put_int(offers_size());
  out.put_int(offer_count_);
  for (const auto& offer : offers_)
    if (offer) save_offer(*offer, out);
  cut_to_last_used(negotiations_);
  out.put_int(negotiations_size());
  out.put_int(negotiation_count_);
  for (const auto& record : negotiations_)
    if (record) save_offer(*record, out);
  // A list entry naming no offer would be passed over when its time came: it is not kept.
  for (std::vector<int32_t>& list : decision_lists_) {
    list.erase(std::remove_if(list.begin(), list.end(), [this](int32_t id) { return !get_offer_slot(id); }),
               list.end());
    if (list.size() > static_cast<size_t>(MOST_SHORT_COUNT)) return false;
    put_short(out, list.size());
    put_records(out, list);
  }
  out.put(&decision_index_, 1);
  out.put(&current_day_, sizeof current_day_);
  out.put(&current_tod_, 1);
  shortlists_->save(out);
  out.put_int(next_transfer_id_);
  put_counted32(out, past_transfers_);
  put_counted32(out, future_transfers_);
  put_records(out, staff_info_);
  if (!put_counted16(out, instalments_)) return false;
  put_counted32(out, next_sale_clauses_);
  put_counted32(out, first_team_apps_);
  put_counted32(out, international_apps_);
  put_records(out, club_info_);
  if (!put_counted16(out, free_transfer_list_)) return false;
  put_counted32(out, work_permits_);
  return put_counted16(out, loan_terms_);
}

bool TRANSFER_MANAGER::save_to_disk(const char* archive) {
  ENTRY_OUT out;
  if (!write_entry(out)) {
    report_save("TRANSFER_MANAGER::save_to_disk() : unable to save count", __LINE__);
    return false;
  }
  if (!archive || !saved_entry_write(archive, TRANSFER_ENTRY_NAME, out.bytes)) {
    report_save("TRANSFER_MANAGER::save_to_disk() : unable to open save game", __LINE__);
    return false;
  }
  return true;
}

// ---- reading ----

namespace {

// The offers, each in the slot its id names, in rising order.
bool read_offers(TRANSFER_READER& r, std::vector<std::unique_ptr<TRANSFER_OFFER>>& offers, int32_t& count) {
  int32_t size = 0;
  if (!r.int32(size, "TRANSFER_MANAGER::load_from_disk() : cannot read transfer_offers_sz") ||
      !r.check(size >= 0 && size <= MOST_OFFER_SLOTS, "TRANSFER_MANAGER::load_from_disk() : cannot read transfer_offers_sz") ||
      !r.int32(count, "TRANSFER_MANAGER::load_from_disk() : cannot read number_transfer_offers") ||
      !r.check(count >= 0 && count <= size, "TRANSFER_MANAGER::load_from_disk() : cannot read number_transfer_offers"))
    return false;
  offers.resize(static_cast<size_t>(size));
  int32_t last = -1;
  for (int32_t i = 0; i < count; ++i) {
    auto offer = std::make_unique<TRANSFER_OFFER>();
    if (!r.check(load_offer(r.in, *offer, &offers), "TRANSFER_MANAGER::load_from_disk() : unable to read transfer offer"))
      return false;
    if (!r.check(offer->id > last && offer->id < size && offer_sound(*offer), "TRANSFER_MANAGER::load_from_disk() : offer out of place"))
      return false;
    last = offer->id;
    offers[offer->id] = std::move(offer);
  }
  return r.check(links_sound(offers), "TRANSFER_MANAGER::load_from_disk() : linked offers do not agree");
}

// The counter-proposals, each in the slot its offer names.
bool read_negotiations(TRANSFER_READER& r, const std::vector<std::unique_ptr<TRANSFER_OFFER>>& offers,
                       std::vector<std::unique_ptr<TRANSFER_OFFER>>& negotiations, int32_t& count) {
  int32_t size = 0;
  if (!r.int32(size, "TRANSFER_MANAGER::load_from_disk() : cannot read transfer_negotiations_sz") ||
      !r.check(size >= 0 && size <= MOST_OFFER_SLOTS, "TRANSFER_MANAGER::load_from_disk() : cannot read transfer_negotiations_sz") ||
      !r.int32(count, "TRANSFER_MANAGER::load_from_disk() : cannot read number_transfer_negotiations") ||
      !r.check(count >= 0 && count <= size, "TRANSFER_MANAGER::load_from_disk() : cannot read number_transfer_negotiations"))
    return false;
  negotiations.resize(static_cast<size_t>(size));
  const char* misplaced = "TRANSFER_MANAGER::load_from_disk() : negotiation out of place";
  for (int32_t i = 0; i < count; ++i) {
    auto record = std::make_unique<TRANSFER_OFFER>();
    if (!r.check(load_offer(r.in, *record, nullptr), "TRANSFER_MANAGER::load_from_disk() : unable to read transfer negotiation"))
      return false;
    const int32_t id = record->id;
    const TRANSFER_OFFER* offer = id >= 0 && static_cast<size_t>(id) < offers.size() ? offers[id].get() : nullptr;
    const int32_t slot = offer ? offer->negotiation : -1;
    if (!r.check(offer && slot >= 0 && slot < size && !negotiations[slot] && offer_sound(*record), misplaced)) return false;
    negotiations[slot] = std::move(record);
  }
  for (const auto& offer : offers) {
    if (!offer || offer->negotiation == -1) continue;
    const int32_t slot = offer->negotiation;
    if (!r.check(slot >= 0 && slot < size && negotiations[slot] && negotiations[slot]->id == offer->id, misplaced))
      return false;
  }
  return true;
}

}  // namespace

bool TRANSFER_MANAGER::read_ring(TRANSFER_READER& r) {
  const char* what = "TRANSFER_MANAGER::load_from_disk() : unable to load list count";
  for (std::vector<int32_t>& list : decision_lists_) {
    int16_t n = 0;
    if (!r.count16(n, what) || !r.records(list, n, what)) return false;
    for (int32_t id : list)
      if (!r.check(get_offer_slot(id) != nullptr, "TRANSFER_MANAGER::load_from_disk() : decision list names no offer"))
        return false;
  }
  return r.bytes(&decision_index_, 1, "TRANSFER_MANAGER::load_from_disk() : unable to read current decision index") &&
         r.check(decision_index_ >= 0 && decision_index_ < DECISION_RING_DAYS,
                 "TRANSFER_MANAGER::load_from_disk() : unable to read current decision index") &&
         r.bytes(&current_day_, sizeof current_day_, "TRANSFER_MANAGER::load_from_disk() : unable to read current day") &&
         r.check(date_ok(current_day_), "TRANSFER_MANAGER::load_from_disk() : unable to read current day") &&
         r.bytes(&current_tod_, 1, "TRANSFER_MANAGER::load_from_disk() : unable to read current tod") &&
         r.check(current_tod_ >= 0 && current_tod_ < DECISION_SLOTS,
                 "TRANSFER_MANAGER::load_from_disk() : unable to read current tod");
}

// The next serial, above that of every offer and counter-proposal stored (or at its largest).
bool TRANSFER_MANAGER::read_serial(TRANSFER_READER& r) {
  const char* what = "TRANSFER_MANAGER::load_from_disk() : unable to read current transfer id";
  if (!r.int32(next_transfer_id_, what)) return false;
  const auto below = [this](const std::unique_ptr<TRANSFER_OFFER>& o) {
    return !o || (o->transfer_id >= 0 && (o->transfer_id < next_transfer_id_ || next_transfer_id_ == INT32_MAX));
  };
  return r.check(std::all_of(offers_.begin(), offers_.end(), below) &&
                     std::all_of(negotiations_.begin(), negotiations_.end(), below),
                 what);
}

// Before 253,955 an entry held the person and the expiry byte, without the compensation.
bool TRANSFER_MANAGER::read_free_transfers(TRANSFER_READER& r) {
  const char* what = "TRANSFER_MANAGER::load_from_disk() : unable to read free transfer staff structure";
  if (save_version_magnitude() >= FIRST_WITH_WHOLE_FREE_ENTRIES)
    return r.counted16(free_transfer_list_, what) && r.check(all_sound(free_transfer_list_, free_entry_sound), what);
  int16_t count = 0;
  if (!r.count16(count, "TRANSFER_MANAGER::load_from_disk() : unable to read free transfers count")) return false;
  free_transfer_list_.resize(static_cast<size_t>(count));
  for (FREE_TRANSFER_ENTRY& e : free_transfer_list_) {
    e.compensation = -1;
    if (!r.bytes(&e, OLD_FREE_ENTRY_BYTES, what) || !r.check(free_entry_sound(e), what)) return false;
  }
  return true;
}

// Past and future transfers, the staff bytes, instalments, clauses, club bytes, free transfers,
// permits and loan terms.
bool TRANSFER_MANAGER::read_records(TRANSFER_READER& r) {
  const auto future_sound = [this](const FUTURE_TRANSFER& f) { return get_offer_slot(f.offer_id) && date_ok(f.date); };
  return r.counted32(past_transfers_, "TRANSFER_MANAGER::load_from_disk() : unable to read past transfers") &&
         r.check(all_sound(past_transfers_, past_sound), "TRANSFER_MANAGER::load_from_disk() : unable to read past transfers") &&
         r.counted32(future_transfers_, "TRANSFER_MANAGER::load_from_disk() : unable to read future transfers") &&
         r.check(all_sound(future_transfers_, future_sound), "TRANSFER_MANAGER::load_from_disk() : unable to read future transfers") &&
         r.bytes(staff_info_.data(), sizeof(TRANSFER_STAFF_INFO) * staff_info_.size(),
                 "TRANSFER_MANAGER::load_from_disk() : unable to read staff info") &&
         r.counted16(instalments_, "TRANSFER_MANAGER::load_from_disk() : unable to read monthly installment") &&
         r.check(all_sound(instalments_, instalment_sound), "TRANSFER_MANAGER::load_from_disk() : unable to read monthly installment") &&
         r.counted32(next_sale_clauses_, "TRANSFER_MANAGER::load_from_disk() : unable to read next sale percentages") &&
         r.check(all_sound(next_sale_clauses_, next_sale_sound), "TRANSFER_MANAGER::load_from_disk() : unable to read next sale percentages") &&
         r.counted32(first_team_apps_, "TRANSFER_MANAGER::load_from_disk() : unable to read first team apps") &&
         r.check(all_sound(first_team_apps_, appearance_sound), "TRANSFER_MANAGER::load_from_disk() : unable to read first team apps") &&
         r.counted32(international_apps_, "TRANSFER_MANAGER::load_from_disk() : unable to read international team apps") &&
         r.check(all_sound(international_apps_, appearance_sound), "TRANSFER_MANAGER::load_from_disk() : unable to read international team apps") &&
         r.bytes(club_info_.data(), sizeof(TRANSFER_CLUB_INFO) * club_info_.size(),
                 "TRANSFER_MANAGER::load_from_disk() : unable to read club info list") &&
         read_free_transfers(r) &&
         r.counted32(work_permits_, "TRANSFER_MANAGER::load_from_disk() : unable to read work permits") &&
         r.check(all_sound(work_permits_, permit_sound), "TRANSFER_MANAGER::load_from_disk() : unable to read work permits") &&
         r.counted16(loan_terms_, "TRANSFER_MANAGER::load_from_disk() : unable to read contract") &&
         r.check(all_sound(loan_terms_, loan_terms_sound), "TRANSFER_MANAGER::load_from_disk() : unable to read contract");
}

// The loaded offers chained by person, the people they carry in exchange counted, and the
// negotiations that carry anybody.
void TRANSFER_MANAGER::chain_loaded_offers() {
  carrying_negotiations_ = static_cast<int32_t>(std::count_if(negotiations_.begin(), negotiations_.end(), carries_exchange));
  for (int32_t slot = 0; slot < offers_size(); ++slot) {
    const TRANSFER_OFFER* offer = offers_[static_cast<size_t>(slot)].get();
    if (!offer) continue;
    person_slots_.add(offer->person_id, slot);
    for (const EXCHANGE_ENTRY& e : offer->exchange_players)
      if (e.staff_id >= 0 && static_cast<size_t>(e.staff_id) < exchange_counts_.size()) ++exchange_counts_[static_cast<size_t>(e.staff_id)];
  }
}

bool TRANSFER_MANAGER::read_entry(const uint8_t* data, size_t size, const char** failed) {
  release();
  TRANSFER_READER r{ENTRY_IN{data, size}};
  const bool ok = read_offers(r, offers_, offer_count_) &&
                  read_negotiations(r, offers_, negotiations_, negotiation_count_) && read_ring(r) &&
                  r.check(shortlists_->load(r.in), "TRANSFER_MANAGER::load_from_disk() : cannot create shortlist manager") &&
                  read_serial(r) && read_records(r) &&
                  r.check(r.in.left == 0, "TRANSFER_MANAGER::load_from_disk() : bytes after the last item");
  if (ok) {
    chain_loaded_offers();
    return true;
  }
  if (failed) *failed = r.failed;
  release();
  return false;
}

bool TRANSFER_MANAGER::load_from_disk(const char* archive) {
  release();
  std::vector<uint8_t> bytes;
  if (!archive || !saved_entry_read(archive, TRANSFER_ENTRY_NAME, LARGEST_ENTRY, bytes)) {
    report_load("TRANSFER_MANAGER::load_from_disk() : unable to open save game", __LINE__);
    return false;
  }
  const char* failed = nullptr;
  if (read_entry(bytes.data(), bytes.size(), &failed)) return true;
  report_load(failed ? failed : "TRANSFER_MANAGER::load_from_disk()", __LINE__);
  return false;
}
