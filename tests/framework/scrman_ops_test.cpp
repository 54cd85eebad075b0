// Screen operations: the common objects, object updates, refresh, sound, printing and areas, for a
// player at this PC and for one at a joined PC.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "framework/display.h"
#include "framework/graphics.h"
#include "framework/network_message.h"
#include "framework/screen_message_kinds.h"
#include "framework/scrman.h"
#include "tests/support/fake_network.h"
#include "tests/support/screen_harness.h"

namespace {

// A hosted game with one joined PC (network id 2) in slot 1, showing the screen.
int16_t join_pc(test::ScreenHarness& h, test::TestScreen& screen) {
  test::FakeNetwork::reset();
  screen_manager.network = new test::FakeNetwork;
  screen_manager.network_game_active = 1;
  screen_manager.on_player_joined(2);
  screen_manager.current_player = 1;
  h.push(screen);
  screen_manager.current_player = 0;
  return 1;
}

std::vector<uint8_t> kinds_sent() {
  std::vector<uint8_t> kinds;
  for (const auto& m : test::FakeNetwork::sent()) kinds.push_back(m.bytes.at(0));
  return kinds;
}

TEST(ScreenOperations, TheCommonObjects) {
  test::ScreenHarness h;
  test::TestScreen s;
  h.push(s);
  int16_t title = screen_manager.add_title(colour_navy, colour_white, "Squad");
  int16_t subtitle = screen_manager.add_subtitle("First team");
  int16_t button = screen_manager.add_button(10, 500, 90, 530, 0x30, colour_grey, 12, 1,
                                             colour_white, "Back", 1000, 77);
  const GUIO& t = h.object(title);
  const GUIO& st = h.object(subtitle);
  const GUIO& b = h.object(button);
  EXPECT_EQ((std::vector<int32_t>{t.x1, t.y1, t.x2, t.y2}), (std::vector<int32_t>{100, 10, 790, 70}));
  EXPECT_EQ((std::vector<int32_t>{st.x1, st.y1, st.x2, st.y2}),
            (std::vector<int32_t>{100, 80, 790, 125}));
  EXPECT_EQ(t.font, 7);
  EXPECT_EQ(st.font, 6);
  EXPECT_EQ(b.back_colour, b.press_colour);
  EXPECT_EQ(b.flags, guio_clickable);
  EXPECT_EQ(screen_manager.object_command(button), 1000);
  EXPECT_EQ(h.display().object_data(button), 77);
  screen_manager.pending_command = 1062;
  EXPECT_EQ(screen_manager.object_command(-1), 1062);
  EXPECT_EQ(screen_manager.object_command(title), 1062);  // the title has no command of its own
}

TEST(ScreenOperations, ObjectUpdatesReachTheLocalDisplay) {
  test::ScreenHarness h;
  test::TestScreen s;
  h.push(s);
  int16_t o = screen_manager.add_text(10, 10, 100, 40, 0, 0, 12, 1, 0, "old");
  screen_manager.set_object_text(o, "new");
  screen_manager.set_object_code(o, 1234);
  int record = 0;
  screen_manager.set_object_data_word(o, reinterpret_cast<intptr_t>(&record));
  screen_manager.set_object_rect(o, 20, 30, 120, 60);
  screen_manager.set_object_font(o, 3);
  screen_manager.set_object_behaviour(o, guio_clickable);
  screen_manager.set_object_text(-1, "nothing");
  const GUIO& g = h.object(o);
  EXPECT_STREQ(g.text, "new");
  EXPECT_EQ(g.code, 1234);
  EXPECT_EQ(g.data, reinterpret_cast<intptr_t>(&record));  // a pointer, kept whole
  EXPECT_EQ(g.x1, 20);
  EXPECT_EQ(g.fixed_y2, 60);
  EXPECT_EQ(g.font, 3);
  EXPECT_EQ(g.flags, guio_clickable);
}

TEST(ScreenOperations, AJoinedPcsUpdatesDuringItsDrawBelongToTheRecordedScreen) {
  test::ScreenHarness h;
  test::TestScreen local, remote;
  h.push(local);
  int16_t label = -1;
  remote.draw = [&] {
    label = screen_manager.add_text(10, 10, 100, 40, 0, 0, 12, 1, 0, "old");
    screen_manager.set_object_text(label, "new");
    screen_manager.redraw(0, 0);  // nothing while the screen is being built
  };
  join_pc(h, remote);
  h.begin();
  h.turn();
  EXPECT_EQ(remote.draws, 1);
  EXPECT_STREQ(screen_manager.mirror_display->object_table[label].text, "new");
  // The screen goes whole, the update inside it.
  EXPECT_EQ(kinds_sent(), (std::vector<uint8_t>{message_screen_header, message_areas, message_objects,
                                                message_redraw_all}));
  test::FakeNetwork::sent().clear();
  // Outside the draw the update travels as a message.
  screen_manager.current_player = 1;
  screen_manager.set_object_text(label, "later");
  screen_manager.redraw(0, 0);
  EXPECT_EQ(kinds_sent(), (std::vector<uint8_t>{message_object_update, message_redraw_when_complete}));
  EXPECT_EQ(screen_manager.area_selection(0), 0);  // this PC has reported no list
  screen_manager.slots[1][0].reported_area = 0;
  screen_manager.slots[1][0].reported_first_row = 12;
  EXPECT_EQ(screen_manager.area_selection(0), 12);
  EXPECT_EQ(screen_manager.area_selection(-1), 0);
}

int32_t token_of(const std::vector<uint8_t>& play_request) {
  return play_request[1] | play_request[2] << 8 | play_request[3] << 16 | play_request[4] << 24;
}

// A joined PC's answer to a play request, as the host's loop applies it.
void answer_sound(int16_t network_id, int32_t token, uint8_t buffer) {
  NETWORK_MESSAGE m(16);
  m.put_byte(message_sound_started);
  m.put_int32(token);
  m.put_byte(buffer);
  screen_manager.current_player = screen_manager.slot_of_pc(network_id);
  screen_manager.mirror_display->dispatch_message(screen_manager.network, network_id, m);
}

TEST(ScreenOperations, ARemoteSoundResultWaitsForTheAskedPcsAnswer) {
  test::ScreenHarness h;
  test::TestScreen local, remote, other;
  h.push(local);
  join_pc(h, remote);
  screen_manager.on_player_joined(3);  // a second joined PC, in slot 2
  screen_manager.current_player = 2;
  h.push(other);
  uint8_t result = 0, other_result = 0;
  screen_manager.current_player = 1;
  screen_manager.play_sound(&result, 1, "crowd.wav", 1);
  screen_manager.current_player = 2;
  screen_manager.play_sound(&other_result, 1, "goal.wav", 0);
  EXPECT_EQ(result, 255);
  ASSERT_EQ(kinds_sent(), (std::vector<uint8_t>{message_play_sound, message_play_sound}));
  int32_t token = token_of(test::FakeNetwork::sent()[0].bytes);
  int32_t other_token = token_of(test::FakeNetwork::sent()[1].bytes);
  EXPECT_GT(std::abs(int64_t{other_token} - token), 1) << "tokens do not follow each other";

  answer_sound(3, token, 4);  // the other PC answers a request that was not its own
  answer_sound(2, token + 1, 4);  // an answer nobody asked for
  EXPECT_EQ(result, 255);
  screen_manager.current_player = 1;
  EXPECT_FALSE(screen_manager.is_sound_playing(4));
  answer_sound(2, token, 4);
  EXPECT_EQ(result, 4);
  screen_manager.current_player = 1;
  EXPECT_TRUE(screen_manager.is_sound_playing(4));
  screen_manager.current_player = 2;
  EXPECT_FALSE(screen_manager.is_sound_playing(4)) << "the flag is the asked PC's";
  answer_sound(2, token, 5);  // answered once only
  EXPECT_EQ(result, 4);
  answer_sound(3, other_token, 2);
  EXPECT_EQ(other_result, 2);
  screen_manager.current_player = 1;
  screen_manager.stop_sound(-1);
  EXPECT_FALSE(screen_manager.is_sound_playing(4));
  // This PC without sound: no buffer.
  screen_manager.current_player = 0;
  screen_manager.play_sound(&result, 1, "crowd.wav", 0);
  EXPECT_EQ(result, 255);
}

TEST(ScreenOperations, PrintLinesAreCollectedOnThePlayersPc) {
  test::ScreenHarness h;
  test::TestScreen s;
  h.push(s);
  screen_manager.print_begin(80);
  screen_manager.print_line("Squad list");
  screen_manager.print_page_break();
  screen_manager.print_line(nullptr);
  PRINT_JOB* job = h.display().print_job;
  ASSERT_NE(job, nullptr);
  EXPECT_EQ(job->characters_per_line, 80);
  ASSERT_EQ(job->line_count, 3);
  EXPECT_STREQ(job->lines[0], "Squad list");
  EXPECT_EQ(job->lines[1], nullptr);
  EXPECT_STREQ(job->lines[2], "");
  screen_manager.print_document();
  screen_manager.print_end();
  EXPECT_EQ(h.display().print_job, nullptr);
}

// A host that sends print lines without end cannot make a joined PC's print job grow without
// bound, and each line is added in constant time.
TEST(ScreenOperations, APrintJobIsBoundedByLinesAndBytes) {
  DISPLAY pc(1);
  NETWORK_MESSAGE m(2000);
  auto from_host = [&](uint8_t kind, const char* text) {
    m.clear();
    m.put_byte(kind);
    if (kind == message_print_begin) m.put_int16(80);
    if (text) m.put_text(text);
    pc.dispatch_message(nullptr, 1, m);
  };
  from_host(message_print_begin, nullptr);
  for (int i = 0; i < print_job_max_lines + 50000; ++i) from_host(i % 100 ? message_print_line : message_page_break, i % 100 ? "x" : nullptr);
  ASSERT_NE(pc.print_job, nullptr);
  EXPECT_EQ(pc.print_job->line_count, print_job_max_lines);
  EXPECT_STREQ(pc.print_job->lines[1], "x");
  EXPECT_EQ(pc.print_job->lines[100], nullptr);
  std::string long_line(999, 'y');
  from_host(message_print_begin, nullptr);
  for (int i = 0; i < 10000; ++i) from_host(message_print_line, long_line.c_str());
  EXPECT_EQ(pc.print_job->line_count, print_job_max_bytes / 1000);
  EXPECT_LE(pc.print_job->text_bytes, print_job_max_bytes);
}

TEST(ScreenOperations, ProgressAndScrollReportsGoWhereTheyBelong) {
  test::ScreenHarness h;
  test::TestScreen local, remote;
  h.push(local);
  join_pc(h, remote);
  screen_manager.local_display->screen_ready = 1;
  screen_manager.show_progress("Saving", 1, 3, -1);
  EXPECT_EQ(screen_manager.local_display->screen_ready, 0);
  EXPECT_EQ(kinds_sent(), std::vector<uint8_t>{message_progress});
  // Only a joined PC's own loop reports where its lists stand.
  screen_manager.set_area_scroll(0, 4);
  EXPECT_EQ(kinds_sent().size(), 1u);
  screen_manager.slots[0][0].display = screen_manager.mirror_display.get();
  screen_manager.set_area_scroll(0, 4);
  EXPECT_EQ(kinds_sent().back(), message_scroll_report);
  screen_manager.slots[0][0].display = screen_manager.local_display.get();
}

}  // namespace
