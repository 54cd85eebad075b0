#pragma once
// MATCH_VIEW: one watched match as every player PC that watches it shares it. The engine starts
// when every viewer is ready; each update (a commentary event, a new minute, a goal, a break) is
// shown on every viewer once before the match moves on, and the commentary waits its delay
// between updates, measured against the match day's millisecond clock.
#include <cstdint>

struct MATCH_EVENT;

// Display state bits.
constexpr uint8_t VIEW_HOME_GOAL = 0x01;
constexpr uint8_t VIEW_AWAY_GOAL = 0x02;
constexpr uint8_t VIEW_NEW_MINUTE = 0x04;
constexpr uint8_t VIEW_EVENT = 0x08;
constexpr uint8_t VIEW_KEY_EVENT = 0x10;
constexpr uint8_t VIEW_BREAK = 0x20;
constexpr uint8_t VIEW_OVER = 0x40;
constexpr uint8_t VIEW_RESTART = 0x80;

constexpr int VIEW_PCS = 16;

struct MATCH_VIEW {
  uint8_t display_state = 0;
  MATCH_EVENT* current_event = nullptr;
  int32_t viewers[VIEW_PCS] = {};
  int32_t ready[VIEW_PCS] = {};
  int32_t seen[VIEW_PCS] = {};
  int32_t paused[VIEW_PCS] = {};
  uint8_t viewer_count = 0;
  uint8_t ready_count = 0;
  uint8_t seen_count = 0;
  uint8_t paused_count = 0;
  int32_t commentary_delay = 0;  // milliseconds before the next update
  uint32_t last_update = 0;      // the clock at the last update
  int32_t step_request = 1;      // the next tick may step the engine
  int32_t key_event = 0;
  int32_t played_unwatched = 0;  // played to its end at once, not shown
  int16_t speed = 0;             // the viewers' commentary speed (20 Very Fast ... 150 Very Slow)

  // The PC's flag of one of the four sets is set (its count raised) or cleared (lowered), once.
  static void set_flag(int32_t (&flags)[VIEW_PCS], uint8_t& count, int pc, bool on) {
    if (pc < 0 || pc >= VIEW_PCS || (flags[pc] != 0) == on) return;
    flags[pc] = on ? 1 : 0;
    count = static_cast<uint8_t>(on ? count + 1 : count - 1);
  }
};

// The commentary delay after a new minute: 550 ms less 50 for each pass the engine made within
// its tick, none from 11 passes on.
inline int32_t match_view_minute_delay(int pass_count) {
  const int32_t delay = 550 - 50 * pass_count;
  return delay > 0 ? delay : 0;
}
