#pragma once
// The words of a knockout tie's and a group's outcome for one club: how good the result was (the
// rating stored with the fate news), the news body of the tie (through to the next round or stage,
// won the competition or the tie, or out; on away goals, as the higher seed, after extra time, on
// penalties or shootouts, on golden goals, over three matches, or after a shock, excellent, fine,
// disappointing or very disappointing result), its headline, and the group texts. Each builder fills
// a composite text with links on the names (clubs 2005, competition 2000, the played match 2003,
// a group 2021).
#include <cstdint>

class COMP_TEXT;
struct CLUB;
struct CLUB_COMP;
struct FIXTURE;
struct NEWS_ITEM;

// Result ratings.
constexpr int8_t RESULT_BIG_WIN = 1;
constexpr int8_t RESULT_EXCELLENT = 2;
constexpr int8_t RESULT_FINE = 3;
constexpr int8_t RESULT_ORDINARY = 4;
constexpr int8_t RESULT_DISAPPOINTING = 5;
constexpr int8_t RESULT_SHOCK = 6;
constexpr int8_t RESULT_VERY_DISAPPOINTING = 7;

// next_round_code of a winner that goes on to another stage.
constexpr int16_t RESULT_NEXT_STAGE = -2;

// How good the result was for the club (a club that is not the home club counts as the away
// club), from the goals (aggregate, else after extra time, else full time) and the two clubs'
// reputations. Ordinary for a missing club or fixture.
int8_t comp_result_rating(const CLUB* club, const FIXTURE* fixture);

// The news body of the club's tie. next_round_code names the round the winner goes on to (1 or
// more), RESULT_NEXT_STAGE a next stage, any other value no next round (the last tie of a cup).
// The club lost when fate_type is 2, 4 or 255. 1 when written; 0 (error box) without a text, a
// fixture, its competition or either club, or when the club does not play in the fixture.
int comp_result_news(int32_t club_index, const FIXTURE* fixture, int8_t rating, uint8_t fate_type,
                     int16_t next_round_code, COMP_TEXT* text);
// The headline of the same event; 1 when written, 0 (error box) as comp_result_news.
int comp_final_news(int32_t club_index, const FIXTURE* fixture, uint8_t fate_type, COMP_TEXT* text);
// A club qualifying (fate 6 or 7) or failing to qualify (254) from a group: the news body
// (long_flag nonzero) or the headline. Any other fate writes nothing and leaves the text as it
// was. 1 when written or nothing was due; 0 (error box) without a text, the club or competition.
int comp_group_news(int32_t club_index, int16_t group_code, const CLUB_COMP* comp, uint8_t fate_type,
                    int long_flag, COMP_TEXT* text);

// The text of a tie's fate news item (0 club, 1 competition, 2 fate, 3 rating, 5-22 the fixture,
// 23 the next round code): the body (long_form nonzero) or the headline. 1 when written.
int comp_tie_fate_text(const NEWS_ITEM& item, int long_form, COMP_TEXT* out);
