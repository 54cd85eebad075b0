// The printout destination, folder and path check shared by the screens that print.
#include "code/screens/printout_file.h"

#include <cstring>

#include "code/game/config.h"
#include "code/managers/human_manager.h"
#include "code/screens/file_name_dialog.h"
#include "framework/scrman.h"

uint32_t printout_destination() { return current_game_config ? current_game_config->flags : 0; }

const char* printout_folder() {
  auto* manager = reinterpret_cast<const STAFF*>(screen_manager.entry().manager);
  const char* folder = human_manager_table && manager ? human_manager_table->user_folder(FILES_PRINT, manager) : nullptr;
  return folder ? folder : "";
}

bool printout_path_is_safe(const char* path) {
  if (!path) return false;
  const char* slash = std::strrchr(path, '/');
  const char* name = slash ? slash + 1 : path;
  return file_name_dialog_path(printout_folder(), name, PRINTOUT_EXTENSION) == path;
}
