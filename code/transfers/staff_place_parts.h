// The parts of each staff copy place's test that do not depend on the searching club
// (staff_place_parts), kept for every nation row the copy's searches ask with: the clubs of one
// nation share them, however their searches interleave with other nations'. The parts are kept as
// rows of bits, so that a search puts them together with its own tests a word of places at a time.
// A place is worked out the first time a search asks for it, and again after the copy's writers
// tell of a change; a new copy starts afresh.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct CANDIDATE_MARKET;
struct POOL_FACTS;

class STAFF_PLACE_PARTS {
 public:
  // One nation row's parts, a bit a place (the place's bit i % 64 of word i / 64): which places are
  // worked out, and of those which have each part (STAFF_PART_MAY_BE_UNKNOWN ...).
  struct ROWS {
    std::vector<uint64_t> known, may_be_unknown, on_continent, club_on_continent, drawn_in_vain, barred, barred_young,
        settled, young;
  };
  // The rows of the nation row (`size` bytes) for the copy (`count` places, built as copy number
  // `copy`); a row not asked for before has no place worked out.
  ROWS& rows(const uint8_t* nations, size_t size, uint32_t copy, int count);
  // Works out in the rows of the nation row the places of the word (`word` of the rows) whose bits
  // are set in `wanted` and are not known yet, from the copy's facts and market facts.
  void work_out(ROWS& rows, const uint8_t* nations, size_t word, uint64_t wanted, const POOL_FACTS* facts,
                const CANDIDATE_MARKET* market);
  // The place's facts or market facts changed: it is worked out again in every row.
  void place_changed(int place);
  void forget() {
    rows_.clear();
    read_.clear();
  }
  // A checking run: every part kept comes to what the copy's place gives now (ends the run if not).
  void check(const POOL_FACTS* facts, const CANDIDATE_MARKET* market) const;

 private:
  struct ROW {
    std::vector<uint8_t> nations;
    ROWS rows;
  };
  // Works out what the word's places in `places` read of their facts and market facts.
  void read_places(size_t word, uint64_t places, const POOL_FACTS* facts, const CANDIDATE_MARKET* market);

  uint32_t copy_ = 0;
  int count_ = 0;
  std::vector<ROW> rows_;
  // What a place's parts read of his facts and market facts, whatever the nation row, kept from the
  // first row that asks for the place until a told change: the places of his nation and of his
  // club's nation in a row (0 for one not plain), and as bits whether he is plain, whether he
  // is drawn for in vain wherever his nation needs no permit, whether he is plain with neither a
  // second nation nor a national job (barred wherever his nation needs a permit), whether he is
  // plain with nothing waiting for him (settled wherever his nation needs no permit) and whether
  // he is under 23.
  std::vector<int32_t> nation_at_, club_at_;
  std::vector<uint64_t> read_, plain_, in_vain_, unfreed_, calm_, young_;
};
