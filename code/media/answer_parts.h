// What the manager's answers to the press and their consequences share: the manager's judgement
// values, the chairman's weight, the club's form and the three confidences kept by the job market.
#pragma once
#include <cstdint>

struct CLUB;
struct NON_PLAYER;
struct STAFF;
struct STAFF_CONTRACT;

namespace media {

// The manager's non-playing values the answers weigh: man management, discipline (and its raw
// byte), motivating, and the raw patience and closing-down bytes.
struct JUDGEMENT {
  int man_management = 0;
  int discipline = 0;
  int discipline_raw = 0;
  int motivating = 0;
  int patience = 0;
  int closing_down = 0;
};
JUDGEMENT judgement_of(const NON_PLAYER* non_player);

// The chairman's weight: (ambition - 10) x 0.05 + 1, or `without` when the club has none.
double chairman_factor(const CLUB* club, double without);
// Whether the club's stories have consequences: a national side, or a division that is running
// and keeps statistics.
bool club_in_play(const CLUB* club);
// The club's form in its division (0 for a national side or without statistics).
double club_form(const CLUB* club);
// Whether the club's entry in its division's statistics exists and has fewer than 25 games.
bool early_in_season(const CLUB* club);

// The confidences in the manager kept in the club's record of the job market, each within
// 1..10,000: the chairman's, the club's and the squad's.
enum class CONFIDENCE { CHAIRMAN, CLUB, SQUAD };
void move_confidence(CLUB* club, CONFIDENCE which, int change);
// The expectation word of the club's record; 0 without one. Writes go through the copy.
uint16_t expectations_of(const CLUB* club);
void set_expectations(CLUB* club, uint16_t value);

STAFF_CONTRACT* contract_at(const STAFF* person, const CLUB* club);
// A morale nudge of the player (nothing without a playing record).
void nudge(STAFF* person, int step);

}  // namespace media
