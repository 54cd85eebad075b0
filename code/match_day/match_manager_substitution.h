#pragma once
// The orders in which a computer-run side takes its players off: a negative result puts `a`
// first. Players without a record go last; a player out injured, then a player in goal who is no
// goalkeeper, go first; the rest by performance and condition, the short-side order weighting
// defenders and midfielders so that they stay longer.
class MATCH_PLAYER;

int substitution_order(const MATCH_PLAYER& a, const MATCH_PLAYER& b);
int substitution_order_short(const MATCH_PLAYER& a, const MATCH_PLAYER& b);
