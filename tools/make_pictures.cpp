// Draws the sample pictures with the game's own drawing code and writes them as .rgn files into a
// data folder that already holds the fonts (make_fonts):
// DEFAULT_PIC.RGN (the background shown when a screen's picture is missing), game.mbr (the menu
// bar's strip) and the intro pictures logo.rgn, ardwell.rgn, zadizuve.rgn and ziv.rgn.
// Usage: make_pictures <data folder>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "framework/font.h"
#include "framework/graphics.h"
#include "framework/picture.h"

namespace {

std::string data_folder;

bool save(const char* name, int x1, int y1, int x2, int y2) {
  PICTURE* picture = picture_grab(x1, y1, x2, y2);
  bool ok = picture && picture_save_rgn((data_folder + "/" + name).c_str(), picture->width,
                                        picture->height, picture->pixels, picture->format);
  picture_free(picture);
  if (!ok) std::fprintf(stderr, "make_pictures: cannot write %s\n", name);
  return ok;
}

// A pitch seen from above: mown stripes and white markings.
void draw_pitch() {
  uint16_t light = graphics_rgb(40, 120, 40), dark = graphics_rgb(30, 100, 30);
  for (int stripe = 0; stripe < 10; ++stripe)
    graphics_fill_rect(stripe * 80, 0, stripe * 80 + 79, 599, 0, stripe % 2 ? dark : light);
  uint16_t line = graphics_rgb(230, 230, 230);
  graphics_fill_rect(40, 40, 759, 559, 2, line);
  graphics_line(400, 40, 400, 559, 2, line);
  graphics_circle(330, 230, 470, 370, 2, line);
  graphics_fill_rect(40, 180, 150, 419, 2, line);
  graphics_fill_rect(649, 180, 759, 419, 2, line);
  graphics_fill_rect(40, 250, 75, 349, 2, line);
  graphics_fill_rect(724, 250, 759, 349, 2, line);
}

void draw_menu_strip() {
  graphics_draw_box(0, 0, 89, 599, 0x8, colour_navy, 0);
  graphics_draw_box(0, 0, 89, 599, 0x20, colour_navy, 0);
}

// A card of the given size centred on the screen with a title and a line under it.
void draw_card(int width, int height, uint16_t colour, const char* title, const char* line) {
  graphics_fill_rect(0, 0, 799, 599, 0, colour_black);
  int x1 = (800 - width) / 2, y1 = (600 - height) / 2;
  graphics_draw_box(x1, y1, x1 + width - 1, y1 + height - 1, 0x8, colour, 0);
  graphics_draw_box(x1, y1, x1 + width - 1, y1 + height - 1, 0x20, colour, 0);
  font_draw_text_in_rect(x1, y1, x1 + width - 1, y1 + height / 2 + 10, 0xC, 7, colour_white, title, -1);
  font_draw_text_in_rect(x1, y1 + height / 2 + 10, x1 + width - 1, y1 + height - 20, 0xC, 3,
                         colour_light_grey, line, -1);
}

// A football, for the publishers' cards.
void draw_ball(int cx, int cy, int radius) {
  graphics_circle(cx - radius - 1, cy - radius - 1, cx + radius + 1, cy + radius + 1, 4, colour_white);
  graphics_circle(cx - radius / 3, cy - radius / 3, cx + radius / 3, cy + radius / 3, 4, colour_black);
  graphics_circle(cx - radius - 1, cy - radius - 1, cx + radius + 1, cy + radius + 1, 2, colour_black);
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: make_pictures <data folder>\n");
    return 2;
  }
  data_folder = argv[1];
  setenv("KZ_HEADLESS", "1", 1);
  setenv("VQ_DATA", data_folder.c_str(), 1);
  if (!graphics_init(800, 600, 2, -2, 0, "make_pictures")) return 1;
  bool ok = true;
  draw_pitch();
  ok = ok && save("DEFAULT_PIC.RGN", 0, 0, 799, 599);
  draw_menu_strip();
  ok = ok && save("game.mbr", 0, 0, 89, 599);
  draw_card(560, 240, colour_navy, "Tarvello 2001/02", "Football management");
  ok = ok && save("logo.rgn", 120, 180, 679, 419);
  draw_card(480, 240, colour_dark_red, "Ardwell", "presents");
  draw_ball(400, 390, 20);
  ok = ok && save("ardwell.rgn", 160, 180, 639, 419);
  draw_card(480, 240, colour_dark_purple, "Zadizuve", "presents");
  draw_ball(400, 390, 20);
  ok = ok && save("zadizuve.rgn", 160, 180, 639, 419);
  draw_card(480, 240, colour_teal, "Ziv", "a game by the Ziv team");
  ok = ok && save("ziv.rgn", 160, 180, 639, 419);
  graphics_shutdown();
  return ok ? 0 : 1;
}
