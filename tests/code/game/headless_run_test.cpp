// The headless run as a whole program: a game built from the sample auto set-up file on the
// sample world plays the days asked with stand-in results, the same from the same seed.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/test_env.h"

namespace {

std::vector<std::string> headless_environment(const test::TempFolder& folder) {
  return {"KZ_LOCK_FILE=" + folder.file("game.lock"), "KZ_SETTINGS=" + folder.file("settings.cfg"),
          "KZ3_PREFS=" + folder.path(), "KZ3_QSTART=" + folder.file("qstart"), "KZ_HEADLESS=1"};
}

// Whether the text is well-formed UTF-8 (no stray bytes, no overlong or cut sequences).
bool valid_utf8(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const int length = byte < 0x80 ? 1 : (byte >> 5) == 6 ? 2 : (byte >> 4) == 14 ? 3 : (byte >> 3) == 30 ? 4 : 0;
    if (length == 0 || (length == 2 && byte < 0xC2) || i + length > text.size()) return false;
    for (int k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2) return false;
    i += length;
  }
  return true;
}

bool has_non_ascii(const std::string& text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  return false;
}

int count_lines_with(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// The press's count line: the interests it heard of and the rumours it wrote (-1 without one).
struct PRESS_COUNTS {
  long long interests = -1, rumours = -1;
};
PRESS_COUNTS press_counts(const std::string& output) {
  PRESS_COUNTS c;
  const size_t line = output.find("\nPress: ");
  if (line == std::string::npos ||
      std::sscanf(output.c_str() + line, "\nPress: %lld transfer interests heard, %lld rumours written", &c.interests,
                  &c.rumours) != 2)
    return PRESS_COUNTS{};
  return c;
}

// The printed results by what follows the score: the competition named in brackets (empty for the
// league and cup matches, which are printed without one) and whether the line is marked as played in
// full mode.
struct PRINTED_MODES {
  int full = 0, quick = 0;
};
std::map<std::string, PRINTED_MODES> printed_modes(const std::string& output) {
  static const std::regex result(R"(  .+ \d+-\d+ .+?(?: \(\d+-\d+ pens\))?( \[full\])?(?: \((.+)\))?)");
  std::map<std::string, PRINTED_MODES> out;
  std::istringstream lines(output);
  std::smatch m;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("  new: ", 0) == 0 || !std::regex_match(line, m, result)) continue;
    PRINTED_MODES& modes = out[m[2].str()];
    ++(m[1].matched ? modes.full : modes.quick);
  }
  return out;
}

// Over a season English players retire, each announced retirement after its announcement, and
// come back as new players of 15 to 26 (their nation's leagues are played), while the number of
// people in the game stays.
void expect_careers_kept_the_population(const std::string& output) {
  std::smatch m;
  ASSERT_TRUE(std::regex_search(output, m, std::regex(R"(People: (\d+) before, (\d+) after)")));
  EXPECT_EQ(m[1].str(), m[2].str());
  std::istringstream lines(output);
  std::set<std::string> announced;
  int retired = 0, new_players = 0;
  static const std::regex announce(R"(  Announces retirement: (.+))"), retires(R"(  Retires: (.+), (announced|at once))"),
      fresh(R"(  New player: (.+), (\d+))");
  for (std::string line; std::getline(lines, line);) {
    if (std::regex_match(line, m, announce)) announced.insert(m[1].str());
    if (std::regex_match(line, m, retires)) {
      ++retired;
      if (m[2].str() == "announced") {
        EXPECT_TRUE(announced.count(m[1].str())) << line;
      }
    }
    if (std::regex_match(line, m, fresh)) {
      ++new_players;
      const int age = std::stoi(m[2].str());
      EXPECT_GE(age, 15) << line;
      EXPECT_LE(age, 26) << line;
    }
  }
  EXPECT_GT(retired, 0);
  EXPECT_GT(new_players, 0);
}

TEST(HeadlessRun, PlaysTheDaysAskedAndRepeatsWithTheSeed) {
  test::TempFolder folder;
  const std::string setup = std::string(KZ_SOURCE_DIR) + "/tools/autosetup/england.cfg";
  const std::vector<std::string> arguments = {"-nosound", "-seed", "7", "-autosetup", setup, "-autoplay", "30"};
  std::string errors, first, second;
  ASSERT_EQ(test::run_program(test::game_program("kz0102"), arguments, headless_environment(folder), &errors, &first), 0)
      << errors;
  EXPECT_EQ(count_lines_with(first, " played\n"), 90);
  EXPECT_NE(first.find("Played 30 days, 90 time slots"), std::string::npos) << first;
  // The market's count line (the computer clubs bid and players move) and its money, every fee
  // paid received, then the contracts' count ends the run.
  long long offers = 0, decisions = 0, moves = 0, releases = 0, signings = 0, paid = -1, received = -2;
  const size_t market_line = first.find("\nTransfer market: ");
  ASSERT_NE(market_line, std::string::npos);
  ASSERT_EQ(std::sscanf(first.c_str() + market_line,
                        "\nTransfer market: %lld offers made, %lld decisions, %lld moves, %lld releases, %lld signings\n"
                        "Transfer money: fees paid %lld, received %lld",
                        &offers, &decisions, &moves, &releases, &signings, &paid, &received),
            7);
  EXPECT_GT(offers, 0);
  EXPECT_GT(moves, 0);
  EXPECT_EQ(paid, received);
  EXPECT_GT(count_lines_with(first, "Transfer: "), 0);
  EXPECT_NE(first.find("\nContracts: "), std::string::npos);
  EXPECT_GT(press_counts(first).interests, 0) << "the clubs' searches let the press hear of their interest";
  ASSERT_EQ(test::run_program(test::game_program("kz0102"), arguments, headless_environment(folder), &errors, &second), 0);
  EXPECT_EQ(first, second);
}

TEST(HeadlessRun, AnEnglishSeasonIsPlayedSettledAndTurned) {
  test::TempFolder folder;
  const std::string setup = std::string(KZ_SOURCE_DIR) + "/tools/autosetup/england.cfg";
  std::string errors, output;
  ASSERT_EQ(test::run_program(test::game_program("kz0102"),
                              {"-nosound", "-seed", "7", "-autosetup", setup, "-autoplay", "season"},
                              headless_environment(folder), &errors, &output),
            0)
      << errors;
  // Over the season the Mornings turn some of the clubs' interest into rumours.
  EXPECT_GT(press_counts(output).rumours, 0);
  // Every division starts 2002/3 with its own number of clubs after the season's moves.
  for (const char* division : {"English Premier Division 2002/3: 20 clubs", "English First Division 2002/3: 24 clubs",
                               "English Second Division 2002/3: 24 clubs", "English Third Division 2002/3: 24 clubs",
                               "English Conference 2002/3: 22 clubs"})
    EXPECT_NE(output.find(division), std::string::npos) << division << "\n" << output.substr(output.size() - 3000);
  EXPECT_EQ(count_lines_with(output, "last season's winner none"), 0);
  EXPECT_TRUE(valid_utf8(output));
  // Three up and down between the premier and first divisions and between the first and second,
  // four between the second and third, three non-league clubs into the conference, and the
  // conference's champions for the third's last club unless their ground is refused: 3 + 6 + 7 +
  // 4 + 3, and 2 more with the exchange.
  const int new_clubs = count_lines_with(output, "  new: ");
  EXPECT_TRUE(new_clubs == 23 || new_clubs == 25) << new_clubs;
  // Every game of 20 + 3 x 24 + 22 clubs meeting twice and the three play-offs' semi-finals over
  // two legs and their finals; then England's five cups, each filled for the new season and played
  // to its winner: one tie for every club knocked out, each tie one match, a match and its replays
  // (at most one, or two in the FA trophy) or two legs (the semi-finals of the league cup and the FA
  // trophy, and the lower-league trophy's section finals).
  struct CUP_LINE {
    const char* name;
    int clubs;       // as the new season starts (the lower-league trophy: each section)
    int sections;
    int most_matches;  // a tie's
  };
  const CUP_LINE cups[] = {{"English FA Cup", 152, 1, 2},          {"English League Cup", 92, 1, 1},
                           {"English Autoglass Trophy", 28, 2, 1}, {"English Charity Shield", 2, 1, 1},
                           {"English FA Trophy", 32, 1, 3}};
  long fewest = 2498 + 15 + 6, most = 2498 + 15 + 6;
  for (const CUP_LINE& cup : cups) {
    const std::string line = std::string(cup.name) + " 2002/3: " + std::to_string(cup.clubs) + " clubs";
    EXPECT_NE(output.find(line), std::string::npos) << line;
    EXPECT_EQ(output.find(std::string(cup.name) + " 2002/3: " + std::to_string(cup.clubs) + " clubs, last season's winner none"),
              std::string::npos);
    const int ties = cup.clubs * cup.sections - 1;
    fewest += ties;
    most += ties * cup.most_matches;
  }
  const size_t played = output.rfind(" time slots, ");
  ASSERT_NE(played, std::string::npos);
  const long fixtures = std::atol(output.c_str() + played + 13);
  EXPECT_GE(fixtures, fewest);
  EXPECT_LE(fixtures, most);
  // The clubs' reserve sides play their own matches beside them.
  EXPECT_GT(count_lines_with(output, " (Reserve)\n"), 1000);
  // The computer clubs arrange friendlies before the season, and play them.
  EXPECT_GT(count_lines_with(output, " (Friendly)\n"), 20);
  // Once the game has started, every league and cup match of the foreground nation is played in
  // full mode and marked so; reserve matches nobody scouts are played quick.
  std::map<std::string, PRINTED_MODES> modes = printed_modes(output);
  EXPECT_GE(modes[""].full, fewest);
  EXPECT_EQ(modes[""].quick, 0);
  EXPECT_GT(modes["Reserve"].quick, 1000);
  EXPECT_EQ(modes["Reserve"].full, 0);
  expect_careers_kept_the_population(output);
}

// The clubs of Portugal carry accents: their names are printed in UTF-8, not as the game's bytes.
TEST(HeadlessRun, NamesArePrintedInUtf8) {
  test::TempFolder folder;
  test::write_file(folder.file("portugal.cfg"), "FOREGROUND_LEAGUES=POR\n");
  std::string errors, output;
  ASSERT_EQ(test::run_program(test::game_program("kz0102"),
                              {"-nosound", "-seed", "7", "-autosetup", folder.file("portugal.cfg"), "-autoplay", "7"},
                              headless_environment(folder), &errors, &output),
            0)
      << errors;
  EXPECT_TRUE(has_non_ascii(output)) << output;
  EXPECT_TRUE(valid_utf8(output));
}

// With ON_HOLIDAY=YES the play-now manager takes a club and stays away: the days play on without
// his screens, and each headline he receives is printed.
TEST(HeadlessRun, AManagerOnHolidayIsToldTheNewsAsTheDaysPlayOn) {
  test::TempFolder folder;
  test::write_file(folder.file("holiday.cfg"), "DATABASE=NORMAL\nFOREGROUND_LEAGUES=ENG\nON_HOLIDAY=YES\n");
  std::string errors, output;
  ASSERT_EQ(test::run_program(test::game_program("kz0102"),
                              {"-nosound", "-seed", "7", "-autosetup", folder.file("holiday.cfg"), "-autoplay", "10"},
                              headless_environment(folder), &errors, &output),
            0)
      << errors;
  EXPECT_EQ(count_lines_with(output, "On holiday: "), 1) << output;
  EXPECT_EQ(output.find("On holiday: ?"), std::string::npos);
  EXPECT_EQ(output.find(", manager of no club"), std::string::npos);
  EXPECT_GT(count_lines_with(output, "\n  News: "), 0) << output;
  EXPECT_NE(output.find("Played 10 days"), std::string::npos) << output;
}

TEST(HeadlessRun, WithoutAGameTheRunFails) {
  test::TempFolder folder;
  test::write_file(folder.file("nothing.cfg"), "DATABASE=NORMAL\n");
  std::string errors;
  for (const std::string& setup : {folder.file("nothing.cfg"), folder.file("missing.cfg")}) {
    EXPECT_NE(test::run_program(test::game_program("kz0102"), {"-nosound", "-autosetup", setup, "-autoplay", "3"},
                                headless_environment(folder), &errors),
              0)
        << setup;
    EXPECT_NE(errors.find("-autoplay: no game"), std::string::npos) << errors;
  }
}

}  // namespace
