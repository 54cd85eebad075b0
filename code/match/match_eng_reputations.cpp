// The end of a match for the people in it: the notes about players that the match carries are
// sifted into the match day's reactions (with two reactions raised here: a player unhappy to be
// taken off, and one stirred up by the opponent), every player who took part moves his
// reputations by his rating, and each side's manager and club by the side's minute-weighted
// rating.
#include <algorithm>
#include <cstring>

#include "code/comp/fixture.h"
#include "code/comp/friendly.h"
#include "code/database/attributes.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/preferences.h"
#include "code/match/match_eng.h"
#include "code/match/match_note.h"
#include "code/match/match_reputation.h"
#include "code/match/match_services.h"
#include "code/contracts/staff_contract.h"
#include "framework/byte_list.h"
#include "framework/random_margin.h"
#include "framework/utils.h"

namespace {

constexpr int16_t KIND_SUBSTITUTED = 10;
constexpr int16_t KIND_STIRRED = 11;
constexpr int32_t SUBSTITUTED_VALUE = 0x4000000;
constexpr int UNHAPPY_REPUTATION = 4250;
constexpr int STARTERS = 11;

void append(const MATCH_NOTE& note) { match_reactions->append(&note, sizeof note); }

void append_open(MATCH_NOTE note) {
  note.handled = 0;
  note.link = -1;
  append(note);
}

const CLUB* club_of(int32_t id) { return id >= 0 && id < db_club_count ? &db_clubs[id] : nullptr; }
int reputation_of(const CLUB* club) { return club ? club->reputation : 0; }

// The match player of the person who stands on the pitch, home side first.
MATCH_PLAYER* on_pitch(KZ3_MATCH_ENGINE& e, int32_t staff_id) {
  for (auto& side : e.players) {
    for (MATCH_PLAYER& p : side) {
      if (p.staff && p.staff->id == staff_id && p.formation_slot >= 0 && p.formation_slot <= 10) return &p;
    }
  }
  return nullptr;
}

// An incident note about a player whose side did not win (or drew with a much weaker side): his
// club's assistant takes it up when he judges well and keeps discipline; otherwise a player big
// enough for it makes it known.
void incident(KZ3_MATCH_ENGINE& e, MATCH_NOTE note) {
  const FIXTURE& f = *e.fixture;
  const bool away_player = note.side == 1;
  const int own_goals = away_player ? f.away_goals : f.home_goals;
  const int other_goals = away_player ? f.home_goals : f.away_goals;
  const CLUB* own = e.side_club(away_player ? 1 : 0);
  const CLUB* other = e.side_club(away_player ? 0 : 1);
  const float share = away_player ? 0.7f : 0.6f;
  const bool drawn_down = own_goals == other_goals &&
                          static_cast<float>(reputation_of(other)) < share * static_cast<float>(reputation_of(own));
  if (!(other_goals > own_goals || drawn_down)) return;
  const STAFF* assistant = own ? own->assistant_manager : nullptr;
  const NON_PLAYER* np = assistant ? assistant->non_player : nullptr;
  if (!np) return;
  const int judging = attribute_from_intrinsic(np, np->judging_ability);
  const bool takes_up = away_player ? utils_random_margin(judging, 20) > 0 : utils_random(judging) > 5;
  if (takes_up && np->discipline > 5) {
    note.handled = 1;
    note.link = assistant->id;
    append(note);
    return;
  }
  const STAFF* person = note.staff_id >= 0 && note.staff_id < db_staff_count ? &db_staff[note.staff_id] : nullptr;
  const int reputation = person && person->player ? person->player->current_reputation : 0;
  const int club = reputation_of(club_of(note.club_id));
  if (away_player) {
    const int32_t lower = utils_random(1000);
    const int bar = club - lower + utils_random(1000);
    if (reputation > bar || reputation > 7000) append_open(note);
  } else if (reputation <= club) {
    append(note);
  } else if (utils_random(4) == 0) {
    append_open(note);
  } else {
    append(note);
  }
}

void sift_note(KZ3_MATCH_ENGINE& e, const MATCH_NOTE& note) {
  if (note.kind == NOTE_ROUGH_FOUL) {
    append(note);
  } else if (note.kind == NOTE_GRIEVANCE) {
    incident(e, note);
  } else if (const MATCH_PLAYER* p = on_pitch(e, note.staff_id)) {
    const bool keep = note.kind == NOTE_SETTLED ? p->cautions == 2 || p->red_cards != 0
                                                : p->match_rating < 7 && utils_random(p->match_form) == 0;
    if (keep) append_open(note);
  }
}

MATCH_NOTE reaction(const MATCH_PLAYER& p, const CLUB* own, int side, int16_t kind, int32_t value) {
  MATCH_NOTE note{};
  note.staff_id = p.staff->id;
  note.club_id = own->id;
  note.value = value;
  note.side = static_cast<uint8_t>(side);
  note.link = -1;
  note.kind = kind;
  return note;
}

// Taken off while fit and fresh by a manager he does not respect, an ambitious player resents it.
bool resents_substitution(const KZ3_MATCH_ENGINE& e, const MATCH_PLAYER& p, const CLUB* own) {
  const STAFF& s = *p.staff;
  const STAFF_CONTRACT* contract = match_services.club_contract(&s, own);
  if (!contract || own->manager == &s) return false;
  const CLUB_COMP* comp = e.fixture->comp;
  if (!comp || FRIENDLY::is_friendly_comp(comp)) return false;
  if (p.minute_off == MINUTE_NONE || p.minute_injured != MINUTE_NONE) return false;
  if (contract->playing_time <= 0 || p.player->current_reputation <= UNHAPPY_REPUTATION) return false;
  if (utils_random_margin(100, static_cast<int>(p.temper)) >= 0) return false;
  if (utils_random_margin(s.temperament, 10) >= 0) return false;
  if (7500 + utils_random(1500) >= p.condition) return false;
  return s.professionalism < 6 && s.ambition > 10 && utils_random_margin(s.professionalism, s.ambition) < 0;
}

// Rivals, people who dislike him and clubs he dislikes stir a moody player up.
bool stirred(const MATCH_PLAYER& p, const CLUB* own, const CLUB* other) {
  const STAFF& s = *p.staff;
  int z = -p.mood;
  if (other) {
    if (std::find(std::begin(own->rival_clubs), std::end(own->rival_clubs), other) != std::end(own->rival_clubs)) z += 10;
    if (club_is_disliked_staff(other, &s)) z += 10;
    else if (club_is_favoured_staff(other, &s)) z -= 10;
    if (staff_dislikes_club(&s, other)) z += 10;
    else if (staff_favours_club(&s, other)) z -= 20;
  }
  if (s.professionalism >= 6 || s.temperament >= 10) return false;
  return utils_random_margin((s.pressure * s.professionalism * s.temperament + 20) * 100, z + 50) < 0;
}

// The minutes the slot's player was on the pitch.
int minutes_played(const KZ3_MATCH_ENGINE& e, const MATCH_PLAYER& p, int index) {
  const int now = e.mode == MATCH_MODE_QUICK ? e.clock : e.clock / TICKS_PER_MINUTE;
  const int left = p.minute_sent_off != MINUTE_NONE ? p.minute_sent_off : p.minute_off != MINUTE_NONE ? p.minute_off : now;
  if (index >= STARTERS) return p.minute_on == MINUTE_NONE ? 0 : left - p.minute_on;
  return e.mode == MATCH_MODE_QUICK ? 90 : left;
}

}  // namespace

void KZ3_MATCH_ENGINE::update_reputations() {
  if (!fixture) return;
  const bool first_team = fixture->home_first_team != 0;
  if (player_notes && match_reactions && first_team) {
    for (BYTE_LIST_NODE* node = player_notes->head; node; node = node->next) {
      if (node->length != sizeof(MATCH_NOTE)) continue;
      MATCH_NOTE note;
      std::memcpy(&note, node->data, sizeof note);
      sift_note(*this, note);
    }
  }
  for (int side = 0; side < MATCH_SIDES; ++side) {
    const CLUB* own = side_club(side);
    const CLUB* other = side_club(1 - side);
    const bool national = own && club_is_national_side(own);
    for (int i = 0; i < MATCH_SQUAD; ++i) {
      MATCH_PLAYER& p = players[side][i];
      if (i >= STARTERS && p.minute_on == MINUTE_NONE) continue;
      if (!p.staff || !p.player || p.staff->id >= db_staff_count) continue;
      player_match_reputation(&p, p.staff, own, other, fixture, static_cast<float>(p.match_rating), mode, 1);
      if (match_reactions && own && !national && first_team) {
        if (resents_substitution(*this, p, own)) append(reaction(p, own, side, KIND_SUBSTITUTED, SUBSTITUTED_VALUE));
        if (stirred(p, own, other)) append(reaction(p, own, side, KIND_STIRRED, 0));
      }
    }
    const float x = team_match_rating(side);
    manager_match_reputation(&managers[side], own, other, fixture, x, mode, 1);
    if (own && !national) club_match_reputation(this, side, x, mode, 1);
  }
}

float KZ3_MATCH_ENGINE::team_match_rating(int side) const {
  float rating_sum = 0.0f;
  int minute_sum = 0;
  for (int i = 0; i < MATCH_SQUAD; ++i) {
    const MATCH_PLAYER& p = players[side][i];
    if (p.formation_slot == SLOT_NOT_SET_UP) continue;  // nobody took the place
    const int m = minutes_played(*this, p, i);
    if (m == 0) continue;
    minute_sum += m;
    rating_sum += static_cast<float>(p.match_rating) * static_cast<float>(m);
  }
  // A side whose players add up to no time on the pitch rates at the average.
  float x = minute_sum > 0 ? rating_sum / static_cast<float>(minute_sum) : match_services.mode_average_rating(mode);
  const CLUB* own = side_club(side);
  x += own && fixture && fixture->stadium && fixture->stadium == own->stadium ? -0.1f : 0.2f;
  return x;
}

void match_update_reputations(KZ3_MATCH_ENGINE* engine) {
  if (engine) engine->update_reputations();
}
