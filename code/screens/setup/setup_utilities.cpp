// Small helpers of the start menus and file screens: the kind of a game archive, the league of a
// language, and nations ordered by adjective.
#include "code/screens/setup/setup_utilities.h"

#include "code/comp/key_nation.h"
#include "code/database/db_names.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/game/modules.h"
#include "code/screens/setup/league_selection.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/utils_text.h"
#include "framework/zipdir.h"

namespace {
int archive_is(const char* path, int kind) {
  if (!path || !*path) {
    ERROR_REPORT();
    return 2;
  }
  return zipdir_archive_type(path) == kind ? 1 : 2;
}
}  // namespace

int is_saved_game_archive(const char* path) { return archive_is(path, ZIP_TYPE_SAVED_GAME); }

int is_quick_start_archive(const char* path) { return archive_is(path, ZIP_TYPE_QUICK_START); }

int select_language_league() { return select_league_of_language(current_language()); }

int select_league_of_language(int language) {
  if (database_name_language() < 0 || !db_nations) {
    ERROR_REPORT();
    return 0;
  }
  for (int32_t i = 0; i < db_nation_count; ++i) db_nations[i].flags = 0;
  leagues_selected = foreground_leagues = 0;
  default_nation = nullptr;
  // No language loaded (LANGUAGE_NONE): the texts come out in English, and so does the league.
  NATION* nation = language >= LANGUAGE_NONE && language < LANGUAGE_COUNT ? language_nation(language) : nullptr;
  if (!nation) {
    ERROR_REPORT();
    return 0;
  }
  nation->flags = NATION_SELECTED;
  leagues_selected = foreground_leagues = 1;
  default_nation = nation;
  return 1;
}

int compare_nation_adjectives(const void* a, const void* b) {
  const NATION* first = *static_cast<const NATION* const*>(a);
  const NATION* second = *static_cast<const NATION* const*>(b);
  if (!first) return second ? 1 : 0;
  if (!second) return -1;
  return utils_compare_text(first->nationality, second->nationality, 1, 0);
}
