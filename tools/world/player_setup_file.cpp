// The sample world's player set-up file ("player_setup.cfg", Windows line ends): one line of every
// kind for people of one club and its neighbour, each of them sound, so that a new game
// applies them and the "-verifyplcfg" check finds nothing to report. The four global switches are
// written as comments: they would change every game made on the sample world.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/world/world.h"
#include "tools/world/world_model.h"

namespace world {

namespace {

std::string name_of(const std::vector<W_NAME>& names, int index) {
  return index > 0 && index < static_cast<int>(names.size()) ? names[static_cast<size_t>(index)].text : "";
}

// The four name tokens of a person at the club: first, common, second and the club's name.
std::string names(const WORLD& w, int person, int club) {
  const W_PERSON& p = w.staff[static_cast<size_t>(person)];
  return "\"" + name_of(w.first_names, p.first_name) + "\" \"" + name_of(w.common_names, p.common_name) + "\" \"" +
         name_of(w.second_names, p.second_name) + "\" \"" + w.clubs[static_cast<size_t>(club)].name + "\"";
}

}  // namespace

bool world_write_player_setup(const WORLD& w, const std::string& folder, std::string& error) {
  const std::string path = folder + "/player_setup.cfg";
  // The players of the last club with a squad of a dozen, and its manager: a club of the world's
  // far end, away from the leagues the sample games are played in.
  int club = -1;
  std::vector<int> players;
  for (int c = w.ordinary_club_count - 2; c >= 0 && club < 0; --c) {
    players.clear();
    for (int person : w.clubs[static_cast<size_t>(c)].squad)
      if (person >= 0 && w.staff[static_cast<size_t>(person)].player >= 0) players.push_back(person);
    if (players.size() >= 11 && w.clubs[static_cast<size_t>(c)].manager >= 0) club = c;
  }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    error = "cannot write " + path;
    return false;
  }
  const auto line = [&](const std::string& text) { std::fprintf(file, "%s\r\n", text.c_str()); };
  line("# Player set-up: each line presets one person's situation as a game starts. The kind comes");
  line("# first, then the first, common and second names and the club, each in double quotes (\"\" for");
  line("# any), then the kind's values. Dates are day, month, year.");
  if (club >= 0) {
    const std::string other = "\"" + w.clubs[static_cast<size_t>(club + 1)].name + "\"";
    const auto n = [&](int k) { return names(w, players[static_cast<size_t>(k)], club); };
    line("INJURY " + n(0) + " \"TWISTED_ANKLE\"");
    line("INJURY " + n(1) + " \"PERMANENT_ARTHRITIS\" 2");
    line("INJURY " + n(2) + " \"FUTURE_PERMANENT_BACK_STRAIN\" 1");
    line("NANDROLONE " + n(3) + " 1 3 2002");
    line("DRUGS " + n(4) + " 15 2 2002");
    line("FALSE_PASSPORT " + n(5) + " 1 2 2002");
    line("MISCONDUCT " + n(6) + " 20 1 2002");
    line("RETIREMENT " + n(7) + " 1 6 2002");
    line("INT_RETIREMENT " + n(8));
    line("FUTURE_TRANSFER " + n(9) + " " + other + " 1 1 2002 -1 -1 0");
    line("LOAN " + n(10) + " " + other + " 1 9 2001 1 1 2002");
    line("AWOL " + n(0));
    line("MANAGER_CONF " + names(w, w.clubs[static_cast<size_t>(club)].manager, club) + " 6000");
  }
  line("# The global switches: German set-up, colour-blind colours, preset tactics and every person");
  line("# marked as generated.");
  line("# GERMAN");
  line("# COLOURBLIND");
  line("# PRESET_TACTICS");
  line("# ARSE");
  const bool closed = std::fclose(file) == 0;
  if (!closed) error = "cannot write " + path;
  return closed;
}

}  // namespace world
