#pragma once
// A plain message or No/Yes question as a must-see dialog screen, which the menu bar's
// confirmations use until the office screens bring their own. On closing it leaves its purpose and
// the pressed answer (1 No, 2 Yes, 3 Ok) in the screen manager's dialog fields.
#include <cstdint>

// mode 0: "Ok"; mode 1: "No" and "Yes". colour1 is the title's text, colour2 its background.
void confirm_dialog_open(const char* title, const char* subtitle, const char* text, int mode,
                         uint16_t colour1, uint16_t colour2, int32_t purpose);
