// The watched players' ring of matches and the scout report's matches oldest first.
#include "code/search/watched_player.h"

#include "code/search/player_search.h"

const WATCHED_PLAYER* (*player_search_club_watch_entry)(const PLAYER_SEARCH&, const STAFF*) =
    [](const PLAYER_SEARCH&, const STAFF*) -> const WATCHED_PLAYER* { return nullptr; };

const WATCHED_MATCH* WATCHED_PLAYER::get_match(int k) const {
  if (k < 0 || k >= ring_count || ring_count > WATCHED_MATCHES) return nullptr;
  return &ring[(ring_start + k) % WATCHED_MATCHES];
}

const WATCHED_MATCH* PLAYER_SEARCH::report_match(const WATCHED_PLAYER* report, int n) {
  return report ? report->get_match(n) : nullptr;
}
