// The three dialogs through which a human national manager runs his squads: adding, moving and
// removing a player, confirming the squad the game asked him to pick (the Respond action of a
// request, news 30), and confirming the call-up of replacements (news 34).
#pragma once
#include <cstdint>

struct NATION;
struct STAFF;

// The squad change dialog for the player: `level` the target squad level, `add` 1 to add or move,
// 0 to remove.
void national_squad_change_open(STAFF* player, int level, int add);
// The confirm dialogs of a stored request item of the reader.
void national_squad_confirm_open(STAFF* reader, int32_t item_id);
void national_squad_replacement_open(STAFF* reader, int32_t item_id);
// The squad level's label: "Main", "'B'", "Under 21" or, at the Olympic tournament, "Under 23";
// lower-case with `lower`. False (error box) for a buffer under 20 bytes.
bool national_squad_label(int level, bool under_23, char* buffer, int size, bool lower);
// Whether the nation's second side is an Under 23 side (else an Under 21 side).
bool national_squad_is_under_23(const NATION* nation);
