// The text service's one shared buffer.
#include "framework/shared_text.h"

char shared_text_buffer[SHARED_TEXT_SIZE];
