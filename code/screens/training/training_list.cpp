// The training screen's nine list orders: each key, then the players' names in the language's
// collation; an empty entry goes after every filled one.
#include <cstdint>

#include "code/contracts/manager.h"
#include "code/database/attributes.h"
#include "code/database/db_people_records.h"
#include "code/database/game_services.h"
#include "code/database/people_names.h"
#include "code/database/positions.h"
#include "code/fitness/fitness_look.h"
#include "code/fitness/injury_manager.h"
#include "code/screens/club/squad_list.h"
#include "code/screens/club/squad_view.h"
#include "code/screens/training/parts.h"
#include "code/screens/training/training_screens.h"
#include "code/training/training_view.h"
#include "framework/utils_text.h"

namespace {

// What the compares read while one list is sorted.
struct SORT_CONTEXT {
  CLUB* club = nullptr;
  int attribute = TRAINING_NO_ATTRIBUTE;
};
SORT_CONTEXT sorting;

bool empty(const TRAINING_ASSIGNMENT* e) { return !e || !e->player; }

int by_name(const STAFF* a, const STAFF* b) {
  char na[NAME_BUFFER_MINIMUM], nb[NAME_BUFFER_MINIMUM];
  staff_name(a, na, sizeof na, 3);
  staff_name(b, nb, sizeof nb, 3);
  return utils_compare_text(na, nb, 0, 0);
}

// Empty entries last, then the key (lowest first), then the names.
template <typename KEY>
int ordered(const TRAINING_ASSIGNMENT* a, const TRAINING_ASSIGNMENT* b, KEY key) {
  if (empty(a) || empty(b)) return empty(a) == empty(b) ? 0 : (empty(a) ? 1 : -1);
  const int64_t ka = key(a->player), kb = key(b->player);
  if (ka != kb) return ka < kb ? -1 : 1;
  return by_name(a->player, b->player);
}

int64_t condition_percent(const STAFF* p) { return fitness_look_condition(p); }

}  // namespace

void training_screens_sort_for(CLUB* club, int attribute) {
  sorting.club = club;
  sorting.attribute = attribute;
}

int training_screens_compare_status(const TRAINING_ASSIGNMENT* a, const TRAINING_ASSIGNMENT* b) {
  return ordered(a, b, [](STAFF* p) { return club_screens_player_status_code(p, sorting.club, nullptr); });
}

int training_screens_compare_name(const TRAINING_ASSIGNMENT* a, const TRAINING_ASSIGNMENT* b) {
  return ordered(a, b, [](STAFF*) { return 0; });
}

int training_screens_compare_position(const TRAINING_ASSIGNMENT* a, const TRAINING_ASSIGNMENT* b) {
  if (empty(a) || empty(b)) return ordered(a, b, [](STAFF*) { return 0; });
  char ta[100], tb[100];
  position_name(a->player->player, ta, sizeof ta, POSITION_TEXT_SORT_KEY);
  position_name(b->player->player, tb, sizeof tb, POSITION_TEXT_SORT_KEY);
  if (const int t = utils_compare_text(ta, tb, 0, 0)) return t;
  return by_name(a->player, b->player);
}

int training_screens_compare_value(const TRAINING_ASSIGNMENT* a, const TRAINING_ASSIGNMENT* b) {
  return ordered(a, b, [](STAFF* p) { return static_cast<int64_t>(p->value); });
}

int training_screens_compare_attribute(const TRAINING_ASSIGNMENT* a, const TRAINING_ASSIGNMENT* b) {
  const int code = sorting.attribute;
  if (code < 1 || code > 31) return ordered(a, b, [](STAFF*) { return 0; });
  return ordered(a, b, [code](STAFF* p) { return -static_cast<int64_t>(staff_player_attribute(p, static_cast<int8_t>(code))); });
}

int training_screens_compare_age(const TRAINING_ASSIGNMENT* a, const TRAINING_ASSIGNMENT* b) {
  return ordered(a, b, [](STAFF* p) { return -static_cast<int64_t>(p->age); });
}

int training_screens_compare_form(const TRAINING_ASSIGNMENT* a, const TRAINING_ASSIGNMENT* b) {
  return ordered(a, b, [](STAFF* p) { return -static_cast<int64_t>(squad_player_form(p)); });
}

int training_screens_compare_morale(const TRAINING_ASSIGNMENT* a, const TRAINING_ASSIGNMENT* b) {
  return ordered(a, b, [](STAFF* p) { return -static_cast<int64_t>(CONTRACT_MANAGER::get_morale(p)); });
}

int training_screens_compare_condition(const TRAINING_ASSIGNMENT* a, const TRAINING_ASSIGNMENT* b) {
  // The injury state decides first (lowest first); a condition is at most 100 per cent.
  return ordered(a, b, [](STAFF* p) {
    const int64_t state = staff_injury_state_seen(p) * int64_t{1000};
    return state - condition_percent(p);
  });
}

TRAINING_COMPARE training_screens_compare_of(int32_t sort_key) {
  switch (sort_key) {
    case TRAINING_SORT_STATUS: return training_screens_compare_status;
    case TRAINING_SORT_NAME: return training_screens_compare_name;
    case TRAINING_SORT_POSITION: return training_screens_compare_position;
    case TRAINING_SORT_VALUE: return training_screens_compare_value;
    case TRAINING_SORT_ATTRIBUTE: return training_screens_compare_attribute;
    case TRAINING_SORT_AGE: return training_screens_compare_age;
    case TRAINING_SORT_FORM: return training_screens_compare_form;
    case TRAINING_SORT_MORALE: return training_screens_compare_morale;
    case TRAINING_SORT_CONDITION: return training_screens_compare_condition;
    default: return nullptr;
  }
}
