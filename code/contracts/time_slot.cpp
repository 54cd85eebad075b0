// The contract manager's share of each time slot: the Morning's date marks, the Evening's walk
// over every person (value, loans and trials that end, contracts that turn rolling) and the due
// contract decisions at the end of every slot.
#include <algorithm>

#include "code/contracts/manager.h"
#include "code/contracts/module.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/staff_runtime.h"
#include "code/game/modules.h"
#include "code/transfers/observer.h"

namespace {

CLUB* club_by_id(int32_t id) { return id >= 0 && id < db_club_count ? &db_clubs[id] : nullptr; }

// A value kept at the minimum release fee while a release clause is in force.
int32_t capped_value(int32_t value, const STAFF_CONTRACT& c) {
  return c.release_fee_applies() && value > c.release_fee ? c.release_fee : value;
}

bool promise_lapsed(const SQUAD_STATUS_OFFER& p, const DATE& today) {
  const STAFF* manager = p.manager >= 0 && p.manager < db_staff_count ? &db_staff[p.manager] : nullptr;
  const int days = 2 * (25 - (manager ? manager->loyalty : 0));
  const DATE date = p.date;
  return date.add_days(static_cast<int16_t>(days)) < today;
}

}  // namespace

void report_contract_event(MARKET_EVENT_KIND kind, const STAFF_CONTRACT& c) {
  if (!market_observer) return;
  MARKET_EVENT e{};
  e.kind = kind;
  e.person_id = c.staff_id;
  e.from_club = c.club_id;
  e.to_club = c.club_id;
  e.fee = c.wage;
  e.offer_id = -1;
  e.state = static_cast<int8_t>(c.contract_type());
  market_observer(e);
}

void CONTRACT_MANAGER::process_time_slot(const DATE& today, int slot, int process_people) {
  if (slot == 0) set_first_marks(today);
  if (slot == 2) {
    // Squad-status promises lapse after twice (25 - the manager's loyalty) days.
    auto& promises = squad_status_offers;
    promises.erase(std::remove_if(promises.begin(), promises.end(),
                                  [&today](const SQUAD_STATUS_OFFER& p) { return promise_lapsed(p, today); }),
                   promises.end());
    std::sort(promises.begin(), promises.end(), squad_status_offer_before);
    if (process_people == 1) {
      for (int32_t i = 0; i < db_staff_count; ++i) evening_person(&db_staff[i], today);
    }
    if (today.day == 36 || today.day == 200) compact_decisions();
  }
  sort_decisions();
  // The due decisions are taken by the contract offers' answers, which come with the offers.
}

void CONTRACT_MANAGER::evening_person(STAFF* person, const DATE& today) {
  STAFF_CONTRACT* c = get_contract(person);
  if (!game_running) {
    // The run-in before the game starts only turns ended contracts rolling.
    if (c && c->end_date == today && !c->is_rolling()) {
      c->set_type(CONTRACT_ROLLING);
      report_contract_event(MARKET_CONTRACT_ROLLING, *c);
    }
    return;
  }
  CLUB* k = c ? club_by_id(c->club_id) : nullptr;
  const bool playing = job_is_playing(person->club_job);
  if (k && c && playing && human_controls_club(k, 1, 1)) {
    if ((c->listing & LISTING_VALUE_REVIEW) && person->player)
      person->value = capped_value(get_player_value(person, k, 0, -1, 1), *c);
  } else if (playing) {
    if (today.day % 2 == 1 && c) {
      c->listing = static_cast<uint8_t>(c->listing | LISTING_VALUE_REVIEW);
      person->value = capped_value(get_player_value(person, k, 0, -1, 0), *c);
    }
  } else if (c) {
    c->listing = static_cast<uint8_t>(c->listing | LISTING_VALUE_REVIEW);
    person->value = get_player_value(person, k, 0, -1, 0);
  }
  if (!k || !c) person->value = 0;

  if (STAFF_CONTRACT* loan = get_loan_contract(person); loan && loan->end_date == today) {
    if (!person->club) {
      db_staff_runtime[person->id].loan_contract = -1;
    } else {
      report_contract_event(MARKET_CONTRACT_ENDED, *loan);
      end_loan(person);
    }
  }
  c = get_contract(person);
  if (!c) return;
  // Offers of new contracts as a contract runs down, the news of it and the decisions to leave
  // come with the contract offers; here the contract runs on to its end.
  const int kind = c->contract_type();
  if (kind != CONTRACT_ROLLING && kind != CONTRACT_TRIAL && c->end_date < today && kind == CONTRACT_FIXED) {
    c->set_type(CONTRACT_ROLLING);
    report_contract_event(MARKET_CONTRACT_ROLLING, *c);
  }
  if (c->end_date == today) end_of_contract(person, c, today);
}

void CONTRACT_MANAGER::end_of_contract(STAFF* person, STAFF_CONTRACT* c, const DATE&) {
  if (c->contract_type() == CONTRACT_TRIAL) {
    CLUB* club = club_by_id(c->club_id);
    report_contract_event(MARKET_CONTRACT_ENDED, *c);
    release_contract(person);
    if (club) club_remove_staff(club, person, nullptr, true, false);
    return;
  }
  if (c->contract_type() != CONTRACT_ROLLING) {
    c->set_type(CONTRACT_ROLLING);
    report_contract_event(MARKET_CONTRACT_ROLLING, *c);
  }
  // A player who decided to leave goes onto the free-transfer list with the free transfers.
}
