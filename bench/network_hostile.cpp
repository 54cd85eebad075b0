// How the host's screen loop fares against hostile PCs on the loopback address, and what a long
// printout costs a joined PC. For each case a well-behaved PC is served beside a PC that never
// reads, one that floods the host with messages, or one that sends cut reports; the figures are
// the processor and wall time of one pass of the host's loop (mean and worst, and the mean as a
// ratio to the case without a hostile PC, measured in the same run), how many of the good PC's
// clicks reached its screen and after how many passes, whether the hostile PC was dropped, and the
// host's memory. Then the time per print line and the memory of a joined PC's print job over a
// printout far longer than it keeps. Prints the figures; asserts nothing.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "framework/display.h"
#include "framework/message_box.h"
#include "framework/network.h"
#include "framework/network_message.h"
#include "framework/screen_message_kinds.h"
#include "framework/scrman.h"
#include "platform/files.h"
#include "platform/system.h"
#include "tests/support/raw_peer.h"

namespace {

using CLOCK = std::chrono::steady_clock;

enum class HOSTILE { none, sleeper, flooder, cutter };
const char* hostile_name(HOSTILE kind) {
  switch (kind) {
    case HOSTILE::sleeper: return "never reads";
    case HOSTILE::flooder: return "floods";
    case HOSTILE::cutter: return "cut reports";
    default: return "none";
  }
}

constexpr int passes = 3000;
constexpr int16_t bid_index = 300;

std::vector<int16_t> joined, left;
std::vector<int> clicks_served(screen_player_slots);
std::string row_text;

void on_joined(int16_t id);
void on_left(int16_t id) { left.push_back(id); }

// A joined PC's screen: many long rows (a large message) and a button.
void draw_pc_screen() {
  for (int i = 0; i < bid_index; ++i)
    screen_manager.add_text(10, i * 2, 700, i * 2 + 1, 0, 0, 12, 1, 0, (row_text + std::to_string(i)).c_str());
  screen_manager.add_button(10, 560, 100, 590, 0x30, 0, 12, 1, 0, "Bid", 700, 0);
}
int32_t handle_pc_screen(int16_t event) {
  if (event == bid_index) ++clicks_served[screen_manager.current_player];
  return 0;
}
void on_joined(int16_t id) {
  joined.push_back(id);
  screen_manager.add_screen(draw_pc_screen, handle_pc_screen, 0);
}
void own_screen() {}
int32_t own_handler(int16_t) { return 0; }

std::string click_report() {
  std::string m(1, static_cast<char>(message_click_report));
  int16_t index = bid_index;
  m += std::string(reinterpret_cast<const char*>(&index), 2);
  m += std::string(4 + 8 + 1 + 2 + 4 + 4 + 4 + 1 + 2, '\0');
  m += std::string("\x01\x00\x00", 3);
  m += std::string(2 + 4 + 4 + 2 + 4, '\0');
  m += std::string("\xFF\xFF", 2);
  return m;
}

struct FIGURES {
  double mean_cpu_us = 0, worst_wall_ms = 0;
  int clicks_sent = 0, clicks_served = 0, worst_click_passes = 0;
  bool hostile_dropped = false;
  int64_t memory = 0;
};

bool start_host(const std::string& folder) {
  int port = test::free_loopback_port();
  std::string settings = folder + "/settings.cfg";
  std::string text = "NetworkAddress=127.0.0.1\nNetworkBroadcast=127.0.0.1\nNetworkPort=" + std::to_string(port) +
                     "\nNetworkSendWait=5000\n";
  platform::write_file_atomically(settings, text.data(), text.size());
  platform::set_env("KZ_SETTINGS", settings.c_str());
  screen_manager.reset_all();
  screen_manager.add_screen(own_screen, own_handler, 0);
  joined.clear();
  left.clear();
  std::fill(clicks_served.begin(), clicks_served.end(), 0);
  return screen_manager.connect(on_joined, on_left) && screen_manager.network->start_session(0, "Bench") == 1;
}

int port_of_settings() {
  return screen_manager.network ? screen_manager.network->network_settings().port : 0;
}

// Turns of the loop until `count` PCs have joined.
bool wait_for_joins(size_t count) {
  for (int i = 0; i < 2000 && joined.size() < count; ++i) {
    screen_manager.monitor_turn();
    screen_manager.network->wait(1);
  }
  return joined.size() >= count;
}

FIGURES run_case(const std::string& folder, HOSTILE kind) {
  FIGURES f;
  if (!start_host(folder)) return f;
  screen_manager.network_game_active = 1;
  screen_manager.monitor_begin();
  test::RawPeer good(port_of_settings());
  if (!wait_for_joins(1)) return f;
  test::RawPeer hostile(port_of_settings());
  if (kind != HOSTILE::none && !wait_for_joins(2)) return f;
  int16_t hostile_id = kind == HOSTILE::none ? 0 : joined.back();
  int16_t good_slot = screen_manager.slot_of_pc(joined.front());
  std::string scroll("\x0F\x00\x00\x00\x00\x00\x00", 7);
  std::string cut = click_report().substr(0, 5);
  std::string click = click_report();
  double cpu_total = 0;
  int click_sent_at = -1;
  for (int pass = 0; pass < passes; ++pass) {
    if (pass % 10 == 0) {  // every joined PC's screen is built and sent again
      row_text = std::string(100, 'R') + std::to_string(pass);
      for (int s = 1; s < screen_player_slots; ++s)
        if (screen_manager.entry_counts[s]) screen_manager.slots[s][0].dirty = 1;
    }
    if (kind == HOSTILE::flooder) {  // it reads what it is sent, and sends without pause
      hostile.send_without_waiting(scroll, 1000);
      hostile.read();
      hostile.take_messages();
    }
    if (kind == HOSTILE::cutter) hostile.send_without_waiting(cut, 1);
    if (pass % 50 == 0 && click_sent_at < 0 && good.send(click)) {
      click_sent_at = pass;
      ++f.clicks_sent;
    }
    int served_before = clicks_served[good_slot];
    std::clock_t cpu_start = std::clock();
    CLOCK::time_point wall_start = CLOCK::now();
    screen_manager.monitor_turn();
    double wall_ms = std::chrono::duration<double, std::milli>(CLOCK::now() - wall_start).count();
    cpu_total += static_cast<double>(std::clock() - cpu_start) / CLOCKS_PER_SEC;
    f.worst_wall_ms = std::max(f.worst_wall_ms, wall_ms);
    if (clicks_served[good_slot] > served_before && click_sent_at >= 0) {
      f.worst_click_passes = std::max(f.worst_click_passes, pass - click_sent_at);
      click_sent_at = -1;
    }
    good.read();
    good.take_messages();
  }
  f.mean_cpu_us = cpu_total / passes * 1e6;
  f.clicks_served = clicks_served[good_slot];
  for (int16_t id : left)
    if (id == hostile_id) f.hostile_dropped = true;
  f.memory = platform::process_memory_bytes();
  screen_manager.reset_all();
  return f;
}

// A joined PC's print job over a printout of `lines` lines from its host: seconds per line, the
// lines kept and the bytes the job holds (texts and line array).
void print_lines(int64_t lines, double& seconds_per_line, int32_t& kept, int64_t& job_bytes) {
  DISPLAY pc(1);
  NETWORK_MESSAGE m(200);
  m.put_byte(message_print_begin);
  m.put_int16(80);
  pc.dispatch_message(nullptr, 1, m);
  std::clock_t start = std::clock();
  for (int64_t i = 0; i < lines; ++i) {
    m.clear();
    m.put_byte(message_print_line);
    m.put_text("A line of a printout that its host never ends");
    pc.dispatch_message(nullptr, 1, m);
  }
  seconds_per_line = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / static_cast<double>(lines);
  kept = pc.print_job->line_count;
  job_bytes = pc.print_job->text_bytes + static_cast<int64_t>(pc.print_job->line_capacity) * 8;
}

}  // namespace

int main() {
  message_box_set_headless(true);
  std::string folder = platform::make_temp_folder("kzbench-network-");
  std::printf("Host loop against hostile PCs (%d passes each, a screen of %d rows to each PC every 10)\n",
              passes, bid_index);
  std::printf("%-13s %12s %8s %14s %8s %12s %9s %9s\n", "hostile PC", "CPU/pass us", "ratio",
              "worst pass ms", "clicks", "worst wait", "dropped", "RSS MB");
  double floor_us = 0;
  for (HOSTILE kind : {HOSTILE::none, HOSTILE::sleeper, HOSTILE::flooder, HOSTILE::cutter}) {
    std::fflush(stdout);
    FIGURES f = run_case(folder, kind);
    if (kind == HOSTILE::none) floor_us = f.mean_cpu_us;
    std::printf("%-13s %12.1f %8.2f %14.2f %4d/%-3d %6d pass %9s %9.1f\n", hostile_name(kind), f.mean_cpu_us,
                floor_us > 0 ? f.mean_cpu_us / floor_us : 0.0, f.worst_wall_ms, f.clicks_served, f.clicks_sent,
                f.worst_click_passes, kind == HOSTILE::none ? "-" : (f.hostile_dropped ? "yes" : "no"),
                static_cast<double>(f.memory) / (1 << 20));
  }
  std::printf("\nA joined PC's print job (at most %d lines kept)\n", print_job_max_lines);
  std::printf("%12s %16s %12s %10s\n", "lines sent", "ns per line", "lines kept", "job MB");
  for (int64_t lines : {int64_t{50000}, int64_t{200000}, int64_t{2000000}}) {
    double per_line = 0;
    int32_t kept = 0;
    int64_t bytes = 0;
    print_lines(lines, per_line, kept, bytes);
    std::printf("%12lld %16.1f %12d %10.1f\n", static_cast<long long>(lines), per_line * 1e9, kept,
                static_cast<double>(bytes) / (1 << 20));
  }
  platform::remove_tree(folder);
  return 0;
}
