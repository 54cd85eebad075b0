// People initialisation, non-playing data: reputations, abilities, the staff attributes the
// database leaves missing (drawn after a similar person where one is found), role adjustments,
// preferred formation and a job for the unemployed.
#include <climits>
#include <cstdlib>

#include "code/database/attribute_lists.h"
#include "code/database/db_tables.h"
#include "code/database/model_draws.h"
#include "code/database/named_indexes.h"
#include "code/database/person_values.h"
#include "framework/utils.h"

namespace {

int r(int n) { return utils_random(n); }
bool valid_reputation(int value) { return value_in(value, 1, 10000); }
bool valid_ability(int value) { return value_in(value, 1, 200); }
bool rating(int value) { return value_in(value, 1, 20); }

constexpr int NON_PLAYER_LIST = 21;

int club_reputation(const STAFF& person) { return person.club ? person.club->reputation : 0; }
int side_reputation(const STAFF& person) {
  return person.national_side ? person.national_side->reputation : 0;
}

// A missing reputation: the first valid of two others, else a share of the club's or the
// national side's reputation, else 1.
int reputation_from(int first, int second, const STAFF& person, double club_share,
                    double side_share) {
  if (valid_reputation(first)) return first;
  if (valid_reputation(second)) return second;
  if (person.club) return static_cast<int>(club_reputation(person) * club_share);
  if (person.national_side) return static_cast<int>(side_reputation(person) * side_share);
  return 1;
}

void settle_reputations(STAFF& person, NON_PLAYER& np) {
  int home = np.home_reputation * 50;
  int current = np.current_reputation * 50;
  int world = np.world_reputation * 50;
  int club = club_reputation(person);
  if (!valid_reputation(world)) {
    world = club > 5750               ? static_cast<int>(club * 0.35)
            : person.national_side ? static_cast<int>(side_reputation(person) * 0.5)
                                   : 1;
  }
  world = clamp_value(world, 1, 10000);
  if (!valid_reputation(current)) current = reputation_from(home, world, person, 1.0, 1.2);
  current = clamp_value(current, 1, 10000);
  if (!valid_reputation(home)) home = reputation_from(current, world, person, 0.9, 1.2);
  home = clamp_value(home, 1, 10000);
  if (!person.club || person.club->nation == person.nation) home = current;
  np.home_reputation = static_cast<int16_t>(home);
  np.current_reputation = static_cast<int16_t>(current);
  np.world_reputation = static_cast<int16_t>(world);
}

void settle_abilities(const STAFF& person, NON_PLAYER& np) {
  if (!valid_ability(np.current_ability)) {
    int ability = person.club ? club_reputation(person) / 50
                  : person.national_side ? side_reputation(person) / 50
                  : 1 + r(100);
    np.current_ability = static_cast<int16_t>(clamp_value(ability, 1, 200));
  }
  if (!valid_ability(np.potential_ability)) {
    int potential = 1 + r(200);
    np.potential_ability =
        static_cast<int16_t>(potential > np.current_ability ? potential : np.current_ability);
  }
}

bool direct_football_nation(const NATION* nation) {
  using namespace named_index;
  int32_t id = nation->id;
  return id == REPUBLIC_OF_IRELAND || id == ENGLAND || id == SCOTLAND || id == NORTHERN_IRELAND ||
         id == WALES || id == NORWAY;
}

void settle_directness(const STAFF& person, NON_PLAYER& np) {
  if (np.directness != 0 || !person.nation) return;
  bool direct = direct_football_nation(person.nation);
  int down = r(direct ? 14 : 5);
  int up = r(direct ? 8 : 7);
  np.directness = static_cast<uint8_t>((direct ? 13 : 5) - down + up);
}

// The manager of a big club is a tactician: his missing style and knowledge are drawn high.
void settle_big_club_manager(const STAFF& person, NON_PLAYER& np) {
  if (person.club_job != JOB_MANAGER || club_reputation(person) <= 6250) return;
  bool italian = person.nation && person.nation->id == named_index::ITALY;
  bool top = club_reputation(person) > 7750;
  if (!rating(np.directness)) np.directness = static_cast<uint8_t>(italian ? 1 + r(16) : 7 + r(14));
  if (!rating(np.attacking)) {
    np.attacking = static_cast<uint8_t>(italian ? 13 + r(4) : top ? 13 + r(8) : 12 + r(9));
  }
  if (!rating(np.motivating)) np.motivating = static_cast<int8_t>(8 + r(13));
  if (!rating(np.closing_down)) np.closing_down = static_cast<uint8_t>(8 + r(13));
  if (!rating(np.tactical_knowledge)) {
    np.tactical_knowledge =
        static_cast<int8_t>(italian ? 14 + r(7) : top ? 12 + r(9) : 10 + r(11));
  }
}

void build_list(const STAFF& person, ATTRIBUTE_LIST_ENTRY* list) {
  for (int e = 0; e < ATTRIBUTE_LIST_SIZE; ++e) list[e] = {ATTRIBUTE_LIST_END, 129};
  non_player_attribute_list(person.non_player, &person, list, nullptr);
}

bool values_missing(const ATTRIBUTE_LIST_ENTRY* list) {
  for (int e = 0; e < NON_PLAYER_LIST; ++e) {
    if (!rating(list[e].value)) return true;
  }
  return false;
}

// The most similar of 250 people drawn at random; false when no draw had a valid ability. The
// score only grows, so a candidate stops being scored (or, by his ability alone, listed) once it
// reaches the best so far.
bool find_model(const NON_PLAYER& np, const ATTRIBUTE_LIST_ENTRY* own, ATTRIBUTE_LIST_ENTRY* model,
                int* model_ability) {
  bool found = false;
  int best = 0;
  ATTRIBUTE_LIST_ENTRY candidate_list[ATTRIBUTE_LIST_SIZE];
  const MODEL_DRAWS<&STAFF::non_player> draws;
  for (int draw = 0; draw < draws.COUNT; ++draw) {
    const STAFF& candidate = draws.candidate(draw);
    const NON_PLAYER* theirs = candidate.non_player;
    if (!theirs || !valid_ability(theirs->current_ability)) continue;
    const int enough = found ? best : INT_MAX;
    int score = static_cast<int>(std::abs(np.current_ability - theirs->current_ability) * 2.5);
    if (score >= enough) continue;
    // Only the list's entries are read: its end is not marked.
    non_player_attribute_list(theirs, &candidate, candidate_list, nullptr);
    for (int e = 0; e < NON_PLAYER_LIST && score < enough; ++e) {
      if (!rating(candidate_list[e].value)) {
        score += 100;
      } else if (rating(own[e].value)) {
        score += 16 * std::abs(own[e].value - candidate_list[e].value);
      }
    }
    if (score >= enough) continue;
    found = true;
    best = score;
    *model_ability = theirs->current_ability;
    for (int e = 0; e < NON_PLAYER_LIST; ++e) model[e] = candidate_list[e];
  }
  return found;
}

void fill_values(STAFF& person, NON_PLAYER& np) {
  ATTRIBUTE_LIST_ENTRY list[ATTRIBUTE_LIST_SIZE];
  build_list(person, list);
  if (!values_missing(list)) return;
  settle_big_club_manager(person, np);
  build_list(person, list);
  ATTRIBUTE_LIST_ENTRY model[ATTRIBUTE_LIST_SIZE];
  int model_ability = 0;
  bool with_model = find_model(np, list, model, &model_ability);
  int ability = valid_ability(np.current_ability) ? np.current_ability : 1 + r(100);
  if (with_model && !valid_ability(model_ability)) model_ability = ability;
  for (int e = 0; e < NON_PLAYER_LIST; ++e) {
    if (rating(list[e].value)) continue;
    int value;
    if (!with_model) {
      int spread = r(7);
      value = ability / 10 + spread - 3;
    } else {
      int spread = r(6);
      int base = rating(model[e].value) ? model[e].value + (ability - model_ability) / 10
                                         : ability / 10;
      value = base + spread - 3;
    }
    list[e].value = static_cast<int16_t>(value < 1 ? 1 + r(8) : value > 20 ? 20 : value);
  }
  non_player_attribute_list_store(&np, &person, list);
}

void at_most(uint8_t& field, int limit, int low, int spread) {
  if (field > limit) field = static_cast<uint8_t>(low + r(spread));
}
void at_most(int8_t& field, int limit, int low, int spread) {
  if (field > limit) field = static_cast<int8_t>(low + r(spread));
}
void at_least(int8_t& field, int limit, int low, int spread) {
  if (field < limit) field = static_cast<int8_t>(low + r(spread));
}

// Scouts, coaches and physios are shaped for their work, each but one in a hundred.
void adjust_for_role(const STAFF& person, NON_PLAYER& np) {
  int job = person.club_job;
  if (job != JOB_SCOUT && job != JOB_COACH && job != JOB_PHYSIO) return;
  if (r(100) == 0) return;
  np.business_acumen = 1;
  if (job == JOB_COACH) {
    np.physiotherapy = 1;
  } else if (job == JOB_SCOUT) {
    np.physiotherapy = 1;
    at_least(np.judging_ability, 5, 4, 5);
    at_least(np.judging_potential, 4, 3, 5);
    at_most(np.coaching_outfield, 8, 1, 8);
    at_most(np.coaching_goalkeepers, 8, 1, 8);
    at_most(np.coaching_style, 5, 1, 5);
    at_most(np.directness, 5, 1, 5);
    at_most(np.man_marking, 5, 1, 5);
  } else {
    at_least(np.physiotherapy, 5, 4, 10);
    at_most(np.coaching_outfield, 5, 1, 5);
    at_most(np.coaching_goalkeepers, 5, 1, 5);
    at_most(np.coaching_style, 5, 1, 5);
    at_most(np.directness, 5, 1, 5);
    at_most(np.judging_ability, 5, 1, 5);
    at_most(np.judging_potential, 5, 1, 5);
    at_most(np.man_marking, 5, 1, 5);
  }
}

// Formations 1-9 by how often managers favour them.
void settle_formation(NON_PLAYER& np) {
  int8_t value = static_cast<int8_t>(np.preferred_formation);
  if (value != 0 && value < 10) return;
  constexpr uint8_t FORMATION_DRAWS[26] = {0, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3,
                                           3, 3, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 8};
  np.preferred_formation = FORMATION_DRAWS[r(26)];
}

void settle_job(STAFF& person, const NON_PLAYER& np) {
  if (person.club_job != JOB_NONE || person.national_job != JOB_NONE) return;
  JOB_CODE job = JOB_SCOUT;
  if (person.player) {
    job = JOB_PLAYER;
  } else if (np.tactical_knowledge > 10 && np.motivating > 10) {
    job = JOB_MANAGER;
  } else if (np.coaching_outfield > 6 || np.coaching_goalkeepers > 6) {
    job = JOB_COACH;
  } else if (np.physiotherapy > 10) {
    job = JOB_PHYSIO;
  }
  person.club_job = job;
}

}  // namespace

void initialise_non_player(STAFF& person) {
  NON_PLAYER& np = *person.non_player;
  settle_reputations(person, np);
  settle_abilities(person, np);
  settle_directness(person, np);
  fill_values(person, np);
  adjust_for_role(person, np);
  settle_formation(np);
  for (STAFF*& link : np.staff_links) link = nullptr;
  settle_job(person, np);
}
