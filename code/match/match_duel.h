#pragma once
// The duel for a ball that has just come to a player (a pass received, or the ball at the moment
// he passes it): the opposing side's challenge, the referee's look at both players, the foul
// settled with its restart and commentary, and the outcome with both players' figures.
#include <cstdint>

class KZ3_MATCH_ENGINE;
class MATCH_PLAYER;

// Whose ball the duel is for: the figures of a won ball differ between a pass received, a ball
// shielded by its holder, a run with the ball and a shot as it is struck.
enum DUEL_KIND { DUEL_RECEIVE, DUEL_HOLD, DUEL_RUN, DUEL_SHOT };

struct DUEL {
  DUEL_KIND kind = DUEL_RECEIVE;
  MATCH_PLAYER* holder = nullptr;      // the player with the ball
  MATCH_PLAYER* challenger = nullptr;  // null: nobody went in
  int16_t holder_code = 0;             // the holder's action code
  int attack = 0;                      // the holder's value
  int16_t challenge = 0;               // the challenger's value (0 without one)
  uint8_t code = 0;                    // the challenge code
  int8_t holder_ticks = 0;             // the ticks the challenge ties the holder up
  int8_t challenger_ticks = 0;
  uint8_t clear_chance = 0;
  int challenge_flag = 0;  // moves the goalkeeper's threshold for a shot at a keeper out of place
  uint8_t went_down = 0;  // the referee saw the fouled player make the most of it
  int state = 0;          // the ball's state as the ball arrived
  bool chance = false;    // a run that was a chance (its key tackle counts for the challenger)
  bool ran_clean = false;  // the won ball ran loose and play went on
  // A dismissal for the challenger's foul may be noted for after the match (a run, a release).
  bool notes_rough_foul = false;
  // The challenger got to the ball first whatever the values say (the pass stopped at release).
  bool challenger_beats_holder = false;
};

enum DUEL_FOUL { DUEL_NO_FOUL, DUEL_FOUL_HELD, DUEL_FOUL_GIVEN };

// The opposing side's challenge on the holder for his action (`context` names it to the referee),
// recorded for its injuries; false when nobody goes in.
bool duel_challenge(KZ3_MATCH_ENGINE& e, DUEL& d);
// The referee judges the challenger's challenge on the holder (`holder_offends` false) or the
// holder's action on the challenger: a foul is held for advantage one time in `advantage_odds`
// (never on a clear chance for the challenger's foul), else settled at once.
DUEL_FOUL duel_foul(KZ3_MATCH_ENGINE& e, DUEL& d, bool holder_offends, int context,
                    int advantage_odds);
// An offence of the holder's own action judged at once (no victim), settled like a foul.
void duel_offence(KZ3_MATCH_ENGINE& e, DUEL& d, uint8_t level, uint8_t severity, float factor);
// The challenger's share of the duel; when the holder's value did not beat his, he wins the ball
// (or, with a goalkeeper's catch, it may get away). True when the challenger won the ball or it
// ran loose, false when the holder keeps it.
bool duel_challenger_share(KZ3_MATCH_ENGINE& e, DUEL& d);
// The two halves of the share: the challenger's commitment (his code, the challenge counted and
// its cost), and his winning of the ball.
void duel_challenger_commits(DUEL& d);
void duel_challenger_wins(KZ3_MATCH_ENGINE& e, DUEL& d);
// The zone three rows towards the goal the player attacks, at column 4.
void turn_to_attack(MATCH_PLAYER& p);
