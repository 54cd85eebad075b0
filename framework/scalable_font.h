#pragma once
// The scalable fonts: a symbol font and a small, a medium and a large text font, held in memory and
// rendered through the platform's rasteriser at a point size, with a cache of rendered glyphs. Also
// the catalogue of font sets the options offer: "Futuristic" (-2), "Traditional" (-1) and every
// TrueType file of the FONTS folder (0 ... n - 1).
#include <cstddef>
#include <cstdint>

namespace platform {
class FontScaler;
}

// Style bits: 0x200 draws '|' as a space, 0x80 adds a soft shadow; 0x10 (blurred) and 0x40
// (half-tone colour) are used by the shadow pass.
struct SCALABLE_GLYPH {
  int32_t left = 0;          // 1/64 pixel from the pen
  int32_t top = 0;           // 1/64 pixel above the baseline
  int32_t width = 0;
  int32_t bytes_per_row = 0;
  int32_t height = 0;
  uint8_t* bitmap = nullptr;  // coverage 0-126, owned
  int32_t advance = 0;       // 1/65536 pixel
  uint16_t style = 0;        // low five style bits
  uint8_t size = 0;
  unsigned char character = 0;
};

// What the renderer draws into: the locked back buffer.
struct FONT_TARGET {
  uint16_t* pixels;
  int pitch;  // pixels from one row to the next
  int width;
  int height;
};

// Called for every character of code 32 or above with (pen x, y + descender, pen x + advance,
// y + ascender) before it is drawn, and once more after the text with the final pen; the
// character is drawn only when it returns 0.
using SCALABLE_FONT_CALLBACK = int (*)(void* context, int x1, int y1, int x2, int y2);

enum SCALABLE_FONT_KIND { font_kind_small = 0, font_kind_medium = 1, font_kind_large = 2, font_kind_symbol = 3 };

struct SCALABLE_FONT {
  SCALABLE_FONT();
  ~SCALABLE_FONT();
  SCALABLE_FONT(const SCALABLE_FONT&) = delete;
  SCALABLE_FONT& operator=(const SCALABLE_FONT&) = delete;

  int open = 0;
  uint8_t* font_bytes = nullptr;  // the whole file, owned
  size_t font_size = 0;
  platform::FontScaler* scaler = nullptr;  // made by the first style set-up
  uint16_t style = 0;
  uint8_t size = 0;                        // 0 = none set up
  SCALABLE_GLYPH* cache[256] = {};         // most recently used first
  int cache_count = 0;
};

// The four program-wide font objects, indexed by SCALABLE_FONT_KIND.
SCALABLE_FONT& scalable_font_object(int kind);

// kind: 0 small, 1 medium, 2 large, 3 symbol; 1 on success, 0 when the file is missing or bad.
int scalable_font_open(SCALABLE_FONT& font, int kind);
void scalable_font_close(SCALABLE_FONT& font);
// Width of the text in pixels, to the last character's ink.
int scalable_font_measure(SCALABLE_FONT& font, int style, int size, const char* text);
// Draws the text with its top at y into the target; 0 when the font is not open.
int scalable_font_draw(SCALABLE_FONT& font, const FONT_TARGET& target, int x, int y, int style,
                       int size, uint16_t colour, const char* text, SCALABLE_FONT_CALLBACK callback,
                       void* context);
void scalable_font_set_style(SCALABLE_FONT& font, int style, int size);
// The cached glyph of a character (rendered on a miss), or nullptr when the font is not open.
const SCALABLE_GLYPH* scalable_font_glyph(SCALABLE_FONT& font, int style, int size,
                                          unsigned char character);

// The font sets.
void font_set_select(int index);
int font_set_index();
int font_set_count();
// The set's name ("Futuristic", "Traditional", a font's full name or file name) into the buffer.
void font_set_name(int index, char* buffer, int length);
// Forgets the catalogue so the next need lists the FONTS folder again (tests).
void font_catalogue_reset();
