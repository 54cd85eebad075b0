// A test's language database made from its plain source and one language loaded, unloaded at the
// end.
#include "tests/support/language_fixture.h"

#include <gtest/gtest.h>

#include "framework/language_source.h"
#include "framework/langlib.h"

namespace test {

const char* const all_languages_source = "languages en us fr de it es da nl no pt sv\n";

void write_language_database_file(const std::string& path, const std::string& source,
                                  bool swapped) {
  LANGUAGE_SOURCE parsed;
  std::string error;
  ASSERT_TRUE(parse_language_source(source, parsed, error)) << error;
  ASSERT_TRUE(write_language_database(parsed, path, swapped, error)) << error;
}

ScopedLanguage::ScopedLanguage(int id, const std::string& source, bool swapped)
    : path_(folder_.file("language.ldb")) {
  write_language_database_file(path_, source, swapped);
  ScopedEnv keyboard("LC_ALL", "en_GB");
  EXPECT_EQ(select_language_by_keyboard(path_.c_str()), 1);
  if (id != 0) {
    EXPECT_EQ(load_language(id, 0), 1);
  }
}

ScopedLanguage::~ScopedLanguage() { unload_language(); }

}  // namespace test
