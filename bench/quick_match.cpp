// Matches on the full sample world: thousands of seeded quick matches and a few hundred full
// matches played tick by tick between league clubs, each set up and played in a fresh engine as
// the match day does. Prints matches and match minutes (quick) or ticks (full) per second of
// processor time (set-up included), the average goals as a sanity figure, and how the matches'
// goals are spread (0, 1, ... 7 or more), quick and full side by side; then the full matches again
// with the shots' commentary timed inside them, for the share of the time it takes (its draws, its
// events and the scorer's form steer the rest of a match, so the same seeds played without it would
// be other matches: the time inside it against the whole is its share of the same matches).
//   bench_quick_match digest [FULL [QUICK]]   plays 20 full and 200 quick matches (or as many as
//   asked) and prints each mode's digest of everything they wrote (scores, statistics, ratings,
//   events) in place of the figures: a change meant to keep the games prints the same digests.
//   The playing alone runs in play_digest_matches, so an instruction counter can be pointed at it.
//   bench_quick_match quick                   the quick matches' figures alone (for builds compared
//   side by side, run in turn).
//   bench_quick_match full                    the full matches' figures alone, without the
//   commentary's rounds: a run takes a third of the time, so more pairs fit in a quiet moment.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "code/database/database_load.h"
#include "code/match/match_eng.h"
#include "code/match/match_services.h"
#include "framework/message_box.h"
#include "framework/utils.h"
#include "platform/files.h"
#include "platform/system.h"
#include "tools/world/match_digest.h"
#include "tools/world/match_fixture.h"
#include "tools/world/world.h"

namespace {

constexpr int QUICK_MATCHES = 5000;
constexpr int FULL_MATCHES = 300;
constexpr int SPREAD = 8;  // matches of 0..6 goals, and of 7 or more

// The share of the matches with each number of goals.
void print_spread(const char* name, const long (&spread)[SPREAD], int matches) {
  std::printf("%s goals a match:", name);
  for (int g = 0; g < SPREAD; ++g)
    std::printf(" %d%s %.1f%%", g, g == SPREAD - 1 ? "+" : "", 100.0 * static_cast<double>(spread[g]) / matches);
  std::printf("\n");
}

// Plays the m-th seeded match in the mode, set up in a fresh engine as the match day does.
std::unique_ptr<KZ3_MATCH_ENGINE> play_match(const std::vector<CLUB*>& clubs, uint8_t mode, int m, FIXTURE& fixture) {
  utils_seed_random(1000 + m);
  fixture = world::rotating_fixture(clubs, m);
  auto engine = std::make_unique<KZ3_MATCH_ENGINE>();
  engine->setup(&fixture, mode, nullptr, 0);
  while (engine->play(-1) != PLAY_OVER && engine->final_result == 0) {
  }
  return engine;
}

// The digests of the first `matches` seeded matches in the mode, folded into one.
__attribute__((noinline)) uint64_t play_digest_matches(const std::vector<CLUB*>& clubs, uint8_t mode, int matches) {
  uint64_t digest = 1469598103934665603ull;
  for (int m = 0; m < matches; ++m) {
    FIXTURE fixture;
    auto engine = play_match(clubs, mode, m, fixture);
    digest = world::match_digest(*engine, fixture, digest);
  }
  return digest;
}

void print_digests(int full, int quick, const std::vector<CLUB*>& clubs) {
  std::printf("%d full matches: digest %016llx\n", full,
              static_cast<unsigned long long>(play_digest_matches(clubs, MATCH_MODE_FULL, full)));
  std::printf("%d quick matches: digest %016llx\n", quick,
              static_cast<unsigned long long>(play_digest_matches(clubs, MATCH_MODE_QUICK, quick)));
}

double cpu_seconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// Plays the seeded matches in the mode and prints its figures.
void play_matches(const std::vector<CLUB*>& clubs, uint8_t mode, int matches) {
  const bool quick = mode == MATCH_MODE_QUICK;
  long clock = 0;
  long goals = 0;
  long spread[SPREAD] = {};
  double start = cpu_seconds();
  for (int m = 0; m < matches; ++m) {
    FIXTURE fixture;
    auto engine = play_match(clubs, mode, m, fixture);
    clock += engine->clock;
    const int match_goals = fixture.home_goals + fixture.away_goals;
    goals += match_goals;
    ++spread[match_goals < SPREAD ? match_goals : SPREAD - 1];
  }
  double seconds = cpu_seconds() - start;
  const char* name = quick ? "quick" : "full";
  std::printf("%d %s matches between %zu league clubs in %.3f s of processor time\n", matches, name, clubs.size(),
              seconds);
  const double rate = matches / seconds, per_match = 1000.0 * seconds / matches;
  std::printf("%.0f matches a second (set-up included), %.2f ms a match, %.0f match %s a second; %.2f goals a match\n",
              rate, per_match, static_cast<double>(clock) / seconds,
              quick ? "minutes" : "ticks", static_cast<double>(goals) / matches);
  print_spread(name, spread, matches);
  if (quick) {
    std::printf("aim: at least 4000 matches a second (set-up included) on one core: %s\n",
                rate >= 4000 ? "met" : "not met");
  } else {
    std::printf("aim: a 90-minute match in 10 ms or less on one core: %s\n", per_match <= 10 ? "met" : "not met");
  }
}

// ---- the shots' commentary timed inside the matches ----

constexpr int COMMENTARY_ROUNDS = 5;  // the full matches in rounds of equal size, one ratio a round

// The commentary's calls and the time inside them. A call lasts a fraction of a microsecond, less
// than one read of a processor-time clock, so the calls are timed by the steady clock (a few tens
// of nanoseconds a read), less what an empty window measures.
struct COMMENTARY_CLOCK {
  double seconds = 0;
  long calls = 0;
};
COMMENTARY_CLOCK commentary_clock;

double steady_seconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void timed_commentary(const MATCH_SHOT& shot, int rule) {
  const double start = steady_seconds();
  match_shot_commentary(shot, rule);
  commentary_clock.seconds += steady_seconds() - start;
  ++commentary_clock.calls;
}

// What a window with nothing inside it measures, on average.
double empty_window_seconds() {
  constexpr int WINDOWS = 100000;
  double total = 0;
  for (int i = 0; i < WINDOWS; ++i) {
    const double start = steady_seconds();
    total += steady_seconds() - start;
  }
  return total / WINDOWS;
}

// Plays the full matches in rounds with the commentary timed; prints its cost a shot and the
// median of the rounds' ratios of the whole time to the time without the commentary's part.
void measure_commentary(const std::vector<CLUB*>& clubs, int matches) {
  const double window = empty_window_seconds();
  const int per_round = matches / COMMENTARY_ROUNDS;
  double ratios[COMMENTARY_ROUNDS];
  double inside = 0;
  long calls = 0;
  long shots = 0;
  match_services.shot_commentary = timed_commentary;
  for (int round = 0; round < COMMENTARY_ROUNDS; ++round) {
    commentary_clock = {};
    const double start = cpu_seconds();
    for (int m = round * per_round; m < (round + 1) * per_round; ++m) {
      FIXTURE fixture;
      auto engine = play_match(clubs, MATCH_MODE_FULL, m, fixture);
      shots += engine->team_stats[0].shots + engine->team_stats[1].shots;
    }
    const double whole = cpu_seconds() - start;
    const double part = std::max(0.0, commentary_clock.seconds - window * static_cast<double>(commentary_clock.calls));
    ratios[round] = whole / (whole - part);
    inside += part;
    calls += commentary_clock.calls;
  }
  match_services_reset();
  std::sort(ratios, ratios + COMMENTARY_ROUNDS);
  std::printf("shots' commentary: %ld calls for %ld shots in %d full matches, %.0f ns a shot; "
              "rounds of %d matches: ratio %.4f to %.4f\n",
              calls, shots, per_round * COMMENTARY_ROUNDS, shots ? 1e9 * inside / static_cast<double>(shots) : 0.0,
              per_round, ratios[0], ratios[COMMENTARY_ROUNDS - 1]);
  const double ratio = ratios[COMMENTARY_ROUNDS / 2];
  std::printf("full matches with the shots' commentary take %.4f times the time without it (median of %d rounds; "
              "aim: 1.05 or less: %s)\n",
              ratio, COMMENTARY_ROUNDS, ratio <= 1.05 ? "met" : "not met");
}

}  // namespace

int main(int argc, char** argv) {
  const bool digest = argc > 1 && std::string(argv[1]) == "digest";
  const bool quick_only = argc > 1 && std::string(argv[1]) == "quick";
  const bool full_only = argc > 1 && std::string(argv[1]) == "full";
  message_box_set_headless(true);
  platform::set_env("KZ3_DATA", KZ_GAME_DATA_FOLDER);
  std::string root = platform::make_temp_folder("kzbench-quick-");
  std::string error;
  std::vector<CLUB*> clubs;
  if (!world::load_match_clubs(root, clubs, error)) {
    std::printf("sample world: %s\n", error.c_str());
    return 1;
  }
  if (digest) {
    print_digests(argc > 2 ? std::atoi(argv[2]) : 20, argc > 3 ? std::atoi(argv[3]) : 200, clubs);
  } else {
    if (!full_only) play_matches(clubs, MATCH_MODE_QUICK, QUICK_MATCHES);
    if (!quick_only) play_matches(clubs, MATCH_MODE_FULL, FULL_MATCHES);
    if (!quick_only && !full_only) measure_commentary(clubs, FULL_MATCHES);
  }
  world::match_world_free();
  database_free();
  platform::remove_tree(root);
  return 0;
}
