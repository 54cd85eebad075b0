#pragma once
// What happens when a player slot gets or loses its manager: the screen a PC or a new player
// entry starts on, and the manager who leaves goes on holiday (or his half-made record is freed).
// The game's player callbacks (`game_hooks.setup_player_joined` / `setup_player_left`).
#include <cstdint>

// A manager or PC takes over the current player slot. While a manager is locked or on holiday,
// Manager Status opens (they resume control there); else, once the game runs, the club screen
// without a club; before that Manager Status, on a slot that has a display.
void slot_manager_entered(int16_t network_id);
// The current slot's manager leaves: an active one not yet on holiday goes on holiday, a record
// being created is freed; the match day then looks again at what human managers watch.
void slot_manager_left(int16_t network_id);
