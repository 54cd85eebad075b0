// The play-off stage of a national league: a knock-out of a few clubs taken from the final table,
// played as stage 0 of its league. This is the least such a stage needs until the competitions
// have their own cup stage class: it copies the clubs (in the pairing order of the first round)
// and the rows, builds the tree and is processed, decided and deleted through its league. It is
// not kept in the league's working file: a game saved during the play-offs loses the stage.
#include <cstdlib>
#include <cstring>

#include "code/comp/calendar_rows.h"
#include "code/comp/cup.h"
#include "code/comp/nations/nation_league.h"

namespace {
constexpr uint8_t PLAYOFF_IMPORTANCE = 20;

class NATION_PLAYOFF_STAGE : public CUP {
 public:
  NATION_PLAYOFF_STAGE(LEAGUE* owner, int16_t code) {
    comp_record = owner->comp_record;
    season = owner->season;
    scope = COMP_SCOPE_NATIONAL;
    kind = COMP_KIND_CUP;
    stage_index = 0;
    stage_code = code;
    importance = PLAYOFF_IMPORTANCE;
    stage_count = last_stage = -1;
    subs_named = owner->subs_named;
    subs_used = owner->subs_used;
    prize_pool = 0;
  }
  ~NATION_PLAYOFF_STAGE() override { free_season(); }

  // Copies of the clubs and rows, then the tree; false when any of it cannot be had.
  bool build(CLUB** clubs, int count, const CUP_ROUND* rows, int round_count) {
    if (count < 2 || round_count < 1) return false;
    entries = static_cast<CUP_ENTRY*>(std::calloc(static_cast<size_t>(count), sizeof(CUP_ENTRY)));
    rounds = static_cast<CUP_ROUND*>(std::calloc(static_cast<size_t>(round_count), sizeof(CUP_ROUND)));
    if (!entries || !rounds) return false;
    team_count = static_cast<int16_t>(count);
    for (int i = 0; i < count; ++i) entries[i] = CUP_ENTRY{clubs[i], static_cast<int8_t>(i), CUP_FATE_IN};
    std::memcpy(rounds, rows, sizeof(CUP_ROUND) * static_cast<size_t>(round_count));
    meetings = static_cast<int16_t>(round_count);
    return map_fixture_tree() == 1;
  }

  // The tree with the clubs paired in their listed order: entry 2t at home to entry 2t + 1 in
  // tie t of the first round (the lower-placed club first, so it is at home in the first leg).
  int map_fixture_tree() override {
    if (CUP::map_fixture_tree() != 1) return -1;
    for (int t = 0; t < rounds[0].tie_count && 2 * t + 1 < team_count; ++t) {
      cup_set_side(ties[0][t], true, static_cast<int16_t>(2 * t));
      cup_set_side(ties[0][t], false, static_cast<int16_t>(2 * t + 1));
    }
    return 1;
  }
};
}  // namespace

COMP* nation_playoff_stage(LEAGUE* owner, CLUB** clubs, int count, const CUP_ROUND* rows, int round_count,
                           int16_t stage_code) {
  if (!owner || !clubs || !rows) return nullptr;
  auto* stage = new NATION_PLAYOFF_STAGE(owner, stage_code);
  if (stage->build(clubs, count, rows, round_count)) return stage;
  delete stage;
  return nullptr;
}
