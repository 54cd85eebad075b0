// The human manager's ultimatum to his board: the "Ultimatum" of a refused request's news opens a
// No/Yes confirmation whose Yes puts the demand to the board.
#pragma once
#include <cstdint>

struct STAFF;

// Opens the confirmation for the 6022 item of the manager's news; nothing without a club, the
// error box for a missing item.
void ultimatum_news_action(STAFF* manager, int32_t item_id);
