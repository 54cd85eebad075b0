// The screens that arrange a club's friendlies (the date list of a friendly, a tour or a
// tournament) and answer the invitations to them, opened from the club screen's Fixtures page and
// from the news.
#pragma once
#include <cstdint>

struct CLUB;
struct NATION;
struct STAFF;
struct FRIENDLY_TOUR;
struct FRIENDLY_TOURNAMENT;

// The arrange kind of a tournament (the others are FRIENDLY_AT_HOME, FRIENDLY_AWAY and
// FRIENDLY_TOUR_TYPE).
constexpr int FRIENDLY_ARRANGE_TOURNAMENT = 10;

// The settings of a tournament being arranged (209 bytes, as the dialogs copy it whole).
#pragma pack(push, 1)
struct TOURNAMENT_CONFIG {
  char name[200] = "KZ Cup";
  uint8_t type = 2;        // 1 Cup, 2 League
  uint8_t win_points = 3;  // 3 or 2
  uint8_t separator = 1;   // 1 goal difference, 2 goals for, 3 games won
  int16_t extra_time = 0;  // 0 none, 2 thirty minutes, 128 golden goal
  int16_t decider = 0;     // 0 none, 1 penalties
  int16_t teams = 4;       // 4 or 3
};
#pragma pack(pop)
static_assert(sizeof(TOURNAMENT_CONFIG) == 209, "the tournament settings are 209 bytes");

// The arrange screen's cells.
enum ARRANGE_CELL : int {
  ARRANGE_CLUB = 0,
  ARRANGE_PAGE = 1,
  ARRANGE_DATES = 2,  // owned array of ten DATEs
  ARRANGE_DATE_COUNT = 3,
  ARRANGE_KIND = 4,
  ARRANGE_ROWS = 5,
  ARRANGE_PAGES = 7,
  ARRANGE_NATION = 8,
  ARRANGE_CONFIG = 9,      // owned TOURNAMENT_CONFIG (tournaments)
  ARRANGE_FIRST_SHOW = 10,  // the configuration until its dialog first opens
};
// Its codes.
enum ARRANGE_CODE : int32_t {
  ARRANGE_BACK_TEN = 1,
  ARRANGE_BACK_ONE = 2,
  ARRANGE_ON_ONE = 3,
  ARRANGE_ON_TEN = 4,
  ARRANGE_CONFIGURE = 5,
  ARRANGE_OPEN_FIXTURE = 6,
  ARRANGE_UNSELECT = 7,
  ARRANGE_SELECT = 8,
  ARRANGE_CANCEL = 9,
  ARRANGE_NEXT = 10,
};

// The date list for a home (3) or away (4) friendly or a tournament (10) as a dialog, or for a
// tour (11) of the nation as a full screen; the error box and nothing opened without a club, a
// tour without a nation or another kind.
void club_screens_open_arrange_friendly(CLUB* club, int kind, NATION* nation);
// Whether the club may tour the nation: a club below friendly level 4 only nations of its own
// national character, below level 5 only nations of its continent.
bool club_screens_may_tour(const CLUB* club, const NATION* nation);
// The chooser of the nation to tour (a dialog), and of the toured nation's clubs for a tour of
// the manager's club (a dialog; the tour is marked as choosing while it is open).
void club_screens_open_tour_nation_chooser(CLUB* club);
void club_screens_open_tour_clubs(FRIENDLY_TOUR* tour);
// The configuration dialog of a tournament being arranged; first: opened by the date list's first
// event, where Cancel abandons the whole arrangement. Ok stores the name bounded to the 25
// characters a tournament keeps, "KZ Cup" for an empty one.
void club_screens_open_tournament_config(TOURNAMENT_CONFIG* config, int first);
void club_screens_tournament_config_ok(TOURNAMENT_CONFIG* config);
// The invitations of a tournament: a dialog for its host's manager (the tournament is marked
// choosing, and waiting when the Fixtures page opened it), else a full screen.
void club_screens_open_invitations(FRIENDLY_TOURNAMENT* tournament, int waiting);
// The answer dialogs of the news's "Respond" on an invitation to a friendly (news 6) or a
// tournament (news 9); the error box when the item is gone.
void club_screens_open_friendly_invitation(STAFF* manager, int32_t item_id);
void club_screens_open_tournament_invitation(STAFF* manager, int32_t item_id);
