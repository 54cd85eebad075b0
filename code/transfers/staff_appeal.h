// What a club's appeal for a staff job reads of the club alone, apart from the person it is weighed
// for: a search that rates many people for one club's job works it out once and keeps it.
#pragma once
#include <cstdint>

struct CLUB;
struct STAFF;

struct CLUB_APPEAL {
  const CLUB* club = nullptr;  // whose figures these are; null: none worked out yet
  bool current = false;        // as the person's own club (else as the club that wants him)
  bool manager_wanted = false; // for a manager's job: the board does not adjust the manager's term
  bool in_comp = false;        // in, or qualified for, a continental competition
  bool board_adjust = false;   // the board's figure adjusts the manager's term
  bool national = false;
  bool second = false;         // a second national side
  int32_t division = 0;        // the division term
  int32_t board = 0;           // the board's figure
  int32_t manager = 0;         // the manager's term (as his own club), 0 (as another)
  int32_t standing = 0;        // the term of its reputation, recorded reputation and finances
  int32_t city = 0;            // the city term
  double comp = 0;             // the competition term
  const STAFF* seen_manager = nullptr;  // its manager with a non-playing record, as the person sees him

  bool operator==(const CLUB_APPEAL&) const = default;
};

// The club's figures for a job (a manager's with `manager_wanted`), as the person's own club
// (`current`) or as the club that wants him.
CLUB_APPEAL club_appeal(const CLUB& club, bool current, bool manager_wanted);
