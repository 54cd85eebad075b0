#pragma once
// What the match manager's files share: the players set aside from a squad pick, availability for
// a fixture, and the squad-rule repair.
#include <cstdint>

#include "code/database/game_services.h"

class CAPTAIN_STANDINGS;
class KZ3_MATCH_ENGINE;
class MATCH_MANAGER;
struct DATE;
struct FIXTURE;
struct STAFF;

constexpr int SQUAD_LIST_SIZE = 50;
constexpr int SET_ASIDE_SLOTS = 14;

// The players kept out of a squad pick: regulars rested on a first team, the first team's players
// on a reserve side.
struct SET_ASIDE {
  STAFF* players[SET_ASIDE_SLOTS] = {};
  bool contains(const STAFF* person) const;
};

// Importance of the match and rotation against the club's next fixture within seven days: sets
// `important_match` and `rotation_state` (a first team of a computer club only).
void weigh_importance(MATCH_MANAGER& m);
// The players set aside for the side's `rotation_state` (none with rotation state 3); the captain
// is picked with the pick's kept standings when it gives them.
void choose_set_aside(MATCH_MANAGER& m, SET_ASIDE& out, CAPTAIN_STANDINGS* standings = nullptr);
// What the eligibility of every player of a squad list for the fixture reads besides the player,
// looked up once for the list (its rules do not change while a squad is picked).
struct SQUAD_ELIGIBILITY {
  explicit SQUAD_ELIGIBILITY(const FIXTURE* fixture);
  bool known = false;  // false: each player is asked the whole question
  FIXTURE_ELIGIBILITY shared;
};
// Whether the person may play in the fixture: not suspended for its competition, not away with a
// national squad on the date, eligible, and not on loan from this club or its linked club. `away`
// is his answer to the national squad question when a pick asked it for its whole squad list at
// once (null: asked here); `eligibility`, when given, is the list's for the same fixture.
bool available_for_fixture(const MATCH_MANAGER& m, const STAFF* person, const FIXTURE* fixture,
                           const DATE& date, const bool* away = nullptr,
                           const SQUAD_ELIGIBILITY* eligibility = nullptr);
// Repairs a picked squad (size entries) that breaks the fixture's nationality or age rule.
void enforce_squad_rule(MATCH_MANAGER& m, STAFF** squad, STAFF* const* candidates, int count,
                        int32_t options);
// The side's three star players among the candidates, each the database player of the highest
// world and current reputation (the earlier of equals) who is not one of the other two entries of
// `stars` as they stand when he is picked: those picked before him and the previous ones after him.
void choose_star_players(STAFF* const* candidates, int count, STAFF* stars[3]);
// The side's crowd factor: how much the crowd is against it (0 none, up to 10).
int side_crowd_factor(const KZ3_MATCH_ENGINE& engine, int side);
