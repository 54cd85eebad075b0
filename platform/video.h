#pragma once
// The one game window of the platform layer: opened once, switched between full screen and a
// window, and shown from a 16-bit frame held in memory by the caller. Nothing here knows what is
// drawn; the caller copies changed rectangles of its frame with video_present.
#include <cstdint>

namespace platform {

// How the 16-bit pixels of the caller's frame are packed.
enum class FrameFormat { rgb565, rgb555 };

// Opens the window on the first call (with the title, Windows-1252) or re-styles it on later
// calls: full screen covers the display and scales the frame to fit; windowed shows it 1:1 in a
// window centred on the desktop. False (and the window closed) when the system refuses.
// Headless runs (KZ_HEADLESS) use SDL's dummy video driver unless SDL_VIDEODRIVER names one.
bool video_open(int width, int height, bool full_screen, FrameFormat format, const char* title);
// Closes the window and the video system; safe to call when nothing is open.
void video_close();
bool video_is_open();
// Whether closing the last window would also post a quit event (it never should: the game refuses
// the close box and carries on).
bool video_close_box_quits();

// Copies the rectangle (x, y, width, height) of the frame (rows `pitch` pixels apart) to the
// window and shows it.
void video_present(const uint16_t* frame, int pitch, int x, int y, int width, int height);

// Mouse cursors: 0 arrow, 1 busy (a football), 2 pointing hand; any other shape sets none.
void video_set_cursor(int shape);
// The shape the window shows now (-1 none).
int video_cursor();

}  // namespace platform
