// The opponent's probable squad for the side's next fixture: his available players picked by team
// selection for the positions of his formation and a bench of the fixture's size, from their
// fitness as screens see it (the pick must not bring anybody's fitness up to date: that can draw
// from the game's sequence and end an injury).
#include <algorithm>

#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/game_services.h"
#include "code/fitness/fitness_seen_scope.h"
#include "code/national/national_teams.h"
#include "code/screens/tactics/screen_data.h"
#include "code/selection/team_selection.h"
#include "code/tactics/tactics.h"

namespace {
constexpr int CLUB_SQUAD = 50;
constexpr int BENCH = 17;
// The team-selection options of the pick: for a national side and for a club.
constexpr int32_t NATIONAL_PICK = 8212;
constexpr int32_t CLUB_PICK = 8258;
constexpr int INJURED = 2;

bool available(const STAFF* person, const FIXTURE& fixture) {
  if (!person || !person->player) return false;
  if (game_services.injury_state && game_services.injury_state(person) == INJURED) return false;
  if (game_services.is_suspended && game_services.is_suspended(person, fixture.comp_id)) return false;
  return !(current_national_teams &&
           current_national_teams->format_international_status(person, fixture_date(fixture), nullptr, nullptr, 0, nullptr));
}

// The opponent's eleven positions: his formation's, or a 4-4-2 when he has none.
void starting_positions(CLUB* opponent, POSITION_FLAGS* out) {
  static constexpr POSITION_FLAGS FLAT_442[TACTICS_STARTERS] = {
      POSITION_GOALKEEPER,
      POSITION_DEFENDER | POSITION_LEFT,           POSITION_DEFENDER | POSITION_LEFT_CENTRE,
      POSITION_DEFENDER | POSITION_RIGHT_CENTRE,   POSITION_DEFENDER | POSITION_RIGHT,
      POSITION_MIDFIELDER | POSITION_LEFT,         POSITION_MIDFIELDER | POSITION_LEFT_CENTRE,
      POSITION_MIDFIELDER | POSITION_RIGHT_CENTRE, POSITION_MIDFIELDER | POSITION_RIGHT,
      POSITION_FORWARD | POSITION_LEFT_CENTRE,     POSITION_FORWARD | POSITION_RIGHT_CENTRE};
  const FORMATION* f = tactics_data ? tactics_data->get_club_formation(opponent, false) : nullptr;
  for (int s = 0; s < TACTICS_STARTERS; ++s) out[s] = f ? f->get_position(s, false) : FLAT_442[s];
}
}  // namespace

void tactics_screens_predict_opposition(TACTICS_SCREEN_DATA& d) {
  std::fill(std::begin(d.predicted_opposition), std::end(d.predicted_opposition), nullptr);
  if (!d.opponent || !d.have_fixture) return;
  const FITNESS_SEEN_SCOPE seen;
  STAFF* candidates[CLUB_SQUAD] = {};
  int count = 0;
  for (STAFF* person : d.opponent->squad)
    if (count < CLUB_SQUAD && available(person, d.fixture)) candidates[count++] = person;
  if (count == 0) return;
  POSITION_FLAGS positions[TACTICS_STARTERS + BENCH];
  starting_positions(d.opponent, positions);
  static constexpr POSITION_FLAGS BENCH_ROUND[] = {POSITION_DEFENDER, POSITION_MIDFIELDER, POSITION_FORWARD,
                                                   POSITION_FORWARD};
  positions[TACTICS_STARTERS] = POSITION_GOALKEEPER;
  for (int k = 1; k < BENCH; ++k) positions[TACTICS_STARTERS + k] = BENCH_ROUND[(k - 1) % 4];
  SELECTION_SLOTS slots;
  slots.positions = positions;
  slots.slot_count = TACTICS_STARTERS;
  slots.extra_count = std::min(d.fixture.match_word & 0xF, TACTICS_ROWS - TACTICS_STARTERS);
  const int32_t options = club_is_national_side(d.opponent) ? NATIONAL_PICK : CLUB_PICK;
  STAFF* chosen[TACTICS_STARTERS + BENCH] = {};
  team_selection_best_eleven(candidates, count, slots, chosen, options, d.opponent, nullptr, nullptr);
  std::copy(chosen, chosen + TACTICS_ROWS, d.predicted_opposition);
}
