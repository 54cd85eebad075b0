#pragma once
// One person's pass of the people update: who he is, his club and his contract with it, shared
// by the steps of the update.
#include <cstdint>

#include "framework/random_draw.h"

// The grievances of a homesick player and of one settling abroad: an admired compatriot eases them.
constexpr uint32_t HOMESICK_GRIEVANCES = 0x20 | 0x20000;

struct CLUB;
struct NATION;
struct STAFF;
struct STAFF_CONTRACT;

// His injury as the steps of his day first ask it. The first ask brings his fitness record up to
// date; nothing in his day changes his injury after that, so later asks read what it answered.
struct INJURY_SEEN {
  bool state_asked = false;
  bool current_asked = false;
  bool injured = false;  // he has a current injury
  int state = 0;
  int recovery = 0;      // its days to full recovery
};

struct PERSON_DAY {
  STAFF* person;
  CLUB* club;                 // his club; null when clubless
  STAFF_CONTRACT* contract;   // his contract with that club, or null
  // The team-mate he looks up to, worked out only while his contract holds one of the
  // HOMESICK_GRIEVANCES: nothing else of him is read than whether he is a compatriot, and only for
  // those grievances. `admires` tells whether there is one at all.
  STAFF* admired = nullptr;
  int day;                    // the day of the year
  int patience = 0;           // p of the unrest steps
  bool admires = false;
  INJURY_SEEN injury{};
};

// The steps of a visited player (the unrest, the grievances, the wishes and the stories).
void people_unrest(PERSON_DAY& d);
void people_reactions(PERSON_DAY& d);
// The steps every player goes through: feelings, settling, feuds, stories and the rest.
void people_grievance_upkeep(PERSON_DAY& d);
void people_contract_wishes(PERSON_DAY& d);
// Feelings towards his club and people: for a player with a contract at a club whose one chance in
// 50 of the day came up (the walk asks the gate and its draw).
void people_feelings(PERSON_DAY& d);
void people_settling(PERSON_DAY& d);
// Language and homesickness at a foreign club: for a player with a contract at a club of a nation
// neither his own nor his second (the walk tells the club abroad).
void people_foreign_club(PERSON_DAY& d);
// Language learning for anybody with a contract below level 10.
void people_learn_language(PERSON_DAY& d);
// Reputation lost while unattached: for a person without a club by contract and without one on his
// staff record (the walk tells him).
void people_unattached(PERSON_DAY& d);
// A knock in training.
void people_training_knock(PERSON_DAY& d);
// Other clubs' interest.
void people_interest(PERSON_DAY& d);

// Helpers of the steps.
// One chance in n (n 0 or below: the draw's rule for such bounds).
inline bool chance_in(int n) { return utils_random(n) == 0; }
// His injury state: 0 fit, 1 in light training, OUT_INJURED out; the first ask of a day brings
// his fitness record up to date, later asks that day read the answer kept in his day (with
// KZ_CHECK_PERSON_DAY set, they ask again and the run ends with an error box on a difference).
constexpr int OUT_INJURED = 2;
int injury_state(PERSON_DAY& d);
bool out_injured(PERSON_DAY& d);
// Whether his current injury keeps him out for at least `days` more days.
bool injured_for(PERSON_DAY& d, int days);
// The league games the club has played, NO_LEAGUE_GAMES when no league keeps a standing of it.
// Within a day's walk each club is asked once and its players read the answer kept (with
// KZ_CHECK_PERSON_DAY set, asked again, and the run ends with an error box on a difference).
constexpr int32_t NO_LEAGUE_GAMES = INT32_MAX;
int32_t club_league_games(const CLUB* club);
// Whether the two nations share a language.
bool nations_share_language(const NATION* a, const NATION* b);
// Whether he is part of an agreed transfer that completes later.
bool agreed_move(const STAFF* person);
// Whether the club is run by a human manager.
bool human_club(const CLUB* club);
