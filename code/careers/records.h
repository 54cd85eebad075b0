// The stored records of the players' statistics: one statistics row, a player's index record, one
// row of his career history and one language skill, all byte-packed and little-endian as they lie
// in "player stats.dat" and "player stats history.tmp". Fields are read and written by value.
#pragma once
#include <cstddef>
#include <cstdint>

// The scopes of competition a row counts.
enum STAT_SCOPE : int {
  SCOPE_NON_COMPETITIVE = 1,
  SCOPE_LEAGUE = 2,
  SCOPE_CUP = 3,
  SCOPE_CONTINENTAL = 4,
  SCOPE_INTERNATIONAL = 5,
  SCOPE_SENIOR_CLUB = 6,
};
constexpr int STAT_SCOPES = 6;

// The kinds of statistic a row gives (PLAYER_STATS::stat_row_value).
enum STAT_KIND : int {
  KIND_APPEARANCES = 1,
  KIND_GOALS = 2,
  KIND_CONCEDED = 3,
  KIND_PENALTIES = 4,
  KIND_ASSISTS = 5,
  KIND_TEAM_GOALS = 6,
  KIND_TEAM_CONCEDED = 7,
  KIND_WON = 8,
  KIND_LOST = 9,
  KIND_YELLOW = 10,
  KIND_RED = 11,
  KIND_PLAYER_OF_MATCH = 12,
  KIND_PASS_PERCENT = 13,
  KIND_TACKLES = 14,
  KIND_DRIBBLES = 15,
  KIND_SHOTS_ON_TARGET = 16,
  KIND_AVERAGE_RATING = 17,
  KIND_WEIGHTED_RATING = 18,
  KIND_OVERALL_RATING = 19,
  KIND_POINTS_PER_GAME = 20,
  KIND_SHOTS = 21,
  KIND_MINUTES = 22,
};
// The kinds with a column heading.
constexpr int STAT_HEADED_KINDS = 17;

#pragma pack(push, 1)
// One player's figures in one scope for his current spell at a club (32 bytes). The 8-bit counts
// and the 16-bit totals wrap at their width, as the stored widths do.
struct STAT_ROW {
  uint8_t appearances;
  uint8_t substitute_appearances;
  uint8_t goals;
  uint8_t conceded;
  uint8_t penalties;         // shown as "Pens"
  uint8_t second_penalties;  // shown in brackets beside them
  uint8_t assists;
  uint8_t team_goals;
  uint8_t team_conceded;
  uint8_t won;
  uint8_t lost;
  uint8_t yellow_cards;
  uint8_t red_cards;
  uint8_t player_of_match;
  int16_t rating_sum;  // -1 marks a free row
  int16_t passes_attempted;
  int16_t passes_completed;
  int16_t tackles;
  int16_t dribbles;
  int16_t shots;
  int16_t shots_on_target;
  int32_t minutes;
};
static_assert(sizeof(STAT_ROW) == 32, "a statistics row is stored as 32 bytes");
static_assert(offsetof(STAT_ROW, rating_sum) == 14 && offsetof(STAT_ROW, minutes) == 28);
// Saves of version 253972 and older keep only the first 16 bytes of a row.
constexpr size_t STAT_ROW_OLD_BYTES = 16;
// The fourteen 8-bit counts at the start of a row.
constexpr int STAT_ROW_COUNTS = 14;

// One player's index record (39 bytes), indexed by his PLAYER record id.
struct PLAYER_STATS_INDEX {
  int32_t rows[STAT_SCOPES];  // row numbers of scopes 1-6, -1 none
  int32_t chain_first;        // his history chain in the working file (-1 empty)
  int32_t chain_last;
  int16_t league_appearances;  // career counter 1: league appearances for his current club
  int16_t league_goals;        // career counter 2: league goals for his current club
  // His last five ratings, 4 bits each: the low half of ratings[2] the newest, then the high half of
  // ratings[1], the low half of ratings[1], the high half of ratings[0], the low half of ratings[0]
  // the oldest; 0 no rating. The high half of ratings[2] is not used.
  uint8_t ratings[3];
};
static_assert(sizeof(PLAYER_STATS_INDEX) == 39, "an index record is stored as 39 bytes");

// One row of one spell of a player's career (43 bytes): a node of his history chain, and a row of
// the career table.
struct HISTORY_ROW {
  int16_t season;   // the year the season of the club's nation started; 0 a row taken out
  int32_t club_id;  // -1 no club, -2 a club missing from the database
  STAT_ROW stats;
  int32_t fee;    // of the move that ended the spell, -1 none
  uint8_t flags;  // bits 0-2 the move kind, bits 3-5 the scope
};
static_assert(sizeof(HISTORY_ROW) == 43, "a history row is stored as 43 bytes");
// Saves of version 253972 and older keep 27-byte history rows: season, club, the first 16 bytes of
// the statistics row, fee, flags.
constexpr int32_t HISTORY_ROW_OLD_BYTES = 27;

// One language skill of one person (6 bytes). (The language database already has its own
// LANGUAGE_ENTRY, so the skill takes this name.)
struct LANGUAGE_SKILL {
  int32_t staff_id;  // -1 an unused slot
  uint8_t language;  // code 1-64
  uint8_t level;     // 0-10
};
static_assert(sizeof(LANGUAGE_SKILL) == 6, "a language entry is stored as 6 bytes");
#pragma pack(pop)

// The kinds of move that end a spell (bits 0-2 of a history row's flags); the transfer offers'
// MOVE_KIND says when a move happens.
enum HISTORY_MOVE_KIND : int {
  MOVE_PLAIN = 0,
  MOVE_FREE_OR_LOAN = 1,
  MOVE_EXCHANGE = 2,
  MOVE_OUT_OF_CONTRACT = 3,
};

inline int history_move_kind(const HISTORY_ROW& row) { return row.flags & 7; }
inline int history_scope(const HISTORY_ROW& row) { return (row.flags >> 3) & 7; }
inline uint8_t history_flags(int kind, int scope) { return static_cast<uint8_t>((kind & 7) | ((scope & 7) << 3)); }
