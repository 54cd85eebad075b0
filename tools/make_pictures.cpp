// Draws the sample pictures with the game's own drawing code and writes them as .rgn files into a
// data folder that already holds the fonts (make_fonts):
// DEFAULT_PIC.RGN (the background shown when a screen's picture is missing), game.mbr (the menu
// bar's strip), match.mbr (the live match's column) and the intro pictures logo.rgn, ardwell.rgn,
// zadizuve.rgn and ziv.rgn.
// With a pictures folder it also draws the screens' background pictures and two club badges there
// and writes the pics.cfg that lists the backgrounds.
// Usage: make_pictures <data folder> [<pictures folder>]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/files.h"

#include "framework/font.h"
#include "framework/graphics.h"
#include "framework/picture.h"

namespace {

std::string data_folder;

bool save_in(const std::string& folder, const char* name, int x1, int y1, int x2, int y2) {
  PICTURE* picture = picture_grab(x1, y1, x2, y2);
  bool ok = picture && picture_save_rgn((folder + "/" + name).c_str(), picture->width,
                                        picture->height, picture->pixels, picture->format);
  picture_free(picture);
  if (!ok) std::fprintf(stderr, "make_pictures: cannot write %s\n", name);
  return ok;
}

bool save(const char* name, int x1, int y1, int x2, int y2) {
  return save_in(data_folder, name, x1, y1, x2, y2);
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

// A slate strip, light enough for the bar's engraved (greyed) labels to stand out from it and dark
// enough for its light grey, yellow and cyan labels.
// The strip down the left edge behind the menu bar, and behind the live match's own column.
void draw_menu_strip(uint16_t colour) {
  graphics_fill_rect(0, 0, 89, 599, 0, colour);
  graphics_draw_box(0, 0, 89, 599, 0x20, colour, 0);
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
// ---- the screens' background pictures ----

void sky(uint16_t top, uint16_t bottom) {
  graphics_fill_rect(0, 0, 799, 599, 0, bottom);
  graphics_draw_box(0, 0, 799, 299, 0x8, top, 0);
}

// Rows of seats rising away from the pitch, with a roof and floodlights.
void draw_stands() {
  sky(colour_dark_navy, colour_navy);
  for (int row = 0; row < 12; ++row) {
    uint16_t seat = row % 2 ? colour_dark_red : colour_red;
    graphics_fill_rect(0, 150 + row * 22, 799, 170 + row * 22, 0, seat);
  }
  graphics_fill_rect(0, 120, 799, 149, 0, colour_dark_grey);
  for (int x = 60; x < 800; x += 170) {
    graphics_fill_rect(x, 20, x + 6, 120, 0, colour_silver);
    graphics_circle(x - 17, 5, x + 23, 45, 4, colour_light_yellow);
  }
  graphics_fill_rect(0, 414, 799, 599, 0, graphics_rgb(40, 120, 40));
  graphics_line(0, 470, 799, 470, 2, colour_white);
}

// A crowd: many small heads in the colours of scarves under a dark sky.
void draw_crowd() {
  sky(colour_black, colour_dark_grey);
  const uint16_t colours[] = {colour_red, colour_white, colour_yellow, colour_blue, colour_sky_blue,
                              colour_orange, colour_green, colour_rose};
  int k = 0;
  for (int y = 200; y < 590; y += 18)
    for (int x = (y / 18) % 2 * 9; x < 790; x += 18, ++k)
      graphics_circle(x, y, x + 12, y + 12, 4, colours[(k * 7 + y) % 8]);
}

// A training ground at dusk: cones and a goal.
void draw_training() {
  sky(colour_dark_purple, colour_orange);
  graphics_fill_rect(0, 300, 799, 599, 0, graphics_rgb(30, 100, 30));
  for (int x = 100; x < 760; x += 80) graphics_circle(x, 480, x + 16, 496, 4, colour_orange);
  graphics_fill_rect(300, 330, 500, 420, 2, colour_white);
  graphics_fill_rect(302, 332, 498, 420, 1, colour_pale_grey);
}

// A boardroom: a long table under a wood-panelled wall.
void draw_boardroom() {
  graphics_draw_box(0, 0, 799, 599, 0x8, colour_brown, 0);
  for (int x = 0; x < 800; x += 100) graphics_line(x, 0, x, 330, 2, colour_black);
  graphics_fill_rect(100, 360, 699, 470, 0, colour_dark_grey);
  graphics_draw_box(100, 360, 699, 470, 0x20, colour_dark_grey, 0);
  for (int x = 130; x < 680; x += 90) graphics_fill_rect(x, 480, x + 40, 560, 0, colour_black);
}

// A cup on a plinth under a spotlight.
void draw_trophy() {
  graphics_fill_rect(0, 0, 799, 599, 0, colour_dark_navy);
  graphics_circle(250, 60, 550, 360, 4, colour_navy);
  graphics_circle(330, 140, 470, 280, 4, graphics_rgb(212, 175, 55));
  graphics_fill_rect(385, 270, 415, 400, 0, colour_silver);
  graphics_fill_rect(330, 400, 470, 440, 0, colour_dark_grey);
}

// A club badge (142 x 142, the size of the club screen's badge frame): a shield of two halves
// with a ring in the middle, in the club's two colours.
void draw_badge(uint16_t left, uint16_t right) {
  graphics_fill_rect(0, 0, 141, 141, 0, colour_black);
  graphics_fill_rect(10, 8, 70, 120, 0, left);
  graphics_fill_rect(71, 8, 131, 120, 0, right);
  graphics_fill_rect(30, 121, 111, 133, 0, left);
  graphics_circle(46, 40, 96, 90, 4, colour_white);
}

// The badges the club screen looks up by club name (its table's file names).
struct BADGE_PICTURE {
  const char* name;
  uint8_t left[3], right[3];
};
const BADGE_PICTURE badge_pictures[] = {{"real madrid.BDG", {240, 240, 240}, {120, 40, 160}},
                                        {"barca.BDG", {20, 40, 140}, {160, 20, 40}}};

bool make_badges(const std::string& folder) {
  bool ok = true;
  for (const BADGE_PICTURE& b : badge_pictures) {
    draw_badge(graphics_rgb(b.left[0], b.left[1], b.left[2]), graphics_rgb(b.right[0], b.right[1], b.right[2]));
    ok = save_in(folder, b.name, 0, 0, 141, 141) && ok;
  }
  return ok;
}

struct BACKGROUND_PICTURE {
  const char* folder;  // "" or a subfolder of the pictures folder
  const char* name;
  void (*draw)();
};

// The pictures and the configuration that names them: nations show the crowd, their stadiums
// the stands (kept in the subfolder "stadium", one under a name with "_" in front), and the
// screens of training, the boardroom, trophies and the credits their own scene.
const BACKGROUND_PICTURE background_pictures[] = {
    {"", "crowd.rgn", draw_crowd},
    {"stadium", "stands.rgn", draw_stands},
    {"stadium", "_floodlights.rgn", draw_stands},
    {"", "training.rgn", draw_training},
    {"", "boardroom.rgn", draw_boardroom},
    {"", "trophy.rgn", draw_trophy}};

const char* const pics_cfg =
    "# The pictures each kind of screen may show (key: pictures; braced pictures for braced screens).\n"
    "[nations]\n"
    "England: crowd.rgn, {stands.rgn}\n"
    "France: crowd.rgn, {floodlights.rgn}\n"
    "Germany: crowd.rgn\n"
    "Italy: crowd.rgn\n"
    "Spain: crowd.rgn\n"
    "[comps]\n"
    "German First Division: stands.rgn, floodlights.rgn\n"
    "[training]\n"
    "Training: training.rgn\n"
    "[boardroom]\n"
    "Boardroom: boardroom.rgn\n"
    "[trophy]\n"
    "Trophy: trophy.rgn\n"
    "[vq]\n"
    "Credits: crowd.rgn, trophy.rgn\n";

bool make_backgrounds(const std::string& folder) {
  bool ok = platform::make_folders(folder + "/stadium");
  for (const BACKGROUND_PICTURE& picture : background_pictures) {
    picture.draw();
    std::string target = *picture.folder ? folder + "/" + picture.folder : folder;
    ok = save_in(target, picture.name, 0, 0, 799, 599) && ok;
  }
  ok = make_badges(folder) && ok;
  std::string cfg = pics_cfg;
  return platform::write_file_atomically(folder + "/pics.cfg", cfg.data(), cfg.size()) && ok;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: make_pictures <data folder> [<pictures folder>]\n");
    return 2;
  }
  data_folder = argv[1];
  setenv("KZ_HEADLESS", "1", 1);
  setenv("VQ_DATA", data_folder.c_str(), 1);
  if (!graphics_init(800, 600, 2, -2, 0, "make_pictures")) return 1;
  bool ok = true;
  draw_pitch();
  ok = ok && save("DEFAULT_PIC.RGN", 0, 0, 799, 599);
  draw_menu_strip(graphics_rgb(60, 72, 110));
  ok = ok && save("game.mbr", 0, 0, 89, 599);
  draw_menu_strip(graphics_rgb(28, 84, 52));
  ok = ok && save("match.mbr", 0, 0, 89, 599);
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
  if (argc > 2) ok = make_backgrounds(argv[2]) && ok;
  graphics_shutdown();
  return ok ? 0 : 1;
}
