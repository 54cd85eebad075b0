#pragma once
// The competitions that keep no table: reserve matches, 'B' and Under-21 internationals, and the
// French and Spanish pool divisions.
struct CLUB_COMP;

// True for the six table-less competitions; false for null.
bool comp_is_tableless(const CLUB_COMP* record);
