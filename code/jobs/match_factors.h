// The factors of a job candidate's match with the chairman, 1 - k / (v d) for each of the nine
// compared attributes and a difference k between the two men's ratings, kept for the last divisor
// row and chairman's weight asked: a search rates all its candidates for one job at one club with
// one chairman, so the divisions are done once a search in place of once a candidate. The first
// ask of a row and weight works out all of its kept factors at once (the row and weight change a
// few times a season's day), so that a kept one is read without asking whether it is known.
#pragma once
#include <cstdint>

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

 private:
  void start(int row, double v, const double* d);
  double work_out(int row, double v, const double* d, int i, int k);

  int row_ = -1;
  double v_ = 0;
  bool check_;
  double kept_[ATTRIBUTES][KEPT] = {};
};

// The factors of the thread's ratings (checked when KZ_CHECK_CANDIDATE_FACTS is on at the first).
MATCH_FACTORS& match_factors();
