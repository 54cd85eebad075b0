// What a host receives from the PCs that joined its game: part requests, click and key reports
// (typed text rides on click reports), scroll reports and sound answers, from the PC whose screen
// it is, from another joined PC, and from a PC without a screen. Oracles: every event a screen's
// handler receives is an object index below the count of the screen the host sent to that PC;
// the host's own screen gets no event from a message; what a PC is sent never holds another PC's
// screen; a text typed into an edit field stays within its limit.
//
// Input: a list of messages (fuzz::messages_split), each led by one byte choosing the sender:
// 0-5 the first joined PC (network id 2), 6 the second (id 3), 7 a PC without a screen (id 9).
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "framework/display.h"
#include "framework/guio.h"
#include "framework/scrman.h"
#include "tests/fuzz/support/fuzz_fixtures.h"
#include "tests/fuzz/support/fuzz_support.h"
#include "tests/support/fake_network.h"
#include "tests/support/screen_harness.h"

namespace {

test::ScreenHarness* harness = nullptr;
test::TestScreen *local_screen = nullptr, *screen_a = nullptr, *screen_b = nullptr;
char typed[40] = "";

void draw_a() { fuzz::draw_host_screen_a(typed); }
void draw_b() { fuzz::draw_host_screen_b(); }

// Sends both joined PCs their screens again, as at the start of a run.
void send_screens() {
  for (int s : {1, 2}) screen_manager.slots[s][0].dirty = 1;
  harness->turn();
  test::FakeNetwork::sent().clear();
}

void check_events(const test::TestScreen& screen, int16_t count) {
  for (int16_t event : screen.events) FUZZ_CHECK(event >= -1 && event < count);
}

// Nothing sent to one PC names the other PC's screen.
void check_sent() {
  for (const auto& m : test::FakeNetwork::sent()) {
    const std::string bytes(m.bytes.begin(), m.bytes.end());
    if (m.player == 2) FUZZ_CHECK(bytes.find("B: ") == std::string::npos);
    if (m.player == 3) FUZZ_CHECK(bytes.find("A: ") == std::string::npos);
    FUZZ_CHECK(m.player == 2 || m.player == 3);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init("fuzz_screen_host");
  harness = fuzz::kept(new test::ScreenHarness(true));
  // The screen manager lets its session and caches go before the statics they use are destroyed.
  std::atexit([] { screen_manager.reset_all(); });
  local_screen = fuzz::kept(new test::TestScreen);
  screen_a = fuzz::kept(new test::TestScreen);
  screen_b = fuzz::kept(new test::TestScreen);
  screen_a->draw = draw_a;
  screen_b->draw = draw_b;
  test::FakeNetwork::reset();
  screen_manager.network = new test::FakeNetwork;
  screen_manager.network_game_active = 1;
  screen_manager.on_player_joined(2);
  screen_manager.on_player_joined(3);
  screen_manager.current_player = 1;
  harness->push(*screen_a);
  screen_manager.current_player = 2;
  harness->push(*screen_b);
  screen_manager.current_player = 0;
  harness->push(*local_screen);
  harness->begin();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::run(fuzz::FATAL::finding, [&] {
    std::strcpy(typed, "Old");
    send_screens();
    for (test::TestScreen* s : {local_screen, screen_a, screen_b}) s->events.clear();
    fuzz::INPUT in(data, size);
    for (const std::string& m : fuzz::messages_split(in)) {
      if (m.empty()) continue;
      const uint8_t choice = static_cast<uint8_t>(m[0]) & 7;
      const int32_t sender = choice < 6 ? 2 : choice == 6 ? 3 : 9;
      test::FakeNetwork::incoming().push_back({sender, std::vector<uint8_t>(m.begin() + 1, m.end())});
    }
    for (int turns = 0; !test::FakeNetwork::incoming().empty() && turns < 400; ++turns) {
      harness->turn();
      check_sent();
      test::FakeNetwork::sent().clear();
    }
    test::FakeNetwork::incoming().clear();
    check_events(*screen_a, fuzz::host_objects_a);
    check_events(*screen_b, fuzz::host_objects_b);
    for (int16_t event : local_screen->events) FUZZ_CHECK(event == -1);
    FUZZ_CHECK(std::strlen(typed) <= fuzz::host_edit_limit);
  });
  return 0;
}
