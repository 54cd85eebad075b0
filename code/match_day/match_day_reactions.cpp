// What the people of a club make of a match once it is over: the notes the engine left on its
// players (grievances, complaints, incidents, clashes, the pundits' view) and the club's reactions to
// the result (a turn of fortune, a young player's first chance). Contracts, the press and the
// managers' table are reached through their service entries; without those modules nothing is
// kept or written but the draws still run, so a game plays out the same with or without them.
#include <cstring>

#include "code/comp/fixture.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/preferences.h"
#include "code/match/match_note.h"
#include "code/match/match_services.h"
#include "code/match_day/match_day.h"
#include "code/match_stats/match_record.h"
#include "code/news/news_events.h"
#include "code/people/people_services.h"
#include "code/contracts/staff_contract.h"
#include "framework/byte_list.h"
#include "framework/message_box.h"
#include "framework/random_margin.h"
#include "framework/utils.h"

BYTE_LIST* match_reactions = nullptr;

namespace {

constexpr int32_t GRIEVANCE_UNSETTLED = 0x40000;
constexpr int32_t GRIEVANCE_OUT_OF_POSITION = 0x2000000;
constexpr int32_t GRIEVANCE_SUBSTITUTED = 0x4000000;
constexpr int32_t FLAG_OUT_OF_POSITION = 0x40;

constexpr int16_t KIND_SUBSTITUTED = 10;
constexpr int16_t KIND_PUNDITS = 11;
constexpr int16_t KIND_POSITION = 19;
constexpr int16_t KIND_INCIDENT = 30;
constexpr int16_t KIND_CLASH = 130;

constexpr int TURN_OF_FORTUNE_REPUTATION = 4250;
constexpr int YOUNG_PLAYER_AGE = 20;
constexpr int REACTING_CLUB_REPUTATION = 4750;

STAFF* staff_of(int32_t id) { return id >= 0 && id < db_staff_count ? &db_staff[id] : nullptr; }
CLUB* club_of(int32_t id) { return id >= 0 && id < db_club_count ? &db_clubs[id] : nullptr; }

void add_grievance(STAFF_CONTRACT* contract, int32_t grievance) {
  if (!contract) return;
  contract->grievances |= grievance;
  contract->unrest_written();
}

// Kind 10: taken off while he thought himself worth his place.
void substituted(const MATCH_NOTE&, STAFF* person, CLUB* club, STAFF_CONTRACT* contract, FIXTURE* fixture) {
  add_grievance(contract, GRIEVANCE_SUBSTITUTED);
  if (!person->player) return;
  if (utils_random_margin(person->temperament, 5) >= 0) return;
  if (people_services.story_running(person) || contract->grievances != GRIEVANCE_SUBSTITUTED) return;
  if (utils_random(2000) + 4500 < person->player->current_reputation)
    match_day_services.complaint_story(person, club, KIND_SUBSTITUTED, fixture);
}

// Kind 19: played out of position (a value) or back in his place (0).
void out_of_position(const MATCH_NOTE& note, STAFF* person, CLUB* club, STAFF_CONTRACT* contract,
                     FIXTURE* fixture) {
  if (note.value == 0) {
    contract->flags &= ~FLAG_OUT_OF_POSITION;
    contract->grievances &= ~GRIEVANCE_OUT_OF_POSITION;
    return;
  }
  const bool again = (contract->flags & FLAG_OUT_OF_POSITION) && person->professionalism < 6;
  if (again || utils_random(person->professionalism) == 0) {
    match_day_services.complaint_story(person, club, KIND_POSITION, fixture);
    add_grievance(contract, GRIEVANCE_OUT_OF_POSITION);
  } else {
    contract->flags |= FLAG_OUT_OF_POSITION;
  }
}

// Kind 30: an incident of the match. A strict computer manager holds it against the player; any
// other manager loses standing with his board and the association.
void incident(const MATCH_NOTE& note, STAFF* person, CLUB* club, STAFF_CONTRACT* contract, FIXTURE* fixture) {
  if (utils_random_margin(person->pressure, 10) < 0) add_grievance(contract, GRIEVANCE_UNSETTLED);
  match_day_services.report_incident(&note, fixture);
  STAFF* manager = club_manager(club);
  if (!human_controls_club(club, 1, 1) && manager && manager->non_player && manager->non_player->discipline > 15) {
    staff_add_disliked_staff(manager, person, true);
    match_day_services.lower_manager_confidence(club, 50, 0);
  } else {
    match_day_services.lower_manager_confidence(club, 75, 75);
  }
}

// Any other kind: an unsettled player, the younger and less professional the more easily, who
// tells the press.
void unsettled(const MATCH_NOTE& note, STAFF* person, CLUB* club, STAFF_CONTRACT* contract, FIXTURE* fixture) {
  int d = 8;
  if (person->age <= 23 && person->professionalism <= 14) {
    d = 15;
  } else if (person->age >= 32) {
    d = 6;
  }
  if (utils_random_margin(person->pressure, d) < 0) add_grievance(contract, GRIEVANCE_UNSETTLED);
  match_day_services.complaint_story(person, club, note.kind, fixture);
}

void process_note(const MATCH_NOTE& note, CLUB* club, FIXTURE* fixture) {
  STAFF* person = staff_of(note.staff_id);
  if (!person) return;
  if (note.kind == KIND_PUNDITS) {
    match_day_services.pundit_reaction(person, club, fixture);
    return;
  }
  if (note.kind == KIND_CLASH) {
    match_day_services.report_clash(person, staff_of(note.other_staff_id), fixture);
    return;
  }
  STAFF_CONTRACT* contract = people_services.club_contract(person, club);
  if (!contract) return;
  switch (note.kind) {
    case KIND_SUBSTITUTED: substituted(note, person, club, contract, fixture); break;
    case KIND_POSITION: out_of_position(note, person, club, contract, fixture); break;
    case KIND_INCIDENT: incident(note, person, club, contract, fixture); break;
    default: unsettled(note, person, club, contract, fixture); break;
  }
}

bool contented(const STAFF_CONTRACT* contract) { return contract && contract->grievances == 0; }

// A settled, loyal, ambitious and determined player is ecstatic when his club wins from low in the
// table; true when his story was told.
bool turn_of_fortune(CLUB* club, CLUB* opponent, int position_before) {
  for (STAFF* person : club->squad) {
    if (!person || !person->player) continue;
    if (!contented(people_services.club_contract(person, club))) continue;
    if (person->player->current_reputation <= TURN_OF_FORTUNE_REPUTATION || person->loyalty <= 5 ||
        person->ambition <= 15 || person->determination <= 10)
      continue;
    if (position_before > 2 && utils_random(position_before) != 0) {
      news_player_ecstatic(person, club, opponent, position_before);
      return true;
    }
  }
  return false;
}

// A young player given his first match for the club in its league is pleased and takes to the club.
void young_players_chance(CLUB* club, const FIXTURE* fixture, const MATCH_RECORD_TEAM& team) {
  for (int i = 0; i < MATCH_RECORD_PLAYERS; ++i) {
    const MATCH_RECORD_PLAYER& entry = team.players[i];
    if (!match_record_player_played(entry, i)) continue;
    STAFF* person = staff_of(entry.staff_id);
    if (!person || !person->player || person->age > YOUNG_PLAYER_AGE) continue;
    if (!contented(people_services.club_contract(person, club))) continue;
    if (!fixture->home_first_team || !fixture->away_first_team || club->division != fixture->comp ||
        club_is_national_side(club))
      continue;
    if (person->loyalty <= 15 || person->ambition <= utils_random(5) + 10) continue;
    if (person->player->current_reputation >= TURN_OF_FORTUNE_REPUTATION) continue;
    if (match_services.club_appearances(person, club) != 0) continue;
    news_player_pleased_with_chance(person, club);
    if (!staff_favours_club(person, club)) staff_add_favoured_club(person, club, true);
    return;
  }
}

}  // namespace

void match_day_process_player_notes(FIXTURE* fixture) {
  if (!fixture || !match_reactions) return;
  for (BYTE_LIST_NODE* node = match_reactions->head; node; node = node->next) {
    if (node->length < static_cast<int16_t>(sizeof(MATCH_NOTE))) continue;
    MATCH_NOTE note;
    std::memcpy(&note, node->data, sizeof note);
    if (note.club_id != fixture->home_id && note.club_id != fixture->away_id) continue;
    CLUB* club = club_of(note.club_id);
    if (club && !club_is_national_side(club)) process_note(note, club, fixture);
  }
}

void match_day_club_reactions(CLUB* club, CLUB* opponent, FIXTURE* fixture, int position_before,
                              MATCH_RECORD* record) {
  if (!club || !opponent || !fixture || !record) {
    ERROR_REPORT();
    return;
  }
  if (!club_manager(club)) return;
  if (!human_controls_club(club, 0, 1) && club->reputation < REACTING_CLUB_REPUTATION && utils_random(100) != 0) return;
  const bool first_teams = fixture->home_first_team && fixture->away_first_team;
  if (match_day_club_won(fixture, club) && first_teams && !club_is_national_side(club) &&
      turn_of_fortune(club, opponent, position_before))
    return;
  young_players_chance(club, fixture, record->teams[fixture->home == club ? 0 : 1]);
}
