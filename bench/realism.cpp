// Real football from the match engine: on the full sample world, a fixed seed's league matches
// between the clubs of each English division, quick and full, and what a user sees of them (goals,
// results, shots, fouls, cards, corners, possession, how often the better side wins) by division
// and overall, each beside the range real top leagues show and the range this game aims for; a
// figure outside its aim is marked. Few league matches pit a side against one far weaker, so the
// overall share of wins for the better side also counts ties between clubs two divisions apart.
// Ends with the gap between the two modes and the count of aims missed.
//   bench_realism [QUICK_PER_DIVISION [FULL_PER_DIVISION [SEED]]] (SEED: the first division's; 73000)
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "code/comp/fixture.h"
#include "code/database/database_load.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/match/match_eng.h"
#include "framework/message_box.h"
#include "platform/files.h"
#include "platform/system.h"
#include "tools/world/match_fixture.h"
#include "tools/world/match_tally.h"

namespace {

using world::MATCH_TALLY;

// Enough matches that a division's figures are steady: a result share over 1,500 full matches
// varies by about a point from seed to seed, and the top division's ties between a better and a
// worse side number over a thousand in 10,000 quick matches.
constexpr int QUICK_PER_DIVISION = 10000;
constexpr int FULL_PER_DIVISION = 1500;
constexpr int SEED = 73000;
// Ties between divisions, for each ten league matches of a division.
constexpr int TIES_PER_TEN = 3;

// A figure a user sees, the range real top leagues show and the range aimed for; a value that is
// not a number has no matches to measure. `with_ties`: the overall figure counts the ties between
// divisions too.
struct FIGURE {
  const char* name;
  const char* real;
  double low, high;
  double (*value)(const MATCH_TALLY&);
  bool with_ties = false;
};

const FIGURE FIGURES[] = {
    {"goals", "2.6-2.8", 2.4, 2.9, [](const MATCH_TALLY& t) { return t.per_match(t.goals); }},
    {"goalless %", "7-8", 0, 10, [](const MATCH_TALLY& t) { return t.percent(t.goalless); }},
    {"home win %", "45", 40, 50, [](const MATCH_TALLY& t) { return t.percent(t.home_wins); }},
    {"draw %", "26", 21, 31, [](const MATCH_TALLY& t) { return t.percent(t.draws); }},
    {"away win %", "29", 24, 34, [](const MATCH_TALLY& t) { return t.percent(t.away_wins); }},
    {"shots", "24-26", 20, 30, [](const MATCH_TALLY& t) { return t.per_match(t.shots); }},
    {"on target", "8-9", 7, 10, [](const MATCH_TALLY& t) { return t.per_match(t.on_target); }},
    {"fouls", "22-26", 18, 28, [](const MATCH_TALLY& t) { return t.per_match(t.fouls); }},
    {"yellow cards", "3.5-4.5", 2.5, 4.5, [](const MATCH_TALLY& t) { return t.per_match(t.yellows); }},
    {"red cards", "0.15-0.2", 0.1, 0.3, [](const MATCH_TALLY& t) { return t.per_match(t.reds); }},
    {"corners", "~10", 8, 12, [](const MATCH_TALLY& t) { return t.per_match(t.corners); }},
    {"possession 35-65 %", "mostly", 85, 100, [](const MATCH_TALLY& t) { return t.percent(t.possession_in_band); }},
    {"better side wins %", "65+", 65, 100,
     [](const MATCH_TALLY& t) { return t.uneven > 0 ? t.percent(t.better_wins, t.uneven) : std::nan(""); }, true},
};
constexpr int GOALS = 0, HOME = 2, DRAW = 3, AWAY = 4;

struct DIVISION {
  const char* name;
  int32_t index;  // named index of the competition
  std::vector<CLUB*> clubs;
  MATCH_TALLY quick, full;
};

double cpu_seconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

std::vector<DIVISION> english_divisions() {
  std::vector<DIVISION> out = {{"Premier", named_index::ENGLISH_PREMIER_DIVISION, {}, {}, {}},
                               {"First", named_index::ENGLISH_FIRST_DIVISION, {}, {}, {}},
                               {"Second", named_index::ENGLISH_SECOND_DIVISION, {}, {}, {}},
                               {"Third", named_index::ENGLISH_THIRD_DIVISION, {}, {}, {}},
                               {"Conference", named_index::ENGLISH_CONFERENCE, {}, {}, {}}};
  const std::vector<CLUB*> clubs = world::league_clubs();
  for (DIVISION& d : out)
    for (CLUB* c : clubs)
      if (d.index >= 0 && c->division == &db_club_comps[d.index]) d.clubs.push_back(c);
  return out;
}

// One mode's table: a row a figure, a column a division, then overall, real and aim. Returns the
// figures outside their aim.
int print_mode(const char* mode, const std::vector<DIVISION>& divisions, MATCH_TALLY DIVISION::*tally,
               const MATCH_TALLY& overall, const MATCH_TALLY& ties) {
  MATCH_TALLY with_ties = overall;
  with_ties.add(ties);
  std::printf("\n%s mode, %ld matches\n%-20s", mode, overall.matches, "per match");
  for (const DIVISION& d : divisions) std::printf(" %10s", d.name);
  std::printf(" %10s %10s %11s\n", "overall", "real", "aim");
  int missed = 0;
  for (const FIGURE& f : FIGURES) {
    std::printf("%-20s", f.name);
    auto show = [&](const MATCH_TALLY& t) {
      const double v = f.value(t);
      if (std::isnan(v)) {
        std::printf(" %9s ", "-");
        return;
      }
      const bool out = v < f.low || v > f.high;
      missed += out;
      std::printf(" %9.2f%s", v, out ? "!" : " ");
    };
    for (const DIVISION& d : divisions) show(d.*tally);
    show(f.with_ties ? with_ties : overall);
    std::printf(" %10s %5.4g-%-5.4g\n", f.real, f.low, f.high);
  }
  return missed;
}

// Quick and full must play the same football: goals and each result share within 10 per cent of
// each other. Returns the figures that differ more.
int print_mode_gap(const MATCH_TALLY& quick, const MATCH_TALLY& full) {
  int missed = 0;
  std::printf("\nquick against full (aim: within 10 %% of each other)\n");
  for (int f : {GOALS, HOME, DRAW, AWAY}) {
    const double q = FIGURES[f].value(quick);
    const double u = FIGURES[f].value(full);
    const double gap = std::max(q, u) > 0 ? 100.0 * std::fabs(q - u) / std::max(q, u) : 0.0;
    const bool out = gap > 10.0;
    missed += out;
    std::printf("%-20s %9.2f %9.2f %8.1f %%%s\n", FIGURES[f].name, q, u, gap, out ? " !" : "");
  }
  return missed;
}

// The m-th tie: a club of a division against one two divisions below, each at home in turn.
FIXTURE division_tie(const std::vector<DIVISION>& divisions, int m) {
  const size_t upper = static_cast<size_t>(m) % (divisions.size() - 2);
  const std::vector<CLUB*>& high = divisions[upper].clubs;
  const std::vector<CLUB*>& low = divisions[upper + 2].clubs;
  const size_t round = static_cast<size_t>(m) / (divisions.size() - 2);
  CLUB* a = high[round / 2 % high.size()];
  CLUB* b = low[round / 2 % low.size()];
  return round % 2 == 0 ? world::league_fixture(a, b) : world::league_fixture(b, a);
}

}  // namespace

int main(int argc, char** argv) {
  const int quick_matches = argc > 1 ? std::atoi(argv[1]) : QUICK_PER_DIVISION;
  const int full_matches = argc > 2 ? std::atoi(argv[2]) : FULL_PER_DIVISION;
  const int seed_base = argc > 3 ? std::atoi(argv[3]) : SEED;
  message_box_set_headless(true);
  platform::set_env("KZ3_DATA", KZ_GAME_DATA_FOLDER);
  std::string root = platform::make_temp_folder("kzbench-realism-");
  std::string error;
  if (!world::load_full_match_world(root, error)) {
    std::printf("sample world: %s\n", error.c_str());
    return 1;
  }
  std::vector<DIVISION> divisions = english_divisions();
  MATCH_TALLY quick, full;
  const double start = cpu_seconds();
  for (size_t d = 0; d < divisions.size(); ++d) {
    DIVISION& division = divisions[d];
    if (division.clubs.size() < 2) {
      std::printf("the English %s division has fewer than two clubs with full squads\n", division.name);
      return 1;
    }
    const int seed = seed_base + static_cast<int>(d) * 100000;
    division.quick = world::play_league_matches(division.clubs, MATCH_MODE_QUICK, quick_matches, seed);
    division.full = world::play_league_matches(division.clubs, MATCH_MODE_FULL, full_matches, seed);
    quick.add(division.quick);
    full.add(division.full);
  }
  const auto tie_of = [&](int m) { return division_tie(divisions, m); };
  const int tie_seed = seed_base + static_cast<int>(divisions.size()) * 100000;
  const MATCH_TALLY quick_ties = world::play_matches(tie_of, MATCH_MODE_QUICK, quick_matches * TIES_PER_TEN / 10, tie_seed);
  const MATCH_TALLY full_ties = world::play_matches(tie_of, MATCH_MODE_FULL, full_matches * TIES_PER_TEN / 10, tie_seed);
  std::printf("league matches of the English divisions on the full sample world, seed %d (%.1f s of processor time)\n",
              seed_base, cpu_seconds() - start);
  int missed = print_mode("quick", divisions, &DIVISION::quick, quick, quick_ties);
  missed += print_mode("full", divisions, &DIVISION::full, full, full_ties);
  missed += print_mode_gap(quick, full);
  if (missed == 0) {
    std::printf("\nevery aim met in both modes\n");
  } else {
    std::printf("\n%d figures outside their aim (marked !)\n", missed);
  }
  world::match_world_free();
  database_free();
  platform::remove_tree(root);
  return 0;
}
