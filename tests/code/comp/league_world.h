#pragma once
// Leagues for the league tests, on the competition world (tests/code/comp/comp_world.h): a LEAGUE
// of the first `clubs` clubs in table order with a weekly calendar, and fixtures to play into it.
#include <cstdint>
#include <initializer_list>

#include "code/comp/fixture.h"
#include "code/comp/league.h"

namespace test {

class TestLeague : public LEAGUE {
 public:
  // Clubs first_club.. in table order, `meetings` meetings, 3 points a win, the tie-break codes;
  // a calendar of meetings x (even count - 1) Saturdays from 4 August 2001.
  TestLeague(int clubs, int meetings = 2, std::initializer_list<uint8_t> codes = {TIE_GOAL_DIFFERENCE, TIE_GOALS},
             CLUB_COMP* record = nullptr, int first_club = 0);
  ~TestLeague() override;
  // A played fixture between two clubs (full-time goals).
  FIXTURE result(CLUB* home, CLUB* away, int home_goals, int away_goals) const;
  // Plays it into the table.
  void play(CLUB* home, CLUB* away, int home_goals, int away_goals);
  // Sets a row's totals: points and games played (all counted as home games, goals none).
  void set_row(int row, int points, int played);
};

}  // namespace test
