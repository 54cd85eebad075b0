// The factors of a job candidate's match with the chairman, 1 - k / (v d) for each of the nine
// compared attributes and a difference k between the two men's ratings, kept for the last divisor
// row and chairman's weight asked: a search rates all its candidates for one job at one club with
// one chairman, so the divisions are done once a search in place of once a candidate. The first
// ask of a row and weight works out all of its kept factors at once (the row and weight change a
// few times a season's day), so that a kept one is read without asking whether it is known.
// The factors of a chairman's nine attributes are kept by the candidate's rating as well, for the
// last chairman asked (told apart by his nine ratings themselves), so that a candidate's match reads
// one factor an attribute without working out the difference.
#pragma once
#include <cstdint>

// The words of a chairman's record that hold his nine compared ratings, every other byte masked to
// 0: two chairmen with the same key have the same nine ratings.
struct MATCH_KEY {
  uint64_t words[3] = {};
  bool operator==(const MATCH_KEY&) const = default;
};

class MATCH_FACTORS {
 public:
  // `check`: every kept factor asked is worked out again and the run ends if the two part.
  explicit MATCH_FACTORS(bool check) : check_(check) {}

  static constexpr int ATTRIBUTES = 9;
  static constexpr int KEPT = 24;  // differences kept (ratings run 1-20; a larger one is worked out each time)

  // The factor of attribute i for the difference k >= 0, with the row's divisors `d` (row `row`,
  // one set of divisors per row) and the chairman's weight v: the same double as 1 - k / (v * d[i]).
  double factor(int row, double v, const double* d, int i, int k) {
    const bool kept = !check_ && k < KEPT && static_cast<unsigned>(i) < ATTRIBUTES && row == row_ && v == v_;
    return kept ? kept_[i][k] : work_out(row, v, d, i, k);
  }
  // Whether the factors kept are the row's with the weight v, and not to be worked out again: a
  // rating that asks all nine of a row once may then take each one known straight from `kept`.
  bool keeps(int row, double v) const { return !check_ && row == row_ && v == v_; }
  // The factor kept for attribute i (below ATTRIBUTES) and the difference k >= 0, when it is kept.
  const double* kept(int i, int k) const { return k < KEPT ? &kept_[i][k] : nullptr; }
  // The factors of the row's nine attributes by the candidate's rating below KEPT, for the chairman
  // with the key whose record's bytes `record` hold his ratings at the places `places`: entry
  // i * KEPT + b is the same double as factor(row, v, d, i, |his rating i - b|). Kept until
  // another row, weight or chairman's key asks; a checking run works each one out again whenever
  // the key finds them kept, and ends the run if the two part.
  const double* by_rating(int row, double v, const double* d, const MATCH_KEY& key, const uint8_t* record,
                          const int* places) {
    if (row != row_ || v != v_) start(row, v, d);
    if (!chairman_kept_ || !(key == chairman_)) keep_chairman(v, d, key, record, places);
    else if (check_) check_chairman(v, d, record, places);
    return by_rating_[0];
  }

 private:
  void start(int row, double v, const double* d);
  double work_out(int row, double v, const double* d, int i, int k);
  void keep_chairman(double v, const double* d, const MATCH_KEY& key, const uint8_t* record, const int* places);
  void check_chairman(double v, const double* d, const uint8_t* record, const int* places) const;

  int row_ = -1;
  double v_ = 0;
  bool check_;
  double kept_[ATTRIBUTES][KEPT] = {};
  bool chairman_kept_ = false;  // by_rating_ holds the factors of the chairman with the key chairman_
  MATCH_KEY chairman_;
  double by_rating_[ATTRIBUTES][KEPT] = {};
};

// The factors of the thread's ratings (checked when KZ_CHECK_CANDIDATE_FACTS is on at the first).
MATCH_FACTORS& match_factors();
