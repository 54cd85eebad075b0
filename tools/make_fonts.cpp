// Makes the game's font files in a data folder from the DejaVu fonts the system ships:
// - the scalable fonts small.t2k, medium.t2k and large.t2k (TrueType data) and symbol.ttf (the
//   arrow symbols, drawn here);
// - the seven .fnt bitmap fonts, rendered from DejaVu at fixed sizes with 16 levels of coverage.
// Usage: make_fonts <data folder> [<DejaVu folder>]
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/font_scaler.h"
#include "platform/text_encoding.h"

namespace {

struct BITMAP_FONT_PLAN {
  const char* file;
  const char* source;  // DejaVu file
  int points;          // at 96 dots per inch
  int width_percent;   // narrow and condensed faces are squeezed
};

const BITMAP_FONT_PLAN bitmap_plans[] = {
    {"arial_narrow_10.fnt", "DejaVuSansCondensed.ttf", 10, 84},
    {"arial_narrow_11.fnt", "DejaVuSansCondensed.ttf", 11, 84},
    {"arial_14.fnt", "DejaVuSans.ttf", 14, 92},
    {"arial_16.fnt", "DejaVuSans.ttf", 16, 92},
    {"arial_18.fnt", "DejaVuSans.ttf", 18, 92},
    {"trade_cond_24_bold.fnt", "DejaVuSans-Bold.ttf", 24, 78},
    {"trade_cond_28_bold.fnt", "DejaVuSans-Bold.ttf", 28, 78},
};

struct SCALABLE_COPY {
  const char* file;
  const char* source;
};
const SCALABLE_COPY scalable_copies[] = {
    {"small.t2k", "DejaVuSansCondensed.ttf"},
    {"medium.t2k", "DejaVuSans.ttf"},
    {"large.t2k", "DejaVuSans-Bold.ttf"},
};

bool read_file(const std::string& path, std::vector<uint8_t>& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  bytes.clear();
  uint8_t buffer[65536];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof(buffer), file)) > 0) bytes.insert(bytes.end(), buffer, buffer + got);
  std::fclose(file);
  return !bytes.empty();
}

void put_int32(std::vector<uint8_t>& out, int32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
}

int ceil_div(int value, int divisor) { return value >= 0 ? (value + divisor - 1) / divisor : -(-value / divisor); }

// One character of a .fnt file: a cell from the pen (or the ink, when it starts further left) to
// the advance (or the ink's right edge), as tall as the font, with its empty edge columns counted.
struct CELL {
  int32_t width = 0;
  int32_t left_blank = 0;
  int32_t right_blank = 0;
  std::vector<uint8_t> nibbles;  // width x height values 0-15
};

CELL make_cell(const platform::ScaledGlyph& glyph, int ascent, int height) {
  CELL cell;
  int ink_left = glyph.left / 64;
  int advance = (glyph.advance + 32768) >> 16;
  int cell_left = std::min(0, ink_left);
  int cell_right = std::max(advance, ink_left + glyph.width);
  cell.width = cell_right - cell_left;
  cell.nibbles.assign(static_cast<size_t>(cell.width) * height, 0);
  int first_row = ascent - glyph.top / 64;
  for (int row = 0; row < glyph.height; ++row) {
    int y = first_row + row;
    if (y < 0 || y >= height) continue;
    for (int column = 0; column < glyph.width; ++column) {
      int coverage = glyph.coverage[static_cast<size_t>(row) * glyph.width + column];
      cell.nibbles[static_cast<size_t>(y) * cell.width + (ink_left - cell_left + column)] =
          static_cast<uint8_t>((coverage * 15 + 63) / 126);
    }
  }
  auto column_empty = [&](int column) {
    for (int y = 0; y < height; ++y)
      if (cell.nibbles[static_cast<size_t>(y) * cell.width + column]) return false;
    return true;
  };
  while (cell.left_blank < cell.width && column_empty(cell.left_blank)) ++cell.left_blank;
  if (cell.left_blank == cell.width) {
    cell.left_blank = cell.right_blank = 0;  // nothing inked: a blank of the advance's width
    cell.nibbles.clear();
    return cell;
  }
  while (column_empty(cell.width - 1 - cell.right_blank)) ++cell.right_blank;
  return cell;
}

void put_cell(std::vector<uint8_t>& out, const CELL& cell, int height) {
  int bytes_per_row = cell.nibbles.empty() ? 0 : (cell.width + 1) / 2;
  put_int32(out, cell.width);
  put_int32(out, bytes_per_row);
  put_int32(out, cell.left_blank);
  put_int32(out, cell.right_blank);
  for (int y = 0; y < height && bytes_per_row; ++y)
    for (int b = 0; b < bytes_per_row; ++b) {
      int column = 2 * b;
      uint8_t high = cell.nibbles[static_cast<size_t>(y) * cell.width + column];
      uint8_t low = column + 1 < cell.width ? cell.nibbles[static_cast<size_t>(y) * cell.width + column + 1] : 0;
      out.push_back(static_cast<uint8_t>(high << 4 | low));
    }
}

bool make_bitmap_font(const BITMAP_FONT_PLAN& plan, const std::string& source_folder,
                      const std::string& data_folder) {
  std::vector<uint8_t> source;
  if (!read_file(source_folder + "/" + plan.source, source)) return false;
  platform::FontScaler scaler;
  if (!scaler.open(source.data(), source.size()) || !scaler.set_size(plan.points, plan.width_percent))
    return false;
  int ascent = ceil_div(scaler.ascender(), 65536);
  int height = ascent + ceil_div(-scaler.descender(), 65536);
  // Letters stand at least three quarters of a space apart; that space is kept near the
  // natural gap between letters, about a tenth of the size in pixels.
  int gap = std::max(1, (plan.points * 96 / 72 + 5) / 11);
  std::vector<uint8_t> out;
  put_int32(out, height);
  for (int code = 32; code <= 255; ++code) {
    CELL cell;
    if (code == ' ') {
      cell.width = (4 * gap + 2) / 3;
    } else {
      platform::ScaledGlyph glyph;
      uint32_t code_point = platform::cp1252_to_unicode(static_cast<unsigned char>(code));
      if (code_point >= 0x7F && code_point < 0xA0) code_point = 0;  // no character there
      if (code_point && scaler.render(code_point, glyph)) cell = make_cell(glyph, ascent, height);
    }
    put_cell(out, cell, height);
  }
  return platform::write_file_atomically(data_folder + "/" + plan.file, out.data(), out.size());
}

// ---- symbol.ttf: a small TrueType font of arrow shapes, written table by table ----

// The shapes, on an em of 1000 units with the baseline at 0: each a list of closed polygons.
using POLYGON = std::vector<std::pair<int, int>>;
struct SYMBOL {
  char character;
  std::vector<POLYGON> polygons;
};

POLYGON triangle_right(int x, int y, int w, int h) { return {{x, y}, {x, y + h}, {x + w, y + h / 2}}; }
POLYGON triangle_left(int x, int y, int w, int h) { return {{x + w, y}, {x + w, y + h}, {x, y + h / 2}}; }
POLYGON bar(int x, int y, int w, int h) { return {{x, y}, {x, y + h}, {x + w, y + h}, {x + w, y}}; }

// Back, forward, left, right, up, down, page left, page right: the characters the screens use.
std::vector<SYMBOL> symbol_shapes() {
  return {
      {'(', {bar(80, 60, 90, 560), triangle_left(170, 60, 260, 560), triangle_left(430, 60, 260, 560)}},
      {')', {triangle_right(80, 60, 260, 560), triangle_right(340, 60, 260, 560), bar(600, 60, 90, 560)}},
      {'*', {triangle_left(150, 60, 400, 560)}},
      {'+', {triangle_right(150, 60, 400, 560)}},
      {',', {{{100, 80}, {350, 620}, {600, 80}}}},
      {'-', {{{100, 620}, {600, 620}, {350, 80}}}},
      {'.', {triangle_left(80, 60, 300, 560), triangle_left(380, 60, 300, 560)}},
      {'/', {triangle_right(80, 60, 300, 560), triangle_right(380, 60, 300, 560)}},
  };
}
constexpr int symbol_advance = 760;

struct BYTES {
  std::vector<uint8_t> data;
  void u8(int v) { data.push_back(static_cast<uint8_t>(v)); }
  void u16(int v) { u8(v >> 8), u8(v); }
  void u32(uint32_t v) { u16(static_cast<int>(v >> 16)), u16(static_cast<int>(v & 0xFFFF)); }
  void pad4() { while (data.size() % 4) u8(0); }
};

uint32_t table_checksum(const std::vector<uint8_t>& data) {
  uint32_t sum = 0;
  for (size_t i = 0; i < data.size(); i += 4) {
    uint32_t word = 0;
    for (size_t k = 0; k < 4; ++k) word = (word << 8) | (i + k < data.size() ? data[i + k] : 0);
    sum += word;
  }
  return sum;
}

// A simple glyph of straight-edged polygons (every point on the curve).
std::vector<uint8_t> glyph_data(const SYMBOL& symbol) {
  BYTES g;
  int x_min = 10000, y_min = 10000, x_max = -10000, y_max = -10000, points = 0;
  for (const auto& polygon : symbol.polygons)
    for (auto [x, y] : polygon) {
      x_min = std::min(x_min, x), x_max = std::max(x_max, x);
      y_min = std::min(y_min, y), y_max = std::max(y_max, y);
      ++points;
    }
  g.u16(static_cast<int>(symbol.polygons.size()));
  g.u16(x_min), g.u16(y_min), g.u16(x_max), g.u16(y_max);
  int end = -1;
  for (const auto& polygon : symbol.polygons) g.u16(end += static_cast<int>(polygon.size()));
  g.u16(0);  // no instructions
  for (int i = 0; i < points; ++i) g.u8(0x01);
  int last = 0;
  for (const auto& polygon : symbol.polygons)
    for (auto point : polygon) g.u16(point.first - last), last = point.first;
  last = 0;
  for (const auto& polygon : symbol.polygons)
    for (auto point : polygon) g.u16(point.second - last), last = point.second;
  g.pad4();
  return g.data;
}

// The names, first in Mac Roman (one byte a character), then in UTF-16 for Windows.
std::vector<uint8_t> name_table() {
  const std::pair<int, const char*> names[] = {
      {1, "Tarvello Symbols"}, {2, "Regular"}, {4, "Tarvello Symbols"}, {6, "TarvelloSymbols"}};
  const int count = 2 * static_cast<int>(std::size(names));
  BYTES table, strings;
  table.u16(0), table.u16(count), table.u16(6 + count * 12);
  for (int platform_id : {1, 3}) {
    for (auto [id, text] : names) {
      size_t offset = strings.data.size();
      for (const char* c = text; *c; ++c) {
        if (platform_id == 3) strings.u8(0);
        strings.u8(static_cast<unsigned char>(*c));
      }
      table.u16(platform_id), table.u16(platform_id == 3 ? 1 : 0), table.u16(platform_id == 3 ? 0x409 : 0);
      table.u16(id), table.u16(static_cast<int>(strings.data.size() - offset)), table.u16(static_cast<int>(offset));
    }
  }
  table.data.insert(table.data.end(), strings.data.begin(), strings.data.end());
  return table.data;
}

// Character map: the space and '(' ... '/' in two segments, then the closing segment.
std::vector<uint8_t> cmap_table() {
  BYTES t;
  t.u16(0), t.u16(1), t.u16(3), t.u16(1), t.u32(12);
  const int segments = 3;
  const int starts[segments] = {0x20, 0x28, 0xFFFF}, ends[segments] = {0x20, 0x2F, 0xFFFF};
  const int deltas[segments] = {1 - 0x20, 2 - 0x28, 1};
  t.u16(4), t.u16(16 + 8 * segments), t.u16(0);
  t.u16(2 * segments), t.u16(4), t.u16(1), t.u16(2 * segments - 4);
  for (int e : ends) t.u16(e);
  t.u16(0);
  for (int s : starts) t.u16(s);
  for (int d : deltas) t.u16(d & 0xFFFF);
  for (int i = 0; i < segments; ++i) t.u16(0);
  return t.data;
}

std::vector<uint8_t> make_symbol_font() {
  std::vector<SYMBOL> shapes = symbol_shapes();
  // Glyph 0 is the empty missing-character glyph, 1 the space, then the shapes in character order.
  std::vector<std::vector<uint8_t>> glyphs = {{}, {}};
  int max_points = 0, max_contours = 0;
  for (const auto& shape : shapes) {
    glyphs.push_back(glyph_data(shape));
    int points = 0;
    for (const auto& polygon : shape.polygons) points += static_cast<int>(polygon.size());
    max_points = std::max(max_points, points);
    max_contours = std::max(max_contours, static_cast<int>(shape.polygons.size()));
  }
  const int count = static_cast<int>(glyphs.size());
  BYTES glyf, loca, hmtx;
  for (const auto& g : glyphs) {
    loca.u32(static_cast<uint32_t>(glyf.data.size()));
    glyf.data.insert(glyf.data.end(), g.begin(), g.end());
  }
  loca.u32(static_cast<uint32_t>(glyf.data.size()));
  for (int i = 0; i < count; ++i) hmtx.u16(symbol_advance), hmtx.u16(i < 2 ? 0 : 80);

  BYTES head;
  head.u32(0x00010000), head.u32(0x00010000), head.u32(0), head.u32(0x5F0F3CF5);
  head.u16(0x000B), head.u16(1000);
  for (int i = 0; i < 4; ++i) head.u32(0);  // created and modified
  head.u16(0), head.u16(0), head.u16(700), head.u16(700);
  head.u16(0), head.u16(8), head.u16(2), head.u16(1), head.u16(0);

  BYTES hhea;
  hhea.u32(0x00010000), hhea.u16(800), hhea.u16(-200 & 0xFFFF), hhea.u16(0);
  hhea.u16(symbol_advance), hhea.u16(0), hhea.u16(0), hhea.u16(700);
  hhea.u16(1), hhea.u16(0), hhea.u16(0);
  for (int i = 0; i < 4; ++i) hhea.u16(0);
  hhea.u16(0), hhea.u16(count);

  BYTES maxp;
  maxp.u32(0x00010000), maxp.u16(count), maxp.u16(max_points), maxp.u16(max_contours);
  maxp.u16(0), maxp.u16(0), maxp.u16(2);
  for (int i = 0; i < 9; ++i) maxp.u16(0);

  BYTES post;
  post.u32(0x00030000), post.u32(0), post.u16(-100 & 0xFFFF), post.u16(50);
  for (int i = 0; i < 5; ++i) post.u32(0);

  std::vector<std::pair<const char*, std::vector<uint8_t>>> tables = {
      {"cmap", cmap_table()}, {"glyf", glyf.data}, {"head", head.data}, {"hhea", hhea.data},
      {"hmtx", hmtx.data},    {"loca", loca.data}, {"maxp", maxp.data}, {"name", name_table()},
      {"post", post.data}};
  const int table_count = static_cast<int>(tables.size());
  BYTES font;
  font.u32(0x00010000), font.u16(table_count), font.u16(128), font.u16(3), font.u16(table_count * 16 - 128);
  uint32_t offset = 12 + 16 * static_cast<uint32_t>(table_count);
  size_t head_offset = 0;
  for (auto& [tag, data] : tables) {
    font.data.insert(font.data.end(), tag, tag + 4);
    font.u32(table_checksum(data)), font.u32(offset), font.u32(static_cast<uint32_t>(data.size()));
    if (std::strcmp(tag, "head") == 0) head_offset = offset;
    offset += static_cast<uint32_t>((data.size() + 3) / 4 * 4);
  }
  for (auto& table : tables) {
    font.data.insert(font.data.end(), table.second.begin(), table.second.end());
    font.pad4();
  }
  uint32_t adjustment = 0xB1B0AFBAu - table_checksum(font.data);
  for (int i = 0; i < 4; ++i) font.data[head_offset + 8 + static_cast<size_t>(i)] = static_cast<uint8_t>(adjustment >> (24 - 8 * i));
  return font.data;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: make_fonts <data folder> [<DejaVu folder>]\n");
    return 2;
  }
  std::string data_folder = argv[1];
  std::string source_folder = argc > 2 ? argv[2] : "/usr/share/fonts/truetype/dejavu";
  if (!platform::make_folders(data_folder)) {
    std::fprintf(stderr, "make_fonts: cannot make %s\n", data_folder.c_str());
    return 1;
  }
  for (const auto& copy : scalable_copies) {
    std::vector<uint8_t> bytes;
    if (!read_file(source_folder + "/" + copy.source, bytes) ||
        !platform::write_file_atomically(data_folder + "/" + copy.file, bytes.data(), bytes.size())) {
      std::fprintf(stderr, "make_fonts: cannot make %s from %s/%s\n", copy.file,
                   source_folder.c_str(), copy.source);
      return 1;
    }
  }
  std::vector<uint8_t> symbols = make_symbol_font();
  if (!platform::write_file_atomically(data_folder + "/symbol.ttf", symbols.data(), symbols.size())) {
    std::fprintf(stderr, "make_fonts: cannot write symbol.ttf\n");
    return 1;
  }
  for (const auto& plan : bitmap_plans) {
    if (!make_bitmap_font(plan, source_folder, data_folder)) {
      std::fprintf(stderr, "make_fonts: cannot make %s\n", plan.file);
      return 1;
    }
  }
  return 0;
}
