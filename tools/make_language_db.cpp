// Builds language.ldb from its plain source (framework/language_source.h describes the format):
//   make_language_db <source.txt> <language.ldb>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "framework/language_source.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_language_db <source.txt> <language.ldb>\n");
    return 2;
  }
  std::ifstream input(argv[1], std::ios::binary);
  if (!input) {
    std::fprintf(stderr, "make_language_db: cannot read %s\n", argv[1]);
    return 1;
  }
  std::ostringstream text;
  text << input.rdbuf();
  LANGUAGE_SOURCE source;
  std::string error;
  if (!parse_language_source(text.str(), source, error) ||
      !write_language_database(source, argv[2], false, error)) {
    std::fprintf(stderr, "make_language_db: %s: %s\n", argv[1], error.c_str());
    return 1;
  }
  return 0;
}
