#pragma once
// The network lobby of the start menu: a host starts a new network game, starts one from a
// quick-start file or restores a saved game for the network; a joining PC finds the games on
// offer, joins one and runs as a terminal of the host.
#include <cstdint>

// Mode 0 creates the named network game (hosting), mode 1 joins it. 0 when done; otherwise
// screen_redraw, the screen stays: a missing name gives the error box; a session that could not be
// had frees a game loaded for it and shows "Unable To Create" or "Unable To Join".
int network_host_or_join(int mode, const char* name);
// Pushes the Network Play screen.
void open_network_play();

void network_play_draw();
int32_t network_play_events(int16_t event);
void network_name_draw();
int32_t network_name_events(int16_t event);
void network_join_draw();
int32_t network_join_events(int16_t event);
