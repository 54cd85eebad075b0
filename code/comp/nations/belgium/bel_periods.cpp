// The periods of Belgium's second and third divisions: period tables fed by the league's fixtures,
// their winners marked in the league's table and told by news, and the play-off places made up
// from the table.

#include "code/comp/nations/belgium/belgium.h"
#include "code/database/db_world_records.h"
#include "code/news/news.h"
#include "code/news/news_item.h"

namespace {
constexpr int32_t NEWS_PERIOD_PLAYOFF_PLACE = 17;
// The progress codes of a club with a play-off place from a period or from the table.
constexpr int16_t PLAYOFF_CODES[3] = {2, 2, 7};
}  // namespace

int BEL_PERIOD_DIVISION::setup_season_rules() {
  for (auto& group : period_flags)
    for (uint8_t& flag : group) flag = 0;
  return NATION_LEAGUE::setup_season_rules();
}

bool BEL_PERIOD_DIVISION::mark_period_winner(LEAGUE& group, LEAGUE* period, int g, int p) {
  if (period_flags[g][p]) return true;
  if (!period || !period->table) return false;
  CLUB* winner = nullptr;
  for (int i = 0; i < period->team_count && !winner; ++i)
    if (period->table[i].fate == FATE_PROMOTION_PLAY_OFF) winner = period->table[i].club;
  if (!winner) return false;
  // A winner with a fate already (the champions, or a winner of an earlier period) keeps it.
  LEAGUE_TABLE_ROW* row = group.find_row(winner);
  if (row && row->fate == FATE_NONE) {
    row->fate = FATE_PROMOTION_PLAY_OFF;
    period_news(winner, p + 1);
    COMP::set_club_stage(winner, period->stage_index, PLAYOFF_CODES[0], PLAYOFF_CODES[1], PLAYOFF_CODES[2]);
  }
  period_flags[g][p] = 1;
  return true;
}

int BEL_PERIOD_DIVISION::fill_playoff_places(LEAGUE& group, int wanted, CLUB** clubs) {
  if (!group.table) return 0;
  int have = 0;
  for (int i = 0; i < group.team_count; ++i) have += group.table[i].fate == FATE_PROMOTION_PLAY_OFF ? 1 : 0;
  for (int i = 0; i < group.team_count && have < wanted; ++i) {
    LEAGUE_TABLE_ROW& row = group.table[i];
    if (!row.club || row.fate != FATE_NONE) continue;
    row.fate = FATE_PROMOTION_PLAY_OFF;
    group.announce_fate(row.club, FATE_PROMOTION_PLAY_OFF, group.stage_index, nullptr, nullptr);
    COMP::set_club_stage(row.club, group.stage_index, PLAYOFF_CODES[0], PLAYOFF_CODES[1], PLAYOFF_CODES[2]);
    ++have;
  }
  int count = 0;
  for (int i = 0; i < group.team_count && count < wanted; ++i)
    if (group.table[i].club && group.table[i].fate == FATE_PROMOTION_PLAY_OFF) clubs[count++] = group.table[i].club;
  return count;
}

void BEL_PERIOD_DIVISION::period_news(CLUB* club, int period) {
  if (!news_store || !club) return;
  NEWS_ITEM item(NEWS_PERIOD_PLAYOFF_PLACE);
  item.parameters[0] = club->id;
  item.parameters[1] = period;
  item.parameters[2] = comp_id();
  news_store->post_to_competition(&item, comp_record);
}
