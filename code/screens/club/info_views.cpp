// The information page's Stats view (the squad's ages, wages, caps, value and nationalities) and
// its three money views for the manager's own club (finances overview, income, expenditure).
#include <cstdio>
#include <cstring>

#include "code/club/cash.h"
#include "code/club/finance_manager.h"
#include "code/club/finance_record.h"
#include "code/contracts/manager.h"
#include "code/contracts/staff_contract.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/nationality.h"
#include "code/database/people_names.h"
#include "code/game/config.h"
#include "code/screens/club/club_info.h"
#include "code/screens/club/club_screen.h"
#include "code/screens/club/parts.h"
#include "code/tactics/tactics.h"
#include "framework/display.h"
#include "framework/font.h"
#include "framework/game_entry.h"
#include "framework/graphics.h"
#include "framework/lang_format.h"
#include "framework/scrman.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

constexpr int32_t LEFT_ALIGNED = 0x9;
constexpr int32_t RIGHT_ALIGNED = 0xA;
constexpr uint8_t CONTRACT_TYPE_MASK = 0x3F;
constexpr uint8_t CONTRACT_TYPE_IGNORED_FOR_LOWEST = 6;
constexpr int MONEY_FULL = CASH_FULL_FORM | CASH_EXACT;    // 34
constexpr int MONEY_SHORT = CASH_SHORT_FORM | CASH_EXACT;  // 33

bool counted(const STAFF* person, bool national, int second_side) {
  if (!person || person->id < 0 || person->id >= db_staff_count || !person->player) return false;
  if (!national) return true;
  return second_side ? !(person->squad_flags & 4) : !(person->squad_flags & 8);
}

// ---- Rows ----

struct ROWS {
  int16_t area;
  int32_t row = 0;
  void label(const char* label_template) {
    char text[200];
    lang_format(text, label_template, "");
    sm().add_area_text(area, 0, row, 0, 0, LEFT_ALIGNED, CLUB_PAGE_FONT, colour_white, text);
  }
  void text(const char* label_template, const char* value) {
    label(label_template);
    sm().add_area_text(area, 1, row++, 0, 0, LEFT_ALIGNED, CLUB_PAGE_FONT, colour_light_grey, value);
  }
  void number(const char* label_template, int value) {
    char buffer[30];
    std::snprintf(buffer, sizeof buffer, "%d", value);
    text(label_template, buffer);
  }
  // "<prefix><name>" with the name as a profile link, or "-".
  void person(const char* label_template, const char* prefix, STAFF* who) {
    if (!who) return text(label_template, "-");
    label(label_template);
    char name[NAME_BUFFER_MINIMUM], buffer[200];
    staff_name(who, name, sizeof name, 1);
    std::snprintf(buffer, sizeof buffer, "%s%s", prefix, name);
    sm().add_area_button(area, 1, row++, 0, 0, LEFT_ALIGNED, CLUB_PAGE_FONT, colour_light_grey, buffer, 2007,
                         reinterpret_cast<intptr_t>(who));
  }
};

int16_t rows_area(int32_t top, int32_t bottom, int columns, const uint8_t* weights) {
  const int rows = (bottom - top) / (font_line_height(CLUB_PAGE_FONT) > 0 ? font_line_height(CLUB_PAGE_FONT) : 16);
  return sm().display().add_area(CLUB_PAGE_LEFT, top, CLUB_PAGE_RIGHT, bottom, columns, weights, rows > 1 ? rows : 1,
                                 nullptr, 1, 0, -1);
}

// The wage period of the options: its multiplier, money flags and label suffix.
struct WAGE_PERIOD {
  int multiplier;
  int flags;
  const char* first_team;
  const char* squad;
  const char* average;
  const char* highest;
  const char* lowest;
};

WAGE_PERIOD wage_period() {
  const uint32_t options = current_game_config ? current_game_config->flags : 0;
  if (options & option_wages_yearly)
    return {52, CASH_SHORT_FORM | CASH_COARSE_STEPS, "  Total Wage Bill - First Team (p/a)", "  Total Wage Bill - Squad (p/a)",
            "  Average Wage (p/a)", "  Highest Wage (p/a)", "  Lowest Wage (p/a)"};
  if (options & option_wages_monthly)
    return {4, CASH_SHORT_FORM | CASH_FINE_STEPS, "  Total Wage Bill - First Team (p/m)", "  Total Wage Bill - Squad (p/m)",
            "  Average Wage (p/m)", "  Highest Wage (p/m)", "  Lowest Wage (p/m)"};
  return {1, CASH_SHORT_FORM | CASH_FINE_STEPS, "  Total Wage Bill - First Team (p/w)", "  Total Wage Bill - Squad (p/w)",
          "  Average Wage (p/w)", "  Highest Wage (p/w)", "  Lowest Wage (p/w)"};
}

void money(char* text, int size, int64_t amount, int flags) {
  cash_format_amount(text, size, amount > INT32_MAX ? INT32_MAX : amount, flags);
}

void wage_with_name(ROWS& rows, const char* label, int32_t wage, STAFF* who, const WAGE_PERIOD& period) {
  if (!who) return rows.text(label, "-");
  char amount[CASH_TEXT_MINIMUM + 10], prefix[60];
  money(amount, sizeof amount, static_cast<int64_t>(wage) * period.multiplier, period.flags);
  std::snprintf(prefix, sizeof prefix, "%s - ", amount);
  rows.person(label, prefix, who);
}

void age_row(ROWS& rows, const char* label, float age) {
  char buffer[30];
  if (age == 0.0f) std::snprintf(buffer, sizeof buffer, "-");
  else std::snprintf(buffer, sizeof buffer, "%4.2f", static_cast<double>(age));
  rows.text(label, buffer);
}

void person_with_number(ROWS& rows, const char* label, STAFF* who, int number) {
  char prefix[30];
  std::snprintf(prefix, sizeof prefix, "%d - ", number);
  rows.person(label, prefix, who);
}

// ---- Money tables ----

struct MONEY_ITEM {
  const char* label;
  int category;  // FIN_..., or -1 players sold, -2 players bought
};
constexpr MONEY_ITEM INCOME_ITEMS[] = {{"  Gate Receipts", FIN_GATE_RECEIPTS},   {"  Season Tickets", FIN_SEASON_TICKETS},
                                       {"  TV Revenue", FIN_TV_REVENUE},         {"  Merchandising", FIN_MERCHANDISING},
                                       {"  Players Sold", -1},                   {"  Prize Money", FIN_PRIZE_MONEY},
                                       {"  Investments", FIN_INVESTMENTS},       {"  Interest<%s - COMMENT - cash>", FIN_INTEREST_RECEIVED},
                                       {"  Other<%s - COMMENT - income>", FIN_OTHER_INCOME}};
constexpr MONEY_ITEM EXPENDITURE_ITEMS[] = {{"  Wages", FIN_WAGES},
                                            {"  Bonuses", FIN_BONUSES},
                                            {"  Signing On Fees", FIN_SIGNING_ON_FEES},
                                            {"  Dividends", FIN_DIVIDENDS},
                                            {"  Players Bought", -2},
                                            {"  Ground Maintenance", FIN_GROUND_MAINTENANCE},
                                            {"  League Fines", FIN_LEAGUE_FINES},
                                            {"  Interest<%s - COMMENT - cash>", FIN_INTEREST_PAID},
                                            {"  Other<%s - COMMENT - expenditure>", FIN_OTHER_EXPENDITURE}};

// The amount of an item in a period, converted without rounding; the transfer totals are read
// through their low 32 bits.
int64_t item_amount(const CLUB_FINANCE_PERIOD& p, int category) {
  CASH amount = 0;
  if (category == -1) amount = static_cast<CASH>(static_cast<uint32_t>(p.players_sold));
  else if (category == -2) amount = static_cast<CASH>(static_cast<uint32_t>(p.players_bought));
  else amount = p.categories[category];
  return cash_convert(amount, CASH_EXACT);
}

// A display amount in full figures, abbreviated when longer than `longest` characters; a negative
// amount (with `brackets`) as "(%s)" around its absolute value.
void amount_text(char* text, int size, int64_t amount, int full_flags, size_t longest, bool brackets) {
  const int64_t shown = amount < 0 ? -amount : amount;
  char figure[CASH_TEXT_MINIMUM + 20];
  cash_format(figure, sizeof figure, shown, full_flags);
  if (std::strlen(figure) > longest) cash_format(figure, sizeof figure, shown, MONEY_SHORT);
  if (amount < 0 && brackets) lang_format(text, static_cast<size_t>(size), "(%s)", figure);
  else std::snprintf(text, static_cast<size_t>(size), "%s%s", amount < 0 ? "-" : "", figure);
}

void value_cell(int16_t area, int column, int32_t row, const char* text, uint16_t colour) {
  sm().add_area_text(area, column, row, 0, 0, RIGHT_ALIGNED, CLUB_PAGE_FONT, colour, text);
}

void label_cell(int16_t area, int32_t row, const char* label_template) {
  char text[200];
  sm().add_area_text(area, 0, row, 0, 0, LEFT_ALIGNED, CLUB_PAGE_FONT, colour_white, lang_format(text, label_template, ""));
}

void items_table(int16_t area, const CLUB_FINANCE_PERIOD* periods[4], const MONEY_ITEM* items, int count, const char* total) {
  int64_t totals[4] = {};
  char text[60];
  for (int i = 0; i < count; ++i) {
    label_cell(area, 2 + i, items[i].label);
    for (int p = 0; p < 4; ++p) {
      const int64_t amount = item_amount(*periods[p], items[i].category);
      totals[p] += amount;
      amount_text(text, sizeof text, amount, MONEY_FULL, 13, false);
      value_cell(area, 1 + p, 2 + i, text, colour_light_grey);
    }
  }
  label_cell(area, 12, total);
  for (int p = 0; p < 4; ++p) {
    amount_text(text, sizeof text, totals[p], MONEY_FULL, 13, false);
    value_cell(area, 1 + p, 12, text, colour_yellow);
  }
}

int64_t period_total(const CLUB_FINANCE_PERIOD& p, const MONEY_ITEM* items, int count) {
  int64_t total = 0;
  for (int i = 0; i < count; ++i) total += item_amount(p, items[i].category);
  return total;
}

void overview_table(int16_t area, const CLUB_FINANCE& record, const CLUB_FINANCE_PERIOD* periods[4]) {
  char text[60];
  label_cell(area, 2, "  Income");
  label_cell(area, 3, "  Expenditure");
  label_cell(area, 5, "  Profit/(Loss)");
  for (int p = 0; p < 4; ++p) {
    const int64_t income = period_total(*periods[p], INCOME_ITEMS, 9);
    const int64_t spent = period_total(*periods[p], EXPENDITURE_ITEMS, 9);
    amount_text(text, sizeof text, income, MONEY_FULL, 13, false);
    value_cell(area, 1 + p, 2, text, colour_light_grey);
    amount_text(text, sizeof text, spent, MONEY_FULL, 13, false);
    value_cell(area, 1 + p, 3, text, colour_light_grey);
    const int64_t profit = income - spent;
    amount_text(text, sizeof text, profit, MONEY_FULL, 12, true);
    value_cell(area, 1 + p, 5, text, profit < 0 ? colour_red : colour_green);
  }
  label_cell(area, 7, "  Balance<%s - COMMENT - bank balance>");
  const int64_t balance = record.balance;
  const int64_t shown = cash_convert(static_cast<CASH>(balance > INT32_MAX ? INT32_MAX : balance < INT32_MIN ? INT32_MIN : balance), CASH_EXACT);
  amount_text(text, sizeof text, shown, MONEY_FULL, 13, true);
  value_cell(area, 1, 7, text, balance < 0 ? colour_red : colour_light_grey);
  label_cell(area, 8, "  Transfer Funds");
  const int64_t budget = record.get_transfer_budget(nullptr, false, nullptr, false, false);
  if (budget < 0) {
    value_cell(area, 1, 8, lang_format(text, "None available"), colour_red);
  } else {
    const auto capped = static_cast<CASH>(budget > INT32_MAX ? INT32_MAX : budget);
    cash_format(text, sizeof text, cash_convert(capped, CASH_COARSE_STEPS), CASH_FULL_FORM | CASH_COARSE_STEPS);
    if (std::strlen(text) > 13) cash_format(text, sizeof text, cash_convert(capped, CASH_EXACT), MONEY_SHORT);
    value_cell(area, 1, 8, text, colour_light_grey);
  }
}

}  // namespace

void club_squad_statistics(const CLUB* club, int second_side, SQUAD_STATISTICS* out) {
  *out = SQUAD_STATISTICS{};
  if (!club) return;
  SQUAD_STATISTICS& s = *out;
  const bool national = club_is_national_side(club);
  int main_club = 1;
  const CLUB* linked = club_linked_club(club, &main_club, true);
  const CLUB* contracts_at = linked && !main_club ? linked : club;
  int age_total = 0, first_team_age_total = 0, first_team = 0;
  bool any_wage = false, any_low = false;
  for (STAFF* person : club->squad) {
    if (!counted(person, national, second_side)) continue;
    ++s.players;
    if (staff_injury_state_seen(person) == 2) ++s.injured;
    const int age = staff_age(person, current_date);
    age_total += age;
    const STAFF_CONTRACT* contract =
        current_contract_manager ? current_contract_manager->get_club_contract(person, contracts_at) : nullptr;
    const int32_t wage = contract && contract->wage > 0 ? contract->wage : 0;
    s.squad_wage_bill += wage;
    const bool selected = tactics_data && tactics_data->find_squad_slot(contracts_at, person, false) != 255;
    if (selected) {
      ++first_team;
      first_team_age_total += age;
      s.first_team_wage_bill += wage;
    }
    const DATE birth = person->birth_date;
    if (!s.oldest || birth.is_before(s.oldest->birth_date)) s.oldest = person;
    if (!s.youngest || birth.is_after(s.youngest->birth_date)) s.youngest = person;
    if (contract && (!any_wage || wage > s.highest_wage)) {
      s.highest_wage = wage;
      s.highest_wage_player = person;
      any_wage = true;
    }
    if (contract && (contract->type & CONTRACT_TYPE_MASK) != CONTRACT_TYPE_IGNORED_FOR_LOWEST &&
        (!any_low || wage < s.lowest_wage)) {
      s.lowest_wage = wage;
      s.lowest_wage_player = person;
      any_low = true;
    }
    s.total_caps += person->caps;
    if (!s.highest_capped || person->caps > s.highest_capped->caps) s.highest_capped = person;
    if (!s.lowest_capped || person->caps < s.lowest_capped->caps) s.lowest_capped = person;
    if (!s.highest_valued || person->value > s.highest_valued->value) s.highest_valued = person;
    const CLUB* side = person->national_side;
    if (side && !club_is_second_national_side(side) && (person->squad_flags & 4)) ++s.internationals;
    if (side && club_is_second_national_side(side)) ++s.under_21;
    if (club->nation && staff_is_foreign(person, club->nation, true)) ++s.foreign;
    if (!staff_is_eu_national(person, club->nation)) ++s.non_eu;
    if (club->nation && person->nation == club->nation) ++s.home_nation;
  }
  if (s.players) {
    s.average_age_squad = static_cast<float>(age_total) / static_cast<float>(s.players);
    s.average_wage = s.squad_wage_bill / s.players;
  }
  if (first_team) {
    s.average_age_first_team = static_cast<float>(first_team_age_total) / static_cast<float>(first_team);
    s.average_first_team_wage = s.first_team_wage_bill / first_team;
  }
}

void club_info_draw_stats(CLUB* club, int32_t top, int32_t bottom) {
  SQUAD_STATISTICS s;
  club_squad_statistics(club, club_cell(CLUB_CELL_RESERVE) ? 1 : 0, &s);
  static constexpr uint8_t WEIGHTS[2] = {1, 1};
  ROWS rows{rows_area(top, bottom, 2, WEIGHTS)};
  rows.number("  Number Of Players", s.players);
  rows.number("  Number Of Players Injured", s.injured);
  age_row(rows, "  Average Age - First Team", s.average_age_first_team);
  age_row(rows, "  Average Age - Squad", s.average_age_squad);
  const bool national = club_is_national_side(club);
  if (!national) {
    const WAGE_PERIOD period = wage_period();
    char amount[CASH_TEXT_MINIMUM + 10];
    money(amount, sizeof amount, s.first_team_wage_bill * period.multiplier, period.flags);
    rows.text(period.first_team, amount);
    money(amount, sizeof amount, s.squad_wage_bill * period.multiplier, period.flags);
    rows.text(period.squad, amount);
    money(amount, sizeof amount, s.average_wage * period.multiplier, period.flags);
    rows.text(period.average, amount);
    wage_with_name(rows, period.highest, s.highest_wage, s.highest_wage_player, period);
    wage_with_name(rows, period.lowest, s.lowest_wage, s.lowest_wage_player, period);
  }
  person_with_number(rows, "  Oldest Player", s.oldest, s.oldest ? staff_age(s.oldest, current_date) : 0);
  person_with_number(rows, "  Youngest Player", s.youngest, s.youngest ? staff_age(s.youngest, current_date) : 0);
  if (national) {
    rows.number("  Total Number Of Caps", s.total_caps);
    person_with_number(rows, "  Highest Capped Player", s.highest_capped, s.highest_capped ? s.highest_capped->caps : 0);
    person_with_number(rows, "  Lowest Capped Player", s.lowest_capped, s.lowest_capped ? s.lowest_capped->caps : 0);
    return;
  }
  if (s.highest_valued) {
    char amount[CASH_TEXT_MINIMUM + 10], prefix[60];
    money(amount, sizeof amount, s.highest_valued->value, CASH_FULL_FORM | CASH_COARSE_STEPS);
    std::snprintf(prefix, sizeof prefix, "%s - ", amount);
    rows.person("  Highest Valued Player", prefix, s.highest_valued);
  } else {
    rows.text("  Highest Valued Player", "-");
  }
  rows.number("  Number Of Current International Players", s.internationals);
  rows.number("  Number Of Current Under 21 Players", s.under_21);
  rows.number("  Number Of Foreign Players", s.foreign);
  if (club->nation && club->nation->eu_status == 2) rows.number("  Number Of Non-EU Players", s.non_eu);
}

void club_info_draw_money(CLUB* club, int view, int32_t top, int32_t bottom) {
  const CLUB_FINANCE* record = current_finance_manager ? current_finance_manager->get_club_finance(club) : nullptr;
  static constexpr uint8_t WEIGHTS[5] = {2, 1, 1, 1, 1};
  const int16_t area = rows_area(top, bottom, 5, WEIGHTS);
  char text[60];
  label_cell(area, 0, "  Item");
  const char* headings[4] = {"This Month", "Last Month", "This Year", "Last Year"};
  for (int p = 0; p < 4; ++p) value_cell(area, 1 + p, 0, lang_format(text, headings[p]), colour_white);
  sm().add_area_text(area, 0, 1, 0x1000000, colour_white, 0, CLUB_PAGE_FONT, colour_white, "");
  if (!record) return;
  const CLUB_FINANCE_PERIOD this_month = record->this_month, last_month = record->last_month;
  const CLUB_FINANCE_PERIOD this_season = record->this_season, last_season = record->last_season;
  const CLUB_FINANCE_PERIOD* periods[4] = {&this_month, &last_month, &this_season, &last_season};
  if (view == 4) items_table(area, periods, INCOME_ITEMS, 9, "  Total<%s - COMMENT - income>");
  else if (view == 8) items_table(area, periods, EXPENDITURE_ITEMS, 9, "  Total<%s - COMMENT - expenditure>");
  else overview_table(area, *record, periods);
}
