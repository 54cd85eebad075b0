// What the club screen's frame and pages share: the side shown and its cells, whether the slot's
// manager runs it, the pages' draw and event functions, the chooser, the action button and
// the actions, and the messages the screen shows.
#pragma once
#include <cstdint>

struct CLUB;
struct STAFF;

constexpr int16_t CLUB_PAGE_FONT = 3;
constexpr int32_t CLUB_PAGE_LEFT = 110;
constexpr int32_t CLUB_PAGE_RIGHT = 780;

intptr_t club_cell(int cell);
void club_set_cell(int cell, intptr_t value);
// The side of the screen (cell 0, on the club and the history screens), the slot's manager, and
// whether he runs the side.
CLUB* club_screen_club();
STAFF* club_screen_manager();
bool club_screen_runs(const CLUB* club);
// The side's kit colours kept in cells 5 and 6.
uint16_t club_screen_fore();
uint16_t club_screen_back();
// An Ok message in the side's colours.
void club_screen_message(const char* title, const char* subtitle, const char* text);

// Codes of the Next Match and Fixtures pages and the questions of the Fixtures page.
enum CLUB_MATCH_CODE : int32_t {
  CLUB_FIXTURES_SEASON_BACK = 16,
  CLUB_FIXTURES_SEASON_ON = 17,
  CLUB_FIXTURES_CANCEL = 18,
  CLUB_FIXTURES_ARRANGE = 19,
  CLUB_FIXTURES_DATE = 20,
  CLUB_FIXTURES_CANCEL_FIXTURE = 21,
  CLUB_FIXTURES_CANCEL_PROPOSED = 22,
  CLUB_FIXTURES_TOUR = 23,
  CLUB_FIXTURES_TOURNAMENT = 24,
  CLUB_NEXT_MATCH_PROGRESS = 29,
  CLUB_NEXT_MATCH_PAST_MEETINGS = 30,
  CLUB_NEXT_MATCH_EARLIER = 38,
  CLUB_NEXT_MATCH_LATER = 39,
};
constexpr int32_t CLUB_QUESTION_INVITATIONS = 16;  // the invite action hands a tournament back
constexpr int32_t CLUB_QUESTION_TOURNAMENT_MADE = 17;
constexpr int32_t CLUB_QUESTION_CANCEL_FIXTURE = 18;
constexpr int32_t CLUB_QUESTION_CANCEL_PROPOSED = 19;
constexpr int32_t CLUB_QUESTION_CANCEL_TOUR = 20;
constexpr int32_t CLUB_QUESTION_CANCEL_TOURNAMENT = 21;

// Inviting a club to the friendly being arranged: the action's code and its question.
constexpr int32_t CLUB_CODE_INVITE_FRIENDLY = 102;
constexpr int32_t CLUB_CODE_INVITE_TOUR = 103;
constexpr int32_t CLUB_CODE_UNINVITE_TOURNAMENT = 104;
constexpr int32_t CLUB_CODE_INVITE_TOURNAMENT = 105;
constexpr int32_t CLUB_QUESTION_INVITE_FRIENDLY = 12;
constexpr int32_t CLUB_QUESTION_INVITE_TOUR = 13;
constexpr int32_t CLUB_QUESTION_UNINVITE_TOURNAMENT = 14;
constexpr int32_t CLUB_QUESTION_INVITE_TOURNAMENT = 15;
// The "Invite Club" button when the manager is choosing an opponent this club may be; false when
// none applies. Its click asks (or says the club is unavailable), and the answer invites it.
bool club_screens_add_invite_button(CLUB* club);
int32_t club_screens_invite(CLUB* club, int32_t code);
bool club_screens_answer_invite(CLUB* club, int32_t* result);

// ---- pages (each with the band's top and bottom) ----
void club_empty_band(int32_t top, int32_t bottom);
void club_transfers_page_draw(CLUB* club, int32_t top, int32_t bottom);
// True when the event was the page's, with the loop code in *result.
bool club_transfers_page_events(int32_t code, intptr_t data, int32_t* result);
void club_info_page_draw(int32_t top, int32_t bottom);
void club_squad_page_draw(CLUB* club, int32_t top, int32_t bottom);
bool club_squad_page_events(int16_t event, int32_t code, intptr_t data, int32_t* result);
void club_next_match_page_draw(int32_t top, int32_t bottom);
bool club_next_match_page_events(int16_t event, int32_t code, intptr_t data, int32_t* result);
void club_fixtures_page_draw(int32_t top, int32_t bottom);
bool club_fixtures_page_events(int16_t event, int32_t code, intptr_t data, int32_t* result);
// The "<< Season" and "Season >>" pair at the top left of a page ("Year" for a national side's
// years), each a button with its code when live, else grey text.
void club_season_buttons(int32_t top, bool back, bool on, int32_t back_code, int32_t on_code, bool years);

// ---- around the page ----
// The small chooser button beside the title: the side's other sides, related clubs, its nation's
// side and its written history. `open_code` opens a club, `side_code` switches to a side.
void club_screens_add_club_chooser(CLUB* club, bool with_sides, int32_t open_code, int32_t history_code,
                                   int32_t side_code, bool reserve);
// The one action button (Take Control, Scout Club, Apply for Job); false when none applies.
bool club_screens_add_action_button(CLUB* club);
// The Print button with its menu.
void club_screens_add_print_menu(CLUB* club);
// The actions and the answers of their questions; 0 when the event was none of them.
int32_t club_screens_handle_action(int16_t event, int32_t code, intptr_t data);
// The printout: code 34 and the file screen's answer; true when the event was printing's.
bool club_screens_handle_print(int32_t code, intptr_t data, int32_t* result);
bool club_screens_answer_print(int32_t* result);
