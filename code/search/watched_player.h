// What a scout search that watches a club keeps of each of its players: the last ten matches he
// was seen in (a ring), each with the score, venue, minutes and his match statistics.
#pragma once
#include <cstddef>
#include <cstdint>

class PLAYER_SEARCH;
struct STAFF;

constexpr int WATCHED_MATCHES = 10;

#pragma pack(push, 1)
// One watched match, 41 bytes.
struct WATCHED_MATCH {
  int16_t day = 0;   // day of the year
  int16_t year = 0;
  int32_t opponent = 0;          // the opponent's club id, negated for a reserve match
  uint8_t club_goals = 0;        // the watched club's goals
  uint8_t opponent_goals = 0;
  int32_t match_number = -1;     // the stored match
  uint8_t venue = 0;             // 1 home, 2 away, 3 neutral
  int8_t minutes = 0;
  uint8_t stats[24] = {};        // bytes 16-39: the player's figures of the match record
  uint8_t role = 0;              // 1 started, 2 came on, 5 started and left early, 6 came on and left
  // The statistic byte at its offset within the entry (16-39); 0 elsewhere.
  uint8_t stat(int offset) const { return offset >= 16 && offset < 40 ? stats[offset - 16] : 0; }
};
static_assert(sizeof(WATCHED_MATCH) == 41, "a watched match is stored as 41 bytes");
static_assert(offsetof(WATCHED_MATCH, match_number) == 10 && offsetof(WATCHED_MATCH, venue) == 14 &&
                  offsetof(WATCHED_MATCH, stats) == 16 && offsetof(WATCHED_MATCH, role) == 40,
              "the watched match's layout");

// One player of a watched club, 418 bytes.
struct WATCHED_PLAYER {
  int32_t staff_id = -1;  // -1 a free slot
  int16_t matches_seen = 0;
  WATCHED_MATCH ring[WATCHED_MATCHES];
  uint8_t ring_start = 0;  // 0-9
  uint8_t ring_count = 0;  // 0-10
  // The k-th stored match, oldest first; none when k is not below the count.
  const WATCHED_MATCH* get_match(int k) const;
};
static_assert(sizeof(WATCHED_PLAYER) == 418, "a watched player is stored as 418 bytes");
#pragma pack(pop)

// The person's entry in the club-watch record of a search; none until the searches keep their
// club watches.
extern const WATCHED_PLAYER* (*player_search_club_watch_entry)(const PLAYER_SEARCH& search, const STAFF* person);
