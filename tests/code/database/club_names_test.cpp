// Club and national side names in every style, kit and competition colours, and colour families
// and clashes.
#include "code/database/club_names.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "code/database/db_tables.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "framework/graphics.h"
#include "tests/code/database/small_world.h"
#include "tests/support/test_env.h"

namespace {

using test::SmallWorld;

void set_names(CLUB& club, const char* name, const char* short_name) {
  std::strcpy(club.name, name);
  std::strcpy(club.short_name, short_name);
}

std::string name_of(const CLUB& club, bool second_team, int style, bool quoted_b) {
  char text[CLUB_NAME_BUFFER_MINIMUM];
  EXPECT_TRUE(club_name(&club, second_team, text, sizeof(text), style, quoted_b));
  return text;
}

TEST(ClubNames, ClubsAndNationalSidesInEveryStyle) {
  SmallWorld world;
  set_names(world.club(0), "Northfield Athletic Club", "Northfield");
  set_names(world.national_side(1), "Republic of Vale", "Vale");
  set_names(world.second_side(1), "Republic of Vale", "Vale");
  struct Case {
    CLUB* club;
    bool second_team;
    bool quoted_b;
    const char* styles[4];
  };
  const Case cases[] = {
      {&world.club(0), false, false,
       {"Northfield", "Northfield", "Northfield Athletic Club", "Northfield Main Squad"}},
      {&world.club(0), true, false,
       {"Northfield Reserves", "Northfield Reserve", "Northfield Athletic Club Reserves",
        "Northfield Reserve Squad"}},
      {&world.national_side(1), false, false, {"Vale", "Vale", "Republic of Vale", "Vale Squad"}},
      {&world.national_side(1), true, true,
       {"Vale 'B'", "Vale 'B'", "Republic of Vale 'B'", "Vale 'B' Squad"}},
      {&world.national_side(1), true, false,
       {"Vale B", "Vale B", "Republic of Vale B", "Vale B Squad"}},
      {&world.second_side(1), false, false,
       {"Vale U21", "Vale Under 21", "Republic of Vale Under 21's", "Vale Under 21 Squad"}},
      {&world.second_side(1), true, false,
       {"Vale B", "Vale B", "Republic of Vale B", "Vale B Squad"}},
  };
  for (const Case& c : cases) {
    for (int style = 1; style <= 4; ++style) {
      EXPECT_EQ(name_of(*c.club, c.second_team, style, c.quoted_b), c.styles[style - 1])
          << c.club->id << " " << c.second_team << " " << style;
    }
  }
  game_services.second_side_is_under_23 = [](int32_t nation) { return nation == 1; };
  EXPECT_EQ(name_of(world.second_side(1), false, 1, false), "Vale U23");
  EXPECT_EQ(name_of(world.second_side(1), false, 3, false), "Republic of Vale Under 23's");
  game_services.second_side_is_under_23 = nullptr;

  char text[CLUB_NAME_BUFFER_MINIMUM] = "untouched";
  EXPECT_TRUE(club_name(&world.club(0), false, text, sizeof(text), 5, false));
  EXPECT_STREQ(text, "untouched");
  test::take_message_boxes();
  EXPECT_FALSE(club_name(&world.club(0), false, text, CLUB_NAME_BUFFER_MINIMUM - 1, 1, false));
  EXPECT_FALSE(club_name(nullptr, false, text, sizeof(text), 1, false));
  EXPECT_EQ(test::take_message_boxes().size(), 2u);
}

TEST(ClubNames, KitAndCompetitionColours) {
  SmallWorld world;
  const uint8_t rgb[4][3] = {{10, 20, 30}, {200, 0, 0}, {0, 200, 0}, {1, 2, 3}};
  uint16_t screen[4];
  for (int i = 0; i < 4; ++i) {
    world.colour(i).red = rgb[i][0];
    world.colour(i).green = rgb[i][1];
    world.colour(i).blue = rgb[i][2];
    screen[i] = graphics_rgb(rgb[i][0], rgb[i][1], rgb[i][2]);
  }
  const uint16_t blue = graphics_rgb(0, 0, 255), light_grey = graphics_rgb(224, 224, 224);
  const uint16_t navy = graphics_rgb(0, 0, 128);
  CLUB& club = world.club(0);
  club.kit1_fore = &world.colour(0);
  club.kit1_back = &world.colour(1);
  club.kit2_fore = &world.colour(2);  // away kit without a back colour: the home kit reversed
  club.kit3_fore = &world.colour(3);
  club.kit3_back = &world.colour(2);
  struct Case {
    int kit;
    uint16_t fore, back;
  };
  const Case cases[] = {{1, screen[0], screen[1]}, {2, screen[1], screen[0]},
                        {3, screen[3], screen[2]}, {4, blue, light_grey}};
  for (const Case& c : cases) {
    uint16_t fore = 0, back = 0;
    EXPECT_TRUE(club_kit_colours(&club, c.kit, &fore, &back));
    EXPECT_EQ(fore, c.fore) << c.kit;
    EXPECT_EQ(back, c.back) << c.kit;
  }

  CLUB_COMP comp{};
  comp.colour1 = &world.colour(2);
  uint16_t first = 0, second = 0;
  EXPECT_TRUE(comp_colours(&comp, &first, &second));
  EXPECT_EQ(first, screen[2]);
  EXPECT_EQ(second, navy);
  comp.nation = &world.nation(0);
  world.nation(0).colours[0] = &world.colour(3);
  world.nation(0).colours[1] = &world.colour(0);
  EXPECT_TRUE(comp_colours(&comp, &first, &second));
  EXPECT_EQ(first, screen[3]);
  EXPECT_EQ(second, screen[0]);
}

TEST(ClubNames, ColourFamiliesAndClashes) {
  SmallWorld::Sizes sizes;
  sizes.colours = 10;
  SmallWorld world(sizes);
  using namespace named_index;
  COLOUR_BLACK = 0;
  COLOUR_BLUE_5 = 1;
  COLOUR_BLUE_2 = 2;
  COLOUR_PURPLE_3 = 3;
  COLOUR_PINK = 4;
  COLOUR_RED_1 = 5;
  COLOUR_ORANGE_2 = 6;
  COLOUR_WHITE = 7;
  COLOUR_GREEN_5 = 8;
  struct Case {
    int a, b;
    bool clash;
  };
  const Case cases[] = {{0, 1, true},  {2, 3, false}, {3, 2, false}, {2, 4, true},
                        {5, 6, true},  {6, 5, true},  {5, 4, true},  {7, 7, true},
                        {7, 0, false}, {8, 2, false}, {5, 2, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(colours_clash(&world.colour(c.a), &world.colour(c.b)), c.clash) << c.a << " " << c.b;
  }
  EXPECT_EQ(colour_family(&world.colour(8)), 5);
  test::take_message_boxes();
  EXPECT_EQ(colour_family(&world.colour(9)), 2);  // in no family
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
}

}  // namespace
