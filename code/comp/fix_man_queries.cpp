// The questions asked of the calendar: who plays when, by date range, club, competition or ground.
// Each searches only the categories that can hold what it looks for: a club's fixtures lie in its
// nation's category, the neighbouring nation's and the international ones; a competition's in its
// own (a friendly or reserve match in the category of its clubs, so those are searched in all).
#include <algorithm>
#include <array>
#include <vector>

#include "code/comp/comp_categories.h"
#include "code/comp/fix_man.h"
#include "code/comp/fix_man_internal.h"
#include "code/comp/fixture_dates.h"
#include "code/comp/fixture.h"
#include "code/comp/friendly.h"
#include "code/comp/key_nation.h"
#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/named_indexes.h"
#include "framework/date.h"

namespace {

constexpr int LAST_CONTINENT_CATEGORY = 7;
constexpr int LAST_DAY = FIX_MAN_DAYS - 1;
constexpr int LAST_SLOT = FIX_MAN_SLOTS - 1;
// Years club_fixtures scans beyond its start (the next one only for the first match), and
// find_next_fixture in all.
constexpr int SCAN_YEARS = 4;
constexpr int FIRST_MATCH_YEARS = 1;
constexpr int NEXT_FIXTURE_YEARS = 5;

const CLUB* club_of(int32_t id) { return db_clubs && id >= 0 && id < db_club_count ? &db_clubs[id] : nullptr; }

bool stage_matches(const FIXTURE& fixture, int stage_index) {
  return stage_index == FIX_ANY_STAGE || static_cast<int8_t>(fixture.stage_index) == stage_index;
}

bool plays(const FIXTURE& fixture, int32_t club_id) {
  return club_id == FIX_ANY || fixture.home_id == club_id || fixture.away_id == club_id;
}

bool side_filter(int side) { return side == 0 || side == 1; }

bool append(BYTE_LIST* out, const FIXTURE& fixture) {
  if (out->append(&fixture, sizeof fixture)) return true;
  ERROR_REPORT();
  return false;
}

// Walks the time slots of the days from a position forward or backward through the years, every
// category of the set in each slot. visit(fixture, place) returns true to stop; day_done(place)
// is asked after each day and returns true to stop. The position ends where the walk stopped, or
// at the end of the range.
template <class VISIT, class DAY_DONE>
void scan(FIX_MAN& calendar, FIX_POSITION* position, bool forward, int years, const FIX_CATEGORIES& categories,
          VISIT visit, DAY_DONE day_done) {
  const int step = forward ? 1 : -1;
  const FIX_POSITION start = *position;
  const int last_year = start.year + step * years;
  for (int year = start.year; forward ? year <= last_year : year >= last_year; year += step) {
    const bool first_year = year == start.year;
    for (int day = first_year ? start.day : (forward ? 0 : LAST_DAY); day >= 0 && day <= LAST_DAY; day += step) {
      const bool first_day = first_year && day == start.day;
      FIX_POSITION place{static_cast<int16_t>(year), static_cast<int16_t>(day), 0};
      for (int slot = first_day ? start.slot : (forward ? 0 : LAST_SLOT); slot >= 0 && slot <= LAST_SLOT; slot += step) {
        place.slot = static_cast<int8_t>(slot);
        for (int i = 0; i < categories.count; ++i) {
          BYTE_LIST* list = calendar.fixture_list(year, day, slot, categories.list[i]);
          for (BYTE_LIST_NODE* node = list ? list->head : nullptr; node; node = node->next)
            if (visit(*reinterpret_cast<FIXTURE*>(node->data), place)) {
              *position = place;
              return;
            }
        }
      }
      if (day_done(place)) {
        *position = place;
        return;
      }
    }
  }
  *position = FIX_POSITION{static_cast<int16_t>(last_year), static_cast<int16_t>(forward ? LAST_DAY : 0),
                           static_cast<int8_t>(forward ? LAST_SLOT : 0)};
}

// Visits the fixtures of the categories in every time slot of the days from the first to the last
// date, both included; visit(fixture, i), i the category's place in the list, returns false to stop.
template <class VISIT>
void visit_listed_between(FIX_MAN& calendar, const DATE& first, const DATE& last, const FIX_CATEGORIES& categories,
                          VISIT visit) {
  for (DATE day = first; !(last < day); day = day.add_days(1))
    for (int slot = 0; slot < FIX_MAN_SLOTS; ++slot)
      for (int i = 0; i < categories.count; ++i) {
        BYTE_LIST* list = calendar.fixture_list(day.year, day.day, slot, categories.list[i]);
        for (BYTE_LIST_NODE* node = list ? list->head : nullptr; node; node = node->next)
          if (!visit(*reinterpret_cast<const FIXTURE*>(node->data), i)) return;
      }
}

// As visit_listed_between, visit(fixture) not told the category.
template <class VISIT>
void visit_between(FIX_MAN& calendar, const DATE& first, const DATE& last, const FIX_CATEGORIES& categories,
                   VISIT visit) {
  visit_listed_between(calendar, first, last, categories, [&](const FIXTURE& fixture, int) { return visit(fixture); });
}

// The categories of a club's own nation, its neighbour and its continent's club competitions.
void add_home_categories(const CLUB* club, int count, FIX_CATEGORIES* categories) {
  categories->add(comp_club_slot_category(club), count);
  categories->add(neighbour_nation_category(club), count);
  const CONTINENT* continent = club->nation ? club->nation->continent : nullptr;
  for (int entry = 0; continent && entry < KEY_NATION_COUNT; ++entry) {
    const KEY_NATION& group = key_nation_table[entry];
    if (!group.nation && group.continent == continent && key_nation_is_active(entry))
      categories->add(group.category, count);
  }
}

}  // namespace

void FIX_MAN::comp_categories(int comp_id, FIX_CATEGORIES* categories) {
  if (comp_id == FIX_ANY) return categories->add_range(0, category_count_ - 1, category_count_);
  if (!db_club_comps || comp_id < 0 || comp_id >= db_comp_count) return;
  const CLUB_COMP* comp = &db_club_comps[comp_id];
  const bool by_clubs =
      FRIENDLY::is_friendly_comp(comp) || (named_index::RESERVE >= 0 && comp_id == named_index::RESERVE);
  if (by_clubs) return categories->add_range(0, category_count_ - 1, category_count_);
  categories->add(comp_fixture_slot_category(comp, nullptr), category_count_);
}

void FIX_MAN::national_categories(FIX_CATEGORIES* categories) const {
  categories->add_range(0, NATIONAL_CATEGORIES - 1, category_count_);
}

void FIX_MAN::club_categories(int32_t club_id, bool scan_form, FIX_CATEGORIES* categories) {
  const CLUB* club = club_of(club_id);
  if (!club) return;
  if (club_is_national_side(club)) return national_categories(categories);
  if (scan_form) return add_home_categories(club, category_count_, categories);
  categories->add_range(2, LAST_CONTINENT_CATEGORY, category_count_);
  categories->add(comp_club_slot_category(club), category_count_);
  categories->add(neighbour_nation_category(club), category_count_);
}

int FIX_MAN::list_fixtures(int year, int day, int slot, int comp_id, int round_index, int stage_index,
                           BYTE_LIST* out) {
  FIX_CATEGORIES categories;
  comp_categories(comp_id, &categories);
  int count = 0;
  for (int i = 0; i < categories.count; ++i) {
    BYTE_LIST* list = fixture_list(year, day, slot, categories.list[i]);
    for (BYTE_LIST_NODE* node = list ? list->head : nullptr; node; node = node->next) {
      const auto& fixture = *reinterpret_cast<const FIXTURE*>(node->data);
      if ((comp_id != FIX_ANY && fixture.comp_id != comp_id) ||
          (round_index != FIX_ANY && fixture.round_index != round_index) || !stage_matches(fixture, stage_index))
        continue;
      if (!append(out, fixture)) return count;
      ++count;
    }
  }
  return count;
}

int FIX_MAN::collect_fixtures(const DATE& first, const DATE& last, int32_t club_id, BYTE_LIST* out, int comp_id,
                              int stage_index, int side) {
  FIX_CATEGORIES categories;
  // With neither a club nor a competition nothing is searched.
  if (club_id != FIX_ANY) club_categories(club_id, false, &categories);
  else if (comp_id != FIX_ANY) comp_categories(comp_id, &categories);
  const CLUB* club = club_of(club_id);
  int count = 0;
  const READING reading(*this);
  visit_between(*this, first, last, categories, [&](const FIXTURE& fixture) {
    if (!stage_matches(fixture, stage_index) || (comp_id != FIX_ANY && fixture.comp_id != comp_id)) return true;
    if (club && (!plays(fixture, club_id) || (side_filter(side) && fixture_side_of(fixture, club) != side)))
      return true;
    if (out && !append(out, fixture)) return false;
    ++count;
    return true;
  });
  return count;
}

void FIX_MAN::clubs_with_fixtures(const DATE& first, const DATE& last, const int32_t* club_ids, int count, bool* near) {
  // Every category some club searches, where each lies in that list (or that it was left out),
  // each club's searched categories as bits of those places, and the first place each club is
  // asked at: a fixture's two clubs are looked up by their ids, each near when it searches the
  // fixture's category.
  constexpr uint8_t NOT_OFFERED = 255, LEFT_OUT = 254;
  FIX_CATEGORIES searched;
  std::array<uint8_t, 256> place;
  place.fill(NOT_OFFERED);
  club_searches_.assign(static_cast<size_t>(std::max(count, 0)), 0);
  if (asked_at_.size() != static_cast<size_t>(std::max(db_club_count, 0)))
    asked_at_.assign(static_cast<size_t>(std::max(db_club_count, 0)), -1);
  const auto first_asked = [&](int32_t id) { return club_of(id) ? asked_at_[static_cast<size_t>(id)] : -1; };
  for (int k = 0; k < count; ++k) {
    near[k] = false;
    FIX_CATEGORIES own;
    club_categories(club_ids[k], false, &own);
    for (int i = 0; i < own.count; ++i) {
      uint8_t& at = place[own.list[i]];
      if (at == NOT_OFFERED) {
        const int before = searched.count;
        searched.add(own.list[i], category_count_);
        at = searched.count > before ? static_cast<uint8_t>(before) : LEFT_OUT;
      }
      if (at != LEFT_OUT) club_searches_[static_cast<size_t>(k)] |= uint64_t{1} << at;
    }
    if (club_of(club_ids[k]) && first_asked(club_ids[k]) < 0) asked_at_[static_cast<size_t>(club_ids[k])] = k;
  }
  const READING reading(*this);
  visit_listed_between(*this, first, last, searched, [&](const FIXTURE& fixture, int i) {
    for (const int32_t id : {fixture.home_id, fixture.away_id}) {
      const int k = first_asked(id);
      if (k >= 0 && (club_searches_[static_cast<size_t>(k)] >> i & 1)) near[k] = true;
    }
    return true;
  });
  // A club asked more than once takes the answer of its first place; the ids are forgotten.
  for (int k = 0; k < count; ++k)
    if (const int at = first_asked(club_ids[k]); at >= 0) near[k] = near[at];
  for (int k = 0; k < count; ++k)
    if (club_of(club_ids[k])) asked_at_[static_cast<size_t>(club_ids[k])] = -1;
}

bool FIX_MAN::searched_as_national(int32_t club_id) const {
  const CLUB* club = club_of(club_id);
  return club && club_is_national_side(club);
}

const std::vector<FIX_MAN::SIDE_PLAYING>& FIX_MAN::national_sides_playing(const DATE& first, const DATE& last) {
  KEPT_PLAYING& k = kept_playing_;
  if (k.kept && k.touches == national_touches_ && k.first == first && k.last == last) return k.playing;
  std::vector<SIDE_PLAYING>& out = k.playing;
  out.clear();
  FIX_CATEGORIES categories;
  national_categories(&categories);
  // Each side as collect_fixtures tells it for the club of its id: the side whose club that is.
  auto add = [&](const FIXTURE& fixture, int32_t club_id) {
    const int side = fixture_side_of(fixture, club_of(club_id));
    if (side_filter(side)) out.push_back(SIDE_PLAYING{club_id, side});
  };
  {
    const READING reading(*this);
    visit_between(*this, first, last, categories, [&](const FIXTURE& fixture) {
      add(fixture, fixture.home_id);
      if (fixture.away_id != fixture.home_id) add(fixture, fixture.away_id);
      return true;
    });
  }
  // Counted after the walk: one that took another year into the secondary calendar changed its lists.
  k.kept = true;
  k.touches = national_touches_;
  k.first = first;
  k.last = last;
  return out;
}

int FIX_MAN::club_fixtures(FIX_POSITION* position, int direction, int comp_id, int first_round, int last_round,
                           int32_t club_a, int32_t club_b, int limit, BYTE_LIST* out, int played, int stage_index,
                           int side, int keep_postponed) {
  FIX_CATEGORIES categories;
  if (comp_id != FIX_ANY) {
    comp_categories(comp_id, &categories);
  } else {
    club_categories(club_a, true, &categories);
    if (const CLUB* other = club_of(club_b)) add_home_categories(other, category_count_, &categories);
  }
  auto matches = [&](const FIXTURE& f) {
    const bool round_ok = first_round == FIX_ANY ||
                          (last_round == FIX_ANY ? f.round_index == first_round
                                                 : f.round_index >= first_round && f.round_index <= last_round);
    const bool side_ok = !side_filter(side) || (f.home_first_team == side && f.away_first_team == side);
    const bool played_ok = played == FIX_UNPLAYED ? fixture_unplayed(f) : played == FIX_PLAYED ? !fixture_unplayed(f) : true;
    const bool status_ok = keep_postponed || (f.home_goals != FIXTURE_POSTPONED && f.home_goals != FIXTURE_ABANDONED);
    return stage_matches(f, stage_index) && (comp_id == FIX_ANY || f.comp_id == comp_id) && round_ok &&
           plays(f, club_a) && plays(f, club_b) && side_ok && played_ok && status_ok;
  };
  int count = 0;
  bool day_had_match = false;
  FIX_POSITION last_match = *position;
  auto visit = [&](FIXTURE& f, const FIX_POSITION& place) {
    if (!matches(f)) return false;
    if (!append(out, f)) return true;
    ++count;
    day_had_match = true;
    last_match = place;
    return limit == FIX_LIMIT_FIRST || (limit > 0 && count == limit);
  };
  auto day_done = [&](const FIX_POSITION&) { return limit == FIX_LIMIT_FIRST_DAY && day_had_match; };
  const int years = limit == FIX_LIMIT_FIRST ? FIRST_MATCH_YEARS : SCAN_YEARS;
  if (categories.count > 0) scan(*this, position, direction == 1, years, categories, visit, day_done);
  if (day_had_match && limit == FIX_LIMIT_FIRST_DAY) *position = last_match;
  return count;
}

FIXTURE* FIX_MAN::find_next_fixture(FIX_POSITION* position, int direction, int comp_id, int round_index,
                                    int32_t club_x, int32_t club_y) {
  FIX_CATEGORIES categories;
  comp_categories(comp_id, &categories);
  FIXTURE* found = nullptr;
  auto visit = [&](FIXTURE& f, const FIX_POSITION&) {
    if ((comp_id != FIX_ANY && f.comp_id != comp_id) || (round_index != FIX_ANY && f.round_index != round_index) ||
        !plays(f, club_x) || !plays(f, club_y))
      return false;
    found = &f;
    return true;
  };
  FIX_POSITION place = *position;
  scan(*this, &place, direction == 1, NEXT_FIXTURE_YEARS - 1, categories, visit,
       [](const FIX_POSITION&) { return false; });
  if (found) *position = place;
  return found;
}

bool FIX_MAN::comp_plays_on(const DATE* date, int comp_id) {
  if (!date) {
    ERROR_REPORT();
    return false;
  }
  if (comp_id < 0) return false;
  FIX_CATEGORIES categories;
  comp_categories(comp_id, &categories);
  for (int slot = 0; slot < FIX_MAN_SLOTS; ++slot)
    for (int i = 0; i < categories.count; ++i) {
      BYTE_LIST* list = fixture_list(date->year, date->day, slot, categories.list[i]);
      for (BYTE_LIST_NODE* node = list ? list->head : nullptr; node; node = node->next)
        if (reinterpret_cast<const FIXTURE*>(node->data)->comp_id == comp_id) return true;
    }
  return false;
}

bool FIX_MAN::stadium_in_use(const STADIUM* stadium, int day, int year, int slot) {
  if (!stadium) return false;
  FIX_CATEGORIES categories;
  categories.add_range(0, LAST_CONTINENT_CATEGORY, category_count_);
  categories.add(comp_venue_slot_category(stadium), category_count_);
  const int first = slot == FIX_ANY ? 0 : slot;
  const int last = slot == FIX_ANY ? LAST_SLOT : slot;
  for (int s = first; s <= last; ++s)
    for (int i = 0; i < categories.count; ++i) {
      BYTE_LIST* list = fixture_list(year, day, s, categories.list[i]);
      for (BYTE_LIST_NODE* node = list ? list->head : nullptr; node; node = node->next)
        if (reinterpret_cast<const FIXTURE*>(node->data)->stadium == stadium) return true;
    }
  return false;
}

void FIX_MAN::move_club_fixtures(CLUB* club, const DATE& date) {
  if (!club) {
    ERROR_REPORT();
    return;
  }
  BYTE_LIST found;
  collect_fixtures(date.subtract_days(1), date.add_days(1), club->id, &found, FIX_ANY, FIX_ANY_STAGE, 1);
  for (BYTE_LIST_NODE* node = found.head; node; node = node->next) {
    FIXTURE fixture = *reinterpret_cast<const FIXTURE*>(node->data);
    // A played match keeps its date.
    if (!fixture_unplayed(fixture) || !remove_fixture(fixture)) continue;
    redate_fixture(fixture);
    add_fixture(fixture, 1);
    queue_move_news(fixture, nullptr, &date);
  }
}
