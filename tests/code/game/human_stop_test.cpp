// The human stop: low disk or memory stops every slot, urgent news stops an ordinary slot for a
// manager who is not on holiday, and everybody else then sees his own screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/game/hooks.h"
#include "code/game/human_stop.h"
#include "framework/game_entry.h"
#include "tests/code/comp/fixture_world.h"

namespace {

int32_t disk_mb = 1000, memory_mb = 1000;
int monitors = 0;
std::vector<std::string> screens;  // "news <h> <mode>", "club <h>", "status"
bool urgent[16] = {};
bool holiday[16] = {};

class StopWorld {
 public:
  StopWorld() {
    disk_mb = memory_mb = 1000;
    monitors = 0;
    screens.clear();
    for (int h = 0; h < 16; ++h) urgent[h] = holiday[h] = false;
    human_stop_queries.free_disk_mb = [] { return disk_mb; };
    human_stop_queries.available_memory_mb = [] { return memory_mb; };
    human_stop_queries.left_click = [] { return false; };
    human_stop_queries.monitor = [] { ++monitors; };
    human_stop_queries.open_manager_status = [] { screens.push_back("status"); };
    game_hooks.news_has_news_to_show = [](STAFF* m, int flag) { return flag == 1 && urgent[staff_human_index(m)] ? 1 : 0; };
    game_hooks.human_is_on_holiday = [](STAFF* m) { return holiday[staff_human_index(m)]; };
    game_hooks.news_screen_open = [](STAFF* m, int mode) {
      screens.push_back("news " + std::to_string(staff_human_index(m)) + " " + std::to_string(mode));
    };
    game_hooks.club_screens_open_club_for_manager = [](STAFF* m, int) {
      screens.push_back("club " + std::to_string(staff_human_index(m)));
    };
  }
  ~StopWorld() {
    human_stop_queries_reset();
    game_hooks_reset();
  }
  // Human index h takes part, running England's club h when `club` is set.
  static void activate(int h, bool club) {
    STAFF* manager = human_manager_record(h);
    manager->record_state = 1;
    manager->club = club ? test::FixtureWorld::club(test::ENGLAND, h) : nullptr;
  }
  test::FixtureWorld world;
};

TEST(HumanStop, LowDiskOrMemoryStopsEverySlot) {
  StopWorld w;
  struct Case {
    int32_t disk, memory;
    int stops;
  };
  const Case cases[] = {{24, 1000, 1}, {1000, 24, 1}, {25, 25, 0}, {1000, 1000, 0}};
  for (const Case& c : cases) {
    disk_mb = c.disk;
    memory_mb = c.memory;
    DATE next = current_date.add_weeks(1);
    EXPECT_EQ(stop_for_human_managers(next), c.stops) << c.disk << " " << c.memory;
    // A stop asks again at once: with space still short it stops again.
    if (c.stops) {
      EXPECT_EQ(stop_for_human_managers(next), 1);
    }
  }
  EXPECT_EQ(monitors, 4);
}

TEST(HumanStop, UrgentNewsStopsAnOrdinarySlotForManagersNotOnHoliday) {
  StopWorld w;
  StopWorld::activate(0, true);
  StopWorld::activate(1, true);
  StopWorld::activate(2, false);
  DATE next = current_date.add_weeks(1);
  urgent[1] = true;
  holiday[1] = true;
  EXPECT_EQ(stop_for_human_managers(next), 0);  // on holiday: no stop
  holiday[1] = false;
  EXPECT_EQ(stop_for_human_managers(next), 1);
  // Walked from the last manager back: the urgent one sees his news, the others their club or,
  // without a side, their news.
  EXPECT_EQ(screens, (std::vector<std::string>{"news 1 1", "news 2 0", "club 0"}));
  EXPECT_EQ(next, current_date.add_weeks(1));
}

TEST(HumanStop, WeeklyStopShowsClubsOrTheManagerStatus) {
  StopWorld w;
  DATE next = current_date;
  EXPECT_EQ(stop_for_human_managers(next), 1);
  EXPECT_EQ(screens, (std::vector<std::string>{"status"}));
  screens.clear();
  StopWorld::activate(3, true);
  StopWorld::activate(4, false);
  next = current_date;
  EXPECT_EQ(stop_for_human_managers(next), 1);
  EXPECT_EQ(screens, (std::vector<std::string>{"news 4 0", "club 3"}));
}

}  // namespace
