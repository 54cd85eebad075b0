#pragma once
// The plain, reviewable source of language.ldb and the writer of the database file. The tool that
// makes the shipped file and the tests' fixtures both go through here.
//
// Source format (UTF-8 text, converted to Windows-1252; a line that is not valid UTF-8 is taken
// as Windows-1252 already):
//   # a comment line; blank lines are ignored
//   version 1                  1 (default) or 2
//   languages en fr de         the file's languages in file order; English (en) comes first
//   key <template>             the English template exactly as the code writes it; the rest of
//                              the line, with \n written as backslash-n
//   fr <translation>           the template's translation (any language of the list but en)
// A translation marks where each argument goes with ^N, N the placeholder's number (0-9) in the
// template; ^^ is a caret. Grammar words in braces stand before a marker or right after it:
//   key {}<%s - Team Name>{} have won the {}<%s - Competition>{}
//   fr {La}^0{a gagné} {la}^1
// Language codes: en us fr de it es da nl no pt sv.
#include <cstdint>
#include <string>
#include <vector>

struct LANGUAGE_SOURCE_ENTRY {
  std::string key;                // Windows-1252
  std::vector<std::string> text;  // per language of the file (English: unused), markers as 0x08
  std::vector<std::vector<int32_t>> order;  // per language, 10 values
};

struct LANGUAGE_SOURCE {
  int32_t version = 1;
  std::vector<int32_t> languages;  // ids in file order
  std::vector<LANGUAGE_SOURCE_ENTRY> entries;
};

// The id of a language code ("fr" 2), or -1.
int language_of_code(const std::string& code);

// Reads the source text. False with a message naming the line on an error.
bool parse_language_source(const std::string& source_text, LANGUAGE_SOURCE& out,
                           std::string& error);

// Writes language.ldb (little-endian with the native byte-order marker, or with every int32
// swapped and the swapped marker). False with a message when a field does not fit or the file
// cannot be written.
bool write_language_database(const LANGUAGE_SOURCE& source, const std::string& path, bool swapped,
                             std::string& error);
