// The nation's standing rule of a staff job's rating asked of a window's facts: at a club of more
// than 4,750, a person foreign to the club's nation, from a nation of a lower standing than the
// club's (his club's nation's counting, if higher), at no club of its nation nor at one of more
// than 6,749 and no manager now, suits no job there whatever his score. The rating asks it before
// anything else, so a staff search passes such a candidate over without reading his records.
// Only a person whose nation makes him foreign there whatever his contracts (and who has no second
// nation) is answered from the facts; the rest are left to the rating.
#pragma once
#include <cstdint>
#include <vector>

#include "code/transfers/shortlists.h"

struct CLUB;

// The score a staff job's rating gives a person who suits no job at the club.
constexpr int STAFF_UNSUITABLE = -10000;

// The bits of a nation in a club's standing row (by nation index + 1, 0 for none).
constexpr uint8_t STANDING_FOREIGN_BELOW = 0x01;  // its people are foreign at the club and its standing is below the club's
constexpr uint8_t STANDING_BELOW = 0x02;          // its standing (none: the least) is below the club's

struct STAFF_STANDING_RULE {
  const uint8_t* row = nullptr;  // the club's standing row; null: the rule is not asked
  int16_t home = -1;             // the club's nation's index

  // Whether the facts of a person and his market facts answer him unsuitable at the club by the
  // rule (his club's reputation read from its record).
  [[gnu::always_inline]] bool unsuitable(const CANDIDATE_FACTS& f, const CANDIDATE_MARKET& m) const {
    constexpr uint8_t ASKED = CANDIDATE_READ_RECORD | CANDIDATE_SECOND_NATION | CANDIDATE_MANAGES;
    if (!row || (f.flags & ASKED) || !(row[f.nation + 1] & STANDING_FOREIGN_BELOW) ||
        !(row[f.club_nation + 1] & STANDING_BELOW))
      return false;
    return m.club < 0 || (f.club_nation != home && his_club_below(m.club));
  }

 private:
  // Whether the club of the id is of 6,749 or less (false for one outside the clubs).
  static bool his_club_below(int32_t club);
};

// The rule for the club with its nation_row `nations`, its standing row put into `row` (the rule
// is not asked of a club of 4,750 or less, nor without a nation row).
STAFF_STANDING_RULE staff_standing_rule(const CLUB& club, const uint8_t* nations, std::vector<uint8_t>& row);
