// Plays one match headless between two clubs of the sample world and prints it: the score, the
// team statistics, scorers, cards, injuries, the man of the match, the commentary events and a
// digest of everything the match wrote (two runs with the same seed print the same digest).
//   play_match [-quick | -full] [-seed N] [-small | -large | -data FOLDER] [-home N] [-away N]
//              [-events FOLDER]
// The world is generated into a temporary folder (-small, the default, or -large) or read from
// FOLDER; -home and -away pick clubs by their place among the league clubs with full squads (0
// and 1 by default); the commentary is read from the events file in -events, else in the game's
// data folder.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "code/database/club_names.h"
#include "code/database/database_load.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/database/people_names.h"
#include "code/match/match_eng.h"
#include "code/match/match_events.h"
#include "framework/message_box.h"
#include "framework/utils.h"
#include "platform/files.h"
#include "platform/system.h"
#include "platform/text_encoding.h"
#include "tools/world/match_digest.h"
#include "tools/world/match_fixture.h"
#include "tools/world/world.h"

namespace {

struct OPTIONS {
  uint8_t mode = MATCH_MODE_QUICK;
  uint64_t seed = 1;
  bool large = false;
  std::string data;
  std::string events = KZ_GAME_DATA_FOLDER;
  int home = 0;
  int away = 1;
};

bool parse(int argc, char** argv, OPTIONS& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    bool has_value = i + 1 < argc;
    if (a == "-quick") {
      o.mode = MATCH_MODE_QUICK;
    } else if (a == "-full") {
      o.mode = MATCH_MODE_FULL;
    } else if (a == "-small") {
      o.large = false;
    } else if (a == "-large") {
      o.large = true;
    } else if (a == "-seed" && has_value) {
      o.seed = std::strtoull(argv[++i], nullptr, 10);
    } else if (a == "-data" && has_value) {
      o.data = argv[++i];
    } else if (a == "-events" && has_value) {
      o.events = argv[++i];
    } else if (a == "-home" && has_value) {
      o.home = std::atoi(argv[++i]);
    } else if (a == "-away" && has_value) {
      o.away = std::atoi(argv[++i]);
    } else {
      return false;
    }
  }
  return o.home != o.away && o.home >= 0 && o.away >= 0;
}

std::string person_name(const STAFF* person) {
  char buffer[NAME_BUFFER_MINIMUM] = "";
  if (person) staff_name(person, buffer, sizeof buffer, 1);
  return platform::cp1252_to_utf8(buffer);
}

std::string side_name(const CLUB* club) {
  char buffer[CLUB_NAME_BUFFER_MINIMUM] = "";
  club_name(club, false, buffer, sizeof buffer, 1, false);
  return platform::cp1252_to_utf8(buffer);
}

std::string player_name(const KZ3_MATCH_ENGINE& e, int side, int index) {
  if (side < 0 || side > 1 || index < 0 || index >= MATCH_SQUAD) return "";
  return person_name(e.players[side][index].staff);
}

void print_score(const KZ3_MATCH_ENGINE& e, const FIXTURE& f) {
  std::printf("%s %d-%d %s (half-time %d-%d)", side_name(f.home).c_str(), f.home_goals, f.away_goals,
              side_name(f.away).c_str(), f.home_half_time, f.away_half_time);
  if (f.home_extra_time != FIXTURE_NOT_PLAYED) std::printf(", after extra time %d-%d", f.home_extra_time, f.away_extra_time);
  if (f.home_penalties != FIXTURE_NOT_PLAYED) std::printf(", penalties %d-%d", f.home_penalties, f.away_penalties);
  std::printf("\n%s match, %d minutes on the clock\n\n", e.mode == MATCH_MODE_QUICK ? "Quick" : "Full",
              e.mode == MATCH_MODE_QUICK ? e.clock : e.clock / TICKS_PER_MINUTE);
}

void print_statistics(const KZ3_MATCH_ENGINE& e) {
  const TEAM_STATS& h = e.team_stats[0];
  const TEAM_STATS& a = e.team_stats[1];
  struct ROW {
    const char* name;
    int home, away;
  };
  const ROW rows[] = {{"Goals", h.goals, a.goals},
                      {"Shots", h.shots, a.shots},
                      {"On target", h.shots_on_target, a.shots_on_target},
                      {"Penalties taken", h.penalties_taken, a.penalties_taken},
                      {"Penalties scored", h.penalties_scored, a.penalties_scored},
                      {"Corners", h.corners, a.corners},
                      {"Free kicks", h.free_kicks, a.free_kicks},
                      {"Throw-ins", h.throw_ins, a.throw_ins},
                      {"Fouls", h.fouls, a.fouls},
                      {"Offsides", h.offsides, a.offsides},
                      {"Cautions", h.yellow_cards, a.yellow_cards},
                      {"Dismissals", h.red_cards, a.red_cards},
                      {"Passes", h.passes, a.passes},
                      {"Passes completed", h.passes_completed, a.passes_completed},
                      {"Tackles", h.tackles, a.tackles},
                      {"Tackles won", h.tackles_won, a.tackles_won},
                      {"Headers", h.headers, a.headers},
                      {"Headers won", h.headers_won, a.headers_won}};
  std::printf("%-18s %5s %5s\n", "Team statistics", "Home", "Away");
  for (const ROW& r : rows) std::printf("%-18s %5d %5d\n", r.name, r.home, r.away);
}

void print_players(const KZ3_MATCH_ENGINE& e) {
  std::printf("\nPlayers (rating, goals, assists, cards, injury)\n");
  for (int side = 0; side < MATCH_SIDES; ++side) {
    std::printf("%s\n", side_name(e.side_club(side)).c_str());
    for (const MATCH_PLAYER& p : e.players[side]) {
      if (!p.staff || (!p.on_pitch() && p.formation_slot != SLOT_SENT_OFF && p.minute_on == MINUTE_NONE)) continue;
      std::printf("  %-28s %2d", person_name(p.staff).c_str(), p.match_rating);
      if (p.goals) std::printf("  goals %d", p.goals);
      if (p.assists) std::printf("  assists %d", p.assists);
      if (p.cautions) std::printf("  cautions %d", p.cautions);
      if (p.red_cards) std::printf("  sent off");
      if (p.injured || p.injury_noticed) std::printf("  injured (condition %d)", static_cast<int>(p.condition));
      std::printf("\n");
    }
  }
  for (const auto& side : e.players)
    for (const MATCH_PLAYER& p : side)
      if (p.staff && p.staff->id == e.man_of_the_match)
        std::printf("\nMan of the match: %s\n", person_name(p.staff).c_str());
}

const char* event_label(int id) {
  switch (id) {
    case 8140: return "goal";
    case 8142: return "penalty missed";
    case 8143: return "penalty goal";
    case 8184: return "sent off";
    case 8183: return "second caution";
    case 8185: return "caution";
    default: return "event";
  }
}

void print_events(const KZ3_MATCH_ENGINE& e) {
  if (!e.handler) return;
  std::printf("\nEvents\n");
  for (int i = 0; i < e.handler->list_count; ++i) {
    const MATCH_EVENT& ev = e.handler->list[i];
    std::printf("  %3d' %d %-15s %s\n", ev.minute, ev.id, event_label(ev.id),
                player_name(e, ev.side, ev.player).c_str());
  }
}

bool load_world(const OPTIONS& o, std::string& temp) {
  std::string folder = o.data;
  if (folder.empty()) {
    temp = platform::make_temp_folder("kz-play-match-");
    folder = temp;
    std::string error;
    if (!world::world_generate({o.large ? world::WORLD_FULL : world::WORLD_SMALL, 2001}, folder, error)) {
      std::fprintf(stderr, "play_match: sample world: %s\n", error.c_str());
      return false;
    }
  }
  if (!database_load_from_folder(folder.c_str()) || !world::prepare_match_world()) {
    std::fprintf(stderr, "play_match: cannot load the world in %s\n", folder.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  OPTIONS o;
  if (!parse(argc, argv, o)) {
    std::fprintf(stderr,
                 "usage: play_match [-quick | -full] [-seed N] [-small | -large | -data FOLDER] [-home N] "
                 "[-away N] [-events FOLDER]\n");
    return 2;
  }
  message_box_set_headless(true);
  platform::set_env("KZ3_DATA", o.events.c_str());
  std::string temp;
  int status = 1;
  if (load_world(o, temp)) {
    std::vector<CLUB*> clubs = world::league_clubs();
    if (static_cast<size_t>(std::max(o.home, o.away)) >= clubs.size()) {
      std::fprintf(stderr, "play_match: the world has %zu league clubs with full squads\n", clubs.size());
    } else {
      FIXTURE fixture = world::league_fixture(clubs[o.home], clubs[o.away]);
      utils_seed_random(static_cast<int32_t>(o.seed));
      auto engine = std::make_unique<KZ3_MATCH_ENGINE>();
      engine->setup(&fixture, o.mode, nullptr, 0);
      uint8_t result = PLAY_GOES_ON;
      while (result != PLAY_OVER && result != PLAY_ABANDONED) result = engine->play(-1);
      print_score(*engine, fixture);
      print_statistics(*engine);
      print_players(*engine);
      print_events(*engine);
      std::printf("\nDigest %016llx\n", static_cast<unsigned long long>(world::match_digest(*engine, fixture)));
      status = result == PLAY_ABANDONED ? 3 : 0;
    }
    world::match_world_free();
    database_free();
  }
  if (!temp.empty()) platform::remove_tree(temp);
  return status;
}
