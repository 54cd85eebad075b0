// Whether a club plays a fixture at home, away or on neutral ground, by the venue: its own
// stadium for a club, its own nation for a national side.
#include "code/comp/comp_club_side.h"

#include "code/comp/fixture.h"
#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "framework/message_box.h"

namespace {
// A national side plays at home in its own nation, away in the opponent's.
int8_t national_side(const CLUB* club, const CLUB* opponent, const STADIUM* venue) {
  const NATION* nation = venue->city ? venue->city->nation : nullptr;
  if (!nation) return SIDE_NEUTRAL;
  if (nation == club->nation) return SIDE_HOME;
  return opponent && nation == opponent->nation ? SIDE_AWAY : SIDE_NEUTRAL;
}
}  // namespace

int8_t comp_club_side(const CLUB* club, const FIXTURE* fixture) {
  if (!club || !fixture) {
    ERROR_REPORT();
    return 0;
  }
  bool home = club->id == fixture->home_id;
  const CLUB* opponent = home ? fixture->away : fixture->home;
  const STADIUM* venue = fixture->stadium;
  if (!venue) {
    if (!fixture->home || !fixture->home->stadium) return SIDE_NEUTRAL;
    return home ? SIDE_HOME : SIDE_AWAY;
  }
  if (club_is_national_side(club)) return national_side(club, opponent, venue);
  bool opponent_ground = opponent && opponent->stadium == venue;
  if (club->stadium == venue) return home || !opponent_ground ? SIDE_HOME : SIDE_AWAY;
  return opponent_ground ? SIDE_AWAY : SIDE_NEUTRAL;
}
