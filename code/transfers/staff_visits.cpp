// The places of the window's copy of the staff table a staff search looks at in full, from what
// the club's last staff search kept of each place.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "code/transfers/shortlists.h"
#include "code/transfers/staff_draws.h"

int SHORTLIST_MANAGER::staff_visits(const STAFF_DRAW_TEST& test, int32_t pay_bar, std::vector<int32_t>& visits,
                                    std::vector<int32_t>& draws_before, int32_t* draws_after) {
  return staff_places_.visits(test, pool_copies_, pool_facts_.data(), pool_market_.data(), pool_keys_.data(),
                              static_cast<int>(pool_facts_.size()), pay_bar, visits, draws_before, draws_after);
}

void SHORTLIST_MANAGER::check_staff_visits(const STAFF_DRAW_TEST& test, int32_t pay_bar) {
  std::vector<int32_t> kept, kept_draws, visits, draws;
  int32_t kept_after = 0, after = 0;
  const int n = staff_visits(test, pay_bar, kept, kept_draws, &kept_after);
  staff_places_.check(pool_facts_.data(), pool_market_.data());
  visits.resize(pool_facts_.size());
  const int count = staff_pool_visits(pay_bar, visits);
  const int full = staff_full_visits(test, pool_facts_.data(), pool_market_.data(), visits, count, draws, &after);
  const auto same = [&](int i) { return visits[static_cast<size_t>(i)] == kept[static_cast<size_t>(i)] &&
                                        draws[static_cast<size_t>(i)] == kept_draws[static_cast<size_t>(i)]; };
  bool agree = n == full && after == kept_after;
  for (int i = 0; agree && i < n; ++i) agree = same(i);
  if (agree) return;
  std::fprintf(stderr, "a staff search of club %d kept %d places to look at (%d draws after) where the copy gives %d (%d)\n",
               test.club, n, kept_after, full, after);
  std::abort();
}
