// A whole game on the small world whose news is collected as it is sent, and a human manager who
// runs the first English league club on holiday while the days play on.
#pragma once
#include <utility>
#include <vector>

#include "code/database/club_questions.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/news/news.h"
#include "code/news/news_item.h"
#include "code/screens/setup/manager_screens.h"
#include "code/screens/setup/take_control.h"
#include "tests/code/game/whole_game_fixture.h"

namespace test {

class NewsGameTest : public WholeGameTest {
 protected:
  NewsGameTest() {
    told().clear();
    news_added_observer = [](const NEWS_ITEM& item, STAFF* m) { told().emplace_back(item, m); };
  }
  ~NewsGameTest() override { news_added_observer = nullptr; }

  // Every item sent since the game began (or the test cleared it), with its manager.
  static std::vector<std::pair<NEWS_ITEM, STAFF*>>& told() {
    static std::vector<std::pair<NEWS_ITEM, STAFF*>> items;
    return items;
  }

  // Human manager 0 takes the first English league club and goes on holiday.
  static STAFF* take_a_club() {
    for (int32_t i = 0; i < db_club_count; ++i) {
      CLUB* c = &db_clubs[i];
      if (c->nation != default_nation || !club_is_active(c) || club_is_national_side(c) || !c->division) continue;
      STAFF* m = human_manager_record(0);
      prepare_new_manager(m);
      m->record_state = HUMAN_STATE_ACTIVE;
      m->nation = c->nation;
      appoint_human_manager(m, c);
      // On holiday the days play on by themselves while his club's news still reaches him.
      human_manager_table->set_on_holiday(1, m);
      return m;
    }
    return nullptr;
  }
};

}  // namespace test
