// The pre-match notes: players played out of position who want to move on, players with a
// grievance, young players in form and old players out of it, and settled players who may stay.
// The match day turns them into reactions after the match.
#include <algorithm>

#include "code/comp/fixture.h"
#include "code/comp/friendly.h"
#include "code/database/club_staff.h"
#include "code/database/db_world_records.h"
#include "code/database/positions.h"
#include "code/database/preferences.h"
#include "code/match/match_eng.h"
#include "code/match/match_note.h"
#include "code/match/match_pl_bytes.h"
#include "code/match/match_services.h"
#include "code/contracts/staff_contract.h"
#include "framework/byte_list.h"
#include "framework/game_entry.h"
#include "framework/random_margin.h"
#include "framework/utils.h"

namespace {

constexpr int8_t JOB_PLAYER_MANAGER = 12;
constexpr int32_t GRIEVANCES_OF_NOTE = 0x2F7A0B;

// Every bit of the position set `part` lies in the player's positions.
bool within(int part, int positions) { return (part & positions) == part; }

// What one note is written from.
struct NOTE_SUBJECT {
  const MATCH_PLAYER* match_player;
  const STAFF* staff;
  const PLAYER* player;
  const STAFF_CONTRACT* contract;
  const CLUB* club;
  int position_code;
  int natural;  // his slot's position at set-up
  int actual;   // his slot's actual position now
  bool captain;
};

void add_note(BYTE_LIST& notes, const NOTE_SUBJECT& s, int16_t kind, int32_t value) {
  MATCH_NOTE note{};
  note.staff_id = s.staff->id;
  note.club_id = s.club->id;
  note.value = value;
  bool positional = kind == NOTE_POSITION;
  note.is_captain = positional ? 0 : s.captain;
  note.side = static_cast<uint8_t>(positional ? s.match_player->squad_index : s.match_player->side);
  note.handled = 0;
  note.link = -1;
  note.kind = kind;
  note.other_staff_id = -1;
  notes.append(&note, sizeof(note));
}

// h: 6 for a goalkeeper, 2 for a player who cannot defend, else -1.
int role_weight(const NOTE_SUBJECT& s) {
  if (s.position_code == POSITION_GOALKEEPER) return 6;
  return rated(s.player->defender) < 10 && rated(s.player->defensive_midfielder) < 10 ? 2 : -1;
}

// The score of an ambitious player's wish to move on.
int ambition_score(const NOTE_SUBJECT& s, int h) {
  const STAFF& S = *s.staff;
  int professionalism = rated(S.professionalism);
  int ambition = rated(S.ambition);
  int pressure = rated(S.pressure);
  int n = h == 6 ? 25 : (h == 2 ? 5 : 0);
  n += professionalism == 1 ? 20 : (professionalism < 6 ? 10 : 5);
  n -= 5;
  if (ambition == 1) {
    n -= 3;
  } else if (ambition < 6) {
    n -= 1;
  }
  if (s.player->current_reputation > 6250) n += ambition > 15 && professionalism < 6 ? 5 : 3;
  if (pressure > 10 && S.age < 24 && ambition > 15) n += 5;
  if (pressure == 1) {
    n -= 10;
  } else if (pressure < 6) {
    n -= 5;
  }
  if (s.contract->grievances != 0) {
    n += 5;
  } else {
    n += s.contract->flags != 0 ? 1 : -3;
  }
  if (s.contract->flags & 0x40) n += 5;
  if (staff_favours_club(&S, s.club)) n -= 3;
  const STAFF* manager = club_manager(s.club);
  if (manager && staff_favours_staff(manager, &S)) n -= 5;
  return n;
}

bool wants_to_move_on(const NOTE_SUBJECT& s) {
  const STAFF& S = *s.staff;
  if (S.club_job == JOB_PLAYER_MANAGER || s.position_code == 0) return false;
  if (within(s.actual, s.position_code) || within(s.natural, s.position_code)) return false;
  int reputation = s.player->current_reputation;
  if (reputation <= 3250) return false;
  int h = role_weight(s);
  if (reputation <= 7500 && reputation + 500 * h + 25 * rated(S.ambition) <= s.club->reputation)
    return false;
  int professionalism = rated(S.professionalism);
  if (professionalism >= 15 || rated(S.ambition) <= 5) return false;
  if (rated(S.temperament) + professionalism >= 25) return false;
  int n = ambition_score(s, h);
  return n > 5 && n > utils_random(30);
}

void positional_note(BYTE_LIST& notes, const NOTE_SUBJECT& s) {
  const STAFF_CONTRACT& K = *s.contract;
  bool unsettled = (K.flags & 0x40) || (K.grievances & 0x2000000);
  if (unsettled && s.position_code != 0 &&
      (within(s.actual, s.position_code) || !within(s.natural, s.position_code))) {
    add_note(notes, s, NOTE_POSITION, 0);
  } else if (wants_to_move_on(s)) {
    add_note(notes, s, NOTE_POSITION, 64);
  }
}

void grievance_note(BYTE_LIST& notes, const NOTE_SUBJECT& s) {
  const PLAYER& P = *s.player;
  int professionalism = rated(s.staff->professionalism);
  if (rated(P.influence) > utils_random(7) + 6 && P.current_reputation > 3750 && professionalism < 7 &&
      professionalism < utils_random(15) &&
      utils_random_margin(P.current_reputation, s.club->reputation) > 0 &&
      (s.contract->grievances & GRIEVANCES_OF_NOTE)) {
    add_note(notes, s, NOTE_GRIEVANCE, s.contract->grievances);
  }
}

// His age for form: younger for keepers and defenders, older for attackers, younger with stamina.
int form_age(const NOTE_SUBJECT& s) {
  const PLAYER& P = *s.player;
  int a = s.staff->age;
  bool keeper = P.goalkeeper == 20;
  if (keeper) {
    a -= 2;
  } else if (P.defender == 20) {
    a -= 1;
  } else if (P.attacking_midfielder == 20 || P.attacker == 20) {
    a += 1;
  }
  int stamina = rated(P.stamina);
  if (!keeper && stamina > 15) {
    a -= 2;
  } else if (stamina > 10) {
    a -= 1;
  } else if (!keeper && stamina < 6) {
    a += 1;
  }
  return a;
}

void form_notes(BYTE_LIST& notes, const NOTE_SUBJECT& s, int a, const FIXTURE& fixture) {
  const PLAYER& P = *s.player;
  const STAFF& S = *s.staff;
  float average = match_services.average_rating();
  if (a < 23) {
    float r1 = match_services.stat_value(&P, 6, 1, 6.5f);
    float r2 = match_services.stat_value(&P, 6, 17, 6.5f);
    int d = std::max(rated(S.temperament) + rated(S.pressure) + S.age - 30, 4);
    int stamina = rated(P.stamina);
    if (a < 18 && d > 25) d = stamina < 10 ? 25 - stamina : 25;
    if (S.caps == 0 && P.current_reputation < 7000 && s.club->reputation > 3250 &&
        static_cast<float>(d) < r1 && fixture.home_first_team && utils_random(d) == 0 && r2 > average) {
      add_note(notes, s, NOTE_YOUNG_FORM, s.contract->grievances);
    }
  } else if (a > 32) {
    float r1 = match_services.stat_value(&P, 6, 1, 6.5f);
    float r2 = match_services.stat_value(&P, 6, 17, 6.5f);
    if (r1 > 2.0f) {
      float x = std::min(r1 * 0.1f, 1.0f);
      if (r2 < average - 1.0f + x) add_note(notes, s, NOTE_OLD_FORM, s.contract->grievances);
    }
  }
}

void settled_note(BYTE_LIST& notes, const NOTE_SUBJECT& s, int a) {
  if (utils_random(rated(s.staff->temperament)) != 0 || rated(s.player->field_37) <= 15) return;
  if (current_date.days_since(s.staff->club_joined) <= utils_random(200) + 50 || a <= 23) return;
  if (s.contract->run_in_team > utils_random(4) + 2)
    add_note(notes, s, NOTE_SETTLED, s.contract->grievances);
}

}  // namespace

void KZ3_MATCH_ENGINE::write_prematch_notes() {
  if (!player_notes || !fixture || !fixture->home || club_is_national_side(fixture->home)) return;
  if (mode != MATCH_MODE_FULL || !fixture->home_first_team || !fixture->comp) return;
  if (FRIENDLY::is_friendly_comp(fixture->comp)) return;
  for (int side = 0; side < MATCH_SIDES; ++side) {
    const CLUB* club = side == 0 ? fixture->home : fixture->away;
    if (!club || club_is_national_side(club) || !club->nation) continue;
    for (const MATCH_PLAYER& p : players[side]) {
      if (!p.on_pitch() || !p.staff || !p.staff->player) continue;
      const STAFF_CONTRACT* contract = match_services.club_contract(p.staff, club);
      if (!contract) continue;
      NOTE_SUBJECT s{&p,
                     p.staff,
                     p.staff->player,
                     contract,
                     club,
                     player_position_code(p.staff),
                     p.position_flags,
                     p.get_actual_position_flags(),
                     team_stats[side].captain == static_cast<uint8_t>(p.squad_index)};
      positional_note(*player_notes, s);
      grievance_note(*player_notes, s);
      int a = form_age(s);
      form_notes(*player_notes, s, a, *fixture);
      settled_note(*player_notes, s, a);
    }
  }
}
