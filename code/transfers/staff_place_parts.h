// The parts of each staff copy place's test that do not depend on the searching club
// (staff_place_parts), kept for every nation row the copy's searches ask with: the clubs of one
// nation share them, however their searches interleave with other nations'. A place is worked out
// the first time a search asks for it, and again after the copy's writers tell of a change; a new
// copy starts afresh.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct CANDIDATE_MARKET;
struct POOL_FACTS;

class STAFF_PLACE_PARTS {
 public:
  static constexpr uint8_t UNKNOWN = 0xFF;
  // The parts by place of the copy (`count` places, built as copy number `copy`) for the nation row
  // (`size` bytes), UNKNOWN where not worked out yet.
  uint8_t* row(const uint8_t* nations, size_t size, uint32_t copy, int count);
  // The place's facts or market facts changed: it is worked out again in every row.
  void place_changed(int place);
  void forget() { rows_.clear(); }
  // A checking run: every part kept comes to what the copy's place gives now (ends the run if not).
  void check(const POOL_FACTS* facts, const CANDIDATE_MARKET* market) const;

 private:
  struct ROW {
    std::vector<uint8_t> nations;
    std::vector<uint8_t> parts;
  };
  uint32_t copy_ = 0;
  int count_ = 0;
  std::vector<ROW> rows_;
};
