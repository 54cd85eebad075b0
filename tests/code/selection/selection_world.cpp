// The team selection test world set up and put back, and players built from plain position and
// side ratings.
#include "tests/code/selection/selection_world.h"

#include <cstring>

#include "code/database/db_tables.h"
#include "code/database/game_services.h"
#include "code/screens/setup/start_menu.h"
#include "code/match/match_services.h"
#include "framework/game_entry.h"

namespace test {

int32_t SelectionWorld::condition = 10000;
const STAFF_CONTRACT* SelectionWorld::contract = nullptr;

SelectionWorld::SelectionWorld() {
  condition = 10000;
  contract = nullptr;
  match_services.condition = [](const STAFF*) { return condition; };
  match_services.club_contract = [](const STAFF*, const CLUB*) { return contract; };
  game_seed_value = 1;
  saved_date_ = current_date;
  current_date = DATE::from_day_month_year(1, 8, 2001);
  STAFF& boss = world_.make_non_player(manager());
  boss.club = &club();
  club().manager = &boss;
  boss.non_player->judging_ability = 10;
  boss.non_player->judging_potential = 10;
}

SelectionWorld::~SelectionWorld() {
  match_services_reset();
  game_services = GAME_SERVICES{};
  game_seed_value = 0;
  current_date = saved_date_;
}

STAFF& SelectionWorld::player(int n, const PLAYER_PROFILE& profile) {
  STAFF& person = world_.make_player(world_.person(n), profile.ability, profile.reputation);
  PLAYER& p = *person.player;
  std::memset(reinterpret_cast<uint8_t*>(&p) + offsetof(PLAYER, goalkeeper), 10,
              sizeof(PLAYER) - offsetof(PLAYER, goalkeeper));
  p.potential_ability = static_cast<int16_t>(profile.ability);
  p.home_reputation = p.world_reputation = static_cast<int16_t>(profile.reputation);
  p.goalkeeper = static_cast<uint8_t>(profile.goalkeeper);
  p.sweeper = static_cast<uint8_t>(profile.sweeper);
  p.defender = static_cast<uint8_t>(profile.defender);
  p.defensive_midfielder = static_cast<uint8_t>(profile.defensive_midfielder);
  p.midfielder = static_cast<uint8_t>(profile.midfielder);
  p.attacking_midfielder = static_cast<uint8_t>(profile.attacking_midfielder);
  p.attacker = static_cast<uint8_t>(profile.attacker);
  p.wing_back = static_cast<uint8_t>(profile.wing_back);
  p.right_side = static_cast<uint8_t>(profile.right);
  p.left_side = static_cast<uint8_t>(profile.left);
  p.centre = static_cast<uint8_t>(profile.centre);
  person.age = static_cast<int16_t>(profile.age);
  for (uint8_t* value : {&person.adaptability, &person.ambition, &person.determination, &person.loyalty,
                         &person.pressure, &person.professionalism, &person.field_92, &person.temperament}) {
    *value = 10;
  }
  person.club = &club();
  person.club_joined = current_date.subtract_days(1000);
  return person;
}

PLAYER_PROFILE natural(POSITION_FLAGS line) {
  PLAYER_PROFILE s;
  if (line & POSITION_GOALKEEPER) s.goalkeeper = 20;
  if (line & POSITION_SWEEPER) s.sweeper = 20;
  if (line & POSITION_DEFENDER) s.defender = 20;
  if (line & POSITION_DEFENSIVE_MIDFIELDER) s.defensive_midfielder = 20;
  if (line & POSITION_MIDFIELDER) s.midfielder = 20;
  if (line & POSITION_ATTACKING_MIDFIELDER) s.attacking_midfielder = 20;
  if (line & POSITION_FORWARD) s.attacker = 20;
  return s;
}

}  // namespace test
