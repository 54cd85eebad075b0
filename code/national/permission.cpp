// Whether a national squad may change now (the squad dialogs and the withdrawals ask), whether a
// player may be called up to the side a human manager runs, and who has retired from
// international football.
#include <cstdio>

#include "code/comp/fix_man.h"
#include "code/database/club_names.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/database/people_names.h"
#include "code/database/preferences.h"
#include "code/national/internal.h"
#include "code/national/national_teams.h"
#include "framework/byte_list.h"
#include "framework/game_entry.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"

using namespace national_detail;

namespace {

constexpr int LEAST_TEXT = 50;
constexpr int YOUTH_AGE = 21;

// "<name> <sentence>" into the buffer.
void name_and(char* text, int size, const STAFF* person, const char* sentence) {
  char name[NAME_BUFFER_MINIMUM] = "";
  staff_name(person, name, sizeof name, 1);
  std::snprintf(text, static_cast<size_t>(size), "%s %s", name, sentence);
}

bool side_plays_today(const CLUB* side) {
  if (!fixture_calendar || !side) return false;
  return fixture_calendar->collect_fixtures(current_date, current_date, side->id, nullptr, FIX_ANY, FIX_ANY_STAGE,
                                            FIX_ANY) > 0;
}

}  // namespace

bool NATIONAL_TEAMS::has_retired_from_internationals(const STAFF* person) {
  const CLUB* side = person && person->nation ? nation_national_side(person->nation) : nullptr;
  return side && staff_dislikes_club(person, side);
}

int NATIONAL_TEAMS::can_change_squad(const NATION* nation, int level, const STAFF* person, bool adding, char* text,
                                     int size) const {
  // A missing nation or a buffer too short for the answer refuses the change: nothing is moved on
  // a question that could not be asked properly.
  if (!nation || (text && size < LEAST_TEXT) || level < 0 || level >= SQUAD_LEVELS || !record_of(nation)) {
    ERROR_REPORT();
    return 0;
  }
  char sentence[300];
  if (person && has_retired_from_internationals(person)) {
    if (text) name_and(text, size, person, lang_format(sentence, "has retired from international football."));
    return 0;
  }
  if (person && person->national_side && person->national_side->nation != nation) {
    const NATION* other = person->national_side->nation;
    if (text)
      name_and(text, size, person,
               lang_format(sentence, "has already been called up by {}<%s - Nation(e.g.Scotland)>{}.",
                           other->short_name_gender, other->short_name_gender, other->short_name));
    return 0;
  }
  const CLUB* side = level_side(nation, level);
  const CLUB* main = nation_national_side(nation);
  const STAFF* manager = main && human_controls_club(main, 1, 1) ? main->manager : nullptr;
  const SQUAD_LEVEL_BLOCK& block = record_of(nation)->levels[level];
  char squad[CLUB_NAME_BUFFER_MINIMUM] = "";
  if (side) club_name(side, level == SQUAD_LEVEL_B, squad, sizeof squad, 3, true);
  if (adding) {
    if (side && club_count_squad(side, level_bit(level), false) >= block.max_size) {
      if (text)
        lang_format(text, static_cast<size_t>(size),
                    "Only <%d - Number(e.g.22)> players are allowed to be selected in the {}<%s - Nation Squad "
                    "Name(e.g.Scotland Under 21)>{} squad.",
                    side->name_gender, side->name_gender, block.max_size, squad);
      return 0;
    }
    if (person && injury_state(person) == 2) {
      if (text) lang_format(text, static_cast<size_t>(size), "This player is currently injured.");
      return 0;
    }
    if (block.free_additions > 0) return 1;
  }
  if (!block.locked) return 1;
  if (level != SQUAD_LEVEL_MAIN && manager && !tournament_started(side) && !controls_all(manager)) return 1;
  if (block.until < current_date) return 1;
  if (block.until == current_date && side_plays_today(side)) return 1;
  if (text) {
    const int g = side ? side->name_gender : 0;
    if (adding)
      lang_format(text, static_cast<size_t>(size),
                  "Players cannot be added to the {}<%s - Nation Squad Name(e.g.Scotland Under 21)>{} squad at the "
                  "current time.",
                  g, g, squad);
    else
      lang_format(text, static_cast<size_t>(size),
                  "Players cannot be removed from the {}<%s - Nation Squad Name(e.g.Scotland Under 21)>{} squad at "
                  "the current time.",
                  g, g, squad);
  }
  return 0;
}

bool national_team_is_eligible(const STAFF* person, const STAFF* manager) {
  using named_index::PORTUGAL;
  const CLUB* side = manager ? manager->national_side : nullptr;
  if (!person || !person->player || !side || !club_is_national_side(side) || !side->nation) return false;
  if (person->national_side == side) return true;
  const NATION* nation = side->nation;
  const bool first = person->nation == nation;
  if (club_is_second_national_side(side) && person->age > YOUTH_AGE) return false;
  if (person->caps > 0 && !first) return false;
  if (played_under_21(person) && !first) return false;
  if (person->national_side && person->national_side->nation != nation) return false;
  if (!first && person->second_nation != nation) return false;
  return !(nation_is(nation, PORTUGAL) && nation_is(person->second_nation, PORTUGAL));
}
