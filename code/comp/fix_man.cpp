// The fixture calendar's store: the lists of each day, time slot and category, the secondary
// calendar of another year, and storing, finding and removing a fixture.
#include "code/comp/fix_man.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "code/comp/comp_categories.h"
#include "code/comp/fix_man_internal.h"
#include "code/comp/fixture.h"
#include "code/comp/fixture_dates.h"
#include "code/comp/key_nation.h"
#include "code/game/save_version.h"
#include "framework/date.h"

FIX_MAN* fixture_calendar = nullptr;

namespace {

constexpr int64_t FIRST_LEGS_VERSION = 254000;
// A list holds at most as many copies as its 16-bit count can tell.
constexpr int16_t LIST_FULL = 32767;

BYTE_LIST_NODE* node_of(BYTE_LIST* list, const FIXTURE& fixture) {
  for (BYTE_LIST_NODE* node = list ? list->head : nullptr; node; node = node->next)
    if (fixture_same(*reinterpret_cast<const FIXTURE*>(node->data), fixture)) return node;
  return nullptr;
}

}  // namespace

FIX_MAN::FIX_MAN(int year, FIX_MAN* other, bool primary) : other_(other), primary_(primary) {
  // The international categories always exist, also before any nation's group is numbered.
  category_count_ = std::max<int>(key_nation_category_count, KEY_NATION_FIRST_NATION);
  if (primary_) {
    if (!club_dates_load()) load_failed_ = true;
    // Games saved before the legs queue existed have no legs file.
    if (save_version_magnitude() < FIRST_LEGS_VERSION) fixture_legs_queue.clear();
    else if (!fixture_legs_load()) load_failed_ = true;
  }
  set_year(year);
  if (!allocate_lists()) {
    ERROR_REPORT();
    return;
  }
  if (!load_year()) load_failed_ = true;
}

FIX_MAN::~FIX_MAN() {
  if (built()) save_year(0);
  if (primary_) {
    delete other_;
    other_ = nullptr;
    club_dates_free();
  }
  if (fixture_calendar == this) fixture_calendar = nullptr;
}

void FIX_MAN::set_year(int year) {
  year_ = year;
  leap_ = date_is_leap_year(year) != 0;
  std::snprintf(file_name_, sizeof file_name_, "fixtures_%d.tmp", year);
}

bool FIX_MAN::allocate_lists() {
  ++national_touches_;
  ++touches_;
  const size_t count = size_t{FIX_MAN_DAYS} * FIX_MAN_SLOTS * static_cast<size_t>(category_count_);
  lists_.reset(new (std::nothrow) BYTE_LIST[count]);
  return lists_ != nullptr;
}

void FIX_MAN::clear_lists() {
  ++national_touches_;
  ++touches_;
  const size_t count = size_t{FIX_MAN_DAYS} * FIX_MAN_SLOTS * static_cast<size_t>(category_count_);
  for (size_t i = 0; lists_ && i < count; ++i) lists_[i].clear();
}

BYTE_LIST* FIX_MAN::list_at(int day, int slot, int category) {
  if (!lists_ || day < 0 || day >= FIX_MAN_DAYS || slot < 0 || slot >= FIX_MAN_SLOTS || category < 0 ||
      category >= category_count_)
    return nullptr;
  if (!reading_) {
    ++touches_;
    if (category < NATIONAL_CATEGORIES) ++national_touches_;
  }
  return &lists_[(static_cast<size_t>(day) * FIX_MAN_SLOTS + static_cast<size_t>(slot)) * category_count_ +
                 static_cast<size_t>(category)];
}

FIX_MAN* FIX_MAN::game_calendar() { return primary_ ? this : other_; }

// ---- Years ----

int FIX_MAN::switch_year(int year) {
  if (year == year_) return 1;
  // Only the game's calendar moves the secondary: a secondary never takes the game's year.
  if (!primary_ && other_ && other_->year_ == year) {
    ERROR_REPORT();
    return 0;
  }
  if (!save_year(0)) return 0;
  if (primary_ && other_ && other_->year_ == year) other_->switch_year(year + 1 == year_ ? year - 1 : year + 1);
  clear_lists();
  if (primary_ && other_ && other_->year_ == year) {
    delete other_;
    other_ = nullptr;
  }
  set_year(year);
  if (!built() && !allocate_lists()) {
    ERROR_REPORT();
    return 0;
  }
  load_failed_ = !load_year();
  return load_failed_ ? 0 : 1;
}

FIX_MAN* FIX_MAN::calendar_of(int year) {
  if (year == year_) return this;
  FIX_MAN* game = game_calendar();
  if (!game) {
    ERROR_REPORT();
    return nullptr;
  }
  if (game->year_ == year) return game;
  return game->secondary_for(year);
}

FIX_MAN* FIX_MAN::secondary_for(int year) {
  if (other_) {
    if (other_->year_ == year || other_->switch_year(year)) return other_;
    ERROR_REPORT();
    return nullptr;
  }
  other_ = new (std::nothrow) FIX_MAN(year, this, false);
  if (other_ && other_->built()) return other_;
  delete other_;
  other_ = nullptr;
  ERROR_REPORT();
  return nullptr;
}

// ---- The store ----

int FIX_MAN::store_fixture(const FIXTURE& fixture) {
  if (!fixture.home || !fixture.away || !fixture.comp || fixture.comp_id < 0) {
    ERROR_REPORT();
    return 0;
  }
  FIX_MAN* calendar = calendar_of(fixture.year);
  if (!calendar) return 0;
  BYTE_LIST* list = calendar->list_at(fixture.day, fixture.time_slot, comp_fixture_slot_category(nullptr, &fixture));
  if (!list || list->count == LIST_FULL || !list->append(&fixture, sizeof fixture)) {
    ERROR_REPORT();
    return 0;
  }
  return 1;
}

int FIX_MAN::remove_fixture(const FIXTURE& fixture) {
  BYTE_LIST* list = fixture_list(fixture.year, fixture.day, fixture.time_slot,
                                 comp_fixture_slot_category(nullptr, &fixture));
  BYTE_LIST_NODE* node = node_of(list, fixture);
  return node ? list->remove_node(node) : 0;
}

FIXTURE* FIX_MAN::find_fixture(const FIXTURE& fixture) {
  BYTE_LIST* list = fixture_list(fixture.year, fixture.day, fixture.time_slot,
                                 comp_fixture_slot_category(nullptr, &fixture));
  BYTE_LIST_NODE* node = node_of(list, fixture);
  return node ? reinterpret_cast<FIXTURE*>(node->data) : nullptr;
}

BYTE_LIST* FIX_MAN::fixture_list(int year, int day, int slot, int category) {
  FIX_MAN* calendar = calendar_of(year);
  if (!calendar) return nullptr;
  BYTE_LIST* list = calendar->list_at(day, slot, category);
  if (!list) ERROR_REPORT();
  return list;
}

BYTE_LIST* FIX_MAN::day_list(const DATE& date, int slot, int category) {
  FIX_MAN* game = game_calendar();
  if (!game) {
    ERROR_REPORT();
    return nullptr;
  }
  return game->fixture_list(date.year, date.day, slot, category);
}
