// The news tests' world built into the database tables, the human managers' holidays, and the
// managers seated at PCs.
#include "tests/code/news/news_world.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "code/database/db_tables.h"
#include "code/database/game_services.h"
#include "code/news/news.h"
#include "code/news/news_actions.h"
#include "code/news/news_text.h"
#include "framework/scrman.h"
#include "tests/support/test_env.h"

namespace test {

bool NewsWorld::holiday[NEWS_MANAGERS];

void name_people_plainly() {
  for (int i = 0; i < db_first_name_count; ++i) {
    std::snprintf(db_first_names[i].text, sizeof db_first_names[i].text, "First%d", i);
    db_first_names[i].id = i;
    std::snprintf(db_second_names[i].text, sizeof db_second_names[i].text, "Second%d", i);
    db_second_names[i].id = i;
  }
  for (int i = 0; i < db_staff_count; ++i) {
    STAFF& person = db_staff[i];
    person.id = i;
    person.first_name = &db_first_names[i];
    person.second_name = &db_second_names[i];
  }
}

namespace {
bool on_holiday(int h) { return NewsWorld::holiday[h]; }

void build_places() {
  for (int i = 0; i < 2; ++i) db_continents[i].id = i;
  const char* nations[] = {"Ardania", "Belmar", "Corvada"};
  for (int i = 0; i < 3; ++i) {
    db_nations[i].id = i;
    set_text(db_nations[i].name, nations[i]);
    db_nations[i].continent = &db_continents[i == 2];
    db_cities[i].id = i;
    db_cities[i].nation = &db_nations[i];
    db_stadiums[i].id = i;
    db_stadiums[i].city = &db_cities[i];
  }
  const char* comps[] = {"Ardanian League", "Continental League", "Open League"};
  for (int i = 0; i < 3; ++i) {
    CLUB_COMP& comp = db_club_comps[i];
    comp.id = i;
    set_text(comp.name, comps[i]);
    set_text(comp.short_name, comps[i]);
    comp.nation = i == 0 ? &db_nations[0] : nullptr;
    comp.continent = i == 1 ? &db_continents[0] : nullptr;
  }
}

void build_clubs() {
  const int nation_of[] = {0, 0, 1, 2, 0, 2};
  const int league_of[] = {0, 1, 1, 2, 0, 2};
  for (int i = 0; i < db_club_count; ++i) {
    CLUB& club = db_clubs[i];
    club.id = i;
    char name[20];
    std::snprintf(name, sizeof name, "Club %d", i);
    set_text(club.name, name);
    set_text(club.short_name, name);
    if (i < 6) {
      club.nation = &db_nations[nation_of[i]];
      club.division = &db_club_comps[league_of[i]];
    } else {
      club.nation = &db_nations[(i - 6) % 3];
    }
  }
}

void build_people() {
  name_people_plainly();
  for (int i = 0; i < db_staff_count; ++i) {
    STAFF& person = db_staff[i];
    person.record_state = 1;
    person.nation = &db_nations[0];
  }
  db_clubs[5].manager = &db_staff[0];
  db_staff[0].club = &db_clubs[5];
  const int club_of[] = {0, 1, 2, 3, -1, 4};
  for (int h = 0; h < NEWS_MANAGERS; ++h) {
    STAFF* manager = NewsWorld::human(h);
    manager->record_state = h < 5 ? 1 : 0;
    if (h < 6 && club_of[h] >= 0) {
      manager->club = &db_clubs[club_of[h]];
      db_clubs[club_of[h]].manager = manager;
    }
  }
  STAFF* national_manager = NewsWorld::human(4);
  national_manager->national_side = &db_clubs[db_main_national_side_id(1)];
  national_manager->national_side->manager = national_manager;
  national_manager->nation = &db_nations[2];
}
}  // namespace

NewsWorld::NewsWorld() {
  DB_TABLE_SIZES sizes;
  sizes.continents = 2;
  sizes.nations = 3;
  sizes.cities = 3;
  sizes.stadiums = 3;
  sizes.clubs = 6;
  sizes.national_sides = 6;
  sizes.club_comps = 3;
  sizes.nation_comps = 0;
  sizes.staff = NEWS_WORLD_PEOPLE + NEWS_MANAGERS;
  sizes.first_names = sizes.staff;
  sizes.second_names = sizes.staff;
  EXPECT_TRUE(db_tables_allocate(sizes));
  build_places();
  build_clubs();
  build_people();
  for (bool& away : holiday) away = false;
  game_services.manager_on_holiday = on_holiday;
  news_clear_actions();
  news_clear_text_builders();
  take_message_boxes();
}

NewsWorld::~NewsWorld() {
  game_services.manager_on_holiday = nullptr;
  screen_manager.reset_all();
  news_clear_actions();
  news_clear_text_builders();
  db_tables_free();
}

STAFF* NewsWorld::human(int h) { return news_manager(h); }

void NewsWorld::seat(const std::vector<std::vector<int>>& pcs) {
  for (size_t pc = 0; pc < pcs.size(); ++pc) {
    for (size_t k = 0; k < pcs[pc].size(); ++k) {
      screen_manager.slots[pc][k].manager = reinterpret_cast<MANAGER_KEY>(human(pcs[pc][k]));
    }
    screen_manager.entry_counts[pc] = static_cast<int16_t>(pcs[pc].size());
  }
  screen_manager.current_player = 0;
}

}  // namespace test
