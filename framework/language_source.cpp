// The language database's text source: its lines parsed (UTF-8 turned into Windows-1252, argument
// markers checked), and the database file written from it.
#include "framework/language_source.h"

#include <algorithm>
#include <cstring>
#include <sstream>

#include "framework/byte_swap.h"
#include "framework/lang_format.h"
#include "framework/langlib.h"
#include "platform/files.h"
#include "platform/text_encoding.h"

namespace {

const char* const language_codes[LANGUAGE_COUNT] = {"en", "us", "fr", "de", "it", "es",
                                                    "da", "nl", "no", "pt", "sv"};

// A line in UTF-8 becomes Windows-1252; a line that is not valid UTF-8 is taken as Windows-1252
// already.
bool is_utf8(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    auto c = static_cast<unsigned char>(text[i]);
    size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

std::string to_cp1252(const std::string& text) {
  return is_utf8(text) ? platform::utf8_to_cp1252(text) : text;
}

std::string line_error(int line, const std::string& message) {
  return "line " + std::to_string(line) + ": " + message;
}

int placeholder_count(const std::string& key) {
  char conversions[LANGUAGE_TEXT_SIZE];
  if (!lang_template_conversions(key.c_str(), conversions, sizeof(conversions))) return -1;
  if (!conversions[0]) return 0;
  return 1 + static_cast<int>(std::count(conversions, conversions + std::strlen(conversions), '~'));
}

// Turns ^N markers into the argument byte and collects the order. False with a message when a
// marker is bad or there are too many.
bool read_translation(const std::string& text, int placeholders, std::string& out,
                      std::vector<int32_t>& order, std::string& message) {
  out.clear();
  order.assign(LANGUAGE_ORDER_COUNT, 0);
  int markers = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '^') {
      out += text[i];
      continue;
    }
    char next = i + 1 < text.size() ? text[i + 1] : 0;
    ++i;
    if (next == '^') {
      out += '^';
      continue;
    }
    if (next < '0' || next > '9' || next - '0' >= placeholders) {
      message = "argument marker ^" + std::string(1, next) + " names no placeholder of the key";
      return false;
    }
    if (markers == LANGUAGE_ORDER_COUNT) {
      message = "more than ten argument markers";
      return false;
    }
    order[markers++] = next - '0';
    out += LANGUAGE_ARGUMENT_MARKER;
  }
  if (out.size() >= LANGUAGE_TEXT_SIZE) {
    message = "translation longer than 549 bytes";
    return false;
  }
  return true;
}

bool read_languages(std::istringstream& words, LANGUAGE_SOURCE& out, std::string& message) {
  out.languages.clear();
  std::string code;
  while (words >> code) {
    int id = language_of_code(code);
    if (id < 0) {
      message = "unknown language code " + code;
      return false;
    }
    if (std::find(out.languages.begin(), out.languages.end(), id) != out.languages.end()) {
      message = "language " + code + " listed twice";
      return false;
    }
    out.languages.push_back(id);
  }
  if (out.languages.empty() || out.languages.front() != LANGUAGE_ENGLISH) {
    message = "the languages must begin with en";
    return false;
  }
  return true;
}

bool read_key(const std::string& key, LANGUAGE_SOURCE& out, std::string& message) {
  if (out.languages.empty()) {
    message = "key before the languages line";
    return false;
  }
  char conversions[LANGUAGE_TEXT_SIZE];
  if (key.size() >= LANGUAGE_TEXT_SIZE) {
    message = "key longer than 549 bytes";
    return false;
  }
  if (!lang_template_conversions(key.c_str(), conversions, sizeof(conversions)) ||
      std::strlen(conversions) >= LANGUAGE_CONVERSIONS_SIZE) {
    message = "the key's conversions do not fit their field";
    return false;
  }
  LANGUAGE_SOURCE_ENTRY entry;
  entry.key = key;
  entry.text.assign(out.languages.size(), "");
  entry.order.assign(out.languages.size(), std::vector<int32_t>(LANGUAGE_ORDER_COUNT, 0));
  out.entries.push_back(std::move(entry));
  return true;
}

bool read_text_line(int id, const std::string& text, LANGUAGE_SOURCE& out, std::string& message) {
  if (out.entries.empty()) {
    message = "translation before the first key";
    return false;
  }
  auto position = std::find(out.languages.begin(), out.languages.end(), id);
  if (id == LANGUAGE_ENGLISH || position == out.languages.end()) {
    message = "translation into a language that is not listed (or English)";
    return false;
  }
  LANGUAGE_SOURCE_ENTRY& entry = out.entries.back();
  size_t p = static_cast<size_t>(position - out.languages.begin());
  return read_translation(text, placeholder_count(entry.key), entry.text[p], entry.order[p],
                          message);
}

bool read_line(const std::string& line, LANGUAGE_SOURCE& out, std::string& message) {
  size_t blank = line.find(' ');
  std::string word = line.substr(0, blank);
  std::string rest = blank == std::string::npos ? "" : line.substr(blank + 1);
  if (word == "version") {
    out.version = std::atoi(rest.c_str());
    if (out.version != 1 && out.version != 2) {
      message = "version must be 1 or 2";
      return false;
    }
    return true;
  }
  if (word == "languages") {
    std::istringstream words(rest);
    return read_languages(words, out, message);
  }
  if (word == "key") return read_key(to_cp1252(rest), out, message);
  int id = language_of_code(word);
  if (id < 0) {
    message = "unknown line kind " + word;
    return false;
  }
  return read_text_line(id, to_cp1252(rest), out, message);
}

void put_int(std::string& bytes, int32_t value, bool swapped) {
  if (swapped) swap_array_32(&value, 1);
  bytes.append(reinterpret_cast<const char*>(&value), 4);
}

void put_field(std::string& bytes, const std::string& text, size_t width) {
  std::string field(width, '\0');
  std::memcpy(field.data(), text.data(), std::min(text.size(), width - 1));
  bytes += field;
}

}  // namespace

int language_of_code(const std::string& code) {
  for (int id = 0; id < LANGUAGE_COUNT; ++id) {
    if (code == language_codes[id]) return id;
  }
  return -1;
}

bool parse_language_source(const std::string& source_text, LANGUAGE_SOURCE& out,
                           std::string& error) {
  out = LANGUAGE_SOURCE{};
  std::istringstream lines(source_text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::string message;
    if (!read_line(line, out, message)) {
      error = line_error(number, message);
      return false;
    }
  }
  if (out.languages.empty()) {
    error = "no languages line";
    return false;
  }
  return true;
}

bool write_language_database(const LANGUAGE_SOURCE& source, const std::string& path, bool swapped,
                             std::string& error) {
  std::string bytes;
  put_int(bytes, source.version, swapped);
  put_int(bytes, static_cast<int32_t>(source.entries.size()), swapped);
  put_int(bytes, static_cast<int32_t>(source.languages.size()), swapped);
  for (int32_t id : source.languages) put_int(bytes, id, swapped);
  for (const LANGUAGE_SOURCE_ENTRY& entry : source.entries) {
    char conversions[LANGUAGE_TEXT_SIZE];
    lang_template_conversions(entry.key.c_str(), conversions, sizeof(conversions));
    put_field(bytes, entry.key, LANGUAGE_TEXT_SIZE);
    put_field(bytes, conversions, LANGUAGE_CONVERSIONS_SIZE);
    for (size_t p = 1; p < source.languages.size(); ++p) {
      put_field(bytes, entry.text[p], LANGUAGE_TEXT_SIZE);
      for (int32_t value : entry.order[p]) put_int(bytes, value, swapped);
    }
  }
  uint32_t marker = swapped ? BYTE_ORDER_SWAPPED : BYTE_ORDER_NATIVE;
  bytes.append(reinterpret_cast<const char*>(&marker), 4);
  if (!platform::write_file_atomically(path, bytes.data(), bytes.size())) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}
