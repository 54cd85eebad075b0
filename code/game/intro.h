// The intro shown before the start menus: the logo, a presenter's card and the makers' card, each
// centred, faded in and out, with two jingles when sound is on. A left click skips a part of it; a
// picture that cannot be loaded skips it all. Runs without a display show none of it.
#pragma once
#include <cstdint>

struct PICTURE;

// What the intro does to the screen, the sound and the clock; tests put in their own.
struct INTRO_DEVICE {
  PICTURE* (*load)(const char* name);  // a picture of the VQ_DATA folder; null when it cannot be had
  void (*free)(PICTURE* picture);
  void (*put)(const PICTURE* picture, int x, int y);  // into the back buffer, not yet shown
  void (*fade)(int x1, int y1, int x2, int y2, int steps);  // in (steps > 0) or out to black
  bool (*sound_on)();
  int (*play)(const char* name);  // a sound of the KZ3_SOUNDS folder: its slot, or -1
  bool (*playing)(int slot);
  void (*stop_sounds)();
  uint32_t (*clock)();  // milliseconds
  void (*wait)();       // handles window events, then waits briefly
  // Whether the left button was pressed since the last call (the press is taken).
  bool (*left_click)();
};
extern INTRO_DEVICE intro_device;
void intro_device_reset();

// The intro's holds (ms), fades (steps) and the longest wait for a jingle to end.
constexpr uint32_t INTRO_HOLD_MS = 1500;
constexpr uint32_t INTRO_LAST_HOLD_MS = 2500;
constexpr int INTRO_FADE_IN = 70;
constexpr int INTRO_FADE_OUT = -50;
constexpr uint32_t INTRO_SOUND_LIMIT_MS = 20000;

// Shows the intro (nothing in a run without a display).
void intro_show();
// The picture the intro shows now ("logo.rgn", ...), or null outside it.
const char* intro_picture_shown();
