// The human manager's job confirmations: resigning from his club or national side, and answering
// a club's offer of its manager's job (the "Respond" of the offer's news item). Each is a No/Yes
// dialog whose Yes acts on the job market at once.
#pragma once
#include <cstdint>

struct CLUB;
struct STAFF;

// "Resign as manager of ... ?" for the side the current player's manager holds.
void job_dialog_open_resign(CLUB* side);
// "Accept the position as manager of ... ?" for the offer item of the manager's news; a missing
// manager or item is the error box and opens nothing.
void job_dialog_respond_offer(STAFF* manager, int32_t item_id);
