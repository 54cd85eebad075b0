#pragma once
// Saving the whole running game into one archive: the database tables, general.dat, each module's
// entry in the save order (code/game/modules.h), the working files of the temporary folder and the
// transfer-rule entry; the hall of fame is written to its own file beside. Saved games (kind 22,
// ".sav") and quick-start games (kind 23, ".qst") are written the same way.
//
// A save never harms an earlier one: everything goes into "temp_save_file" with the target's
// extension in the target's folder, which is renamed over the target only once it is complete.
// On any failure the temporary file is removed and the target keeps what it held; so is it when a
// terminating signal ends the program during the save. The last entry is the digest of all the
// others (code/game/digest.h), and the file is flushed to the disk before the rename.
#include <cstdint>

constexpr int SAVE_GAME_STEPS = 37;

// The free disk space (MB) of the folder a save writes into; tests put in answers of their own.
extern int32_t (*save_free_disk_mb)(const char* folder);

// Writes the game to `path` as an archive of `archive_type` (22 or 23). 1 on success: the save
// state records it (game_has_save_name, match_since_save, last_save_date). 0 otherwise: with
// save_disk_full or save_no_memory set when free disk fell below 25 MB or memory below 1 MB (no
// box), else after an error box.
int save_game_data(const char* path, int archive_type);

// The entry fifa_transfer_rules.zip: whether the new transfer rules are in force and the contract
// years allowed. Writing gives false when the entry cannot be written whole; reading gives false
// and leaves both values as they were when the entry is missing or short.
constexpr const char* TRANSFER_RULES_ENTRY = "fifa_transfer_rules.zip";
bool save_transfer_rules_state(const char* archive);
bool load_transfer_rules_state(const char* archive);

// The "Disk Space Error" box of a save that could not write, the "Save Game Error" box of a save
// that failed, and the "Load Game Error" box of a saved game that cannot be loaded; `what` names
// the failed step in the debug text beside the source file and line.
void game_save_write_failed(const char* source_file, int line, const char* what);
void game_save_refused(const char* source_file, int line, const char* what);
void game_load_refused(const char* source_file, int line, const char* what);
