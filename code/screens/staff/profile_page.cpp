// The Profile tab's page: a player's 31 attributes as the viewer sees them with foot, form,
// morale, condition and loan; a member of staff's attributes and coaching style with his tactical
// preferences; a chairman's personality; or the scout report on him.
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
#include "code/database/game_services.h"
#include "code/database/staff_runtime.h"
#include "code/fitness/fitness_look.h"
#include "code/fitness/injury_manager.h"
#include "code/managers/fog_of_war.h"
#include "code/screens/staff/profile_screen.h"
#include "code/screens/staff/profile_texts.h"
#include "framework/comp_text.h"
#include "framework/display.h"
#include "framework/font.h"
#include "framework/graphics.h"
#include "framework/gui_utils.h"
#include "framework/lang_format.h"
#include "framework/scrman.h"

namespace {
SCREEN_MANAGER& sm() { return screen_manager; }

constexpr int FONT = 2;
constexpr int32_t LEFT = 0x9;
constexpr int32_t LINK_CLUB = 2005;
constexpr int PLAYER_ATTRIBUTES = 31;
constexpr int STAFF_ATTRIBUTES = 12;
constexpr uint8_t ROW_FOOT = 255, ROW_FORM = 254, ROW_MORALE = 253, ROW_CONDITION = 252, ROW_LOAN = 251;
constexpr uint8_t ROW_COACHING_STYLE = 250;
constexpr uint8_t CHAIRMAN_PERSONALITY_SHOWN = 0x40;

uint16_t normal_colour() { return colour_light_grey; }
uint16_t value_colour() { return colour_white; }
uint16_t information_colour() { return colour_light_cyan; }
uint16_t loan_colour() { return colour_light_yellow; }

struct ROW {
  char name[101];
  uint8_t value;
};

int rows_in(int32_t top, int32_t bottom) { return std::max(1, static_cast<int>((bottom - top) / font_line_height(FONT))); }

void text_at(int16_t area, int column, int row, uint16_t colour, const char* text) {
  sm().add_area_text(area, column, row, 0, 0, LEFT, FONT, colour, text);
}

void name_cell(int16_t area, int column, int line, const ROW& r) {
  text_at(area, column, line, normal_colour(), ("  " + std::string(r.name)).c_str());
}

void sort_by_name(ROW* rows, int n) {
  std::stable_sort(rows, rows + n, [](const ROW& a, const ROW& b) { return staff_screens_compare_texts(a.name, b.name) < 0; });
}

void message_panel(int32_t top, int32_t bottom, const char* text_template) {
  char text[200];
  gui_text_panel(110, top, 780, bottom, 0x30, colour_navy, 1, 3, colour_light_grey, profile_text(text, sizeof text, text_template),
                 nullptr);
}

// ---- the playing view ----

int build_player_rows(const STAFF* p, ROW* rows) {
  auto* viewer = reinterpret_cast<const STAFF*>(sm().entry().manager);
  for (int code = 1; code <= PLAYER_ATTRIBUTES; ++code) {
    ROW& r = rows[code - 1];
    player_attribute_name(static_cast<int8_t>(code), r.name, sizeof r.name, 0);
    r.value = attribute_masking ? staff_player_attribute_seen(viewer, p, static_cast<int8_t>(code))
                                : player_attribute(p, p->player, static_cast<int8_t>(code));
  }
  sort_by_name(rows, PLAYER_ATTRIBUTES);
  const char* const fixed[] = {"Preferred Foot", "Form", "Morale", "Condition", "On Loan"};
  const uint8_t markers[] = {ROW_FOOT, ROW_FORM, ROW_MORALE, ROW_CONDITION, ROW_LOAN};
  for (int i = 0; i < 5; ++i) {
    ROW& r = rows[PLAYER_ATTRIBUTES + i];
    lang_format(r.name, sizeof r.name, fixed[i]);
    r.value = markers[i];
  }
  return PLAYER_ATTRIBUTES + 5;
}

void loan_cell(STAFF* p, int16_t area, int column, int row) {
  char text[200];
  CLUB* owner = nullptr;
  profile_loan_text(p, text, sizeof text, &owner);
  if (!owner) {
    text_at(area, column, row, loan_colour(), text);
    return;
  }
  COMP_TEXT line(text);
  line.add_link(owner->short_name, LINK_CLUB, owner);
  int32_t r = row;
  line.draw(area, 568, 780, &r, FONT, loan_colour(), 0, 0);
}

void player_value_cell(STAFF* p, const ROW& r, int16_t area, int column, int row) {
  char text[200], word[120] = "";
  switch (r.value) {
    case ROW_FOOT:
      std::snprintf(text, sizeof text, "  %s",
                    lang_format(word, profile_foot_template(p->player->left_foot, p->player->right_foot), ""));
      break;
    case ROW_FORM:
      if (p->id >= db_staff_count || !player_stats_data)
        std::snprintf(word, sizeof word, "-");
      else
        player_stats_data->form_text(p->player, word, sizeof word);
      std::snprintf(text, sizeof text, "   %s", word);
      break;
    case ROW_MORALE:
      CONTRACT_MANAGER::format_morale(p, word, sizeof word);
      std::snprintf(text, sizeof text, "  %s", word);
      break;
    case ROW_CONDITION:
      if (staff_injury_state_seen(p) == INJURY_STATE_OUT)
        lang_format(word, "Injured");
      else
        std::snprintf(word, sizeof word, "%d%%", fitness_look_condition(p));
      std::snprintf(text, sizeof text, "  %s", word);
      break;
    case ROW_LOAN: loan_cell(p, area, column, row); return;
    case ATTRIBUTE_MASKED: text_at(area, column, row, information_colour(), "  -"); return;
    default:
      std::snprintf(text, sizeof text, "%d", r.value);
      text_at(area, column, row, value_colour(), text);
      return;
  }
  text_at(area, column, row, information_colour(), text);
}

void playing_view(STAFF* p, int32_t top, int32_t bottom) {
  ROW rows[PLAYER_ATTRIBUTES + 5];
  const int n = build_player_rows(p, rows);
  static const uint8_t widths[] = {3, 2, 3, 2, 3, 2};
  const int lines = std::max(12, rows_in(top, bottom));
  const int16_t area = sm().display().add_area(110, top, 780, bottom, 6, widths, lines, nullptr, 1, 0, -1);
  for (int pair = 0; pair < 3; ++pair) {
    for (int line = 0; line < lines; ++line) {
      const int i = pair * 12 + line;
      if (line >= 12 || i >= n) {
        text_at(area, pair * 2, line, normal_colour(), "");
        text_at(area, pair * 2 + 1, line, normal_colour(), "");
        continue;
      }
      name_cell(area, pair * 2, line, rows[i]);
      player_value_cell(p, rows[i], area, pair * 2 + 1, line);
    }
  }
}

// ---- the non-playing view ----

bool shows_physiotherapy(const STAFF* p) {
  return p->club_job == JOB_PHYSIO || p->national_job == JOB_PHYSIO ||
         non_player_attribute(p, p->non_player, STAFF_PHYSIOTHERAPY) >= 10;
}

int build_staff_rows(const STAFF* p, ROW* rows) {
  int n = 0;
  for (int code = 1; code <= STAFF_ATTRIBUTES; ++code) {
    if (code == STAFF_PHYSIOTHERAPY && !shows_physiotherapy(p)) continue;
    ROW& r = rows[n++];
    staff_attribute_name(static_cast<int8_t>(code), r.name, sizeof r.name, 0);
    r.value = non_player_attribute(p, p->non_player, static_cast<int8_t>(code));
  }
  sort_by_name(rows, n);
  lang_format(rows[n].name, sizeof rows[n].name, "Coaching Style");
  rows[n].value = ROW_COACHING_STYLE;
  return n + 1;
}

void staff_value_cell(const STAFF* p, const ROW& r, int16_t area, int column, int line) {
  char text[120];
  if (r.value == ROW_COACHING_STYLE) {
    text_at(area, column, line, information_colour(),
            lang_format(text, profile_coaching_style_template(p->non_player->coaching_style), ""));
    return;
  }
  std::snprintf(text, sizeof text, "%d", r.value);
  text_at(area, column, line, value_colour(), text);
}

// The staff attributes in two column pairs; returns the area's bottom.
int32_t staff_attributes(const STAFF* p, int32_t top) {
  ROW rows[STAFF_ATTRIBUTES + 1];
  const int n = build_staff_rows(p, rows);
  const int lines = (n + 1) / 2;
  static const uint8_t widths[] = {3, 2, 3, 2};
  const int32_t bottom = top + lines * font_line_height(FONT);
  const int16_t area = sm().display().add_area(110, top, 780, bottom, 4, widths, lines, nullptr, 1, 0, -1);
  for (int line = 0; line < lines; ++line) {
    for (int pair = 0; pair < 2; ++pair) {
      const int i = pair * lines + line;
      if (i >= n) {
        text_at(area, pair * 2, line, normal_colour(), "");
        text_at(area, pair * 2 + 1, line, normal_colour(), "");
        continue;
      }
      name_cell(area, pair * 2, line, rows[i]);
      staff_value_cell(p, rows[i], area, pair * 2 + 1, line);
    }
  }
  return bottom;
}

void chairman_personality(const STAFF* p, int32_t top, int32_t bottom) {
  PROFILE_PERSONALITY_ROW rows[PROFILE_PERSONALITY_ROWS];
  profile_chairman_personality(p, rows);
  static const uint8_t widths[] = {3, 1, 7};
  const int lines = std::max(PROFILE_PERSONALITY_ROWS, rows_in(top, bottom));
  const int16_t area = sm().display().add_area(110, top, 780, bottom, 3, widths, lines, nullptr, 1, 0, -1);
  char text[200];
  for (int line = 0; line < lines; ++line) {
    if (line >= PROFILE_PERSONALITY_ROWS) {
      for (int c = 0; c < 3; ++c) text_at(area, c, line, normal_colour(), "");
      continue;
    }
    const PROFILE_PERSONALITY_ROW& r = rows[line];
    text_at(area, 0, line, normal_colour(), profile_text(text, sizeof text, r.label));
    std::snprintf(text, sizeof text, "%d", r.number);
    text_at(area, 1, line, information_colour(), text);
    text_at(area, 2, line, normal_colour(), profile_text(text, sizeof text, r.text));
  }
}

void tactical_preferences(const STAFF* p, int32_t top, int32_t bottom) {
  const NON_PLAYER& n = *p->non_player;
  const char* others[3];
  int count = 0;
  if (n.closing_down >= 15) others[count++] = "  Likes his players to close down the opposition";
  if (n.offside_trap >= 15) others[count++] = "  Likes to play the offside trap";
  if (n.man_marking >= 15) others[count++] = "  Likes to deploy a man-marking system";
  if (!count) others[count++] = "  -";
  static const uint8_t widths[] = {3, 7};
  const int lines = std::max(2 + count, rows_in(top, bottom));
  const int16_t area = sm().display().add_area(110, top, 780, bottom, 2, widths, lines, nullptr, 1, 0, -1);
  char text[200];
  text_at(area, 0, 0, normal_colour(), profile_text(text, sizeof text, "  Preferred Formation"));
  text_at(area, 1, 0, value_colour(), profile_text(text, sizeof text, profile_formation_template(n.preferred_formation)));
  text_at(area, 0, 1, normal_colour(), profile_text(text, sizeof text, "  Preferred Style"));
  text_at(area, 1, 1, value_colour(), profile_text(text, sizeof text, profile_style_template(n.attacking, n.directness)));
  text_at(area, 0, 2, normal_colour(), profile_text(text, sizeof text, "  Other<%s - COMMENTS - other playing styles>"));
  for (int line = 2; line < lines; ++line) {
    if (line > 2) text_at(area, 0, line, normal_colour(), "");
    const int i = line - 2;
    text_at(area, 1, line, value_colour(), i < count ? profile_text(text, sizeof text, others[i]) : "");
  }
}

bool chairman_shown(const STAFF* p) {
  return db_staff_runtime && p->id >= 0 && p->id < db_staff_runtime_count &&
         (db_staff_runtime[p->id].level_flags & CHAIRMAN_PERSONALITY_SHOWN);
}

void non_playing_view(const STAFF* p, int32_t top, int32_t bottom) {
  if (!p->non_player) return;
  if (p->club_job == JOB_CHAIRMAN) {
    if (chairman_shown(p)) chairman_personality(p, top, bottom);
    return;
  }
  const int32_t below = staff_attributes(p, top);
  if (below + 5 < bottom) tactical_preferences(p, below + 5, bottom);
}
}  // namespace

void staff_screens_draw_profile_page(int32_t top, int32_t bottom) {
  auto* p = reinterpret_cast<STAFF*>(sm().get_value(PROFILE_CELL_PERSON));
  if (!p) return;
  if (p->club_job == JOB_MANAGING_DIRECTOR || staff_is_human_manager(p)) {
    message_panel(top, bottom, "There is no profile available.");
    return;
  }
  // A report choice without a report on him shows what the person has.
  switch (static_cast<int>(sm().get_value(PROFILE_CELL_CHOICE))) {
    case PROFILE_SCOUT_REPORT:
      if (const WATCHED_PLAYER* report = profile_scout_report(p))
        staff_screens_draw_scout_report(report, p, top, bottom);
      else if (p->player)
        playing_view(p, top, bottom);
      else
        non_playing_view(p, top, bottom);
      break;
    case PROFILE_PLAYING:
      if (p->player) playing_view(p, top, bottom);
      break;
    default: non_playing_view(p, top, bottom); break;
  }
}
