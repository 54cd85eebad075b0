#pragma once
// What the screens take from the rest of the framework besides drawing and texts: the pixel format
// of the screen, the sound buffers and printing. Each answers as a PC without sound or printer
// would while those parts are not set up.
#include <cstdint>

// True when the screen's pixels are RGB565 (green mask 0x7E0), else RGB555.
bool screen_is_565();

// The sound buffers of this PC (buffer numbers 0-9; 255 = none).
uint8_t sound_play(uint8_t pan, const char* file_name, uint8_t loop);
void sound_set_volume(int buffer, int volume);
bool sound_is_playing(int buffer);
void sound_stop(int buffer);
void sound_stop_all();
// The lowest buffer whose sound has stopped playing, -1 when none.
int sound_first_finished();

// Prints lines (a null line starts a new page) with the given characters per line; no lines: the
// print dialog only.
void print_lines(char* const* lines, int32_t count, int16_t characters_per_line);
