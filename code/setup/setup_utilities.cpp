#include "code/setup/setup_utilities.h"

#include "code/comp/key_nation.h"
#include "code/database/db_names.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/game_modules.h"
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

// The nation whose league a language plays first; -1 for a language without one.
int32_t language_nation_index(int language) {
  using namespace named_index;
  switch (language) {
    case LANGUAGE_NONE:  // no language loaded: the texts come out in English
    case LANGUAGE_ENGLISH:
    case LANGUAGE_US_ENGLISH: return ENGLAND;
    case LANGUAGE_FRENCH: return FRANCE;
    case LANGUAGE_GERMAN: return GERMANY;
    case LANGUAGE_ITALIAN: return ITALY;
    case LANGUAGE_SPANISH: return SPAIN;
    case LANGUAGE_DANISH: return DENMARK;
    case LANGUAGE_DUTCH: return HOLLAND;
    case LANGUAGE_NORWEGIAN: return NORWAY;
    case LANGUAGE_PORTUGUESE: return PORTUGAL;
    case LANGUAGE_SWEDISH: return SWEDEN;
    default: return -1;
  }
}

// The foreground selection value of a nation played with its full squads.
constexpr uint8_t SELECTED_FOREGROUND = 2;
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
  const int32_t index = language_nation_index(language);
  if (index < 0 || index >= db_nation_count) {
    ERROR_REPORT();
    return 0;
  }
  NATION* nation = &db_nations[index];
  nation->flags = SELECTED_FOREGROUND;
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
