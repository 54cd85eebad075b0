// Setting an engine up for one fixture: conditions, kits, referee, crowd, squads, mode, commentary
// handler, cohesion, marking and captains, then the kick-off draw of a fully played match.
#include <algorithm>
#include <cstdio>

#include "code/comp/fixture.h"
#include "code/database/club_names.h"
#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/named_indexes.h"
#include "code/match/match_diagnostic.h"
#include "code/match/match_eng.h"
#include "code/match/match_events.h"
#include "code/match/match_services.h"
#include "framework/byte_list.h"
#include "framework/date.h"
#include "framework/message_box.h"
#include "framework/utils.h"

namespace {

constexpr int MAX_NAMED = 9;

// The substitutes named (low nibble) and the substitutions allowed (next nibble), each at most 9.
void limit_substitutions(uint16_t& word) {
  int named = std::min(word & 0x0F, MAX_NAMED);
  int allowed = std::min((word >> 4) & 0x0F, MAX_NAMED);
  word = static_cast<uint16_t>((word & ~0xFF) | (allowed << 4) | named);
}

const COLOUR* default_kit_colour() {
  int32_t white = named_index::COLOUR_WHITE;
  return db_colours && white >= 0 && white < db_colour_count ? &db_colours[white] : nullptr;
}

// Kit k's two colours.
void kit_colours(const CLUB& club, int k, const COLOUR** fore, const COLOUR** back) {
  const COLOUR* kits[3][2] = {{club.kit1_fore, club.kit1_back},
                              {club.kit2_fore, club.kit2_back},
                              {club.kit3_fore, club.kit3_back}};
  *fore = kits[k - 1][0];
  *back = kits[k - 1][1];
}

// "Simulated Stats", "Comp id -1" or the competition's short name.
const char* comp_label(const FIXTURE& fixture) {
  if (fixture.comp_id == SIMULATED_COMP) return "Simulated Stats";
  if (fixture.comp_id == -1 || !fixture.comp) return "Comp id -1";
  return fixture.comp->short_name;
}

void report_short_side(const FIXTURE& fixture, int side, int placed) {
  char date[200] = "";
  fixture_date(fixture).format_short_with_weekday(date, sizeof(date), 255);
  const char* home = fixture.home ? fixture.home->short_name : "";
  const char* away = fixture.away ? fixture.away->short_name : "";
  if (side == 0) {
    match_diagnostic_format("Only %d home players ** %s v %s, %s on %s", placed, home, away,
                            comp_label(fixture), date);
  } else {
    match_diagnostic_format("Only %d away players %s v %s **, %s on %s", placed, home, away,
                            comp_label(fixture), date);
  }
  ERROR_REPORT();
}

}  // namespace

uint8_t KZ3_MATCH_ENGINE::choose_away_kit(const CLUB* home, const CLUB* away) {
  if (!home || !away) {
    // A change kit, as for a clash: a missing club leaves no colours to compare.
    ERROR_REPORT();
    return 2;
  }
  const COLOUR* home_colour = home->kit1_back ? home->kit1_back : default_kit_colour();
  for (int k = 1; k <= 3; ++k) {
    const COLOUR* fore = nullptr;
    const COLOUR* back = nullptr;
    kit_colours(*away, k, &fore, &back);
    if (fore && back) {
      if (!home_colour || !colours_clash(back, home_colour)) return static_cast<uint8_t>(k);
    } else if (k >= 2) {
      return 2;
    }
  }
  return 1;
}

namespace {

// Conditions, the abandonment bits of the substitution word and the abandonment minute.
void set_conditions(KZ3_MATCH_ENGINE& e) {
  FIXTURE& fixture = *e.fixture;
  match_services.match_weather(&e.conditions, &fixture);
  e.pitch_condition = static_cast<uint8_t>(match_services.pitch_condition(&e.conditions, &fixture));
  int abandonment = match_services.weather_abandonment(&fixture) & 3;
  fixture.match_word = static_cast<uint16_t>((fixture.match_word & ~FIXTURE_WEATHER_BITS) | (abandonment << 12));
  e.abandon_minute = NO_ABANDONMENT;
  if (!(fixture.match_word & FIXTURE_WEATHER_ABANDON)) {
    fixture.match_word &= static_cast<uint16_t>(~FIXTURE_WEATHER_BITS);
    return;
  }
  e.abandon_minute = static_cast<uint8_t>(utils_random(2) ? 15 + utils_random(25) : 50 + utils_random(30));
  if (!pitch_may_abandon(e.pitch_condition)) {
    fixture.match_word &= static_cast<uint16_t>(~FIXTURE_WEATHER_BITS);
    e.abandon_minute = NO_ABANDONMENT;
  }
}

void appoint_referee(KZ3_MATCH_ENGINE& e) {
  const FIXTURE& fixture = *e.fixture;
  OFFICIAL* record = nullptr;
  if (match_services.officials_available() && fixture.comp_id != SIMULATED_COMP && fixture.referee >= 0)
    record = match_services.referee_record(&fixture);
  e.official.setup(&e, record);
}

// The crowd, the venue's three figures (total, home and away supporters) and the crowd and home
// factors.
void set_crowd(KZ3_MATCH_ENGINE& e) {
  const FIXTURE& fixture = *e.fixture;
  bool reserve_match = named_index::RESERVE >= 0 && fixture.comp_id == named_index::RESERVE;
  e.attendance = 0;
  std::fill(std::begin(e.stadium_info), std::end(e.stadium_info), 0);
  if (fixture.comp_id != SIMULATED_COMP && !reserve_match)
    e.attendance = match_services.attendance(&fixture, e.stadium_info);
  if (e.stadium_info[0] == 0) {
    e.stadium_info[0] = 100;
    e.stadium_info[1] = 90;
    e.stadium_info[2] = 10;
  }
  e.crowd_factor = 0;
  e.home_factor = 0;
  if (fixture.comp_id == SIMULATED_COMP) return;
  int f = static_cast<int>(static_cast<int64_t>(e.stadium_info[1]) * 100 / e.stadium_info[0]);
  float crowd = static_cast<float>(e.stadium_info[2]) * 0.0001f + 5.0f - static_cast<float>(f / 3);
  e.crowd_factor = static_cast<uint8_t>(std::clamp(crowd, 0.0f, 10.0f));
  bool own_ground = fixture.stadium && ((fixture.home && fixture.stadium == fixture.home->stadium) ||
                                        (fixture.away && fixture.stadium == fixture.away->stadium));
  float home = static_cast<float>(e.stadium_info[1]) * 0.0001f + 5.0f - static_cast<float>((100 - f) / 3);
  e.home_factor = static_cast<uint8_t>(std::max(own_ground ? 1.0f : 0.0f, std::min(home, 10.0f)));
}

// Both squads; returns how many squad members both sides count as named.
int pick_squads(KZ3_MATCH_ENGINE& e) {
  FIXTURE& fixture = *e.fixture;
  int total_named = 0;
  for (int side = 0; side < MATCH_SIDES; ++side) {
    CLUB* own = side == 0 ? fixture.home : fixture.away;
    CLUB* other = side == 0 ? fixture.away : fixture.home;
    int named = 0;
    int placed = 0;
    if (own && other) {
      placed = e.managers[side].setup(&e, club_manager(own), own->squad, e.players[side], side, own,
                                      other, &fixture, &named);
    }
    if (placed < FORMATION_SLOTS) report_short_side(fixture, side, placed);
    total_named += named;
  }
  return total_named;
}

}  // namespace

uint8_t KZ3_MATCH_ENGINE::setup(FIXTURE* fixture_in, int mode_in, MATCH_EVENT_HANDLER* handler_in,
                                int viewed_in) {
  fixture = fixture_in;
  if (!fixture) {
    ERROR_REPORT();
    return 1;
  }
  for (int side = 0; side < MATCH_SIDES; ++side) {
    const CLUB* club = side_club(side);
    club_reputation[side] = club ? club->reputation : 0;
  }
  limit_substitutions(fixture->match_word);
  set_conditions(*this);
  attach_formations();
  zone_directions_init();
  reset_match_state();

  mode = static_cast<uint8_t>(mode_in);
  if (!match_services.match_engine_enabled()) {
    mode = MATCH_MODE_QUICK;
    owns_handler = 0;
  }
  viewed = static_cast<uint8_t>(viewed_in);
  kit[0] = 1;
  kit[1] = choose_away_kit(fixture->home, fixture->away);
  appoint_referee(*this);
  set_crowd(*this);
  if (pick_squads(*this) < 5 && !viewed) mode = MATCH_MODE_QUICK;

  for (int side = 0; side < MATCH_SIDES; ++side) kickoff_formations[side] = formations[side];
  fill_cohesion_and_handler(handler_in);
  setup_done = 1;
  for (int side = 0; side < MATCH_SIDES; ++side) {
    team_stats[side].captain =
        static_cast<uint8_t>(match_services.captain_slot(side_club(side), !side_first_team(side), true));
  }
  notes_kept.clear();
  player_notes = &notes_kept;
  write_prematch_notes();
  if (mode == MATCH_MODE_FULL) {
    bool home_first = utils_random(2) != 0;
    possession_side = home_first ? 0 : 1;
    next_kickoff_side = home_first ? 1 : 0;
    restart = RESTART_KICK_OFF;
    kickoff_announced = 0;
  }
  return 1;
}

void KZ3_MATCH_ENGINE::fill_cohesion_and_handler(MATCH_EVENT_HANDLER* handler_in) {
  for (int16_t& cohesion : team_cohesion) cohesion = 110;
  if (owns_handler && handler) delete handler;
  handler = nullptr;
  if (handler_in) {
    handler = handler_in;
    owns_handler = 0;
  } else {
    handler = new MATCH_EVENT_HANDLER(viewed);
    owns_handler = 1;
    handler->display_mode = 1;
  }
  for (int side = 0; side < MATCH_SIDES; ++side) update_cohesion(side);
  assign_man_marking();
}
