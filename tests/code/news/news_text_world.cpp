// The test world for the news's own texts built into the database tables, and an item's text and
// links as a test reads them.
#include "tests/code/news/news_text_world.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "code/comp/key_nation.h"
#include "code/database/db_tables.h"
#include "code/database/named_indexes.h"
#include "code/news/news_inline_texts.h"
#include "code/news/news_services.h"
#include "code/news/news_text.h"
#include "framework/comp_text.h"
#include "tests/code/news/news_world.h"
#include "tests/support/test_env.h"

namespace test {

namespace {
void build_places() {
  const char* nations[][2] = {{"Ardania", "Ardan"}, {"Belmar", "Bel"}, {"Corvada", "Cor"}};
  for (int i = 0; i < 3; ++i) {
    db_nations[i].id = i;
    set_text(db_nations[i].name, nations[i][0]);
    set_text(db_nations[i].short_name, nations[i][1]);
  }
  const char* cities[] = {"Ashby", "Belford", "Corby", "Dunmore"};
  for (int i = 0; i < 4; ++i) {
    db_cities[i].id = i;
    set_text(db_cities[i].name, cities[i]);
    db_cities[i].nation = &db_nations[i % 3];
  }
  const char* stadiums[] = {"Ashby Park", "Belford", "Unknown", "Lone Ground"};
  for (int i = 0; i < 4; ++i) {
    db_stadiums[i].id = i;
    set_text(db_stadiums[i].name, stadiums[i]);
    db_stadiums[i].city = i < 3 ? &db_cities[i] : nullptr;
  }
}

void build_clubs() {
  const char* names[] = {"Alpha", "Bravo",   "Charlie", "Delta", "Echo",   "Foxtrot",
                         "Golf",  "Hotel",   "India",   "Juliet", "Kilo",  "Lima"};
  for (int i = 0; i < db_club_count; ++i) {
    CLUB& club = db_clubs[i];
    club.id = i;
    club.nation = &db_nations[i % 3];
    if (i >= TEXT_WORLD_CLUBS) continue;
    char name[40];
    std::snprintf(name, sizeof name, "%s United", names[i]);
    set_text(club.name, name);
    set_text(club.short_name, names[i]);
    club.stadium = i == 3 ? nullptr : &db_stadiums[i % 4];
  }
  named_index::MANCHESTER_UNITED = 7;
}

void build_comps() {
  struct {
    int id;
    const char* name;
    const char* short_name;
  } const comps[] = {{0, "Premier League", "Premier"},
                     {1, "Friendly", "Friendly"},
                     {2, "Reserve", "Reserve"},
                     {3, "Inter-toto Cup", "Intertoto"},
                     {4, "English FA Cup", "FA Cup"},
                     {5, "FIFA Club World Championship", "Club World"},
                     {TEXT_WORLD_FAR_COMP, "Far Cup", "Far Cup"}};
  for (int i = 0; i < db_comp_count; ++i) db_club_comps[i].id = i;
  for (const auto& c : comps) {
    set_text(db_club_comps[c.id].name, c.name);
    set_text(db_club_comps[c.id].short_name, c.short_name);
  }
  db_club_comps[0].nation = &db_nations[0];
  named_index::FRIENDLY = 1;
  named_index::RESERVE = 2;
  named_index::INTER_TOTO_CUP = 3;
  named_index::ENGLISH_FA_CUP = 4;
  named_index::FIFA_CLUB_WORLD_CHAMPIONSHIP = 5;
}

void build_people() {
  name_people_plainly();
  for (int i = 0; i < db_staff_count; ++i) {
    STAFF& person = db_staff[i];
    person.birth_date = DATE::from_day_of_year(100, 1970 + i);
    if (i < db_player_count) {
      db_players[i].id = i;
      person.player = &db_players[i];
    }
  }
  db_staff[0].club = &db_clubs[0];
  db_staff[1].club = &db_clubs[1];
  for (int c = 0; c < 2; ++c) {
    db_staff[4 + c].club = &db_clubs[c];
    db_clubs[c].manager = &db_staff[4 + c];
  }
}

}  // namespace

NewsTextWorld::NewsTextWorld() {
  DB_TABLE_SIZES sizes;
  sizes.continents = 1;
  sizes.nations = 3;
  sizes.cities = 4;
  sizes.stadiums = 4;
  sizes.clubs = TEXT_WORLD_CLUBS;
  sizes.national_sides = 6;
  sizes.club_comps = TEXT_WORLD_FAR_COMP + 1;
  sizes.nation_comps = 0;
  sizes.staff = 6;
  sizes.players = 4;
  sizes.first_names = 6;
  sizes.second_names = 6;
  sizes.common_names = 1;
  EXPECT_TRUE(db_tables_allocate(sizes));
  named_indexes_reset();
  build_places();
  build_clubs();
  build_comps();
  build_people();
  news_services_reset();
  news_clear_text_builders();
  news_register_inline_texts();
  take_message_boxes();
}

NewsTextWorld::~NewsTextWorld() {
  news_clear_text_builders();
  news_services_reset();
  key_nation_reset();
  named_indexes_reset();
  db_tables_free();
}

STAFF* NewsTextWorld::manager_of(int club) { return db_clubs[club].manager; }

std::string item_text(const NEWS_ITEM& item, const STAFF* reader, int full, COMP_TEXT* out) {
  COMP_TEXT local;
  COMP_TEXT* text = out ? out : &local;
  if (!news_text(&item, reader, text, full, 0)) return "<failed>";
  return text->text() ? text->text() : "<none>";
}

std::string links_of(const COMP_TEXT& text) {
  std::string result;
  for (const COMP_TEXT_LINK& link : text.links()) {
    if (!result.empty()) result += "; ";
    result += std::string(link.text) + "=" + std::to_string(link.number);
  }
  return result;
}

}  // namespace test
