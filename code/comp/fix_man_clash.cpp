// The clash test: which stored fixtures a new fixture meets around its date, and how badly (the
// clash level). The test looks at the day before, the fixture's own day and the day after (two
// days either side with the wide window), in every category that can hold a fixture of its clubs,
// ground or nations.
#include <algorithm>

#include "code/comp/comp.h"
#include "code/comp/comp_categories.h"
#include "code/comp/comp_table.h"
#include "code/comp/fix_man.h"
#include "code/comp/fix_man_internal.h"
#include "code/comp/fixture_dates.h"
#include "code/comp/fixture.h"
#include "code/comp/fixture_services.h"
#include "code/comp/major_tournament.h"
#include "code/database/club_staff.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "framework/date.h"

namespace {

constexpr int CATEGORY_EUROPE = 3;
constexpr int CATEGORY_SOUTH_AMERICA = 5;
constexpr int LAST_CLUB_CONTINENT_CATEGORY = 6;
constexpr int HIGHEST_TESTED_TYPE = 22;
// Clubs above this reputation are not asked to play around their nation's internationals.
constexpr int STAR_REPUTATION = 5000;
constexpr int SUNDAY = 6;
constexpr int DECEMBER = 11, APRIL = 3, MAY = 4;

bool comp_is(const CLUB_COMP* comp, int32_t index) { return comp && index >= 0 && comp->id == index; }

bool division_is(const CLUB* club, int32_t index) { return club && comp_is(club->division, index); }

bool star_club(const FIXTURE& fixture) {
  return fixture.home->reputation > STAR_REPUTATION || fixture.away->reputation > STAR_REPUTATION;
}

// The answer of the competition of `first` whether it is a first match, asked with the other.
bool first_match(const FIXTURE& first, const FIXTURE& other) {
  COMP* comp = comp_table_get(first.comp_id);
  FIXTURE a = first;
  FIXTURE b = other;
  return comp && comp->is_first_match(&a, &b);
}

CLUB* national_side_of(const CLUB* club) { return club->nation ? nation_national_side(club->nation) : nullptr; }

bool same_nation(const CLUB* club, const FIXTURE& fixture) {
  return club->nation && (club->nation == fixture.home->nation || club->nation == fixture.away->nation);
}

// A day on which the fixture's competition or clubs do not play.
bool closed_date(const FIXTURE& fixture, const DATE& date) {
  using namespace named_index;
  const NATION* nation = fixture.comp->nation;
  const int day = date.day_of_month();
  const int month = date.month();
  if (month == DECEMBER && day == 25 && !fix_nation_is(nation, JAPAN)) return true;
  if (fix_nation_is(nation, NORTHERN_IRELAND) && date.weekday() == SUNDAY) return true;
  if (fix_nation_is(nation, GREECE) && month == APRIL && day > 10 && day < 20) return true;
  return month == MAY && day == 17 &&
         (fix_nation_is(fixture.home->nation, NORWAY) || fix_nation_is(fixture.away->nation, NORWAY));
}

// What one stored fixture means for the new one.
class DAY_TEST {
 public:
  DAY_TEST(const FIXTURE& fixture, int offset, int* level, BYTE_LIST* out)
      : f_(fixture),
        offset_(offset),
        level_(level),
        out_(out),
        home_side_(national_side_of(fixture.home)),
        away_side_(national_side_of(fixture.away)),
        major_league_(division_is(fixture.home, named_index::AMERICAN_MAJOR_LEAGUE) ||
                      division_is(fixture.away, named_index::AMERICAN_MAJOR_LEAGUE)),
        meets_any_(comp_is(fixture.comp, named_index::AMERICAN_MLS_ALL_STARS) ||
                   (club_is_national_side(fixture.home) && !is_major_international_tournament(fixture.comp) &&
                    near())) {}

  // Whether the stored fixture can mean anything for the new one: it has one of the new one's
  // clubs or their nations' national sides, their ground on the new one's own day, or it is the
  // All-Stars match for a Major League club; a new All-Stars match or a national side's near
  // fixture (which meets its nation's star clubs) may meet any. The full test finds nothing in
  // any other, so a day's lists are walked through this first.
  bool may_meet(const FIXTURE& m) const {
    if (one_of_ours(m.home) || one_of_ours(m.away) || meets_any_) return true;
    if (offset_ == 0 && m.stadium && m.stadium == f_.stadium) return true;
    return major_league_ && comp_is(m.comp, named_index::AMERICAN_MLS_ALL_STARS);
  }

  void compare(const FIXTURE& m, int category) {
    if (shares_team(m, true)) return clashes(m);
    if (offset_ == 0 && shares_team(m, false)) return busy_elsewhere(m);
    if (offset_ == 0 && shares_ground(m)) return ground_busy(m);
    if (national_candidate(m, category)) {
      if (star_club(f_) && first_match(f_, m)) clashes(m);
      return;
    }
    if (all_stars(m)) return;
    if (club_against_international(m, category)) clashes(m);
  }

 private:
  // A club of both fixtures, with equal side flags (the same team) or different ones.
  bool shares_team(const FIXTURE& m, bool same_side) const {
    for (const CLUB* club : {f_.home, f_.away}) {
      const int mine = fixture_side_of(f_, club);
      const int theirs = fixture_side_of(m, club);
      if (theirs >= 0 && (theirs == mine) == same_side) return true;
    }
    return false;
  }

  bool shares_ground(const FIXTURE& m) const {
    using namespace named_index;
    return m.stadium && m.stadium == f_.stadium && !comp_is(m.comp, WORLD_CUP_OCEANIA_QUALIFYING_SECTION) &&
           !comp_is(f_.comp, WORLD_CUP_OCEANIA_QUALIFYING_SECTION);
  }

  // A stored fixture's club (never null) is one of the new fixture's or of their national sides.
  bool one_of_ours(const CLUB* club) const {
    return club == f_.home || club == f_.away || club == home_side_ || club == away_side_;
  }

  // Fixtures of the national sides of the clubs' nations.
  bool national_candidate(const FIXTURE& m, int category) const {
    if ((home_side_ && m.away == home_side_) || (away_side_ && (m.home == away_side_ || m.away == away_side_)))
      return true;
    return home_side_ && m.home == home_side_ && !club_is_national_side(f_.home) &&
           !is_major_international_tournament(m.comp) && near() && category <= 1 && f_.type < 5;
  }

  // The All-Stars match keeps the Major League's clubs free: true when the fixture was settled.
  bool all_stars(const FIXTURE& m) {
    using namespace named_index;
    if (comp_is(m.comp, AMERICAN_MLS_ALL_STARS) &&
        (division_is(f_.home, AMERICAN_MAJOR_LEAGUE) || division_is(f_.away, AMERICAN_MAJOR_LEAGUE))) {
      raise(CLASH_CLOSED_DATE);
      return true;
    }
    if (comp_is(f_.comp, AMERICAN_MLS_ALL_STARS) &&
        (division_is(m.home, AMERICAN_MAJOR_LEAGUE) || division_is(m.away, AMERICAN_MAJOR_LEAGUE))) {
      clashes(m);
      return true;
    }
    return false;
  }

  // A national side's fixture meets the first match of a star club of its nation.
  bool club_against_international(const FIXTURE& m, int category) const {
    return club_is_national_side(f_.home) && !is_major_international_tournament(f_.comp) && near() && category > 1 &&
           (same_nation(m.home, f_) || same_nation(m.away, f_)) && star_club(m) && m.type < 5 && first_match(m, f_);
  }

  bool near() const { return offset_ >= -1 && offset_ <= 1; }

  void raise(int level) { *level_ = std::max(*level_, level); }
  void list(const FIXTURE& m) {
    if (!out_->append(&m, sizeof m)) ERROR_REPORT();
  }

  void clashes(const FIXTURE& m) {
    if (!fixture_unplayed(m)) {
      *level_ = CLASH_FIXED;
      return;
    }
    list(m);
    raise(m.type);
  }

  // The club's other side plays that day.
  void busy_elsewhere(const FIXTURE& m) {
    if (!fixture_unplayed(m)) {
      *level_ = CLASH_FIXED;
      return;
    }
    list(m);
    other_slot_level(m);
  }

  // Two friendlies at one ground in different slots of the day do not meet (a friendly
  // tournament plays its semi-finals at its venue in the Afternoon and the Evening).
  void ground_busy(const FIXTURE& m) {
    if (!fixture_unplayed(m)) {
      *level_ = CLASH_FIXED;
      return;
    }
    if (m.time_slot != f_.time_slot && m.type == FIXTURE_TYPE_FRIENDLY && f_.type == FIXTURE_TYPE_FRIENDLY) return;
    list(m);
    if (m.time_slot != f_.time_slot) return other_slot_level(m);
    if (m.type == FIXTURE_TYPE_FRIENDLY) raise(CLASH_MINOR);
    else if (*level_ == CLASH_NONE) *level_ = CLASH_DOUBLE_BOOKED;
  }

  // A friendly or reserve match in another slot is a minor clash (none for another friendly);
  // anything else books the day twice.
  void other_slot_level(const FIXTURE& m) {
    if (*level_ != CLASH_NONE) return;
    if (m.type == FIXTURE_TYPE_FRIENDLY && m.time_slot != f_.time_slot) {
      if (f_.type != FIXTURE_TYPE_FRIENDLY) *level_ = CLASH_MINOR;
      return;
    }
    *level_ = CLASH_DOUBLE_BOOKED;
  }

  const FIXTURE& f_;
  int offset_;
  int* level_;
  BYTE_LIST* out_;
  // Worked out once for the day's lists: the national sides of the clubs' nations (null for a
  // club without a nation), whether a club plays in the Major League, and whether the new fixture
  // may meet a stored one of any clubs.
  const CLUB* home_side_;
  const CLUB* away_side_;
  bool major_league_;
  bool meets_any_;
};

}  // namespace

void fix_clash_categories(const FIXTURE& fixture, int category_count, FIX_CATEGORIES* categories) {
  categories->add_range(0, LAST_CLUB_CONTINENT_CATEGORY, category_count);
  categories->add(comp_fixture_slot_category(nullptr, &fixture), category_count);
  for (const CLUB* club : {fixture.home, fixture.away})
    if (club->division) categories->add(comp_fixture_slot_category(club->division, nullptr), category_count);
  categories->add(comp_venue_slot_category(fixture.stadium), category_count);
  categories->add(neighbour_nation_category(fixture.home), category_count);
  categories->add(neighbour_nation_category(fixture.away), category_count);
  if (club_is_national_side(fixture.home)) {
    categories->add(comp_club_slot_category(fixture.home), category_count);
    categories->add(comp_club_slot_category(fixture.away), category_count);
  }
}

int FIX_MAN::find_clashes(const FIXTURE& fixture, int wide, BYTE_LIST* clashes) {
  clashes->clear();
  FIX_CATEGORIES categories;
  fix_clash_categories(fixture, category_count_, &categories);
  // Continental club fixtures of Europe and South America look only one day either side, except
  // for the world club championship.
  const int own = comp_fixture_slot_category(nullptr, &fixture);
  if ((own == CATEGORY_EUROPE || own == CATEGORY_SOUTH_AMERICA) &&
      !comp_is(fixture.comp, named_index::FIFA_CLUB_WORLD_CHAMPIONSHIP))
    wide = 0;
  int level = CLASH_NONE;
  const int reach = wide ? 2 : 1;
  const int first = fixture.type <= HIGHEST_TESTED_TYPE ? -reach : 0;
  for (int offset = first; offset <= reach; ++offset) clashes_on_day(fixture, &level, clashes, categories, offset);
  if (clashes->count > 0) return level;
  if (fixture_services.national_squads_date_suits && !fixture_services.national_squads_date_suits(fixture))
    level = CLASH_SQUADS;
  return level;
}

void FIX_MAN::clashes_on_day(const FIXTURE& fixture, int* level, BYTE_LIST* out, const FIX_CATEGORIES& categories,
                             int offset) {
  // A friendly or reserve match only meets the fixtures of its own day.
  if (fixture.type == FIXTURE_TYPE_FRIENDLY && offset != 0) return;
  const DATE day = fixture_date(fixture).add_days(static_cast<int16_t>(offset));
  if (offset == 0 && closed_date(fixture, day)) {
    *level = std::max(*level, CLASH_CLOSED_DATE);
    return;
  }
  DAY_TEST test(fixture, offset, level, out);
  // The day's calendar is found once for all its lists (finding it again finds the same one),
  // and so are the day's lists, which lie slot by slot, each slot's in category order, when the
  // calendar counts the categories as this one does (the categories are below this one's count);
  // without them, each list is asked for as fixture_list asks, with its report.
  FIX_MAN* calendar = categories.count > 0 ? calendar_of(day.year) : nullptr;
  BYTE_LIST* const day_lists =
      calendar && calendar->category_count_ == category_count_ ? calendar->list_at(day.day, 0, 0) : nullptr;
  const size_t per_slot = static_cast<size_t>(category_count_);
  for (int i = 0; i < categories.count; ++i)
    for (int slot = 0; slot < FIX_MAN_SLOTS; ++slot) {
      BYTE_LIST* list = day_lists  ? day_lists + static_cast<size_t>(slot) * per_slot + categories.list[i]
                        : calendar ? calendar->list_at(day.day, slot, categories.list[i])
                                   : fixture_list(day.year, day.day, slot, categories.list[i]);
      if (calendar && !list) ERROR_REPORT();
      for (BYTE_LIST_NODE* node = list ? list->head : nullptr; node; node = node->next) {
        const auto& stored = *reinterpret_cast<const FIXTURE*>(node->data);
        if (!stored.home || !stored.away || !stored.comp) {
          ERROR_REPORT();
          continue;
        }
        if (test.may_meet(stored)) test.compare(stored, categories.list[i]);
      }
    }
}
