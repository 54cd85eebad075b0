#pragma once
// A language database made for a test from its plain source (framework/language_source.h) and one
// of its languages loaded; the language is unloaded again at the end.
#include <string>

#include "tests/support/test_env.h"

namespace test {

// Every language, no entries: enough for rules that depend only on the current language.
extern const char* const all_languages_source;

class ScopedLanguage {
 public:
  // Writes the database (swapped: every int32 byte-swapped) and loads language `id`.
  explicit ScopedLanguage(int id, const std::string& source = all_languages_source,
                          bool swapped = false);
  ~ScopedLanguage();
  ScopedLanguage(const ScopedLanguage&) = delete;
  ScopedLanguage& operator=(const ScopedLanguage&) = delete;
  const std::string& path() const { return path_; }

 private:
  TempFolder folder_;
  std::string path_;
};

// Writes the database made from the source to the path; fails the test on an error.
void write_language_database_file(const std::string& path, const std::string& source,
                                  bool swapped = false);

}  // namespace test
