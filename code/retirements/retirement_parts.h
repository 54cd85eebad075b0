// The small steps a retirement and a coach's appointment share: the playing terms of a contract
// cleared, the chance that a retired player turns to coaching, a goalkeeper's coaching bytes, and
// the non-playing reputations a playing career brings.
#pragma once
struct NON_PLAYER;
struct STAFF;
struct STAFF_CONTRACT;

// Bonuses -1, clause bytes 0, no move standing (byte 73 0, the club it is to -1).
void retirement_clear_playing_terms(STAFF_CONTRACT& contract);
// Whether a player who retires without a non-playing record takes up coaching.
bool retirement_turns_to_coaching(const STAFF* s);
// Coaching goalkeepers holds the larger of the two coaching bytes, and one time in four 50-99.
void retirement_order_coaching(NON_PLAYER& np);
// His non-playing reputations from his playing ones; a coach handed a record (`coach`) keeps more
// of his world standing than a player who retires into staff.
void retirement_reputations_from_career(STAFF* s, bool coach);
