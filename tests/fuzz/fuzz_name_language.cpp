// Name-language files ("eng.lng", "fra.lng", ... of a database folder or a saved game). Oracle:
// what is read writes and reads back to the same file, every text terminated.
#include <cstring>
#include <string>

#include "code/database/db_names.h"
#include "tests/fuzz/support/fuzz_support.h"

namespace {

std::string path, copy_path;

template <typename RECORD>
void check_terminated(const std::vector<RECORD>& records) {
  for (const RECORD& r : records) FUZZ_CHECK(r.name[sizeof(r.name) - 1] == 0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init("fuzz_name_language");
  path = fuzz::scratch_path("fra.lng");
  copy_path = fuzz::scratch_path("copy.lng");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::run(fuzz::FATAL::finding, [&] {
    fuzz::write_file(path, data, size);
    NAME_LANGUAGE_FILE file;
    if (!name_language_file_read(path, file)) return;
    FUZZ_CHECK(file.clubs.size() == static_cast<size_t>(file.counts[NAME_LANGUAGE_FILE::CLUBS]));
    FUZZ_CHECK(file.awards.size() == static_cast<size_t>(file.counts[NAME_LANGUAGE_FILE::AWARDS]));
    check_terminated(file.clubs);
    check_terminated(file.nations);
    check_terminated(file.continents);
    check_terminated(file.stadiums);
    FUZZ_CHECK(name_language_file_write(copy_path, file));
    NAME_LANGUAGE_FILE again;
    FUZZ_CHECK(name_language_file_read(copy_path, again));
    FUZZ_CHECK(std::memcmp(file.counts, again.counts, sizeof(file.counts)) == 0);
    FUZZ_CHECK(name_language_file_write(path, again));
    FUZZ_CHECK(fuzz::read_file(path) == fuzz::read_file(copy_path));
  });
  return 0;
}
