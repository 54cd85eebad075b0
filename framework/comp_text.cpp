// Composite texts: their words and links, and drawing them word-wrapped into an area's rows with
// a click object on every occurrence of every link.
#include "framework/comp_text.h"

#include <cstring>

#include "framework/display.h"
#include "framework/font.h"
#include "framework/message_box.h"
#include "framework/scrman.h"

namespace {
void report(int line) { error_report("comp_text.cpp", line); }

int prefix_width(int16_t font, const std::string& line, size_t count) {
  return font_text_width(font, line.substr(0, count).c_str());
}

// The line as it is shown: a line feed that ended it becomes a blank.
std::string line_text(const std::string& text, const COMP_TEXT_LINE& line) {
  std::string shown = text.substr(static_cast<size_t>(line.start), static_cast<size_t>(line.length));
  for (char& c : shown)
    if (c == '\n') c = ' ';
  return shown;
}

// The line and offset of a character of the text; false when no line holds it.
bool locate(const std::vector<COMP_TEXT_LINE>& lines, int32_t index, size_t& line, int32_t& offset) {
  for (size_t i = 0; i < lines.size(); ++i) {
    if (index >= lines[i].start && index < lines[i].start + lines[i].length) {
      line = i;
      offset = index - lines[i].start;
      return true;
    }
  }
  return false;
}

struct SPAN {
  int32_t left, right;
};

void add_click_object(int16_t area, int32_t x1, int32_t x2, int32_t row, int16_t font,
                      const COMP_TEXT_LINK& link) {
  screen_manager.display().add_object(guio_clickable, x1, 0, x2, 0, 0, row, 1, 0, 0, 1, font, 0, "",
                                      0, link.number, reinterpret_cast<intptr_t>(link.pointer), area);
}
}  // namespace

bool comp_text_layout(const char* text, int16_t font, int32_t width,
                      std::vector<COMP_TEXT_LINE>& lines) {
  lines.clear();
  const int32_t n = static_cast<int32_t>(std::strlen(text));
  if (n == 0) return true;
  if (font_text_width(font, text) <= width && !std::strchr(text, '\n')) {
    lines.push_back({0, n});
    return true;
  }
  int32_t start = 0;
  std::string current;
  size_t last_break = 0;  // characters up to and including the last blank that fits
  auto complete = [&](size_t length) {
    if (lines.size() >= static_cast<size_t>(COMP_TEXT_MAX_LINES)) {
      report(__LINE__);
      return false;
    }
    lines.push_back({start, static_cast<int32_t>(length)});
    start += static_cast<int32_t>(length);
    current.clear();
    last_break = 0;
    return true;
  };
  for (int32_t i = start; i < n;) {
    char c = text[i];
    if (current.size() + 1 >= static_cast<size_t>(COMP_TEXT_MAX_LINE)) {
      report(__LINE__);
      return false;
    }
    current += c;
    if (c == '\n') {
      if (!complete(current.size())) return false;
      i = start;
      continue;
    }
    int w = font_text_width(font, current.c_str());
    if (c == ' ' && w <= width) last_break = current.size();
    if (w > width) {
      // Break after the last blank that fits, else before this character (a single character
      // wider than the line keeps its own line).
      size_t length = last_break > 0 ? last_break : current.size() - 1;
      if (length > 0) {
        if (!complete(length)) return false;
        i = start;
        continue;
      }
    }
    ++i;
  }
  if (!current.empty() && !complete(current.size())) return false;
  return true;
}

COMP_TEXT::COMP_TEXT(const char* text) {
  if (text) set_text(text);
}

COMP_TEXT* COMP_TEXT::copy(const COMP_TEXT& source) { return new COMP_TEXT(source); }

int COMP_TEXT::clear() {
  text_.clear();
  has_text_ = false;
  links_.clear();
  return 1;
}

int COMP_TEXT::set_text(const char* text) {
  if (!text) {
    report(__LINE__);
    return 0;
  }
  text_ = text;
  has_text_ = true;
  return 1;
}

int COMP_TEXT::append_text(const char* text) {
  if (!text) {
    report(__LINE__);
    return 0;
  }
  text_ += text;
  has_text_ = true;
  return 1;
}

int COMP_TEXT::add_link(const char* text, int32_t number, void* pointer) {
  if (!text || std::strlen(text) > static_cast<size_t>(COMP_TEXT_LINK_MAX)) {
    report(__LINE__);
    return 0;
  }
  for (const COMP_TEXT_LINK& link : links_)
    if (std::strcmp(link.text, text) == 0) return link.number == number && link.pointer == pointer;
  COMP_TEXT_LINK link{};
  std::strcpy(link.text, text);
  link.number = number;
  link.pointer = pointer;
  links_.push_back(link);
  return 1;
}

int COMP_TEXT::draw(int16_t area, int32_t x1, int32_t x2, int32_t* row, int16_t font,
                    uint16_t colour, int32_t style, int32_t visible_rows) {
  if (!has_text_) return 0;
  // A question mark stays with its word: the blanks before it never break a line.
  for (size_t q = text_.find('?'); q != std::string::npos; q = text_.find('?', q + 1))
    for (size_t b = q; b > 0 && text_[b - 1] == ' '; --b) text_[b - 1] = '|';
  std::vector<COMP_TEXT_LINE> lines;
  comp_text_layout(text_.c_str(), font, x2 - x1 + 1, lines);
  if (visible_rows > 0 && static_cast<int32_t>(lines.size()) > visible_rows) {
    x2 -= 22;
    comp_text_layout(text_.c_str(), font, x2 - x1 + 1, lines);
  }
  if (lines.empty()) return 1;
  const int32_t first_row = row ? *row : 0;
  const bool first_only = (style & COMP_TEXT_FIRST_LINE) != 0;
  const size_t shown = first_only ? 1 : lines.size();
  std::vector<SPAN> spans;
  DISPLAY& display = screen_manager.display();
  for (size_t i = 0; i < shown; ++i) {
    std::string text = line_text(text_, lines[i]);
    SPAN span{x1, x2};
    if (style & COMP_TEXT_CENTRED) {
      int width = font_text_width(font, text.c_str());
      span.left = x1 + (x2 - width - x1 + 1) / 2;
      span.right = span.left + width - 1;
    }
    spans.push_back(span);
    display.add_object(guio_plain_text, span.left, 0, span.right, 0, 0,
                       first_row + static_cast<int32_t>(i), 1, 0, 0, 1, font, colour, text.c_str(), 0,
                       0, 0, area);
  }
  for (const COMP_TEXT_LINK& link : links_) {
    const int32_t length = static_cast<int32_t>(std::strlen(link.text));
    if (length == 0) continue;
    for (size_t at = text_.find(link.text); at != std::string::npos; at = text_.find(link.text, at + 1)) {
      size_t first_line = 0, last_line = 0;
      int32_t first_offset = 0, last_offset = 0;
      if (!locate(lines, static_cast<int32_t>(at), first_line, first_offset) ||
          !locate(lines, static_cast<int32_t>(at) + length - 1, last_line, last_offset)) {
        report(__LINE__);
        continue;
      }
      for (size_t l = first_line; l <= last_line && l < shown; ++l) {
        std::string text = line_text(text_, lines[l]);
        int32_t from = spans[l].left, to = spans[l].right;
        if (l == first_line) from = spans[l].left + prefix_width(font, text, static_cast<size_t>(first_offset));
        if (l == last_line) to = spans[l].left + prefix_width(font, text, static_cast<size_t>(last_offset) + 1);
        add_click_object(area, from, to, first_row + static_cast<int32_t>(l), font, link);
      }
    }
  }
  if (row && !first_only) *row += static_cast<int32_t>(lines.size()) - 1;
  return 1;
}
