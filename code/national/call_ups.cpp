// The clubs' players away on international duty: counted per club and date when a squad is picked
// for a fixture, the clubs' own fixtures around that date moved when more than two are away, the
// calendar's date check, and the "Int" and "A-S" marks of a player on duty.
#include <algorithm>
#include <vector>

#include "code/comp/comp_categories.h"
#include "code/comp/fix_man.h"
#include "code/comp/fixture.h"
#include "code/comp/friendly.h"
#include "code/comp/key_nation.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/national/internal.h"
#include "code/national/national_teams.h"
#include "framework/byte_list.h"
#include "framework/game_entry.h"
#include "framework/stable_insertion_sort.h"
#include "framework/lang_format.h"
#include "framework/main.h"
#include "framework/message_box.h"
#include "platform/system.h"

using namespace national_detail;

namespace {

constexpr int MOST_AWAY = 2;  // more than this many away moves a club's fixtures
constexpr int FIRST_CLUB_CATEGORY = 2;
constexpr uint8_t CALL_UP_STEP = 3;
constexpr int MOST_ENTRIES = 255;

bool competitions_run(const NATION* nation) { return nation && (nation->flags & 0x03); }

// An ordinary club whose nation's competitions run and that is not Brazilian: its call-ups count.
bool counted_club(const CLUB* club) {
  return club && club->id >= 0 && club->id < national_ordinary_club_count() && competitions_run(club->nation) &&
         !nation_is(club->nation, named_index::BRAZIL);
}

}  // namespace

CLUB_CALL_UPS* NATIONAL_TEAMS::call_ups_of(int32_t club_id) {
  return club_id >= 0 && static_cast<size_t>(club_id) < call_ups.size() ? &call_ups[static_cast<size_t>(club_id)]
                                                                         : nullptr;
}

const CLUB_CALL_UPS* NATIONAL_TEAMS::call_ups_of(int32_t club_id) const {
  return const_cast<NATIONAL_TEAMS*>(this)->call_ups_of(club_id);
}

int NATIONAL_TEAMS::players_away(int32_t club_id, const DATE& first, const DATE& last) const {
  const CLUB_CALL_UPS* list = call_ups_of(club_id);
  int sum = 0;
  if (list)
    for (const CLUB_CALL_UP& e : list->entries)
      if (!(e.date < first) && !(last < e.date)) sum += e.count;
  return sum;
}

void NATIONAL_TEAMS::count_call_ups(const CLUB* side, bool second_squad, const FIXTURE& fixture) {
  if (!side) return;
  national_sort_squad(const_cast<CLUB*>(side));
  DATE date = fixture_date(fixture);
  const bool second_side = club_is_second_national_side(side);
  if (second_side || second_squad) date = date.subtract_days(1);
  const uint8_t other = second_squad ? SQUAD_NATIONAL : SQUAD_SECOND_NATIONAL;
  auto add_run = [&](const CLUB* club, int length) {
    CLUB_CALL_UPS* list = counted_club(club) ? call_ups_of(club->id) : nullptr;
    if (!list || length <= 0) return true;
    for (CLUB_CALL_UP& e : list->entries)
      if (e.date == date) {
        e.count = static_cast<uint8_t>(std::min(e.count + length, 255));
        return true;
      }
    if (list->entries.size() >= MOST_ENTRIES) {
      ERROR_REPORT();
      return false;
    }
    if (list->entries.size() >= list->capacity)
      list->capacity = static_cast<uint8_t>(std::min<int>(list->capacity + CALL_UP_STEP, MOST_ENTRIES));
    list->entries.push_back(CLUB_CALL_UP{date, static_cast<uint8_t>(std::min(length, 255))});
    stable_insertion_sort(list->entries.begin(), list->entries.end(),
                          [](const CLUB_CALL_UP& a, const CLUB_CALL_UP& b) { return a.date < b.date; });
    return true;
  };
  const CLUB* run_club = nullptr;
  int run = 0;
  for (const STAFF* p : side->squad) {
    if (!p || p->id < 0 || p->id >= db_staff_count) continue;
    if (!second_side && (p->squad_flags & other)) continue;
    if (second_side && (p->squad_flags & SQUAD_SECOND_NATIONAL)) continue;
    if (p->club != run_club) {
      if (!add_run(run_club, run)) return;
      run_club = p->club;
      run = 0;
    }
    ++run;
  }
  add_run(run_club, run);
}

void NATIONAL_TEAMS::mark_club_fixtures(const DATE& date) {
  if (!fixture_calendar) return;
  if (marks.empty()) marks.assign(static_cast<size_t>(national_ordinary_club_count()) + 1, 0);
  const int categories = key_nation_category_count;
  for (int category = FIRST_CLUB_CATEGORY; category < categories; ++category) {
    const int entry = key_nation_find_category(category);
    const NATION* nation = entry >= 0 ? key_nation_table[entry].nation : nullptr;
    for (int slot = 0; slot < FIX_MAN_SLOTS; ++slot) {
      BYTE_LIST* list = fixture_calendar->day_list(date, slot, category);
      for (BYTE_LIST_NODE* node = list ? list->head : nullptr; node; node = node->next) {
        const FIXTURE& f = *reinterpret_cast<const FIXTURE*>(node->data);
        if (FRIENDLY::is_friendly_comp(f.comp)) continue;
        for (const CLUB* club : {f.home, f.away}) {
          if (!club || club->id < 0 || club->id >= national_ordinary_club_count()) continue;
          uint8_t& mark = marks[static_cast<size_t>(club->id)];
          if (!nation) {
            if (competitions_run(club->nation)) mark = MARK_CONTINENTAL;
          } else if (mark == 0) {
            mark = MARK_DOMESTIC;
          }
        }
      }
    }
  }
}

void NATIONAL_TEAMS::move_club_fixtures(const DATE& target) {
  if (!fixture_calendar) return;
  if (marks.empty()) {
    mark_club_fixtures(target);
    mark_club_fixtures(target.subtract_days(1));
    mark_club_fixtures(target.add_days(1));
  }
  const int32_t clubs = std::min<int32_t>(national_ordinary_club_count(), static_cast<int32_t>(marks.size()));
  for (int32_t id = 0; id < clubs; ++id) {
    if (marks[static_cast<size_t>(id)] != MARK_DOMESTIC) continue;
    if (players_away(id, target.subtract_days(1), target.add_days(1)) <= MOST_AWAY) continue;
    fixture_calendar->move_club_fixtures(&db_clubs[id], target);
    ++fixtures_moved;
    if (national_moved_observer) national_moved_observer(&db_clubs[id], target);
  }
}

bool NATIONAL_TEAMS::fixture_date_allowed(const FIXTURE& fixture) const {
  if (FRIENDLY::is_friendly_comp(fixture.comp)) return true;
  const DATE date = fixture_date(fixture);
  for (const CLUB* club : {fixture.home, fixture.away}) {
    if (!club || club->id < 0 || club->id >= national_ordinary_club_count()) continue;
    if (players_away(club->id, date.subtract_days(1), date.add_days(1)) > MOST_AWAY) return false;
  }
  return true;
}

void NATIONAL_TEAMS::drop_past_call_ups() {
  for (CLUB_CALL_UPS& list : call_ups) {
    std::erase_if(list.entries, [](const CLUB_CALL_UP& e) { return e.date < current_date; });
    // An emptied list keeps its storage for the club's next call-ups.
    if (list.entries.empty()) list.capacity = 0;
  }
}

// The calendar's answers for the people asked about in one batch: the days around the date,
// worked out once; the national sides that play a fixture of a squad in them, asked of the
// calendar (which keeps them until its national lists change) the first time a side is asked
// about (a side the calendar does not search as a national side is asked of the calendar itself);
// and whether the all-star competition plays in them, asked the first time. With
// KZ_CHECK_NATIONAL_DUTY set, every answer given from the memo is asked of the calendar's
// fixtures again, and a difference ends the run with an error.
struct NATIONAL_TEAMS::DUTY_MEMO {
  DATE date, first, last;
  bool dated = false;  // first and last not worked out yet
  const std::vector<FIX_MAN::SIDE_PLAYING>* playing = nullptr;  // not gathered yet
  int all_stars = -1;  // not asked yet

  explicit DUTY_MEMO(const DATE& day) : date(day) {}

  // The days either side of the date, worked out for the first player who may be away (most of a
  // batch of one is nobody who can be).
  void days(DATE* from, DATE* to) {
    if (!dated) first = date.subtract_days(1), last = date.add_days(1), dated = true;
    *from = first, *to = last;
  }

  template <class ASK>
  bool plays(int32_t side_id, int squad, ASK ask) {
    if (!fixture_calendar->searched_as_national(side_id)) return ask();
    if (!playing) {
      DATE from, to;
      days(&from, &to);
      playing = &fixture_calendar->national_sides_playing(from, to);
    }
    const FIX_MAN::SIDE_PLAYING pair{side_id, squad};
    return checked(std::find(playing->begin(), playing->end(), pair) != playing->end(), ask);
  }

  template <class ASK>
  bool all_stars_play(ASK ask) {
    if (all_stars >= 0) return checked(all_stars != 0, ask);
    all_stars = ask();
    return all_stars != 0;
  }

  template <class ASK>
  static bool checked(bool kept, ASK ask) {
    if (check_mode() && ask() != kept) {
      error_report_detail(__FILE__, __LINE__, "a kept answer on international duty differs from the calendar's");
      fatal_exit();
    }
    return kept;
  }

  static bool check_mode() {
    static const bool on = platform::env_switch_on("KZ_CHECK_NATIONAL_DUTY");
    return on;
  }
};

namespace {

// Whether the club plays in the American league, whose all-star sides take players away.
bool at_mls_club(const CLUB* club) {
  using namespace named_index;
  return AMERICAN_MLS_ALL_STARS >= 0 && club && comp_is(club->division, AMERICAN_MAJOR_LEAGUE);
}

// Whether the national side plays a fixture of the squad between the dates (of the competition,
// when one is given). Without a competition to look for, the number of fixtures answers: none are
// copied.
bool side_plays_between(const CLUB& side, int squad, const DATE& first, const DATE& last, const CLUB_COMP* filter) {
  BYTE_LIST found;
  if (fixture_calendar->collect_fixtures(first, last, side.id, filter ? &found : nullptr, FIX_ANY, FIX_ANY_STAGE,
                                         squad) <= 0)
    return false;
  if (!filter) return true;
  for (BYTE_LIST_NODE* node = found.head; node; node = node->next)
    if (reinterpret_cast<const FIXTURE*>(node->data)->comp == filter) return true;
  return false;
}

}  // namespace

CLUB* NATIONAL_TEAMS::format_international_status(const STAFF* person, const DATE& date, const CLUB* context,
                                                  char* text, int size, const CLUB_COMP* filter) const {
  return international_status(person, date, context, text, size, filter, nullptr);
}

void NATIONAL_TEAMS::international_duty(const STAFF* const* people, int count, const DATE& date, const CLUB* context,
                                        bool* away) const {
  // Nobody is away from a national or all-star side: asked once for the batch.
  if (context && is_national_or_all_star(context)) {
    std::fill(away, away + count, false);
    return;
  }
  DUTY_MEMO memo(date);
  // Without a national side only a player at an American league club can be away; whether the
  // asking club is one is asked once.
  const bool context_mls = at_mls_club(context);
  for (int i = 0; i < count; ++i) {
    const STAFF* person = people[i];
    const bool may_be_away =
        person && (person->national_side || (person->club == context ? context_mls : at_mls_club(person->club)));
    away[i] = may_be_away && international_status(person, date, nullptr, nullptr, 0, nullptr, &memo) != nullptr;
    if (person && !may_be_away && DUTY_MEMO::check_mode() &&
        international_status(person, date, context, nullptr, 0, nullptr, nullptr)) {
      error_report_detail(__FILE__, __LINE__, "a player passed over on international duty is away");
      fatal_exit();
    }
  }
}

CLUB* NATIONAL_TEAMS::international_status(const STAFF* person, const DATE& date, const CLUB* context, char* text,
                                           int size, const CLUB_COMP* filter, DUTY_MEMO* memo) const {
  using namespace named_index;
  if (!person) return nullptr;
  if (context && is_national_or_all_star(context)) return nullptr;
  auto answer = [&](CLUB* side, const char* words) {
    if (text && size > 0) lang_format(text, static_cast<size_t>(size), words, "");
    return side;
  };
  CLUB* side = person->national_side;
  const bool mls_club = at_mls_club(person->club);
  // The days either side of the date (the batch's memo has them); only a person with a national
  // side or at an MLS club, a few of those asked about, needs them.
  DATE first, last;
  if (memo) memo->days(&first, &last);
  else if (side || mls_club) first = date.subtract_days(1), last = date.add_days(1);
  if (side && fixture_calendar) {
    const int squad = (person->squad_flags & SQUAD_NATIONAL) ? 1 : 0;
    auto ask = [&] { return side_plays_between(*side, squad, first, last, filter); };
    // A memo serves only questions without a competition, all of the batch's date.
    if ((memo && !filter) ? memo->plays(side->id, squad, ask) : ask())
      return answer(side, "Int<%s - COMMENT - on international duty>");
  }
  if (side && (person->squad_flags & SQUAD_NATIONAL))
    for (const TOURNAMENT_SQUAD_ENTRY& e : tournament)
      if (e.side_id == side->id && (!filter || e.comp_id == filter->id) && e.from < date)
        return answer(side, "Int<%s - COMMENT - on international team>");
  auto all_stars_play = [&] {
    return fixture_calendar->collect_fixtures(first, last, -1, nullptr, AMERICAN_MLS_ALL_STARS, FIX_ANY_STAGE,
                                              FIX_ANY) > 0;
  };
  if (mls_club && fixture_calendar && (memo ? memo->all_stars_play(all_stars_play) : all_stars_play())) {
    for (int32_t id : {MLS_ALL_STARS_WEST, MLS_ALL_STARS_EAST}) {
      CLUB* star = club_at(id);
      if (star && std::find(std::begin(star->squad), std::end(star->squad), person) != std::end(star->squad))
        return answer(star, "A-S<%s - COMMENT - all star squad>");
    }
  }
  return nullptr;
}
