// The label-and-value pages of the profile (Contract, Transfer, Manager Stats): one area of two
// columns over the page's band, a row cursor, and the writers that fill a row's two cells.
#pragma once
#include <cstdint>

struct PROFILE_ROWS {
  int16_t area = -1;
  int rows = 0;  // the lines the band holds
  int row = 0;   // the next row to write
};

// The profile pages' colours: labels, values, and a value that calls for attention.
uint16_t profile_label_colour();
uint16_t profile_value_colour();
uint16_t profile_alert_colour();

// The lines of font 2 the band holds (at least one).
int profile_band_lines(int32_t top, int32_t bottom);
// An area over x 110-780 from top to bottom with two columns of the weights, as many rows as the
// band holds lines.
PROFILE_ROWS profile_rows_area(int32_t top, int32_t bottom, uint8_t label_weight, uint8_t value_weight);
// The label of the current row (an empty text for a further row of a section).
void profile_rows_label(const PROFILE_ROWS& page, const char* label);
// The value cell of the current row as text or as a button; each moves to the next row.
void profile_rows_value(PROFILE_ROWS& page, const char* value, uint16_t colour);
void profile_rows_button(PROFILE_ROWS& page, const char* value, int32_t code, intptr_t data);
// A value wrapped at 521 pixels, each continuation line starting with two blanks; the rows it
// takes are passed.
void profile_rows_wrapped(PROFILE_ROWS& page, const char* value, uint16_t colour);
// A label and its value on one row.
void profile_rows_pair(PROFILE_ROWS& page, const char* label, const char* value);
// Empty cells in both columns for every row left in the band.
void profile_rows_fill(PROFILE_ROWS& page);
// The common panel of a page that has nothing to show for the person (font 3, label colour).
void profile_page_refusal(int32_t top, int32_t bottom, const char* text_template);
