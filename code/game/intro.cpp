// The intro before the start menus: three pictures of the data folder, each centred on the 800 x
// 600 screen, faded in and out and held, after the first jingle and during the second when sound
// is on. Every wait handles window events, so a left click can cut it short.
#include "code/game/intro.h"

#include "framework/graphics.h"
#include "framework/main.h"
#include "framework/message_box.h"
#include "framework/picture.h"
#include "framework/scrman.h"
#include "framework/sound.h"
#include "framework/utils.h"

INTRO_DEVICE intro_device;

namespace {
constexpr int SCREEN_WIDTH = 800;
constexpr int SCREEN_HEIGHT = 600;
constexpr int PICTURES = 3;

const char* shown = nullptr;

void between_frames() {
  pump_messages();
  screen_manager.wait_idle();
}

const INTRO_DEVICE default_device{
    .load = [](const char* name) { return picture_load(utils_make_path("VQ_DATA", name)); },
    .free = picture_free,
    .put = [](const PICTURE* picture, int x, int y) { picture_put(x, y, picture); },
    .fade = [](int x1, int y1, int x2, int y2, int steps) { graphics_fade_rect(x1, y1, x2, y2, steps, between_frames); },
    .sound_on = [] { return sound_manager != nullptr; },
    .play =
        [](const char* name) {
          if (!sound_manager) return -1;
          const uint8_t slot = sound_manager->play(SOUND_PAN_CENTRE, utils_make_path("KZ3_SOUNDS", name), false);
          return slot == SOUND_NO_SLOT ? -1 : static_cast<int>(slot);
        },
    .playing = [](int slot) { return sound_manager && sound_manager->is_playing(slot) != 0; },
    .stop_sounds =
        [] {
          if (sound_manager) sound_manager->stop_all();
        },
    .clock = [] { return static_cast<uint32_t>(utils_clock()); },
    .wait = [] { screen_manager.wait_idle(); },
    .left_click =
        [] {
          pump_messages();
          const bool pressed = click_latches[0] != 0;
          click_latches[0] = 0;
          return pressed;
        },
};

struct INITIAL_DEVICE {
  INITIAL_DEVICE() { intro_device_reset(); }
} initial_device;

struct SHOWING {
  const char* names[PICTURES];
  PICTURE* pictures[PICTURES] = {};

  // Loads all three; false when any cannot be had.
  bool load() {
    bool all = true;
    for (int i = 0; i < PICTURES; ++i) {
      pictures[i] = intro_device.load(names[i]);
      all = all && pictures[i];
    }
    return all;
  }
  void free() {
    for (PICTURE*& picture : pictures) {
      if (picture) intro_device.free(picture);
      picture = nullptr;
    }
  }
  // The picture's rectangle centred on the screen: left, top, right, bottom.
  void rect(int i, int r[4]) const {
    r[0] = (SCREEN_WIDTH - pictures[i]->width) / 2;
    r[1] = (SCREEN_HEIGHT - pictures[i]->height) / 2;
    r[2] = r[0] + pictures[i]->width - 1;
    r[3] = r[1] + pictures[i]->height - 1;
  }
  void fade_in(int i) {
    int r[4];
    rect(i, r);
    intro_device.put(pictures[i], r[0], r[1]);
    shown = names[i];
    intro_device.fade(r[0], r[1], r[2], r[3], INTRO_FADE_IN);
  }
  void fade_out(int i) {
    int r[4];
    rect(i, r);
    intro_device.fade(r[0], r[1], r[2], r[3], INTRO_FADE_OUT);
    shown = nullptr;
  }
};

// Holds for `ms`, or while the sound of `slot` plays when there is one (never longer than the
// limit, so a sound output that stalls cannot keep the program from its menus); true when a left
// click ended the hold.
bool hold(uint32_t ms, int slot) {
  const uint32_t start = intro_device.clock();
  for (;;) {
    if (intro_device.left_click()) return true;
    const uint32_t waited = intro_device.clock() - start;
    if (slot >= 0 ? !intro_device.playing(slot) || waited >= INTRO_SOUND_LIMIT_MS : waited >= ms) return false;
    intro_device.wait();
  }
}

void run(SHOWING& intro) {
  int jingle = -1;
  if (intro_device.sound_on()) {
    const int first = intro_device.play("intro1.wav");
    if (first >= 0 && hold(0, first)) {
      intro_device.stop_sounds();
      return;
    }
    jingle = intro_device.play("intro2.wav");
  }
  intro.fade_in(0);
  if (hold(INTRO_HOLD_MS, jingle)) {
    // A click on the logo passes over the second picture.
    intro_device.stop_sounds();
    intro.fade_out(0);
  } else {
    intro.fade_out(0);
    intro_device.stop_sounds();
    intro.fade_in(1);
    hold(INTRO_HOLD_MS, -1);
    intro.fade_out(1);
  }
  intro.fade_in(2);
  hold(INTRO_LAST_HOLD_MS, -1);
  intro.fade_out(2);
}
}  // namespace

void intro_device_reset() { intro_device = default_device; }

void intro_show() {
  if (message_box_is_headless()) return;
  intro_device.left_click();  // one pass of the window's events; a press before the intro skips nothing
  SHOWING intro{{"logo.rgn", utils_random(20) != 0 ? "ardwell.rgn" : "zadizuve.rgn", "ziv.rgn"}};
  if (intro.load()) run(intro);
  intro.free();
  shown = nullptr;
  intro_device.left_click();  // the click that ended the intro is no click on the start menus
}

const char* intro_picture_shown() { return shown; }
