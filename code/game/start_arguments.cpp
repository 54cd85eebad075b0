// Command-line switches with a value, read as the user typed them (letter case and quoted blanks
// kept), each value taken once.
#include "code/game/start_arguments.h"

#include <cstdio>
#include <cstring>
#include <set>
#include <strings.h>
#include <vector>

#include "framework/game_entry.h"
#include "platform/system.h"

namespace {
std::string typed_text;
std::set<std::string> taken;

bool switch_at(const std::string& text, size_t at, const char* name) {
  const size_t n = std::strlen(name);
  if (strncasecmp(text.c_str() + at, name, n) != 0) return false;
  const bool starts_word = at == 0 || text[at - 1] == ' ';
  const bool ends_word = at + n == text.size() || text[at + n] == ' ';
  return starts_word && ends_word;
}

bool value_in_arguments(const std::vector<std::string>& arguments, const char* name, std::string& out) {
  for (size_t i = 1; i + 1 < arguments.size(); ++i)
    if (strcasecmp(arguments[i].c_str(), name) == 0 && !arguments[i + 1].empty()) {
      // A relative name means the folder the program was started from, not its own.
      const std::string& start = platform::starting_folder();
      out = arguments[i + 1][0] == '/' || start.empty() ? arguments[i + 1] : start + "/" + arguments[i + 1];
      return true;
    }
  return false;
}

// In the text: after the switch and any blanks, a name in double quotes or up to the next blank.
bool value_in_text(const std::string& text, const char* name, std::string& out) {
  for (size_t at = 0; at < text.size(); ++at) {
    if (!switch_at(text, at, name)) continue;
    size_t p = at + std::strlen(name);
    while (p < text.size() && text[p] == ' ') ++p;
    if (p >= text.size()) return false;
    const char end = text[p] == '"' ? '"' : ' ';
    if (end == '"') ++p;
    const size_t stop = text.find(end, p);
    out = text.substr(p, stop == std::string::npos ? std::string::npos : stop - p);
    return !out.empty();
  }
  return false;
}
}  // namespace

void start_arguments_set(const char* text) {
  typed_text = text ? text : "";
  taken.clear();
}

bool start_argument_value(const char* name, std::string& out) {
  if (taken.count(name)) return false;
  const std::vector<std::string>& arguments = platform::remembered_arguments();
  if (!arguments.empty()) return value_in_arguments(arguments, name, out);
  return value_in_text(typed_text, name, out);
}

bool start_argument_take(const char* name, std::string& out) {
  if (!start_argument_value(name, out)) return false;
  taken.insert(name);
  return true;
}

bool start_argument_number(const char* name, int& out) {
  const size_t at = command_line.find(name);
  if (at == std::string::npos) return false;
  return std::sscanf(command_line.c_str() + at + std::strlen(name), "%d", &out) == 1;
}
