// Likes and dislikes growing inside squads: random pairs of team-mates, and dislikes of the
// manager, the assistant or a team-mate turning into feuds.
#include <algorithm>

#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/staff_runtime.h"
#include "code/database/preferences.h"
#include "code/news/news_events.h"
#include "code/people/people.h"
#include "code/people/people_internal.h"
#include "code/people/people_services.h"
#include "code/contracts/staff_contract.h"
#include "framework/game_entry.h"
#include "framework/prefetch_lines.h"
#include "framework/utils.h"

namespace {
constexpr int RANDOM_PAIRS = 10;
constexpr int FEUD_CHECK_DAYS = 50;
constexpr int FEUD_STEP_DAYS = 14;
constexpr uint32_t FEUD_WITH_MANAGER = 0x2000;
constexpr uint32_t FEUD_WITH_ASSISTANT = 0x1000;
constexpr uint32_t FEUD_WITH_TEAM_MATE = 0x800;

// Two players of a random squad: A may drop a dislike of B (settling a feud), or come to like or
// dislike him.
void random_pair() {
  if (db_club_count <= 0) return;
  CLUB* club = &db_clubs[utils_random(db_club_count)];
  STAFF* a = club->squad[utils_random(CLUB_SQUAD_PLACES)];
  STAFF* b = club->squad[utils_random(CLUB_SQUAD_PLACES)];
  if (!a || !b || a == b || utils_random(a->professionalism) != 0) return;
  if (staff_dislikes_staff(b, a)) {
    staff_remove_disliked_staff(a, b);
    const STAFF_CONTRACT* contract = a->club ? people_services.club_contract(a, a->club) : nullptr;
    if (a->club && a->club == b->club && (contract_grievances(contract) & FEUD_WITH_TEAM_MATE))
      news_feud_settled(a, b);
  } else if (utils_random(3) == 0) {
    staff_add_disliked_staff(a, b, false);
  } else if (utils_random(3) == 0) {
    staff_add_favoured_staff(a, b, false);
  } else {
    staff_remove_favoured_staff(a, b);
  }
}

// Whether his character lets a dislike turn into a feud today.
bool feud_flares(const STAFF& p, const CLUB* club, const STAFF_CONTRACT* contract) {
  if (utils_random(p.professionalism + 5) != 0 && utils_random(p.temperament + 5) != 0 &&
      utils_random(p.pressure + 5) != 0)
    return false;
  int g = p.age + p.loyalty + p.pressure + p.professionalism + p.field_92;
  if (utils_random(p.loyalty) == 0) g -= 3;
  if (utils_random(p.pressure) == 0) g -= 5;
  if (contract_grievances(contract) != 0 || utils_random(100) == 0) {
    if (utils_random(p.professionalism) == 0) g -= 15;
    if (utils_random(p.temperament) == 0) g -= 15;
    if (p.player->current_reputation > 4500 && p.player->current_reputation > club->reputation) g -= 5;
  }
  return utils_random(g) <= 0;
}

// The walk reads each person's record, his run-time record and his main contract, each a miss of
// its own otherwise: the first two are fetched WALK_AHEAD places ahead, the contract (whose slot
// the run-time record names) half as far ahead, once that record has come in. What the fetches
// ask of the tables is taken once for the walk: nothing the walk does adds or drops a record, and
// a fetch is a hint that never changes what is read.
constexpr int32_t WALK_AHEAD = 16;
struct WALK_FETCH {
  int32_t count;          // the people walked
  int32_t runtime_count;  // of them, those with a run-time record
  void (*contract)(int32_t slot);
};

WALK_FETCH walk_fetch(int32_t count) {
  const int32_t runtime_count = db_staff_runtime ? std::min(count, db_staff_runtime_count) : 0;
  return {count, runtime_count, game_services.prefetch_contract};
}

[[gnu::always_inline]] inline void fetch_ahead(int32_t id, const WALK_FETCH& fetch) {
  if (const int32_t far = id + WALK_AHEAD; far < fetch.count) {
    prefetch_whole(&db_staff[far]);
    if (far < fetch.runtime_count) __builtin_prefetch(&db_staff_runtime[far]);
  }
  const int32_t near = id + WALK_AHEAD / 2;
  if (near < fetch.runtime_count && fetch.contract) fetch.contract(db_staff_runtime[near].main_contract);
}

void feud_walk() {
  const WALK_FETCH fetch = walk_fetch(people_walk_count());
  for (int32_t id = 0; id < fetch.count; ++id) {
    fetch_ahead(id, fetch);
    STAFF& person = db_staff[id];
    if (!person.player || !person.preferences) continue;
    CLUB* club = nullptr;
    const STAFF_CONTRACT* contract = people_services.contract_at_main_club(&person, &club);
    if (contract && feud_flares(person, club, contract)) feud_step(&person, club);
  }
}
}  // namespace

int32_t people_walk_count() { return db_staff_count > 16 ? db_staff_count - 16 : 0; }

STAFF* disliked_at_club(const STAFF* person, const CLUB* club) {
  STAFF* disliked[3];
  uint8_t count = 0;
  staff_disliked_staff_list(person, disliked, &count);
  for (int i = 0; i < count; ++i)
    if (disliked[i] && disliked[i]->club == club) return disliked[i];
  return nullptr;
}

bool feud_step(STAFF* person, CLUB* club) {
  if ((current_date.day + person->id) % FEUD_STEP_DAYS != 0) return false;
  STAFF* other = disliked_at_club(person, club);
  if (!other) return false;
  const int kind = other == club->manager             ? PAIR_WITH_MANAGER
                   : other == club->assistant_manager ? PAIR_WITH_ASSISTANT
                                                      : PAIR_WITH_TEAM_MATE;
  static constexpr uint32_t grievance[] = {FEUD_WITH_MANAGER, FEUD_WITH_ASSISTANT, FEUD_WITH_TEAM_MATE};
  news_player_pair_story(person, other, kind);
  contract_add_grievance(people_services.club_contract(person, club), grievance[kind]);
  return true;
}

void club_feud_check(CLUB* club) {
  if (!club) return;
  for (STAFF* person : club->squad) {
    if (!person || !person->preferences || !people_services.club_contract(person, club)) continue;
    feud_step(person, club);
  }
}

void squad_relationships_update() {
  for (int i = 0; i < RANDOM_PAIRS; ++i) random_pair();
  if (current_date.day % FEUD_CHECK_DAYS == 0) {
    for (int32_t i = 0; i < db_club_count / 100; ++i) club_feud_check(&db_clubs[utils_random(db_club_count)]);
  } else {
    feud_walk();
  }
}
