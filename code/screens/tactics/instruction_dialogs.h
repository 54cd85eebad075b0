// The two instruction dialogs over the tactics screen: the side's team instructions with its
// set-piece takers and playmaker, and one player's instructions and marking.
#pragma once
#include <cstdint>

struct STAFF;
struct TACTICS_SCREEN_DATA;

// Opens the team instructions dialog on a copy of the data (read only when the data is); 1 when
// pushed.
int tactics_screens_open_team_instructions(TACTICS_SCREEN_DATA& data);
void tactics_screens_draw_team_instructions();
void tactics_screens_draw_team_instructions_view();
int32_t tactics_screens_handle_team_instructions(int16_t event);
// Taker (kind 0-4, choice 0 first or 1 the alternative) and key role (0 playmaker, 1 his
// alternative) under the edit guard; clearing a first choice moves the alternative up. 1 when set.
int tactics_screens_set_set_piece_taker(TACTICS_SCREEN_DATA& data, int kind, int choice, STAFF* person);
int tactics_screens_set_key_role_player(TACTICS_SCREEN_DATA& data, int index, STAFF* person);

// Opens the player instructions dialog for a row on the pitch; 1 when pushed.
int tactics_screens_open_player_instructions(TACTICS_SCREEN_DATA& data, int row);
void tactics_screens_draw_player_instructions();
int32_t tactics_screens_handle_player_instructions(int16_t event);
