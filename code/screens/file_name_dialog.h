#pragma once
// A file name typed into a must-see dialog, which the game's file questions (saving, restoring,
// deleting) use until the file screens bring their own list of files. On closing it leaves its
// purpose and the chosen path (an allocated text the receiver frees, 0 when cancelled) in the
// screen manager's dialog fields.
#include <cstdint>
#include <string>

// The folder (a trailing "/" is added when missing) and the extension make the path of the name
// typed; `name` is the name offered at first. colour1 is the title's text, colour2 its background.
void file_name_dialog_open(const char* title, const char* folder, const char* extension, const char* name,
                           uint16_t colour1, uint16_t colour2, int32_t purpose, int save);

// The path of a typed name in the folder with the extension (added unless the name ends in it);
// empty when the name is not a plain file name.
std::string file_name_dialog_path(const char* folder, const char* name, const char* extension);

// The path of a file screen's answer (or a recent file): a plain file name directly inside the
// folder, with the extension added unless it carries it. Empty for anything else.
std::string file_name_dialog_path_inside(const char* answer, const std::string& folder, const char* extension);

// The file's name for messages: the path without its folder.
const char* file_name_dialog_shown_name(const char* path);
