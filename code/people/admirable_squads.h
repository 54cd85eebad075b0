// The clubs whose squads hold nobody a team-mate could admire, as one day's people walk finds
// them, so that the walk asks each such squad once a day rather than once for each of its players;
// and for the other clubs the squad members whose own figures make them admirable, so that whether
// a player looks up to anyone there is asked of those members alone rather than of the whole squad.
// A club is looked at when the walk first asks of it. A player whose reputation or ability rose
// during his own day sends the clubs he plays for back to unknown; nothing else the walk does
// raises a squad member's figures, lowers a club's reputation or brings a player into a squad.
// With KZ_CHECK_ADMIRED set every kept answer is worked out again from the whole squad, and the
// run ends with an error box on a difference.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <vector>

struct CLUB;
struct STAFF;

class ADMIRABLE_SQUADS {
 public:
  // A new walk: every club unknown.
  void start(int32_t club_count);
  // Whether nobody in the club's squad could be admired (staff_squad_has_admirable is false).
  bool none(const CLUB* club);
  // Whether the person looks up to anyone at the club (staff_looks_up_to_anyone), asked of the
  // members kept for it.
  bool looks_up_to_anyone(const STAFF* person, const CLUB* club);
  // A player's figures rose: his clubs are looked at again when next asked of.
  void figures_rose(std::initializer_list<const CLUB*> clubs);

 private:
  enum : uint8_t { UNKNOWN, SOMEONE, NOBODY };
  struct SQUAD {
    uint8_t state = UNKNOWN;
    uint32_t first = 0, count = 0;  // its admirable members in members_
  };
  // The club's entry, looked at when unknown; null for a club outside the table.
  SQUAD* known(const CLUB* club);
  std::vector<SQUAD> squads_;     // by club id
  std::vector<STAFF*> members_;   // each looked-at squad's admirable members, in squad order
};
