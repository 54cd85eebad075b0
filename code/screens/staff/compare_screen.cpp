// The player comparison screen's drawing: the two players' names, ages, nationalities and
// positions, the ten position lines with their stars, and the 31 attribute differences with eight
// rows of further facts. Attributes the viewer has not scouted are masked and counted nowhere.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "code/careers/player_stats.h"
#include "code/contracts/manager.h"
#include "code/database/attributes.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/people_names.h"
#include "code/database/positions.h"
#include "code/managers/fog_of_war.h"
#include "code/screens/background.h"
#include "code/screens/menubar/menubar.h"
#include "code/screens/staff/compare_rules.h"
#include "code/screens/staff/profile_dialogs.h"
#include "code/screens/staff/profile_screen.h"
#include "code/screens/staff/profile_texts.h"
#include "code/scouts/scout_manager.h"
#include "code/text/nation_adjectives.h"
#include "framework/comp_text.h"
#include "framework/game_entry.h"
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
constexpr int32_t CENTRED = 12;
constexpr int32_t LINK_PERSON = 2007;
constexpr int32_t LINK_CLUB = 2005;
constexpr int ROWS = 39;
constexpr int PAIR_ROWS = 13;
constexpr int SENIOR_CLUB = 6;
// The fixed rows' markers in the first player's value byte (all 128 or more).
constexpr uint8_t ROW_FOOT = 255, ROW_RATING = 254, ROW_MORALE = 253, ROW_LOAN = 251, ROW_GOALS = 248,
                  ROW_APPEARANCES = 247, ROW_ASSISTS = 246, ROW_MAN_OF_MATCH = 245, ROW_CONCEDED = 244;

uint16_t better_colour(int better) { return better > 0 ? colour_light_cyan : better < 0 ? colour_orange : colour_white; }
uint16_t normal_colour() { return colour_light_grey; }
uint16_t information_colour() { return colour_light_yellow; }
uint16_t loan_colour() { return colour_light_yellow; }

struct ROW {
  char name[101];
  uint8_t a, b;
  int8_t delta;
  bool masked;
};

// The six statistic texts of a player: average rating, goals, conceded, appearances, assists,
// man of the match; "0" where there is nothing.
enum STAT : int { STAT_RATING, STAT_GOALS, STAT_CONCEDED, STAT_APPS, STAT_ASSISTS, STAT_MOM, STATS };
struct STATS_TEXTS {
  char text[STATS][STAT_TEXT_MINIMUM + 10];
};
STATS_TEXTS stats_of(const STAFF* p) {
  STATS_TEXTS s;
  for (auto& t : s.text) std::snprintf(t, sizeof t, "0");
  if (!player_stats_data || !p || !p->player) return s;
  static constexpr int KINDS[STATS] = {17, 2, 3, 1, 5, 12};
  const bool keeper = p->player->goalkeeper == 20;
  for (int i = 0; i < STATS; ++i) {
    if ((i == STAT_GOALS && keeper) || (i == STAT_CONCEDED && !keeper)) continue;
    player_stats_data->stat_text(p->player, SENIOR_CLUB, KINDS[i], s.text[i], sizeof s.text[i], false, false, true);
    if (std::strcmp(s.text[i], "-") == 0) std::snprintf(s.text[i], sizeof s.text[i], "0");
  }
  return s;
}

uint8_t attribute_of(const STAFF* viewer, const STAFF* p, int code) {
  return attribute_masking ? staff_player_attribute_seen(viewer, p, static_cast<int8_t>(code))
                           : player_attribute(p, p->player, static_cast<int8_t>(code));
}

// The 31 attributes' values, differences and masks in code order.
void attribute_rows(const STAFF* viewer, const STAFF* a, const STAFF* b, ROW rows[COMPARE_ATTRIBUTES]) {
  for (int code = 1; code <= COMPARE_ATTRIBUTES; ++code) {
    ROW& r = rows[code - 1];
    player_attribute_name(static_cast<int8_t>(code), r.name, sizeof r.name, 0);
    r.a = attribute_of(viewer, a, code);
    r.b = attribute_of(viewer, b, code);
    r.delta = static_cast<int8_t>(r.a - r.b);
    r.masked = attribute_masking && (r.a == ATTRIBUTE_MASKED || r.b == ATTRIBUTE_MASKED);
  }
}

void nationality(const STAFF& p, char* out, size_t size, COMP_TEXT& links) {
  out[0] = 0;
  if (!p.nation) return;
  char first[60] = "", second[60] = "";
  nation_adjective(p.nation, first, sizeof first, 0);
  first[0] = static_cast<char>(utils_upper_char(static_cast<unsigned char>(first[0])));
  if (first[0]) links.add_link(first, LINK_CLUB, nation_national_side(p.nation));
  if (p.second_nation && p.second_nation != p.nation && profile_shows_second_nation(&p)) {
    nation_adjective(p.second_nation, second, sizeof second, 0);
    second[0] = static_cast<char>(utils_upper_char(static_cast<unsigned char>(second[0])));
  }
  if (second[0]) std::snprintf(out, size, "%s/%s", first, second);
  else std::snprintf(out, size, "%s", first);
}

void draw_title(STAFF* a, STAFF* b) {
  char name_a[NAME_BUFFER_MINIMUM] = "", name_b[NAME_BUFFER_MINIMUM] = "", line[300];
  staff_name(a, name_a, sizeof name_a, 1);
  if (b) staff_name(b, name_b, sizeof name_b, 1);
  std::snprintf(line, sizeof line, "%s ~ %s", name_a, name_b);
  COMP_TEXT text(line);
  text.add_link(name_a, LINK_PERSON, a);
  if (b) text.add_link(name_b, LINK_PERSON, b);
  // The band is an area, drawn before the text's area (free objects are drawn over every area).
  sm().display().add_area(100, 10, 790, 70, 1, nullptr, 1, nullptr, 0x30, colour_navy, -1);
  const int font = font_text_width(4, line) >= 690 ? 6 : 7;
  const int16_t area = sm().display().add_area(100, 25, 790, 55, 1, nullptr, 1, nullptr, 1, 0, -1);
  int32_t row = 0;
  text.draw(area, 100, 790, &row, static_cast<int16_t>(font), colour_white, COMP_TEXT_CENTRED, 0);
}

void draw_subtitle(const STAFF* a, const STAFF* b) {
  char age_a[60] = "", age_b[60] = "", nation_a[130] = "", nation_b[130] = "", line[400];
  COMP_TEXT links;
  lang_format(age_a, "Age <%d - age>", static_cast<int>(staff_age(a, current_date)));
  nationality(*a, nation_a, sizeof nation_a, links);
  if (b) {
    lang_format(age_b, "Age <%d - age>", static_cast<int>(staff_age(b, current_date)));
    nationality(*b, nation_b, sizeof nation_b, links);
  }
  std::snprintf(line, sizeof line, "%s. %s ~ %s. %s", age_a, nation_a, age_b, nation_b);
  COMP_TEXT text(line);
  for (const COMP_TEXT_LINK& link : links.links()) text.add_link(link.text, link.number, link.pointer);
  const int16_t area = sm().display().add_area(110, 80, 780, 110, 1, nullptr, 1, nullptr, 1, 0, -1);
  int32_t row = 0;
  text.draw(area, 110, 780, &row, FONT, colour_light_yellow, COMP_TEXT_CENTRED, 0);
}

void job_text(const STAFF& p, char* out, size_t size) {
  if (p.player) {
    position_name(p.player, out, static_cast<int16_t>(size), POSITION_TEXT_SHORT);
  } else if (const char* job = job_name(p.club_job, false, true, nullptr); p.club && job) {
    std::snprintf(out, size, "%s", job);
  } else if (const char* national = job_name(p.national_job, false, true, nullptr); national && p.national_job != JOB_NONE) {
    std::snprintf(out, size, "%s", national);
  } else {
    lang_format(out, size, "Unemployed");
  }
}

void draw_positions_line(const STAFF* a, const STAFF* b) {
  char text_a[200] = "", text_b[200] = "", line[420];
  if (a->player) {
    position_name(a->player, text_a, sizeof text_a, POSITION_TEXT_SHORT);
    if (b && b->player) position_name(b->player, text_b, sizeof text_b, POSITION_TEXT_SHORT);
  } else {
    job_text(*a, text_a, sizeof text_a);
  }
  if (a->player) std::snprintf(line, sizeof line, "%s ~ %s", text_a, text_b);
  else std::snprintf(line, sizeof line, "%s", text_a);
  sm().add_text(110, 515, 780, 545, 0x30, colour_navy, CENTRED, 3, colour_white, line);
}

void text_at(int16_t area, int column, int row, uint16_t colour, const char* text) {
  sm().add_area_text(area, column, row, 0, 0, LEFT, FONT, colour, text);
}

// The legend and the position table above it; returns the attribute table's bottom.
int32_t draw_position_comparison(const STAFF* a, const STAFF* b, const COMPARE_SCORES& s) {
  const int h = std::max(1, font_line_height(FONT));
  char text[200], name[NAME_BUFFER_MINIMUM] = "";
  const int16_t legend = sm().display().add_area(110, 505 - h, 780, 505, 3, nullptr, 1, nullptr, 1, 0, -1);
  staff_name(a, name, sizeof name, 1);
  sm().add_area_text(legend, 0, 0, 0, 0, CENTRED, FONT, better_colour(1), lang_format(text, "<%s - player>{s} better", 0, name));
  sm().add_area_text(legend, 1, 0, 0, 0, CENTRED, FONT, better_colour(0), lang_format(text, "Both the same"));
  staff_name(b, name, sizeof name, 1);
  sm().add_area_text(legend, 2, 0, 0, 0, CENTRED, FONT, better_colour(-1), lang_format(text, "<%s - player>{s} better", 0, name));
  const int16_t key = sm().display().add_area(110, 505 - 3 * h, 780, 505 - h, 1, nullptr, 2, nullptr, 1, 0, -1);
  text_at(key, 0, 0, information_colour(), lang_format(text, "Legend:"));
  text_at(key, 0, 1, information_colour(),
          lang_format(text, "( - ) indicates that this attribute is masked and requires further scouting"));
  const int32_t top = 505 - 8 * h;
  const int16_t table = sm().display().add_area(110, top, 780, 505 - 3 * h, 4, nullptr, 5, nullptr, 1, 0, -1);
  static constexpr struct {
    const char* name;
    COMPARE_LINE line;
  } cells[2][5] = {{{"  Goalkeeper", COMPARE_GOALKEEPER},
                    {"  Full Back", COMPARE_FULL_BACK},
                    {"  Centre Back", COMPARE_CENTRE_BACK},
                    {"  Sweeper", COMPARE_SWEEPER},
                    {"  Wing Back", COMPARE_WING_BACK}},
                   {{"  Def. Mid.", COMPARE_DEF_MID},
                    {"  Midfielder", COMPARE_MIDFIELDER},
                    {"  Att. Mid.", COMPARE_ATT_MID},
                    {"  Winger", COMPARE_WINGER},
                    {"  Striker", COMPARE_STRIKER}}};
  for (int pair = 0; pair < 2; ++pair)
    for (int row = 0; row < 5; ++row) {
      const COMPARE_LINE line = cells[pair][row].line;
      text_at(table, 2 * pair, row, normal_colour(), profile_text(text, sizeof text, cells[pair][row].name));
      int better = 0;
      if (!s.applies[line])
        text_at(table, 2 * pair + 1, row, normal_colour(), "  n/a");
      else
        text_at(table, 2 * pair + 1, row, better_colour((compare_stars(s.score[line], &better), better)),
                compare_stars(s.score[line], &better));
    }
  return top - 10;
}

void value_cell(const STAFF* a, const STAFF* b, const ROW& r, const STATS_TEXTS& sa, const STATS_TEXTS& sb, int16_t area,
                int column, int line) {
  char text[300], word[120] = "", foot_a[40], foot_b[40];
  auto pair = [&](STAT stat) {
    text_at(area, column, line, information_colour(), (std::string(sa.text[stat]) + " - " + sb.text[stat]).c_str());
  };
  switch (r.a) {
    case ROW_FOOT:
      lang_format(foot_a, compare_foot_template(a->player->left_foot, a->player->right_foot), "");
      lang_format(foot_b, compare_foot_template(b->player->left_foot, b->player->right_foot), "");
      std::snprintf(text, sizeof text, "  %s ~ %s", foot_a, foot_b);
      text_at(area, column, line, information_colour(), text);
      return;
    case ROW_RATING:
      std::snprintf(text, sizeof text, " %s - %s ", sa.text[STAT_RATING], sb.text[STAT_RATING]);
      text_at(area, column, line, information_colour(), text);
      return;
    case ROW_MORALE: {
      const int d = static_cast<int8_t>(CONTRACT_MANAGER::compare_morale(a, b, word, sizeof word));
      std::snprintf(text, sizeof text, "  %s", word);
      text_at(area, column, line, better_colour(d <= -4 ? -1 : d >= 3 ? 1 : 0), text);
      return;
    }
    case ROW_GOALS: return pair(STAT_GOALS);
    case ROW_CONCEDED: return pair(STAT_CONCEDED);
    case ROW_APPEARANCES: return pair(STAT_APPS);
    case ROW_ASSISTS: return pair(STAT_ASSISTS);
    case ROW_MAN_OF_MATCH: return pair(STAT_MOM);
    default: break;
  }
  if (r.a == ATTRIBUTE_MASKED || r.masked) return text_at(area, column, line, information_colour(), " -");
  std::snprintf(text, sizeof text, " %d", r.delta < 0 ? -r.delta : r.delta);
  text_at(area, column, line, better_colour(r.delta > 0 ? 1 : r.delta < 0 ? -1 : 0), text);
}

void loan_row(STAFF* a, int32_t top, int line) {
  char text[200];
  CLUB* owner = nullptr;
  profile_loan_text(a, text, sizeof text, &owner);
  if (!text[0]) return;
  const int h = std::max(1, font_line_height(FONT));
  const int16_t area = sm().display().add_area(558, top + line * h, 780, top + (line + 1) * h, 1, nullptr, 1, nullptr, 1, 0, -1);
  COMP_TEXT row_text(text);
  if (owner) row_text.add_link(owner->short_name, LINK_CLUB, owner);
  int32_t r = 0;
  row_text.draw(area, 568, 780, &r, FONT, loan_colour(), 0, 0);
}

void draw_table(STAFF* a, STAFF* b, int32_t bottom, bool both_goalkeepers) {
  const auto* viewer = reinterpret_cast<const STAFF*>(sm().entry().manager);
  const STATS_TEXTS sa = stats_of(a), sb = stats_of(b);
  ROW rows[ROWS] = {};
  attribute_rows(viewer, a, b, rows);
  std::stable_sort(rows, rows + COMPARE_ATTRIBUTES,
                   [](const ROW& x, const ROW& y) { return staff_screens_compare_texts(x.name, y.name) < 0; });
  static constexpr struct {
    const char* name;
    uint8_t marker;
  } fixed[] = {{"Preferred Foot", ROW_FOOT}, {"Avg. Rating", ROW_RATING}, {"Morale", ROW_MORALE},
               {"On Loan", ROW_LOAN},        {"Goals", ROW_GOALS},        {"Appearances", ROW_APPEARANCES},
               {"Assists", ROW_ASSISTS},     {"Man of Match", ROW_MAN_OF_MATCH}};
  for (int i = 0; i < 8; ++i) {
    ROW& r = rows[COMPARE_ATTRIBUTES + i];
    const bool conceded = fixed[i].marker == ROW_GOALS && both_goalkeepers;
    lang_format(r.name, sizeof r.name, conceded ? "Conceded" : fixed[i].name);
    r.a = conceded ? ROW_CONCEDED : fixed[i].marker;
  }
  const int h = std::max(1, font_line_height(FONT));
  const int lines = std::max(PAIR_ROWS, static_cast<int>((bottom - 115) / h));
  static constexpr uint8_t WEIGHTS[6] = {3, 2, 3, 2, 3, 2};
  const int16_t area = sm().display().add_area(110, 115, 780, bottom, 6, WEIGHTS, lines, nullptr, 1, 0, -1);
  for (int i = 0; i < ROWS; ++i) {
    const ROW& r = rows[i];
    const int column = 2 * (i / PAIR_ROWS), line = i % PAIR_ROWS;
    if (r.a == ROW_LOAN) {
      loan_row(a, 115, line);
      continue;
    }
    text_at(area, column, line, normal_colour(), ("  " + std::string(r.name)).c_str());
    value_cell(a, b, r, sa, sb, area, column + 1, line);
  }
}

bool comparable(const STAFF* a, const STAFF* b) {
  return b && a != b && a->player && b->player && a->club_job != JOB_MANAGING_DIRECTOR && !staff_is_human_manager(a);
}
}  // namespace

void staff_screens_draw_compare() {
  STAFF* a = current_scout_manager ? current_scout_manager->get_manager_pointer(1) : nullptr;
  if (!a) a = reinterpret_cast<STAFF*>(sm().get_value(PROFILE_CELL_PERSON));
  if (!a) return;
  STAFF* b = current_scout_manager ? current_scout_manager->get_manager_pointer(2) : nullptr;
  background_for_staff(a, 0, 0);
  draw_title(a, b);
  menubar_build(4, 0);
  draw_subtitle(a, b);
  draw_positions_line(a, b);
  int32_t bottom = 510;
  COMPARE_SCORES scores;
  if (a->player && a->id < db_staff_count && b && b->player) {
    scores = compare_base_scores(*a->player, *b->player);
    const auto* viewer = reinterpret_cast<const STAFF*>(sm().entry().manager);
    ROW rows[COMPARE_ATTRIBUTES] = {};
    attribute_rows(viewer, a, b, rows);
    int delta[COMPARE_ATTRIBUTES];
    bool masked[COMPARE_ATTRIBUTES];
    for (int i = 0; i < COMPARE_ATTRIBUTES; ++i) {
      delta[i] = rows[i].a - rows[i].b;
      masked[i] = rows[i].masked;
    }
    compare_add_attributes(delta, masked, &scores);
    bottom = draw_position_comparison(a, b, scores);
  }
  char text[100];
  if (comparable(a, b))
    draw_table(a, b, bottom, scores.both_goalkeepers);
  else
    gui_text_panel(110, 115, 780, bottom, 0x30, colour_navy, 1, 3, colour_light_grey, lang_format(text, "Need two players to compare."),
                   nullptr);
  gui_back_next_buttons(!sm().is_first_screen(0), !sm().is_last_screen());
}
