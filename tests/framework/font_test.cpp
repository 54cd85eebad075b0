// Bitmap fonts (widths, glyphs, layout, damaged files), scalable fonts (ink, shadows, the glyph
// cache) and the catalogue of the fonts folder.
#include "framework/font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "framework/graphics.h"
#include "framework/scalable_font.h"
#include "platform/files.h"
#include "tests/support/graphics_env.h"

namespace {

// A glyph of a hand-made .fnt fixture: inked columns between the blank ones, one coverage value.
struct GLYPH {
  int width, left_blank, right_blank, coverage;
};

void put32(std::vector<uint8_t>& out, int32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
}

std::vector<uint8_t> fnt_bytes(int height, const std::map<int, GLYPH>& glyphs) {
  std::vector<uint8_t> out;
  put32(out, height);
  for (int code = 32; code <= 255; ++code) {
    auto found = glyphs.find(code);
    GLYPH g = found == glyphs.end() ? GLYPH{0, 0, 0, 0} : found->second;
    int bytes_per_row = g.coverage ? (g.width + 1) / 2 : 0;
    put32(out, g.width), put32(out, bytes_per_row), put32(out, g.left_blank), put32(out, g.right_blank);
    for (int row = 0; row < height && bytes_per_row; ++row)
      for (int b = 0; b < bytes_per_row; ++b) {
        auto nibble = [&](int column) {
          bool ink = column < g.width && column >= g.left_blank && column < g.width - g.right_blank;
          return ink ? g.coverage : 0;
        };
        out.push_back(static_cast<uint8_t>(nibble(2 * b) << 4 | nibble(2 * b + 1)));
      }
  }
  return out;
}

// Space 4 wide (so letters stand at least 3 apart), and a few letters with blank edges.
const std::map<int, GLYPH> fixture_glyphs = {
    {' ', {4, 0, 0, 0}},   {'a', {5, 1, 1, 15}},  {'b', {4, 0, 2, 15}},   {'c', {6, 3, 3, 15}},
    {'d', {2, 0, 0, 8}},   {'*', {3, 0, 0, 15}},  {'T', {7, 0, 0, 15}},   {222, {2, 0, 0, 15}},
    {'|', {1, 0, 0, 15}},
};

struct BitmapFonts : ::testing::Test {
  test::ScopedGraphics graphics{-1};
  test::TempFolder folder;
  void SetUp() override {
    ASSERT_TRUE(graphics.ok());
    ASSERT_TRUE(fonts_use_bitmaps());
    std::string path = folder.file("fixture.fnt");
    test::write_file(path, fnt_bytes(4, fixture_glyphs));
    ASSERT_EQ(load_font(1, path.c_str()), 1);
    ASSERT_EQ(load_font(6, path.c_str()), 1);
    graphics_fill_rect(0, 0, 799, 599, 0, colour_black);
  }
};

TEST_F(BitmapFonts, WidthsGapsAndLineHeights) {
  struct Case {
    int font;
    const char* text;
    int width;
  };
  const Case cases[] = {
      {1, "a", 5},       // no gap after the last character
      {1, "ab", 11},     // 5 + (3 - 0 - 1) + 4
      {1, "a|b", 18},    // '|' measures as a space: 5 + 2 + 4 + 3 + 4
      {1, "a b", 18},
      {1, "cc", 12},     // blank edges wider than the gap: touching, never closer
      {1, "", 0},
      {0, "abc", 0},     // no font 0 among the bitmap fonts
      {-1, "abc", 0},
      {8, "abc", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(font_text_width(c.font, c.text), c.width) << c.text;
  EXPECT_EQ(font_text_width(1, nullptr), 0);
  EXPECT_EQ(font_line_height(1), 4);
  EXPECT_EQ(font_line_height(0), 0);
  EXPECT_EQ(font_line_height(-1), 0);
  EXPECT_EQ(font_char_gap(1, "cc", 1), 0);
  EXPECT_EQ(font_char_gap(1, "ab", 1), 2);
  EXPECT_EQ(font_char_gap(1, "ab", 2), 0);
  // The large slots draw some characters with another's glyph: 222 like 'T'.
  EXPECT_EQ(font_text_width(6, "\xDE"), 7);
  EXPECT_EQ(font_text_width(1, "\xDE"), 2);
}

TEST_F(BitmapFonts, GlyphsBlendCaretsAndClip) {
  font_draw_text(100, 100, 1, colour_white, "ab", -1);
  EXPECT_EQ(test::pixel(100, 100), colour_black);  // a's left blank column
  EXPECT_EQ(test::pixel(101, 100), colour_white);
  EXPECT_EQ(test::pixel(107, 103), colour_white);  // b starts at 100 + 5 + 2
  // Coverage 8 of 15 blends the colour into the background.
  font_draw_text(100, 200, 1, colour_white, "d", -1);
  EXPECT_EQ(test::pixel(100, 200), graphics_rgb(255 * 8 / 15, 255 * 8 / 15, 248 * 8 / 15));
  // Carets: index 0 at x, index k one pixel left of character k, the length after the text.
  struct Case {
    int caret, x;
  };
  for (Case c : {Case{0, 300}, Case{1, 306}, Case{2, 311}}) {
    graphics_fill_rect(290, 300, 330, 310, 0, colour_black);
    font_draw_text(300, 300, 1, colour_red, "ab", c.caret);
    EXPECT_EQ(test::count_not(c.x, 300, c.x, 303, colour_red), 0) << c.caret;
  }
  graphics_fill_rect(290, 300, 330, 310, 0, colour_black);
  font_draw_text(300, 300, 1, colour_red, "ab", 3);  // beyond the text: no caret
  EXPECT_EQ(test::count_not(311, 300, 330, 303, colour_black), 0);
  // A glyph that would reach past the edge is left out whole; the next one is still placed.
  font_draw_text(796, 500, 1, colour_white, "a", -1);
  EXPECT_EQ(test::count_not(790, 500, 799, 503, colour_black), 0);
}

TEST_F(BitmapFonts, LayoutWrapsCutsMasksAndPlacesTheCaret) {
  // "abab" in a box 11 wide: with wrapping, two lines of "ab"; nothing lost at the break.
  font_draw_text_in_rect(100, 100, 110, 150, 0x103, 1, colour_white, "abab", -1);
  font_draw_text(200, 100, 1, colour_white, "ab", -1);
  font_draw_text(200, 104, 1, colour_white, "ab", -1);
  EXPECT_EQ(test::hash_rect(100, 100, 115, 110), test::hash_rect(200, 100, 215, 110));
  // Without wrapping the over-long line is cut up to the next line break.
  font_draw_text_in_rect(300, 100, 310, 150, 0x3, 1, colour_white, "abab\nab", -1);
  EXPECT_EQ(test::hash_rect(300, 100, 315, 110), test::hash_rect(200, 100, 215, 110));
  // Right-aligned, and centred both ways.
  font_draw_text_in_rect(400, 100, 420, 103, 0x42, 1, colour_white, "a", -1);
  EXPECT_EQ(test::pixel(416, 100), colour_black);
  EXPECT_EQ(test::pixel(417, 100), colour_white);
  EXPECT_EQ(test::pixel(419, 100), colour_white);
  EXPECT_EQ(test::pixel(420, 100), colour_black);
  // Every character shown as '*': "abc" takes the width of "***".
  font_draw_text(500, 200, 1, colour_white, "***", -1);
  font_draw_text_in_rect(500, 300, 700, 303, 0x83, 1, colour_white, "abc", -1);
  EXPECT_EQ(test::hash_rect(500, 300, 700, 303), test::hash_rect(500, 200, 700, 203));
  // An empty text with a caret shows just the caret, centred across.
  font_draw_text_in_rect(100, 400, 200, 420, 0x2, 1, colour_red, "", 0);
  EXPECT_EQ(test::count_not(100, 400, 200, 420, colour_black), 4);
  EXPECT_EQ(test::count_not(150, 400, 150, 403, colour_red), 0);
}

TEST_F(BitmapFonts, DamagedFontFilesAreRefused) {
  std::vector<uint8_t> good = fnt_bytes(4, fixture_glyphs);
  auto with_int = [&](size_t offset, int32_t value) {
    std::vector<uint8_t> bytes = good;
    for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
    return bytes;
  };
  // The space's entry starts at offset 4: width, bytes per row, left and right blank columns.
  const std::vector<uint8_t> bad[] = {
      std::vector<uint8_t>(good.begin(), good.begin() + 2),       // no height
      std::vector<uint8_t>(good.begin(), good.end() - 1),         // last glyph cut short
      with_int(0, 0),                                             // no height
      with_int(0, 100000),                                        // absurd height
      with_int(0, 40),                                            // glyphs would run past the end
      with_int(4, -3),                                            // negative width
      with_int(8, 7),                                             // bytes per row not (width + 1) / 2
      with_int(12, 9),                                            // blank columns wider than the glyph
  };
  for (size_t i = 0; i < std::size(bad); ++i) {
    std::string path = folder.file("bad.fnt");
    test::write_file(path, bad[i]);
    EXPECT_EQ(load_font(2, path.c_str()), 0) << i;
    EXPECT_EQ(font_line_height(2), 0) << i;  // the slot is left empty
  }
  EXPECT_EQ(load_font(2, folder.file("missing.fnt").c_str()), 0);
  EXPECT_EQ(load_font(0, folder.file("fixture.fnt").c_str()), 0);
}

struct ScalableFonts : ::testing::Test {
  test::ScopedGraphics graphics{-2};
  void SetUp() override {
    ASSERT_TRUE(graphics.ok());
    ASSERT_FALSE(fonts_use_bitmaps());
    graphics_fill_rect(0, 0, 799, 599, 0, colour_grey);
  }
};

TEST_F(ScalableFonts, MeasuresToTheInkAndDrawsBarsAsSpaces) {
  const int heights[8] = {15, 15, 18, 21, 24, 27, 39, 45};
  for (int font = 0; font < 8; ++font) EXPECT_EQ(font_line_height(font), heights[font]);
  EXPECT_GT(font_text_width(3, "|"), 0);  // measured as the bar's own glyph
  EXPECT_EQ(font_text_width(3, " "), 0);  // a space has no ink
  EXPECT_LT(font_text_width(3, "ab"), font_text_width(3, "ab "));
  EXPECT_GT(font_text_width(7, "Wide"), font_text_width(1, "Wide"));
  font_draw_text(100, 100, 3, colour_white, "a|b", -1);
  font_draw_text(100, 200, 3, colour_white, "a b", -1);
  EXPECT_EQ(test::hash_rect(100, 100, 200, 120), test::hash_rect(100, 200, 200, 220));
  EXPECT_GT(test::count_not(100, 100, 200, 120, colour_grey), 20);
}

TEST_F(ScalableFonts, ShadowOnlyForTheLargeFontsAndGlyphsClipInPart) {
  auto darker_pixels = [](int x1, int y1, int x2, int y2) {
    uint8_t grey_r, r;
    graphics_split_colour(colour_grey, &grey_r, nullptr, nullptr);
    int count = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) {
        graphics_split_colour(test::pixel(x, y), &r, nullptr, nullptr);
        count += r < grey_r;
      }
    return count;
  };
  font_draw_text(100, 100, 5, colour_white, "Shadow", -1);
  font_draw_text(100, 300, 6, colour_white, "Shadow", -1);
  EXPECT_EQ(darker_pixels(90, 90, 300, 140), 0);
  EXPECT_GT(darker_pixels(90, 290, 300, 350), 50);
  // A glyph half off the left edge is drawn in part.
  font_draw_text(-6, 500, 5, colour_white, "W", -1);
  EXPECT_GT(test::count_not(0, 500, 10, 530, colour_grey), 5);
  // Caret 0 stands at x and spans the line height.
  font_draw_text(400, 400, 3, colour_red, "abc", 0);
  EXPECT_EQ(test::count_not(400, 400, 400, 420, colour_red), 0);
  test::save_screenshot("scalable_fonts");
}

TEST_F(ScalableFonts, GlyphCacheKeepsTheMostRecentlyUsed) {
  SCALABLE_FONT& font = scalable_font_object(font_kind_small);
  for (int c = 0; c < 256; ++c) scalable_font_glyph(font, 0, 9, static_cast<unsigned char>(c));
  ASSERT_EQ(font.cache_count, 256);
  EXPECT_EQ(font.cache[255]->character, 0);  // the least recently used
  scalable_font_glyph(font, 0, 9, 0);         // used again: to the front
  EXPECT_EQ(font.cache[0]->character, 0);
  scalable_font_glyph(font, 0, 10, 'A');      // the 257th: the oldest (character 1) goes
  EXPECT_EQ(font.cache_count, 256);
  EXPECT_EQ(font.cache[0]->size, 10);
  for (int i = 0; i < font.cache_count; ++i)
    EXPECT_FALSE(font.cache[i]->character == 1 && font.cache[i]->size == 9);
  EXPECT_EQ(font.cache[255]->character, 2);
}

// A label too wide for its box: the medium fonts fall back to the narrow ones, and what fits in
// none is shortened after a whole word with "..."; a label that fits is left alone.
TEST_F(ScalableFonts, LabelsTooWideAreNarrowedOrShortenedAfterAWord) {
  const char* label = "English Premier Division";
  char out[100];
  EXPECT_EQ(font_fit_label(3, label, 500, out, sizeof out), 3);
  EXPECT_STREQ(out, label);
  const int medium = font_text_width(3, label), narrow = font_text_width(2, label);
  ASSERT_LT(narrow, medium);
  EXPECT_EQ(font_fit_label(3, label, narrow, out, sizeof out), 2);
  EXPECT_STREQ(out, label);
  struct CASE {
    int font, width, chosen;
  };
  for (const CASE& c : {CASE{3, font_text_width(1, "English Premier..."), 1}, CASE{6, font_text_width(6, "English Premier..."), 6},
                        CASE{2, font_text_width(2, "English...") + 5, 2}}) {
    SCOPED_TRACE(c.font);
    EXPECT_EQ(font_fit_label(c.font, label, c.width, out, sizeof out), c.chosen);
    const std::string shown = out;
    ASSERT_GT(shown.size(), 3u);
    EXPECT_EQ(shown.substr(shown.size() - 3), "...");
    const std::string kept = shown.substr(0, shown.size() - 3);
    EXPECT_EQ(std::string(label).compare(0, kept.size(), kept), 0);
    EXPECT_EQ(label[kept.size()], ' ');  // cut at a blank, never inside a word
    EXPECT_LE(font_text_width(c.chosen, out), c.width);
  }
}

TEST(FontSets, CatalogueOfTheFontsFolderAndSelection) {
  test::TempFolder data;
  test::ScopedEnv key("VQ_DATA", data.path().c_str());
  font_catalogue_reset();
  char name[64];
  EXPECT_EQ(font_set_count(), 0);  // no FONTS folder yet
  font_set_name(-2, name, sizeof(name));
  EXPECT_STREQ(name, "Futuristic");
  font_set_name(-1, name, 5);
  EXPECT_STREQ(name, "Trad");  // cut to the buffer
  font_set_name(0, name, sizeof(name));
  EXPECT_STREQ(name, "");
  ASSERT_TRUE(platform::make_folder(data.file("FONTS")));
  test::write_file(data.file("FONTS/arrows.ttf"), test::read_file(test::sample_data_folder() + "/symbol.ttf"));
  test::write_file(data.file("FONTS/plain.TTF"), std::string("not a font"));
  test::write_file(data.file("FONTS/notes.txt"), std::string("text"));
  EXPECT_EQ(font_set_count(), 2);
  std::vector<std::string> names;
  for (int i = 0; i < 2; ++i) {
    font_set_name(i, name, sizeof(name));
    names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Tarvello Symbols", "plain.TTF"}));
  for (int index : {-2, -1, 1, 0}) {
    font_set_select(index);
    EXPECT_EQ(font_set_index(), index);
  }
  font_set_select(2);  // past the list: unchanged
  EXPECT_EQ(font_set_index(), 0);
  font_set_select(-2);
  font_catalogue_reset();
}

}  // namespace
