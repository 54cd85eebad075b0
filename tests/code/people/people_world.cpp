// The people tests' world set up with run-time records, preferences and a fake contract store
// behind the people services, squad players made to order, and everything put back after.
#include "tests/code/people/people_world.h"

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/staff_runtime.h"
#include "framework/game_entry.h"

namespace test {

std::vector<int32_t> PeopleWorld::considered;
int16_t PeopleWorld::confidence = 0;

namespace {
PeopleWorld* current = nullptr;

STAFF_CONTRACT* contract_of(const STAFF* person) {
  if (!current || !person || person->id < 0 || person->id >= db_staff_count) return nullptr;
  STAFF_CONTRACT& contract = current->contract(person->id);
  return contract.club_id >= 0 ? &contract : nullptr;
}
}  // namespace

PeopleWorld::PeopleWorld() : PeopleWorld(SmallWorld::Sizes{}) {}

PeopleWorld::PeopleWorld(const SmallWorld::Sizes& sizes) : world_(sizes), saved_date_(current_date) { set_up(); }

void PeopleWorld::set_up() {
  current = this;
  contracts_.assign(static_cast<size_t>(db_staff_count), STAFF_CONTRACT::empty());
  staff_runtime_allocate(db_staff_count);
  db_preferences_allocate(db_staff_count);
  for (int32_t i = 0; i < db_staff_count; ++i) {
    db_staff_preferences[i].id = i;
    db_staff[i].preferences = &db_staff_preferences[i];
  }
  considered.clear();
  confidence = 5000;
  people_services_reset();
  PEOPLE_SERVICES& s = people_services;
  s.main_contract = contract_of;
  s.club_contract = [](const STAFF* person, const CLUB* club) -> STAFF_CONTRACT* {
    STAFF_CONTRACT* contract = contract_of(person);
    return contract && club && contract->club_id == club->id ? contract : nullptr;
  };
  s.consider_awol = [](STAFF* person) { considered.push_back(person->id); };
  s.manager_confidence = [](const CLUB*) { return &confidence; };
  s.training_schedule = [](const STAFF*, PLAYER_TRAINING_VIEW* out) {
    out->in_use = true;
    out->intensity = 4;
    out->intensity_byte = 50;
    return true;
  };
}

PeopleWorld::~PeopleWorld() {
  people_services_reset();
  staff_runtime_free();
  current = nullptr;
  current_date = saved_date_;
}

STAFF& PeopleWorld::squad_player(int n, int club_index, int slot, int happiness) {
  STAFF& p = world_.make_player(world_.person(n), 100, 3000);
  CLUB& c = club(club_index);
  p.club = &c;
  p.club_job = JOB_PLAYER;
  p.age = 25;
  for (uint8_t* value : {&p.adaptability, &p.ambition, &p.determination, &p.loyalty, &p.pressure,
                         &p.professionalism, &p.field_92, &p.temperament})
    *value = 10;
  p.player->influence = 10;
  p.player->morale = 10;
  p.player->potential_ability = 150;
  c.squad[slot] = &p;
  STAFF_CONTRACT& k = contract(n);
  k.staff_id = n;
  k.club_id = c.id;
  k.satisfaction = static_cast<int8_t>(happiness);
  return p;
}

}  // namespace test
