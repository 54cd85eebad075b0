// CHAIN_DIGESTS: for every player a copy in memory of the few fields of his history chain that his
// appearances for a club and his league totals there are read from, kept by the chains' writers, so
// that the questions asked every day (the people update's praise, a match's debut, a move's league
// counters) read no file and build no career table. A player's digest is known once his chain has
// been written or read in this game; a loaded game reads each chain the first time it is asked.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "code/careers/records.h"

// One record of a chain, cut down to what the sums read.
struct DIGEST_ROW {
  int32_t club_id;
  int16_t season;
  int16_t rating_sum;
  uint8_t flags;  // the record's move kind and scope
  bool no_fee;
  uint8_t appearances;
  uint8_t goals;
};

// The current spell as the career table starts it: his club's season, his club and his rows of
// the first and of the Senior Club scope (null: none).
struct CURRENT_SPELL {
  int season;
  int32_t club_id;
  const STAT_ROW* first_row;
  const STAT_ROW* senior_row;
};

class CHAIN_DIGESTS {
 public:
  // Room for `players` digests, each of an empty chain (`known`) or not yet known.
  void reset(size_t players, bool known);
  // His digest; null when it is not known or his id is out of range.
  const std::vector<DIGEST_ROW>* of(int32_t player_id) const;
  // His digest made from his whole chain, oldest record first.
  void keep(int32_t player_id, const std::vector<HISTORY_ROW>& chain);
  // Records appended to his chain, when his digest is known.
  void append(int32_t player_id, std::span<const HISTORY_ROW> records);
  // His chain was emptied.
  void keep_empty(int32_t player_id);

 private:
  bool in_range(int32_t player_id) const { return player_id >= 0 && static_cast<size_t>(player_id) < rows_.size(); }

  std::vector<std::vector<DIGEST_ROW>> rows_;
  std::vector<bool> known_;
};

// His appearances in the Senior Club rows of the career table's spells at the club, as the table
// sums them: spells grouped from the chain with the gap seasons between, each spell taking how he
// came to the next, a loan and its return merged (their counts wrapping at 8 bits), the merged
// spell's own rows dropped.
int32_t digest_club_appearances(const std::vector<DIGEST_ROW>& chain, const CURRENT_SPELL& current, int32_t club_id);

// His league appearances and goals over the chain's League records at the club.
struct LEAGUE_TOTALS {
  int32_t appearances = 0;
  int32_t goals = 0;
};
LEAGUE_TOTALS digest_league_totals(const std::vector<DIGEST_ROW>& chain, int32_t club_id);

// Whether KZ_CHECK_CLUB_APPEARANCES is set: every answer a digest gives is worked out from the
// chain the plain way as well, and a difference ends the run with an error box.
bool chain_digest_check_mode();
