#pragma once
// Pictures of the screen for people to look at: the back buffer written as a PNG file.
#include <cstdint>

// Writes the whole back buffer as an RGB PNG file; false before set-up or when the file cannot be
// written.
bool screenshot_write_png(const char* path);
// Writes 16-bit pixels (rows `pitch` apart, RGB565 or RGB555) as a PNG file.
bool screenshot_write_pixels_png(const char* path, const uint16_t* pixels, int width, int height,
                                 int pitch, bool rgb565);
// When KZ_SCREENSHOT names a file, writes the back buffer there (the graphics call it as they shut
// down, so a run leaves a picture of its last screen).
void screenshot_at_exit();
