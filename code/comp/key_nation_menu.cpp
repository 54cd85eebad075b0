// The competition groups in menu order, and the nation menus that split a long list of nations
// into two pages at a letter.
#include <algorithm>

#include "code/comp/key_nation.h"
#include "code/database/db_world_records.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/utils_text.h"

namespace {

constexpr int MENU_PAGE_NATIONS = 16;  // more shown nations than this make two pages

// The world groups first, then the continental groups, then the nations.
int menu_rank(const KEY_NATION& entry) {
  if (entry.nation) return 2;
  return entry.continent ? 1 : 0;
}

const char* menu_name(const KEY_NATION& entry, int short_names) {
  if (entry.nation) return short_names ? entry.nation->short_name : entry.nation->name;
  return entry.continent ? entry.continent->name : "";
}

const char* nation_menu_name(const NATION* nation, int short_names) {
  return nation ? (short_names ? nation->short_name : nation->name) : "";
}

bool shown(const KEY_NATION_MENU& menu, const KEY_NATION& entry) {
  if (!entry.nation || entry.nation->flags == 0) return false;
  return !menu.foreground_only || (entry.nation->flags & 0x2);
}

}  // namespace

const uint8_t* key_nation_sorted(int short_names) {
  static uint8_t order[KEY_NATION_COUNT];
  for (int i = 0; i < KEY_NATION_COUNT; ++i) order[i] = static_cast<uint8_t>(i);
  std::stable_sort(order, order + KEY_NATION_COUNT, [short_names](uint8_t a, uint8_t b) {
    const KEY_NATION& x = key_nation_table[a];
    const KEY_NATION& y = key_nation_table[b];
    if (menu_rank(x) != menu_rank(y)) return menu_rank(x) < menu_rank(y);
    if (menu_rank(x) == 0) return a < b;
    return utils_compare_text(menu_name(x, short_names), menu_name(y, short_names), 0, 0) < 0;
  });
  return order;
}

void key_nation_menu_init(KEY_NATION_MENU* menu, int foreground_only, const uint8_t* sorted, int short_names) {
  if (!menu) return;
  *menu = KEY_NATION_MENU{};
  menu->sorted = sorted;
  menu->foreground_only = foreground_only;
  menu->short_names = short_names;
  if (!sorted) return;
  int count = 0;
  for (int k = 0; k < KEY_NATION_COUNT; ++k) count += shown(*menu, key_nation_table[sorted[k]]) ? 1 : 0;
  menu->shown = static_cast<uint8_t>(count);
  // The split letter is the first letter of the middle nation, (shown + 1) / 2 counted from 1.
  int middle = (count + 1) / 2, seen = 0;
  for (int k = 0; k < KEY_NATION_COUNT && seen < middle; ++k) {
    const KEY_NATION& entry = key_nation_table[sorted[k]];
    if (!shown(*menu, entry) || ++seen < middle) continue;
    menu->split_letter = nation_menu_name(entry.nation, short_names)[0];
  }
}

int key_nation_menu_split(const KEY_NATION_MENU* menu) { return menu && menu->shown > MENU_PAGE_NATIONS ? 2 : 1; }

int key_nation_menu_title(const KEY_NATION_MENU* menu, char* text, int length, int page) {
  if (!menu || !text || length < KEY_NATION_TITLE_MINIMUM) {
    ERROR_REPORT();
    return 0;
  }
  auto size = static_cast<size_t>(length);
  if (page == 0) {
    lang_format(text, size, "Nations A-<%c - Character>", menu->split_letter);
  } else {
    lang_format(text, size, "Nations <%c - Character>-Z", menu->split_letter + 1);
  }
  return 1;
}

int key_nation_menu_item(const KEY_NATION_MENU* menu, const NATION* nation) {
  if (!menu || !nation) return 0;
  char first[2] = {nation_menu_name(nation, menu->short_names)[0], 0};
  char split[2] = {menu->split_letter, 0};
  return utils_compare_text(first, split, 0, 0) > 0 ? 1 : 0;
}
