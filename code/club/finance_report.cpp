// The money of the foreground's top divisions as a headless run prints it at the end of a season:
// each club's balance and last season's income and spending.
#include "code/club/finance_report.h"

#include <cstdio>

#include "code/club/cash.h"
#include "code/club/finance_manager.h"
#include "code/comp/key_nation.h"
#include "code/comp/league.h"
#include "code/database/db_world_records.h"

namespace {

constexpr int MONEY_TEXT = CASH_TEXT_MINIMUM + 25;
constexpr int FLAGS = CASH_FULL_FORM | CASH_EXACT;

// A signed amount in the display currency: a negative one in parentheses.
struct MONEY_TEXT_OF {
  char text[MONEY_TEXT + 2] = "";
  explicit MONEY_TEXT_OF(int64_t amount) {
    char digits[MONEY_TEXT];
    cash_format_amount(digits, MONEY_TEXT, amount < 0 ? -amount : amount, FLAGS);
    std::snprintf(text, sizeof text, amount < 0 ? "(%s)" : "%s", digits);
  }
};

// The group's league of the highest reputation.
LEAGUE* top_division(const KEY_NATION& group) {
  LEAGUE* top = nullptr;
  for (int32_t c = 0; group.comps && c < group.comp_count; ++c) {
    LEAGUE* league = league_cast(group.comps[c]);
    if (!league || !league->comp_record) continue;
    if (!top || league->comp_record->reputation > top->comp_record->reputation) top = league;
  }
  return top;
}

void print_league(const LEAGUE& league, FINANCE_PRINT print) {
  print("Money of the %s:\n", league.comp_record->name);
  for (int i = 0; i < league.team_count; ++i) {
    const CLUB* club = league.table[i].club;
    const CLUB_FINANCE* money = club ? current_finance_manager->get_club_finance(club) : nullptr;
    if (!money) continue;
    print("  %s: balance %s, income %s, spending %s\n", club->name, MONEY_TEXT_OF(money->balance).text,
          MONEY_TEXT_OF(money->last_season.income()).text, MONEY_TEXT_OF(money->last_season.expenditure()).text);
  }
}

}  // namespace

void finance_print_top_divisions(FINANCE_PRINT print) {
  if (!current_finance_manager) return;
  for (const KEY_NATION& group : key_nation_table) {
    if (!group.nation || (group.nation->flags & 3) != 2) continue;
    if (const LEAGUE* league = top_division(group)) print_league(*league, print);
  }
}
