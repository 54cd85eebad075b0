// The Injuries & Bans tab's page: the player's injury or injury risk, where it came from, his
// condition, how much he trains and the bans the ruling bodies hold against him.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "code/absences/awol_manager.h"
#include "code/careers/player_stats.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/fitness/ban_record.h"
#include "code/fitness/discipline_manager.h"
#include "code/fitness/injury_manager.h"
#include "code/fitness/injury_texts.h"
#include "code/fitness/injury_types.h"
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
constexpr int SENIOR_CLUB_SCOPE = 6;
constexpr int APPEARANCES = 1;

struct PAGE {
  int16_t area;
  int rows;
  int row = 0;
};

void add_row(PAGE& page, const char* label, const char* value) {
  if (page.row >= page.rows) return;
  sm().add_area_text(page.area, 0, page.row, 0, 0, LEFT, FONT, colour_light_grey, label);
  sm().add_area_text(page.area, 1, page.row, 0, 0, LEFT, FONT, colour_white, value);
  ++page.row;
}

void injury_row(PAGE& page, STAFF* p, int state, const INJURY_RECORD* injury) {
  char label[40], value[300], period[100] = "", name[100] = "";
  lang_format(label, "  Injury");
  if (state && injury) {
    injury_time_left_text(p, period, sizeof period, true, 0);
    injury_current_text(p, name, sizeof name, 1);
    lang_format(value, profile_injury_template(state, injury->type), period, name);
  } else if (state) {
    lang_format(value, "  None<%s - COMMENT - no injury>", "");
  } else {
    // Injury risks come with the physios' assessments; until then nobody carries one.
    lang_format(value, "  None<%s - COMMENT - no injury>", "");
  }
  add_row(page, label, value);
}

void type_row(PAGE& page, const INJURY_RECORD* injury) {
  char label[60], value[100];
  lang_format(label, "  Type<%s - COMMENT - injury type>", "");
  if (injury && injury->match.comp_id >= 0) {
    sm().add_area_text(page.area, 0, page.row, 0, 0, LEFT, FONT, colour_light_grey, label);
    COMP_TEXT text;
    injury_history_match_text(*injury, text);
    int32_t row = page.row;
    text.draw(page.area, 258, 780, &row, FONT, colour_white, COMP_TEXT_FIRST_LINE, 0);
    ++page.row;
    return;
  }
  if (injury && injury_type_valid(injury->type)) {
    const int area = injury_type_row(injury->type).area;
    lang_format(value, area == 0 || area == 12 ? "  -" : "  Injured during training");
  } else {
    lang_format(value, "  -");
  }
  add_row(page, label, value);
}

void condition_row(PAGE& page, STAFF* p, int state) {
  char label[40], value[100];
  lang_format(label, "  Condition");
  const int condition = injury_manager->look_condition(p, true);
  const int level = injury_manager->get_fitness_level(p->id);
  const int appearances =
      player_stats_data ? static_cast<int>(player_stats_data->get_stat_value(p->player, SENIOR_CLUB_SCOPE, APPEARANCES, 6.5f))
                        : 0;
  const char* t = profile_condition_template(state, condition, level, appearances);
  if (state == 2)
    lang_format(value, t);
  else
    lang_format(value, t, condition);
  add_row(page, label, value);
}

// The absences' mark of a player who has recently missed training.
bool missed_training(const STAFF* p) {
  if (!awol_manager) return false;
  const std::vector<uint8_t>& flags = awol_manager->flags();
  return p->id >= 0 && static_cast<size_t>(p->id) < flags.size() && (flags[static_cast<size_t>(p->id)] & 2);
}

void training_row(PAGE& page, const STAFF* p, int state) {
  char label[40], value[100];
  lang_format(label, "  Training");
  lang_format(value, profile_training_template(state, missed_training(p)), "");
  add_row(page, label, value);
}

void ban_rows(PAGE& page, const STAFF* p) {
  char label[40], text[300], value[310];
  lang_format(label, "  Bans");
  bool any = false;
  for (int slot = 0; slot < BODY_SLOTS && discipline_manager; ++slot) {
    if (!discipline_manager->slot_status_text(p, slot, text, sizeof text) || !text[0]) continue;
    std::snprintf(value, sizeof value, "  %s", text);
    add_row(page, any ? "" : label, value);
    any = true;
  }
  if (!any) add_row(page, label, profile_text(value, sizeof value, "  None<%s - COMMENT - no bans>"));
}
}  // namespace

void staff_screens_draw_injuries_page(int32_t top, int32_t bottom) {
  auto* p = reinterpret_cast<STAFF*>(sm().get_value(PROFILE_CELL_PERSON));
  if (!p) return;
  char text[200];
  if (!p->player || p->id < 0 || p->id >= db_staff_count || !injury_manager) {
    gui_text_panel(110, top, 780, bottom, 0x30, colour_navy, 1, 3, colour_light_grey,
                   lang_format(text, "There is no injury and ban information available."), nullptr);
    return;
  }
  static const uint8_t widths[] = {2, 7};
  PAGE page;
  page.rows = std::max(1, static_cast<int>((bottom - top) / font_line_height(FONT)));
  page.area = sm().display().add_area(110, top, 780, bottom, 2, widths, page.rows, nullptr, 1, 0, -1);
  const int state = injury_manager->look_injury_state(p);
  const INJURY_RECORD* injury = state ? injury_manager->look_current_injury(p) : nullptr;
  injury_row(page, p, state, injury);
  if (!state || injury) {
    type_row(page, injury);
    condition_row(page, p, state);
    training_row(page, p, state);
    ban_rows(page, p);
  }
  while (page.row < page.rows) add_row(page, "", "");
}
