// Headless graphics on the sample data's fonts, and pixels, counts, hashes and screenshots read
// back from the back buffer.
#include "tests/support/graphics_env.h"

#include <cstdlib>

#include "framework/graphics.h"
#include "framework/screenshot.h"

namespace test {

std::string sample_data_folder() { return std::string(KZ_GAME_DIR) + "/data"; }

ScopedGraphics::ScopedGraphics(int font_set, bool rgb555)
    : data_("VQ_DATA", sample_data_folder().c_str()) {
  graphics_use_rgb555(rgb555);
  ok_ = graphics_init(800, 600, 2, font_set, 0, "test") == 1;
}

ScopedGraphics::~ScopedGraphics() {
  graphics_shutdown();
  graphics_use_rgb555(false);
}

uint16_t pixel(int x, int y) { return graphics_read_pixel(x, y); }

int count_not(int x1, int y1, int x2, int y2, uint16_t colour) {
  int count = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) count += graphics_read_pixel(x, y) != colour;
  return count;
}

uint64_t hash_rect(int x1, int y1, int x2, int y2) {
  uint64_t hash = 1469598103934665603ull;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) {
      uint16_t p = graphics_read_pixel(x, y);
      hash = (hash ^ (p & 0xFF)) * 1099511628211ull;
      hash = (hash ^ (p >> 8)) * 1099511628211ull;
    }
  return hash;
}

void save_screenshot(const std::string& name) {
  const char* folder = std::getenv("KZ_SCREENSHOT_DIR");
  if (folder && *folder) screenshot_write_png((std::string(folder) + "/" + name + ".png").c_str());
}

}  // namespace test
