// The contracts tests' fixture: the small world with run-time records and a manager of its own.
#include "tests/code/contracts/contract_world.h"

#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/staff_runtime.h"
#include "code/game/modules.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "tests/support/test_env.h"

namespace test {

std::vector<MARKET_EVENT> ContractTest::told_;

ContractTest::ContractTest() {
  current_date = DATE::from_day_month_year(1, 6, 2001);
  time_of_day = 0;
  utils_seed_random(82);
  allocate_contract_runtimes();
  renew();
  // The club jobs' writer tells the manager, as the contracts module has it do in a game.
  game_services.contract_standing_changed = [](const STAFF* p) { current_contract_manager->watch(p); };
  told_.clear();
  market_observer = [](const MARKET_EVENT& e) { told_.push_back(e); };
  take_message_boxes();
}

ContractTest::~ContractTest() {
  market_observer = nullptr;
  game_services.contract_standing_changed = nullptr;
  current_contract_manager = nullptr;
  contracts_.reset();
  staff_runtime_free();
  game_running = 0;
  current_date = DATE::from_day_month_year(1, 0, 2001);
  time_of_day = 0;
  take_message_boxes();
}

void ContractTest::renew() {
  current_contract_manager = nullptr;
  contracts_ = std::make_unique<CONTRACT_MANAGER>();
  current_contract_manager = contracts_.get();
}

void allocate_contract_runtimes() {
  staff_runtime_allocate(db_staff_count);
  for (int32_t i = 0; i < db_staff_runtime_count; ++i) db_staff_runtime[i].main_contract = db_staff_runtime[i].loan_contract = -1;
}

STAFF_CONTRACT& ContractTest::give(int p, int c, const DATE& start, const DATE& end, int job) {
  return give_contract(*contracts_, world_, p, c, start, end, job);
}

STAFF_CONTRACT& give_contract(CONTRACT_MANAGER& contracts, SmallWorld& world, int p, int c, const DATE& start,
                              const DATE& end, int job) {
  STAFF& person = world.person(p);
  CLUB& club = world.club(c);
  if (job == 11 && !person.player) world.make_player(person, 100, 3000);
  if (person.club != &club) club_add_staff(&club, &person, job, &start, true, false);
  const int32_t slot = contracts.get_free_staff_contract_space(true);
  EXPECT_GE(slot, 0);
  db_staff_runtime[p].main_contract = slot;
  STAFF_CONTRACT& contract = contracts.contracts[static_cast<size_t>(slot)];
  contract = STAFF_CONTRACT::empty();
  contract.staff_id = p;
  contract.club_id = club.id;
  contract.start_date = start;
  contract.end_date = end;
  contract.set_type(CONTRACT_FIXED);
  contract.wage = 1000;
  contract.listing = LISTING_VALUE_REVIEW;
  contracts.watch(&person);
  return contract;
}

void ContractTest::evening(const DATE& date) { run_contract_day(*contracts_, date); }

void run_contract_day(CONTRACT_MANAGER& contracts, const DATE& date) {
  current_date = date;
  game_running = 1;
  contracts.process_time_slot(date, 0, 1);
  contracts.process_time_slot(date, 2, 1);
}

}  // namespace test
