// What a club's appeal for a staff job reads of the club alone, apart from the person it is weighed
// for: a search that rates many people for one club's job works it out once and keeps it, and a
// window keeps each club's as a person's own club.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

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

// What a club's figures as a person's own club read that a window may change: its reputation,
// recorded reputation and crowd, its bank balance (with the reputation, its financial state: fees
// paid and taken in the window move it), its manager and his standing. The rest (its division,
// continental place, competitions, nation and city) moves only on the daily steps, which no window
// holds.
struct HOME_APPEAL_FIGURES {
  int32_t reputation = 0;
  int32_t recorded_reputation = 0;
  int32_t attendance = 0;
  int64_t balance = 0;
  const STAFF* manager = nullptr;
  int32_t manager_reputation = 0;

  bool operator==(const HOME_APPEAL_FIGURES&) const = default;
};
HOME_APPEAL_FIGURES home_appeal_figures(const CLUB& club);

// The clubs' figures as a person's own club (club_appeal with `current`) that the staff ratings of
// a window work out, by club and kind of job (a manager's or another), each kept with its
// HOME_APPEAL_FIGURES and given back while they hold; forgotten as the window opens and closes.
class HOME_CLUB_APPEALS {
 public:
  // The club's figures for the kind of job (worked out when none are kept or its figures moved);
  // a checking run works kept ones out again and ends the run if the two differ.
  const CLUB_APPEAL& of(const CLUB& club, bool manager_wanted, bool checking);
  // Asks for the place of(club, manager_wanted) reads, when it is kept already. Only the speed
  // depends on it.
  void prefetch(const CLUB& club, bool manager_wanted) const;
  void forget() {
    if (++stamp_ == 0) ++stamp_;
  }

 private:
  struct KEPT {
    uint32_t stamp = 0;  // kept while it is the table's
    HOME_APPEAL_FIGURES figures;
    CLUB_APPEAL appeal;
  };
  // The place of the club's figures for the kind of job in kept_ (SIZE_MAX: a club outside the table).
  static size_t place_of(const CLUB& club, bool manager_wanted);
  std::vector<KEPT> kept_;  // two a club place: another's job, a manager's
  uint32_t stamp_ = 1;
  CLUB_APPEAL loose_;  // the answer for a club outside the table
};
