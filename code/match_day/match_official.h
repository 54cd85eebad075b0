#pragma once
// The referee inside one match. Only the record is in place yet; the decisions (fouls, offences,
// cards, offside) and the decision score come with the officials.
#include <cstdint>

class KZ3_MATCH_ENGINE;
struct OFFICIAL;

class MATCH_OFFICIAL {
 public:
  MATCH_OFFICIAL() = default;
  MATCH_OFFICIAL(const MATCH_OFFICIAL&) = delete;
  MATCH_OFFICIAL& operator=(const MATCH_OFFICIAL&) = delete;

  KZ3_MATCH_ENGINE* engine = nullptr;
  OFFICIAL* official = nullptr;  // null when the match has no referee
  int16_t score = 0;             // the decision score
};
