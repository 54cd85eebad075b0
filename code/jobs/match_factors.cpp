// The chairman match's factors kept for a search (see match_factors.h); a checking run
// (KZ_CHECK_CANDIDATE_FACTS=1) works each kept one out again and ends the run if the two part.
#include "code/jobs/match_factors.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/system.h"

namespace {

double plain_factor(double v, const double* d, int i, int k) { return 1 - k / (v * d[i]); }

}  // namespace

void MATCH_FACTORS::start(int row, double v, const double* d) {
  row_ = row;
  v_ = v;
  for (int i = 0; i < ATTRIBUTES; ++i)
    for (int k = 0; k < KEPT; ++k) kept_[i][k] = plain_factor(v, d, i, k);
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
