#pragma once
// Stand-ins for the routines of the action buttons, used while the module a button belongs to has
// not filled its entry in news_services. An answer-needing button asks the manager No/Yes (the
// module's own question where the game has one, else whether to leave the decision to his
// assistant); Yes lets the computer answer as it does for a manager on holiday, so no item holds
// the game for ever. "View Draw" opens the competition at the drawn stage.
#include <cstdint>

struct STAFF;

// The dialog purpose of the stand-in's question.
constexpr int32_t NEWS_STAND_IN_PURPOSE = 90;

void news_stand_in_answer(STAFF* reader, int32_t item_id);
void news_stand_in_view_draw(STAFF* reader, int32_t item_id);
// Called by the screen below a dialog when the dialog has closed: true when it was the stand-in's
// question, which is then settled (on Yes the computer answers the item for the reader).
bool news_stand_in_answered(STAFF* reader, int32_t purpose, intptr_t answer);
// Forgets the questions still open (a new game, tests).
void news_stand_in_reset();
