// A database: a folder with index.dat and the tables (shared files and version-1 tables included)
// as shipped for a new game, or the same entries in a saved game's archive. Oracles: what loads
// saves, and its save loads again and saves to the same bytes. A damaged save must never end the
// game: a fatal end while loading an archive, or while loading the game's own save, is a finding;
// one on a damaged shipped folder is counted.
//
// Input: one control byte (bit 0: the files are a saved game's archive entries; bit 1: switch the
// names to another language after the load), then the files as a bundle (fuzz::bundle_split).
#include <cstdio>
#include <string>

#include "code/database/database_load.h"
#include "code/database/database_save.h"
#include "code/database/db_names.h"
#include "code/database/named_indexes.h"
#include "framework/lang_format.h"
#include "framework/utils.h"
#include "framework/zipdir.h"
#include "tests/fuzz/support/fuzz_support.h"
#include "tests/support/test_env.h"

namespace {

std::string folder, files, input_archive, first_save, second_save, current;

void write_files(fuzz::INPUT& in) {
  fuzz::fresh_folder(files);
  int count = 0;
  for (const fuzz::FILE_PART& part : fuzz::bundle_split(in)) {
    if (!utils_is_plain_file_name(part.name.c_str()) || ++count > 40) continue;
    fuzz::write_file(files + "/" + part.name, part.bytes);
  }
}

void free_database() {
  database_free();
  named_indexes_reset();
}

// Loads the input; true when it loaded.
bool load_input(bool from_archive) {
  test::ScopedFolder inside(current);
  if (!from_archive) return database_load_from_folder(files.c_str());
  std::remove(input_archive.c_str());
  if (!zipdir_pack_matching(input_archive.c_str(), files.c_str(), "*", ZIP_TYPE_SAVED_GAME,
                            ZIP_VERSION_PLAIN))
    return false;
  return database_load_from_archive(input_archive.c_str());
}

// Saves the loaded database into a fresh archive and returns its bytes.
std::string save(const std::string& path) {
  std::remove(path.c_str());
  FUZZ_CHECK(database_save_to_archive(path.c_str(), ZIP_TYPE_SAVED_GAME, ZIP_VERSION_PLAIN));
  return fuzz::read_file(path);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init("fuzz_database");
  folder = fuzz::scratch_path("database");
  files = folder + "/files";
  current = folder + "/current";
  input_archive = folder + "/input.sav";
  first_save = folder + "/first.sav";
  second_save = folder + "/second.sav";
  fuzz::fresh_folder(current);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::INPUT in(data, size);
  const uint8_t control = in.byte();
  const bool from_archive = control & 1;
  write_files(in);
  bool loaded = false;
  fuzz::run(from_archive ? fuzz::FATAL::finding : fuzz::FATAL::counted, [&] {
    loaded = load_input(from_archive);
    if (loaded && (control & 2)) {
      english_names_load();
      database_reload_language(LANGUAGE_FRENCH);
      database_reload_language(LANGUAGE_ENGLISH);
    }
  });
  if (loaded) {
    fuzz::run(fuzz::FATAL::finding, [&] {
      const std::string first = save(first_save);
      free_database();
      FUZZ_CHECK(database_load_from_archive(first_save.c_str()));
      FUZZ_CHECK(save(second_save) == first);
    });
  }
  free_database();
  return 0;
}
