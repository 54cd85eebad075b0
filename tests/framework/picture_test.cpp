// Pictures: pixels converted to the screen's packing, damaged files refused, grab and put, and
// the sample pictures.
#include "framework/picture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tests/support/graphics_env.h"

namespace {

// The bytes of a .rgn file; `cut` drops bytes from the end, `byte_size` overrides the header's.
std::vector<uint8_t> rgn_bytes(int width, int height, const PIXEL_FORMAT& format,
                               const std::vector<uint16_t>& pixels, int cut = 0, int byte_size = -1) {
  RGN_FILE_HEADER header{width, height, byte_size >= 0 ? byte_size : width * height * 2, 0, format};
  std::vector<uint8_t> bytes(sizeof(header));
  std::memcpy(bytes.data(), &header, sizeof(header));
  for (uint16_t p : pixels) bytes.push_back(p & 0xFF), bytes.push_back(p >> 8);
  bytes.erase(bytes.end() - cut, bytes.end());
  return bytes;
}

struct Pictures : ::testing::Test {
  test::TempFolder folder;
  std::string write(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::string path = folder.file(name);
    test::write_file(path, bytes);
    return path;
  }
};

TEST_F(Pictures, PixelsAreConvertedToTheScreensPacking) {
  struct Case {
    bool screen_555;
    const PIXEL_FORMAT* file_format;
    uint16_t stored, loaded;
  };
  const Case cases[] = {
      {false, &pixel_format_555, 0x7FFF, 0xFFDF},
      {true, &pixel_format_565, 0xFFFF, 0x7FFF},
      {false, &pixel_format_565, 0x1234, 0x1234},
      {true, &pixel_format_555, 0x1234, 0x1234},
  };
  for (const Case& c : cases) {
    test::ScopedGraphics graphics(-2, c.screen_555);
    ASSERT_TRUE(graphics.ok());
    std::string path = write("p.rgn", rgn_bytes(2, 1, *c.file_format, {c.stored, 0}));
    PICTURE* picture = picture_load(path.c_str());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->pixels[0], c.loaded);
    EXPECT_EQ(picture->format.green_mask, c.file_format->green_mask);  // the file's header kept
    picture_free(picture);
  }
}

TEST_F(Pictures, DamagedFilesAreRefusedAndReusedPicturesKept) {
  test::ScopedGraphics graphics;
  ASSERT_TRUE(graphics.ok());
  std::vector<uint16_t> four(4, 0x1111);
  const std::vector<uint8_t> bad_files[] = {
      rgn_bytes(2, 2, pixel_format_565, four, 1),                 // one byte short
      rgn_bytes(2, 2, pixel_format_565, four, 8 + 40),            // header cut
      rgn_bytes(2, 2, pixel_format_565, four, 0, 4),              // byte size disagrees
      rgn_bytes(-2, 2, pixel_format_565, four, 0, -8 + 16),       // negative width
      rgn_bytes(100000, 100000, pixel_format_565, four, 0, 0),    // absurd size
      rgn_bytes(0x10000, 0x8000, pixel_format_565, four, 0, 0),   // size that wraps around
  };
  PICTURE* reuse = picture_load(write("good.rgn", rgn_bytes(2, 2, pixel_format_565, four)).c_str());
  ASSERT_NE(reuse, nullptr);
  for (const auto& bytes : bad_files) {
    EXPECT_EQ(picture_load(write("bad.rgn", bytes).c_str(), reuse), nullptr);
    EXPECT_EQ(reuse->pixels[3], 0x1111);  // still the caller's, still whole
  }
  EXPECT_EQ(picture_load(folder.file("missing.rgn").c_str()), nullptr);
  EXPECT_EQ(picture_load(nullptr), nullptr);
  // Same size: refilled in place; another size: a new picture, the old one untouched.
  std::string other = write("other.rgn", rgn_bytes(2, 2, pixel_format_565, {1, 2, 3, 4}));
  EXPECT_EQ(picture_load(other.c_str(), reuse), reuse);
  EXPECT_EQ(reuse->pixels[3], 4);
  std::string wide = write("wide.rgn", rgn_bytes(4, 1, pixel_format_565, {5, 6, 7, 8}));
  PICTURE* fresh = picture_load(wide.c_str(), reuse);
  ASSERT_NE(fresh, reuse);
  EXPECT_EQ(fresh->pixels[0], 5);
  EXPECT_EQ(reuse->pixels[0], 1);
  picture_free(fresh);
  picture_free(reuse);
  picture_free(nullptr);
}

TEST_F(Pictures, GrabAndPutRoundTripWithinTheScreen) {
  test::ScopedGraphics graphics;
  ASSERT_TRUE(graphics.ok());
  graphics_fill_rect(0, 0, 799, 599, 0, colour_black);
  graphics_fill_rect(10, 10, 19, 14, 0, colour_red);
  graphics_fill_rect(15, 10, 19, 14, 0, colour_blue);
  PICTURE* grabbed = picture_grab(19, 14, 10, 10);
  ASSERT_NE(grabbed, nullptr);
  EXPECT_EQ(grabbed->width, 10);
  EXPECT_EQ(grabbed->height, 5);
  EXPECT_EQ(grabbed->format.green_mask, 0x7E0u);
  EXPECT_EQ(picture_grab(790, 0, 800, 5), nullptr);
  EXPECT_EQ(picture_grab(10, 10, 19, 14, grabbed), grabbed);
  picture_put(500, 400, grabbed);
  EXPECT_EQ(test::hash_rect(500, 400, 509, 404), test::hash_rect(10, 10, 19, 14));
  picture_put(795, 400, grabbed);  // would reach past the right edge: nothing
  picture_put(0, 596, grabbed);    // past the bottom
  EXPECT_EQ(test::count_not(790, 400, 799, 404, colour_black), 0);
  EXPECT_EQ(test::count_not(0, 596, 9, 599, colour_black), 0);
  // Saved and loaded back, the picture is the same.
  std::string path = folder.file("saved.rgn");
  ASSERT_TRUE(picture_save_rgn(path.c_str(), grabbed->width, grabbed->height, grabbed->pixels,
                               graphics_pixel_format()));
  PICTURE* loaded = picture_load(path.c_str());
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(std::memcmp(loaded->pixels, grabbed->pixels, 100), 0);
  picture_free(loaded);
  picture_free(grabbed);
}

TEST_F(Pictures, SamplePicturesLoad) {
  test::ScopedGraphics graphics;
  ASSERT_TRUE(graphics.ok());
  struct Case {
    const char* name;
    int width, height;
  };
  const Case cases[] = {{"DEFAULT_PIC.RGN", 800, 600}, {"game.mbr", 90, 600}, {"logo.rgn", 560, 240},
                        {"ardwell.rgn", 480, 240},     {"zadizuve.rgn", 480, 240}, {"ziv.rgn", 480, 240}};
  for (const Case& c : cases) {
    PICTURE* picture = picture_load((test::sample_data_folder() + "/" + c.name).c_str());
    ASSERT_NE(picture, nullptr) << c.name;
    EXPECT_EQ(picture->width, c.width);
    EXPECT_EQ(picture->height, c.height);
    picture_free(picture);
  }
}

}  // namespace
