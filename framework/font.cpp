// The font numbers, the .fnt bitmap fonts, and measuring and drawing text with either kind of font.
#include "framework/font.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "framework/graphics.h"
#include "framework/scalable_font.h"
#include "framework/utils.h"
#include "platform/files.h"

namespace {
// A .fnt file's glyphs are at most this tall and wide; larger numbers mean a damaged file.
constexpr int32_t max_glyph_side = 255;

struct BITMAP_CHAR {
  int32_t width = 0;
  int32_t bytes_per_row = 0;  // (width + 1) / 2, or 0 for a glyph without pixels
  int32_t left_blank = 0;
  int32_t right_blank = 0;
  std::vector<uint8_t> pixels;  // 4-bit coverage, high nibble first
};

struct BITMAP_FONT {
  int32_t height = 0;
  BITMAP_CHAR chars[256];
};

BITMAP_FONT bitmap_fonts[8];  // slots 1-7; 0 stays empty

const char* const bitmap_font_files[8] = {
    nullptr, "arial_narrow_10.fnt", "arial_narrow_11.fnt", "arial_14.fnt",
    "arial_16.fnt", "arial_18.fnt", "trade_cond_24_bold.fnt", "trade_cond_28_bold.fnt"};

struct SCALABLE_FONT_NUMBER {
  int kind;
  int size;
  int top_offset;
  int line_height;
  int style;
};
const SCALABLE_FONT_NUMBER scalable_numbers[8] = {
    {font_kind_symbol, 9, 3, 15, 0x200}, {font_kind_small, 9, 3, 15, 0x200},
    {font_kind_small, 10, 4, 18, 0x200}, {font_kind_medium, 14, 4, 21, 0x200},
    {font_kind_medium, 16, 4, 24, 0x200}, {font_kind_medium, 18, 4, 27, 0x200},
    {font_kind_large, 20, 9, 39, 0x280}, {font_kind_large, 22, 11, 45, 0x280}};

// Characters the two large bitmap fonts draw with the glyph of another.
const unsigned char large_font_copies[][2] = {
    {130, 44}, {132, 32}, {133, 32}, {134, 32}, {135, 32}, {139, 32}, {140, 198},
    {155, 32}, {156, 230}, {160, 159}, {208, 68}, {222, 84}, {240, 100}, {254, 116}};

bool valid_font(int font) { return font >= 0 && font <= 7; }

// The bitmap font of a number, or nullptr for font 0 and numbers outside 1-7.
const BITMAP_FONT* bitmap_of(int font) {
  return (font >= 1 && font <= 7) ? &bitmap_fonts[font] : nullptr;
}

unsigned char shown(char c) { return c == '|' ? ' ' : static_cast<unsigned char>(c); }

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

bool read_int32(std::FILE* file, int32_t& value) { return std::fread(&value, 4, 1, file) == 1; }

// A glyph entry is usable when its numbers agree with each other and its pixels fit in the rest
// of the file.
bool glyph_fits(const BITMAP_CHAR& c, int32_t height, int64_t bytes_left) {
  if (c.width < 0 || c.width > max_glyph_side || c.left_blank < 0 || c.right_blank < 0 ||
      c.left_blank > c.width || c.right_blank > c.width)
    return false;
  if (c.bytes_per_row != 0 && c.bytes_per_row != (c.width + 1) / 2) return false;
  return static_cast<int64_t>(c.bytes_per_row) * height <= bytes_left;
}

bool read_glyphs(std::FILE* file, BITMAP_FONT& font, int64_t file_size) {
  int64_t position = 4;
  for (int code = 32; code <= 255; ++code) {
    BITMAP_CHAR& c = font.chars[code];
    if (!read_int32(file, c.width) || !read_int32(file, c.bytes_per_row) ||
        !read_int32(file, c.left_blank) || !read_int32(file, c.right_blank))
      return false;
    position += 16;
    if (!glyph_fits(c, font.height, file_size - position)) return false;
    if (c.bytes_per_row == 0) continue;
    c.pixels.resize(static_cast<size_t>(c.bytes_per_row) * font.height);
    if (std::fread(c.pixels.data(), 1, c.pixels.size(), file) != c.pixels.size()) return false;
    position += static_cast<int64_t>(c.pixels.size());
  }
  return true;
}

// ---- Bitmap text ----

int bitmap_char_gap(const BITMAP_FONT& font, const char* text, int index) {
  if (index <= 0 || text[index] == 0) return 0;
  int space = font.chars[static_cast<unsigned char>(' ')].width;
  const BITMAP_CHAR& current = font.chars[shown(text[index])];
  const BITMAP_CHAR& previous = font.chars[shown(text[index - 1])];
  return std::max(0, 3 * space / 4 - current.left_blank - previous.right_blank);
}

int bitmap_text_width(const BITMAP_FONT& font, const char* text) {
  int width = 0;
  for (int i = 0; text[i]; ++i) {
    unsigned char c = shown(text[i]);
    if (c < 32) continue;
    width += font.chars[c].width + bitmap_char_gap(font, text, i + 1);
  }
  return width;
}

void draw_bitmap_glyph(const BITMAP_FONT& font, const BITMAP_CHAR& glyph, int x, int y,
                       uint16_t colour, const uint8_t rgb[3]) {
  int r[4];
  if (!graphics_clip_rect(x, y, x + glyph.width - 1, y + font.height - 1, r)) return;
  bool six = graphics_is_565();
  uint16_t* buffer = graphics_back_buffer();
  for (int row = 0; row < font.height; ++row) {
    const uint8_t* source = glyph.pixels.data() + static_cast<size_t>(row) * glyph.bytes_per_row;
    uint16_t* target = buffer + static_cast<size_t>(y + row) * graphics_pitch() + x;
    for (int column = 0; column < glyph.width; ++column) {
      uint8_t byte = source[column / 2];
      int v = (column % 2 == 0) ? byte >> 4 : byte & 0x0F;
      if (v == 0) continue;
      if (v == 15) {
        target[column] = colour;
        continue;
      }
      uint8_t back[3];
      graphics_split_colour(target[column], &back[0], &back[1], &back[2]);
      target[column] = rgb_pack((rgb[0] * v + back[0] * (15 - v)) / 15,
                                (rgb[1] * v + back[1] * (15 - v)) / 15,
                                (rgb[2] * v + back[2] * (15 - v)) / 15, six);
    }
  }
}

void draw_caret(int x, int y, int height, uint16_t colour) {
  graphics_line(x, y, x, y + height - 1, 2, colour);
}

void bitmap_draw_text(int x, int y, const BITMAP_FONT& font, uint16_t colour, const char* text,
                      int caret) {
  uint8_t rgb[3];
  graphics_split_colour(colour, &rgb[0], &rgb[1], &rgb[2]);
  int pen = x;
  int caret_x = -1;
  int length = 0;
  for (int i = 0; text[i]; ++i, ++length) {
    unsigned char c = shown(text[i]);
    if (c < 32) continue;
    const BITMAP_CHAR& glyph = font.chars[c];
    if (c > 32 && !glyph.pixels.empty()) draw_bitmap_glyph(font, glyph, pen, y, colour, rgb);
    if (caret >= 0 && i == caret) caret_x = std::max(x, pen - 1);
    pen += glyph.width + bitmap_char_gap(font, text, i + 1);
  }
  if (caret == length) caret_x = pen;
  if (caret_x >= 0) draw_caret(caret_x, y, font.height, colour);
}

// ---- Scalable text ----

struct CARET_SEARCH {
  int wanted;
  int count = 0;
  int x = -1;
};

int find_caret(void* context, int x1, int, int, int) {
  auto* search = static_cast<CARET_SEARCH*>(context);
  if (search->count++ == search->wanted) search->x = x1;
  return 0;
}

void scalable_draw_text(int x, int y, int font, uint16_t colour, const char* text, int caret) {
  const SCALABLE_FONT_NUMBER& number = scalable_numbers[font];
  FONT_TARGET target{graphics_back_buffer(), graphics_pitch(), graphics_width(), graphics_height()};
  CARET_SEARCH search{caret};
  scalable_font_draw(scalable_font_object(number.kind), target, x, y + number.top_offset,
                     number.style, number.size, colour, text, caret >= 0 ? find_caret : nullptr,
                     &search);
  if (search.x >= 0) draw_caret(search.x, y, number.line_height, colour);
}

// ---- Layout in a rectangle ----

std::vector<std::string> split_lines(int font, const char* text, int width, bool wrap) {
  std::vector<std::string> lines;
  std::string line;
  bool full = false;
  for (int i = 0; text[i]; ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    bool overflowed = false;
    if (c >= 32 && !full) {
      line += static_cast<char>(c);
      if (font_text_width(font, line.c_str()) > width) {
        line.pop_back();
        full = overflowed = true;
      }
    }
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
      full = false;
      continue;
    }
    if (wrap && full) {
      // The character that did not fit begins the next line.
      lines.push_back(line);
      line = overflowed ? std::string(1, static_cast<char>(c)) : std::string();
      full = false;
    }
    if (text[i + 1] == 0) lines.push_back(line);
  }
  return lines;
}
}  // namespace

int load_font(int slot, const char* path) {
  if (slot < 1 || slot > 7 || !path) return 0;
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path, "rb"));
  if (!file) return 0;
  BITMAP_FONT& font = bitmap_fonts[slot];
  font = BITMAP_FONT{};
  if (!read_int32(file.get(), font.height) || font.height <= 0 || font.height > max_glyph_side ||
      !read_glyphs(file.get(), font, platform::file_size(path))) {
    font = BITMAP_FONT{};
    return 0;
  }
  if (slot == 6 || slot == 7)
    for (const auto& copy : large_font_copies) font.chars[copy[0]] = font.chars[copy[1]];
  return 1;
}

int fonts_load_all(int font_set) {
  if (!graphics_ready()) return 0;
  font_set_select(font_set);
  const int kinds[4] = {font_kind_symbol, font_kind_small, font_kind_medium, font_kind_large};
  for (int kind : kinds)
    if (!scalable_font_open(scalable_font_object(kind), kind)) return 0;
  for (int slot = 1; slot <= 7; ++slot)
    if (!load_font(slot, utils_make_path("VQ_DATA", bitmap_font_files[slot]))) return 0;
  return 1;
}

void fonts_free_bitmaps() {
  for (BITMAP_FONT& font : bitmap_fonts) font = BITMAP_FONT{};
}

bool fonts_use_bitmaps() { return font_set_index() == -1; }

int font_char_gap(int font, const char* text, int index) {
  const BITMAP_FONT* bitmap = bitmap_of(font);
  if (!bitmap || !text) return 0;
  return bitmap_char_gap(*bitmap, text, index);
}

int font_text_width(int font, const char* text) {
  if (!valid_font(font) || !text) return 0;
  if (!fonts_use_bitmaps()) {
    const SCALABLE_FONT_NUMBER& number = scalable_numbers[font];
    return scalable_font_measure(scalable_font_object(number.kind), 0, number.size, text);
  }
  const BITMAP_FONT* bitmap = bitmap_of(font);
  return bitmap ? bitmap_text_width(*bitmap, text) : 0;
}

int font_line_height(int font) {
  if (!valid_font(font)) return 0;
  if (!fonts_use_bitmaps()) return scalable_numbers[font].line_height;
  const BITMAP_FONT* bitmap = bitmap_of(font);
  return bitmap ? bitmap->height : 0;
}

void font_draw_text(int x, int y, int font, uint16_t colour, const char* text, int caret) {
  if (!valid_font(font) || !text || !graphics_ready()) return;
  if (!fonts_use_bitmaps()) {
    scalable_draw_text(x, y, font, colour, text, caret);
    return;
  }
  const BITMAP_FONT* bitmap = bitmap_of(font);
  if (bitmap) bitmap_draw_text(x, y, *bitmap, colour, text, caret);
}

void font_draw_text_in_rect(int x1, int y1, int x2, int y2, int style, int font, uint16_t colour,
                            const char* text, int caret) {
  if (!valid_font(font) || !text || !graphics_ready()) return;
  int w = x2 - x1 + 1, h = y2 - y1 + 1;
  std::vector<std::string> lines = split_lines(font, text, w, style & 0x100);
  if (caret >= 0 && lines.empty()) lines.emplace_back();
  int line_height = font_line_height(font);
  int y = (style & 0x2) ? y1 : y1 + (h - line_height * static_cast<int>(lines.size())) / 2;
  int line_start = 0;
  for (size_t n = 0; n < lines.size(); ++n) {
    std::string& line = lines[n];
    int length = static_cast<int>(line.size());
    // Wrapped lines split the text without dropping characters: the caret is drawn in the line
    // that holds its position (the end of the last line after the last character).
    int line_caret = caret;
    if (caret >= 0 && lines.size() > 1) {
      bool here = caret >= line_start && (caret < line_start + length || n + 1 == lines.size());
      line_caret = here ? caret - line_start : -1;
    }
    line_start += length;
    if (style & 0x80) std::fill(line.begin(), line.end(), '*');
    int line_width = font_text_width(font, line.c_str());
    int x = (style & 0x1) ? x1 : (style & 0x40) ? x2 - line_width + 1 : x1 + (w - line_width) / 2;
    if (style & 0x20) {
      uint16_t under = graphics_read_pixel(x1 + w / 2, y1 + h / 2);
      font_draw_text(x + 1, y + 1, font, graphics_scale_colour(under, 166), line.c_str(), line_caret);
      font_draw_text(x, y, font, graphics_scale_colour(under, 66), line.c_str(), line_caret);
    } else {
      font_draw_text(x, y, font, colour, line.c_str(), line_caret);
    }
    y += line_height;
  }
}

namespace {
// Removes characters from the end until the text and "..." fit, then cuts back to after the last
// blank (a run of blanks goes with it) when a word stays before it, and appends "...".
std::string shortened(int font, std::string text, int width) {
  while (!text.empty() && font_text_width(font, (text + "...").c_str()) > width) text.pop_back();
  const size_t blank = text.find_last_of(' ');
  const size_t word = text.find_first_not_of(' ');
  if (blank != std::string::npos && word != std::string::npos && word < blank) text.erase(blank);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text + "...";
}
}  // namespace

int font_fit_label(int font, const char* text, int width, char* out, int size) {
  if (!out || size <= 0) return font;
  std::string fitted = text ? text : "";
  int chosen = font;
  if (valid_font(font) && font_text_width(font, fitted.c_str()) > width) {
    const int narrower[] = {2, 1};
    for (int narrow : narrower) {
      if (narrow >= chosen || font < 3 || font > 5) continue;
      chosen = narrow;
      if (font_text_width(narrow, fitted.c_str()) <= width) break;
    }
    if (font_text_width(chosen, fitted.c_str()) > width) fitted = shortened(chosen, fitted, width);
  }
  std::snprintf(out, static_cast<size_t>(size), "%s", fitted.c_str());
  return chosen;
}

int font_text_lines(int font, const char* text, int width, int wrap) {
  if (!valid_font(font) || !text) return 0;
  return static_cast<int>(split_lines(font, text, width, wrap != 0).size());
}
