// A player's falling standing and his club turning against him, after an absence or a complaint.
#include "code/absences/conduct.h"

#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/preferences.h"
#include "code/people/people_services.h"
#include "framework/utils.h"

namespace {
int16_t cut(int16_t value, int most_percent) {
  const int r = utils_random(most_percent + 1);
  return static_cast<int16_t>(value * (1.0 - r / 100.0));
}
}  // namespace

void conduct_cut_reputations(STAFF* player, int most_percent) {
  if (!player || !player->player) return;
  PLAYER& p = *player->player;
  p.current_reputation = cut(p.current_reputation, most_percent);
  p.home_reputation = cut(p.home_reputation, most_percent);
  p.world_reputation = cut(p.world_reputation, most_percent);
  if (game_services.staff_reputations_changed) game_services.staff_reputations_changed(player);
}

STAFF_CONTRACT* conduct_main_contract(const STAFF* person) {
  return people_services.main_contract ? people_services.main_contract(person) : nullptr;
}

STAFF_CONTRACT* conduct_club_contract(const STAFF* person, const CLUB* club) {
  return people_services.club_contract ? people_services.club_contract(person, club) : nullptr;
}

bool conduct_human_club(const CLUB* club) { return club && human_controls_club(club, 1, 1); }

void conduct_club_turns_against(STAFF* player, CLUB* club, bool (*turns)(const STAFF& team_mate)) {
  if (!player || !club) return;
  if (club->manager && club->manager != player) {
    staff_add_disliked_staff(player, club->manager, true);
    if (!conduct_human_club(club)) staff_add_disliked_staff(club->manager, player, true);
  }
  if (turns) {
    for (STAFF* mate : club->squad)
      if (mate && mate != player && turns(*mate)) staff_add_disliked_staff(mate, player, true);
  }
  if (club->chairman && club->chairman != player) staff_add_disliked_staff(club->chairman, player, true);
}

void (*career_event_observer)(CAREER_EVENT_KIND kind, const STAFF* person, const CLUB* club) = nullptr;

void career_event(CAREER_EVENT_KIND kind, const STAFF* person, const CLUB* club) {
  if (career_event_observer) career_event_observer(kind, person, club);
}
