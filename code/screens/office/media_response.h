// The Select Media Response dialog: a human manager reads what the press (or a pundit) said about
// his player or his club and answers with one of two lines or "No Comment"; Ok stores the answer
// in the news item and the press's story and plays out its consequences.
#pragma once
#include <cstdint>

struct STAFF;

// Opens the dialog for the press item of the manager's news (the news's "Respond"); a missing
// manager or item is the error box and opens nothing.
void media_response_open(STAFF* manager, int32_t item_id);
// The dialog's draw callback and its event handler (clicked object, -1 for keys).
void media_response_draw();
int32_t media_response_event(int16_t object);

// The text of answer 1 or 2 to a story with the code (any other answer: "No Comment") into a
// buffer of at least 15 bytes; 0 and nothing written for a smaller one.
int media_response_option_text(int code, int answer, char* buffer, int length);

// What a dialog text names besides its fixed words.
enum MEDIA_RESPONSE_SUBJECT : int {
  MEDIA_SUBJECT_NONE = 0,
  MEDIA_SUBJECT_PLAYER,     // the player the story is about
  MEDIA_SUBJECT_NATION,     // the club, a national side, by its short name
  MEDIA_SUBJECT_CONTINENT,  // the continent of the club's nation
};
struct MEDIA_RESPONSE_TEXT {
  const char* text;  // the English template
  MEDIA_RESPONSE_SUBJECT subject;
  bool names_person;  // the first name slot is the person's (player or pundit)
};
// The dialog text of a story with the code: the press's form, or with a pundit named (a club
// story) his form.
MEDIA_RESPONSE_TEXT media_response_story_text(int code, bool pundit_named);
