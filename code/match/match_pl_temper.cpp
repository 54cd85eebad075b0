// A player's temperament in the match: his temper and the misconduct it leads to, the cards the
// referee shows for it with their events, the off-the-ball incidents in which one offence provokes
// the next, and the changes of his form.
#include <algorithm>

#include "code/comp/fixture.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/match/match_eng.h"
#include "code/match/match_events.h"
#include "code/match/match_pl_bytes.h"
#include "code/match/match_services.h"
#include "framework/utils.h"

namespace {

// The nation whose competitions move a free kick ten yards on after dissent: England.
constexpr const int32_t* TEN_YARD_NATION = &named_index::ENGLAND;

// Offence kinds of the incident chain, stored as the offender's action code.
constexpr int16_t INCIDENT_SHOVE = 95;
constexpr int16_t INCIDENT_SCUFFLE = 96;
constexpr int16_t INCIDENT_BRAWL = 97;

// At most this many levels of retaliation, and offences queued, per judgement.
constexpr int INCIDENT_LEVELS = 10;
constexpr int INCIDENT_OFFENCES = 5;
constexpr int OFFENCE_QUEUE = 22;

// The crowd's voice is heard where the nation's language byte is 8.
bool crowd_voice(const NATION* nation) { return nation && nation->main_language == 8; }

const CLUB* club_of_side(const KZ3_MATCH_ENGINE* engine, int side) {
  if (!engine || !engine->fixture) return nullptr;
  return side == 0 ? engine->fixture->home : engine->fixture->away;
}

// The card's event, and the temper factor the offender's side takes for it (0: none).
struct CARD_OUTCOME {
  int event;
  float factor;
};
CARD_OUTCOME card_outcome(uint8_t card) {
  switch (card) {
    case 2: return {8185, 0.85f};
    case 3: return {8183, 0.75f};
    case 4: return {8184, 0.5f};
    case 9: return {8458, 0.95f};
    default: return {0, 0.0f};
  }
}

bool sends_off(uint8_t card) { return card == 3 || card == 4; }

// Q's own temper after an incident he suffered: x (base - step x his temperament).
void provoke(MATCH_PLAYER& q, float base, float step) {
  int temperament = q.staff ? rated(q.staff->temperament) : 0;
  q.scale_temper(base - step * temperament);
}

}  // namespace

bool MATCH_PLAYER::misconduct_chance(int type, const MATCH_PLAYER* other) {
  int a = other && other == provoker ? 8 : 1;
  // Squared temper; at least 1, so that a temper below 1 never divides by zero.
  int x = std::max(1, static_cast<int>(temper * temper));
  switch (type) {
    case 1: return utils_random(110 - static_cast<int>(temper)) < a;
    case 2: return utils_random(400000 / x) < a;
    case 3: return utils_random(2000000 / x) < a;
    case 4: return utils_random(4000000 / x) < a;
    case 5: return utils_random(8000000 / x) < a;
    default: return false;
  }
}

void MATCH_PLAYER::raise_event(int id, const MATCH_PLAYER* second) const {
  if (!engine || !engine->handler) return;
  engine->handler->add_event(static_cast<int16_t>(id), engine, squad_index,
                             static_cast<int8_t>(side), second ? second->squad_index : -1,
                             second ? static_cast<int8_t>(second->side) : -1, 0);
}

// The events around a card: after a serious offence, seven times in eight, the crowd (two times
// in three, where the other side's crowd has its voice) and the protest (8457); then the card's
// own event. A player shown a second caution or sent off leaves the pitch.
void MATCH_PLAYER::card_events(uint8_t card, bool serious) {
  CARD_OUTCOME outcome = card_outcome(card);
  if (outcome.event == 0) return;
  if (serious && utils_random(8) != 0) {
    const CLUB* other = club_of_side(engine, other_side(side));
    if (utils_random(3) < 2 && other && crowd_voice(other->nation) && engine->handler) {
      engine->handler->add_event(8437, engine, 0, 0, -1, -1, 0);
    }
    raise_event(8457);
  }
  raise_event(outcome.event);
  if (sends_off(card) && engine) engine->player_lost(*this, 0);
}

void MATCH_PLAYER::check_misconduct(uint8_t exempt) {
  if (!engine) return;
  int event = 0;
  int severity = 0;
  bool serious = false;
  auto violent = [&](int violent_event, int level) {
    bool meant = utils_random(static_cast<int>(20.0f - effective.aggression)) == 0 &&
                 effective.aggression >= 5.0f;
    event = meant ? violent_event : 8422;
    severity = meant ? level : 3;
    serious = !meant;
  };
  if (misconduct_chance(5, nullptr)) {
    violent(8411, 5);
  } else if (misconduct_chance(4, nullptr)) {
    violent(8410, 4);
  } else if (misconduct_chance(2, nullptr)) {
    event = 8422, severity = 3, serious = true;
  } else if (misconduct_chance(2, nullptr)) {
    event = 8408, severity = 2;
  } else if (misconduct_chance(1, nullptr)) {
    event = 8408, severity = 1;
  }
  uint8_t card = 0;
  if (event != 0) {
    raise_event(event);
    engine->official_card_check(this, &card, severity, exempt);
    CARD_OUTCOME outcome = card_outcome(card);
    if (outcome.event != 0) {
      engine->apply_temper_factor(*this, outcome.factor);
      card_events(card, serious);
    }
  }
  ten_yard_advance(card);
}

// Dissent at a free kick against his side: in the competitions of one nation the ball moves a row
// towards his goal, and a free kick that lands in his penalty area becomes indirect.
void MATCH_PLAYER::ten_yard_advance(uint8_t card) {
  KZ3_MATCH_ENGINE& e = *engine;
  int other = other_side(side);
  if (e.possession_side != other || card == 0 || card == 9) return;
  if (e.ball_row < 1 || e.ball_row > 10) return;
  if (e.restart != RESTART_FREE_KICK && e.restart != RESTART_INDIRECT_FREE_KICK) return;
  const CLUB_COMP* comp = e.fixture ? e.fixture->comp : nullptr;
  if (!comp || !comp->nation || *TEN_YARD_NATION < 0 || comp->nation->id != *TEN_YARD_NATION) {
    return;
  }
  int row = side == 0 ? e.ball_row - 1 : e.ball_row + 1;
  e.ball_row = static_cast<int8_t>(std::clamp(row, 0, PITCH_ROWS - 1));
  raise_side_event(8633, engine, other, 0);
  bool own_area = e.ball_col >= 2 && e.ball_col <= 6 &&
                  (side == 0 ? e.ball_row <= 1 : e.ball_row >= PITCH_ROWS - 2);
  if (own_area && e.restart == RESTART_FREE_KICK) {
    raise_side_event(8634, engine, other, 0);
    e.restart = RESTART_INDIRECT_FREE_KICK;
  }
}

void MATCH_PLAYER::commit_offence() {
  if (!engine) return;
  raise_event(8413);
  uint8_t card = 0;
  engine->official_card_check(this, &card, 6, 0);
  card_events(card, true);
}

// Step 1 of the incident chain: the first opponent in his zone against whom he loses his temper,
// with the offence's kind and event; each outcome also raises the opponent's temper.
MATCH_PLAYER* MATCH_PLAYER::incident_opponent(int* kind, int* event) {
  if (zone_column < 0 || zone_column >= PITCH_COLUMNS || zone_row < 0 || zone_row >= PITCH_ROWS) {
    return nullptr;
  }
  int other = other_side(side);
  const MATCH_ZONE& here = engine->zones[zone_column][zone_row];
  for (int n = 0; n < here.occupant_count[other] && n < 11; ++n) {
    MATCH_PLAYER* q = here.occupants[other][n];
    if (!q || !q->staff || !q->player) continue;
    if (misconduct_chance(4, q)) {
      *kind = 49, *event = 8419;
      engine->apply_side_temper_factor(q->side, 2.25f);
      provoke(*q, 4.0f, 0.16f);
      return q;
    }
    if (misconduct_chance(3, q)) {
      int range = staff && crowd_voice(staff->nation) ? 1000 : 300;
      if (utils_random(range) >= 10) {
        int r = utils_random(10);
        *kind = r <= 3 ? 50 : r <= 8 ? 48 : 47;
        *event = r <= 3 ? 8420 : r <= 8 ? 8417 : 8421;
        engine->apply_side_temper_factor(q->side, 2.0f);
      } else {
        *kind = INCIDENT_BRAWL, *event = 8456;
        engine->apply_side_temper_factor(q->side, 2.5f);
      }
      provoke(*q, 4.0f, 0.16f);
      return q;
    }
    if (misconduct_chance(2, q)) {
      bool scuffle = utils_random(2) == 0 || current_action == INCIDENT_SHOVE;
      *kind = scuffle ? INCIDENT_SCUFFLE : INCIDENT_SHOVE;
      *event = scuffle ? 8418 : 8459;
      engine->apply_side_temper_factor(q->side, 1.15f);
      provoke(*q, 3.1f, 0.1f);
      return q;
    }
  }
  return nullptr;
}

bool MATCH_PLAYER::start_incident(int depth) {
  if (!engine || side >= MATCH_SIDES) return false;
  KZ3_MATCH_ENGINE& e = *engine;
  int kind = 0;
  int event = 0;
  MATCH_PLAYER* q = incident_opponent(&kind, &event);
  if (!q) return false;
  current_action = static_cast<int16_t>(kind);
  if (depth > 1 && utils_random(5) != 0 && e.offence_count >= utils_random(3) + 2) {
    // The players are pulled apart: no more retaliation is commented.
    raise_side_event(8460, engine, side, 0);
    depth = -50;
  } else if (depth >= 0) {
    raise_event(event, q);
  }
  for (auto& squad : e.players) {
    for (MATCH_PLAYER& m : squad) {
      if (&m == this || !m.on_pitch() || m.busy_ticks >= 2) continue;
      if (m.misconduct_chance(1, nullptr)) {
        m.move_to(zone_column, zone_row, ACTION_RUN, 0, e.ball_state);
      }
    }
  }
  uint8_t foul_class = 0;
  int8_t severity = 0;
  uint8_t made_the_most = 0;
  uint8_t card = e.official_challenge_foul(this, q, kind, 255, &foul_class, &severity,
                                           &made_the_most);
  if (card != 0) {
    OFFENCE_RECORD* entry = nullptr;
    for (int n = 0; n < e.offence_count; ++n) {
      if (e.offence_queue[n].offender == this) entry = &e.offence_queue[n];
    }
    if (entry) {
      entry->severity = static_cast<int8_t>(entry->severity + severity);
    } else if (e.offence_count < OFFENCE_QUEUE) {
      e.offence_queue[e.offence_count++] = {this, q, severity, static_cast<int8_t>(kind),
                                            static_cast<int8_t>(card)};
    }
  }
  bool retaliates = (depth >= 0 && depth < INCIDENT_LEVELS) || depth < -40;
  if (retaliates && e.offence_count < INCIDENT_OFFENCES) q->start_incident(depth + 1);
  return true;
}

bool MATCH_PLAYER::change_form(int8_t step) {
  if (step == 0 && engine && engine->man_of_the_match == -1 &&
      !(performance > 7500 && match_form < 10)) {
    return false;
  }
  int before = match_form;
  int reached = before + step;
  int form = reached;
  if (step > 0 && reached > 10 && utils_random(21) < reached) {
    form = before + utils_random(step + 1);
  } else if (step < 0 && reached < 10 && utils_random(11) > reached) {
    form = before + utils_random(step - 1);
  }
  if (performance >= 7500) form = std::max(form, static_cast<int>(performance * 0.004f - 20.5f));
  match_form = static_cast<int8_t>(std::clamp(form, 1, 20));
  return match_form != before;
}
