// The award screens: an award of one of the game's award sets with its winners (a year award's
// placings and past winners, the month winners, a team of a period on the pitch), the moves to the
// set's other awards, and the nominations of an award decided by the human managers' vote, where
// an invited manager chooses a candidate and confirms his vote on the candidate's profile. The
// menu bar's award links (2004), the competition screen's Awards entry and the news of an
// invitation to vote open them. Also here: the link rows and drop-down lists that many screens
// hang under a button.
#pragma once
#include <cstdint>

struct AWARD;
struct STAFF;
struct STAFF_COMP;

// Award screen cells: the award shown; for a team award, the record of its history shown (0 the
// latest). Nominations cells: the award; 1 when the viewer may vote and had not when it opened.
enum AWARD_SCREEN_CELL : int { AWARD_CELL_ENTRY = 0, AWARD_CELL_RECORD = 1, AWARD_CELL_VOTING = 1 };

enum AWARD_SCREEN_CODE : int32_t {
  AWARD_CODE_OTHER_COMPETITION = 1,  // the award screen's own codes
  AWARD_CODE_SAME_COMPETITION = 2,
  AWARD_CODE_NOMINATIONS = 3,
  AWARD_CODE_OLDER = 4,
  AWARD_CODE_NEWER = 5,
  NOMINATIONS_CODE_CHOOSE = 1,  // the nominations screen's
  NOMINATIONS_CODE_CANCEL = 2,
};

// A drop-down list area hung under the button of the current player's display; link rows are
// then added to it with SCREEN_MANAGER::add_area_link.
int16_t award_screens_add_dropdown_area(int16_t button);

void award_screens_open(STAFF_COMP* record);
void award_screens_draw();
int32_t award_screens_handle(int16_t event);
// The pages of a year award (from *top, which moves below the latest placings) and of a team award.
void award_screens_draw_year_award(const AWARD& award, int32_t* top, int32_t bottom);
void award_screens_draw_team_award(const AWARD& award, int32_t top, int32_t bottom);

void award_screens_open_nominations(AWARD* award);
void award_screens_draw_nominations();
int32_t award_screens_handle_nominations(int16_t event);
// The news action of an invitation to vote (parameter 0 the award set, 1 the entry).
void award_screens_news_nominations(STAFF* manager, int32_t item_id);
// Fills the news entries of the invitation to vote (its Nominations button and the shortlist's
// size), and empties them again.
void award_screens_install_news_actions();
void award_screens_remove_news_actions();
