// The head of a manager's own dialog: the club's background picture, the menu bar, the manager's
// name in the club's home colours as the title and the dialog's subtitle.
#pragma once
#include <cstdint>

struct CLUB;
struct STAFF;

// `subtitle` is the English template of the subtitle.
void manager_dialog_title(CLUB* club, STAFF* manager, const char* subtitle);
// The dialog's question in its panel and the "No" and "Yes" buttons below it with their commands.
void manager_dialog_question(const char* text, int32_t no_command, int32_t yes_command);
