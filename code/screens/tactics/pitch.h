// The football pitch every screen draws (grass stripes and all line markings, lying horizontally
// or vertically in a rectangle) and the point at which a formation slot stands on a vertical pitch.
#pragma once
#include <cstdint>

// Adds the pitch's 19 passive objects to the current player's display (into the area, or directly
// with -1) and writes the playing area inside the touch and goal lines; `scale` is pixels per yard.
// Always 1.
int tactics_screens_draw_pitch(int left, int top, int right, int bottom, int* play_left, int* play_top,
                               int* play_right, int* play_bottom, int horizontal, int16_t area, float scale);
// The screen point of a slot with the position flags on the playing area of a vertical pitch whose
// own goal is at the bottom; `centre_in_line` spreads a line that has a centre player over five
// lanes. 1, or 0 after the error box for flags without a position or a side (y may be written).
int tactics_screens_position_point(int32_t flags, int left, int top, int right, int bottom, int* x, int* y,
                                   int centre_in_line);
