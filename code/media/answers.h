// How a manager's answer to the press is reached from the story triggers: the computer manager's
// answer and the consequences of an answer about a person or about a club. Each entry goes to the
// press store (the answer is "No Comment", 3, and brings nothing while there is none); a test may
// put its own entry in place.
#pragma once

struct CLUB;
struct STAFF;

struct MEDIA_ANSWERS {
  // The manager's answer to a story about the person with the code: 1, 2 or 3.
  int (*manager_response)(STAFF* manager, STAFF* person, int code);
  // The consequences of the answer for the player and the club, and for a club story.
  void (*story_consequences)(STAFF* person, CLUB* club, int code, int response);
  void (*club_story_consequences)(CLUB* club, int code, int response, STAFF* person);
};
// The entries that go to the store.
MEDIA_ANSWERS media_store_answers();
extern MEDIA_ANSWERS media_answers;
