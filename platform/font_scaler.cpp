// The scalable-font rasteriser over FreeType: one library for the program, a face opened from
// memory, sized, and one character rendered into a grey-level bitmap.
#include "platform/font_scaler.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace platform {

namespace {
// One library instance serves every font of the program; it lives until the process ends.
FT_Library library() {
  static FT_Library instance = [] {
    FT_Library made = nullptr;
    if (FT_Init_FreeType(&made) != 0) made = nullptr;
    return made;
  }();
  return instance;
}

FT_Face face_of(void* face) { return static_cast<FT_Face>(face); }
}  // namespace

FontScaler::FontScaler() = default;

FontScaler::~FontScaler() { close(); }

bool FontScaler::open(const uint8_t* bytes, size_t size) {
  close();
  if (!library() || !bytes || size == 0) return false;
  FT_Face face = nullptr;
  if (FT_New_Memory_Face(library(), bytes, static_cast<FT_Long>(size), 0, &face) != 0) return false;
  if (!FT_IS_SCALABLE(face)) {
    FT_Done_Face(face);
    return false;
  }
  face_ = face;
  return true;
}

void FontScaler::close() {
  if (face_) FT_Done_Face(face_of(face_));
  face_ = nullptr;
}

bool FontScaler::set_size(int points, int width_percent) {
  if (!face_ || points <= 0) return false;
  FT_Face face = face_of(face_);
  if (FT_Set_Char_Size(face, 0, points * 64, 96, 96) != 0) return false;
  FT_Matrix matrix{static_cast<FT_Fixed>(width_percent) * 0x10000 / 100, 0, 0, 0x10000};
  FT_Set_Transform(face, width_percent == 100 ? nullptr : &matrix, nullptr);
  return true;
}

int32_t FontScaler::ascender() const {
  return face_ ? static_cast<int32_t>(face_of(face_)->size->metrics.ascender * 1024) : 0;
}

int32_t FontScaler::descender() const {
  return face_ ? static_cast<int32_t>(face_of(face_)->size->metrics.descender * 1024) : 0;
}

bool FontScaler::render(uint32_t code_point, ScaledGlyph& glyph) {
  glyph = ScaledGlyph{};
  if (!face_) return false;
  FT_Face face = face_of(face_);
  FT_UInt index = FT_Get_Char_Index(face, code_point);
  if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) return false;
  FT_GlyphSlot slot = face->glyph;
  if (slot->format != FT_GLYPH_FORMAT_BITMAP) return false;
  const FT_Bitmap& bitmap = slot->bitmap;
  glyph.left = slot->bitmap_left * 64;
  glyph.top = slot->bitmap_top * 64;
  glyph.width = static_cast<int32_t>(bitmap.width);
  glyph.height = static_cast<int32_t>(bitmap.rows);
  glyph.advance = static_cast<int32_t>(slot->advance.x * 1024);
  glyph.coverage.resize(static_cast<size_t>(glyph.width) * glyph.height);
  for (int row = 0; row < glyph.height; ++row) {
    const unsigned char* source = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
    for (int column = 0; column < glyph.width; ++column) {
      unsigned value = 0;
      if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY)
        value = bitmap.num_grays > 1 ? source[column] * 255u / (bitmap.num_grays - 1u) : 0;
      else if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO)
        value = (source[column >> 3] & (0x80 >> (column & 7))) ? 255 : 0;
      glyph.coverage[static_cast<size_t>(row) * glyph.width + column] =
          static_cast<uint8_t>((value * 126 + 127) / 255);
    }
  }
  return true;
}

}  // namespace platform
