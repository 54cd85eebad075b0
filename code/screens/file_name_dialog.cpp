// The must-see dialog in which a file name is typed; it answers the file questions with a path in
// the folder they name until the file screens exist.
#include "code/screens/file_name_dialog.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "framework/graphics.h"
#include "framework/guio.h"
#include "framework/lang_format.h"
#include "framework/scrman.h"
#include "framework/utils.h"

namespace {
SCREEN_MANAGER& sm() { return screen_manager; }

// Parameter cells of the dialog screen.
enum FILE_CELL { cell_title, cell_folder, cell_extension, cell_name, cell_colour1, cell_colour2, cell_purpose };

// Codes of its buttons and of Return in the name field.
constexpr int32_t answer_cancel = 1, answer_ok = 2, name_entered = 3;
// A file name's length, without its extension.
constexpr int NAME_LIMIT = 40;

void dialog_draw() {
  SCREEN_MANAGER& s = sm();
  s.set_screen_name(":");
  s.add_title(static_cast<uint16_t>(s.get_value(cell_colour2)), static_cast<uint16_t>(s.get_value(cell_colour1)),
              s.get_text(cell_title));
  char text[100];
  s.add_subtitle(lang_format(text, "Enter File Name"));
  s.add_text(150, 200, 750, 420, 0x30, colour_navy, 0xC, 3, colour_light_grey, "");
  auto* name = reinterpret_cast<char*>(s.get_value(cell_name));
  if (name)
    s.display().add_object(guio_edit | guio_edit_active, 200, 290, 700, 320, 0, 0, 0x10, colour_black, colour_black,
                           0xC, 3, colour_light_cyan, name, NAME_LIMIT, name_entered, 0, -1);
  s.add_button(250, 460, 390, 500, 0x30, colour_navy, 12, 3, colour_light_grey, lang_format(text, "Cancel"),
               answer_cancel, 0);
  s.add_button(510, 460, 650, 500, 0x30, colour_navy, 12, 3, colour_light_grey, lang_format(text, "Ok"), answer_ok,
               0);
}

// The path of the typed name, allocated for the receiver; null when the name is not a usable one.
char* typed_path() {
  SCREEN_MANAGER& s = sm();
  const auto* name = reinterpret_cast<const char*>(s.get_value(cell_name));
  const std::string path = file_name_dialog_path(s.get_text(cell_folder), name, s.get_text(cell_extension));
  if (path.empty()) return nullptr;
  auto* copy = static_cast<char*>(std::malloc(path.size() + 1));
  if (copy) std::memcpy(copy, path.c_str(), path.size() + 1);
  return copy;
}

int32_t dialog_handle(int16_t event) {
  SCREEN_MANAGER& s = sm();
  const int32_t code = s.object_command(event);
  char* path = nullptr;
  if (code == answer_ok || code == name_entered) {
    path = typed_path();
    if (!path) return 0;  // nothing usable typed: the dialog stays
  } else if (code != answer_cancel) {
    return 0;
  }
  s.dialog_purpose = static_cast<int32_t>(s.get_value(cell_purpose));
  s.dialog_answer = reinterpret_cast<intptr_t>(path);
  return screen_close_dialog;
}
}  // namespace

std::string file_name_dialog_path(const char* folder, const char* name, const char* extension) {
  std::string file = name ? name : "";
  const std::string ending = extension ? extension : "";
  const bool has_ending = file.size() > ending.size() &&
                          utils_equal_ignoring_case(file.c_str() + file.size() - ending.size(), ending.c_str());
  if (!has_ending) file += ending;
  if (!name || !*name || !utils_is_plain_file_name(file.c_str())) return "";
  std::string path = folder ? folder : "";
  if (!path.empty() && path.back() != '/') path += '/';
  return path + file;
}

void file_name_dialog_open(const char* title, const char* folder, const char* extension, const char* name,
                           uint16_t colour1, uint16_t colour2, int32_t purpose, int) {
  SCREEN_MANAGER& s = sm();
  if (!s.add_screen(dialog_draw, dialog_handle, 1)) return;
  s.set_value(cell_title, reinterpret_cast<intptr_t>(title ? title : ""), 1);
  s.set_value(cell_folder, reinterpret_cast<intptr_t>(folder ? folder : ""), 1);
  s.set_value(cell_extension, reinterpret_cast<intptr_t>(extension ? extension : ""), 1);
  if (char* buffer = s.set_buffer(cell_name, NAME_LIMIT + 1)) std::snprintf(buffer, NAME_LIMIT + 1, "%s", name ? name : "");
  s.set_value(cell_colour1, colour1);
  s.set_value(cell_colour2, colour2);
  s.set_value(cell_purpose, purpose);
}

std::string file_name_dialog_path_inside(const char* answer, const std::string& folder, const char* extension) {
  if (!answer || folder.empty()) return "";
  std::string prefix = folder;
  if (prefix.back() != '/') prefix += '/';
  if (std::strncmp(answer, prefix.c_str(), prefix.size()) != 0) return "";
  return file_name_dialog_path(folder.c_str(), answer + prefix.size(), extension);
}

const char* file_name_dialog_shown_name(const char* path) {
  if (!path) return "";
  const char* base = std::strrchr(path, '/');
  return base ? base + 1 : path;
}
