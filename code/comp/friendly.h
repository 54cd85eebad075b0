#pragma once
// The friendlies: one object owns every friendly match, tour and friendly tournament; the
// friendly tournaments use the last 127 competition records. Statistics, records, prize money and
// rankings treat the friendly competitions apart.
#include <cstdint>

struct CLUB_COMP;

class FRIENDLY {
 public:
  // The "Friendly" record or a friendly tournament's (an id among the last 127).
  static bool is_friendly_comp(const CLUB_COMP* record);
  // The "Friendly" record itself.
  static bool is_self(const CLUB_COMP* record);
  // The first competition id of the friendly tournaments.
  static int32_t first_tournament_id();
};
