// The shared news events' test world built into the database tables with a news store and the
// events' texts, and the items, counts and texts a test reads back.
#include "tests/code/news/news_events_world.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "code/database/db_tables.h"
#include "code/database/named_indexes.h"
#include "code/news/news_events.h"
#include "code/news/news_managers.h"
#include "code/news/news_services.h"
#include "code/news/news_text.h"
#include "framework/comp_text.h"
#include "tests/code/news/news_world.h"
#include "tests/support/test_env.h"

namespace test {

namespace {
void build_places() {
  db_continents[0].id = 0;
  const char* nations[][2] = {{"Ardania", "Ardanian"}, {"Belmar", "Belmarian"}};
  for (int i = 0; i < 2; ++i) {
    db_nations[i].id = i;
    set_text(db_nations[i].name, nations[i][0]);
    set_text(db_nations[i].short_name, nations[i][0]);
    set_text(db_nations[i].nationality, nations[i][1]);
    db_nations[i].continent = &db_continents[0];
  }
  db_cities[0].id = 0;
  set_text(db_cities[0].name, "Ashby");
  db_cities[0].nation = &db_nations[0];
  const char* stadiums[] = {"Ashby Park", "Lone Ground"};
  for (int i = 0; i < 2; ++i) {
    db_stadiums[i].id = i;
    set_text(db_stadiums[i].name, stadiums[i]);
  }
  db_stadiums[0].city = &db_cities[0];
  db_staff_comps[0].id = 0;
  set_text(db_staff_comps[0].name, "Player of the Year");
}

void build_clubs() {
  const char* names[] = {"Alpha", "Bravo", "Charlie", "Delta"};
  for (int i = 0; i < db_club_count; ++i) {
    CLUB& club = db_clubs[i];
    club.id = i;
    club.nation = &db_nations[i == 3 ? 1 : 0];
    club.reputation = 5000;
    if (i >= 4) continue;
    char name[40];
    std::snprintf(name, sizeof name, "%s United", names[i]);
    set_text(club.name, name);
    set_text(club.short_name, names[i]);
    club.stadium = &db_stadiums[i == 1 ? 1 : 0];
  }
}

void build_people() {
  name_people_plainly();
  const int club_of[] = {0, 0, 0, 1, 2, 3, 0, -1, 0, 2};
  for (int i = 0; i < EVENT_WORLD_PEOPLE; ++i) {
    STAFF& person = db_staff[i];
    person.nation = &db_nations[0];
    person.age = 23;
    person.club = club_of[i] >= 0 ? &db_clubs[club_of[i]] : nullptr;
    person.club_job = i < 6 ? JOB_PLAYER : JOB_NONE;
    person.preferences = &db_staff_preferences[i];
    if (i < 6) {
      db_players[i].id = i;
      db_players[i].current_reputation = 5000;
      person.player = &db_players[i];
    } else {
      db_non_players[i - 6].id = i - 6;
      person.non_player = &db_non_players[i - 6];
    }
  }
  db_clubs[0].chairman = &db_staff[6];
  db_staff[8].club_job = JOB_COACH;
  db_clubs[2].manager = &db_staff[9];
  const int human_club[] = {0, 1, 3};
  for (int h = 0; h < NEWS_MANAGERS; ++h) {
    STAFF* manager = news_manager(h);
    manager->record_state = h < 3 ? 1 : 0;
    if (h >= 3) continue;
    manager->club = &db_clubs[human_club[h]];
    manager->club_job = JOB_MANAGER;
    manager->nation = &db_nations[0];
    db_clubs[human_club[h]].manager = manager;
  }
}

}  // namespace

NewsEventsWorld::NewsEventsWorld() {
  DB_TABLE_SIZES sizes;
  sizes.continents = 1;
  sizes.nations = 2;
  sizes.cities = 1;
  sizes.stadiums = 2;
  sizes.clubs = 4;
  sizes.national_sides = 4;
  sizes.club_comps = 1;
  sizes.nation_comps = 0;
  sizes.staff_comps = 1;
  sizes.staff = EVENT_WORLD_PEOPLE + NEWS_MANAGERS;
  sizes.players = 6;
  sizes.non_players = 4;
  sizes.preferences = EVENT_WORLD_PEOPLE;
  sizes.first_names = sizes.staff;
  sizes.second_names = sizes.staff;
  EXPECT_TRUE(db_tables_allocate(sizes));
  named_indexes_reset();
  build_places();
  build_clubs();
  build_people();
  news_services_reset();
  news_clear_text_builders();
  news_events_register_texts();
  news_store = &news;
  take_message_boxes();
}

NewsEventsWorld::~NewsEventsWorld() {
  news_store = nullptr;
  news_clear_text_builders();
  news_services_reset();
  named_indexes_reset();
  db_tables_free();
}

STAFF* NewsEventsWorld::person(int i) { return &db_staff[i]; }
STAFF* NewsEventsWorld::human(int h) { return news_manager(h); }
CLUB* NewsEventsWorld::club(int c) { return &db_clubs[c]; }

std::vector<NEWS_ITEM> NewsEventsWorld::items_of(int h) const {
  std::vector<NEWS_ITEM> items;
  news.list_items(human(h), NEWS_ALL, items);
  return items;
}

std::vector<int> NewsEventsWorld::counts() const {
  return {static_cast<int>(items_of(0).size()), static_cast<int>(items_of(1).size()),
          static_cast<int>(items_of(2).size())};
}

std::string event_text(const NEWS_ITEM& item, int full, COMP_TEXT* out) {
  COMP_TEXT local;
  COMP_TEXT* text = out ? out : &local;
  if (!news_text(&item, NewsEventsWorld::human(0), text, full, 0)) return "<failed>";
  return text->text() ? text->text() : "<none>";
}

}  // namespace test
