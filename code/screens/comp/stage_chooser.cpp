// The stage and round chooser of the competition screen's Table/Draw view: one or two drop-down
// menus at the top right of the content rectangle, listing the competition's stages, the groups of
// a group stage and the drawn rounds of a cup.
#include "code/comp/calendar_rows.h"
#include "code/comp/comp.h"
#include "code/comp/comp_names.h"
#include "code/comp/cup.h"
#include "code/comp/round_codes.h"
#include "code/screens/comp/comp_pages.h"
#include "code/screens/comp/comp_screen.h"
#include "code/screens/setup/setup_screens.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"

namespace {

struct MENUS {
  int16_t main = -1;
  int16_t second = -1;
  int32_t top = 0;
};

void add_main(MENUS& m, const char* label, int16_t stage_code, int16_t round_code, int stage, int round) {
  char text[30];
  comp_screens_add_chooser_item(&m.main, 655, m.top, 780, m.top + 20, lang_format(text, label), stage_code, round_code,
                                stage, round);
}

void add_second(MENUS& m, const char* label, int16_t stage_code, int16_t round_code, int stage, int round) {
  char text[30];
  comp_screens_add_chooser_item(&m.second, 528, m.top, 653, m.top + 20, lang_format(text, label), stage_code,
                                round_code, stage, round);
}

using ADD = void (*)(MENUS&, const char*, int16_t, int16_t, int, int);

// One item for each drawn round of the cup, with the third-place play-off just before the final
// once the final has been drawn.
void add_rounds(MENUS& m, ADD add, const char* label, const CUP& cup, int stage, int16_t stage_code) {
  const bool play_off = cup.has_third_place();
  const int last = cup.meetings - 1;
  const int drawn = comp_cup_drawn_rounds(cup);
  for (int r = 0; r < drawn; ++r) {
    if (play_off && r == last) continue;
    if (play_off && r == last - 1) add(m, label, stage_code, CUP_CODE_THIRD_PLACE, stage, last);
    add(m, label, stage_code, cup.rounds[r].round_code, stage, r);
  }
}

void add_cup_stage(MENUS& m, COMP* comp, const CUP& cup, int e, int selected) {
  if (comp->last_stage < 0) return add_rounds(m, add_main, "Round", cup, e, cup.stage_code);
  if (comp_cup_drawn_rounds(cup) == 1) return add_main(m, "Stage", cup.stage_code, cup.rounds[0].round_code, e, 0);
  if (cup.stage_code == 0) return add_rounds(m, add_main, "Stage", cup, e, 0);
  add_main(m, "Stage", cup.stage_code, 0, e, 0);
  if (e == selected) add_rounds(m, add_second, "Round", cup, e, 0);
}

// The stages from e that share the group code g; the walk goes on after them.
int add_group(MENUS& m, COMP* comp, int e, int16_t g, int selected) {
  int n = 0;
  while (e + n <= comp->last_stage && comp->has_stage(e + n) && comp_round_group(comp->get_stage(e + n)->stage_code) == g)
    ++n;
  if (n == comp->last_stage + 2) {
    for (int i = e; i < e + n; ++i) add_main(m, "Group", comp->get_stage(i)->stage_code, 0, i, 0);
    return n;
  }
  add_main(m, "Stage", g, 0, e, 0);
  if (selected >= e && selected < e + n)
    for (int i = e; i < e + n; ++i) add_second(m, "Group", comp->get_stage(i)->stage_code, 0, i, 0);
  return n;
}

bool no_chooser(COMP* comp) {
  if (comp->last_stage >= 0) return false;
  if (comp->kind == COMP_KIND_LEAGUE) return true;
  const CUP* cup = comp->kind == COMP_KIND_CUP ? cup_cast(comp) : nullptr;
  return !cup || comp_cup_drawn_rounds(*cup) <= 1;
}

}  // namespace

int comp_screens_add_chooser_item(int16_t* menu, int32_t x1, int32_t y1, int32_t x2, int32_t y2, const char* label,
                                  int16_t stage_code, int16_t round_code, int stage, int round) {
  if (!label || !menu) {
    ERROR_REPORT();
    return 0;
  }
  if (*menu < 0) *menu = setup_menu(x1, y1, x2, y2, label);
  char text[COMP_STAGE_ROUND_MINIMUM];
  comp_stage_round_name(stage_code, round_code, text, sizeof text, 0);
  if (!text[0]) lang_format(text, "League");
  setup_menu_item(*menu, text, COMP_CODE_STAGE_ITEM, comp_stage_round_data(stage, round), false, false);
  return 1;
}

int comp_screens_add_stage_chooser(COMP* comp, int selected_stage, int32_t top) {
  if (!comp) {
    ERROR_REPORT();
    return 0;
  }
  if (no_chooser(comp)) return 0;
  MENUS m;
  m.top = top;
  for (int e = -1; e <= comp->last_stage;) {
    if (!comp->has_stage(e)) {
      ++e;
      continue;
    }
    COMP* stage = comp->get_stage(e);
    const int16_t g = comp_round_group(stage->stage_code);
    if (g != -1) {
      e += add_group(m, comp, e, g, selected_stage);
      continue;
    }
    if (const CUP* cup = stage->kind == COMP_KIND_CUP ? cup_cast(stage) : nullptr)
      add_cup_stage(m, comp, *cup, e, selected_stage);
    else if (stage->kind == COMP_KIND_LEAGUE)
      add_main(m, "Stage", stage->stage_code, 0, e, 0);
    ++e;
  }
  return m.main >= 0 || m.second >= 0;
}
