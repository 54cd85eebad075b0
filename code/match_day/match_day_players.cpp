// What a played match leaves on the people and clubs: the human managers see the opponents who
// played; a star too big for a club that keeps losing complains, a player shining in a major
// tournament is praised; each player's reputations and last attribute byte are those the engine
// left; a foreigner sent off among strangers may not settle; the managers' reputations move (their
// staff following by a quarter of the change), and so does the club's.
#include <algorithm>

#include "code/comp/comp.h"
#include "code/comp/comp_stats.h"
#include "code/comp/comp_table.h"
#include "code/comp/major_tournament.h"
#include "code/database/club_reputation.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/managers/fog_of_war.h"
#include "code/match/match_services.h"
#include "code/match_day/match_day.h"
#include "code/match_stats/match_record.h"
#include "code/people/people_services.h"
#include "code/contracts/staff_contract.h"
#include "framework/utils.h"

namespace {

constexpr int STAR_REPUTATION = 5000;
constexpr int FOREIGNER_REPUTATION = 5750;
constexpr int KIND_UNSETTLED_STAR = 17;
constexpr int KIND_PRAISE = 52;
constexpr int32_t FLAG_CANNOT_ADAPT = 0x20;

// What every player of the match is judged against.
struct MATCH_JUDGED {
  FIXTURE* fixture;
  const MATCH_RECORD* record;
  COMP_STATS* stats;  // the competition's statistics, null for none
  bool major;         // a major international tournament
  float average;      // the game-wide average match rating
  bool praised = false;
};

STAFF* person_of(int32_t staff_id) {
  return staff_id >= 0 && staff_id < db_staff_count ? &db_staff[staff_id] : nullptr;
}

int16_t moved(int16_t value, int change) { return static_cast<int16_t>(std::clamp(value + change, 1, 10000)); }

// The side's goals with its shoot-out goals, against the opponent's.
int margin(const MATCH_RECORD& record, int side) {
  const MATCH_RECORD_TEAM& own = record.teams[side];
  const MATCH_RECORD_TEAM& other = record.teams[1 - side];
  return own.goals + own.shootout_goals - other.goals - other.shootout_goals;
}

// His appearances in the competition and his average rating there (0 without a record).
struct COMP_FORM {
  int appearances = 0;
  float rating = 0.0f;
};
COMP_FORM form_in(COMP_STATS* stats, const PLAYER* player) {
  COMP_FORM form;
  const COMP_PLAYER_STATS* entry = stats ? stats->find_player(player) : nullptr;
  if (entry && entry->appearances > 0) {
    form.appearances = entry->appearances;
    form.rating = static_cast<float>(entry->rating_sum) / static_cast<float>(entry->appearances);
  }
  return form;
}

// Bigger than his club: it would have to be 10% above his current reputation, 10% below his world
// reputation would do, and it must carry his ability.
bool too_big_for(const MATCH_RECORD_TEAM& team, const MATCH_RECORD_PLAYER& entry, const PLAYER& player) {
  const double club = team.club_reputation;
  return !(club * 1.1 >= entry.current_reputation && club * 0.9 >= entry.world_reputation &&
           club * 0.024 >= player.current_ability);
}

void unsettled_star(const MATCH_JUDGED& m, int side, CLUB* club, STAFF* person, const MATCH_RECORD_PLAYER& entry) {
  if (!m.stats || club->division != m.fixture->comp || m.record->mode != 0) return;
  const STAFF_CONTRACT* contract = people_services.club_contract(person, club);
  const int status = contract ? contract->squad_status() : 0;
  if (status < 1 || status > 3) return;
  if (!human_controls_club(club, 0, 1) && !match_day_services.on_shortlist(club, person)) return;
  if (entry.current_reputation <= STAR_REPUTATION || !too_big_for(m.record->teams[side], entry, *person->player)) return;
  if (entry.rating > 6 || margin(*m.record, side) > 0) return;
  const COMP_FORM form = form_in(m.stats, person->player);
  if (utils_random(10) + 5 >= form.appearances || utils_random(10) <= entry.attribute_43) return;
  if (form.rating > m.average - 0.2f && form.rating < m.average + 0.2f)
    match_day_services.complaint_story(person, club, KIND_UNSETTLED_STAR, m.fixture);
}

void praise(MATCH_JUDGED& m, int side, CLUB* club, STAFF* person, const MATCH_RECORD_PLAYER& entry) {
  if (!m.major || !m.stats || m.record->mode != 0 || m.praised) return;
  if (entry.rating < 9 || margin(*m.record, side) < 0) return;
  const COMP_FORM form = form_in(m.stats, person->player);
  if (utils_random(5) + 2 >= form.appearances) return;
  if (static_cast<float>(utils_random(9)) * 0.1f + m.average + 0.5f < form.rating) {
    match_day_services.praise_story(person, club, KIND_PRAISE, m.fixture);
    m.praised = true;
  }
}

// A foreigner of another culture, sent off in a match between two clubs of one nation, who is
// ambitious, not loyal and quick to anger may find he cannot adapt.
void unsettled_foreigner(const MATCH_JUDGED& m, CLUB* club, STAFF* person, const MATCH_RECORD_PLAYER& entry) {
  const FIXTURE& f = *m.fixture;
  if (!f.home || !f.away || f.home->nation != f.away->nation || entry.red_cards == 0) return;
  if (match_services.stat_value(person->player, 6, 11, 6.5f) == 0.0f) return;
  if (!person->nation || !club->nation || person->nation->national_character == club->nation->national_character) return;
  if (person->player->current_reputation <= FOREIGNER_REPUTATION || person->ambition <= 10 || person->loyalty >= 15) return;
  if (person->field_92 >= 10 && person->temperament >= 10) return;
  const bool french = named_index::FRANCE >= 0 && person->nation == &db_nations[named_index::FRANCE];
  const bool unsettles = (french && utils_random(3) == 0) || utils_random(10) == 0;
  STAFF_CONTRACT* contract = unsettles ? people_services.club_contract(person, club) : nullptr;
  if (contract && !(contract->flags & FLAG_CANNOT_ADAPT)) contract->flags |= FLAG_CANNOT_ADAPT;
}

// The market hears of every reputation the match day writes.
void told_reputations(const STAFF* person) {
  if (game_services.staff_reputations_changed) game_services.staff_reputations_changed(person);
}

// The manager takes the team block's reputations; his assistant and coaches follow by a quarter of
// his change.
void update_staff(const CLUB* club, const MATCH_RECORD_TEAM& team) {
  STAFF* manager = person_of(team.manager_id);
  NON_PLAYER* data = manager ? manager->non_player : nullptr;
  if (!data) return;
  const int change[3] = {team.manager_current_reputation - data->current_reputation,
                         team.manager_home_reputation - data->home_reputation,
                         team.manager_world_reputation - data->world_reputation};
  data->current_reputation = team.manager_current_reputation;
  data->home_reputation = team.manager_home_reputation;
  data->world_reputation = team.manager_world_reputation;
  told_reputations(manager);
  if (!club) return;
  const STAFF* staff[6] = {club->assistant_manager, club->coaches[0], club->coaches[1],
                           club->coaches[2],        club->coaches[3], club->coaches[4]};
  for (const STAFF* member : staff) {
    if (!member || member == manager || !member->non_player) continue;
    NON_PLAYER& n = *member->non_player;
    n.current_reputation = moved(n.current_reputation, change[0] / 4);
    n.home_reputation = moved(n.home_reputation, change[1] / 4);
    n.world_reputation = moved(n.world_reputation, change[2] / 4);
    told_reputations(member);
  }
}

void update_side(MATCH_JUDGED& m, int side, CLUB* club) {
  const MATCH_RECORD_TEAM& team = m.record->teams[side];
  for (const MATCH_RECORD_PLAYER& entry : team.players) {
    STAFF* person = entry.staff_id == -1 ? nullptr : person_of(entry.staff_id);
    PLAYER* player = person ? person->player : nullptr;
    if (!player) continue;
    if (club) {
      unsettled_star(m, side, club, person, entry);
      praise(m, side, club, person, entry);
    }
    player->morale = entry.attribute_43;
    player->current_reputation = entry.current_reputation;
    player->home_reputation = entry.home_reputation;
    player->world_reputation = entry.world_reputation;
    told_reputations(person);
    if (club) unsettled_foreigner(m, club, person, entry);
  }
  update_staff(club, team);
  if (club && team.club_reputation > 0) club_set_reputation(*club, team.club_reputation);
}

// The human managers' sides see the opponents who played.
void sight_opponents(const FIXTURE& fixture, const MATCH_RECORD& record) {
  if (!fog_of_war_table || !attribute_masking) return;
  FOG_MATCH_ENTRY sides[2][FOG_MATCH_ENTRIES];
  for (int side = 0; side < 2; ++side) {
    for (int i = 0; i < FOG_MATCH_ENTRIES; ++i) {
      sides[side][i].staff_id = record.teams[side].players[i].staff_id;
      sides[side][i].came_on_minute = record.teams[side].players[i].came_on_minute;
    }
  }
  fog_of_war_table->see_match_opponents(fixture, sides[0], sides[1]);
}

}  // namespace

void match_day_update_players(FIXTURE* fixture, const MATCH_RECORD* record) {
  if (!fixture || !record) return;
  sight_opponents(*fixture, *record);
  COMP* comp = fixture->comp_id >= 0 ? comp_table_get(fixture->comp_id) : nullptr;
  MATCH_JUDGED m{fixture, record, comp ? comp->stats : nullptr,
                          fixture->comp && is_major_international_tournament(fixture->comp),
                          match_services.average_rating()};
  update_side(m, 0, fixture->home);
  update_side(m, 1, fixture->away);
}
