#pragma once
// The message box the game draws itself once the graphics are up: a panel in the middle of the
// screen with the caption, the wrapped message and an "Ok" button. It waits, pumping the window's
// events, until "Ok" is clicked or Return is pressed, then puts back what lay under it. The
// graphics install it as gui_message_box's drawn box; it returns 1 (Ok).
int drawn_message_box(const char* caption, const char* message);

// The box's rectangle for a message: left and right (top 242 and bottom 357 are fixed).
void drawn_message_box_geometry(const char* message, int* x1, int* x2);
