// Writes an events file from its commented source: the source is UTF-8, the game reads
// Windows-1252, so every line is converted (characters the code page lacks are refused).
//   make_events <events_xxx.txt> <events_xxx.cfg>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/text_encoding.h"

namespace {

// The number of code points of a UTF-8 line (continuation bytes not counted).
size_t characters(const std::string& line) {
  size_t count = 0;
  for (unsigned char c : line) count += (c & 0xC0) != 0x80;
  return count;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_events <source.txt> <events.cfg>\n");
    return 2;
  }
  std::ifstream input(argv[1], std::ios::binary);
  if (!input) {
    std::fprintf(stderr, "make_events: cannot read %s\n", argv[1]);
    return 1;
  }
  std::string output;
  std::string line;
  for (int number = 1; std::getline(input, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string converted = platform::utf8_to_cp1252(line);
    if (converted.size() != characters(line)) {
      std::fprintf(stderr, "make_events: %s:%d: a character Windows-1252 cannot hold\n", argv[1],
                   number);
      return 1;
    }
    output += converted;
    output += "\r\n";
  }
  std::string temporary = std::string(argv[2]) + ".tmp";
  std::ofstream file(temporary, std::ios::binary);
  file << output;
  file.close();
  if (!file || std::rename(temporary.c_str(), argv[2]) != 0) {
    std::fprintf(stderr, "make_events: cannot write %s\n", argv[2]);
    std::remove(temporary.c_str());
    return 1;
  }
  return 0;
}
