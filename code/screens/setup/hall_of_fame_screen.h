#pragma once
// The Hall of Fame screen: one table at a time, chosen from the View menu; the File menu saves
// the tables as text or merges another hall of fame file in.
#include <cstdint>

void open_hall_of_fame();
void hall_of_fame_draw();
int32_t hall_of_fame_events(int16_t event);
