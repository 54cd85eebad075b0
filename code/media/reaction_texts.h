// The words of the press's follow-up stories, registered with the news for their types: the
// players' and agents' reactions, the reports (finances, rumours, incidents) and the reactions of
// managers, players and fans.
#pragma once

// 6032, 4028, 3019.
void media_register_report_texts();
// 3035, 3034, 3033, 3023, 3036.
void media_register_player_reaction_texts();
// 6030, 3046, 3048, 3045, 46, 3044.
void media_register_club_reaction_texts();
// Every group above.
void media_register_reaction_texts();
