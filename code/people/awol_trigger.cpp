// The daily chance that a player goes absent without leave: a sample of the staff each Evening,
// tempted by a restless character or by his grievances.
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/preferences.h"
#include "code/people/people.h"
#include "code/people/people_services.h"
#include "code/contracts/staff_contract.h"
#include "framework/game_entry.h"
#include "framework/utils.h"

namespace {
// One player in this many is given the chance each Evening.
constexpr int32_t SAMPLE_DIVISOR = 250;
constexpr int OUT_INJURED = 2;

bool candidate(const STAFF& p) {
  if (p.club_job != JOB_PLAYER || !p.player) return false;
  const STAFF_CONTRACT* main = people_services.main_contract(&p);
  if (!main || main->club_id < 0 || people_services.is_awol(&p)) return false;
  PLAYER_TRAINING_VIEW schedule;
  if (!people_services.training_schedule(&p, &schedule) || !schedule.in_use) return false;
  return !(game_services.injury_state && game_services.injury_state(&p) == OUT_INJURED);
}

// How settled his character keeps him: low for a restless, unprofessional player.
int steadiness(const STAFF& p) {
  const int8_t attribute = p.player->field_53;
  int s = static_cast<uint8_t>(p.player->influence + p.age + p.professionalism + attribute);
  if (p.professionalism == 1) s -= 5;
  if (attribute == 1) s -= 5;
  const STAFF* manager = p.club ? p.club->manager : nullptr;
  if (manager && staff_dislikes_staff(manager, &p)) s -= 5;
  if (manager && staff_favours_staff(manager, &p)) s += 2;
  return s;
}

// A newcomer is less likely to be tempted.
int newcomer_weight(const STAFF& p) {
  const int32_t days = current_date.days_since(p.club_joined);
  return days < 30 ? 100 : days < 90 ? 50 : days < 180 ? 25 : 0;
}

bool grievance_tempts(const STAFF& p) {
  const STAFF_CONTRACT* contract = p.club ? people_services.club_contract(&p, p.club) : nullptr;
  if (p.professionalism >= 10 || !contract) return false;
  const uint32_t g = contract_grievances(contract);
  const auto drawn = [&] { return utils_random(p.professionalism) == 0; };
  return ((g & 0x8000) && drawn()) || ((g & 0x30000) && drawn()) ||
         (p.professionalism < 5 && (g & 0x7800) && drawn());
}

void consider(STAFF& p) {
  if (!candidate(p)) return;
  const int8_t attribute = p.player->field_53;
  if (p.professionalism < 8 && attribute < 8 && steadiness(p) < 43) {
    if (utils_random(p.professionalism + newcomer_weight(p)) == 0) people_services.consider_awol(&p);
  } else if (grievance_tempts(p)) {
    people_services.consider_awol(&p);
  }
}
}  // namespace

void awol_trigger_update() {
  const int32_t n = db_staff_count / SAMPLE_DIVISOR;
  if (n <= 0) return;
  const int32_t start = utils_random(db_staff_count - n - 1);
  for (int32_t id = start; id < start + n && id < db_staff_count; ++id) consider(db_staff[id]);
}
