// A new game without the real players: identities swapped between clubs, everyone renamed after his
// nation, abilities mixed between similar team-mates, and caps and goals handed out afresh.
#include "code/database/fictional_players.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "code/database/attribute_lists.h"
#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/name_ranges.h"
#include "code/database/nationality.h"
#include "code/database/people_names.h"
#include "framework/utils.h"

namespace {

constexpr int32_t SWAP_ROUNDS_PER_PERSON = 16;
constexpr int MIX_ROUNDS_PER_CLUB = 100;
constexpr int MIX_ABILITY_GAP = 10;
constexpr int MIX_AGE_GAP = 4;
constexpr uint8_t CLUB_SQUAD_BITS = 0x3;
constexpr uint8_t NATURAL = 20;

// People's records are packed: a field is swapped through a copy, never through references to
// it (which could be misaligned).
#define SWAP_PACKED_FIELD(x, y) \
  do {                          \
    const auto kept = (x);      \
    (x) = (y);                  \
    (y) = kept;                 \
  } while (0)

bool half_chance() { return utils_random(2) != 0; }

// Whether two people of different leagues may change places: both foreigners at their clubs, of
// one EU status.
bool may_cross_leagues(const STAFF& a, const STAFF& b) {
  return staff_is_eu_national(&a, nullptr) == staff_is_eu_national(&b, nullptr) &&
         staff_is_foreign(&a, a.club->nation, true) && staff_is_foreign(&b, b.club->nation, true);
}

bool may_swap(const STAFF& a, const STAFF& b) {
  if (!a.player || !b.player || !a.club || !b.club) return false;
  if ((a.non_player == nullptr) != (b.non_player == nullptr)) return false;
  const bool same_league = a.club->nation == b.club->nation && a.club->division == b.club->division;
  return same_league || may_cross_leagues(a, b);
}

// Exchanges the records a and b wherever the national side's places name them.
void exchange_places(CLUB* side, STAFF* a, STAFF* b) {
  if (!side) return;
  auto exchange = [a, b](STAFF*& place) {
    if (place == a) {
      place = b;
    } else if (place == b) {
      place = a;
    }
  };
  exchange(side->manager);
  exchange(side->assistant_manager);
  for (STAFF*& place : side->squad) exchange(place);
  for (STAFF*& place : side->coaches) exchange(place);
}

// After the exchange the national sides' places still name the old records: they follow their
// person to his new one.
void follow_national_places(STAFF& a, STAFF& b) {
  exchange_places(a.national_side, &a, &b);
  if (b.national_side != a.national_side) exchange_places(b.national_side, &a, &b);
}

// What stays with a place when the people change records.
struct PLACE {
  int32_t id;
  CLUB* club;
  int8_t club_job;
  uint8_t club_squad;
  uint8_t registration_state;
};

PLACE place_of(const STAFF& person) {
  return {person.id, person.club, person.club_job, static_cast<uint8_t>(person.squad_flags & CLUB_SQUAD_BITS),
          person.registration_state};
}

void restore_place(STAFF& person, const PLACE& place) {
  person.id = place.id;
  person.club = place.club;
  person.club_job = place.club_job;
  person.squad_flags = static_cast<uint8_t>((person.squad_flags & ~CLUB_SQUAD_BITS) | place.club_squad);
  person.registration_state = place.registration_state;
}

void swap_people(STAFF& a, STAFF& b) {
  const PLACE place_a = place_of(a), place_b = place_of(b);
  STAFF held;
  staff_record_copy(&held, &a);
  staff_record_copy(&a, &b);
  staff_record_copy(&b, &held);
  restore_place(a, place_a);
  restore_place(b, place_b);
  follow_national_places(a, b);
  if (half_chance()) {
    // The birth date goes back; the age with it, so the two agree.
    SWAP_PACKED_FIELD(a.birth_date, b.birth_date);
    SWAP_PACKED_FIELD(a.age, b.age);
  }
  SWAP_PACKED_FIELD(a.player->current_ability, b.player->current_ability);
  SWAP_PACKED_FIELD(a.player->potential_ability, b.player->potential_ability);
}

void rename_everyone() {
  NAME_ENTRY* blank = database_spare_common_name();
  for (int32_t i = 0; i < db_staff_count; ++i) {
    STAFF& person = db_staff[i];
    // The human managers keep the names their players gave them.
    if (!person.nation || staff_is_human_manager(&person)) continue;
    NAME_ENTRY* first = nation_random_first_name(person.nation);
    if (first && first->text[0]) person.first_name = first;
    NAME_ENTRY* second = nation_random_second_name(person.nation);
    if (second && second->text[0]) person.second_name = second;
    person.common_name = blank;
  }
}

bool similar(const STAFF& a, const STAFF& b) {
  const bool both_uncapped = a.caps == 0 && b.caps == 0;
  const bool close = std::abs(a.player->current_ability - b.player->current_ability) <= MIX_ABILITY_GAP;
  return (both_uncapped || close) && std::abs(a.age - b.age) <= MIX_AGE_GAP;
}

void mix_pair(PLAYER& a, PLAYER& b) {
  if (half_chance()) {
    SWAP_PACKED_FIELD(a.acceleration, b.acceleration);
    SWAP_PACKED_FIELD(a.pace, b.pace);
  }
  if (half_chance()) SWAP_PACKED_FIELD(a.stamina, b.stamina);
  if (a.defender != NATURAL && half_chance()) {
    SWAP_PACKED_FIELD(a.heading, b.heading);
    SWAP_PACKED_FIELD(a.jumping, b.jumping);
  }
  SWAP_PACKED_FIELD(a.current_ability, b.current_ability);
  SWAP_PACKED_FIELD(a.potential_ability, b.potential_ability);
}

void mix_club(CLUB& club) {
  for (int round = 0; round < MIX_ROUNDS_PER_CLUB; ++round) {
    STAFF* a = club.squad[utils_random(CLUB_SQUAD_PLACES)];
    STAFF* b = club.squad[utils_random(CLUB_SQUAD_PLACES)];
    if (!a || !b || !a->player || !b->player || !similar(*a, *b)) continue;
    mix_pair(*a->player, *b->player);
  }
}

// Caps are kept only by players old and good enough for them; the rest lose them.
int new_caps(const STAFF& person, int age) {
  const PLAYER& player = *person.player;
  int caps = person.caps;
  if (caps > 0) {
    if (age < 20 || (age < 30 && player.current_ability < 80) || (age < 26 && player.home_reputation < 4750)) return 0;
    if (age > 24 || caps <= 10) return caps - utils_random(caps);
    return utils_random(5);
  }
  if (player.current_ability > 140 && person.age > 20 && utils_random(4) == 0) return utils_random(3);
  return 0;
}

int new_goals(const STAFF& person, int caps) {
  const PLAYER& player = *person.player;
  const int goals = person.international_goals;
  if (caps <= 0) return 0;
  if (goals <= 0) return goals;
  const bool attacker = player.attacker == NATURAL;
  if (goals >= 5 && player.attacking_midfielder != NATURAL && !attacker) return 1;
  if (caps < goals) return attacker ? utils_random(caps) : 0;
  if (utils_random(3) != 0) return goals - 1 - utils_random(goals);
  return goals + utils_random(3) + 1;
}

void recap(STAFF& person, const DATE& today) {
  const int caps = new_caps(person, staff_age(&person, today));
  const int goals = new_goals(person, caps);
  person.caps = static_cast<uint8_t>(caps);
  person.international_goals = static_cast<uint8_t>(std::min(goals, 255));
  person.wage = 0;
  person.value = 0;
}

}  // namespace

void staff_record_copy(STAFF* to, const STAFF* from) {
  if (to && from) *to = *from;
}

void database_swap_identities() {
  const int32_t count = db_staff_count;
  for (int64_t round = 0; round < static_cast<int64_t>(count) * SWAP_ROUNDS_PER_PERSON; ++round) {
    const int32_t a = utils_random(count);
    const int32_t b = utils_random(count);
    if (a == b || !may_swap(db_staff[a], db_staff[b])) continue;
    swap_people(db_staff[a], db_staff[b]);
  }
}

void database_mix_squads() {
  for (int32_t i = 0; i < db_club_count; ++i) mix_club(db_clubs[i]);
  for (int32_t i = 0; i < db_staff_count; ++i) {
    if (!db_staff[i].player) continue;
    player_fit_attributes_to_ability(&db_staff[i]);
    player_rebalance_attributes(&db_staff[i]);
  }
}

void database_shuffle_staff(const DATE& today) {
  if (!db_staff || db_staff_count <= 0) return;
  database_swap_identities();
  rename_everyone();
  database_mix_squads();
  for (int32_t i = 0; i < db_staff_count; ++i) {
    STAFF& person = db_staff[i];
    if (person.nation && person.player) recap(person, today);
  }
}
