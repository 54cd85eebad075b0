// The confirmation that sends an injured player for treatment (faith healer, physiotherapy or
// surgery, chosen by his recurring injury) or on two weeks' leave of absence.
#pragma once
#include <cstdint>

struct STAFF;

// Treatments, as the injury types the injury manager starts.
constexpr int TREATMENT_FAITH_HEALER = 77;
constexpr int TREATMENT_PHYSIOTHERAPY = 78;
constexpr int TREATMENT_SURGERY = 79;
constexpr int TREATMENT_LEAVE = 81;

// The treatment his recurring injury calls for (the faith healer when he has none that another
// treatment mends), or the leave; and its fee (none for the leave).
int treatment_code(const STAFF* player, bool leave);
int32_t treatment_fee(int code);

// Opens the dialog for a player with a club (the profile's "treatment" and "leave of absence"
// actions); nothing for a missing player or one without a club. Yes books the fee and starts the
// treatment when the manager at the window still runs the player's club.
void treatment_dialog_open(STAFF* player, bool leave);
