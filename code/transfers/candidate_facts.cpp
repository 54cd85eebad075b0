// The facts a window of the market's own steps keeps of every person (world reputation, nation, his
// club's nation, caps, age, whether staff searches can take him and his fixed contract's pay left), so
// that a search passes over plain misses without reading their records; a person moved is read again.
#include <algorithm>
#include <cstdint>

#include "code/contracts/staff_contract.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/transfers/planning.h"
#include "code/transfers/shortlists.h"

namespace {

// The nation's index among the nations, -1 for none; false for one outside them.
bool nation_index(const NATION* n, int16_t* out) {
  *out = -1;
  if (!n) return true;
  if (!db_nations || n < db_nations || n >= db_nations + db_nation_count) return false;
  *out = static_cast<int16_t>(n - db_nations);
  return true;
}

// Whether no staff search can take him, and what his fixed contract still owes (-1 none): the staff
// filters that read only his own records.
bool no_staff(const STAFF& p) {
  return !p.non_player || p.club_job == JOB_MANAGER || p.national_job == JOB_MANAGER || staff_is_human_manager(&p) ||
         planning::retirement_announced(&p);
}

int32_t fixed_pay_left(const STAFF& p) {
  const STAFF_CONTRACT* main = planning::main_contract(&p);
  if (!main || main->contract_type() != CONTRACT_FIXED) return -1;
  const int64_t w = static_cast<int64_t>(std::max(main->time_left(), 0)) * std::max(main->wage, 0) / 7;
  return static_cast<int32_t>(std::min<int64_t>(w, INT32_MAX));
}

CANDIDATE_FACTS facts_of(const STAFF& p, int32_t id) {
  CANDIDATE_FACTS f{0, -1, -1, 0, static_cast<uint8_t>(std::clamp<int>(p.age, 0, 255)), -1};
  if (!p.player) f.flags |= CANDIDATE_NO_PLAYER;
  else f.world = p.player->world_reputation;
  if (p.caps > 0) f.flags |= CANDIDATE_CAPPED;
  if (no_staff(p)) f.flags |= CANDIDATE_NO_STAFF;
  else f.fixed_pay_left = fixed_pay_left(p);
  const bool plain = p.id == id && nation_index(p.nation, &f.nation) &&
                     nation_index(p.club ? p.club->nation : nullptr, &f.club_nation);
  if (!plain) f.flags |= CANDIDATE_READ_RECORD;
  return f;
}

}  // namespace

void SHORTLIST_MANAGER::open_market_window() {
  market_window_open_ = true;
  facts_.clear();
}

void SHORTLIST_MANAGER::close_market_window() {
  market_window_open_ = false;
  facts_.clear();
}

void SHORTLIST_MANAGER::person_moved(const STAFF* person) {
  if (!person || person->id < 0 || static_cast<size_t>(person->id) >= facts_.size()) return;
  facts_[static_cast<size_t>(person->id)].flags |= CANDIDATE_READ_RECORD;
}

const CANDIDATE_FACTS* SHORTLIST_MANAGER::take_facts(int32_t person) {
  if (!market_window_open_ || person < 0 || person >= db_staff_count) return nullptr;
  if (facts_.empty()) {
    facts_.reserve(static_cast<size_t>(db_staff_count));
    for (int32_t id = 0; id < db_staff_count; ++id) facts_.push_back(facts_of(db_staff[id], id));
  }
  return static_cast<size_t>(person) < facts_.size() ? &facts_[static_cast<size_t>(person)] : nullptr;
}
