// Gathering the match day: the slot's fixtures of every calendar category, put to the weather's
// test, given their referees, sorted and grouped by competition; and emptying it again.
#include "code/match_day/match_day.h"

#include <algorithm>
#include <new>

#include "code/comp/fix_man.h"
#include "code/comp/key_nation.h"
#include "code/comp/reserve_comp.h"
#include "code/database/db_world_records.h"
#include "code/match/match_eng.h"
#include "code/match/match_note.h"
#include "code/match_day/match_replay.h"
#include "code/match_day/record_spares.h"
#include "code/match_day/match_view.h"
#include "code/match_stats/match_record.h"
#include "code/officials/officials_manager.h"
#include "code/weather/weather.h"
#include "framework/byte_list.h"
#include "framework/date.h"
#include "framework/message_box.h"
#include "framework/utils_text.h"

MATCH_DAY* match_day_data = nullptr;
void (*match_day_observer)(const FIXTURE& fixture, const MATCH_RECORD* record) = nullptr;

namespace {

// Played (a goal count) or postponed: the gathering passes it over.
bool settled(const FIXTURE& f) {
  const auto home = static_cast<int8_t>(f.home_goals);
  return home >= 0 || f.home_goals == FIXTURE_POSTPONED;
}

// The emptied lists a match day left, for the next day's fixtures, groups and categories.
struct KEPT_LISTS {
  std::vector<MATCH_DAY_CATEGORY> categories;
  std::vector<MATCH_DAY_GROUP> groups;
  std::vector<MATCH_DAY_FIXTURE> fixtures;
};

int compare_names(const CLUB* a, const CLUB* b) {
  return utils_compare_text(a ? a->short_name : nullptr, b ? b->short_name : nullptr, 1, 0);
}

}  // namespace

bool match_day_compare_fixtures(const FIXTURE& a, const FIXTURE& b) {
  if (a.comp_id != b.comp_id) return a.comp_id < b.comp_id;
  if (a.stage_index != b.stage_index) return a.stage_index < b.stage_index;
  if (a.stage_code != b.stage_code) return a.stage_code < b.stage_code;
  if (a.round_index != b.round_index) return a.round_index < b.round_index;
  if (a.round_code != b.round_code) return a.round_code < b.round_code;
  return compare_names(a.home, b.home) < 0;
}

MATCH_DAY::MATCH_DAY(const DATE& date, int slot) : slot_(slot) {
  swap_kept_lists();
  if (slot < 0 || slot > 2) {
    ERROR_REPORT();
    return;
  }
  try {
    gather(date);
  } catch (const std::bad_alloc&) {
    ERROR_REPORT();  // the day keeps what it gathered
  }
  for (MATCH_DAY_CATEGORY& category : categories_) {
    for (int32_t g = category.first_group; g >= 0 && g <= category.last_group; ++g)
      for (int32_t i = groups_[g].first_fixture; i <= groups_[g].last_fixture; ++i) fixtures_[i].group = g;
  }
  delete match_reactions;
  match_reactions = new (std::nothrow) BYTE_LIST;
  mark_human_interest();
}

MATCH_DAY::~MATCH_DAY() {
  clear();
  swap_kept_lists();
}

void MATCH_DAY::swap_kept_lists() {
  thread_local KEPT_LISTS kept;
  categories_.swap(kept.categories);
  groups_.swap(kept.groups);
  fixtures_.swap(kept.fixtures);
}

void MATCH_DAY::gather(const DATE& date) {
  if (!fixture_calendar || fixture_calendar->year() != date.year) return;
  // Reserve matches whose clubs can no longer field a side are called off first.
  reserve_drop_unfit_fixtures(date, slot_);
  for (int category = 0; category < fixture_calendar->category_count(); ++category) gather_category(date, category);
}

void MATCH_DAY::gather_category(const DATE& date, int category) {
  BYTE_LIST* list = fixture_calendar->day_list(date, slot_, category);
  if (!list) return;
  const int32_t first = fixture_count();
  for (BYTE_LIST_NODE* node = list->head; node; node = node->next) {
    auto* fixture = reinterpret_cast<FIXTURE*>(node->data);
    if (!settled(*fixture) && fixture->home && fixture->away) take_fixture(fixture);
  }
  if (fixture_count() == first) return;
  MATCH_DAY_CATEGORY entry;
  entry.key_nation = key_nation_find_category(category);
  entry.first_fixture = first;
  entry.last_fixture = fixture_count() - 1;
  categories_.push_back(entry);
  make_groups(categories_.back());
}

// The weather's test, then the referee; the fixture joins the day (a postponed one too).
void MATCH_DAY::take_fixture(FIXTURE* fixture) {
  const int test = weather_data ? weather_data->postponement_test(fixture) : 0;
  if (test & WEATHER_POSTPONE) {
    const FIXTURE replay = *fixture;
    fixture->home_goals = FIXTURE_POSTPONED;
    WEATHER::post_postponement_news(fixture, test);
    match_day_replay_later(replay);
  } else {
    officials_appoint_referee(fixture);
  }
  MATCH_DAY_FIXTURE f;
  f.fixture = fixture;
  f.gathered = *fixture;
  f.copy = *fixture;
  fixtures_.push_back(f);
}

void MATCH_DAY::make_groups(MATCH_DAY_CATEGORY& category) {
  auto first = fixtures_.begin() + category.first_fixture;
  auto last = fixtures_.begin() + category.last_fixture + 1;
  std::stable_sort(first, last, [](const MATCH_DAY_FIXTURE& a, const MATCH_DAY_FIXTURE& b) {
    return match_day_compare_fixtures(a.copy, b.copy);
  });
  for (int32_t i = category.first_fixture; i <= category.last_fixture; ++i) {
    if (i == category.first_fixture || fixtures_[i].copy.comp_id != groups_.back().comp_id) {
      MATCH_DAY_GROUP group;
      group.comp_id = fixtures_[i].copy.comp_id;
      group.first_fixture = i;
      groups_.push_back(group);
      if (category.first_group < 0) category.first_group = static_cast<int32_t>(groups_.size()) - 1;
      category.last_group = static_cast<int32_t>(groups_.size()) - 1;
    }
    groups_.back().last_fixture = i;
  }
}

bool MATCH_DAY::group_seen(int32_t group, int pc) const {
  const bool known = group >= 0 && group < static_cast<int32_t>(groups_.size()) && pc >= 0 && pc < 16;
  return known && groups_[static_cast<size_t>(group)].player_flags[pc] != 0;
}

void MATCH_DAY::set_group_seen(int32_t group, int pc) {
  if (group >= 0 && group < static_cast<int32_t>(groups_.size()) && pc >= 0 && pc < 16)
    groups_[static_cast<size_t>(group)].player_flags[pc] = 1;
}

int MATCH_DAY::club_plays_today(const CLUB* club, int watched_only) const {
  if (!club) {
    ERROR_REPORT();
    return 0;
  }
  for (const MATCH_DAY_FIXTURE& f : fixtures_) {
    if (f.copy.home != club && f.copy.away != club) continue;
    if (!watched_only || f.watched) return 1;
  }
  return 0;
}

void MATCH_DAY::clear() {
  delete match_reactions;
  match_reactions = nullptr;
  for (MATCH_DAY_FIXTURE& f : fixtures_) {
    release_engine(f);
    take_back_players(f);
    match_record_give_back(f.record);
    delete f.view;
    f.view = nullptr;
  }
  leading_ = nullptr;
  fixtures_.clear();
  groups_.clear();
  categories_.clear();
}
