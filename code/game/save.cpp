// Writing a saved or quick-start game into one archive, step by step through a temporary file with
// space checks, and the transfer-rule entry and write-failure reports beside it.
#include "code/game/save.h"

#include <string>

#include "code/comp/comp_util.h"
#include "code/game/game.h"
#include "code/game/config.h"
#include "code/game/digest.h"
#include "code/game/loop.h"
#include "code/game/modules.h"
#include "code/game/general_data.h"
#include "code/managers/hall_of_fame.h"
#include "code/match/match_events.h"
#include "code/match_stats/match_stats.h"
#include "code/game/save_version.h"
#include "code/database/database_save.h"
#include "framework/directory_search.h"
#include "framework/file_llist.h"
#include "framework/game_entry.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/os.h"
#include "framework/scrman.h"
#include "framework/utils.h"
#include "framework/zipdir.h"
#include "platform/files.h"

int32_t (*save_free_disk_mb)(const char* folder) = os_free_disk_mb;

namespace {
constexpr int32_t SAVE_DISK_MB = 25;
constexpr int32_t SAVE_MEMORY_MB = 1;

std::string folder_of(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? "." : path.substr(0, slash ? slash : 1);
}

// "temp_save_file" with the target's extension, in the target's folder.
std::string temporary_beside(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  const size_t dot = path.find_last_of('.');
  const std::string extension = dot != std::string::npos && (slash == std::string::npos || dot > slash) ? path.substr(dot) : "";
  return (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + "temp_save_file" + extension;
}

// Sets the flag of what is short: free disk of the target's folder below 25 MB, or memory below
// 1 MB while memory checks are on.
bool space_short(const std::string& folder) {
  if (save_free_disk_mb(folder.c_str()) < SAVE_DISK_MB) {
    save_disk_full = 1;
    return true;
  }
  if (memory_check_enabled && game_space_queries.available_memory_mb() < SAVE_MEMORY_MB) {
    save_no_memory = 1;
    return true;
  }
  return false;
}

void report_write_failure(const char* what, int line) { game_save_write_failed(__FILE__, line, what); }

bool working_files_exist(const char* folder) {
  FILE_SEARCH search;
  return find_file_first((std::string(folder) + "/*.tmp").c_str(), search, 0) == 0;
}

// Working files kept open through a run of writes hold some of them back in memory: the archive
// must take the files whole.
bool write_out_waiting_writes() {
  bool written = FILE_LLIST::write_out_kept_files();
  if (!match_event_logs_write_waiting()) written = false;
  if (match_stats_data && !match_stats_data->write_waiting_records()) written = false;
  return written;
}

// Step 37: every working file of the temporary folder into the archive.
bool pack_working_files(const char* archive, int type, int version) {
  const char* folder = utils_folder_for_key("KZ3_TEMP");
  if (!folder || !working_files_exist(folder)) return true;
  if (!write_out_waiting_writes()) {
    report_write_failure("save_game_data(): unable to write out the working files", __LINE__);
    return false;
  }
  if (zipdir_pack_matching(archive, folder, "*.tmp", type, version) == 1) return true;
  report_write_failure("save_game_data(): unable to pack the temporary files", __LINE__);
  return false;
}

// One save being written: its temporary file, the steps in their order and their checks, the
// digest of its entries and the file flushed to the disk before the rename.
class GAME_SAVE {
 public:
  GAME_SAVE(const std::string& target, int type)
      : target_(target), file_(temporary_beside(target)), folder_(folder_of(target)), type_(type) {
    const uint32_t flags = current_game_config ? current_game_config->flags : game_option_defaults;
    version_ = (flags & option_save_uncompressed) ? ZIP_VERSION_PLAIN : ZIP_VERSION_PACKED;
    lang_format(progress_, "Saving game data");
  }

  int run() {
    // A file left by an interrupted save goes first; one that cannot go stops the save.
    if (platform::path_exists(file_) && !platform::remove_file(file_)) return 0;
    // A program ended by a signal while the file is written removes it.
    utils_set_unfinished_file(file_.c_str());
    // The competition history goes out in the order (and numbering) a loaded game keeps, so that
    // a game saved, loaded and saved again writes the same table.
    comp_history_sort();
    if (!database_save_to_archive(file_.c_str(), type_, version_)) {
      report_write_failure("save_game_data(): unable to write the database", __LINE__);
      return fail();
    }
    if (!step(1) || !general_data_write(file_.c_str(), type_, version_)) return fail();
    if (!module_steps()) return fail();
    if (!step(SAVE_GAME_STEPS) || !pack_working_files(file_.c_str(), type_, version_)) return fail();
    if (hall_of_fame) hall_of_fame->save(hall_of_fame_path());
    if (!save_transfer_rules_state(file_.c_str())) {
      report_write_failure("save_game_data(): unable to write the transfer rules", __LINE__);
      return fail();
    }
    // Last, the digest of everything written, read back from the file; then the file goes to the
    // disk before it takes the old save's place.
    if (!saved_game_digest_write(file_.c_str()) || !platform::sync_file(file_)) {
      report_write_failure("save_game_data(): unable to write the list of entries", __LINE__);
      return fail();
    }
    // The rename replaces the old save in one go: it is never removed before the new one is there.
    if (!platform::rename_path(file_, target_)) {
      game_save_refused(__FILE__, __LINE__, "problem removing old saved game");
      return fail();
    }
    // The new name itself goes to the disk.
    platform::sync_folder(folder_);
    utils_set_unfinished_file(nullptr);
    return 1;
  }

 private:
  // The checks before a step, then its place on the progress bar; false when space ran short.
  bool step(int k) {
    if (space_short(folder_)) return false;
    screen_manager.show_progress(progress_, k, SAVE_GAME_STEPS, -1);
    return true;
  }

  // Steps 2 to 36: the modules' entries and working files in the save order.
  bool module_steps() {
    const GAME_MODULE_ORDER& order = game_modules_save_order();
    int next = 2;
    for (int i = 0; i < order.count; ++i) {
      // The steps up to the module's own, which the save order lists in rising order.
      const int k = order.steps ? order.steps[i] : i + 2;
      for (; next <= k; ++next)
        if (!step(next)) return false;
      if (order.rows[i]->save && !order.rows[i]->save(file_.c_str())) {
        ERROR_REPORT();
        return false;
      }
    }
    for (; next < SAVE_GAME_STEPS; ++next)
      if (!step(next)) return false;
    return true;
  }

  int fail() {
    platform::remove_file(file_);
    utils_set_unfinished_file(nullptr);
    return 0;
  }

  std::string target_, file_, folder_;
  int type_;
  int version_ = ZIP_VERSION_PACKED;
  char progress_[100];
};
}  // namespace

int save_game_data(const char* path, int archive_type) {
  save_version = SAVE_VERSION_CURRENT;
  if (!path || !*path) {
    ERROR_REPORT();
    return 0;
  }
  // Nothing is created or removed when space is short from the start.
  if (space_short(folder_of(path))) return 0;
  if (!GAME_SAVE(path, archive_type).run()) return 0;
  game_has_save_name = 1;
  match_since_save = 0;
  last_save_date = current_date;
  return 1;
}

bool save_transfer_rules_state(const char* archive) {
  ZIP_HANDLE* entry = zopen(archive, TRANSFER_RULES_ENTRY, ZIP_MODE_APPEND, ZIP_TYPE_SAVED_GAME, ZIP_VERSION_PACKED);
  if (!entry) return false;
  const uint8_t bytes[2] = {transfer_system_change_in_force, contract_years_limit};
  const bool written = zwrite(bytes, 1, 2, entry) == 2;
  return zclose(&entry) == 0 && written;
}

bool load_transfer_rules_state(const char* archive) {
  ZIP_HANDLE* entry = zopen(archive, TRANSFER_RULES_ENTRY, ZIP_MODE_READ, ZIP_TYPE_SAVED_GAME, ZIP_VERSION_PACKED);
  uint8_t bytes[2];
  const bool read = entry && zread(bytes, 1, 2, entry) == 2;
  zclose(&entry);
  if (!read) return false;
  transfer_system_change_in_force = bytes[0];
  contract_years_limit = bytes[0] == 1 ? 5 : bytes[1];
  return true;
}

void game_save_write_failed(const char* source_file, int line, const char* what) {
  debug_info_box("Disk Space Error",
                 "Unable to write data to disk.\nDebug Info: <%s - File debug info>\nTarvello has been unable to "
                 "write data to disk, reasons for this could be (1) lack of disk-space, (2) file locked by system, (3) "
                 "bad sectors on disk being written to.",
                 source_file, line, what);
}

void game_save_refused(const char* source_file, int line, const char* what) {
  debug_info_box("Save Game Error",
                 "Unable to Save Game.\nDebug Info: <%s - File debug info>\nPlease ensure that you have adequate "
                 "harddisk space and no data files in the Tarvello directory are in use by another application "
                 "(such as a save game editor).",
                 source_file, line, what);
}

void game_load_refused(const char* source_file, int line, const char* what) {
  debug_info_box("Load Game Error",
                 "The save game is corrupted and cannot be loaded.\nDebug Info: <%s - File debug info>\nThis is "
                 "usually caused either by errors during saving or bad sectors on the hard-disk.",
                 source_file, line, what);
}
