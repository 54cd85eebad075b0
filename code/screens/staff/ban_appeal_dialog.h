// The appeal against a ban, behind the "Appeal" of a ban's news item: a No/Yes question whose Yes
// hands the appeal to the board's decision and marks the item appealed.
#pragma once
#include <cstdint>

struct STAFF;

// Opens the question for the reader's stored ban item; a missing reader or item is the error box.
void ban_appeal_open(STAFF* reader, int32_t item_id);
