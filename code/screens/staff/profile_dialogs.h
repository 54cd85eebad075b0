// The small screens that belong to the profile: the player comparison screen and the notice that
// two players must be chosen first, the "Player Nickname" dialog and the scouting question.
#pragma once
#include <cstdint>

struct GAME_HOOKS;
struct STAFF;

// Command codes of the dialogs.
enum PROFILE_DIALOG_CODE : int32_t {
  NICKNAME_FIELD = 50,
  NICKNAME_OK = 51,
  NICKNAME_CANCEL = 52,
  NICKNAME_REMOVE = 53,
  SCOUT_REQUEST_NO = 54,
  SCOUT_REQUEST_YES = 55,
  COMPARE_NOTICE_OKAY = 56,
};
// The nickname buffer: 25 characters and the terminator; the field takes 24.
constexpr int NICKNAME_BUFFER = 26;
constexpr int NICKNAME_FIELD_LIMIT = 24;

// Pushes the comparison screen when the manager's first comparison player is set or `forced`;
// otherwise the error box.
void staff_screens_open_compare(int forced);
void staff_screens_draw_compare();
int32_t staff_screens_handle_compare(int16_t event);
// The notice, as a dialog.
void staff_screens_open_compare_notice();

// The nickname dialog for the person: the manager's nickname for him, else his common name.
void staff_screens_open_nickname(STAFF* person);
// The scouting question: form 1 assess him now, 0 watch him when a scout becomes free.
void staff_screens_open_scout_request(STAFF* person, int form);

// The hooks the comparison fills, and the stand-ins for the shortlist and comparison choices
// until the transfer screens confirm them.
void staff_screens_fill_compare_hooks(GAME_HOOKS& hooks);
