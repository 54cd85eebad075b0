// The scalable fonts: font files held in memory, rendered by the platform's rasteriser, with a cache
// of rendered glyphs per font and blending into the back buffer; and the catalogue of font sets.
#include "framework/scalable_font.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "framework/graphics.h"
#include "framework/lang_format.h"
#include "framework/utils.h"
#include "platform/files.h"
#include "platform/font_scaler.h"
#include "platform/text_encoding.h"

namespace {
constexpr int cache_capacity = 256;
const char* const default_font_files[3] = {"small.t2k", "medium.t2k", "large.t2k"};

int current_font_set = -2;

// ---- Glyph cache ----

void free_glyph(SCALABLE_GLYPH* glyph) {
  if (!glyph) return;
  delete[] glyph->bitmap;
  delete glyph;
}

// The blurred copy of a glyph's coverage for the shadow: 4 pixels wider and higher, each pixel
// from (2, 2) on the mean of the 5 x 5 source pixels ending at it.
void blur(SCALABLE_GLYPH& glyph, const platform::ScaledGlyph& source) {
  int width = source.width + 4, height = source.height + 4;
  glyph.width = glyph.bytes_per_row = width;
  glyph.height = height;
  glyph.bitmap = new uint8_t[static_cast<size_t>(width) * height]();
  auto at = [&](int column, int row) -> int {
    if (column < 0 || row < 0 || column >= source.width || row >= source.height) return 0;
    return source.coverage[static_cast<size_t>(row) * source.width + column];
  };
  for (int row = 2; row < height; ++row)
    for (int column = 2; column < width; ++column) {
      int sum = 0;
      for (int r = row - 4; r <= row; ++r)
        for (int c = column - 4; c <= column; ++c) sum += at(c, r);
      glyph.bitmap[static_cast<size_t>(row) * width + column] = static_cast<uint8_t>(sum / 25);
    }
}

void render_into(SCALABLE_FONT& font, SCALABLE_GLYPH& glyph, int style, unsigned char character) {
  platform::ScaledGlyph rendered;
  font.scaler->render(platform::cp1252_to_unicode(character), rendered);
  glyph.left = rendered.left;
  glyph.top = rendered.top;
  glyph.advance = rendered.advance;
  if (style & 0x10) {
    blur(glyph, rendered);
    return;
  }
  glyph.width = glyph.bytes_per_row = rendered.width;
  glyph.height = rendered.height;
  glyph.bitmap = new uint8_t[rendered.coverage.size() + 1]();
  std::copy(rendered.coverage.begin(), rendered.coverage.end(), glyph.bitmap);
}

// ---- Blending ----

void blend_glyph(const FONT_TARGET& target, const SCALABLE_GLYPH& glyph, int left, int top,
                 const uint8_t rgb[3], bool half_tone) {
  bool six = graphics_is_565();
  for (int row = 0; row < glyph.height; ++row) {
    int y = top + row;
    if (y < 0 || y >= target.height) continue;
    uint16_t* line = target.pixels + static_cast<size_t>(y) * target.pitch;
    const uint8_t* coverage = glyph.bitmap + static_cast<size_t>(row) * glyph.bytes_per_row;
    for (int column = 0; column < glyph.width; ++column) {
      int x = left + column;
      int k = coverage[column];
      if (k == 0 || x < 0 || x >= target.width) continue;
      uint8_t back[3];
      graphics_split_colour(line[x], &back[0], &back[1], &back[2]);
      int out[3];
      for (int c = 0; c < 3; ++c)
        out[c] = half_tone ? (rgb[c] + back[c]) / 2 : (rgb[c] * k + back[c] * (126 - k)) / 126;
      line[x] = rgb_pack(out[0], out[1], out[2], six);
    }
  }
}

// ---- Catalogue of font files ----

struct CATALOGUE_ENTRY {
  std::string file_name;
  std::string full_name;  // empty when the font names none
};
std::vector<CATALOGUE_ENTRY> catalogue;
bool catalogue_built = false;

std::string fonts_folder() {
  const char* folder = utils_make_path("VQ_DATA", "FONTS");
  if (folder && platform::is_folder(folder)) return folder;
  folder = utils_make_path("KZ3_DATA", "FONTS");
  if (folder && platform::is_folder(folder)) return folder;
  return "";
}

bool has_font_extension(const std::string& name) {
  if (name.size() < 4) return false;
  std::string extension = name.substr(name.size() - 4);
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension == ".ttf" || extension == ".t2k";
}

uint32_t big_endian(const std::vector<uint8_t>& bytes, size_t offset, int count) {
  uint32_t value = 0;
  for (int i = 0; i < count; ++i) value = (value << 8) | bytes[offset + static_cast<size_t>(i)];
  return value;
}

// The first non-empty full font name (name id 4) of a TrueType file, or "". Every offset is checked
// against the file's length.
std::string full_font_name(const std::vector<uint8_t>& font) {
  if (font.size() < 12) return "";
  uint32_t tables = big_endian(font, 4, 2);
  for (uint32_t t = 0; t < tables; ++t) {
    size_t record = 12 + static_cast<size_t>(t) * 16;
    if (record + 16 > font.size()) return "";
    if (std::memcmp(&font[record], "name", 4) != 0) continue;
    size_t table = big_endian(font, record + 8, 4);
    if (table + 6 > font.size()) return "";
    uint32_t count = big_endian(font, table + 2, 2);
    size_t storage = table + big_endian(font, table + 4, 2);
    for (uint32_t n = 0; n < count; ++n) {
      size_t entry = table + 6 + static_cast<size_t>(n) * 12;
      if (entry + 12 > font.size()) return "";
      if (big_endian(font, entry + 6, 2) != 4) continue;
      size_t length = std::min<size_t>(big_endian(font, entry + 8, 2), 254);
      size_t start = storage + big_endian(font, entry + 10, 2);
      if (length == 0 || start + length > font.size() || font[start] == 0) continue;
      return std::string(font.begin() + static_cast<ptrdiff_t>(start),
                         font.begin() + static_cast<ptrdiff_t>(start + length));
    }
    return "";
  }
  return "";
}

bool read_whole_file(const std::string& path, std::vector<uint8_t>& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  int64_t size = platform::file_size(path);
  bytes.resize(size > 0 ? static_cast<size_t>(size) : 0);
  bool ok = size > 0 && std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
  std::fclose(file);
  return ok;
}

void build_catalogue() {
  if (catalogue_built) return;
  std::string folder = fonts_folder();
  if (folder.empty()) return;  // tried again at the next need
  catalogue_built = true;
  std::vector<platform::DirectoryEntry> entries;
  if (!platform::list_folder(folder, entries)) return;
  for (const auto& entry : entries) {
    if (catalogue.size() >= 100) break;
    if (entry.is_folder || !platform::wildcard_match("*.ttf", entry.name.c_str())) continue;
    if (!has_font_extension(entry.name)) continue;
    std::vector<uint8_t> bytes;
    if (!read_whole_file(folder + "/" + entry.name, bytes)) continue;
    catalogue.push_back({entry.name, full_font_name(bytes)});
  }
}

// The file a font object of the kind opens for the current font set.
std::string font_file_path(int kind) {
  if (kind == font_kind_symbol) return utils_make_path("VQ_DATA", "symbol.ttf");
  if (current_font_set < 0) return utils_make_path("VQ_DATA", default_font_files[kind]);
  build_catalogue();
  if (static_cast<size_t>(current_font_set) >= catalogue.size()) return "";
  return fonts_folder() + "/" + catalogue[static_cast<size_t>(current_font_set)].file_name;
}
}  // namespace

SCALABLE_FONT::SCALABLE_FONT() = default;
SCALABLE_FONT::~SCALABLE_FONT() { scalable_font_close(*this); }

SCALABLE_FONT& scalable_font_object(int kind) {
  static SCALABLE_FONT objects[4];
  return objects[std::clamp(kind, 0, 3)];
}

int scalable_font_open(SCALABLE_FONT& font, int kind) {
  scalable_font_close(font);
  if (kind < 0 || kind > 3) return 0;
  std::string path = font_file_path(kind);
  if (path.empty() || !has_font_extension(path)) return 0;
  std::vector<uint8_t> bytes;
  if (!read_whole_file(path, bytes)) return 0;
  font.font_size = bytes.size();
  font.font_bytes = new uint8_t[bytes.size()];
  std::copy(bytes.begin(), bytes.end(), font.font_bytes);
  // The rasteriser reads the font at once, so a damaged file is refused here.
  font.scaler = new platform::FontScaler;
  if (!font.scaler->open(font.font_bytes, font.font_size)) {
    scalable_font_close(font);
    return 0;
  }
  font.size = 0;
  font.open = 1;
  return 1;
}

void scalable_font_close(SCALABLE_FONT& font) {
  for (int i = 0; i < font.cache_count; ++i) free_glyph(font.cache[i]);
  std::fill(std::begin(font.cache), std::end(font.cache), nullptr);
  font.cache_count = 0;
  delete font.scaler;
  font.scaler = nullptr;
  delete[] font.font_bytes;
  font.font_bytes = nullptr;
  font.font_size = 0;
  font.style = 0;
  font.size = 0;
  font.open = 0;
}

void scalable_font_set_style(SCALABLE_FONT& font, int style, int size) {
  if (!font.open) return;
  if (font.size != static_cast<uint8_t>(size)) font.scaler->set_size(static_cast<uint8_t>(size));
  font.style = static_cast<uint16_t>(style);
  font.size = static_cast<uint8_t>(size);
}

const SCALABLE_GLYPH* scalable_font_glyph(SCALABLE_FONT& font, int style, int size,
                                          unsigned char character) {
  if (!font.open) return nullptr;
  uint16_t key_style = static_cast<uint16_t>(style & 0x1F);
  uint8_t key_size = static_cast<uint8_t>(size);
  for (int i = 0; i < font.cache_count; ++i) {
    SCALABLE_GLYPH* glyph = font.cache[i];
    if (glyph->character == character && glyph->size == key_size && glyph->style == key_style) {
      std::rotate(font.cache, font.cache + i, font.cache + i + 1);
      return glyph;
    }
  }
  if (font.size != key_size) scalable_font_set_style(font, style, size);
  SCALABLE_GLYPH* glyph;
  if (font.cache_count < cache_capacity) {
    glyph = new SCALABLE_GLYPH;
    ++font.cache_count;
  } else {
    glyph = font.cache[cache_capacity - 1];
    delete[] glyph->bitmap;
    *glyph = SCALABLE_GLYPH{};
  }
  std::copy_backward(font.cache, font.cache + font.cache_count - 1, font.cache + font.cache_count);
  font.cache[0] = glyph;
  glyph->character = character;
  glyph->size = key_size;
  glyph->style = key_style;
  render_into(font, *glyph, style, character);
  return glyph;
}

int scalable_font_measure(SCALABLE_FONT& font, int style, int size, const char* text) {
  if (!font.open || !text) return 0;
  scalable_font_set_style(font, style, size);
  int64_t sum = 0;
  for (size_t i = 0; text[i]; ++i) {
    const SCALABLE_GLYPH* glyph =
        scalable_font_glyph(font, style, size, static_cast<unsigned char>(text[i]));
    if (text[i + 1])
      sum += glyph->advance;
    else
      sum += int64_t{glyph->width} * 65536 + int64_t{glyph->left} * 1024 - 1;
  }
  return static_cast<int16_t>((sum + 32768) >> 16);
}

int scalable_font_draw(SCALABLE_FONT& font, const FONT_TARGET& target, int x, int y, int style,
                       int size, uint16_t colour, const char* text, SCALABLE_FONT_CALLBACK callback,
                       void* context) {
  if (!font.open || !text || !target.pixels) return 0;
  if (style & 0x80) {
    style &= ~0x80;
    scalable_font_draw(font, target, x, y, style + 0x50, size, 0, text, nullptr, nullptr);
  }
  scalable_font_set_style(font, style, size);
  uint8_t rgb[3];
  graphics_split_colour(colour, &rgb[0], &rgb[1], &rgb[2]);
  int64_t ascender = font.scaler->ascender(), descender = font.scaler->descender();
  int64_t pen = int64_t{x} * 65536;
  int64_t baseline = int64_t{y} * 65536 + ascender + descender;
  int top_y = y + static_cast<int>(descender >> 16), bottom_y = y + static_cast<int>(ascender >> 16);
  for (size_t i = 0; text[i]; ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 32) continue;
    if (c == '|' && (style & 0x200)) c = ' ';
    const SCALABLE_GLYPH* glyph = scalable_font_glyph(font, style, size, c);
    bool draw = !callback || callback(context, static_cast<int>(pen >> 16), top_y,
                                      static_cast<int>((pen + glyph->advance) >> 16), bottom_y) == 0;
    if (draw) {
      int left = static_cast<int>((pen + int64_t{glyph->left} * 1024 + 32768) >> 16);
      int top = static_cast<int>((baseline - int64_t{glyph->top} * 1024 + 32768) >> 16);
      blend_glyph(target, *glyph, left, top, rgb, style & 0x40);
    }
    pen += glyph->advance;
  }
  if (callback) callback(context, static_cast<int>(pen >> 16), top_y, static_cast<int>(pen >> 16), bottom_y);
  return 1;
}

void font_set_select(int index) {
  build_catalogue();
  if (index < static_cast<int>(catalogue.size())) current_font_set = index;
}

int font_set_index() { return current_font_set; }

int font_set_count() {
  build_catalogue();
  return static_cast<int>(catalogue.size());
}

void font_set_name(int index, char* buffer, int length) {
  if (!buffer || length <= 0) return;
  build_catalogue();
  std::string name;
  char translated[256];
  if (index == -2)
    name = lang_format(translated, "Futuristic<%s - COMMENT - fonts>", "");
  else if (index == -1)
    name = lang_format(translated, "Traditional<%s - COMMENT - fonts>", "");
  else if (index >= 0 && static_cast<size_t>(index) < catalogue.size())
    name = catalogue[static_cast<size_t>(index)].full_name.empty()
               ? catalogue[static_cast<size_t>(index)].file_name
               : catalogue[static_cast<size_t>(index)].full_name;
  size_t count = std::min(name.size(), static_cast<size_t>(length - 1));
  std::memcpy(buffer, name.data(), count);
  buffer[count] = 0;
}

void font_catalogue_reset() {
  catalogue.clear();
  catalogue_built = false;
}
