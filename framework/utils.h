#pragma once
// Folder keys and paths, small file-system operations, configuration lines, the version text,
// the clock and the game's random numbers.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "framework/random_draw.h"

// The folder of a folder key: the environment variable of that name (unless "-ignoreenv" is on the
// command line), else the built-in default; "" for the current folder; nullptr for an unknown key
// without a variable. KZ3_TEMP defaults to the game's private working folder.
const char* utils_folder_for_key(const char* key);

// Joins the key's folder and the file name with "/" into one shared buffer that the next call
// overwrites; an existing file whose name differs only in letter case is found.
const char* utils_make_path(const char* key, const char* file_name);

// Makes a name fit 255 characters: longer names lose their blanks, and if still too long keep their
// first 247 non-blank characters and their last 8. `out` holds at least 256 bytes.
void utils_squeeze_file_name(const char* file_name, char* out);

// The current folder joined with the name; 1 when that folder exists or was made, else 0.
int get_user_folder(const char* name, char* out, size_t out_size = 260);
int utils_folder_exists(const char* path);
int utils_file_exists(const char* path);
// Copies a file; 1 when the whole file was copied, 0 when a file could not be opened, read or
// written (a partly written target is removed).
int utils_copy_file(const char* source, const char* target);
// Deletes the files of the working folder that match the wildcard pattern.
void utils_delete_temp_files(const char* pattern);
// Reads one configuration line into out (at most out_size - 1 bytes; the rest of a longer line is
// dropped): leading blanks skipped, empty lines skipped, "#" comments removed. 1 when a line was
// read, 0 at the end of the file.
int utils_read_config_line(FILE* file, char* out, size_t out_size);
// True when a name taken from data, a user or a peer can only mean a file directly inside its
// folder: not empty, no folder separators or drive colon, no "..", not ".".
bool utils_is_plain_file_name(const char* name);
// Compares texts with the letters A-Z and a-z taken as equal (names of keys, extensions, switches).
bool utils_equal_ignoring_case(const char* first, const char* second);
// True when text begins with prefix, letters compared as in utils_equal_ignoring_case.
bool utils_starts_ignoring_case(const char* text, const char* prefix);
// Removes characters below code 32 from both ends of the text.
void utils_trim_control_chars(char* text);
void utils_swap_memory(void* first, void* second, size_t length);
const char* utils_version_text();
// Milliseconds since the process started (wall time).
uint32_t utils_clock();

// The game's private working folder, made on first use; removed when the program ends.
const char* utils_working_folder();
void utils_remove_working_folder();
// Removes the private working folders that earlier runs of this user left when they were killed.
void utils_remove_orphaned_working_folders();
// The file being written that must not outlive the program if it ends before the file is finished
// (a save's temporary file); null when none.
void utils_set_unfinished_file(const char* path);
// What an ending program leaves: the unfinished file and the working folder go. Safe to call from
// the thread that takes a terminating signal.
void utils_remove_leftovers();

// Seeds the random numbers; 0 takes the current time.
void utils_seed_random(int32_t seed);
// One draw (0..32767) of the runtime generator that the seeding and the table wraps use; code that
// draws from it directly shifts what later seedings and wraps produce, since they share it.
int32_t utils_runtime_draw();
// One runtime draw r scaled by n: r x n / 32768, truncated toward zero (0..n-1 for 0 < n <= 32768).
// It always draws, whatever n is.
int32_t utils_runtime_random(int32_t n);
// Seeds the runtime generator alone (the game sequence keeps its place in the table).
void utils_runtime_seed(int32_t seed);
