#pragma once
// How one match moves reputations. A person's home, current and world reputation (1..10000) move
// towards what his match rating is worth against the average rating, by steps that shrink as the
// reputation grows and grow with the match's weight (its competition's reputation, the opponent's
// standing, a major tournament); big games carry floors for outstanding ratings against strong
// opponents, and one match never moves a value by more than a band around it.
#include <cstdint>

class KZ3_MATCH_ENGINE;
class MATCH_MANAGER;
class MATCH_PLAYER;
struct CLUB;
struct FIXTURE;
struct STAFF;

// One player's reputations after a match with the rating: into the match player's three fields,
// or (without one, the contracts' pass over squad members who did not play) straight into his
// playing record; his form takes a step too. `quick` picks the quick-mode rating average;
// `with_floor` keeps a good rating from costing reputation.
void player_match_reputation(MATCH_PLAYER* match_player, STAFF* person, const CLUB* own, const CLUB* other,
                             const FIXTURE* fixture, float rating, uint8_t quick, uint8_t with_floor);
// The side manager's reputations after a match with the team rating, into the match manager's
// three fields; nothing without a manager with non-playing data.
void manager_match_reputation(MATCH_MANAGER* manager, const CLUB* own, const CLUB* other, const FIXTURE* fixture,
                              float rating, uint8_t quick, uint8_t with_floor);
// The side's club reputation after a match with the team rating, into the engine's
// `club_reputation` of the side.
void club_match_reputation(KZ3_MATCH_ENGINE* engine, int side, float rating, uint8_t quick, uint8_t with_floor);
