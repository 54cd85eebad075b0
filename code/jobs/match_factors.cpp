// The chairman match's factors kept for a search (see match_factors.h); a checking run
// (KZ_CHECK_CANDIDATE_FACTS=1) works each kept one out again and ends the run if the two part.
#include "code/jobs/match_factors.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/system.h"

namespace {

double plain_factor(double v, const double* d, int i, int k) { return 1 - k / (v * d[i]); }

int difference(int a, int b) { return a < b ? b - a : a - b; }

}  // namespace

void MATCH_FACTORS::start(int row, double v, const double* d) {
  row_ = row;
  v_ = v;
  chairman_kept_ = false;
  for (int i = 0; i < ATTRIBUTES; ++i)
    for (int k = 0; k < KEPT; ++k) kept_[i][k] = plain_factor(v, d, i, k);
}

void MATCH_FACTORS::keep_chairman(double v, const double* d, const MATCH_KEY& key, const uint8_t* record,
                                  const int* places) {
  for (int i = 0; i < ATTRIBUTES; ++i)
    for (int b = 0; b < KEPT; ++b) {
      const int k = difference(record[places[i]], b);
      by_rating_[i][b] = k < KEPT ? kept_[i][k] : plain_factor(v, d, i, k);
    }
  chairman_ = key;
  chairman_kept_ = true;
}

void MATCH_FACTORS::check_chairman(double v, const double* d, const uint8_t* record, const int* places) const {
  for (int i = 0; i < ATTRIBUTES; ++i)
    for (int b = 0; b < KEPT; ++b) {
      const double plain = plain_factor(v, d, i, difference(record[places[i]], b));
      if (std::memcmp(&plain, &by_rating_[i][b], sizeof plain) == 0) continue;
      std::fprintf(stderr, "the chairman match's factor %d for a candidate rated %d kept %.17g where worked out %.17g\n",
                   i, b, by_rating_[i][b], plain);
      std::abort();
    }
}

double MATCH_FACTORS::work_out(int row, double v, const double* d, int i, int k) {
  if (k >= KEPT || i < 0 || i >= ATTRIBUTES) return plain_factor(v, d, i, k);
  // A weight is never -0.0 (nor NaN), so == tells the weights apart.
  if (row != row_ || v != v_) start(row, v, d);
  if (check_) {
    const double plain = plain_factor(v, d, i, k);
    if (std::memcmp(&plain, &kept_[i][k], sizeof plain) != 0) {
      std::fprintf(stderr, "the chairman match's factor %d for a difference of %d kept %.17g where worked out %.17g\n",
                   i, k, kept_[i][k], plain);
      std::abort();
    }
  }
  return kept_[i][k];
}

MATCH_FACTORS& match_factors() {
  thread_local MATCH_FACTORS factors{platform::env_switch_on("KZ_CHECK_CANDIDATE_FACTS")};
  return factors;
}
