// Whether a special commentary event about a player may be raised now: each at most once per side
// and match, only about people of the database, and each by what the player has done in the match
// and what the press has written about him.
#include <algorithm>

#include "code/comp/fixture.h"
#include "code/database/db_tables.h"
#include "code/match/match_eng.h"
#include "code/match/match_pl_bytes.h"
#include "code/match/match_services.h"
#include "framework/game_entry.h"
#include "framework/utils.h"

namespace {

constexpr int FIRST_SPECIAL = 8000;
constexpr int LAST_SPECIAL = 8676;
constexpr int ANY_DATE = -1;

// The performance below which a player has done little in `minutes` on the pitch.
int quiet_limit(int minutes) { return std::min(33 * minutes + 4000, 6500); }

// Whether the press holds a story with a code in first..last about him and his club, dated within
// the last `days` days (any date with ANY_DATE).
bool story(const MATCH_PLAYER& p, int first, int last, int days) {
  DATE since;
  if (days != ANY_DATE) since = current_date.subtract_days(static_cast<int16_t>(days));
  const DATE* from = days == ANY_DATE ? nullptr : &since;
  for (int code = first; code <= last; ++code) {
    if (match_services.find_story(p.staff, p.staff->club, -1, code, from)) return true;
  }
  return false;
}
bool recent_story(const MATCH_PLAYER& p, int code) { return story(p, code, code, 7); }

// He has no goal or assist, is out of form and has made few key passes.
bool quiet(const MATCH_PLAYER& p) {
  return p.goals == 0 && p.assists == 0 && p.match_form <= 8 && p.key_passes <= 2;
}

bool high_performance(const MATCH_PLAYER& p, int base, int spread, bool or_equal) {
  int bar = base + utils_random(spread);
  return or_equal ? p.performance >= bar : p.performance > bar;
}

// He received the latest completed pass.
bool received_last_pass(const MATCH_PLAYER& p) {
  return p.engine->last_pass_receiver == &p && p.engine->last_passer;
}

// 8632: a defender with a poor game who keeps fouling.
bool clumsy_defender(const MATCH_PLAYER& p, int minutes) {
  return p.performance <= 6499 && utils_random(3) < p.fouls_committed &&
         (p.get_position_flags() & POSITION_DEFENDER) &&
         utils_random(4) + 15 < rated(p.player->defender) && p.goals == 0 &&
         p.match_form < utils_random(6) && utils_random(50) + 30 < minutes;
}

}  // namespace

bool MATCH_PLAYER::special_event_applies(int id) {
  if (id < FIRST_SPECIAL || id > LAST_SPECIAL || !engine || side >= MATCH_SIDES) return false;
  if (engine->event_raised[side][id - FIRST_SPECIAL]) return false;
  if (!staff || !player || is_temporary()) return false;
  int started = minute_on == MINUTE_NONE ? -1 : minute_on;
  int minutes = engine->clock / TICKS_PER_MINUTE - started;
  bool quiet_game = quiet(*this) && performance <= quiet_limit(minutes);
  switch (id) {
    case 8606: return quiet_game && story(*this, 0, 39, ANY_DATE);
    case 8607: return high_performance(*this, 7000, 2000, true) && story(*this, 0, 29, ANY_DATE);
    case 8608:
      return current_date.days_since(staff->club_joined) >= 90 &&
             high_performance(*this, 7000, 2000, false) && story(*this, 2, 2, ANY_DATE);
    case 8609:
      return received_last_pass(*this) && shots > 4 && shot_strength > 250 &&
             minutes / shots < 12 + utils_random(6) && recent_story(*this, 82);
    case 8610:
      return received_last_pass(*this) && (shots == 1 || shots == 2) && shot_strength > 250 &&
             engine->clock / TICKS_PER_MINUTE > 50 + utils_random(25) && minutes / shots > 30 &&
             recent_story(*this, 82);
    case 8624: return high_performance(*this, 8000, 1000, false) && recent_story(*this, 52);
    case 8625: return quiet_game && recent_story(*this, 52);
    case 8626: return quiet_game && story(*this, 51, 51, 30);
    case 8627: return high_performance(*this, 8000, 1000, false) && story(*this, 51, 51, 30);
    case 8628: return high_performance(*this, 7000, 2000, true) && story(*this, 40, 59, ANY_DATE);
    case 8629: return high_performance(*this, 8000, 1000, false) && debut;
    case 8630:
      if (!(high_performance(*this, 7250, 2000, false) && goals == 1 && minutes > 65 && debut)) {
        return false;
      }
      // The debut goal covers the plain debut remark too.
      engine->event_raised[side][8629 - FIRST_SPECIAL] = 1;
      return true;
    case 8631: return debut && quiet_game && minutes > 54;
    case 8632: return clumsy_defender(*this, minutes);
    default: return true;  // 8611..8623 and every other id
  }
}
