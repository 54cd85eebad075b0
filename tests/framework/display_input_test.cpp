// Local input driven through the screen loop: clicks, pop-up menus, edit fields, scrolling and
// dragging, with scripted mouse and keys and the fake clock.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "framework/display.h"
#include "framework/font.h"
#include "framework/graphics.h"
#include "framework/main.h"
#include "framework/scrman.h"
#include "platform/input.h"
#include "tests/support/graphics_env.h"
#include "tests/support/screen_harness.h"

namespace {

using platform::vk_end;
using platform::vk_home;
using platform::vk_next;
using platform::vk_return;
using platform::vk_tab;

int16_t add_button(int x1, int y1, int x2, int y2, const char* text, int32_t code) {
  return screen_manager.add_button(x1, y1, x2, y2, 0x30, colour_grey, 12, 1, colour_white, text,
                                   code, 0);
}

int16_t add_edit(int x1, int y1, int x2, int y2, char* buffer, int32_t edit_max, int32_t flags = 0,
                 int16_t area = -1) {
  return screen_manager.display().add_object(guio_edit | flags, x1, y1, x2, y2, 0, 0, 0x10,
                                             colour_white, colour_white, 1, 1, colour_black,
                                             buffer, edit_max, 0, 0, area);
}

// Starts a run showing the screen (the first turn draws it).
void show(test::ScreenHarness& h, test::TestScreen& screen) {
  h.push(screen);
  h.begin();
  h.turn();
}

TEST(LocalInput, AClickReachesTheObjectUnderTheMouseWhileTheButtonIsHeld) {
  test::ScreenHarness h(true);
  test::TestScreen s;
  int16_t buttons[3];
  s.draw = [&] {
    for (int i = 0; i < 3; ++i) buttons[i] = add_button(10 + 100 * i, 10, 100 + 100 * i, 40, "B", i + 1);
  };
  s.handle = [](int16_t event) { return event == -1 ? 0 : screen_manager.object_command(event); };
  show(h, s);
  h.move(150, 25);
  h.press();
  EXPECT_FALSE(h.turn());
  EXPECT_EQ(h.last_event(), buttons[1]);
  EXPECT_EQ(h.object(buttons[1]).pressed, 1);
  h.turn();  // still held: reported again
  EXPECT_EQ(h.last_event(), buttons[1]);
  h.move(400, 300);  // moving off releases the pressed look
  h.turn();
  EXPECT_EQ(h.last_event(), -1);
  EXPECT_EQ(h.object(buttons[1]).pressed, 0);
  h.release();
  h.turn();
  EXPECT_EQ(h.click(290, 39), buttons[2]);  // edges belong to the object
  EXPECT_EQ(s.events.back(), buttons[2]);
}

// A press and its release that reach the program in the same pump pass (a quick tap) still click
// once; the next poll sees the button up.
TEST(LocalInput, AQuickClickWithinOnePumpPassIsNotLost) {
  test::ScreenHarness h(true);
  test::TestScreen s;
  int16_t button = -1;
  s.draw = [&] { button = add_button(10, 10, 100, 40, "B", 1); };
  show(h, s);
  h.move(50, 25);
  h.press();
  h.release();
  h.turn();
  EXPECT_EQ(h.last_event(), button);
  h.turn();
  EXPECT_EQ(h.last_event(), -1);
  EXPECT_EQ(mouse_buttons[0], 0);
}

// A press that opens the next screen is no click on that screen's button at the same place, while
// it is held and when it is let go; a press made on the next screen is.
TEST(LocalInput, APressHeldAcrossAScreenChangeIsNoClickOnTheNextScreen) {
  test::ScreenHarness h(true);
  test::TestScreen first, second;
  first.draw = [] { add_button(10, 10, 100, 40, "Go", 1); };
  first.handle = [&h, &second](int16_t event) -> int32_t {
    if (event == -1) return 0;
    h.push(second);
    return screen_redraw;
  };
  int16_t next = -1;
  second.draw = [&next] { next = add_button(10, 10, 100, 40, "Next", 2); };
  show(h, first);
  h.move(50, 25);
  h.press();
  h.turn();  // the press opens the second screen
  h.turn();
  h.turn();  // still held
  h.release();
  h.turn();
  for (int16_t event : second.events) EXPECT_EQ(event, -1);
  EXPECT_EQ(h.click(50, 25), next);
}

// A button opening a pop-up menu of three items; the last item opens a sub-menu of two.
struct MENU_SCREEN {
  int16_t button = -1, menu = -1, sub_menu = -1;
  int16_t items[3] = {}, sub_items[2] = {};
  void build(int32_t button_code) {
    button = add_button(100, 100, 200, 130, "Menu", button_code);
    menu = screen_manager.display().add_area(0, 0, 0, 0, 0, nullptr, 0, nullptr, 0x30,
                                             colour_grey, button);
    const char* names[3] = {"One", "Two", "More"};
    for (int i = 0; i < 3; ++i)
      items[i] = screen_manager.add_area_button(menu, 0, 0, 0x30, colour_grey, 1, 1, colour_white,
                                                names[i], i == 2 ? 0 : 10 + i, 0);
    sub_menu = screen_manager.display().add_area(0, 0, 0, 0, 0, nullptr, 0, nullptr, 0x30,
                                                 colour_grey, items[2]);
    for (int i = 0; i < 2; ++i)
      sub_items[i] = screen_manager.add_area_button(sub_menu, 0, 0, 0x30, colour_grey, 1, 1,
                                                    colour_white, i ? "Deep" : "Sub", 20 + i, 0);
  }
};

void move_onto(test::ScreenHarness& h, int16_t object) {
  const GUIO& o = h.object(object);
  h.move((o.x1 + o.x2) / 2, (o.y1 + o.y2) / 2);
}

TEST(LocalInput, APopupButtonOpensItsMenuAndReportsOnlyWithACode) {
  for (int32_t code : {0, 33}) {
    test::ScreenHarness h(true);
    test::TestScreen s;
    MENU_SCREEN m;
    s.draw = [&] { m.build(code); };
    show(h, s);
    EXPECT_EQ(h.object(m.button).popup_area, m.menu);
    h.click_object(m.button);
    EXPECT_EQ(h.last_event(), code ? m.button : -1) << code;
    EXPECT_EQ(h.display().input_mode, input_menus);
    EXPECT_EQ(h.display().area(m.menu)->shown, 1);
    // Items open beside the button, one row each, the second one striped.
    EXPECT_GT(h.object(m.items[0]).x1, 200);
    EXPECT_EQ(h.object(m.items[1]).row, 1);
    EXPECT_STREQ(h.object(m.items[1]).text, "     Two");
    // Choosing an item reports it and closes the menus.
    h.turn();  // the release
    EXPECT_EQ(h.click_object(m.items[1]), m.items[1]);
    EXPECT_EQ(h.display().input_mode, input_normal);
    EXPECT_EQ(h.display().area(m.menu)->shown, 0);
  }
}

TEST(LocalInput, ASubMenuOpensAndClosesAfter300Milliseconds) {
  test::ScreenHarness h(true);
  test::TestScreen s;
  MENU_SCREEN m;
  s.draw = [&] { m.build(0); };
  show(h, s);
  h.click_object(m.button);
  move_onto(h, m.items[2]);
  h.turn();  // the release, and "More" is highlighted now
  AREA& sub = *h.display().area(m.sub_menu);
  EXPECT_EQ(h.object(m.items[2]).pressed, 1);
  h.advance(299);
  h.turn();
  EXPECT_EQ(sub.shown, 0);
  h.advance(1);
  h.turn();
  EXPECT_EQ(sub.shown, 1);
  EXPECT_GT(h.object(m.sub_items[0]).x1, h.object(m.items[2]).x2);  // cascades to the right
  test::save_screenshot("screen_sub_menu");
  move_onto(h, m.items[0]);
  h.turn();
  EXPECT_EQ(h.object(m.items[2]).pressed, 0);
  h.advance(299);
  h.turn();
  EXPECT_EQ(sub.shown, 1);
  h.advance(1);
  h.turn();
  EXPECT_EQ(sub.shown, 0);
}

TEST(LocalInput, TypingIntoAnEditField) {
  struct CASE {
    const char* start;
    int32_t edit_max;
    int32_t flags;
    const char* typed;
    const char* result;
  };
  const CASE cases[] = {
      {"abcd", -10, 0, "x", "x"},               // the first key replaces the text
      {"ab", 10, 0, "c:d", "abcd"},             // ':' needs the path flag
      {"ab", 10, guio_edit_path_chars, "c:\\d", "abc:\\d"},
      {"", 10, 0, "a?b", "ab"},
      {"", 10, guio_edit_question, "a?b", "a?b"},
      {"", 3, 0, "abcd", "abc"},                // a full field keeps the key pending
      {"", 20, 0, "x\"*/<>[]{|}~y", "xy"},
  };
  for (const CASE& c : cases) {
    test::ScreenHarness h(true);
    test::TestScreen s;
    char buffer[64];
    std::strcpy(buffer, c.start);
    int16_t field = -1;
    s.draw = [&] { field = add_edit(10, 10, 400, 40, buffer, c.edit_max, c.flags); };
    show(h, s);
    h.click_object(field);
    h.type(c.typed);
    h.turn();
    EXPECT_STREQ(h.object(field).text, c.result) << c.start << " + " << c.typed;
    EXPECT_STREQ(buffer, c.result) << c.start << " + " << c.typed;
    EXPECT_EQ(h.object(field).edit_max, c.edit_max < 0 ? -c.edit_max : c.edit_max);
  }
}

TEST(LocalInput, EditingKeysAndTheFieldWidth) {
  test::ScreenHarness h(true);
  test::TestScreen s;
  char buffer[64] = "abc";
  int16_t field = -1;
  s.draw = [&] { field = add_edit(10, 10, 60, 40, buffer, 60, guio_edit_active); };
  show(h, s);
  EXPECT_EQ(h.object(field).edit_cursor, 3);  // active from the start, caret at the end
  h.press_key(platform::vk_left);
  h.press_key(platform::vk_back);
  EXPECT_STREQ(buffer, "ac");
  h.press_key(platform::vk_delete);
  EXPECT_STREQ(buffer, "a");
  // Characters that would make the text wider than the field less 10 pixels are dropped.
  h.type("WWWWWWWWWW");
  int width = font_text_width(1, buffer);
  EXPECT_LE(width, 60 - 10 - 10);
  EXPECT_LT(std::strlen(buffer), 11u);
  EXPECT_EQ(last_char, 0);
}

TEST(LocalInput, AWrappingFieldTakesTextWhileItsLinesFit) {
  test::ScreenHarness h(true);
  test::TestScreen s;
  char buffer[256] = "";
  int16_t field = -1;
  s.draw = [&] {
    field = screen_manager.display().add_object(guio_edit | guio_edit_active, 10, 10, 69, 39, 0, 0, 0x10,
                                                colour_white, colour_white, 0x103, 1, colour_black, buffer,
                                                200, 0, 0, -1);
  };
  show(h, s);
  h.type(std::string(60, 'W'));
  int lines = font_text_lines(1, buffer, 60, 1);
  EXPECT_GT(font_text_width(1, buffer), 60);  // more than one line's width
  EXPECT_EQ(lines, 30 / font_line_height(1));
  EXPECT_LT(std::strlen(buffer), 60u);
  EXPECT_STREQ(h.object(field).text, buffer);
}

// Three edit fields, free or in one area; returns their indexes.
struct EDIT_SCREEN {
  char buffers[3][32] = {"one", "two", "three"};
  int16_t fields[3] = {};
  int16_t area = -1;
  void build(bool in_area) {
    if (in_area) area = screen_manager.display().add_area(10, 10, 400, 200, 1, nullptr, 3, nullptr,
                                                          0x10, colour_grey, -1);
    for (int i = 0; i < 3; ++i) {
      if (in_area)
        fields[i] = screen_manager.display().add_object(guio_edit, 0, 0, 0, 0, 0, i, 0x10,
                                                        colour_white, colour_white, 1, 1,
                                                        colour_black, buffers[i], 20, 0, 0, area);
      else
        fields[i] = add_edit(10, 10 + 40 * i, 400, 40 + 40 * i, buffers[i], 20);
    }
  }
  int editing(test::ScreenHarness& h) const {
    int found = -1;
    for (int i = 0; i < 3; ++i)
      if (h.object(fields[i]).edit_cursor != -1) found = i;
    return found;
  }
};

TEST(LocalInput, TabMovesEditingToTheNextField) {
  struct CASE {
    bool in_area;
    int start;
    bool change;
    int next;      // the field editing afterwards
    bool reported;
  };
  const CASE cases[] = {
      {false, 0, false, 1, false},
      {false, 2, false, 0, false},  // from the last one to the first
      {false, 1, true, 2, true},    // a changed field is reported in the same poll
      {false, 2, true, 0, true},
      {true, 1, true, 0, true},     // in an area the walk restarts at the area's first item
      {true, 0, true, 1, true},
  };
  for (const CASE& c : cases) {
    test::ScreenHarness h(true);
    test::TestScreen s;
    EDIT_SCREEN e;
    s.draw = [&] { e.build(c.in_area); };
    show(h, s);
    h.click_object(e.fields[c.start]);
    h.turn();
    if (c.change) h.type("x");
    s.events.clear();
    h.press_key(vk_tab);
    h.turn();
    EXPECT_EQ(e.editing(h), c.next) << c.in_area << c.start << c.change;
    bool reported = !s.events.empty() && s.events.front() == e.fields[c.start];
    EXPECT_EQ(reported, c.reported) << c.in_area << c.start << c.change;
  }
}

TEST(LocalInput, TabInTheOnlyFieldLeavesNoFieldEditing) {
  test::ScreenHarness h(true);
  test::TestScreen s;
  char buffer[32] = "x";
  int16_t field = -1;
  s.draw = [&] { field = add_edit(10, 10, 400, 40, buffer, 20); };
  show(h, s);
  h.click_object(field);
  h.turn();
  h.press_key(vk_return);
  h.turn();
  EXPECT_EQ(h.object(field).edit_cursor, -1);
}

// A list of 5 visible rows holding one text in each of rows 0-9.
int16_t add_list(int rows_of_items = 10) {
  int16_t list = screen_manager.display().add_area(100, 100, 500, 300, 1, nullptr, 5, nullptr,
                                                   0x30, colour_grey, -1);
  for (int r = 0; r < rows_of_items; ++r)
    screen_manager.add_area_text(list, 0, r, 0, 0, 1, 1, colour_white, "row");
  return list;
}

TEST(LocalInput, ScrollKeysAndTheWheelMoveTheList) {
  struct CASE {
    const char* name;
    std::vector<int> wheel;  // deltas, each in a turn of its own (empty: the key below)
    int key;
    int first_row;           // after the turns
  };
  const CASE cases[] = {
      {"page down", {}, vk_next, 5},
      {"arrow down", {}, platform::vk_down, 1},
      {"end", {}, vk_end, 0},
      {"home", {}, vk_home, 0},
      {"three notches down", {-360}, 0, 3},
      {"two half notches", {-60, -60}, 0, 1},
      {"a half notch", {-60}, 0, 0},
      {"down and up", {-240, 120}, 0, 1},
  };
  for (const CASE& c : cases) {
    test::ScreenHarness h(true);
    test::TestScreen s;
    int16_t list = -1;
    s.draw = [&] { list = add_list(); };
    show(h, s);
    ASSERT_NE(current_scroll_bar, nullptr);
    if (c.wheel.empty()) h.key_down(c.key);
    for (int delta : c.wheel) {
      h.wheel(delta);
      for (int i = 0; i < 5; ++i) h.turn();  // one row a poll while the simulated press lasts
    }
    for (int i = 0; i < 6; ++i) h.turn();
    EXPECT_EQ(screen_manager.area_selection(list), c.first_row) << c.name;
    EXPECT_EQ(mouse_buttons[0], 0) << c.name;
  }
}

TEST(LocalInput, AWheelTurnScrollsOneRowAPoll) {
  test::ScreenHarness h(true);
  test::TestScreen s;
  int16_t list = -1;
  s.draw = [&] { list = add_list(); };
  show(h, s);
  h.wheel(-360);
  std::vector<int> rows;
  for (int i = 0; i < 4; ++i) {
    h.turn();
    rows.push_back(screen_manager.area_selection(list));
  }
  EXPECT_EQ(rows, (std::vector<int>{1, 2, 3, 3}));
}

TEST(LocalInput, DraggingTheThumbOfATrackShorterThanTheThumb) {
  test::ScreenHarness h(true);
  test::TestScreen s;
  int16_t list = -1;
  s.draw = [&] {
    // 45 pixels high: the track between the two buttons is 1 pixel, the thumb 10.
    list = screen_manager.display().add_area(100, 100, 500, 144, 1, nullptr, 1, nullptr, 0x1,
                                             colour_grey, -1);
    for (int r = 0; r < 40; ++r) screen_manager.add_area_text(list, 0, r, 0, 0, 1, 1, 0, "row");
  };
  show(h, s);
  SCROLL_BAR& b = h.display().area(list)->scroll_bar;
  ASSERT_EQ(b.thumb_length, 10);
  h.move(b.x1 + 5, b.thumb_top);
  h.press();
  h.turn();
  EXPECT_EQ(h.display().input_mode, input_thumb_drag);
  for (int y : {b.thumb_top + 30, b.thumb_top - 60}) {
    h.move(b.x1 + 5, y);
    h.turn();
    EXPECT_GE(b.position, 0);
    EXPECT_LE(b.position, b.range);
  }
  h.release();
  h.turn();
  EXPECT_EQ(h.display().input_mode, input_normal);
}

TEST(LocalInput, DraggingAnObjectOntoATargetOrOntoNothing) {
  for (bool onto_target : {true, false}) {
    test::ScreenHarness h(true);
    test::TestScreen s;
    int16_t token = -1, target = -1;
    s.draw = [&] {
      token = screen_manager.display().add_object(guio_clickable | guio_draggable, 10, 10, 60, 40,
                                                  0, 0, 0x30, colour_grey, colour_grey, 12, 1,
                                                  colour_white, "Drag", 0, 5, 0, -1);
      target = add_button(300, 300, 400, 340, "Here", 6);
    };
    show(h, s);
    h.move(30, 20);
    h.press();
    h.turn();
    EXPECT_EQ(h.last_event(), -1);
    EXPECT_EQ(h.display().input_mode, input_object_drag);
    h.move(onto_target ? 340 : 700, onto_target ? 320 : 500);
    h.turn();
    EXPECT_EQ(h.display().drag_x1, onto_target ? 320 : 680);
    h.release();
    h.turn();
    EXPECT_EQ(h.last_event(), token);
    EXPECT_EQ(h.object(token).drop_target, onto_target ? target : -1);
    EXPECT_EQ(h.object(token).drop_x1, onto_target ? 320 : 680);
    EXPECT_EQ(h.display().input_mode, input_normal);
  }
}

TEST(LocalInput, HotKeysAndTheAnyClickObject) {
  test::ScreenHarness h(true);
  test::TestScreen s;
  int16_t button = -1;
  s.draw = [&] {
    button = add_button(10, 10, 100, 40, "Go", 1);
    screen_manager.display().hot_key = ' ';
    screen_manager.display().hot_key_object = button;
  };
  show(h, s);
  h.type(" ");
  EXPECT_EQ(h.last_event(), button);
  screen_manager.set_any_click_object(button);
  EXPECT_EQ(h.click(700, 500), button);  // a click anywhere, once
  h.turn();
  EXPECT_EQ(h.click(700, 500), -1);
}

TEST(LocalInput, AlternatingAndFlashingObjectsChangeWithTheClock) {
  test::ScreenHarness h(true);
  test::TestScreen s;
  int16_t alternating = -1, flashing = -1;
  s.draw = [&] {
    alternating = screen_manager.add_text(10, 10, 200, 40, 0x10, colour_grey, 12, 1, colour_white,
                                          "Home\001Away");
    screen_manager.display().object_table[alternating].flags |= guio_alternating;
    flashing = screen_manager.add_text(10, 50, 200, 80, 0x10, colour_red, 12, 1, colour_white, "!");
    screen_manager.display().object_table[flashing].flags |= guio_flashing;
  };
  show(h, s);
  h.advance(1000);
  h.turn();
  EXPECT_STREQ(h.object(alternating).text, "Away\001Home");
  EXPECT_EQ(h.object(flashing).back_colour, colour_white);
  h.advance(100);
  h.turn();
  EXPECT_STREQ(h.object(alternating).text, "Away\001Home");
  EXPECT_EQ(h.object(flashing).back_colour, colour_red);
}

}  // namespace
