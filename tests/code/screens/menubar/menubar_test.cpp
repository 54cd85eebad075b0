// The menu bar's forms: the start bar before a game, the game bar with its drop-down menus, the
// match bar; the Continue button, the notice, the remembered form, and the pixels of the bar.
#include "code/screens/menubar/menubar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "code/database/db_tables.h"
#include "code/database/people_names.h"
#include "code/game/game.h"
#include "code/game/hooks.h"
#include "code/managers/chat.h"
#include "framework/display.h"
#include "framework/font.h"
#include "framework/graphics.h"
#include "framework/picture.h"
#include "framework/scrman.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "framework/utils_text.h"
#include "platform/files.h"
#include "tests/code/screens/menubar/menubar_fixture.h"
#include "tests/support/fake_network.h"
#include "tests/support/graphics_env.h"

namespace {

using test::MenuBarGame;

std::string name_of(STAFF& person) {
  char name[200];
  staff_name(&person, name, sizeof(name), 1);
  return name;
}

bool has_notice() {
  DISPLAY& d = screen_manager.display();
  for (int i = 0; i < d.object_count; ++i)
    if (d.object_table[i].x1 == 10 && d.object_table[i].y1 == 550) return true;
  return false;
}

TEST_F(MenuBarGame, TheStartBarBeforeAGameRuns) {
  game_started = 0;
  play_as(0);
  push_screen();
  turn();
  EXPECT_EQ(screen_manager.local_command_code, 1059);
  EXPECT_EQ(screen_manager.local_command_replacement, 1060);
  char version[100];
  std::snprintf(version, sizeof(version), "Version\n%s", utils_version_text());
  EXPECT_GE(find(version), 0);
  EXPECT_EQ(object(find("(")).code, -2);  // the symbol font's arrows
  EXPECT_EQ(object(find(")")).code, -3);
  EXPECT_EQ(object(find("Add\nManager")).code, menubar_add_manager);
  EXPECT_EQ(object(find("Restart\nGame")).code, menubar_restart);
  EXPECT_EQ(object(find("Exit\nGame")).code, menubar_exit);
  EXPECT_FALSE(has_notice());
  // Without a game, or while a player has a must-see screen, they are greyed.
  game_created = 0;
  screen_manager.entry().must_see_count = 1;
  rebuild();
  for (const char* text : {"Add\nManager", "Restart\nGame", "Exit\nGame"}) {
    EXPECT_EQ(object(find(text)).code, 0) << text;
    EXPECT_EQ(object(find(text)).text_format, 44) << text;
  }
  // With the bitmap fonts the arrows are written out.
  screen_manager.entry().must_see_count = 0;
  ASSERT_EQ(graphics_init(800, 600, 2, -1, 0, "test"), 1);
  rebuild();
  EXPECT_EQ(object(find("<<<")).code, -2);
  EXPECT_EQ(object(find(">>>")).code, -3);
}

TEST_F(MenuBarGame, TheGameBarAndItsMenus) {
  STAFF& manager = play_as(0);
  CLUB& club = world_.club(0);
  std::strcpy(club.short_name, "Abbey");
  manager.club = &club;
  std::strcpy(db_continents[0].name, "Oceania");
  std::strcpy(db_continents[1].name, "Africa");
  push_screen();
  turn();
  char date[200];
  current_date.format_weekday_numeric(date, sizeof(date), time_of_day);
  EXPECT_STREQ(object(state().status_object).text, date);
  EXPECT_EQ(state().mode, 2);
  EXPECT_EQ(object(state().continue_object).code, menubar_continue);
  EXPECT_STREQ(object(state().continue_object).text, "Continue\nGame");
  // The manager's menu: his club's items, the common ones; no Send Abuse To alone.
  char name[200];
  staff_name(&manager, name, sizeof(name), 1);
  utils_split_at_middle_space(name, 1, 1);
  EXPECT_GE(find(name), 0);
  struct ITEM {
    const char* text;
    int32_t code;
    intptr_t data;
  } const items[] = {{"Abbey Squad", 2005, reinterpret_cast<intptr_t>(&club)},
                     {"Board Confidence", menubar_board_confidence, 0},
                     {"Resign from Club", menubar_resign_club, 0},
                     {"News", menubar_news, 0},
                     {"Go on Holiday", menubar_holiday, 0},
                     {"Retire", menubar_retire, 0},
                     {"Africa", menubar_nations, reinterpret_cast<intptr_t>(&db_continents[1])},
                     {"Nation", menubar_find, 1},
                     {"Player", menubar_find, 4},
                     {"Save Game", menubar_save_game, 0},
                     {"Game Settings", menubar_game_settings, 0},
                     {"Exit Game", menubar_exit, 0}};
  for (const ITEM& item : items) {
    int16_t index = find(item.text);
    ASSERT_GE(index, 0) << item.text;
    EXPECT_EQ(object(index).code, item.code) << item.text;
    EXPECT_EQ(object(index).data, item.data) << item.text;
  }
  // Continents are sorted by name.
  EXPECT_LT(find("Africa"), find("Oceania"));
  for (const char* absent : {"Send Abuse To", "Change\nPlayer", "Written History", "Chat"}) EXPECT_LT(find(absent), 0) << absent;
  // Another active manager on this PC: Change Player and Send Abuse To; the history folder: Written History.
  STAFF& other = add_manager_to_pc(1, true);
  ASSERT_TRUE(platform::make_folder(folder_.file("no history")));
  rebuild();
  EXPECT_GE(find("Change\nPlayer"), 0);
  int16_t own = find(std::string(name_of(manager)) + " (Abbey)");
  ASSERT_GE(own, 0);
  EXPECT_EQ(object(own).code, menubar_change_player);
  EXPECT_EQ(object(own).text_colour, colour_light_grey);
  int16_t abuse = find("Manager 1");
  ASSERT_GE(abuse, 0);
  EXPECT_EQ(object(abuse).data, reinterpret_cast<intptr_t>(&other));
  EXPECT_GE(find("Send Abuse To"), 0);
  EXPECT_EQ(object(find("All")).code, menubar_send_abuse);
  EXPECT_EQ(object(find("Written History")).code, menubar_written_history);
}

// The notice: news first, then chat, then the players who have finished; blank otherwise.
TEST_F(MenuBarGame, TheNoticeShowsWhatWaits) {
  STAFF& manager = play_as(0);
  push_screen();
  turn();
  EXPECT_EQ(state().notice_kind, 0);
  struct CASE {
    const char* name;
    void (*set_up)(MenuBarGame& game);
    const char* text;
    int32_t code;
  } cases[] = {
      {"news", [](MenuBarGame&) { unread_news = 2; }, "You Have\nNews", menubar_news},
      {"chat", [](MenuBarGame&) { unread_news = 0; }, "Chat\nMessage", menubar_chat},
      {"one of two waits", [](MenuBarGame& g) { manager_chat_reset(); g.world_.human_manager(1).record_state = 1; },
       "Player\nWaiting", menubar_manager_status},
      {"two of three wait", [](MenuBarGame& g) { g.world_.human_manager(2).record_state = 1; },
       "2/3 Players\nWaiting", menubar_manager_status},
      {"a must-see screen", [](MenuBarGame&) { screen_manager.entry().must_see_count = 1; }, "", 0},
  };
  manager_chat_post(&manager, "hello");
  for (const CASE& c : cases) {
    c.set_up(*this);
    handle(-1);
    GUIO& notice = object(state().notice_object);
    EXPECT_STREQ(notice.text, c.text) << c.name;
    EXPECT_EQ(notice.code, c.code) << c.name;
    // A rebuilt bar shows the same.
    rebuild();
    EXPECT_STREQ(object(state().notice_object).text, c.text) << c.name;
  }
}

TEST_F(MenuBarGame, TheContinueButton) {
  STAFF& manager = play_as(0);
  push_screen();
  turn();
  // A screen that holds the turn (a news item to answer) greys it.
  hold_ = 1;
  rebuild();
  EXPECT_EQ(object(state().continue_object).code, 0);
  EXPECT_EQ(state().continue_state, 2);
  hold_ = 0;
  rebuild();
  EXPECT_EQ(state().continue_state, 1);
  // A manager being created greys it in place, and it comes back when he is made.
  manager.record_state = 5;
  handle(-1);
  EXPECT_EQ(state().continue_state, 2);
  EXPECT_EQ(object(state().continue_object).code, 0);
  EXPECT_EQ(object(state().continue_object).flags, guio_plain_text);
  manager.record_state = 1;
  handle(-1);
  EXPECT_EQ(state().continue_state, 1);
  EXPECT_EQ(object(state().continue_object).code, menubar_continue);
  EXPECT_EQ(object(state().continue_object).flags, guio_clickable);
  // A finished manager waits for the others; Continue again withdraws.
  screen_manager.entry().done = 1;
  rebuild();
  EXPECT_STREQ(object(state().continue_object).text, "Waiting\nFor Players");
  EXPECT_EQ(object(state().continue_object).code, menubar_continue);
  screen_manager.entry().done = 0;
  // While a viewed match plays and the manager watches none: Latest Scores.
  static uint8_t status = 0;
  static int fixture = 0;
  game_hooks.match_day_exists = [] { return true; };
  game_hooks.match_day_first_viewed = [] { return reinterpret_cast<MATCH_DAY_FIXTURE*>(&fixture); };
  game_hooks.match_fixture_status = [](MATCH_DAY_FIXTURE*) { return status; };
  rebuild();
  EXPECT_STREQ(object(state().continue_object).text, "Latest\nScores");
  EXPECT_EQ(object(state().continue_object).code, menubar_latest_scores);
  // The match is over: the screen is built again with Continue (no countdown without a network).
  status = 2;
  EXPECT_EQ(handle(-1), screen_redraw_again);
  rebuild();
  EXPECT_STREQ(object(state().continue_object).text, "Continue\nGame");
  EXPECT_EQ(state().countdown_running, 0);
}

// In a network game Continue counts down from 5 after Latest Scores and ends the turn by itself
// after 6 seconds, unless a click stops it.
TEST_F(MenuBarGame, TheCountdownOfANetworkGame) {
  play_as(0);
  test::FakeNetwork::reset();
  screen_manager.network = new test::FakeNetwork;
  screen_manager.network_game_active = 1;
  static uint8_t status = 0;
  static int fixture = 0;
  game_hooks.match_day_exists = [] { return true; };
  game_hooks.match_day_first_viewed = [] { return reinterpret_cast<MATCH_DAY_FIXTURE*>(&fixture); };
  game_hooks.match_fixture_status = [](MATCH_DAY_FIXTURE*) { return status; };
  for (bool clicked : {false, true}) {
    status = 0;
    push_screen();
    turn();
    EXPECT_EQ(state().continue_state, 3);
    status = 8;  // abandoned
    EXPECT_EQ(handle(-1), screen_redraw_again);
    rebuild();
    GUIO& button = object(state().continue_object);
    EXPECT_STREQ(button.text, "5");
    EXPECT_EQ(button.text_colour, colour_red);
    EXPECT_EQ(state().countdown_running, 1);
    int16_t catcher = -1;
    for (int i = 0; i < screen_manager.display().object_count; ++i)
      if (object(static_cast<int16_t>(i)).code == menubar_countdown_catcher) catcher = static_cast<int16_t>(i);
    ASSERT_GE(catcher, 0);
    if (clicked) {
      harness_.advance(2000);
      EXPECT_EQ(handle(catcher), screen_redraw_again);
      EXPECT_EQ(screen_manager.entry().time_stamp, -1);
      rebuild();
      EXPECT_STREQ(object(state().continue_object).text, "Continue\nGame");
      harness_.advance(10000);
      EXPECT_EQ(handle(-1), 0);
      break;
    }
    const char* shown[] = {"4", "3", "2", "1", "0"};
    for (const char* text : shown) {
      harness_.advance(1000);
      EXPECT_EQ(handle(-1), 0);
      EXPECT_STREQ(object(state().continue_object).text, text);
    }
    harness_.advance(1000);
    EXPECT_EQ(handle(-1), screen_finish);
    EXPECT_EQ(screen_manager.entry().time_stamp, -1);
    EXPECT_EQ(state().countdown_running, 0);
    harness_.end();
    screen_manager.close_screens();
  }
}

// The form of the bar is remembered while the player stays in a chain of screens; the only screen
// of a list always gets the game bar.
TEST_F(MenuBarGame, TheMatchBarIsRememberedInAChainOfScreens) {
  play_as(0);
  state().mode = 3;
  push_screen();
  turn();
  EXPECT_EQ(state().mode, 2);
  EXPECT_LT(find("Paused"), 0);
  test::TestScreen second;
  second.draw = [] { menubar_build(4, 0); };
  state().mode = 3;
  harness_.push(second);
  turn();
  EXPECT_EQ(state().mode, 3);
  EXPECT_GE(find("Paused"), 0);
  // No watched fixture: the minute row stays empty and nothing is read from a missing match.
  EXPECT_EQ(state().watched_fixture, nullptr);
  EXPECT_GE(find("Commentary\nSpeed"), 0);
  EXPECT_STREQ(object(state().notice_object).text, "");
}

// The bar's pixels: the strip of game.mbr behind it, its rows in their places, and a notice that
// changes only its own rectangle.
TEST_F(MenuBarGame, ThePixelsOfTheBar) {
  play_as(0);
  push_screen();
  turn();
  test::save_screenshot("menubar_game_bar");
  PICTURE* strip = picture_load(utils_make_path("KZ3_DATA", "game.mbr"));
  ASSERT_NE(strip, nullptr);
  ASSERT_EQ(strip->width, 90);
  // The strip shows where no row covers it: under the last row and beside the notice.
  for (int y : {450, 520, 599})
    for (int x : {0, 2, 89}) EXPECT_EQ(graphics_read_pixel(x, y), strip->pixels[y * strip->width + x]) << x << "," << y;
  picture_free(strip);
  // The same screen draws the same pixels.
  const uint64_t bar = test::hash_rect(0, 0, 89, 599);
  rebuild();
  EXPECT_EQ(test::hash_rect(0, 0, 89, 599), bar);
  // News: red text in the notice, the rest of the bar as it was.
  const uint64_t above_notice = test::hash_rect(0, 0, 89, 540);
  EXPECT_EQ(test::count_not(10, 550, 80, 590, colour_red), 71 * 41);
  unread_news = 1;
  rebuild();
  test::save_screenshot("menubar_news");
  EXPECT_LT(test::count_not(10, 550, 80, 590, colour_red), 71 * 41);
  EXPECT_EQ(test::hash_rect(0, 0, 89, 540), above_notice);
  EXPECT_NE(test::hash_rect(0, 0, 89, 599), bar);
}

// The bar's labels in the form shown now: (text, width of its cell, font) of every object in the
// bar's column.
struct BarLabel {
  std::string text;
  int cell_width;
  int font;
  int text_format;
  int x1, y1, x2, y2;
};
std::vector<BarLabel> bar_labels() {
  std::vector<BarLabel> labels;
  DISPLAY& d = screen_manager.display();
  for (int i = 0; i < d.object_count; ++i) {
    const GUIO& o = d.object_table[i];
    if (!o.text[0] || o.x2 > 89 || o.x2 <= o.x1 || (o.flags & guio_picture)) continue;
    labels.push_back({o.text, o.x2 - o.x1 + 1, o.font, o.text_format, o.x1, o.y1, o.x2, o.y2});
  }
  return labels;
}

// Every line of every label fits its cell inside the cell's bevel (a pixel on each side), in every
// font set and every form of the bar (start, game, match).
TEST_F(MenuBarGame, EveryLabelFitsItsCellInEveryFontSet) {
  STAFF& manager = play_as(0);
  add_manager_to_pc(1, true);  // Change Player as well
  manager.club = &world_.club(0);
  // A second screen keeps the form it is given: start (no game), game and match bar.
  push_screen();
  test::TestScreen second;
  second.draw = [] { menubar_build(4, 0); };
  harness_.push(second);
  for (int font_set : {-2, -1}) {
    SCOPED_TRACE(font_set);
    ASSERT_EQ(graphics_init(800, 600, 2, font_set, 0, "test"), 1);
    std::vector<BarLabel> labels;
    for (int form : {1, 2, 3}) {
      game_started = form != 1;
      if (form != 1) state().mode = static_cast<uint8_t>(form);
      rebuild();
      std::vector<BarLabel> shown = bar_labels();
      labels.insert(labels.end(), shown.begin(), shown.end());
    }
    for (const char* expected : {"Competitions", "Add\nManager", "Commentary\nSpeed"}) {
      EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                              [&](const BarLabel& l) { return l.text == expected; }))
          << expected;
    }
    for (const BarLabel& label : labels) {
      const std::string& text = label.text;
      for (size_t start = 0; start <= text.size();) {
        size_t end = std::min(text.find('\n', start), text.size());
        std::string line = text.substr(start, end - start);
        EXPECT_LE(font_text_width(label.font, line.c_str()), label.cell_width - 2)
            << "\"" << line << "\" of \"" << label.text << "\"";
        start = end + 1;
      }
    }
  }
}

// The contrast ratio of two colours (1 to 21) from their relative luminance.
double contrast(uint16_t a, uint16_t b) {
  auto luminance = [](uint16_t pixel) {
    uint8_t rgb[3];
    graphics_split_colour(pixel, &rgb[0], &rgb[1], &rgb[2]);
    double channel[3];
    for (int i = 0; i < 3; ++i) {
      double c = rgb[i] / 255.0;
      channel[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }
    return 0.2126 * channel[0] + 0.7152 * channel[1] + 0.0722 * channel[2];
  };
  double x = luminance(a) + 0.05, y = luminance(b) + 0.05;
  return x > y ? x / y : y / x;
}

// The labels read against the strip behind them: plain labels clearly, and greyed (engraved) ones
// by the light and dark strokes their relief is drawn with.
TEST_F(MenuBarGame, TheLabelsReadAgainstTheStrip) {
  play_as(0);
  game_created = 0;  // Add Manager, Restart and Exit greyed
  game_started = 0;
  screen_manager.entry().must_see_count = 1;
  push_screen();
  turn();
  test::save_screenshot("menubar_greyed_start_bar");
  PICTURE* strip = picture_load(utils_make_path("KZ3_DATA", "game.mbr"));
  ASSERT_NE(strip, nullptr);
  int greyed = 0;
  for (const BarLabel& label : bar_labels()) {
    int cx = label.x1 + (label.x2 - label.x1 + 1) / 2, cy = label.y1 + (label.y2 - label.y1 + 1) / 2;
    uint16_t under = strip->pixels[cy * strip->width + cx];
    if (label.text_format & 0x20) {
      ++greyed;
      uint16_t light = graphics_scale_colour(under, 166), dark = graphics_scale_colour(under, 66);
      EXPECT_GE(contrast(light, dark), 3.0) << label.text;
      EXPECT_GE(contrast(dark, under), 1.4) << label.text;
    }
  }
  EXPECT_EQ(greyed, 3);
  // The plain colours of the bar's labels, anywhere on the strip.
  for (int y = 10; y < 590; y += 45) {
    uint16_t under = strip->pixels[y * strip->width + 45];
    for (uint16_t colour : {colour_light_grey, colour_yellow, colour_light_cyan}) {
      EXPECT_GE(contrast(colour, under), 4.5) << y;
    }
  }
  picture_free(strip);
}

// The Competitions menu: the world, international and continental groups, then the selected
// nations, in two pages when more than 16 are selected; each group lists its competitions.
TEST_F(MenuBarGame, TheCompetitionsMenuByNation) {
  play_as(0);
  static NATION nations[24];
  static CLUB_COMP comps[24];
  static int award = 0;
  for (int i = 0; i < 24; ++i) {
    nations[i] = NATION{};
    nations[i].id = i;
    std::snprintf(nations[i].name, sizeof(nations[i].name), "Nation %c", 'A' + i);
    nations[i].flags = i == 20 ? 0 : 2;  // nation U is not selected
    comps[i] = CLUB_COMP{};
    std::snprintf(comps[i].name, sizeof(comps[i].name), "Cup %d", i);
  }
  std::strcpy(db_continents[0].second_name, "European");
  game_hooks.key_nation_count = [] { return 24; };
  game_hooks.key_nation_sorted = []() -> const uint8_t* {
    static uint8_t order[24];
    for (int i = 0; i < 24; ++i) order[i] = static_cast<uint8_t>(i);
    return order;
  };
  // Entries 0-2 the world groups, 3 Europe, then the nations (entry 22 has no competitions).
  game_hooks.key_nation_continent = [](int e) { return e == 3 ? &db_continents[0] : nullptr; };
  game_hooks.key_nation_nation = [](int e) { return e >= 4 ? &nations[e] : nullptr; };
  game_hooks.key_nation_comp_count = [](int e) { return e == 22 ? 0 : 1; };
  game_hooks.key_nation_comp = [](int e, int) { return &comps[e]; };
  game_hooks.key_nation_menu_split = [] { return 2; };
  game_hooks.key_nation_menu_item = [](NATION* n) { return n->id < 14 ? 0 : 1; };
  game_hooks.key_nation_menu_title = [](char* buffer, int length, int page) {
    std::snprintf(buffer, static_cast<size_t>(length), page ? "Nations N-Z" : "Nations A-M");
  };
  game_hooks.award_set_first = [](int) -> void* { return &award; };
  push_screen();
  turn();
  for (const char* group : {"World Cup", "International", "European", "Nations A-M", "Nations N-Z"})
    EXPECT_GE(find(group), 0) << group;
  EXPECT_LT(find("Nation U"), 0);  // not selected
  EXPECT_EQ(object(find("Nation W")).code, 1015);  // only in League: it has no competitions
  DISPLAY& d = screen_manager.display();
  // A nation's item lies in its page's sub-menu, its competition in the nation's.
  GUIO& nation_e = object(find("Nation E"));
  GUIO& nation_x = object(find("Nation X"));
  EXPECT_EQ(d.area_table[nation_e.area].parent, find("Nations A-M"));
  EXPECT_EQ(d.area_table[nation_x.area].parent, find("Nations N-Z"));
  GUIO& cup = object(find("Cup 4"));
  EXPECT_EQ(cup.code, 2000);
  EXPECT_EQ(cup.data, reinterpret_cast<intptr_t>(&comps[4]));
  EXPECT_EQ(d.area_table[cup.area].parent, find("Nation E"));
  // The world groups carry the awards and the rankings.
  EXPECT_EQ(object(find("FIFA Rankings")).code, menubar_fifa_rankings);
  EXPECT_EQ(object(find("UEFA Coefficients")).code, menubar_uefa_coefficients);
  EXPECT_EQ(object(find("Awards")).data, reinterpret_cast<intptr_t>(&award));
  // The League sub-menu of Nations & Clubs pages the same way.
  int16_t league = find("League");
  int pages = 0;
  for (int i = 0; i < d.object_count; ++i) {
    GUIO& o = d.object_table[i];
    if (o.area >= 0 && d.area_table[o.area].parent == league) ++pages;
  }
  EXPECT_EQ(pages, 2);
}

}  // namespace
