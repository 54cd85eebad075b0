// How a computer manager answers the press and what his answer brings. Until the press relations
// exist he gives "No Comment" (3) to every story and the answer brings nothing.
#pragma once

struct CLUB;
struct STAFF;

struct MEDIA_ANSWERS {
  // The manager's answer to a story about the person with the code: 1, 2 or 3.
  int (*manager_response)(STAFF* manager, STAFF* person, int code) = [](STAFF*, STAFF*, int) { return 3; };
  // The consequences of the answer for the player and the club, and for a club story.
  void (*story_consequences)(STAFF* person, CLUB* club, int code, int response) = [](STAFF*, CLUB*, int, int) {};
  void (*club_story_consequences)(CLUB* club, int code, int response, STAFF* person) = [](CLUB*, int, int, STAFF*) {};
};
extern MEDIA_ANSWERS media_answers;
