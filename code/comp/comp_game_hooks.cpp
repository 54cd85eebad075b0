// Fills the common links with the competitions' answers, so that the menu bar and the screens
// reach the competition groups, their nation menus and the running stages without including them.
#include "code/comp/comp_game_hooks.h"

#include "code/comp/comp.h"
#include "code/comp/comp_table.h"
#include "code/comp/comp_util.h"
#include "code/comp/friendly.h"
#include "code/comp/key_nation.h"
#include "code/comp/round_codes.h"
#include "code/comp/tableless.h"
#include "code/game/hooks.h"

namespace {

// The nation menu the menu bar is building.
KEY_NATION_MENU menubar_menu;

const KEY_NATION* entry_at(int entry) {
  return key_nation_is_set_up() && entry >= 0 && entry < KEY_NATION_COUNT ? &key_nation_table[entry] : nullptr;
}

CLUB_COMP* group_comp(int entry, int index) {
  const KEY_NATION* group = entry_at(entry);
  if (!group || !group->comps || index < 0 || index >= group->comp_count) return nullptr;
  return group->comps[index] ? group->comps[index]->comp_record : nullptr;
}

// The first competition of the main nation's group (its top division).
CLUB_COMP* main_group() {
  NATION* nation = key_nation_default_nation();
  int entry = key_nation_find_entry(nation);
  const KEY_NATION* group = entry_at(entry);
  for (int i = 0; group && i < group->comp_count; ++i)
    if (CLUB_COMP* record = group_comp(entry, i)) return record;
  return nullptr;
}

COMP* stage_of(COMP* comp, int stage) { return comp && comp->has_stage(stage) ? comp->get_stage(stage) : nullptr; }

}  // namespace

void comp_fill_game_hooks(GAME_HOOKS& hooks) {
  hooks.key_nation_count = [] { return key_nation_is_set_up() ? KEY_NATION_COUNT : 0; };
  hooks.key_nation_sorted = []() -> const uint8_t* { return key_nation_sorted(0); };
  hooks.key_nation_nation = [](int entry) -> NATION* { return entry_at(entry) ? entry_at(entry)->nation : nullptr; };
  hooks.key_nation_continent = [](int entry) -> CONTINENT* {
    return entry_at(entry) ? entry_at(entry)->continent : nullptr;
  };
  hooks.key_nation_comp_count = [](int entry) { return entry_at(entry) ? static_cast<int>(entry_at(entry)->comp_count) : 0; };
  hooks.key_nation_comp = group_comp;
  hooks.key_nation_menu_init = [] { key_nation_menu_init(&menubar_menu, 0, key_nation_sorted(0), 0); };
  hooks.key_nation_menu_split = [] { return key_nation_menu_split(&menubar_menu); };
  hooks.key_nation_menu_item = [](NATION* nation) { return key_nation_menu_item(&menubar_menu, nation); };
  hooks.key_nation_menu_title = [](char* buffer, int length, int page) {
    if (!key_nation_menu_title(&menubar_menu, buffer, length, page) && buffer && length > 0) buffer[0] = 0;
  };
  hooks.key_nation_main_nation = key_nation_default_nation;
  hooks.key_nation_main_group = main_group;
  hooks.comp_history_find = [](CLUB_COMP* comp, int place) { return comp_history_find(comp, place); };
  hooks.comp_count = [] { return static_cast<int>(comp_table_count()); };
  hooks.comp_at = [](int index) { return comp_table_get(index); };
  hooks.comp_record = [](COMP* comp) { return comp ? comp->comp_record : nullptr; };
  hooks.comp_stage_count = [](COMP* comp) { return comp ? static_cast<int>(comp->last_stage + 1) : 0; };
  hooks.comp_stage_exists = [](COMP* comp, int stage) { return stage_of(comp, stage) != nullptr; };
  hooks.comp_stage_id = [](COMP* comp, int stage) -> int16_t {
    COMP* s = stage_of(comp, stage);
    return s ? s->stage_code : -1;
  };
  hooks.comp_stage_kind = [](COMP* comp, int stage) -> uint8_t {
    COMP* s = stage_of(comp, stage);
    return s ? s->kind : 0;
  };
  hooks.comp_stage_round_count = [](COMP* comp, int stage) {
    COMP* s = stage_of(comp, stage);
    return s ? static_cast<int>(s->round_count()) : 0;
  };
  hooks.comp_stage_round_code = [](COMP* comp, int stage, int round) -> int16_t {
    COMP* s = stage_of(comp, stage);
    return s ? s->round_code(static_cast<int16_t>(round)) : 0;
  };
  hooks.comp_round_base = comp_round_base;
  hooks.comp_is_tableless = [](CLUB_COMP* record) { return comp_is_tableless(record); };
  hooks.friendly_is_self = [](CLUB_COMP* record) { return FRIENDLY::is_self(record); };
}
