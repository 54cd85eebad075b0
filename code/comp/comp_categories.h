#pragma once
// The fixture categories under which the fixture calendar files its fixtures: 0 World Cup,
// 1 other national-team competitions, 2 world club competitions, 3-7 the club competitions of
// Europe, North America, South America, Asia and Oceania, then one per active nation (the
// competition groups' categories, code/comp/key_nation.h).
struct CLUB;
struct CLUB_COMP;
struct FIXTURE;
struct STADIUM;

// The category of a fixture of the competition (null: the fixture's own). Friendlies and reserve
// matches: 1 when a national side plays, 3 when the clubs' nations differ or have no active group,
// else their nation's. Other competitions: their nation's group's (3 when it has no active group),
// or for a competition without a nation the category of its group (0, 1, 2 or its continent's).
int comp_fixture_slot_category(const CLUB_COMP* comp, const FIXTURE* fixture);
// The same, but -1 where the answer above falls back to 3 for want of a group: the calendar asks
// this form so that nothing is filed under a group it does not belong to without notice.
int comp_fixture_find_category(const CLUB_COMP* comp, const FIXTURE* fixture);
// The category of the club's nation's active group; else 0 for a national side, 3 for a club.
int comp_club_slot_category(const CLUB* club);
// The category of the active group of the nation of the stadium's city; 3 when there is none.
int comp_venue_slot_category(const STADIUM* stadium);
