// The lists a player table's copy keeps of its places as it grows, so that the scan of a player
// search passes over untouched the many places its plain tests can only pass over: those known away
// from home by their facts alone, and by nation those at home at its clubs or by their own nation.
#pragma once
#include <cstdint>
#include <vector>

struct POOL_FACTS;

// The bars of reputation by which a club knows a player away from home: a prospect's need's and
// every other need's (the lists by bar follow them in order).
constexpr int16_t SCAN_LIST_BARS[] = {1750, 2750};

// A copy walked only a few times (as a day's searches walk most) is scanned place by place: listing
// its places would cost more than the scans it spares. The lists are begun at the copy's next walk
// after this many.
constexpr int SCAN_LISTS_AFTER_WALKS = 16;

// The oldest a prospect's need takes: the lists mark the places such a need may keep.
constexpr uint8_t SCAN_YOUNG_AGE = 23;

// One set of lists over the copy's places (every place, or the young ones only), each place by its
// turn in the set.
struct SCAN_LIST_SET {
  // By bar: the places whose facts may leave them to a search of that bar or more, whatever the
  // club: no id, the record to be read, or a player capped or of the bar's world reputation.
  std::vector<int32_t> known[2];
  // By nation index: the other places of a player of that nation or at one of its clubs.
  std::vector<std::vector<int32_t>> at_home;
  std::vector<int32_t> ids;  // by turn: his id, for the width's test of places in a row

  void clear();
  // The set's next place holds `p`.
  void add(const POOL_FACTS& p);

 private:
  std::vector<int32_t>& at_home_of(int16_t nation);  // grown to hold the nation's list
};

struct PLAIN_SCAN_LISTS {
  SCAN_LIST_SET all;  // of every place: a place's turn in it is the place
  // Of the places a need that takes nobody older than SCAN_YOUNG_AGE may keep (a player of that age
  // or younger, or the record to be read), and by turn in it, the place.
  SCAN_LIST_SET young;
  std::vector<int32_t> young_places;
  // By block of 64 places, a bit a place: one in the young set.
  std::vector<uint64_t> young_bits;
  int listed = 0;  // the copy's first places listed
  int walks = 0;   // the walks of the copy since it was begun

  // Empties the lists (a copy begun afresh); the room is kept for the next copy.
  void clear();
  // A walk of the copy `places` up to `end` (within the copy): the lists, grown to list the places
  // up to there, or null while the copy has had no more walks than `after_walks`.
  const PLAIN_SCAN_LISTS* for_walk(const POOL_FACTS* places, int end, int after_walks = SCAN_LISTS_AFTER_WALKS);

 private:
  // The copy's next place, `place`, holds `p`.
  void add(int32_t place, const POOL_FACTS& p);
};
