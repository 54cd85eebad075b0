#pragma once
// The run-time records and club figures a new game fills in before and between its modules.

// Every staff record's run-time record (the table must exist): contracts, entries and links
// empty; club and national joining dates no later than game_start_date; a player at a club who
// joined recently gets a settling value from his first personal value, capped at 15% of his
// current ability (and a nation, England, when he has none).
void new_game_fill_staff_runtime();
// Every club: no continental competition entered (-1), and each person in its squad places
// without a club joins it.
void new_game_prepare_clubs();
// Every club record, national sides included: owning its ground (not for the clubs whose names begin
// like "Brighton" or "Wimbledon"), a reputation for none, the crowds of none from the reputation,
// and a 1-20 training facilities value for one outside that range.
void new_game_club_figures();
