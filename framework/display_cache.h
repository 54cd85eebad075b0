#pragma once
// The network game's record of the screens that went over the wire, one entry per player: on the
// host each joined PC's entry holds the screen last sent to that PC, on a joined PC its one entry
// holds the objects last received. Screens of one player are sent as differences against its
// entry, and the host answers a PC's clicks and part requests from that PC's own entry, never from
// the mirror display, which holds whichever PC's screen was built last.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "framework/guio.h"

struct DISPLAY_CACHE_ENTRY {
  // The objects as sent (host: whole, with the host's code, data word and edit target) or as
  // received (joined PC: the values that came over the wire).
  std::unique_ptr<GUIO[]> objects;
  int16_t count = 0;
  // Host only: the rest of that screen as sent. The header and areas messages, the number of
  // areas, and the first rows asked for ({area, row}).
  std::vector<uint8_t> header;
  std::vector<uint8_t> areas;
  int16_t area_count = 0;
  std::vector<std::pair<int16_t, int32_t>> first_rows;
};

// Made for a network game with `players` entries (16 on the host, 1 on a joined PC) unless it
// exists; memory short is fatal.
void display_cache_create(int players);
void display_cache_free();
// The player's next screen is sent whole; until then it has no screen to answer from.
void display_cache_forget(int player);
// Null until display_cache_create.
DISPLAY_CACHE_ENTRY* display_cache_entries();
int display_cache_players();
