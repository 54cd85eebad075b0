// The facts a window of the market's own steps keeps of every person (reputations, nation, club,
// caps, age, whether staff searches can take him, his contract and his market state), so that a search
// passes over plain misses without reading their records; a person moved is read again.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "code/contracts/staff_contract.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/transfers/manager.h"
#include "code/transfers/market_records.h"
#include "code/transfers/market_services.h"
#include "code/transfers/planning.h"
#include "code/transfers/shortlists.h"
#include "platform/system.h"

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

bool future_transfer_marked(int32_t id) {
  const TRANSFER_STAFF_INFO* info = current_transfer_manager ? current_transfer_manager->staff_info(id) : nullptr;
  return info && (info->flags & TRANSFER_INFO_FUTURE_TRANSFER);
}

CANDIDATE_FACTS facts_of(const STAFF& p, int32_t id) {
  CANDIDATE_FACTS f{0, -1, -1, 0, static_cast<uint8_t>(std::clamp<int>(p.age, 0, 255)), -1, -1, -1, 0, 0, 0};
  if (!p.player) f.flags |= CANDIDATE_NO_PLAYER;
  else f.world = p.player->world_reputation;
  if (p.caps > 0) f.flags |= CANDIDATE_CAPPED;
  if (p.national_side) f.flags |= CANDIDATE_NATIONAL_SIDE;
  if (p.second_nation) f.flags |= CANDIDATE_SECOND_NATION;
  if (p.club) f.club = p.club->id;
  f.market = static_cast<uint8_t>(planning::interest(&p) & CANDIDATE_INTEREST);
  if (no_staff(p)) {
    f.flags |= CANDIDATE_NO_STAFF;
  } else {
    f.fixed_pay_left = fixed_pay_left(p);
    const STAFF_CONTRACT* main = planning::main_contract(&p);
    f.main_club = main ? main->club_id : -1;
    f.staff_best = static_cast<int16_t>(candidate_best_reputation(&p, true));
    if (market_services.has_pending_move(&p)) f.market |= CANDIDATE_PENDING_MOVE;
    if (future_transfer_marked(id)) f.market |= CANDIDATE_FUTURE_TRANSFER;
  }
  const bool plain = p.id == id && nation_index(p.nation, &f.nation) &&
                     nation_index(p.club ? p.club->nation : nullptr, &f.club_nation);
  if (!plain) f.flags |= CANDIDATE_READ_RECORD;
  return f;
}

// A difference between the facts kept and those the records give ends a checking run.
[[noreturn]] void facts_differ(int32_t id, const char* what, long kept, long now) {
  std::fprintf(stderr, "candidate facts of person %d differ from his records: %s kept %ld, now %ld\n", id, what, kept,
               now);
  std::abort();
}

}  // namespace

int candidate_best_reputation(const STAFF* v, bool non_player) {
  int current = 0, home = 0, world = 0;
  if (non_player && v->non_player) {
    current = v->non_player->current_reputation, home = v->non_player->home_reputation;
    world = v->non_player->world_reputation;
  } else if (!non_player && v->player) {
    current = v->player->current_reputation, home = v->player->home_reputation, world = v->player->world_reputation;
  }
  return std::max({current, home, world, static_cast<int>(static_cast<int16_t>(world / 2 + home / 2))});
}

void SHORTLIST_MANAGER::open_market_window() {
  market_window_open_ = true;
  facts_.clear();
  const char* check = platform::get_env("KZ_CHECK_CANDIDATE_FACTS");
  check_facts_ = check && *check && *check != '0';
}

void SHORTLIST_MANAGER::close_market_window() {
  market_window_open_ = false;
  facts_.clear();
}

void SHORTLIST_MANAGER::person_moved(const STAFF* person) {
  if (person) contract_changed(person->id);
}

void SHORTLIST_MANAGER::contract_changed(int32_t person) {
  if (person >= 0 && static_cast<size_t>(person) < facts_.size())
    facts_[static_cast<size_t>(person)].flags |= CANDIDATE_READ_RECORD;
}

void SHORTLIST_MANAGER::interest_changed(const STAFF* person) {
  if (!person || person->id < 0 || static_cast<size_t>(person->id) >= facts_.size()) return;
  uint8_t& market = facts_[static_cast<size_t>(person->id)].market;
  market = static_cast<uint8_t>((market & ~CANDIDATE_INTEREST) | (planning::interest(person) & CANDIDATE_INTEREST));
}

void SHORTLIST_MANAGER::future_transfer_changed(int32_t person, bool on) {
  if (person < 0 || static_cast<size_t>(person) >= facts_.size()) return;
  CANDIDATE_FACTS& f = facts_[static_cast<size_t>(person)];
  if (f.flags & CANDIDATE_NO_STAFF) return;
  f.market = static_cast<uint8_t>(on ? f.market | CANDIDATE_FUTURE_TRANSFER : f.market & ~CANDIDATE_FUTURE_TRANSFER);
}

const CANDIDATE_FACTS* SHORTLIST_MANAGER::take_facts(int32_t person) {
  if (!market_window_open_ || person < 0 || person >= db_staff_count) return nullptr;
  if (facts_.empty()) {
    facts_.reserve(static_cast<size_t>(db_staff_count));
    for (int32_t id = 0; id < db_staff_count; ++id) facts_.push_back(facts_of(db_staff[id], id));
  }
  return static_cast<size_t>(person) < facts_.size() ? &facts_[static_cast<size_t>(person)] : nullptr;
}

bool SHORTLIST_MANAGER::permit_plainly_needed(int16_t nation, const CLUB* club) {
  TRANSFER_MANAGER* market = current_transfer_manager;
  if (!market || !club || !db_nations || nation < 0 || nation >= db_nation_count || club->nation < db_nations ||
      club->nation >= db_nations + db_nation_count)
    return market != nullptr;
  const auto nations = static_cast<size_t>(db_nation_count);
  if (permits_.size() != nations * nations) permits_.assign(nations * nations, -1);
  int8_t& known = permits_[static_cast<size_t>(club->nation - db_nations) * nations + static_cast<size_t>(nation)];
  if (known < 0) {
    STAFF probe{};
    probe.nation = &db_nations[nation];
    known = market->needs_work_permit(&probe, club, true) ? 1 : 0;
  }
  return known == 1;
}

void SHORTLIST_MANAGER::check_facts(int32_t person) {
  if (person < 0 || static_cast<size_t>(person) >= facts_.size()) return;
  const CANDIDATE_FACTS& kept = facts_[static_cast<size_t>(person)];
  if (kept.flags & CANDIDATE_READ_RECORD) return;
  const CANDIDATE_FACTS now = facts_of(db_staff[person], person);
  if (now.flags != kept.flags) facts_differ(person, "flags", kept.flags, now.flags);
  if (now.world != kept.world) facts_differ(person, "world reputation", kept.world, now.world);
  if (now.nation != kept.nation) facts_differ(person, "nation", kept.nation, now.nation);
  if (now.club_nation != kept.club_nation) facts_differ(person, "club's nation", kept.club_nation, now.club_nation);
  if (now.age != kept.age) facts_differ(person, "age", kept.age, now.age);
  if (now.club != kept.club) facts_differ(person, "club", kept.club, now.club);
  if (now.market != kept.market) facts_differ(person, "market state", kept.market, now.market);
  if (now.fixed_pay_left != kept.fixed_pay_left) facts_differ(person, "fixed pay left", kept.fixed_pay_left, now.fixed_pay_left);
  if (now.main_club != kept.main_club) facts_differ(person, "main contract's club", kept.main_club, now.main_club);
  if (now.staff_best != kept.staff_best) facts_differ(person, "staff reputation", kept.staff_best, now.staff_best);
}
