// Seeds of the network readers: what a host sends a joined PC (made by the host's own screen
// transfer), what a joined PC sends its host (made by the joined PC's own click reports), stream
// frames and discovery datagrams.
#include <cstring>
#include <string>
#include <vector>

#include "framework/display.h"
#include "framework/network_message.h"
#include "framework/scrman.h"
#include "framework/screen_message_kinds.h"
#include "tests/fuzz/make_seeds/seed_makers.h"
#include "tests/fuzz/support/fuzz_fixtures.h"
#include "tests/fuzz/support/fuzz_support.h"
#include "tests/support/fake_network.h"
#include "tests/support/screen_harness.h"

namespace fuzz {

namespace {

std::string bytes_of(const std::vector<uint8_t>& b) { return std::string(b.begin(), b.end()); }

std::string message(std::initializer_list<int> bytes) {
  std::string out;
  for (int b : bytes) out += static_cast<char>(b);
  return out;
}

// The host's screen transfer of PC A's screen: every message it sent, in order.
std::vector<std::string> host_screen_messages(char* typed) {
  test::ScreenHarness harness(true);
  test::TestScreen local, remote;
  remote.draw = [typed] { draw_host_screen_a(typed); };
  test::FakeNetwork::reset();
  screen_manager.network = new test::FakeNetwork;
  screen_manager.network_game_active = 1;
  screen_manager.on_player_joined(2);
  screen_manager.current_player = 1;
  harness.push(remote);
  screen_manager.current_player = 0;
  harness.push(local);
  screen_manager.slots[1][0].dirty = 1;
  harness.begin();
  harness.turn();
  std::vector<std::string> messages;
  for (const auto& m : test::FakeNetwork::sent()) messages.push_back(bytes_of(m.bytes));
  return messages;
}

// A joined PC's display that received PC A's screen, and its click reports on each object.
std::vector<std::string> click_reports(const std::vector<std::string>& screen) {
  test::FakeNetwork joined;
  joined.hosting = 0;
  DISPLAY pc(1);
  NETWORK_MESSAGE buffer(network_buffer_size);
  for (const std::string& m : screen) {
    std::memcpy(buffer.data, m.data(), m.size());
    buffer.length = static_cast<int32_t>(m.size());
    pc.dispatch_message(&joined, 1, buffer);
  }
  std::vector<std::string> reports;
  screen_host_id = 1;
  for (int16_t i = 0; i < pc.object_count; ++i) {
    test::FakeNetwork::sent().clear();
    GUIO state = pc.object_table[i];
    if (state.flags & guio_edit) std::strcpy(state.text, "Typed text");
    if (state.flags & guio_draggable) state.drop_target = 0;
    pc.send_click_state(&joined, i, state);
    for (const auto& m : test::FakeNetwork::sent()) reports.push_back(bytes_of(m.bytes));
  }
  return reports;
}

}  // namespace

// Two control bytes (where the user clicks), then the host's messages.
void make_screen_client_seeds(SEED_WRITER& writer) {
  char typed[40] = "Kovac";
  const std::vector<std::string> screen = host_screen_messages(typed);
  if (screen.empty()) return writer.fail("the host sent no screen");
  writer.add("screen", message({32, 20}) + messages_join(screen));
  std::vector<std::string> more = screen;
  more.push_back(message({message_left_click_object, 1, 0}));
  more.push_back(message({message_print_begin, 80, 0}));
  more.push_back(message({message_print_line, 6, 0, 'L', 'i', 'n', 'e', '1', 0}));
  more.push_back(message({message_page_break}));
  more.push_back(message({message_print_end}));
  more.push_back(message({message_play_sound, 0x78, 0x56, 0x34, 0x12, 2, 0, 10, 0, 'c', 'r', 'o', 'w', 'd', '.', 'w', 'a', 'v', 0}));
  more.push_back(message({message_progress, 0, 0, 0, 0, 10, 0, 0, 0, 1, 0, 0}));
  more.push_back(message({message_redraw_all}));
  writer.add("screen-and-more", message({200, 100}) + messages_join(more));
}

// The joined PC's reports, each led by the byte choosing PC A.
void make_screen_host_seeds(SEED_WRITER& writer) {
  char typed[40] = "Kovac";
  const std::vector<std::string> screen = host_screen_messages(typed);
  std::vector<std::string> reports;
  for (const std::string& r : click_reports(screen)) reports.push_back(std::string(1, '\0') + r);
  if (reports.empty()) return writer.fail("the joined PC made no click report");
  writer.add("clicks", messages_join(reports));
  std::vector<std::string> requests = {message({0, message_part_request, 0}), message({0, message_part_request, 1}),
                                       message({6, message_part_request, 1}), message({0, message_part_request, 2}),
                                       message({0, message_part_request, 3}), message({7, message_click_report, 0, 0}),
                                       message({0, message_scroll_report, 0, 0, 1, 0, 0, 0}),
                                       message({0, message_sound_started, 1, 0, 0, 0, 0}),
                                       message({0, message_sound_ended, 0})};
  writer.add("requests", messages_join(requests));
}

// One control byte, then frames: a length and a body each.
void make_stream_seeds(SEED_WRITER& writer) {
  auto frame = [](const std::string& body) {
    std::string out;
    const uint32_t n = static_cast<uint32_t>(body.size());
    for (int i = 0; i < 4; ++i) out += static_cast<char>(n >> (8 * i));
    return out + body;
  };
  writer.add("frames", std::string(1, '\x18') + frame(message({message_part_request, 0})) +
                           frame(std::string(300, 'x')) + frame(message({message_click_report, 0, 0})));
  writer.add("join-answer", std::string(1, '\x01') + frame("KZ3 JOIN " + std::string(32, '\x5a')));
  writer.add("cut-and-closed", std::string(1, '\x0a') + frame(std::string(2000, 'y')).substr(0, 1000));
  const std::string challenge = frame("KZ3 CHALLENGE " + std::string(16, '\x33'));
  writer.add("from-host", std::string(1, '\x04') + challenge + frame(message({message_redraw_all})) +
                              frame(message({message_finish})));
  writer.add("from-host-password", std::string(1, '\x05') + challenge + frame(std::string(700, 'z')));
}

// Datagrams led by their target byte.
void make_discovery_seeds(SEED_WRITER& writer) {
  const std::string request = std::string("KZ3 LIST SERVER REQ") + '\0';
  std::string announcement = "KZ3 LIST SERVER ACK" + std::string(100, '\0');
  announcement.replace(19, 7, "machine");
  announcement.replace(69, 8, "Cup Game");
  std::string goodbye = "KZ3 LIST SERVER BYE" + std::string(100, '\0');
  goodbye.replace(19, 7, "machine");
  writer.add("request", messages_join({std::string(1, '\x01') + request}));
  writer.add("announce-and-bye", messages_join({std::string(1, '\0') + announcement, std::string(1, '\x01') + request,
                                                std::string(1, '\0') + goodbye}));
}

}  // namespace fuzz
