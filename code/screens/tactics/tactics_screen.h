// The tactics screen of a club or national side: editable as a dialog for the manager's own side,
// read only for any other side and for a stored match; and the entry the game's hooks call.
#pragma once
#include <cstdint>

class KZ3_MATCH_ENGINE;
struct CLUB;
struct GAME_HOOKS;
struct TACTICS_SCREEN_DATA;

// Opens the screen for the side (second_team 1 its reserves or a nation's 'B' side) with the running
// match's engine or none, whether substitutions are allowed now, a stored match (-1 none: its
// tactics read only) and the shoot-out flag (penalty takers only). Refused (error box, 0) without
// a club or with both changes allowed and the shoot-out flag; 0 also when an editable dialog was
// already open (it comes to the top). 1 when opened.
int tactics_screens_open(CLUB* club, int second_team, KZ3_MATCH_ENGINE* engine, int changes_allowed,
                         int stored_match, int shoot_out);

// Writes the edited state back (nothing in view-only mode): the formation to where it came from,
// the page and zones to the manager's view, the captain, takers, penalty order and key roles to
// the club's tactics; in a running match the side's formation is the edited one.
void tactics_screens_apply(TACTICS_SCREEN_DATA& data);

// The screen's callbacks.
void tactics_screens_draw();
void tactics_screens_draw_second_team();
int32_t tactics_screens_handle(int16_t event);
void tactics_screens_leave();
void tactics_screens_loop_end();

// The current screen's working data, built again from the cells when it was freed; null without.
TACTICS_SCREEN_DATA* tactics_screens_data();

void tactics_screens_fill_game_hooks(GAME_HOOKS& hooks);
