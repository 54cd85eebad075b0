// The "Discipline Player" dialog, opened from a player's profile: a warning or a fine of one or two
// weeks' wages for one of five reasons, confirmed into the fines' disciplinary action.
#pragma once

struct STAFF;

// Opens the dialog on the current player's screens with the player, a warning and no reason.
void fine_open_discipline_dialog(STAFF* player);
