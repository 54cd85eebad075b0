// Pictures: .rgn files and rectangles saved from the back buffer.
#include "framework/picture.h"

#include <bit>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/files.h"

// Files are little-endian and read straight into memory.
static_assert(std::endian::native == std::endian::little, "little-endian host");

namespace {
// Large enough for any screen picture; keeps a corrupt header from asking for gigabytes.
constexpr int32_t max_picture_side = 8192;

PICTURE* new_picture(int32_t width, int32_t height) {
  auto* picture = new (std::nothrow) PICTURE;
  if (!picture) return nullptr;
  picture->width = width;
  picture->height = height;
  picture->byte_size = width * height * 2;
  picture->pixels = new (std::nothrow) uint16_t[static_cast<size_t>(width) * height]();
  if (!picture->pixels) {
    delete picture;
    return nullptr;
  }
  return picture;
}

uint16_t* row_of(int x, int y) {
  return graphics_back_buffer() + static_cast<size_t>(y) * graphics_pitch() + x;
}

// A header is usable when its sizes agree with each other and with the file's length.
bool header_fits(const RGN_FILE_HEADER& header, int64_t file_size) {
  if (header.width <= 0 || header.height <= 0 || header.width > max_picture_side ||
      header.height > max_picture_side)
    return false;
  if (header.byte_size != header.width * header.height * 2) return false;
  return file_size >= static_cast<int64_t>(sizeof(RGN_FILE_HEADER)) + header.byte_size;
}

// Converts pixels of the file's packing to the screen's where the two differ in green.
void convert_to_screen(uint16_t* pixels, size_t count, const PIXEL_FORMAT& file_format) {
  const PIXEL_FORMAT& screen = graphics_pixel_format();
  if (file_format.green_mask == screen.green_mask) return;
  bool to_565 = graphics_is_565(&screen);
  for (size_t i = 0; i < count; ++i) {
    uint16_t p = pixels[i];
    pixels[i] = to_565 ? static_cast<uint16_t>(((p & 0xFFE0) << 1) | (p & 0x1F))
                       : static_cast<uint16_t>(((p >> 1) & 0x7FE0) | (p & 0x1F));
  }
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
}  // namespace

PICTURE* picture_load(const char* path, PICTURE* reuse) {
  if (!graphics_ready() || !path) return nullptr;
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path, "rb"));
  if (!file) return nullptr;
  RGN_FILE_HEADER header;
  if (std::fread(&header, sizeof(header), 1, file.get()) != 1) return nullptr;
  if (!header_fits(header, platform::file_size(path))) return nullptr;
  bool reusing = reuse && reuse->width == header.width && reuse->height == header.height;
  PICTURE* picture = reusing ? reuse : new_picture(header.width, header.height);
  if (!picture) return nullptr;
  if (!reusing) picture->format = header.format;
  size_t count = static_cast<size_t>(picture->width) * picture->height;
  if (std::fread(picture->pixels, sizeof(uint16_t), count, file.get()) != count) {
    if (!reusing) picture_free(picture);
    return nullptr;
  }
  convert_to_screen(picture->pixels, count, header.format);
  return picture;
}

PICTURE* picture_grab(int x1, int y1, int x2, int y2, PICTURE* reuse) {
  int r[4];
  if (!graphics_ready() || !graphics_clip_rect(x1, y1, x2, y2, r)) return nullptr;
  int width = r[2] - r[0] + 1, height = r[3] - r[1] + 1;
  bool reusing = reuse && reuse->width == width && reuse->height == height;
  PICTURE* picture = reusing ? reuse : new_picture(width, height);
  if (!picture) return nullptr;
  for (int row = 0; row < height; ++row)
    std::memcpy(picture->pixels + static_cast<size_t>(row) * width, row_of(r[0], r[1] + row),
                static_cast<size_t>(width) * sizeof(uint16_t));
  picture->format = graphics_pixel_format();
  return picture;
}

void picture_put(int x, int y, const PICTURE* picture) {
  int r[4];
  if (!graphics_ready() || !picture || !picture->pixels || picture->width <= 0 || picture->height <= 0)
    return;
  if (!graphics_clip_rect(x, y, x + picture->width - 1, y + picture->height - 1, r)) return;
  for (int row = 0; row < picture->height; ++row)
    std::memcpy(row_of(x, y + row), picture->pixels + static_cast<size_t>(row) * picture->width,
                static_cast<size_t>(picture->width) * sizeof(uint16_t));
}

void picture_free(PICTURE* picture) {
  if (!picture) return;
  delete[] picture->pixels;
  delete picture;
}

bool picture_save_rgn(const char* path, int width, int height, const uint16_t* pixels,
                      const PIXEL_FORMAT& format) {
  if (!path || !pixels || width <= 0 || height <= 0) return false;
  RGN_FILE_HEADER header{width, height, width * height * 2, 0, format};
  std::vector<uint8_t> bytes(sizeof(header) + static_cast<size_t>(header.byte_size));
  std::memcpy(bytes.data(), &header, sizeof(header));
  for (size_t i = 0; i < static_cast<size_t>(width) * height; ++i) {
    bytes[sizeof(header) + 2 * i] = static_cast<uint8_t>(pixels[i] & 0xFF);
    bytes[sizeof(header) + 2 * i + 1] = static_cast<uint8_t>(pixels[i] >> 8);
  }
  return platform::write_file_atomically(path, bytes.data(), bytes.size());
}
