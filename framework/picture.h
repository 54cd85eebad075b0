#pragma once
// Pictures: rectangles of 16-bit pixels, loaded from .rgn files or grabbed from the back buffer, and
// put back whole and opaque. A .rgn file is a 48-byte header (width, height, byte size, 4 unused
// bytes, the pixel-format record) followed by width x height little-endian 16-bit pixels.
#include <cstdint>

#include "framework/graphics.h"

struct PICTURE {
  int32_t width = 0;
  int32_t height = 0;
  int32_t byte_size = 0;       // width x height x 2
  uint16_t* pixels = nullptr;  // owned; in the screen's format
  PIXEL_FORMAT format{};       // the file's record, or the screen's for a grabbed picture
};

// The header as stored at the start of a .rgn file.
#pragma pack(push, 1)
struct RGN_FILE_HEADER {
  int32_t width;
  int32_t height;
  int32_t byte_size;
  uint32_t unused;  // four bytes kept free in the header; means nothing in a file
  PIXEL_FORMAT format;
};
#pragma pack(pop)
static_assert(sizeof(RGN_FILE_HEADER) == 48, ".rgn header is 48 bytes");

// Reads a .rgn file; nullptr before set-up, for a missing, short or inconsistent file. When
// `reuse` has the file's width and height its pixels are refilled and it is returned; otherwise a
// new picture is returned and `reuse` stays the caller's.
PICTURE* picture_load(const char* path, PICTURE* reuse = nullptr);
// Copies the back-buffer rectangle (clip rule; nullptr when it fails). Same reuse rule.
PICTURE* picture_grab(int x1, int y1, int x2, int y2, PICTURE* reuse = nullptr);
// Copies the picture into the back buffer with its top-left at (x, y); nothing when it would not
// lie wholly on the screen.
void picture_put(int x, int y, const PICTURE* picture);
// Frees the pixels and the record; null is ignored.
void picture_free(PICTURE* picture);

// Writes a picture in the screen's format as a .rgn file (the sample data tools and tests); false
// when the file cannot be written.
bool picture_save_rgn(const char* path, int width, int height, const uint16_t* pixels,
                      const PIXEL_FORMAT& format);
