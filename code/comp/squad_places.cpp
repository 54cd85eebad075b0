// Players put into numbered squad places: team selection picks the best for each place's
// positions, the rest follow in the later places by age.
#include "code/comp/squad_places.h"

#include <algorithm>

#include "code/comp/squad_manager.h"
#include "code/database/db_people_records.h"
#include "code/database/people_names.h"
#include "code/selection/team_selection.h"
#include "framework/utils_text.h"

namespace {

constexpr int STARTING_PLACES = 11;

bool earlier_born(const STAFF* a, const STAFF* b) {
  if (a->birth_date != b->birth_date) return a->birth_date < b->birth_date;
  char name_a[NAME_BUFFER_MINIMUM], name_b[NAME_BUFFER_MINIMUM];
  staff_name(a, name_a, sizeof name_a, 1);
  staff_name(b, name_b, sizeof name_b, 1);
  return utils_compare_text(name_a, name_b, 0, sizeof name_a) < 0;
}

}  // namespace

void squad_select(STAFF* const* candidates, int count, const POSITION_FLAGS* masks, int place_count,
                  const CLUB* club, STAFF** out) {
  std::fill(out, out + place_count, nullptr);
  SELECTION_SLOTS slots;
  slots.positions = masks;
  slots.slot_count = std::min(place_count, STARTING_PLACES);
  slots.extra_count = place_count - slots.slot_count;
  if (count > 0)
    team_selection_best_eleven(candidates, count, slots, out, SQUAD_SELECTION_OPTIONS, club, nullptr, nullptr);
}

void squad_fill_places(STAFF* const* candidates, int count, const POSITION_FLAGS* masks, int place_count,
                       const CLUB* club, STAFF** places) {
  std::fill(places, places + SQUAD_NUMBER_MOST, nullptr);
  squad_select(candidates, count, masks, place_count, club, places);
  const auto placed = [&](const STAFF* person) {
    return std::find(places, places + SQUAD_NUMBER_MOST, person) != places + SQUAD_NUMBER_MOST;
  };
  int next = 0;
  for (int i = 0; i < count; ++i) {
    STAFF* person = candidates[i];
    if (!person || placed(person)) continue;
    while (next < SQUAD_NUMBER_MOST && places[next]) ++next;
    if (next == SQUAD_NUMBER_MOST) break;
    places[next] = person;
  }
  // The later places by age, each group's nulls kept after the players.
  STAFF** later = places + place_count;
  STAFF** end = std::stable_partition(later, places + SQUAD_NUMBER_MOST, [](const STAFF* p) { return p != nullptr; });
  std::stable_sort(later, end, earlier_born);
  std::stable_partition(places, places + SQUAD_NUMBER_MOST, [](const STAFF* p) { return p != nullptr; });
}
