// The club screen's Transfers page: the club's moves in and out of a season (players, loans and
// staff) with their fees and total, and its agreed future moves with the balance, chosen in a
// View menu, season by season.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "code/club/cash.h"
#include "code/comp/key_nation.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/people_names.h"
#include "code/game/game.h"
#include "code/screens/club/club_screen.h"
#include "code/screens/club/parts.h"
#include "code/screens/setup/setup_screens.h"
#include "code/transfers/past_transfers.h"
#include "code/transfers/sort_orders.h"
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
constexpr intptr_t VIEW_FUTURE = 4;
constexpr intptr_t PAST_VIEWS = 0xF3;
constexpr uint8_t KIND_EXCHANGE = PAST_EXCHANGE;
constexpr uint8_t KIND_LOAN = PAST_LOAN;
constexpr uint8_t KIND_FREE_RULE = PAST_CONTRACT_END;  // a free move at the end of his contract
constexpr uint8_t KIND_STAFF = PAST_STAFF;

struct VIEW {
  intptr_t bit;
  const char* text;
};
constexpr VIEW VIEWS[] = {{1, " Players In"},  {2, " Players Out"}, {4, " Future Transfers"}, {16, " Loans In"},
                          {32, " Loans Out"},  {64, " Staff In"},   {128, " Staff Out"}};

const char* view_text(intptr_t view) {
  for (const VIEW& v : VIEWS)
    if (v.bit == view) return v.text;
  return VIEWS[0].text;
}

// The season of the page: the year shown and the latest year offered, one lower while a season
// that spans two years has not begun; and the season's first and last days.
struct SEASON {
  int year = 0;
  int latest = 0;
  DATE first, last;
};

SEASON season_of(const CLUB* club, int year) {
  SEASON s;
  s.year = year;
  s.latest = static_cast<uint16_t>(current_date.year);
  int16_t start_day = 0;
  const int group = key_nation_season_group(club);
  if (group >= 0 && group < KEY_NATION_COUNT) {
    const KEY_NATION& g = key_nation_table[group];
    if (g.season_end.year > g.season_start.year) {
      start_day = g.season_start.day;
      if (current_date.day < start_day) {
        --s.year;
        --s.latest;
      }
    }
  }
  // The first season of the game starts on its first day whatever the nation's calendar.
  s.first = s.year == 2001 ? DATE::from_day_of_year(1, 2001) : DATE::from_day_of_year(start_day, static_cast<int16_t>(s.year));
  s.last = DATE::from_day_of_year(start_day, static_cast<int16_t>(s.year + 1)).subtract_days(1);
  return s;
}

void add_season_buttons(int32_t top, const SEASON& s) {
  club_season_buttons(top, s.year > static_cast<uint16_t>(game_start_date.year), s.year < s.latest,
                      CLUB_CODE_SEASON_BACK, CLUB_CODE_SEASON_ON, false);
}

void add_view_menu(int32_t top, intptr_t view) {
  char text[60];
  const int16_t menu = setup_menu(655, top, 780, top + 20, lang_format(text, "View"));
  for (const VIEW& v : VIEWS) setup_menu_item(menu, lang_format(text, v.text), CLUB_CODE_TRANSFER_VIEW, v.bit, v.bit == view, false);
}

// The fee column's text.
void fee_text(char* text, int size, int32_t fee, uint8_t kind, bool past) {
  if (fee == 0) {
    if (kind == KIND_EXCHANGE) lang_format(text, size, "Exch");
    else if (kind == KIND_FREE_RULE) lang_format(text, size, "FTR<%s - COMMENT - free move under the free-transfer rule>", "");
    else if (past && kind == KIND_LOAN) lang_format(text, size, "Loan");
    else lang_format(text, size, "Free");
    return;
  }
  char money[CASH_TEXT_MINIMUM + 10];
  cash_format_amount(money, sizeof money, fee, CASH_SHORT_FORM | CASH_FINE_STEPS);
  if (kind == KIND_EXCHANGE) lang_format(text, size, "<%s - cash e.g. \xa3" "1.2M> p/x", money);  // pound sign
  else std::snprintf(text, static_cast<size_t>(size), "%s", money);
}

// A signed total: negative as "-" before its amount.
void total_text(char* text, int size, int64_t total) {
  char money[CASH_TEXT_MINIMUM + 10];
  cash_format_amount(money, sizeof money, total < 0 ? -total : total, CASH_SHORT_FORM | CASH_FINE_STEPS);
  std::snprintf(text, static_cast<size_t>(size), "%s%s", total < 0 ? "-" : "", money);
}

void add_club_cell(int16_t area, int32_t row, int32_t club_id, const char* prefix_template, const char* none_template) {
  char text[200];
  if (club_id < 0 || club_id >= db_club_count) {
    lang_format(text, none_template);
    sm().add_area_text(area, 2, row, 0, 0, LEFT_ALIGNED, CLUB_PAGE_FONT, colour_light_grey, text);
    return;
  }
  CLUB* other = &db_clubs[club_id];
  if (prefix_template) lang_format(text, prefix_template, other->short_name_gender, other->short_name_gender, other->short_name);
  else std::snprintf(text, sizeof text, "%s", other->short_name);
  sm().add_area_button(area, 2, row, 0, 0, LEFT_ALIGNED, CLUB_PAGE_FONT, colour_light_grey, text, 2005,
                       reinterpret_cast<intptr_t>(other));
}

int16_t list_area(int32_t top, int32_t bottom) {
  static constexpr uint8_t WEIGHTS[4] = {2, 5, 4, 2};
  const int rows = std::max(1, (bottom - top - 81) / std::max(1, font_line_height(CLUB_PAGE_FONT)));
  const int16_t area = sm().display().add_area(110, top + 65, 780, bottom, 4, WEIGHTS, rows, nullptr, 1, 0, -1);
  club_set_cell(CLUB_CELL_TRANSFER_AREA, area);
  return area;
}

bool listed_past(const PAST_TRANSFER& move, const CLUB* club, intptr_t view) {
  const bool in = view == 1 || view == 16 || view == 64;
  if ((in ? move.to_club : move.from_club) != club->id) return false;
  const bool staff_view = view == 64 || view == 128;
  if (staff_view != (move.kind == KIND_STAFF)) return false;
  const bool loan_view = view == 16 || view == 32;
  return staff_view || loan_view == (move.kind == KIND_LOAN);
}

// The past moves of the season, fetched into the owned cell 21 (its old block freed first).
std::vector<PAST_TRANSFER> fetch_past(const CLUB* club, const SEASON& s) {
  std::vector<PAST_TRANSFER> moves =
      get_club_past_transfers(club, s.first.month(), static_cast<uint16_t>(s.first.year), s.last.month(),
                              static_cast<uint16_t>(s.last.year));
  std::erase_if(moves, [&](const PAST_TRANSFER& m) {
    const DATE date = m.date;
    return date.is_before(s.first) || date.is_after(s.last);
  });
  club_set_cell(CLUB_CELL_PAST_TRANSFERS, 0);
  club_set_cell(CLUB_CELL_PAST_COUNT, static_cast<intptr_t>(moves.size()));
  if (!moves.empty())
    if (char* block = sm().set_buffer(CLUB_CELL_PAST_TRANSFERS, moves.size() * sizeof(PAST_TRANSFER)))
      std::memcpy(block, moves.data(), moves.size() * sizeof(PAST_TRANSFER));
  return moves;
}

void draw_past(CLUB* club, intptr_t view, const SEASON& s, int16_t area) {
  std::vector<PAST_TRANSFER> moves = fetch_past(club, s);
  std::erase_if(moves, [&](const PAST_TRANSFER& m) { return !listed_past(m, club, view); });
  std::stable_sort(moves.begin(), moves.end(), compare_past_transfers_by_date);
  const bool in = view == 1 || view == 16 || view == 64;
  int32_t row = 0;
  int64_t total = 0;
  char text[200], name[NAME_BUFFER_MINIMUM];
  for (const PAST_TRANSFER& m : moves) {
    const DATE date = m.date;
    date.format_numeric(text, sizeof text, 255);
    sm().add_area_text(area, 0, row, 0, 0, LEFT_ALIGNED, CLUB_PAGE_FONT, colour_light_grey, text);
    name_from_indexes(m.first_name_id, m.second_name_id, m.common_name_id, name, sizeof name, 1, m.staff_id);
    std::snprintf(text, sizeof text, "  %s", name);
    const STAFF* person = m.staff_id >= 0 && m.staff_id < db_staff_count ? &db_staff[m.staff_id] : nullptr;
    if (person && staff_name_matches(person, m.first_name_id, m.second_name_id, m.common_name_id, nullptr))
      sm().add_area_button(area, 1, row, 0, 0, LEFT_ALIGNED, CLUB_PAGE_FONT, colour_light_grey, text, 2007,
                           reinterpret_cast<intptr_t>(person));
    else
      sm().add_area_text(area, 1, row, 0, 0, LEFT_ALIGNED, CLUB_PAGE_FONT, colour_light_grey, text);
    add_club_cell(area, row, in ? m.from_club : m.to_club, nullptr, "Free Transfer");
    fee_text(text, sizeof text, m.fee, m.kind, true);
    sm().add_area_text(area, 3, row, 0, 0, RIGHT_ALIGNED, CLUB_PAGE_FONT, colour_light_grey, text);
    total += m.fee;
    ++row;
  }
  total_text(text, sizeof text, total);
  sm().add_area_text(area, 3, row, 0, 0, RIGHT_ALIGNED, CLUB_PAGE_FONT, colour_yellow, text);
}

constexpr uint8_t FUTURE_AGREED = 6;

bool listed_future(const CLUB_FUTURE_TRANSFER& f, const CLUB* club) {
  if (f.public_offer || f.status_group == FUTURE_AGREED || club_screen_runs(club)) return true;
  return f.other_club >= 0 && f.other_club < db_club_count && club_screen_runs(&db_clubs[f.other_club]);
}

void draw_future(CLUB* club, int16_t area) {
  static constexpr const char* STAGES[] = {"Offer", "Negotiation", "Contract", "Work Permit", "Confirmation", "Delayed"};
  const std::vector<CLUB_FUTURE_TRANSFER> list = get_club_future_transfer_list(club);
  int32_t row = 0;
  const int64_t balance = club_future_transfers_balance(list.data(), static_cast<int>(list.size()));
  char text[200], name[NAME_BUFFER_MINIMUM];
  for (const CLUB_FUTURE_TRANSFER& f : list) {
    const bool leaving = f.direction == 1;
    if (!listed_future(f, club)) continue;
    const DATE date = f.date;
    if (f.status_group < FUTURE_AGREED) lang_format(text, STAGES[f.status_group]);
    else date.format_numeric(text, sizeof text, 255);
    sm().add_area_text(area, 0, row, 0, 0, LEFT_ALIGNED, CLUB_PAGE_FONT, colour_light_grey, text);
    const STAFF* person = f.staff_id >= 0 && f.staff_id < db_staff_count ? &db_staff[f.staff_id] : nullptr;
    if (person) {
      staff_name(person, name, sizeof name, 1);
      std::snprintf(text, sizeof text, "  %s", name);
      sm().add_area_button(area, 1, row, 0, 0, LEFT_ALIGNED, CLUB_PAGE_FONT, colour_light_grey, text, 2011,
                           reinterpret_cast<intptr_t>(person));
    }
    if (leaving) add_club_cell(area, row, f.other_club, "to {}<%s - Club Name(e.g.Liverpool)>{}", "Free Transfer");
    else add_club_cell(area, row, f.other_club, "from {}<%s - Club Name(e.g.Liverpool)>{}", "from Free Transfer");
    fee_text(text, sizeof text, f.fee, f.deal_kind, false);
    sm().add_area_text(area, 3, row, 0, 0, RIGHT_ALIGNED, CLUB_PAGE_FONT, colour_light_grey, text);
    ++row;
  }
  total_text(text, sizeof text, balance);
  sm().add_area_text(area, 3, row, 0, 0, RIGHT_ALIGNED, CLUB_PAGE_FONT, colour_yellow, text);
}

}  // namespace

int64_t club_future_transfers_balance(const CLUB_FUTURE_TRANSFER* list, int count) {
  int64_t balance = 0;
  for (int i = 0; i < count; ++i) {
    const CLUB_FUTURE_TRANSFER& f = list[i];
    if (f.direction != 1) {
      balance -= f.fee;
      continue;
    }
    // A person leaving with several entries (listed or not) brings his fee in once.
    bool counted = false;
    for (int k = 0; k < i && !counted; ++k) counted = list[k].staff_id == f.staff_id;
    if (!counted) balance += f.fee;
  }
  return balance;
}

void club_transfers_page_draw(CLUB* club, int32_t top, int32_t bottom) {
  const intptr_t view = club_cell(CLUB_CELL_TRANSFER_VIEW) & 0xFF;
  const SEASON s = season_of(club, static_cast<int>(club_cell(CLUB_CELL_TRANSFER_YEAR)));
  if (view & PAST_VIEWS) add_season_buttons(top, s);
  add_view_menu(top, view);
  char title[200], season[30], label[60];
  lang_format(label, view_text(view));
  const char* shown = label[0] == ' ' ? label + 1 : label;
  if (view == VIEW_FUTURE) {
    std::snprintf(title, sizeof title, "%s", shown);
  } else {
    key_nation_season_text(s.year, club, season, sizeof season);
    lang_format(title, "<%s - Title(e.g.Players In)> - Season <%s - season e.g. 1998/9>", shown, season);
  }
  sm().add_text(110, top + 25, 780, top + 60, 0, 0, 0xC, CLUB_PAGE_FONT, colour_white, title);
  const int16_t area = list_area(top, bottom);
  if (view == VIEW_FUTURE) draw_future(club, area);
  else draw_past(club, view, s, area);
  sm().set_area_scroll(area, static_cast<int32_t>(club_cell(CLUB_CELL_TRANSFER_ROW)));
}

bool club_transfers_page_events(int32_t code, intptr_t data, int32_t* result) {
  switch (code) {
    case CLUB_CODE_TRANSFER_VIEW:
      *result = 0;
      if (data < 1 || data > 128 || (data & (data - 1)) || data == 8) return true;
      if ((club_cell(CLUB_CELL_TRANSFER_VIEW) & 0xFF) == data) return true;
      club_set_cell(CLUB_CELL_TRANSFER_VIEW, (club_cell(CLUB_CELL_TRANSFER_VIEW) & ~intptr_t{0xFF}) | data);
      club_set_cell(CLUB_CELL_TRANSFER_ROW, 0);
      *result = screen_redraw_again;
      return true;
    case CLUB_CODE_SEASON_BACK:
    case CLUB_CODE_SEASON_ON:
      club_set_cell(CLUB_CELL_TRANSFER_YEAR, club_cell(CLUB_CELL_TRANSFER_YEAR) + (code == CLUB_CODE_SEASON_ON ? 1 : -1));
      club_set_cell(CLUB_CELL_TRANSFER_ROW, 0);
      *result = screen_redraw_again;
      return true;
    default: return false;
  }
}
