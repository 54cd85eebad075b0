// The ratings of players at a club's positions (team selection's rating at a bare position) that a
// window's searches worked out, by person, for one club and set of positions at a time (a club's
// needs are searched one after another, and a need searched again in the window rates the same
// people): kept for the next rating of the same person there with the same options through the
// same judge. The rating reads only records that stay as they are in a window unless its writers
// tell it; what a told change touches is forgotten.
//
// The threshold a rating is asked with only cuts it short: one that reaches it is the full
// rating, which answers any later ask of a threshold as low or none; one cut short (or that
// cannot be worked out at all) answers any ask of a threshold as high. A full rating kept with
// the highest threshold that leaves it whole answers every ask: those above that threshold with
// what a rating cut short gives.
//
// The ratings of one club's positions are a few hundred people: they are kept in a small table by
// person (open addressing), which stays in the cache where a table of everyone would not.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct STAFF;

class PLAYER_RATING_MEMO {
 public:
  PLAYER_RATING_MEMO() : slots_(FIRST_SLOTS) {}

  // Ratings are asked for the club at the positions: those kept for another club or other
  // positions are forgotten.
  void begin(int32_t club, int32_t positions) {
    if (club != club_ || positions != positions_) forget();
    club_ = club;
    positions_ = positions;
  }
  // Asks for the person's first slot ahead of a recall (only the speed depends on it).
  [[gnu::always_inline]] void prefetch(int32_t person) const { __builtin_prefetch(&slots_[home(person)]); }
  // The rating kept for the person, when it answers an ask with the options, the judge and the
  // threshold (negative: none).
  bool recall(int32_t person, int32_t options, const STAFF* judge, int32_t threshold, int32_t* rating) const {
    const KEPT* k = find(person);
    if (!k || k->options != options || k->judge != judge) return false;
    const bool answers = k->cut_short ? k->threshold < 0 || threshold >= k->threshold
                                      : threshold < 0 || threshold <= k->threshold;
    if (answers) *rating = k->rating;
    if (!answers && k->whole) *rating = cut_;
    return answers || k->whole;
  }
  // Keeps the rating worked out for the person with the options, the judge and the threshold;
  // `cut_short`: it answered that it was cut short, or could not be worked out at all.
  void keep(int32_t person, int32_t options, const STAFF* judge, int32_t threshold, int32_t rating, bool cut_short) {
    put({person, rating, threshold, options, judge, stamp_, false, cut_short, false});
  }
  // Keeps a full rating with the highest threshold that leaves it whole (`reach`); an ask above it
  // is answered with `cut`, what a rating cut short gives.
  void keep_whole(int32_t person, int32_t options, const STAFF* judge, int32_t reach, int32_t rating, int32_t cut) {
    cut_ = cut;
    put({person, rating, reach, options, judge, stamp_, false, false, true});
  }
  // Forgets the person's rating. An empty memo (as it mostly is when the match days tell of their
  // players) has nobody to forget: its table, far larger than the cache, is not read.
  void forget_person(int32_t person) {
    if (used_ == 0) return;
    if (KEPT* k = find(person)) k->gone = true;
  }
  // Forgets every rating kept.
  void forget() {
    if (++stamp_ == 0) ++stamp_;  // 0 marks the slots never used
    used_ = 0;
    club_ = positions_ = -1;
  }

 private:
  // A slot is empty unless its stamp is the memo's; a person's forgotten alone stays in use, gone,
  // so that the people after him in the probe are found. Aligned to its size, so that a slot lies
  // in one line (the table's memory, as it comes, starts 16 bytes into one, which left every other
  // slot's stamp on the line after its person) and a recall of it asked for ahead finds it whole.
  struct alignas(32) KEPT {
    int32_t person = -1;
    int32_t rating = 0;
    int32_t threshold = 0;
    int32_t options = 0;
    const STAFF* judge = nullptr;
    uint32_t stamp = 0;
    bool gone = false;
    bool cut_short = false;
    bool whole = false;  // threshold is the highest that leaves the full rating whole
  };
  void put(const KEPT& kept) {
    if (KEPT* k = find(kept.person)) {
      *k = kept;
      return;
    }
    if (2 * (used_ + 1) > slots_.size()) grow();
    KEPT& k = slots_[free_slot(kept.person)];
    if (k.stamp != stamp_) ++used_;
    k = kept;
  }
  static_assert(sizeof(KEPT) == 32, "a slot takes half a line");
  static constexpr size_t FIRST_SLOTS = 1024;  // a power of two

  size_t home(int32_t person) const { return (static_cast<uint32_t>(person) * 2654435761u) & (slots_.size() - 1); }
  const KEPT* find(int32_t person) const {
    for (size_t at = home(person);; at = (at + 1) & (slots_.size() - 1)) {
      const KEPT& k = slots_[at];
      if (k.stamp != stamp_) return nullptr;
      if (k.person == person && !k.gone) return &k;
    }
  }
  KEPT* find(int32_t person) { return const_cast<KEPT*>(static_cast<const PLAYER_RATING_MEMO*>(this)->find(person)); }
  // The first empty or gone slot of the person's probe.
  size_t free_slot(int32_t person) const {
    size_t at = home(person);
    while (slots_[at].stamp == stamp_ && !slots_[at].gone) at = (at + 1) & (slots_.size() - 1);
    return at;
  }
  // Twice the slots, the ratings still kept moved over.
  void grow() {
    std::vector<KEPT> old(slots_.size() * 2);
    old.swap(slots_);
    const uint32_t stamp = stamp_;
    used_ = 0;
    for (const KEPT& k : old) {
      if (k.stamp != stamp || k.gone) continue;
      slots_[free_slot(k.person)] = k;
      ++used_;
    }
  }

  int32_t club_ = -1;
  int32_t positions_ = -1;
  int32_t cut_ = 0;  // what keep_whole was told a rating cut short gives
  uint32_t stamp_ = 1;  // a slot is in use while its stamp is this
  size_t used_ = 0;     // slots in use (kept or gone)
  std::vector<KEPT> slots_;
};
