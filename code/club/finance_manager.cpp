// The finance manager: its records, finance.dat, the Evening's pass over the clubs and the season
// roll-over of a competition group.
#include "code/club/finance_manager.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "code/club/finance_services.h"
#include "code/club/finance_util.h"
#include "code/comp/comp_table.h"
#include "code/comp/key_nation.h"
#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/database/nationality.h"
#include "code/game/game.h"
#include "code/game/saved_entry.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"
#include "framework/utils.h"

FINANCE_MANAGER* current_finance_manager = nullptr;

namespace {

constexpr int SUNDAY = 6;
constexpr int MOST_SALES_ROUND = 8;
constexpr float MOST_TICKET_SHARE = 0.875f;

bool nation_played(const NATION* nation) { return nation && (nation->flags & 3) != 0; }
bool lower_pool(const CLUB_COMP* division) {
  return division && named_index::A_LOWER_DIVISION >= 0 && division->id == named_index::A_LOWER_DIVISION;
}

// A read record that the game can trust: its own club, states and counters in their ranges.
bool sound(const CLUB_FINANCE& record, int32_t index) {
  const float share = record.season_ticket_share;
  return record.club_id == index && record.crisis_state >= CRISIS_NONE &&
         record.crisis_state <= CRISIS_BANKERS_WARNING && record.sales_round >= 0 &&
         record.sales_round <= MOST_SALES_ROUND && record.neglect_points >= 0 && std::isfinite(share) && share >= 0 &&
         share <= MOST_TICKET_SHARE;
}

// Background clubs keep their balance within limits; the clamp is no booking.
void clamp_background(const CLUB* club, CLUB_FINANCE& record) {
  const int r = club->reputation;
  int64_t limit = 0;
  if (club->professional_status == finance::SEMI_PROFESSIONAL) limit = r <= 2500 ? 25000 : 250000;
  if (club->professional_status == finance::AMATEUR) limit = 10000;
  if (limit) {
    const int64_t balance = record.balance;  // a packed field: clamped through a copy
    record.balance = std::clamp<int64_t>(balance, -limit, limit);
    return;
  }
  constexpr int64_t LIMIT = 2250000;
  constexpr int64_t TURN = 175000;
  if (record.balance < -LIMIT)
    record.balance = finance::random(5) == 0 ? TURN : -LIMIT;
  else if (record.balance > LIMIT)
    record.balance = finance::random(5) == 0 ? -TURN : LIMIT;
}

}  // namespace

bool finance_is_linked_reserve(const CLUB* club) {
  int is_main = 1;
  return club && club->linked_club_flag && club_linked_club(club, &is_main, true) && is_main == 0;
}

FINANCE_CLUB_KIND finance_club_kind(const CLUB* club) {
  if (club_is_national_side(club)) return FINANCE_NATIONAL;
  if (!club->nation) return FINANCE_NO_NATION;
  const bool played = nation_played(club->nation);
  if (!club->division || (!played && club->reputation < 5000) || (played && lower_pool(club->division)))
    return FINANCE_BACKGROUND;
  return FINANCE_ACTIVE;
}

bool finance_monthly_club(const CLUB* club) {
  if (!club->division || !club->nation || finance_is_linked_reserve(club)) return false;
  return (nation_played(club->nation) && !lower_pool(club->division)) || club->reputation > 4999;
}

FINANCE_MANAGER::FINANCE_MANAGER(const char* archive) {
  records_.resize(db_club_count > 0 ? static_cast<size_t>(db_club_count) : 0);
  if (!archive || !load(archive)) create_records();
}

CLUB_FINANCE* FINANCE_MANAGER::record(int32_t index) {
  return index >= 0 && index < count() ? &records_[static_cast<size_t>(index)] : nullptr;
}

int32_t FINANCE_MANAGER::record_index(const CLUB* club) const {
  if (!club || club->id < 0 || club->id >= count()) {
    ERROR_REPORT();
    return -1;
  }
  int is_main = 1;
  const CLUB* linked = club->linked_club_flag ? club_linked_club(club, &is_main, true) : nullptr;
  return (linked && is_main == 0 ? linked : club)->id;
}

CLUB_FINANCE* FINANCE_MANAGER::get_club_finance(const CLUB* club) { return record(record_index(club)); }

const CLUB_FINANCE* FINANCE_MANAGER::get_club_finance(const CLUB* club) const {
  const int32_t index = record_index(club);
  return index >= 0 && index < count() ? &records_[static_cast<size_t>(index)] : nullptr;
}

void FINANCE_MANAGER::create_records() {
  for (int32_t i = 0; i < count(); ++i) finance_create_record(&db_clubs[i], records_[static_cast<size_t>(i)]);
}

void FINANCE_MANAGER::new_finances() {
  for (CLUB_FINANCE& r : records_) r.update_wage_bill();
}

std::vector<uint8_t> FINANCE_MANAGER::save_bytes() const {
  std::vector<uint8_t> bytes(records_.size() * sizeof(CLUB_FINANCE));
  if (!records_.empty()) std::memcpy(bytes.data(), records_.data(), bytes.size());
  return bytes;
}

bool FINANCE_MANAGER::load_bytes(const uint8_t* data, size_t size) {
  if (size != records_.size() * sizeof(CLUB_FINANCE)) return false;
  std::vector<CLUB_FINANCE> read(records_.size());
  if (size) std::memcpy(read.data(), data, size);
  for (size_t i = 0; i < read.size(); ++i)
    if (!sound(read[i], static_cast<int32_t>(i))) return false;
  records_.swap(read);
  return true;
}

int FINANCE_MANAGER::save(const char* archive) const {
  if (!archive || !saved_entry_write(archive, FINANCE_ENTRY_NAME, save_bytes())) {
    ERROR_REPORT();
    return 0;
  }
  return 1;
}

bool FINANCE_MANAGER::load(const char* archive) {
  std::vector<uint8_t> bytes;
  const size_t largest = records_.size() * sizeof(CLUB_FINANCE);
  if (saved_entry_read(archive, FINANCE_ENTRY_NAME, largest, bytes) && load_bytes(bytes.data(), bytes.size()))
    return true;
  // A game saved before the finances existed starts them fresh without a box; a damaged entry, or
  // one missing from a game saved with its digest, fails the load.
  if (saved_entry_exists(archive, FINANCE_ENTRY_NAME)) ERROR_REPORT();
  saved_entry_failed(archive, FINANCE_ENTRY_NAME, "finances");
  return false;
}

void FINANCE_MANAGER::daily_club(CLUB* club, const DATE& date) {
  CLUB_FINANCE* rec = record(club->id);
  if (!rec) return;
  if (finance_club_kind(club) == FINANCE_BACKGROUND) {
    clamp_background(club, *rec);
    return;
  }
  if (date.weekday() != SUNDAY) return;
  rec->update_wage_bill();
  rec->book(FIN_WAGES, rec->wage_bill);
  finance_pay_merchandising(club, *rec);
  bool booked = false;
  if (finance_season_ticket_days(club, &booked) > 0) {
    finance_sell_season_tickets(club, *rec, booked);
  } else {
    rec->season_tickets_sold = 0;
    rec->sales_round = 0;
  }
}

void FINANCE_MANAGER::crisis_days() {
  for (int32_t i = 0; i < count(); ++i) {
    CLUB* club = &db_clubs[i];
    if (club_is_national_side(club)) break;
    const CLUB_FINANCE& rec = records_[static_cast<size_t>(i)];
    if (rec.crisis_state != CRISIS_RECEIVERS && rec.crisis_state != CRISIS_BANKERS_WARNING) continue;
    if (!finance_monthly_club(club)) continue;
    const int32_t id = club->division->id;
    if (id >= 0 && id < comp_table_count() && !comp_table_get(id) && club->reputation <= 4249) continue;
    const int64_t odds = std::max<int64_t>(10, (11000 - club->reputation) / 250);
    monthly_club_step(club, finance::random(odds) == 0);
  }
}

void FINANCE_MANAGER::process_day(const DATE& date) {
  if (date < game_start_date) return;
  finance_relocations(date);
  for (int32_t i = 0; i < count(); ++i) {
    CLUB* club = &db_clubs[i];
    const FINANCE_CLUB_KIND kind = finance_club_kind(club);
    if (kind == FINANCE_NATIONAL) break;
    // A linked reserve side's money is its main club's: the main club pays it.
    if (kind == FINANCE_NO_NATION || finance_is_linked_reserve(club)) continue;
    daily_club(club, date);
  }
  if (date.month() == date.subtract_days(1).month()) {
    crisis_days();
    return;
  }
  for (int32_t i = 0; i < count(); ++i) {
    CLUB* club = &db_clubs[i];
    if (club_is_national_side(club)) break;
    if (finance_monthly_club(club)) monthly_step(club, records_[static_cast<size_t>(i)]);
  }
}

void FINANCE_MANAGER::end_season(int group) {
  if (current_date < game_start_date) return;
  for (int32_t i = 0; i < count(); ++i) {
    CLUB* club = &db_clubs[i];
    if (club_is_national_side(club)) break;
    if (!club->division || !club->nation || key_nation_entry_of(club->nation) != group) continue;
    if (!nation_played(club->nation) && club->reputation <= 4999) continue;
    CLUB_FINANCE& rec = records_[static_cast<size_t>(i)];
    finance_services.season_club_step(club, &rec);
    rec.close_season();
  }
}
