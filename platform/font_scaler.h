#pragma once
// The scalable-font rasteriser of the platform layer (FreeType): reads a TrueType font held in
// memory and renders one character at a point size into a grey-level bitmap. The game's font code
// above keeps the font bytes, caches the glyphs and blends them into its frame.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// One rendered glyph. Coverage runs from 0 (empty) to 126 (full), one byte a pixel, rows of
// `width` bytes from the top.
struct ScaledGlyph {
  int32_t left = 0;     // ink's left edge from the pen, in 1/64 pixel
  int32_t top = 0;      // ink's top edge above the baseline, in 1/64 pixel
  int32_t width = 0;
  int32_t height = 0;
  int32_t advance = 0;  // pen movement in 1/65536 pixel
  std::vector<uint8_t> coverage;
};

class FontScaler {
 public:
  FontScaler();
  ~FontScaler();
  FontScaler(const FontScaler&) = delete;
  FontScaler& operator=(const FontScaler&) = delete;

  // Reads the font from the bytes, which must stay alive while it is open; false when they are
  // not a font the rasteriser knows.
  bool open(const uint8_t* bytes, size_t size);
  void close();
  bool is_open() const { return face_ != nullptr; }

  // Sets the size in points at 96 dots per inch; `width_percent` narrows (below 100) or widens
  // the characters. False when the size cannot be set.
  bool set_size(int points, int width_percent = 100);
  // The font's ascender (positive) and descender (negative) at the current size, in 1/65536 pixel.
  int32_t ascender() const;
  int32_t descender() const;
  // Renders a character (a Unicode code point); a missing character gives the font's empty glyph.
  bool render(uint32_t code_point, ScaledGlyph& glyph);

 private:
  void* face_ = nullptr;  // the rasteriser's face, kept opaque so no library header leaks out
};

}  // namespace platform
