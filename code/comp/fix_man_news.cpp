// The fixture-moved news queue and the calendar's daily step.
#include "code/comp/comp.h"
#include "code/comp/comp_table.h"
#include "code/comp/fix_man.h"
#include "code/comp/fix_man_internal.h"
#include "code/comp/fixture.h"
#include "code/comp/fixture_dates.h"
#include "code/comp/fixture_services.h"
#include "code/database/db_tables.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/news/news.h"
#include "code/news/news_item.h"
#include "framework/game_entry.h"

namespace {

constexpr int32_t NEWS_FIXTURE_MOVED = 1;
// Parameters of the fixture-moved item.
enum : int8_t {
  P_HOME, P_AWAY, P_COMP, P_STAGE_CODE, P_ROUND_CODE, P_NEW_DAY, P_NEW_YEAR,
  P_CAUSE_HOME, P_CAUSE_AWAY, P_CAUSE_COMP, P_CAUSE_STAGE_CODE, P_CAUSE_ROUND_CODE, P_CAUSE_DAY, P_CAUSE_YEAR,
  P_HOME_SIDE, P_AWAY_SIDE
};
constexpr int WEDNESDAY = 2;
constexpr int THURSDAY = 3;
constexpr int SATURDAY = 5;

bool same_match(const NEWS_ITEM& item, const FIXTURE& moved) {
  return item.get_parameter(P_HOME) == moved.home_id && item.get_parameter(P_AWAY) == moved.away_id &&
         item.get_parameter(P_COMP) == moved.comp_id && item.get_parameter(P_HOME_SIDE) == moved.home_first_team &&
         item.get_parameter(P_AWAY_SIDE) == moved.away_first_team;
}

void post_to_side(NEWS_ITEM* item, int8_t club_parameter) {
  const int32_t id = item->get_parameter(club_parameter);
  if (news_store && db_clubs && id >= 0 && id < db_club_count) news_store->post_to_club(item, &db_clubs[id]);
}

// A computer-only reserve match: a reserve fixture neither of whose sides a human manager runs.
bool computer_reserve_match(const FIXTURE& fixture, bool* is_reserve) {
  *is_reserve = named_index::RESERVE >= 0 && fixture.comp_id == named_index::RESERVE &&
                fixture.type == FIXTURE_TYPE_FRIENDLY;
  return *is_reserve && !human_controls_club(fixture.home, 1, 1) && !human_controls_club(fixture.away, 1, 1);
}

}  // namespace

void FIX_MAN::queue_move_news(const FIXTURE& moved, const FIXTURE* cause, const DATE* vacated) {
  FIX_MAN* game = game_calendar();
  if (!game) {
    ERROR_REPORT();
    return;
  }
  for (BYTE_LIST_NODE* node = game->news_queue_.head; node; node = node->next) {
    auto* item = reinterpret_cast<NEWS_ITEM*>(node->data);
    if (!same_match(*item, moved)) continue;
    item->set_parameter(P_NEW_DAY, moved.day);
    item->set_parameter(P_NEW_YEAR, moved.year);
    return;
  }
  NEWS_ITEM item(NEWS_FIXTURE_MOVED, 0);
  const int32_t values[] = {moved.home_id, moved.away_id, moved.comp_id, moved.stage_code, moved.round_code,
                            moved.day, moved.year};
  for (int8_t k = 0; k < 7; ++k) item.set_parameter(k, values[k]);
  if (cause) {
    const int32_t causes[] = {cause->home_id,    cause->away_id, cause->comp_id, cause->stage_code,
                              cause->round_code, cause->day,     cause->year};
    for (int8_t k = 0; k < 7; ++k) item.set_parameter(static_cast<int8_t>(P_CAUSE_HOME + k), causes[k]);
  } else {
    item.set_parameter(P_CAUSE_HOME, -1);
    item.set_parameter(P_CAUSE_DAY, vacated ? vacated->day : 0);
    item.set_parameter(P_CAUSE_YEAR, vacated ? vacated->year : 0);
  }
  item.set_parameter(P_HOME_SIDE, moved.home_first_team);
  item.set_parameter(P_AWAY_SIDE, moved.away_first_team);
  if (!game->news_queue_.append(&item, sizeof item)) ERROR_REPORT();
}

void FIX_MAN::process_day() {
  const DATE today = current_date;
  const int weekday = today.weekday();
  // Wednesday: Saturday's reserve fixtures; Thursday: Sunday's, then Friday's. The step may run
  // several times a day (the run-in runs it every slot), so each date is scheduled once.
  if (fixture_services.reserve_schedule_fixtures && (weekday == WEDNESDAY || weekday == THURSDAY) &&
      reserves_scheduled_on_ != today) {
    reserves_scheduled_on_ = today;
    fixture_services.reserve_schedule_fixtures(today.add_days(3));
    if (weekday == THURSDAY) fixture_services.reserve_schedule_fixtures(today.add_days(1));
  }
  // Only first-team sides hear of moved fixtures.
  for (BYTE_LIST_NODE* node = news_queue_.head; node; node = node->next) {
    auto* item = reinterpret_cast<NEWS_ITEM*>(node->data);
    if (item->get_parameter(P_HOME_SIDE)) post_to_side(item, P_HOME);
    if (item->get_parameter(P_AWAY_SIDE)) post_to_side(item, P_AWAY);
  }
  news_queue_.clear();
  const DATE yesterday = today.subtract_days(1);
  if (weekday >= SATURDAY && yesterday.year == today.year) {
    // The reserve matches made for the weekend sit at the ends of their lists.
    for (int slot = 0; slot < FIX_MAN_SLOTS; ++slot)
      for (int category = 0; category < category_count_; ++category) {
        BYTE_LIST* list = fixture_list(yesterday.year, yesterday.day, slot, category);
        BYTE_LIST_NODE* node = list ? list->tail : nullptr;
        bool is_reserve = true;
        while (node && is_reserve) {
          BYTE_LIST_NODE* before = node->previous;
          if (computer_reserve_match(*reinterpret_cast<const FIXTURE*>(node->data), &is_reserve))
            list->remove_node(node);
          node = before;
        }
      }
  }
  for (BYTE_LIST_NODE* node = fixture_legs_queue.head; node; node = node->next) {
    const auto* leg = reinterpret_cast<const FIXTURE_LEG_RECORD*>(node->data);
    COMP* comp = comp_table_get(leg->comp_id);
    COMP* target = comp && comp->has_stage(leg->stage_index) ? comp->get_stage(leg->stage_index) : nullptr;
    if (target && target->kind == COMP_KIND_CUP && fixture_services.renumber_legs)
      fixture_services.renumber_legs(target, leg->round_index, leg->home_id, leg->away_id);
  }
  fixture_legs_queue.clear();
}
