// The actions a human manager takes on a person from his profile: the "Action" drop-down's entries
// under their conditions, and the handler of their command codes (shared with the comparison screen).
#pragma once
#include <cstdint>
#include <vector>

struct STAFF;

// Command codes of the actions.
enum PROFILE_ACTION : int32_t {
  PROFILE_ACT_SQUAD_MOVE = 3,
  PROFILE_ACT_TRANSFER_STATUS = 5,
  PROFILE_ACT_NEW_CONTRACT = 6,
  PROFILE_ACT_TRANSFER_LIST = 7,
  PROFILE_ACT_TRANSFER_UNLIST = 8,
  PROFILE_ACT_RELEASE = 9,
  PROFILE_ACT_SHORTLIST_REMOVE = 10,
  PROFILE_ACT_SHORTLIST_ADD = 11,
  PROFILE_ACT_OFFER_CONTRACT = 12,
  PROFILE_ACT_WITHDRAW_BID = 13,
  PROFILE_ACT_CHANGE_BID = 14,
  PROFILE_ACT_APPROACH_SIGN = 15,
  PROFILE_ACT_APPROACH_BUY = 16,
  PROFILE_ACT_OFFER = 19,
  PROFILE_ACT_APPROACH_LOAN = 22,
  PROFILE_ACT_TRIAL = 23,
  PROFILE_ACT_LOAN_END = 24,
  PROFILE_ACT_LOAN_LIST = 25,
  PROFILE_ACT_LOAN_UNLIST = 26,
  PROFILE_ACT_NATIONAL_ADD = 27,
  PROFILE_ACT_NATIONAL_REMOVE = 28,
  PROFILE_ACT_COUNT_INTERESTED = 29,
  PROFILE_ACT_TERMINATE = 31,
  PROFILE_ACT_REBALANCE = 35,
  PROFILE_ACT_DISCIPLINE = 36,
  PROFILE_ACT_EDIT_NICKNAME = 37,
  PROFILE_ACT_SET_NICKNAME = 38,
  PROFILE_ACT_SCOUT = 41,
  PROFILE_ACT_COACH_REPORT = 42,
  PROFILE_ACT_PHYSIO_REPORT = 43,
  PROFILE_ACT_NOTE = 44,
  PROFILE_ACT_REHABILITATION = 45,
  PROFILE_ACT_LEAVE = 46,
  PROFILE_ACT_COMPARE_FIRST = 47,
  PROFILE_ACT_COMPARE_SECOND = 48,
  PROFILE_ACT_COMPARE = 49,
};

// Dialog purposes whose answers come back to the profile.
constexpr int32_t PROFILE_ASK_VOTE = 24;
constexpr int32_t PROFILE_TOLD_SQUAD_MOVE = 39;
constexpr int32_t PROFILE_TOLD_CONTRACT = 60;
constexpr int32_t PROFILE_TOLD_SCOUTING = 66;

// One line of the menu: an entry, a separator, or one of the comparison entries (which go into
// the "Compare Players" sub-menu, or straight into the menu when it has nothing else).
enum PROFILE_MENU_KIND : uint8_t { PROFILE_MENU_ENTRY = 0, PROFILE_MENU_SEPARATOR = 1, PROFILE_MENU_COMPARE = 2 };
struct PROFILE_MENU_LINE {
  PROFILE_MENU_KIND kind;
  int32_t code;
  intptr_t data;
  char text[200];
};

// The lines of the menu of the person's profile for the manager of the current player slot, in
// their order; `vote_shown` while the "Vote For Award" button stands (then only the comparison).
std::vector<PROFILE_MENU_LINE> profile_action_lines(STAFF* person, bool vote_shown);
// Adds the "Action" button and its drop-down (nothing without any line).
void staff_screens_add_action_menu(STAFF* person, bool vote_shown);

// Acts on an action code for the person (`data` the clicked object's data word); 0 when the code
// is none of the actions. On the comparison screen the comparison's own codes are not actions.
int32_t staff_screens_handle_action(STAFF* person, int32_t code, intptr_t data, bool on_compare);
// Takes the answer of a dialog the actions opened (0 when the answer is none of theirs): the
// vote's Yes records the vote and goes back to the marked screen.
int32_t staff_screens_take_action_answer(STAFF* person);
