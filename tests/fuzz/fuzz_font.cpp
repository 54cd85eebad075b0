// Bitmap fonts (.fnt files of the data folder): loaded into a slot, then measured and drawn with
// every layout style. Oracles: a loaded font measures texts within their bounds and draws them;
// a refused file leaves its slot empty, drawing nothing and measuring 0.
//
// Input: one control byte (the slot 1-7 and the styles), then the file.
#include <string>

#include "framework/font.h"
#include "framework/graphics.h"
#include "tests/fuzz/support/fuzz_support.h"
#include "tests/support/graphics_env.h"

namespace {
std::string path;
test::ScopedGraphics* graphics = nullptr;
const char* const texts[] = {"Kovac scored|twice", "W", "", "\xc9quipe \xc0 l'\xe9t\xe9",  // Équipe À l'été
                             "a very long line of text that has to wrap over several lines of the box",
                             "\x01\x7f\x80\x81\xff"};
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init("fuzz_font");
  graphics = fuzz::kept(new test::ScopedGraphics(-1));
  if (!graphics->ok() || !fonts_use_bitmaps()) fuzz::finding("the bitmap fonts could not be set up");
  path = fuzz::scratch_path("font.fnt");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::run(fuzz::FATAL::finding, [&] {
    fuzz::INPUT in(data, size);
    const uint8_t control = in.byte();
    const int slot = 1 + control % 7;
    fuzz::write_file(path, in.rest());
    const bool loaded = load_font(slot, path.c_str()) == 1;
    for (const char* text : texts) {
      const int width = font_text_width(slot, text);
      if (!loaded) FUZZ_CHECK(width == 0);
      FUZZ_CHECK(width >= 0);
      for (int i = 0; text[i]; ++i) font_char_gap(slot, text, i);
      font_draw_text(10, 10, slot, 0xFFFF, text, control & 8 ? 2 : -1);
      font_draw_text(790, 590, slot, 0x1234, text, -1);
      const int styles[] = {0x1, 0x40 | 0x2, 0x100, 0x80, 0x20 | 0x100 | 0x1};
      for (int style : styles) font_draw_text_in_rect(5, 5, 120, 60, style, slot, 0xF800, text, -1);
      font_draw_text_in_rect(700, 550, 799, 599, 0x100, slot, 0x07E0, text, 3);
    }
    if (!loaded) FUZZ_CHECK(font_line_height(slot) == 0);
  });
  return 0;
}
