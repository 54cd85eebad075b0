// The comparisons that sort clubs, people, history entries and European seeds, and the order in
// which computer clubs act.
#include "code/database/sort_orders.h"

#include <algorithm>

#include "code/database/people_names.h"
#include "code/database/db_tables.h"
#include "framework/date.h"
#include "framework/message_box.h"
#include "framework/utils_text.h"

std::vector<int32_t> db_club_order;

namespace {

const CLUB* club_at(const void* element) { return *static_cast<const CLUB* const*>(element); }
const STAFF* staff_at(const void* element) { return *static_cast<const STAFF* const*>(element); }

// -1, 0 or 1 for a before, equal to or after b in ascending order.
template <typename T>
int ascending(T a, T b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

int club_reputation(const CLUB* club) { return club ? club->reputation : 0; }

int club_id_reputation(int32_t id) {
  return id >= 0 && id < db_club_count && db_clubs ? db_clubs[id].reputation : 0;
}

// The map coordinate of the city of the club's ground, 0.0 without ground or city.
double city_coordinate(const CLUB* club, bool second) {
  if (!club->stadium || !club->stadium->city) return 0.0;
  return second ? club->stadium->city->coord2 : club->stadium->city->coord1;
}

// A missing club is reported; it sorts before every club so that the order stays strict.
int compare_city_coordinates(const void* a, const void* b, bool second) {
  const CLUB* first = club_at(a);
  const CLUB* other = club_at(b);
  if (!first || !other) {
    ERROR_REPORT();
    return ascending(first != nullptr, other != nullptr);
  }
  return ascending(city_coordinate(first, second), city_coordinate(other, second));
}

// Names for comparisons are compared with letter case respected (accents folded by the current
// language's rule); a missing person compares as the empty text.
int compare_staff_names(const STAFF* a, const STAFF* b, int style) {
  char name_a[2000] = "";
  char name_b[2000] = "";
  if (a) staff_name(a, name_a, sizeof(name_a), style);
  if (b) staff_name(b, name_b, sizeof(name_b), style);
  return utils_compare_text(name_a, name_b, 1, 0);
}

int history_comp_id(const COMP_HISTORY& entry) { return entry.comp ? entry.comp->id : -1; }

// Competition first (entries without one last), then a later season first.
int compare_history_comps(const COMP_HISTORY& a, const COMP_HISTORY& b) {
  const bool has_a = a.comp != nullptr, has_b = b.comp != nullptr;
  if (!has_a || !has_b) return ascending(has_b, has_a);
  return history_comp_id(a) - history_comp_id(b);
}

}  // namespace

void club_sort_ids(bool refill) {
  if (refill) {
    db_club_order.resize(static_cast<size_t>(std::max(db_club_count, 0)));
    for (int32_t i = 0; i < db_club_count; ++i) db_club_order[static_cast<size_t>(i)] = i;
  }
  std::sort(db_club_order.begin(), db_club_order.end(), [](int32_t a, int32_t b) {
    return compare_club_ids_by_reputation(&a, &b) < 0;
  });
}

int compare_clubs_by_city_coord1(const void* a, const void* b) {
  return compare_city_coordinates(a, b, false);
}

int compare_clubs_by_city_coord2(const void* a, const void* b) {
  return compare_city_coordinates(a, b, true);
}

int compare_clubs_by_reputation(const void* a, const void* b) {
  return ascending(club_reputation(club_at(b)), club_reputation(club_at(a)));
}

int compare_club_ids_by_reputation(const void* a, const void* b) {
  return ascending(club_id_reputation(*static_cast<const int32_t*>(b)),
                   club_id_reputation(*static_cast<const int32_t*>(a)));
}

int compare_clubs_by_short_name(const void* a, const void* b) {
  const CLUB* first = club_at(a);
  const CLUB* other = club_at(b);
  return utils_compare_text(first ? first->short_name : "", other ? other->short_name : "", 1, 0);
}

int compare_staff_by_surname(const void* a, const void* b) {
  return compare_staff_names(staff_at(a), staff_at(b), 4);
}

int compare_staff_by_name(const void* a, const void* b) {
  return compare_staff_names(staff_at(a), staff_at(b), 1);
}

int compare_staff_by_age(const void* a, const void* b) {
  const STAFF* first = staff_at(a);
  const STAFF* other = staff_at(b);
  const DATE born_a = first ? first->birth_date : DATE();
  const DATE born_b = other ? other->birth_date : DATE();
  if (born_a != born_b) return born_a < born_b ? -1 : 1;
  return compare_staff_names(first, other, 4);
}

int compare_staff_by_current_reputation(const void* a, const void* b) {
  const STAFF* first = staff_at(a);
  const STAFF* other = staff_at(b);
  if (!first || !other) return ascending(first == nullptr, other == nullptr);  // empty last
  int reputation_a = first->player ? first->player->current_reputation : 0;
  int reputation_b = other->player ? other->player->current_reputation : 0;
  return reputation_b - reputation_a;
}

int compare_comp_history(const void* a, const void* b) {
  const COMP_HISTORY& first = *static_cast<const COMP_HISTORY*>(a);
  const COMP_HISTORY& other = *static_cast<const COMP_HISTORY*>(b);
  int by_comp = compare_history_comps(first, other);
  if (by_comp != 0 || !first.comp) return by_comp;
  // Entries without a season follow those of the same competition that have one.
  const bool set_a = first.season != -1, set_b = other.season != -1;
  if (!set_a || !set_b) return ascending(set_b, set_a);
  return other.season - first.season;
}

int compare_comp_history_key(const void* key, const void* entry) {
  const COMP_HISTORY& first = *static_cast<const COMP_HISTORY*>(key);
  const COMP_HISTORY& other = *static_cast<const COMP_HISTORY*>(entry);
  int by_comp = compare_history_comps(first, other);
  if (by_comp != 0 || !first.comp) return by_comp;
  if (first.season == -1 || other.season == -1) return 0;
  return other.season - first.season;
}

int compare_european_seeds(const void* a, const void* b) {
  const EUROPEAN_SEED& first = *static_cast<const EUROPEAN_SEED*>(a);
  const EUROPEAN_SEED& other = *static_cast<const EUROPEAN_SEED*>(b);
  if (first.same_nation_count != other.same_nation_count) {
    return other.same_nation_count - first.same_nation_count;
  }
  auto level = [](const EUROPEAN_SEED& seed) -> int16_t {
    return seed.club && seed.club->nation ? seed.club->nation->reputation_level : 0;
  };
  if (level(first) != level(other)) return level(other) - level(first);
  return first.place - other.place;
}
