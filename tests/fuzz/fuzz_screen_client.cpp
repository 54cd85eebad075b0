// What a joined PC receives from its host: screen headers, areas, objects, updates, first rows,
// redraws, progress, sounds, click settings and print jobs, applied by the joined PC's loop, and
// one click on the screen they built. Oracles: a screen holds no more objects and areas than its
// header announced, and its hot key names one of those; every other index the display keeps
// (clicks, focus, menus, drags, draw lists, the objects' areas) names an object or area it holds;
// a click report the PC sends names an object of its screen; nothing is written in the current
// folder (file names from the host stay inside this PC's folders, printouts go to its own file).
//
// Input: two control bytes (where the user clicks), then a list of messages
// (fuzz::messages_split) from the host.
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "framework/area.h"
#include "framework/display.h"
#include "framework/scrman.h"
#include "framework/screen_message_kinds.h"
#include "platform/system.h"
#include "tests/fuzz/support/fuzz_support.h"
#include "tests/support/fake_network.h"
#include "tests/support/net_env.h"
#include "tests/support/screen_harness.h"

namespace {

test::ScreenHarness* harness = nullptr;
test::TestScreen* setup_screen = nullptr;
int idle_step = 0;
int click_x = 0, click_y = 0;
std::vector<std::string> current_names;

// The user clicks once the messages are applied; then the host ends the game.
void idle() {
  switch (idle_step++) {
    case 0: test::press_at(click_x, click_y); break;
    case 1: test::release_button(); break;
    default:
      test::FakeNetwork::incoming().push_back({1, std::vector<uint8_t>{message_finish}});
      break;
  }
}

bool below(int16_t index, int16_t count) { return index >= -1 && index < count; }

void check_display(const DISPLAY& d) {
  FUZZ_CHECK(d.object_count >= 0 && d.object_count < display_max_objects);
  FUZZ_CHECK(d.area_count >= 0 && d.area_count < display_max_areas);
  // What the screen's header announced bounds what came after it and the hot key it named.
  FUZZ_CHECK(d.object_count <= d.expected_objects && d.area_count <= d.expected_areas);
  FUZZ_CHECK(below(d.hot_key_object, d.expected_objects));
  FUZZ_CHECK(below(d.left_click_object, d.object_count));
  FUZZ_CHECK(below(d.right_click_object, d.object_count));
  FUZZ_CHECK(below(d.edit_focus, d.object_count));
  FUZZ_CHECK(below(d.drag_object, d.object_count));
  FUZZ_CHECK(below(d.open_popup, d.area_count));
  FUZZ_CHECK(below(d.scroll_drag_area, d.area_count));
  FUZZ_CHECK(d.object_draw_count >= 0 && d.object_draw_count <= d.object_count);
  FUZZ_CHECK(d.area_draw_count >= 0 && d.area_draw_count <= d.area_count);
  for (int i = 0; i < d.object_draw_count; ++i) FUZZ_CHECK(below(d.object_draw_list[i], d.object_count));
  for (int i = 0; i < d.area_draw_count; ++i) FUZZ_CHECK(below(d.area_draw_list[i], d.area_count));
  for (int i = 0; i < d.object_count; ++i) FUZZ_CHECK(below(d.object_table[i].area, d.area_count));
  for (int i = 0; i < d.area_count; ++i) FUZZ_CHECK(below(d.area_table[i].parent, d.object_count));
}

void check_clicks_sent(const DISPLAY& d) {
  for (const auto& m : test::FakeNetwork::sent()) {
    FUZZ_CHECK(m.player == 1);
    if (m.bytes.size() < 3 || m.bytes[0] != message_click_report) continue;
    const int16_t index = static_cast<int16_t>(m.bytes[1] | m.bytes[2] << 8);
    FUZZ_CHECK(index >= 0 && index < d.object_count);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init("fuzz_screen_client");
  // Printouts the host asks for go to the scratch folder's file only: no printer program is found.
  setenv("PATH", "", 1);
  harness = fuzz::kept(new test::ScreenHarness(true));
  // The screen manager lets its session and caches go before the statics they use are destroyed.
  std::atexit([] { screen_manager.reset_all(); });
  setup_screen = fuzz::kept(new test::TestScreen);
  screen_manager.idle_wait = idle;
  current_names = fuzz::folder_names(platform::current_folder());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::run(fuzz::FATAL::finding, [&] {
    test::FakeNetwork::reset();
    auto* network = new test::FakeNetwork;
    network->hosting = 0;
    screen_manager.reset_all();
    screen_manager.network = network;
    screen_manager.idle_wait = idle;
    harness->push(*setup_screen);
    fuzz::INPUT in(data, size);
    click_x = in.byte() * 800 / 256;
    click_y = in.byte() * 600 / 256;
    idle_step = 0;
    for (const std::string& m : fuzz::messages_split(in))
      test::FakeNetwork::incoming().push_back({1, std::vector<uint8_t>(m.begin(), m.end())});
    screen_manager.client_loop();
    check_display(*screen_manager.mirror_display);
    check_clicks_sent(*screen_manager.mirror_display);
    FUZZ_CHECK(fuzz::folder_names(platform::current_folder()) == current_names);
  });
  return 0;
}
