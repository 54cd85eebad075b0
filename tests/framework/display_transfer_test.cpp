// The screen transfer between host and joined PC, in one process: the host's mirror display sends
// through a recording session, and a second display plays the joined PC. Covers the object record
// forms (full, shared style, differences), a screen arriving whole and again by differences, the
// messages a joined PC may and may not send, and file names from the host.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "framework/display.h"
#include "framework/display_cache.h"
#include "framework/network_message.h"
#include "framework/screen_message_kinds.h"
#include "framework/scrman.h"
#include "framework/utils.h"
#include "tests/support/fake_network.h"
#include "tests/support/screen_harness.h"
#include "tests/support/test_env.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The byte widths of the object record's fields in bit order (0: a text).
const int field_widths[] = {4, 4, 4, 2, 2, 2, 2, 1, 2, 2, 2, 4, 1, 2, 0, 2, 4, 4, 2};

struct RECORD {
  uint32_t mask = 0;
  int16_t shared = -1;
};

int32_t read_le(const Bytes& b, size_t& at, int width) {
  uint32_t v = 0;
  for (int i = 0; i < width; ++i) v |= static_cast<uint32_t>(b.at(at + i)) << (8 * i);
  at += static_cast<size_t>(width);
  if (width == 2) return static_cast<int16_t>(v);
  return static_cast<int32_t>(v);
}

// The masks (and shared indexes) of an objects message.
std::vector<RECORD> object_records(const Bytes& message) {
  std::vector<RECORD> records;
  EXPECT_EQ(message.at(0), message_objects);
  size_t at = 1;
  while (at < message.size()) {
    RECORD r;
    r.mask = static_cast<uint32_t>(read_le(message, at, 4));
    for (int bit = 0; bit < 19; ++bit) {
      if (!(r.mask & (1u << bit))) continue;
      int width = field_widths[bit];
      at += width ? static_cast<size_t>(width) : static_cast<size_t>(read_le(message, at, 2));
    }
    if (r.mask & 0x80000) r.shared = static_cast<int16_t>(read_le(message, at, 2));
    records.push_back(r);
  }
  return records;
}

// The messages the host sent, by kind.
std::vector<Bytes> sent_of_kind(uint8_t kind) {
  std::vector<Bytes> found;
  for (const auto& m : test::FakeNetwork::sent())
    if (m.bytes.at(0) == kind) found.push_back(m.bytes);
  return found;
}

NETWORK_MESSAGE& as_message(const Bytes& bytes) {
  static NETWORK_MESSAGE message(50000);
  std::memcpy(message.data, bytes.data(), bytes.size());
  message.length = static_cast<int32_t>(bytes.size());
  return message;
}

// A hosted game: slot 1 is the joined PC with network id 2, its screen built on the mirror display.
class ScreenTransfer : public ::testing::Test {
 protected:
  void SetUp() override {
    test::FakeNetwork::reset();
    host_ = new test::FakeNetwork;
    screen_manager.network = host_;
    screen_manager.network_game_active = 1;
    screen_manager.on_player_joined(2);
    screen_manager.current_player = 1;
    h_.push(remote_);
    screen_manager.current_player = 0;
    h_.push(local_);
    joined_.hosting = 0;
  }

  // One turn of the host's loop: the dirty joined PC's screen is built and sent.
  void send_remote_screen() {
    test::FakeNetwork::sent().clear();
    screen_manager.slots[1][0].dirty = 1;
    if (!begun_) h_.begin();
    begun_ = true;
    h_.turn();
  }
  // The joined PC applies everything the host sent (its own display plays the joined PC).
  void apply_on_joined_pc(DISPLAY& pc) {
    int16_t saved = screen_manager.current_player;
    screen_manager.current_player = 0;
    for (const auto& m : test::FakeNetwork::sent()) pc.dispatch_message(&joined_, 1, as_message(m.bytes));
    screen_manager.current_player = saved;
  }

  test::ScreenHarness h_;
  test::TestScreen local_, remote_;
  test::FakeNetwork* host_ = nullptr;
  test::FakeNetwork joined_;
  bool begun_ = false;
};

TEST_F(ScreenTransfer, ObjectRecordForms) {
  std::string first = "Alpha";
  remote_.draw = [&] {
    for (const char* text : {first.c_str(), "Bravo", "Charlie"})
      screen_manager.add_text(10, 10, 100, 40, 0x30, 0x1234, 12, 1, 0x4321, text);
  };
  send_remote_screen();
  std::vector<Bytes> objects = sent_of_kind(message_objects);
  ASSERT_EQ(objects.size(), 1u);
  std::vector<RECORD> records = object_records(objects[0]);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].mask & 0x80000, 0u);
  EXPECT_NE(records[0].mask & 0x1, 0u) << "the first object carries its style";
  // Each later one shares the nearest equal style and leaves the seven style fields out.
  for (int i = 1; i < 3; ++i) {
    EXPECT_EQ(records[i].mask & (0x1 | 0x2 | 0x200 | 0x400 | 0x800 | 0x1000 | 0x2000), 0u);
    EXPECT_EQ(records[i].shared, i - 1);
  }

  // The same screen again: nothing differs, so every object is the differences bit alone; a
  // changed text brings just that field.
  send_remote_screen();
  records = object_records(sent_of_kind(message_objects).at(0));
  ASSERT_EQ(records.size(), 3u);
  for (const RECORD& r : records) EXPECT_EQ(r.mask, 0x100000u);
  first = "Delta";
  send_remote_screen();
  records = object_records(sent_of_kind(message_objects).at(0));
  EXPECT_EQ(records[0].mask, 0x100000u | 0x4000u);
  EXPECT_EQ(records[1].mask, 0x100000u);

  // Forgetting the player's screen makes the next one whole again.
  display_cache_forget(1);
  send_remote_screen();
  records = object_records(sent_of_kind(message_objects).at(0));
  EXPECT_EQ(records[1].shared, 0);
}

TEST_F(ScreenTransfer, BareObjectsAndEmptyTexts) {
  remote_.draw = [&] {
    screen_manager.set_screen_name("");
    // Two objects with every field 0 (as items of an area numbered 0 they carry no area field).
    for (int i = 0; i < 2; ++i) {
      GUIO& o = screen_manager.display().object_table[screen_manager.add_text(0, 0, 0, 0, 0, 0, 0, 0, 0, "")];
      o.flags = o.x1 = o.y1 = o.x2 = o.y2 = 0;
      o.area = 0;
    }
  };
  send_remote_screen();
  std::vector<RECORD> records = object_records(sent_of_kind(message_objects).at(0));
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].mask, 0u);
  EXPECT_EQ(records[1].mask, 0x80000u);
  EXPECT_EQ(records[1].shared, 0);
  // The screen has no background name: the header's text is the count 1 and its NUL.
  Bytes header = sent_of_kind(message_screen_header).at(0);
  EXPECT_EQ(Bytes(header.begin() + 1, header.begin() + 4), (Bytes{1, 0, 0}));

  DISPLAY pc(1);
  apply_on_joined_pc(pc);
  ASSERT_EQ(pc.object_count, 2);
  for (int i = 0; i < 2; ++i) {
    const GUIO& o = pc.object_table[i];
    EXPECT_EQ(o.flags | o.x1 | o.x2 | o.code | o.text_format | o.font | o.back_colour, 0);
    EXPECT_STREQ(o.text, "");
  }
}

// Every field the joined PC shows, compared with the host's object.
void expect_same_object(const GUIO& host, const GUIO& pc) {
  EXPECT_EQ(pc.flags, host.flags);
  EXPECT_EQ(pc.box_style, host.box_style);
  if (host.area == -1) {  // an area's items are placed by the joined PC's own layout
    EXPECT_EQ((std::vector<int32_t>{pc.x1, pc.y1, pc.x2, pc.y2}),
              (std::vector<int32_t>{host.x1, host.y1, host.x2, host.y2}));
  }
  EXPECT_EQ(pc.column, host.column);
  EXPECT_EQ(pc.row, host.row);
  EXPECT_EQ(pc.back_colour, host.back_colour);
  EXPECT_EQ(pc.press_colour, host.press_colour);
  EXPECT_EQ(pc.text_format, host.text_format);
  EXPECT_EQ(pc.font, host.font);
  EXPECT_EQ(pc.text_colour, host.text_colour);
  EXPECT_STREQ(pc.text, host.text);
  EXPECT_EQ(pc.edit_max, host.edit_max);
  EXPECT_EQ(pc.code, host.code);
  EXPECT_EQ(pc.area, host.area);
  EXPECT_EQ(pc.edit_target, nullptr);
  EXPECT_EQ(pc.remote_edit_target, host.edit_target ? 1 : 0);
}

TEST_F(ScreenTransfer, ScreenArrivesWholeThenByDifferences) {
  char name[40] = "Smith";
  std::string label = "Squad";
  int record = 0;
  remote_.draw = [&] {
    static const uint8_t weights[] = {1, 3, 2};
    int16_t list = screen_manager.display().add_area(10, 100, 400, 500, 3, weights, 10, nullptr, 0, 0x00F0, -1);
    screen_manager.add_title(0x0010, 0xFFFF, label.c_str());
    for (int row = 0; row < 12; ++row)
      screen_manager.add_area_button(list, row % 3, row, 0x30, 0x0400, 12, 1, 0xFFFF, "Player", 600 + row,
                                     reinterpret_cast<intptr_t>(&record));
    screen_manager.display().add_object(guio_edit, 500, 100, 700, 130, 0, 0, 0x10, 0xFFFF, 0, 12, 1, 0, name, 20,
                                        0, 0, -1);
    screen_manager.display().area_table[list].requested_first_row = 4;
  };
  send_remote_screen();
  // Header, areas, objects, the list's first row and the redraw, in this order.
  std::vector<uint8_t> kinds;
  for (const auto& m : test::FakeNetwork::sent()) kinds.push_back(m.bytes.at(0));
  EXPECT_EQ(kinds, (std::vector<uint8_t>{message_screen_header, message_areas, message_objects, message_first_row,
                                         message_redraw_all}));
  EXPECT_EQ(test::FakeNetwork::sent().at(0).player, 2);

  DISPLAY pc(1);
  DISPLAY& host = *screen_manager.mirror_display;
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    apply_on_joined_pc(pc);
    ASSERT_EQ(pc.area_count, host.area_count);
    ASSERT_EQ(pc.object_count, host.object_count);
    EXPECT_EQ(pc.screen_ready, 1);
    EXPECT_EQ(pc.area_table[0].columns, 3);
    EXPECT_EQ(pc.area_table[0].column_weights[1], 3);
    EXPECT_EQ(pc.area_table[0].colour, 0x00F0);
    for (int i = 0; i < host.object_count; ++i) expect_same_object(host.object_table[i], pc.object_table[i]);
    EXPECT_EQ(pc.object_table[1].data, 0) << "the host's data words stay on the host";
    // Both ends keep the same previous screen.
    DISPLAY_CACHE_ENTRY* cache = display_cache_entries();
    ASSERT_EQ(cache[0].count, cache[1].count);
    for (int i = 0; i < cache[1].count; ++i) EXPECT_STREQ(cache[0].objects[i].text, cache[1].objects[i].text);
    // The second screen changes the title and one button.
    label = "Reserves";
    remote_.draw = [&, draw = remote_.draw] {
      draw();
      screen_manager.set_object_text(5, "Captain");
    };
    send_remote_screen();
  }
  EXPECT_STREQ(pc.object_table[0].text, "Reserves");
  EXPECT_STREQ(pc.object_table[5].text, "Captain");
}

Bytes message(std::initializer_list<int> bytes) {
  Bytes b;
  for (int v : bytes) b.push_back(static_cast<uint8_t>(v));
  return b;
}

TEST_F(ScreenTransfer, JoinedPcReceivesHandMadeMessages) {
  DISPLAY pc(1);
  screen_manager.current_player = 0;
  // A header from an RGB555 screen announcing 1 area and 2 objects, then one object: its colour
  // comes converted. An update before the screen is complete is dropped.
  pc.dispatch_message(&joined_, 1, as_message(message({0, 1, 0, 0, 0, 1, 0, 2, 0, 0, 0xFF, 0xFF})));
  EXPECT_EQ(pc.expected_objects, 2);
  EXPECT_EQ(pc.sender_is_565, 0);
  pc.dispatch_message(&joined_, 1, as_message(message({1, 0x00, 0x02, 0, 0, 0x00, 0x7C})));
  EXPECT_EQ(pc.object_count, 1) << "the second record is missing";
  EXPECT_EQ(pc.object_table[0].back_colour, 0xF800);
  pc.dispatch_message(&joined_, 1, as_message(message({8, 0, 0, 9, 0x39, 0x30, 0, 0})));
  EXPECT_EQ(pc.object_table[0].code, 0) << "update dropped while the screen is incomplete";

  // A record sharing the style of an object that is not before it ends the message there.
  pc.dispatch_message(&joined_, 1, as_message(message({0, 1, 0, 0, 0, 1, 0, 3, 0, 0, 0xFF, 0xFF})));
  pc.dispatch_message(&joined_, 1, as_message(message({1, 0, 0, 0, 0, 0x00, 0x00, 0x08, 0x00, 5, 0, 0, 0, 0, 0})));
  EXPECT_EQ(pc.object_count, 1);
  // A hot-key object must be one of the objects the header announced.
  for (int key_object : {2, 3, 1199}) {
    pc.dispatch_message(&joined_, 1,
                        as_message(message({0, 1, 0, 0, 0, 0, 0, 3, 0, 'K', key_object & 0xFF, key_object >> 8})));
    EXPECT_EQ(pc.hot_key_object, key_object < 3 ? key_object : -1) << key_object;
  }
  // Counts beyond the tables are cut to them.
  pc.dispatch_message(&joined_, 1, as_message(message({0, 1, 0, 0, 0, 0x7F, 0x7F, 0xFF, 0x7F, 0, 0xFF, 0xFF})));
  EXPECT_EQ(pc.expected_areas, 249);
  EXPECT_EQ(pc.expected_objects, 1199);
}

// The texts of the objects in the messages the host sent.
std::vector<std::string> sent_texts() {
  std::vector<std::string> texts;
  for (const Bytes& m : sent_of_kind(message_objects)) {
    DISPLAY pc(1);
    pc.expected_objects = display_max_objects - 1;
    pc.dispatch_message(nullptr, 0, as_message(m));
    for (int i = 0; i < pc.object_count; ++i) texts.push_back(pc.object_table[i].text);
  }
  return texts;
}

TEST_F(ScreenTransfer, EachPcIsAnsweredFromItsOwnScreen) {
  // A second joined PC (network id 3) in slot 2; its screen is built last, so the mirror display
  // holds it when the first PC asks and clicks.
  test::TestScreen second;
  screen_manager.on_player_joined(3);
  screen_manager.current_player = 2;
  h_.push(second);
  char bid[20] = "100";
  remote_.draw = [&] {
    static const uint8_t weights[] = {1, 1};
    int16_t list = screen_manager.display().add_area(10, 100, 400, 500, 2, weights, 4, nullptr, 0, 0, -1);
    screen_manager.add_area_text(list, 0, 0, 0, 0, 12, 1, 0, "Own row");
    screen_manager.add_button(10, 10, 100, 40, 0x30, 0, 12, 1, 0, "Own bid", 600, 0);
    screen_manager.display().add_object(guio_edit, 10, 50, 200, 80, 0, 0, 0, 0, 0, 12, 1, 0, bid, 8, 0, 0, -1);
    screen_manager.display().area_table[list].requested_first_row = 2;
  };
  int other_record = 0;
  second.draw = [&] {
    screen_manager.add_button(10, 10, 100, 40, 0x30, 0, 12, 1, 0, "Secret bid", 900,
                              reinterpret_cast<intptr_t>(&other_record));
    screen_manager.add_button(10, 50, 100, 80, 0x30, 0, 12, 1, 0, "Secret offer", 901, 0);
    screen_manager.add_button(10, 90, 100, 120, 0x30, 0, 12, 1, 0, "Secret swap", 902, 0);
  };
  screen_manager.slots[2][0].dirty = 1;
  send_remote_screen();  // both PCs' screens, the second PC's last
  DISPLAY pc(1);
  apply_on_joined_pc(pc);  // the first PC's display (it ignores the second PC's messages below)
  ASSERT_EQ(screen_manager.mirror_display->object_count, 3);
  ASSERT_STREQ(screen_manager.mirror_display->object_table[0].text, "Secret bid");

  // Each part asked for comes from the first PC's own screen.
  auto ask = [&](uint8_t part) {
    test::FakeNetwork::sent().clear();
    screen_manager.current_player = 1;
    screen_manager.mirror_display->dispatch_message(host_, 2, as_message(message({5, part})));
  };
  ask(1);
  EXPECT_EQ(sent_texts(), (std::vector<std::string>{"Own row", "Own bid", "100"}));
  ask(2);
  ASSERT_EQ(test::FakeNetwork::sent().size(), 1u);
  EXPECT_EQ(test::FakeNetwork::sent()[0].bytes.at(0), message_areas);
  ask(4);
  EXPECT_TRUE(test::FakeNetwork::sent().empty()) << "no part 4";

  // A PC whose screen stalled asks for part 0 and gets the whole screen again, its objects whole.
  DISPLAY stalled(1);
  ask(0);
  std::vector<uint8_t> kinds;
  for (const auto& m : test::FakeNetwork::sent()) {
    kinds.push_back(m.bytes.at(0));
    EXPECT_EQ(m.player, 2);
  }
  EXPECT_EQ(kinds, (std::vector<uint8_t>{message_screen_header, message_areas, message_objects, message_first_row,
                                         message_redraw_all}));
  for (const RECORD& r : object_records(sent_of_kind(message_objects).at(0))) EXPECT_EQ(r.mask & 0x100000, 0u);
  apply_on_joined_pc(stalled);
  ASSERT_EQ(stalled.object_count, 3);
  EXPECT_EQ(stalled.screen_ready, 1);
  EXPECT_STREQ(stalled.object_table[1].text, "Own bid");
  EXPECT_EQ(area_first_shown_row(stalled.area_table[0]), area_first_shown_row(pc.area_table[0]));

  // The first PC's click and typing reach its own objects, not the second PC's.
  GUIO typed = pc.object_table[2];
  std::strcpy(typed.text, "250");
  test::FakeNetwork::sent().clear();
  screen_host_id = 1;
  pc.send_click_state(&joined_, 2, typed);
  screen_manager.current_player = 1;
  int16_t event = screen_manager.mirror_display->dispatch_message(host_, 2, as_message(test::FakeNetwork::sent().at(0).bytes));
  EXPECT_EQ(event, 2);
  EXPECT_STREQ(bid, "250");
  EXPECT_EQ(screen_manager.object_command(1), 600);
  EXPECT_EQ(other_record, 0);
  // The second PC's own click still finds its own object, with its data word.
  screen_manager.current_player = 2;
  DISPLAY second_pc(1);
  second_pc.add_object(guio_clickable, 10, 10, 100, 40, 0, 0, 0x30, 0, 0, 12, 1, 0, "Secret bid", 0, 900, 0, -1);
  test::FakeNetwork::sent().clear();
  second_pc.send_click(&joined_, 0);
  EXPECT_EQ(screen_manager.mirror_display->dispatch_message(host_, 3, as_message(test::FakeNetwork::sent().at(0).bytes)), 0);
  EXPECT_EQ(screen_manager.mirror_display->object_data(0), reinterpret_cast<intptr_t>(&other_record));
}

// A pop-up area comes before the objects; it names its parent once that object is there, and only
// an object the header announced and the objects message brought.
TEST_F(ScreenTransfer, APopUpNamesItsParentOnceItArrived) {
  Bytes header = message({0, 1, 0, 0, 1, 3, 0, 2, 0, 0, 0xFF, 0xFF});  // 3 areas, 2 objects
  DISPLAY scratch(1);
  scratch.reset(1);
  for (int16_t parent : {1, 5, -1}) scratch.add_area(10, 10, 100, 100, 1, nullptr, 3, nullptr, 0, 0, parent);
  Bytes areas(area_recording.data, area_recording.data + area_recording.length);
  Bytes two_objects = message({1, 0, 0, 0, 0, 0, 0, 0x08, 0, 0, 0});  // two bare records (shared style)
  struct CASE {
    Bytes objects;
    bool objects_first;
    int16_t parent;
  } cases[] = {{two_objects, false, 1}, {two_objects, true, 1}, {message({1, 0, 0, 0, 0}), false, -1}};
  for (const CASE& c : cases) {
    DISPLAY pc(1);
    pc.dispatch_message(&joined_, 1, as_message(header));
    if (c.objects_first) pc.dispatch_message(&joined_, 1, as_message(c.objects));
    pc.dispatch_message(&joined_, 1, as_message(areas));
    ASSERT_EQ(pc.area_count, 3);
    if (!c.objects_first) {
      EXPECT_EQ(pc.area_table[0].parent, -1) << "its parent has not come yet";
      pc.dispatch_message(&joined_, 1, as_message(c.objects));
    }
    EXPECT_EQ(pc.area_table[0].parent, c.parent);
    EXPECT_EQ(pc.area_table[1].parent, -1) << "object 5 was never announced";
    EXPECT_EQ(pc.area_table[2].parent, -1);
  }
}

TEST_F(ScreenTransfer, PartRequestsBeforeAnyScreenAndSoundsOfAJoinedPc) {
  // Nothing was sent to the PC yet: a part request has nothing to answer from.
  screen_manager.current_player = 1;
  screen_manager.mirror_display->dispatch_message(host_, 2, as_message(message({5, 0})));
  EXPECT_TRUE(test::FakeNetwork::sent().empty());

  // A PC without sound answers a play request with buffer 255 and the same token.
  DISPLAY pc(1);
  pc.dispatch_message(&joined_, 1,
                      as_message(message({10, 0x78, 0x56, 0x34, 0x12, 2, 0, 9, 0, 'c', 'r', 'o', 'w', 'd', '.', 'w', 'a', 'v', 0})));
  ASSERT_EQ(test::FakeNetwork::sent().size(), 1u);
  EXPECT_EQ(test::FakeNetwork::sent()[0].bytes, message({13, 0x78, 0x56, 0x34, 0x12, 255}));
  EXPECT_EQ(test::FakeNetwork::sent()[0].player, 1);
}

TEST_F(ScreenTransfer, HostTakesOnlyTheIndexAndTheTypedText) {
  char typed[40] = "Old";
  int record = 0;
  remote_.draw = [&] {
    screen_manager.add_button(10, 10, 100, 40, 0x30, 0, 12, 1, 0, "Sell", 600, reinterpret_cast<intptr_t>(&record));
    screen_manager.display().add_object(guio_edit, 10, 50, 200, 80, 0, 0, 0, 0, 0, 12, 1, 0, typed, 8, 0, 0, -1);
    screen_manager.add_button(10, 90, 100, 120, 0x30, 0, 12, 1, 0, "Settings", 1059, 0);
  };
  screen_manager.local_command_code = 1059;
  screen_manager.local_command_replacement = 1060;
  send_remote_screen();
  DISPLAY pc(1);
  apply_on_joined_pc(pc);
  ASSERT_EQ(pc.object_count, 3);
  DISPLAY& host = *screen_manager.mirror_display;
  screen_manager.current_player = 1;
  auto click = [&](int16_t index, GUIO state) {
    test::FakeNetwork::sent().clear();
    screen_host_id = 1;
    pc.send_click_state(&joined_, index, state);
    return host.dispatch_message(host_, 2, as_message(test::FakeNetwork::sent().at(0).bytes));
  };

  // The mirror display holds another PC's screen by now: the click still finds this PC's object.
  host.object_table[0].code = 999;
  std::strcpy(host.object_table[0].text, "Other");
  host.object_count = 1;
  EXPECT_EQ(click(0, pc.object_table[0]), 0);
  EXPECT_EQ(host.object_table[0].code, 600);
  EXPECT_STREQ(host.object_table[0].text, "Sell");
  EXPECT_EQ(host.object_count, 3);

  // A report claiming another code, data word, rectangle and flags changes nothing of them.
  GUIO forged = pc.object_table[0];
  forged.code = 1000;
  forged.data = 0x41414141;
  forged.flags = guio_edit | guio_clickable;
  forged.x2 = 799;
  std::strcpy(forged.text, "Buy");
  EXPECT_EQ(click(0, forged), 0);
  EXPECT_EQ(host.object_table[0].code, 600);
  EXPECT_EQ(host.object_table[0].data, reinterpret_cast<intptr_t>(&record));
  EXPECT_EQ(host.object_table[0].flags, guio_clickable);
  EXPECT_EQ(host.object_table[0].x2, 100);
  EXPECT_STREQ(host.object_table[0].text, "Sell");

  // Typed text reaches the edit field and its buffer, within the field's limit and characters.
  GUIO edited = pc.object_table[1];
  std::strcpy(edited.text, "Jo/nes*Brownlow");
  edited.edit_max = -8;
  EXPECT_EQ(click(1, edited), 1);
  EXPECT_STREQ(host.object_table[1].text, "JonesBro");
  EXPECT_STREQ(typed, "JonesBro");
  EXPECT_EQ(host.object_table[1].edit_max, -8);

  // The one code a joined PC may bring: its own settings screen in place of the code opening it.
  GUIO settings = pc.object_table[2];
  settings.code = 1060;
  EXPECT_EQ(click(2, settings), 2);
  EXPECT_EQ(host.object_table[2].code, 1060);
  GUIO other = pc.object_table[0];
  other.code = 1060;
  click(0, other);
  EXPECT_EQ(host.object_table[0].code, 600);

  // A drop: the target must exist, the rectangle stays on the screen.
  GUIO dragged = pc.object_table[0];
  dragged.drop_target = 2;
  dragged.drop_x1 = -50;
  dragged.drop_y2 = 9999;
  pc.object_count = 3;
  EXPECT_EQ(click(0, dragged), 0);
  EXPECT_EQ(host.object_table[0].drop_target, 2);
  EXPECT_EQ(host.object_table[0].drop_x1, 0);
  EXPECT_EQ(host.object_table[0].drop_y2, 599);

  // Indexes outside the host's screen, and a cut report: no click, nothing taken.
  Bytes whole = test::FakeNetwork::sent().at(0).bytes;
  whole[1] = 3;
  EXPECT_EQ(host.dispatch_message(host_, 2, as_message(whole)), -1);
  whole[1] = whole[2] = 0xFF;
  EXPECT_EQ(host.dispatch_message(host_, 2, as_message(whole)), -1);
  EXPECT_EQ(host.dispatch_message(host_, 2, as_message(message({6, 0, 0, 1}))), -1);
  EXPECT_STREQ(host.object_table[0].text, "Sell");
}

TEST_F(ScreenTransfer, EachSideTakesOnlyItsOwnKinds) {
  remote_.draw = [&] { screen_manager.add_text(10, 10, 100, 40, 0, 0, 12, 1, 0, "x"); };
  send_remote_screen();
  DISPLAY pc(1);
  apply_on_joined_pc(pc);
  DISPLAY& host = *screen_manager.mirror_display;
  screen_manager.current_player = 1;
  int16_t objects = host.object_count;
  // A joined PC cannot make the host reset, redraw, show progress, print, play or set clicks.
  for (const Bytes& m : {message({0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF}), message({4}), message({7, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}),
                         message({19, 0, 0}), message({23, 80, 0}), message({10, 0, 0, 0, 0, 0, 0, 1, 0, 0})}) {
    EXPECT_EQ(host.dispatch_message(host_, 2, as_message(m)), -1) << int(m[0]);
  }
  EXPECT_EQ(host.object_count, objects);
  EXPECT_EQ(host.left_click_object, -1);
  EXPECT_EQ(host.print_job, nullptr);
  // And a joined PC takes no click report or part request from its host.
  test::FakeNetwork::sent().clear();
  EXPECT_EQ(pc.dispatch_message(&joined_, 1, as_message(message({6, 0, 0}))), -1);
  pc.dispatch_message(&joined_, 1, as_message(message({5, 0})));
  EXPECT_TRUE(test::FakeNetwork::sent().empty());
  EXPECT_EQ(pc.dispatch_message(&joined_, 1, as_message(message({4}))), -2);
}

TEST_F(ScreenTransfer, MalformedMessagesDropTheirSenderAfterAFewWithOneReport) {
  remote_.draw = [&] { screen_manager.add_button(10, 10, 100, 40, 0x30, 0, 12, 1, 0, "Sell", 600, 0); };
  send_remote_screen();
  test::take_message_boxes();
  DISPLAY& host = *screen_manager.mirror_display;
  screen_manager.current_player = 1;
  // Cut click reports: none is a click, the PC is dropped after a few, with one report.
  for (int i = 0; i < 500; ++i) EXPECT_EQ(host.dispatch_message(host_, 2, as_message(message({6, 0, 0, 1}))), -1);
  EXPECT_EQ(test::FakeNetwork::dropped(), std::vector<int32_t>{2});
  std::vector<std::string> boxes = test::take_message_boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("network.cpp"), std::string::npos) << boxes[0];
  // Well-formed messages, even naming objects the screen does not have, count nothing.
  test::FakeNetwork::dropped().clear();
  test::FakeNetwork other;
  for (int i = 0; i < 10; ++i) host.dispatch_message(&other, 2, as_message(message({15, 9, 0, 1, 0, 0, 0})));
  EXPECT_TRUE(test::FakeNetwork::dropped().empty());

  // A joined PC: an areas message far shorter than its header announced is one strike, no report.
  DISPLAY pc(1);
  screen_manager.current_player = 0;
  pc.dispatch_message(&joined_, 1, as_message(message({0, 1, 0, 0, 1, 0xF9, 0, 0, 0, 0, 0xFF, 0xFF})));
  EXPECT_EQ(pc.expected_areas, 249);
  pc.dispatch_message(&joined_, 1, as_message(message({2, 1, 0, 2, 0, 3})));
  EXPECT_TRUE(test::take_message_boxes().empty());
  EXPECT_TRUE(test::FakeNetwork::dropped().empty());
  // Two more (a message of a kind a host never sends among them) and the host is dropped.
  pc.dispatch_message(&joined_, 1, as_message(message({6, 0, 0})));
  pc.dispatch_message(&joined_, 1, as_message(message({16, 0})));
  EXPECT_EQ(test::FakeNetwork::dropped(), std::vector<int32_t>{1});
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
}

// An area record with the greatest weight lists: 255 columns and 255 rows.
Bytes heavy_area_record() {
  Bytes record(8, 10);
  for (int list = 0; list < 2; ++list) {
    record.insert(record.end(), {255, 1, 255, 0});  // the cells, then weights present: 255 of them
    record.insert(record.end(), 255, 1);
  }
  record.insert(record.end(), {0, 0, 0, 0, 0, 0, 0xFF, 0xFF});  // flags, colour, no parent
  return record;
}

// A host's areas message larger than any host records is malformed: it places nothing and costs
// no box of its own (the host is dropped after a few, with one report). What a joined PC places
// is never recorded as areas of its own.
TEST_F(ScreenTransfer, AHostileHostsAreasCostAtMostOneReport) {
  DISPLAY pc(1);
  screen_manager.current_player = 0;
  test::take_message_boxes();
  pc.dispatch_message(&joined_, 1, as_message(message({0, 1, 0, 0, 1, 0xF9, 0, 0, 0, 0, 0xFF, 0xFF})));
  Bytes areas{message_areas};
  for (int i = 0; i < 90; ++i) {
    const Bytes record = heavy_area_record();
    areas.insert(areas.end(), record.begin(), record.end());
  }
  ASSERT_GT(areas.size(), static_cast<size_t>(area_recording.capacity));
  pc.dispatch_message(&joined_, 1, as_message(areas));
  EXPECT_EQ(pc.area_count, 0);
  EXPECT_LE(test::take_message_boxes().size(), 1u);
  // Five such areas fit a host's recording: they are placed, and nothing is recorded.
  areas.resize(1 + 5 * heavy_area_record().size());
  pc.dispatch_message(&joined_, 1, as_message(areas));
  EXPECT_EQ(pc.area_count, 5);
  EXPECT_EQ(area_recording.length, 1);
  EXPECT_TRUE(test::take_message_boxes().empty());

  // A host whose own areas outgrow the recording is told once; its areas are all there.
  DISPLAY host(1);
  host.reset(0);
  uint8_t weights[255];
  std::memset(weights, 1, sizeof weights);
  for (int i = 0; i < 40; ++i) EXPECT_EQ(host.add_area(0, 0, 799, 599, 255, weights, 255, weights, 0, 0, -1), i);
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
  EXPECT_LE(area_recording.length, area_recording.capacity);
}

TEST(LocalisePath, FileNamesFromTheHost) {
  test::ScopedEnv pictures("KZ3_PICTURES", "/game/pictures");
  test::ScopedEnv sounds("KZ3_SOUNDS", "/game/sounds");
  test::ScopedEnv data("KZ3_DATA", "/game/data");
  struct CASE {
    const char* from_host;
    bool picture;
    const char* here;
  } cases[] = {
      {"C:\\Tarvello\\Pictures\\badges:club.rgn", true, "/game/pictures/badges/club.rgn"},
      {"/srv/game/pictures/logo.rgn", true, "/game/pictures/logo.rgn"},
      {"C:\\Tarvello\\data\\DEFAULT_PIC.RGN", true, "/game/data/default_pic.rgn"},
      {"/srv/game/sounds/crowd.wav", false, "/game/sounds/crowd.wav"},
      {"/srv/game/data/intro1.wav", false, "/game/data/intro1.wav"},
      {"club.rgn", true, "club.rgn"},
      {"", true, ""},
      {"/etc/passwd", true, ""},
      {"../../etc/passwd", true, ""},
      {"/srv/pictures/../../etc/passwd", true, ""},
      {"/srv/pictures/badges/../x.rgn", true, ""},
      {"/srv/pictures//x.rgn", true, ""},
      {"/srv/sounds/", false, ""},
  };
  for (const CASE& c : cases) {
    char path[260];
    std::snprintf(path, sizeof(path), "%s", c.from_host);
    localise_path(path, c.picture);
    EXPECT_STREQ(path, c.here) << c.from_host;
  }
}

}  // namespace
