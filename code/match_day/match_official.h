#pragma once
// The referee inside one match: whether a challenge is a foul, whether a player's own action is an
// offence, the card a foul, an offence or misconduct earns, and whether an attacker is offside.
// He decides by draws weighted by his record's attributes (strictness, tolerance, concentration,
// offside judgement); without a record he still decides, without his misses and reprieves. Every
// decision moves his decision score, which becomes his marks for the match.
#include <cstdint>

class KZ3_MATCH_ENGINE;
class MATCH_PLAYER;
struct OFFICIAL;

// The referee's marks for one match, handed to the officials.
struct REFEREE_MARKS {
  int32_t official_id = -1;
  uint8_t red_cards = 0;
  uint8_t yellow_cards = 0;
  uint8_t mark = 0;  // 1..10
};

// Attribute 1..7 of a referee's record (bytes 36..42), 0 for another number.
int official_attribute(const OFFICIAL* official, int number);

class MATCH_OFFICIAL {
 public:
  MATCH_OFFICIAL() = default;
  MATCH_OFFICIAL(const MATCH_OFFICIAL&) = delete;
  MATCH_OFFICIAL& operator=(const MATCH_OFFICIAL&) = delete;

  // Binds him to the match and his record (or none) and draws his starting score: 5000 without a
  // record, else 7750 down to 5250 by his current ability.
  void setup(KZ3_MATCH_ENGINE* match, OFFICIAL* record);
  // Whether the challenge of `kind` (an action code) by the offender on the victim is a foul:
  // 0 no, 1 a foul, 7 a foul given as an indirect free kick; its class and severity, and whether
  // the victim made the most of it. `context` 108 for a challenge on a pass.
  uint8_t judge_challenge(MATCH_PLAYER* offender, MATCH_PLAYER* victim, int kind, int context,
                          uint8_t* foul_class, int8_t* severity, uint8_t* made_the_most);
  // Whether the player's own action of `kind` is an offence, with its class and severity.
  bool judge_player_offence(MATCH_PLAYER* player, int kind, uint8_t* foul_class, uint8_t* severity);
  // The card for a foul given with `result` (1 or 7; anything else counts nothing): the result
  // becomes 2 caution, 3 second caution, 4 dismissal or 5 grave dismissal; the impact is the
  // temper factor for the offender's side. `reason` is the foul's class, recorded with a card.
  void judge_foul(MATCH_PLAYER* offender, MATCH_PLAYER* victim, uint8_t* result, int reason,
                  int severity, int grave, float* impact, int mark);
  // The same for an offence without a victim (6 for a grave dismissal).
  void judge_offence(MATCH_PLAYER* player, uint8_t* result, int reason, int severity, int grave,
                     float* impact);
  // The attacker of `side` caught offside when the ball is played from row r0 to row r1 (to the
  // receiver, or into space with none); null when nobody is flagged.
  MATCH_PLAYER* judge_offside(int side, int r0, int r1, MATCH_PLAYER* receiver);

  // The card for a player's misconduct of `kind` (1..5 his temper, 6 an incident he was part
  // of): 0 nothing, 2 caution, 3 second caution, 4 dismissal, 9 let go with a word. With
  // `exempt` set he is judged but shown no card. Writes his performance, cautions and card
  // reasons.
  void judge_misconduct(MATCH_PLAYER* player, uint8_t* result, int kind, int exempt);

  KZ3_MATCH_ENGINE* engine = nullptr;
  OFFICIAL* official = nullptr;  // null when the match has no referee
  int16_t score = 0;             // the decision score

 private:
  // How harshly he judges the offender's challenge (0.1..10) and his card bias; an offender
  // already cautioned may be spared some of the severity.
  float harshness(const MATCH_PLAYER& offender, int* severity, bool made_most, int* bias);
};
