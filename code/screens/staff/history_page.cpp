// The History tab's page: the View menu of its sections (achievements with their filter and pages,
// the playing career, injuries, bans and manager statistics), the section's subtitle and its list.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "code/club/cash.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/fitness/ban_record.h"
#include "code/fitness/discipline_manager.h"
#include "code/fitness/injury_manager.h"
#include "code/fitness/injury_types.h"
#include "code/database/record_utils.h"
#include "code/history/services.h"
#include "code/screens/setup/setup_screens.h"
#include "code/screens/staff/profile_history.h"
#include "code/screens/staff/profile_rows.h"
#include "code/screens/staff/profile_screen.h"
#include "code/screens/staff/profile_texts.h"
#include "code/transfers/lookups.h"
#include "framework/byte_list.h"
#include "framework/comp_text.h"
#include "framework/display.h"
#include "framework/font.h"
#include "framework/graphics.h"
#include "framework/gui_utils.h"
#include "framework/lang_format.h"
#include "framework/scrman.h"
#include "framework/utils_text.h"

namespace {
SCREEN_MANAGER& sm() { return screen_manager; }

constexpr int FONT = 2;
constexpr int32_t LEFT = 0x9;
constexpr int MONEY_FLAGS = 6;

int cell(int n) { return static_cast<int>(sm().get_value(n)); }

struct SECTION_ENTRY {
  int bit;
  const char* text;
};
constexpr SECTION_ENTRY SECTIONS[] = {{PROFILE_SECTION_ACHIEVEMENTS, " Achievements"},
                                      {PROFILE_SECTION_PLAYING_CAREER, " Playing Career"},
                                      {PROFILE_SECTION_INJURIES, " Injuries"},
                                      {PROFILE_SECTION_BANS, " Bans"},
                                      {PROFILE_SECTION_MANAGER_STATS, " Manager Stats"}};
constexpr SECTION_ENTRY FILTERS[] = {{PROFILE_FILTER_ALL, " All Records"},
                                     {PROFILE_FILTER_COMPETITIONS, " Competitions"},
                                     {PROFILE_FILTER_AWARDS, " Awards"},
                                     {PROFILE_FILTER_TRANSFERS, " Transfers"},
                                     {PROFILE_FILTER_JOBS, " Jobs"}};

bool is_manager(const STAFF* p) {
  return p->club_job == JOB_MANAGER || p->club_job == JOB_PLAYER_MANAGER || p->national_job == JOB_MANAGER ||
         p->national_job == JOB_PLAYER_MANAGER;
}

bool section_offered(const STAFF* p, int bit) {
  switch (bit) {
    case PROFILE_SECTION_ACHIEVEMENTS: return true;
    case PROFILE_SECTION_MANAGER_STATS: return history_services.manager_stats(p, false) != nullptr;
    default: return p->player != nullptr;
  }
}

// The View and Filter menus; the current section's text becomes the subtitle.
void draw_menus(const STAFF* p, int section, int32_t top) {
  char text[100];
  const int16_t view = setup_menu(110, top, 235, top + 20, profile_text(text, sizeof text, "View"));
  const char* subtitle = "";
  for (const SECTION_ENTRY& s : SECTIONS) {
    if (!section_offered(p, s.bit)) continue;
    const bool current = (section & s.bit) != 0;
    setup_menu_item(view, profile_text(text, sizeof text, s.text), PROFILE_SECTION_CODE, s.bit, current, false);
    if (current) subtitle = s.text;
  }
  sm().add_text(110, top + 25, 780, top + 55, 0x30, colour_navy, 0xC, 3, colour_white, profile_text(text, sizeof text, subtitle));
  if (!(section & PROFILE_SECTION_ACHIEVEMENTS)) return;
  const int16_t filter = setup_menu(235, top, 360, top + 20, profile_text(text, sizeof text, "Filter"));
  const int chosen = cell(PROFILE_CELL_HISTORY_FILTER);
  for (const SECTION_ENTRY& f : FILTERS) {
    if ((f.bit == PROFILE_FILTER_TRANSFERS || f.bit == PROFILE_FILTER_JOBS) && !is_manager(p)) continue;
    setup_menu_item(filter, profile_text(text, sizeof text, f.text), PROFILE_HISTORY_FILTER, f.bit, chosen == f.bit, false);
  }
}

void date_cell(int16_t area, int row, DATE date) {
  char text[40] = "";
  date.format_numeric(text, sizeof text, 255);
  sm().add_area_text(area, 0, row, 0, 0, LEFT, FONT, colour_light_yellow, text);
}

void club_cell(int16_t area, int column, int row, const CLUB* club) {
  if (!club) {
    sm().add_area_text(area, column, row, 0, 0, LEFT, FONT, profile_value_colour(), "");
    return;
  }
  char text[40];
  std::snprintf(text, sizeof text, "  %s", club->short_name);
  sm().add_area_button(area, column, row, 0, 0, LEFT, FONT, profile_value_colour(), text, LINK_CLUB,
                       reinterpret_cast<intptr_t>(const_cast<CLUB*>(club)));
}

void fill(int16_t area, int columns, int from, int lines) {
  for (int row = from; row < lines; ++row)
    for (int c = 0; c < columns; ++c) sm().add_area_text(area, c, row, 0, 0, LEFT, FONT, profile_value_colour(), "");
}

int16_t draw_achievements(const STAFF* p, int32_t top, int32_t bottom, int lines) {
  const std::vector<STAFF_HISTORY_ENTRY> entries = history_services.staff_history(p, cell(PROFILE_CELL_HISTORY_FILTER));
  const PROFILE_LIST_PAGE page = profile_history_page(static_cast<int>(entries.size()), lines, cell(PROFILE_CELL_HISTORY_PAGE));
  sm().set_value(PROFILE_CELL_HISTORY_PAGES, page.pages);
  if (page.paged) gui_page_control(780, top, page.page, page.pages, 0, PROFILE_HISTORY_PREVIOUS, PROFILE_HISTORY_NEXT, 0);
  const int shown = page.last - page.first;
  const int32_t right = !page.paged && shown > lines ? 758 : 780;
  static const uint8_t widths[] = {3, 5, 15};
  const int16_t area = sm().display().add_area(110, top + 60, right, bottom, 3, widths, lines, nullptr, 1, 0, -1);
  const int32_t text_left = 110 + (right - 110) * 8 / 23;
  int32_t row = 0;
  // Newest first: the list is walked from its last entry.
  for (int i = page.first; i < page.last; ++i, ++row) {
    const STAFF_HISTORY_ENTRY& e = entries[entries.size() - 1 - static_cast<size_t>(i)];
    date_cell(area, row, e.date);
    club_cell(area, 1, row, market::club_of(e.club_id));
    COMP_TEXT text;
    history_services.staff_entry_text(e, &text);
    if (!text.text()) text.set_text("");
    text.draw(area, text_left, right, &row, FONT, profile_value_colour(), 0, 0);
  }
  fill(area, 3, row, lines);
  return area;
}

void heading(int16_t area, int column, const char* text_template) {
  char text[80];
  sm().add_area_text(area, column, 0, 0x30, colour_navy, LEFT, FONT, colour_white, profile_text(text, sizeof text, text_template));
}

// "  %c%s": the text with its first letter upper-cased.
void capitalised(char* out, size_t size, const char* text) {
  std::snprintf(out, size, "  %c%s", text[0] ? utils_upper_char(static_cast<unsigned char>(text[0])) : ' ', text[0] ? text + 1 : "");
}

int16_t draw_injuries(STAFF* p, int32_t top, int32_t bottom, int lines) {
  static const uint8_t widths[] = {3, 11, 6, 6};
  const int16_t area = sm().display().add_area(110, top + 60, 780, bottom, 4, widths, lines, nullptr, 1, 0, -1);
  BYTE_LIST* history = injury_manager ? injury_manager->get_injury_history(p) : nullptr;
  int row = 0;
  if (history && history->count > 0) {
    heading(area, 0, "");
    heading(area, 1, "");
    heading(area, 2, "Type<%s - COMMENT - injury type>");
    heading(area, 3, "Period Out");
    ++row;
    for (BYTE_LIST_NODE* node = history->tail; node; node = node->previous, ++row) {
      INJURY_RECORD injury{};
      std::memcpy(&injury, node->data, static_cast<size_t>(std::min<int>(node->length, sizeof injury)));
      char name[100] = "", text[120], period[100] = "", kind[80];
      injury_name_text(injury.type, name, sizeof name, 0);
      capitalised(text, sizeof text, name);
      date_cell(area, row, injury.date);
      sm().add_area_text(area, 1, row, 0, 0, LEFT, FONT, profile_value_colour(), text);
      const bool in_match = injury.match.comp_id >= 0;
      profile_text(kind, sizeof kind, in_match ? "Match<%s - COMMENT - match injury>" : "Training");
      sm().add_area_text(area, 2, row, 0, 0, LEFT, FONT, profile_value_colour(), kind);
      time_length_text(injury.days_out, period, sizeof period, 0);
      sm().add_area_text(area, 3, row, 0, 0, LEFT, FONT, profile_value_colour(), period);
    }
  }
  delete history;
  fill(area, 4, row, lines);
  return area;
}

int16_t draw_bans(const STAFF* p, int32_t top, int32_t bottom, int lines) {
  static const uint8_t widths[] = {3, 17, 6};
  const int16_t area = sm().display().add_area(110, top + 60, 780, bottom, 3, widths, lines, nullptr, 1, 0, -1);
  BYTE_LIST* history = discipline_manager ? discipline_manager->get_ban_history(p->id) : nullptr;
  int row = 0;
  if (history && history->count > 0) {
    heading(area, 0, "");
    heading(area, 1, "");
    heading(area, 2, "Reason");
    ++row;
    for (BYTE_LIST_NODE* node = history->tail; node; node = node->previous, ++row) {
      BAN_RECORD ban{};
      std::memcpy(&ban, node->data, static_cast<size_t>(std::min<int>(node->length, sizeof ban)));
      char line[300] = "", text[310], reason[100] = "";
      discipline_manager->ban_text(ban, line, sizeof line);
      capitalised(text, sizeof text, line);
      DISCIPLINE_MANAGER::ban_reason_text(ban, reason, sizeof reason);
      date_cell(area, row, ban.start);
      sm().add_area_text(area, 1, row, 0, 0, LEFT, FONT, profile_value_colour(), text);
      sm().add_area_text(area, 2, row, 0, 0, LEFT, FONT, profile_value_colour(), reason);
    }
  }
  delete history;
  fill(area, 3, row, lines);
  return area;
}

void count_row(PROFILE_ROWS& rows, const char* label_template, int value) {
  char label[60], text[40];
  lang_format(label, label_template);
  std::snprintf(text, sizeof text, "  %d", value);
  profile_rows_pair(rows, label, text);
}

void trade_row(PROFILE_ROWS& rows, const char* label_template, const char* value_template, int count, int32_t value) {
  char label[60], money[60], text[200];
  lang_format(label, label_template);
  if (count > 0) {
    cash_format(money, sizeof money, cash_convert(value, MONEY_FLAGS), MONEY_FLAGS);
    lang_format(text, value_template, count, money);
  } else {
    std::snprintf(text, sizeof text, "  %d", 0);
  }
  profile_rows_pair(rows, label, text);
}

int16_t draw_manager_stats(const STAFF* p, int32_t top, int32_t bottom) {
  PROFILE_ROWS rows = profile_rows_area(top + 60, bottom, 1, 3);
  // Read without claiming: drawing takes no entry for a person who has none.
  if (const MANAGER_STATS* s = history_services.manager_stats(p, false)) {
    count_row(rows, "  Leagues won", s->leagues_won);
    count_row(rows, "  Cups won", s->cups_won);
    count_row(rows, "  Awards won", s->awards_won);
    count_row(rows, "  Manager points", s->manager_points);
    count_row(rows, "  Games played", s->games_played);
    count_row(rows, "  Games won", s->games_won);
    count_row(rows, "  Games drawn", s->games_drawn);
    count_row(rows, "  Games lost", s->games_lost);
    count_row(rows, "  Goals scored", s->goals_scored);
    count_row(rows, "  Goals conceded", s->goals_conceded);
    trade_row(rows, "  Players bought", "  <%d - players bought> (total value <%s - total value>)", s->players_bought,
              s->bought_value);
    trade_row(rows, "  Players sold", "  <%d - players sold> (total value <%s - total value>)", s->players_sold, s->sold_value);
  }
  profile_rows_fill(rows);
  return rows.area;
}
}  // namespace

PROFILE_LIST_PAGE profile_history_page(int entries, int lines, int page, int unpaged_most) {
  PROFILE_LIST_PAGE result;
  lines = std::max(1, lines);
  result.paged = entries > unpaged_most;
  result.pages = result.paged ? (entries + lines - 1) / lines : 1;
  result.page = result.paged ? std::clamp(page, 1, result.pages) : 1;
  result.first = std::min(entries, (result.page - 1) * lines);
  result.last = result.paged ? std::min(entries, result.first + lines) : entries;
  return result;
}

void staff_screens_draw_history_page(int32_t top, int32_t bottom) {
  auto* p = reinterpret_cast<STAFF*>(sm().get_value(PROFILE_CELL_PERSON));
  if (!p) return;
  if (p->club_job == JOB_CHAIRMAN || p->club_job == JOB_MANAGING_DIRECTOR || p->id < 0 || p->id >= db_staff_count) {
    profile_page_refusal(top, bottom, "There is no history information available.");
    return;
  }
  const int section = cell(PROFILE_CELL_SECTION);
  draw_menus(p, section, top);
  const int lines = std::max(1, static_cast<int>((bottom - top - 60) / font_line_height(FONT)));
  int16_t area = -1;
  if (section & PROFILE_SECTION_ACHIEVEMENTS)
    area = draw_achievements(p, top, bottom, lines);
  else if (section & PROFILE_SECTION_PLAYING_CAREER)
    area = staff_screens_draw_playing_career(p, top, top + 60, bottom);
  else if (section & PROFILE_SECTION_INJURIES)
    area = draw_injuries(p, top, bottom, lines);
  else if (section & PROFILE_SECTION_BANS)
    area = draw_bans(p, top, bottom, lines);
  else if (section & PROFILE_SECTION_MANAGER_STATS)
    area = draw_manager_stats(p, top, bottom);
  if (area < 0) return;
  sm().area_set_first_row(area, cell(PROFILE_CELL_HISTORY_ROW));
  sm().set_value(PROFILE_CELL_HISTORY_AREA, area);
}
