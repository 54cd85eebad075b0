// The places of a window's copy of a player table that a player search looks at, from the rows of
// bits kept of the copy's places.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "code/transfers/player_plain_test.h"
#include "code/transfers/shortlists.h"

int SHORTLIST_MANAGER::player_plain_visits(int kind, const PLAYER_PLAIN_TEST& t, int end, int32_t* out) {
  if (kind < 0 || kind >= CANDIDATE_STAFF_KIND) return 0;
  PLAYER_COPY& copy = player_copies_[kind];
  return copy.rows.visits(t, copy.places.data(), static_cast<int>(copy.places.size()), end, moved_.data(),
                          moved_.size(), out);
}

void SHORTLIST_MANAGER::check_player_plain_visits(int kind, const PLAYER_PLAIN_TEST& t, int end) {
  if (kind < 0 || kind >= CANDIDATE_STAFF_KIND) return;
  const std::vector<POOL_FACTS>& places = player_copies_[kind].places;
  std::vector<int32_t> kept(places.size()), afresh;
  kept.resize(static_cast<size_t>(player_plain_visits(kind, t, end, kept.data())));
  for (int i = 0; i < end && i < static_cast<int>(places.size()); ++i) {
    const int32_t id = places[static_cast<size_t>(i)].person;
    if (!player_plainly_out(t, id, places[static_cast<size_t>(i)].facts) || moved_in_window(id)) afresh.push_back(i);
  }
  if (kept == afresh) return;
  std::fprintf(stderr, "a player search of club %d kept %zu places of table %d to look at where its facts give %zu\n",
               t.club, kept.size(), kind, afresh.size());
  std::abort();
}
