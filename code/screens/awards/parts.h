// What the award screen and the nominations screen share: the award's set, its background and
// title colours, the viewer, the name colours and the link texts of a person or club.
#pragma once
#include <cstdint>

struct AWARD;
struct CLUB;
struct NATION_AWARDS;
struct STAFF;

constexpr int16_t AWARD_FONT = 3;
constexpr int32_t AWARD_LEFT = 0x9;
constexpr int32_t AWARD_CENTRED = 0xC;

NATION_AWARDS* award_set_of(const AWARD& award);
// The award's background picture: its own, else its competition's, else the default.
void award_background(const AWARD& award);
// The two colours of the award's title: its competition's, its nation's national side's home
// kit, else the world cup's.
void award_title_colours(const AWARD& award, uint16_t* fore, uint16_t* back);
// The human manager of the current player slot, or null.
STAFF* award_viewer();
// The value colour for a person a human manager controls (his club or national side) or who is
// one himself, else the label colour.
uint16_t award_person_colour(const STAFF* person, const CLUB* club);
uint16_t award_label_colour();
uint16_t award_value_colour();
CLUB* award_club(int32_t id);
STAFF* award_staff(int32_t id);
