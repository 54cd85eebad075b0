#pragma once
// The human stop: after every time slot the loop asks whether the game must stop and hand control
// to the human managers. It stops once a week of game time, whenever free disk or available
// memory falls below 25 MB, and whenever a manager who is not on holiday has news he must see;
// with no active manager it runs on until the user clicks.
#include <cstdint>

struct DATE;

constexpr int32_t HUMAN_STOP_LOW_MB = 25;

// What the stop asks of the machine and the screens; tests replace them.
struct HUMAN_STOP_QUERIES {
  int32_t (*free_disk_mb)();
  int32_t (*available_memory_mb)();
  // Whether the left button was pressed since the last screen took the click.
  bool (*left_click)();
  // Runs the screen loop until every manager continues the game.
  void (*monitor)();
  // The manager status screen of the current player (the start screens fill it in).
  void (*open_manager_status)();
};
extern HUMAN_STOP_QUERIES human_stop_queries;
void human_stop_queries_reset();

// Whether free disk or available memory is below 25 MB.
bool human_stop_space_low();
// 1 when the game stopped (the screen loop ran), 0 when it goes on. Moves `next_stop_date` a
// week past the current date at every stop.
int stop_for_human_managers(DATE& next_stop_date);
