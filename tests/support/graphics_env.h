#pragma once
// The graphics for tests: set up headless (SDL's dummy video driver) on the sample data's fonts,
// pixels read back from the back buffer, and pictures of it for a person to look at.
#include <cstdint>
#include <string>

#include "tests/support/test_env.h"

namespace test {

// The build's sample data folder (the fonts and pictures the tools made).
std::string sample_data_folder();

// Sets the graphics up for the test's life: 800 x 600, the font set, RGB565 or RGB555. The data
// folder key points at the sample data. Shut down again at the end.
class ScopedGraphics {
 public:
  explicit ScopedGraphics(int font_set = -2, bool rgb555 = false);
  ~ScopedGraphics();
  ScopedGraphics(const ScopedGraphics&) = delete;
  ScopedGraphics& operator=(const ScopedGraphics&) = delete;
  bool ok() const { return ok_; }

 private:
  ScopedEnv data_;
  bool ok_ = false;
};

// The back-buffer pixel at (x, y).
uint16_t pixel(int x, int y);
// How many pixels of the rectangle (corners inclusive) differ from the colour.
int count_not(int x1, int y1, int x2, int y2, uint16_t colour);
// A hash (FNV-1a) of the rectangle's pixels, to compare whole drawings.
uint64_t hash_rect(int x1, int y1, int x2, int y2);
// When KZ_SCREENSHOT_DIR is set, writes the back buffer there as <name>.png for a person to view.
void save_screenshot(const std::string& name);

}  // namespace test
