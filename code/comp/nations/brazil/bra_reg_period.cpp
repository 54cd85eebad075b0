// A state championship of two periods (Minas Gerais, Parana, Rio de Janeiro): the halves of the
// double round robin are period tables fed by the league's fixtures; the period winners meet in
// a final, and a club that wins both periods is champion without one.
#include <cstdlib>

#include "code/comp/comp_news.h"
#include "code/comp/fixture.h"
#include "code/comp/league_services.h"
#include "code/comp/league_stage.h"
#include "code/comp/nations/brazil/brazil.h"
#include "code/comp/nations/nation_shared.h"

namespace {
constexpr int16_t FIRST_PERIOD_CODE = 1081, SECOND_PERIOD_CODE = 1082;
constexpr int PERIOD_LINE = 300, FINAL_CLUBS_LINE = 330;
constexpr int WINNER_ZONE = 0;  // a period's winner qualifies for the final
constexpr int STAGES = 3;
constexpr int MAIN_TABLE_STAGE = 255;
}  // namespace

BRA_REG_PERIOD::BRA_REG_PERIOD(const BRA_STATE& state, int16_t season_year, CLUB_COMP* record) : BRA_REG(state) {
  construct(season_year, record);
}

int BRA_REG_PERIOD::process_fixture(FIXTURE* fixture, MATCH_RECORD* match) {
  const int result = LEAGUE::process_fixture(fixture, match);
  // A fixture of a stage (the final) has been handed to it.
  if (!fixture || fixture->stage_index != MAIN_TABLE_STAGE) return result;
  const int period = fixture->round_index >= PERIOD_ROUNDS ? SECOND_PERIOD : FIRST_PERIOD;
  nation_pass_to_stage_made(*this, fixture, match, period, [this](int k) { build_period(k); });
  return 1;
}

void BRA_REG_PERIOD::build_period(int k) {
  build_period_table(*this, k, k == FIRST_PERIOD ? FIRST_PERIOD_CODE : SECOND_PERIOD_CODE, PERIOD_ROUNDS,
                     LEAGUE_QUALIFY_B, WINNER_ZONE, PERIOD_LINE);
}

void BRA_REG_PERIOD::next_stage() {
  if (last_stage >= stage_count - 1) return fail(profile().lines.no_stage);
  if (last_stage < SECOND_PERIOD) return build_period(last_stage + 1);
  build_final();
}

void BRA_REG_PERIOD::build_final() {
  LEAGUE* periods[2] = {};
  CLUB* winners[2] = {};
  for (int k = FIRST_PERIOD; k <= SECOND_PERIOD; ++k) {
    periods[k] = has_stage(k) ? league_cast(get_stage(k)) : nullptr;
    if (!periods[k] || !periods[k]->table || periods[k]->team_count < 1) return fail(FINAL_CLUBS_LINE);
    periods[k]->sort_table();
    winners[k] = periods[k]->table[0].club;
  }
  if (!winners[0] || !winners[1]) return fail(FINAL_CLUBS_LINE);
  if (winners[0] == winners[1]) {
    // Champion of both periods: no final is played.
    stage_count = 2;
    for (LEAGUE* period : periods) period->table[0].fate = FATE_CHAMPIONS;
    if (LEAGUE_TABLE_ROW* row = find_row(winners[0])) row->fate = FATE_CHAMPIONS;
    return;
  }
  const int8_t seeds[2] = {0, 1};
  build_knock_out(winners, seeds, 2);
}

void BRA_REG_PERIOD::record_final_placings() {
  if (last_stage == FINAL && has_stage(FINAL)) {
    placings_from_stage_n(*this, FINAL);
  } else if (table && team_count >= 2) {
    LEAGUE::record_final_placings();
    const int32_t prizes[2] = {state().final_winner, state().final_loser};
    for (int place = 1; place <= 2; ++place) {
      CLUB* club = table[place - 1].club;
      if (!club) continue;
      if (league_services.add_competition_income) league_services.add_competition_income(club, prizes[place - 1]);
      comp_prize_news(this, club, prizes[place - 1], static_cast<uint8_t>(place), 0, nullptr,
                      place == 1 ? PRIZE_FOR_WINNING : PRIZE_FOR_RUNNERS_UP);
    }
  }
  enter_regional_champions();
}

void BRA_REG_PERIOD::new_season() {
  // A season without a final kept two stages: the three come back before the old ones go.
  if (stage_count != STAGES || !next_stages) {
    auto* grown = static_cast<COMP**>(std::calloc(STAGES, sizeof(COMP*)));
    if (!grown) return fail(profile().lines.season_rules);
    for (int i = 0; next_stages && i < stage_count && i < STAGES; ++i) grown[i] = next_stages[i];
    std::free(next_stages);
    next_stages = grown;
    stage_count = STAGES;
  }
  NATION_LEAGUE::new_season();
}
