#pragma once
// Club standing and the staff of linked reserve clubs: the reputation a club has this season in
// the eyes of one of its players (a club that does well in a strong division is pulled up towards
// the division's level; a player who favours or dislikes his club sees it 500 higher or lower),
// whether a club is the reserve club of a linked pair, the non-playing staff of a club and its
// linked club, and the new-game step that hands a reserve club's staff over to its main club.
#include <cstdint>

struct CLUB;
struct STAFF;

// The club's reputation this season as the person sees it (null: as nobody in particular does).
// A club without statistics in its running division answers as one whose reputation already
// reaches the division's level (the diagnostic goes to the shared text buffer).
int16_t club_reputation_for_player(const CLUB* club, const STAFF* person);

// Whether the club is the reserve club of a linked pair (error box and false without a club).
bool club_is_linked_reserve(const CLUB* club);

// The club's chairman, directors, manager, assistant manager, coaches, scouts and physios in that
// order (empty places skipped), then its linked club's, into `out` up to `capacity` entries; the
// number stored (error box and 0 without a club).
int8_t club_staff_with_linked(const CLUB* club, STAFF** out, int8_t capacity);

// New-game step after the club cut: each linked pair's reserve club keeps at most as many squad
// members as fit beside the main club's in 50 (its oldest), hands its coaches, scouts and physios
// to the main club while places are free there (the rest leave), and its manager when the main
// club has none; a manager or assistant manager the main club already has leaves the reserve club.
void merge_reserve_club_staff();
