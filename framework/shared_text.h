#pragma once
// The text service's shared buffer: news texts are formatted into it and copied out at once, and
// lookups that find nothing leave their diagnostic there ("Cannot find index %d"). The next text
// written into it replaces the last.
#include <cstddef>

constexpr size_t SHARED_TEXT_SIZE = 2000;
extern char shared_text_buffer[SHARED_TEXT_SIZE];
