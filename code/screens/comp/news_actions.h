// The competition news items' actions: "Respond" to the invitation to apply for the Intertoto
// place (a No/Yes dialog) and "View Draw" of a cup draw (the competition screen on the drawn
// round). comp_screens_install_news_actions fills their news_services entries, and the first
// year of the European season from the seeding, while the game's news exists.
#pragma once
#include <cstdint>

struct STAFF;

// Dialog cells: the human manager and the news item's id.
enum INTERTOTO_DIALOG_CELL : int { INTERTOTO_CELL_MANAGER = 0, INTERTOTO_CELL_ITEM = 1 };
enum INTERTOTO_DIALOG_CODE : int32_t { INTERTOTO_CODE_NO = 1, INTERTOTO_CODE_YES = 2 };

void comp_screens_open_intertoto_dialog(STAFF* manager, int32_t item_id);
void comp_screens_draw_intertoto_dialog();
int32_t comp_screens_handle_intertoto_dialog(int16_t event);
// Opens the competition screen of the draw item's competition at its stage and round, on the
// draw whatever view was last shown.
void comp_screens_view_draw(STAFF* manager, int32_t item_id);

void comp_screens_install_news_actions();
// Empties the entries again (the game goes).
void comp_screens_remove_news_actions();
