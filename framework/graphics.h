#pragma once
// The graphics back end and the drawing primitives. Everything the program shows is drawn into a
// 16-bit back buffer of 800 x 600 pixels held in memory; a drawing operation changes only the back
// buffer and the caller then copies the changed rectangle to the window with graphics_update_rect.
// Coordinates are screen pixels and a rectangle is given by two corners that both belong to it.
// Clip rule: an operation whose rectangle does not lie wholly on the screen draws nothing at all.
// Every operation does nothing (result 0) before the graphics are set up.
#include <cstdint>

// The pixel-format record of a screen or a picture (the same 32 bytes in memory and in files).
#pragma pack(push, 1)
struct PIXEL_FORMAT {
  uint32_t size;        // 32
  uint32_t flags;
  uint32_t four_cc;
  uint32_t bit_count;   // 16
  uint32_t red_mask;
  uint32_t green_mask;  // 0x7E0 for RGB565, 0x3E0 for RGB555
  uint32_t blue_mask;
  uint32_t alpha_mask;
};
#pragma pack(pop)
static_assert(sizeof(PIXEL_FORMAT) == 32, "pixel format record is 32 bytes");

// The two packings a 16-bit pixel can have.
extern const PIXEL_FORMAT pixel_format_565;
extern const PIXEL_FORMAT pixel_format_555;

// The named screen colours, filled for the screen's format by graphics_init_colours.
extern uint16_t colour_black, colour_white, colour_light_grey, colour_red, colour_dark_red,
    colour_orange, colour_brown, colour_yellow, colour_light_yellow, colour_green,
    colour_dark_green, colour_cyan, colour_light_cyan, colour_blue, colour_sky_blue, colour_navy,
    colour_dark_navy, colour_purple, colour_dark_purple, colour_rose, colour_grey,
    colour_pale_grey, colour_silver, colour_dark_grey, colour_teal;

// Set to 1 by every copy to the window; the message box clears it and redraws when it is set again.
extern int32_t screen_updated;

// ---- Set-up, shut-down and the window ----

// Opens the window (first call) or switches it to the other mode (later calls), makes the back
// buffer, the colours and the fonts (`font_set`, see fonts_load_all) and shows a black screen.
// Always called with 800, 600 and flags 2 (a separate back buffer). 1 on success; 0 after a
// failure that it has reported under "Error".
int graphics_init(int width, int height, int flags, int font_set, int full_screen, const char* title);
// Releases the window, the back buffer and the bitmap fonts' glyphs.
void graphics_shutdown();
// Shows the whole back buffer again (the window was activated or uncovered).
void graphics_restore_surfaces();
int graphics_is_full_screen();
// True once graphics_init has made the back buffer (and until graphics_shutdown).
bool graphics_ready();
// The next graphics_init sets the screen up in RGB555 instead of RGB565 (tests of both packings).
void graphics_use_rgb555(bool on);

// Copies the back-buffer rectangle (corners inclusive, any order) to the window; nothing when it
// does not lie wholly on the screen.
void graphics_update_rect(int x1, int y1, int x2, int y2);
// The clip rule: orders the corners, pulls them onto the screen into out (left, top, right,
// bottom) and returns true only when nothing had to be pulled.
bool graphics_clip_rect(int x1, int y1, int x2, int y2, int out[4]);

// The back buffer: width x height pixels in the screen's format, rows graphics_pitch() apart;
// nullptr before set-up. Drawing code and tests read and write it directly.
uint16_t* graphics_back_buffer();
int graphics_width();
int graphics_height();
int graphics_pitch();
// The pixel at (x, y), or 0 when it is off the screen or the graphics are not set up.
uint16_t graphics_read_pixel(int x, int y);

// ---- Colours ----

// The screen's pixel-format record (RGB565 until set up otherwise).
const PIXEL_FORMAT& graphics_pixel_format();
// True when the format (the screen's when null) packs green in six bits.
bool graphics_is_565(const PIXEL_FORMAT* format = nullptr);
// Packs 8-bit channels for the format (the screen's when null); 0 before set-up.
uint16_t graphics_rgb(int red, int green, int blue, const PIXEL_FORMAT* format = nullptr);
// Unpacks a pixel into 8-bit channels: (pixel AND mask) x 256 / (mask + 1) for each channel.
void graphics_split_colour(uint16_t pixel, uint8_t* red, uint8_t* green, uint8_t* blue,
                           const PIXEL_FORMAT* format = nullptr);
// Scales every channel to percent / 100 (0-255 per cent, so it can brighten), capped at 255.
uint16_t graphics_scale_colour(uint16_t pixel, int percent, const PIXEL_FORMAT* format = nullptr);
// Packs 8-bit channels for either packing, set up or not (tools that write pictures).
uint16_t rgb_pack(int red, int green, int blue, bool rgb565);
// Fills the named colours for the screen's format.
void graphics_init_colours();

// ---- Cursors: 0 arrow, 1 busy, 2 pointing hand ----

int graphics_cursor_type();
void graphics_set_cursor_type(int type);
// Sets the current type's cursor again when the window shows another (on every mouse move).
void graphics_apply_cursor();
void graphics_set_cursor_hiding(int on);
// Whether a copy of the rectangle would hide the cursor: the 20 x 20 box around the mouse overlaps
// it (the cursor is drawn by the system, so it is only counted, never hidden).
bool graphics_copy_hides_cursor(int x1, int y1, int x2, int y2);

// ---- Drawing primitives ----

// A line; style 2 solid, any other value dotted (4 pixels drawn, 2 skipped).
void graphics_line(int x1, int y1, int x2, int y2, int style, uint16_t colour);
// Style bit 1 dotted outline, bit 2 solid outline (1 wins), otherwise a solid fill.
void graphics_fill_rect(int x1, int y1, int x2, int y2, int style, uint16_t colour);
// The styled boxes every panel and button is made of. Bits: 0x2 darken, 0x4 horizontal gradient,
// 0x8 vertical gradient, 0x10 fill, 0x20 border (bevel; with 0x200 an outline, with 0x10000 a
// circle in colour2), 0x40 sunken, 0x80 dotted bottom line, 0x400 line (0x4000 horizontal, 0x8000
// at the top), 0x800 yellow outline outside, 0x1000 colour from the pixel at the top-left corner,
// 0x2000 dotted, 0x20000 / 0x40000 shrink at the bottom-right / top-left by 2, 0x1000000 engraved
// separator. Common styles: 0x30 raised panel, 0x70 pressed panel, 0x60 sunken frame, 0x210 and
// 0x10 plain fill.
void graphics_draw_box(int x1, int y1, int x2, int y2, uint32_t style, uint16_t colour,
                       uint16_t colour2);
// A circle of the box's height; style bit 4 filled, else bit 2 solid outline, else dotted.
void graphics_circle(int x1, int y1, int x2, int y2, int style, uint16_t colour);
// Darkens the rectangle to 60 per cent.
void graphics_darken_rect(int x1, int y1, int x2, int y2);
// Fades the rectangle in from black (steps > 0) or out to black (steps < 0) in |steps| + 1 frames,
// each copied to the window; `between_frames`, when given, runs after each frame (it paces a fade
// the user is meant to see).
void graphics_fade_rect(int x1, int y1, int x2, int y2, int steps, void (*between_frames)() = nullptr);
// A one-colour mask: byte 0 width, byte 1 height, then a byte a pixel (non-zero draws).
void graphics_draw_mask(int x, int y, uint16_t colour, const uint8_t* mask);
// The progress panel at the bottom of the screen, copied to the window; 0 when not set up or the
// text is null. A count of 0 first dims the screen through the hook below.
int graphics_show_progress(const char* text, int count, int total);
// What dims the whole screen when a progress panel starts (the display installs its own).
void graphics_set_progress_dim(void (*dim)());
// The overlap of two rectangles with exclusive edges; 0 when they only touch or are apart.
int rect_overlap_area(int left1, int top1, int right1, int bottom1, int left2, int top2, int right2,
                      int bottom2);
