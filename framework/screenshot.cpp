// PNG pictures of the back buffer. The image data is stored without compression (deflate's stored
// blocks), which every PNG reader accepts and which needs no library.
#include "framework/screenshot.h"

#include <string>
#include <vector>

#include "framework/graphics.h"
#include "platform/files.h"
#include "platform/system.h"

namespace {
uint32_t crc32_of(const uint8_t* data, size_t size, uint32_t crc = 0) {
  static uint32_t table[256];
  static bool table_made = false;
  if (!table_made) {
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      table[n] = c;
    }
    table_made = true;
  }
  crc = ~crc;
  for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

uint32_t adler32_of(const std::vector<uint8_t>& data) {
  uint32_t a = 1, b = 0;
  for (uint8_t byte : data) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

void put_u32_be(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

void put_chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  put_u32_be(out, static_cast<uint32_t>(data.size()));
  size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  put_u32_be(out, crc32_of(out.data() + start, out.size() - start));
}

// The zlib stream of the raw bytes in stored blocks of at most 65,535 bytes.
std::vector<uint8_t> zlib_stored(const std::vector<uint8_t>& raw) {
  std::vector<uint8_t> out = {0x78, 0x01};
  size_t position = 0;
  do {
    size_t length = std::min<size_t>(65535, raw.size() - position);
    bool last = position + length == raw.size();
    out.push_back(last ? 1 : 0);
    out.push_back(static_cast<uint8_t>(length & 0xFF));
    out.push_back(static_cast<uint8_t>(length >> 8));
    out.push_back(static_cast<uint8_t>(~length & 0xFF));
    out.push_back(static_cast<uint8_t>((~length >> 8) & 0xFF));
    out.insert(out.end(), raw.begin() + static_cast<ptrdiff_t>(position),
               raw.begin() + static_cast<ptrdiff_t>(position + length));
    position += length;
  } while (position < raw.size());
  put_u32_be(out, adler32_of(raw));
  return out;
}
}  // namespace

bool screenshot_write_pixels_png(const char* path, const uint16_t* pixels, int width, int height,
                                 int pitch, bool rgb565) {
  if (!path || !pixels || width <= 0 || height <= 0) return false;
  const PIXEL_FORMAT& format = rgb565 ? pixel_format_565 : pixel_format_555;
  std::vector<uint8_t> raw;
  raw.reserve(static_cast<size_t>(height) * (width * 3 + 1));
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);  // no filter
    for (int x = 0; x < width; ++x) {
      uint8_t rgb[3];
      graphics_split_colour(pixels[static_cast<size_t>(y) * pitch + x], &rgb[0], &rgb[1], &rgb[2],
                            &format);
      raw.insert(raw.end(), rgb, rgb + 3);
    }
  }
  std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  put_u32_be(header, static_cast<uint32_t>(width));
  put_u32_be(header, static_cast<uint32_t>(height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter, no interlace
  put_chunk(file, "IHDR", header);
  put_chunk(file, "IDAT", zlib_stored(raw));
  put_chunk(file, "IEND", {});
  return platform::write_file_atomically(path, file.data(), file.size());
}

bool screenshot_write_png(const char* path) {
  const uint16_t* pixels = graphics_back_buffer();
  if (!pixels) return false;
  return screenshot_write_pixels_png(path, pixels, graphics_width(), graphics_height(),
                                     graphics_pitch(), graphics_is_565());
}

void screenshot_at_exit() {
  const char* path = platform::get_env("KZ_SCREENSHOT");
  if (path && *path) screenshot_write_png(path);
}
