#pragma once
// Taking and resuming control: a manager being created takes over a club or national side (Take
// Control, `appoint_human_manager`); a manager who is locked out or away on holiday comes back
// through Resume Control, or Enter Password when he has a password.
#include <cstddef>
#include <cstdint>

struct CLUB;
struct STAFF;

// Pushes Take Control for the club (the current player's manager takes it over).
void open_take_control(CLUB* club);
// Makes the human manager the side's manager: the side's (or its linked club's) manager leaves,
// for a main national side also a computer manager of the second side; his reputations follow the
// side's (current and home r / 10 + 3000, world 0.4 r + 750) and the attribute after
// determination becomes 20. 1, or 0 when either is missing.
int appoint_human_manager(STAFF* manager, CLUB* side);
// The Resume Control confirmation and the Enter Password dialog for a manager.
void open_resume_control(STAFF* manager);
void open_enter_password(STAFF* manager);
// Clears the lock and the holiday and gives the manager this PC's player slot (or a further
// entry on it).
void resume_control(STAFF* manager);
// Gives the manager this PC's player slot when it has none, else a further entry on it, with the
// game's player callbacks.
void attach_manager_to_pc(STAFF* manager);
// A loaded game's active managers: one without a password (outside a network game) joins this PC;
// the others, unless on holiday, are locked until they resume control. True when a manager is
// locked, or when one with a password is on holiday.
bool attach_loaded_managers();

// The installation's master password: a settings key holding only a salted hash of it (empty: none).
// It opens every manager's resume when set; it is never saved in games.
constexpr const char* MASTER_PASSWORD_KEY = "MasterPasswordHash";
bool master_password_configured();
// Whether the attempt is the master password; the attempt's buffer is wiped afterwards.
bool master_password_check(char* attempt, size_t attempt_size);
// Stores the hash of the text as the master password (an empty text removes it); false when the
// settings could not be written.
bool master_password_set(const char* text);

void take_control_draw();
int32_t take_control_events(int16_t event);
void enter_password_draw();
int32_t enter_password_events(int16_t event);
void resume_control_draw();
int32_t resume_control_events(int16_t event);
