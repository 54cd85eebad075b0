#include "framework/screen_services.h"

#include "framework/graphics.h"

bool screen_is_565() { return graphics_is_565(); }

uint8_t sound_play(uint8_t, const char*, uint8_t) { return 255; }
void sound_set_volume(int, int) {}
bool sound_is_playing(int) { return false; }
void sound_stop(int) {}
void sound_stop_all() {}
int sound_first_finished() { return -1; }

void print_lines(char* const*, int32_t, int16_t) {}
