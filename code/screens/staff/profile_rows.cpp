// The label-and-value rows of the profile's Contract, Transfer and Manager Stats pages.
#include "code/screens/staff/profile_rows.h"

#include <algorithm>

#include "code/screens/staff/profile_texts.h"
#include "framework/display.h"
#include "framework/font.h"
#include "framework/graphics.h"
#include "framework/gui_utils.h"
#include "framework/scrman.h"

namespace {
SCREEN_MANAGER& sm() { return screen_manager; }

constexpr int FONT = 2;
constexpr int32_t LEFT = 0x9;
constexpr int32_t WRAP_WIDTH = 521;
}  // namespace

uint16_t profile_label_colour() { return colour_light_grey; }
uint16_t profile_value_colour() { return colour_white; }
uint16_t profile_alert_colour() { return colour_light_yellow; }

int profile_band_lines(int32_t top, int32_t bottom) {
  return std::max(1, static_cast<int>((bottom - top) / font_line_height(FONT)));
}

PROFILE_ROWS profile_rows_area(int32_t top, int32_t bottom, uint8_t label_weight, uint8_t value_weight) {
  PROFILE_ROWS page;
  const uint8_t widths[] = {label_weight, value_weight};
  page.rows = profile_band_lines(top, bottom);
  page.area = sm().display().add_area(110, top, 780, bottom, 2, widths, page.rows, nullptr, 1, 0, -1);
  return page;
}

void profile_rows_label(const PROFILE_ROWS& page, const char* label) {
  sm().add_area_text(page.area, 0, page.row, 0, 0, LEFT, FONT, profile_label_colour(), label);
}

void profile_rows_value(PROFILE_ROWS& page, const char* value, uint16_t colour) {
  sm().add_area_text(page.area, 1, page.row++, 0, 0, LEFT, FONT, colour, value);
}

void profile_rows_button(PROFILE_ROWS& page, const char* value, int32_t code, intptr_t data) {
  sm().add_area_button(page.area, 1, page.row++, 0, 0, LEFT, FONT, profile_value_colour(), value, code, data);
}

void profile_rows_wrapped(PROFILE_ROWS& page, const char* value, uint16_t colour) {
  int32_t row = page.row;
  sm().add_area_wrapped_text(page.area, 1, &row, 0, 0, LEFT, FONT, colour, value, WRAP_WIDTH, "  ");
  page.row = row + 1;
}

void profile_rows_pair(PROFILE_ROWS& page, const char* label, const char* value) {
  profile_rows_label(page, label);
  profile_rows_value(page, value, profile_value_colour());
}

void profile_rows_fill(PROFILE_ROWS& page) {
  while (page.row < page.rows) profile_rows_pair(page, "", "");
}

void profile_page_refusal(int32_t top, int32_t bottom, const char* text_template) {
  char text[200];
  gui_text_panel(110, top, 780, bottom, 0x30, colour_navy, 1, 3, profile_label_colour(),
                 profile_text(text, sizeof text, text_template), nullptr);
}
