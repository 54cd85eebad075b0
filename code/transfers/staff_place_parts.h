// The parts of each staff copy place's test that do not depend on the searching club
// (staff_place_parts), kept for every nation row the copy's searches ask with: the clubs of one
// nation share them, however their searches interleave with other nations'. The parts are kept as
// rows of bits, so that a search puts them together with its own tests a word of places at a time.
// A place is worked out the first time a search asks for it, and again after the copy's writers
// tell of a change. A new copy keeps, in every row, the parts of each place whose facts and market
// facts read the same as those the place of the old copy at the same index had (the parts are
// worked out from them and the nation row alone): most copies are the old one re-ordered, and
// most places keep what they read, whoever is in them.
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
  // The rows of the nation row (`size` bytes) for the copy (its `facts` and `market`, `count`
  // places, built as copy number `copy`); a row not asked for before has no place worked out.
  ROWS& rows(const uint8_t* nations, size_t size, uint32_t copy, int count, const POOL_FACTS* facts,
             const CANDIDATE_MARKET* market);
  // Works out in the rows of the nation row the places of the word (`word` of the rows) whose bits
  // are set in `wanted` and are not known yet, from the copy's facts and market facts.
  void work_out(ROWS& rows, const uint8_t* nations, size_t word, uint64_t wanted, const POOL_FACTS* facts,
                const CANDIDATE_MARKET* market);
  // The place's facts or market facts changed: it is worked out again in every row.
  void place_changed(int place);
  void forget() {
    in_use_ = 0;
    read_.clear();
  }
  // A checking run: every part kept comes to what the copy's place gives now (ends the run if not).
  void check(const POOL_FACTS* facts, const CANDIDATE_MARKET* market) const;

 private:
  struct ROW {
    std::vector<uint8_t> nations;
    ROWS rows;
  };
  // Reads the word's places in `places` of their facts and market facts. Those among them that read
  // otherwise than what was kept for their places before.
  uint64_t read_places(size_t word, uint64_t places, const POOL_FACTS* facts, const CANDIDATE_MARKET* market);
  // A new copy (`count` places): the places read of the old one keep what they read, and their
  // parts in every row, where the new copy's place at the same index reads the same; the rest are
  // worked out afresh when asked.
  void carry(const POOL_FACTS* facts, const CANDIDATE_MARKET* market, int count);
  // The row of the nation row, taken from the rows not in use (their storage kept) when new.
  ROWS& row_of(const uint8_t* nations, size_t size);

  // Beyond so many nation rows a new copy starts with none (the clubs of most nations search in
  // some copies only, so the rows are kept over many copies).
  static constexpr size_t MOST_ROWS = 128;

  uint32_t copy_ = 0;
  int count_ = 0;
  std::vector<ROW> rows_;  // the first in_use_ are the rows; the rest keep their storage
  size_t in_use_ = 0;
  // What a place's parts read of his facts and market facts, whatever the nation row, kept from the
  // first row that asks for the place until a told change or a new copy whose place at the same
  // index reads otherwise (read_ the places that hold it): the places of his nation and of his
  // club's nation in a row (0 for one not plain), and as bits whether he is plain, whether he
  // is drawn for in vain wherever his nation needs no permit, whether he is plain with neither a
  // second nation nor a national job (barred wherever his nation needs a permit), whether he is
  // plain with nothing waiting for him (settled wherever his nation needs no permit) and whether
  // he is under 23.
  std::vector<int32_t> nation_at_, club_at_;
  std::vector<uint64_t> read_, plain_, in_vain_, unfreed_, calm_, young_;
};
