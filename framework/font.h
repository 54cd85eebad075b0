#pragma once
// Text: the eight font numbers 0-7 and the one way to measure and draw text. Each number stands
// for a bitmap font (.fnt) when the font set "Traditional" (-1) is chosen and for a scalable font
// at a fixed size otherwise. Texts are Windows-1252; '|' is drawn and measured as a space. Font -1
// (and any number outside 0-7) draws nothing and measures 0; with the bitmap fonts so does font 0.
#include <cstdint>

// Loads a .fnt file into a bitmap-font slot (1-7); 1 on success, 0 for a missing or bad file.
int load_font(int slot, const char* path);
// Selects the font set (-2 "Futuristic", -1 "Traditional", 0... a font of the FONTS folder) and
// opens the four scalable fonts and the seven bitmap fonts from the data folder; 1 or 0.
int fonts_load_all(int font_set);
// Frees the glyphs of the bitmap fonts.
void fonts_free_bitmaps();

int font_text_width(int font, const char* text);
int font_line_height(int font);
// The extra space between the characters at index - 1 and index (bitmap fonts).
int font_char_gap(int font, const char* text, int index);
// Draws one line with its top-left at (x, y); caret is a character index or -1 for none.
void font_draw_text(int x, int y, int font, uint16_t colour, const char* text, int caret);
// Lays the text out in the rectangle. Style bits: 0x1 left, 0x40 right (else centred), 0x2 top
// (else centred vertically), 0x100 wrap, 0x80 every character as '*', 0x20 engraved.
void font_draw_text_in_rect(int x1, int y1, int x2, int y2, int style, int font, uint16_t colour,
                            const char* text, int caret);

// A one-line label that is wider than `width` in its font: the font it is drawn in instead (the
// narrow fonts 2 and 1 for the medium fonts 3-5) and, in `out`, the text, which is shortened after
// a whole word and ends in "..." when no font lets it fit. A label that fits keeps font and text.
int font_fit_label(int font, const char* text, int width, char* out, int size);

// The lines the text takes in a width as font_draw_text_in_rect lays it out (wrap: style 0x100).
int font_text_lines(int font, const char* text, int width, int wrap);

// True while text is drawn with the bitmap fonts (font set "Traditional").
bool fonts_use_bitmaps();
