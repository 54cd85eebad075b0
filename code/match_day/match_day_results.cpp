// What a played match decides and leaves behind: the winner, the order of its phases, the people's
// and clubs' reputations after it; and the after-match entries of the modules not built yet.
#include <algorithm>

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/game_hooks.h"
#include "code/match_day/match_day.h"
#include "code/match_stats/match_record.h"
#include "framework/message_box.h"

MATCH_DAY_SERVICES match_day_services;

namespace {

// A pair of result bytes that holds a result (not 255, read as signed: not negative).
bool decided(uint8_t home) { return static_cast<int8_t>(home) >= 0; }

STAFF* person_of(int32_t staff_id) {
  return staff_id >= 0 && staff_id < db_staff_count ? &db_staff[staff_id] : nullptr;
}

int16_t moved(int16_t value, int change) { return static_cast<int16_t>(std::clamp(value + change, 1, 10000)); }

// The manager takes the team block's reputations; his assistant and coaches follow by a quarter of
// his change.
void update_staff(const CLUB* club, const MATCH_RECORD_TEAM& team) {
  STAFF* manager = person_of(team.manager_id);
  NON_PLAYER* data = manager ? manager->non_player : nullptr;
  if (!data) return;
  const int change[3] = {team.manager_current_reputation - data->current_reputation,
                         team.manager_home_reputation - data->home_reputation,
                         team.manager_world_reputation - data->world_reputation};
  data->current_reputation = team.manager_current_reputation;
  data->home_reputation = team.manager_home_reputation;
  data->world_reputation = team.manager_world_reputation;
  if (!club) return;
  const STAFF* staff[6] = {club->assistant_manager, club->coaches[0], club->coaches[1],
                           club->coaches[2],        club->coaches[3], club->coaches[4]};
  for (const STAFF* member : staff) {
    if (!member || member == manager || !member->non_player) continue;
    NON_PLAYER& n = *member->non_player;
    n.current_reputation = moved(n.current_reputation, change[0] / 4);
    n.home_reputation = moved(n.home_reputation, change[1] / 4);
    n.world_reputation = moved(n.world_reputation, change[2] / 4);
  }
}

void update_side(CLUB* club, const MATCH_RECORD_TEAM& team) {
  for (const MATCH_RECORD_PLAYER& entry : team.players) {
    STAFF* person = entry.staff_id == -1 ? nullptr : person_of(entry.staff_id);
    PLAYER* player = person ? person->player : nullptr;
    if (!player) continue;
    player->morale = entry.attribute_43;
    player->current_reputation = entry.current_reputation;
    player->home_reputation = entry.home_reputation;
    player->world_reputation = entry.world_reputation;
  }
  update_staff(club, team);
  if (club && team.club_reputation > 0) club->reputation = team.club_reputation;
}

}  // namespace

void match_day_no_step(FIXTURE*, MATCH_RECORD*) {}

int match_day_club_won(const FIXTURE* fixture, const CLUB* club) {
  if (!fixture || !club || (fixture->home != club && fixture->away != club)) {
    ERROR_REPORT();
    return 0;
  }
  const bool home = fixture->home == club;
  const auto won = [home](uint8_t h, uint8_t a) { return home ? h > a : a > h; };
  if (decided(fixture->home_penalties)) return won(fixture->home_penalties, fixture->away_penalties);
  if (decided(fixture->home_extra_time)) return won(fixture->home_extra_time, fixture->away_extra_time);
  if (decided(fixture->home_goals)) return won(fixture->home_goals, fixture->away_goals);
  return 0;
}

uint8_t match_day_phase_order(int period_end, int flag) {
  struct PHASE {
    int tick;
    uint8_t order;
  };
  constexpr PHASE phases[] = {{495, 0}, {990, 2}, {0, 4}, {1155, 6}, {1320, 8}, {1, 10}};
  for (const PHASE& p : phases)
    if (p.tick == period_end) return static_cast<uint8_t>(p.order + (flag == 1 ? 1 : 0));
  ERROR_REPORT();
  return 255;
}

void match_day_update_players(const FIXTURE* fixture, const MATCH_RECORD* record) {
  if (!fixture || !record) return;
  update_side(fixture->home, record->teams[0]);
  update_side(fixture->away, record->teams[1]);
}
