#pragma once
// Clubs and national sides by name, kit and competition colours, and the colour families that
// decide whether two kits clash.
#include <cstdint>

struct CLUB;
struct CLUB_COMP;
struct COLOUR;

constexpr int32_t CLUB_NAME_BUFFER_MINIMUM = 71;

// The name of a club or national side in style 1-4 (1 short, 2 short with the singular reserve
// form, 3 full, 4 squad), translated where it is a form ("Reserves", "B", "Under 21", "Squad"):
// `second_team` asks for a club's reserve side or a nation's B side; `quoted_b` writes 'B'. A style
// outside 1-4 writes nothing and answers true. The buffer must hold 71 bytes.
bool club_name(const CLUB* club, bool second_team, char* buffer, int32_t length, int style,
               bool quoted_b);

// The two screen colours of kit 1-3 (an away or third kit without both colours is the home kit
// reversed); defaults blue on light grey.
bool club_kit_colours(const CLUB* club, int kit, uint16_t* fore, uint16_t* back);
// A competition's two screen colours: its nation's first two colours, else its own; defaults
// light grey and navy.
bool comp_colours(const CLUB_COMP* competition, uint16_t* colour1, uint16_t* colour2);
// The family 1-10 of a kit colour (2, white, with the error box for a colour of no family).
int colour_family(const COLOUR* colour);
// Whether two kit colours are too alike to play against each other.
bool colours_clash(const COLOUR* a, const COLOUR* b);
