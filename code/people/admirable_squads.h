// The clubs whose squads hold nobody a team-mate could admire, as one day's people walk finds
// them, so that the walk asks each such squad once a day rather than once for each of its players.
// A club is looked at when the walk first asks of it. A player whose reputation or ability rose
// during his own day sends the clubs he plays for back to unknown; nothing else the walk does
// raises a squad member's figures or lowers a club's reputation. With KZ_CHECK_ADMIRED set every
// kept answer of nobody is worked out again, and the run ends with an error box on a difference.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <vector>

struct CLUB;

class ADMIRABLE_SQUADS {
 public:
  // A new walk: every club unknown.
  void start(int32_t club_count);
  // Whether nobody in the club's squad could be admired (staff_squad_has_admirable is false). A
  // squad kept as holding somebody is looked at in full by the asker, so a kept answer goes stale
  // safely that way only.
  bool none(const CLUB* club);
  // A player's figures rose: his clubs are looked at again when next asked of.
  void figures_rose(std::initializer_list<const CLUB*> clubs);

 private:
  enum : uint8_t { UNKNOWN, SOMEONE, NOBODY };
  std::vector<uint8_t> squads_;  // by club id
};
