// language.ldb: the database is read by the language switch of the running game. A file that
// loads must answer every lookup and format the templates it translates within their bounds; a
// file that is refused leaves the language loaded before it working unchanged.
//
// Input: one control byte (the language to load, taken modulo the eleven ids), then the file.
#include <string>

#include "framework/lang_format.h"
#include "framework/langlib.h"
#include "tests/fuzz/support/fuzz_support.h"
#include "tests/fuzz/support/fuzz_fixtures.h"

namespace {

std::string database_path;
std::string baseline_bytes;

std::string format_all() { return fuzz::language_format_probes(); }

void load_baseline() {
  fuzz::write_file(database_path, baseline_bytes);
  FUZZ_CHECK(select_language_by_keyboard(database_path.c_str()) == 1);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init("fuzz_language");
  database_path = fuzz::scratch_path("language.ldb");
  baseline_bytes = fuzz::language_baseline();
  load_baseline();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::run(fuzz::FATAL::finding, [&] {
    fuzz::INPUT in(data, size);
    int id = in.byte() % LANGUAGE_COUNT;
    load_baseline();
    const int before_language = current_language();
    const std::string before = format_all();
    fuzz::write_file(database_path, in.rest());
    if (load_language(id, 0)) {
      for (int other = -1; other <= LANGUAGE_COUNT; ++other) lang_is_available(other);
      format_all();
      LANGUAGE_ENTRY entry;
      int32_t index = -1;
      for (const char* key : fuzz::language_probe_templates()) lang_lookup(entry, key, &index);
    } else {
      FUZZ_CHECK(current_language() == before_language);
      FUZZ_CHECK(format_all() == before);
    }
  });
  return 0;
}
