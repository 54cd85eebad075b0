#pragma once
// What the tie texts' builder (comp_result_news.cpp) and their table of texts
// (comp_result_texts.cpp) share: the facts of a tie that choose one of the 78 texts, the chosen
// text, and what each text names.
#include <cstdint>

namespace result_news {

constexpr int TEXT_COUNT = 78;

enum class FAMILY : uint8_t { ROUND, NEXT_STAGE, LAST_TIE };

// The facts of the tie from the club's side.
struct TIE_CASE {
  FAMILY family = FAMILY::LAST_TIE;
  bool won = false;
  bool aggregate = false;     // a two-legged tie
  bool final = false;         // the competition's final (round 150, no stage)
  bool three_matches = false;  // a series over three matches
  bool club_byte_lower = false;      // the club's result byte below the opponent's (signed)
  bool opponent_byte_lower = false;  // the opponent's below the club's
  bool at_stadium = false;           // the fixture names a stadium
  uint8_t outcome = 0;
  int8_t rating = 0;
};

// The chosen text (1-78) and whether it is told in its form with the stadium.
struct TEXT_CHOICE {
  int8_t text = 0;
  bool stadium = false;
};
TEXT_CHOICE choose_text(const TIE_CASE& tie);

// The second name a text carries after the club.
enum class SECOND_NAME : uint8_t {
  NONE,         // "next stage" and "next round" texts
  ROUND,        // the round the winner goes on to
  FIXTURE,      // the tie's competition, stage and round
  COMPETITION,  // the competition's long name
  COMPETITION_WITH_FIXTURE_GRAMMAR,
};
SECOND_NAME second_name_of(int text);
// Whether the text has a score, and whether the score puts the opponent's goals first.
bool has_score(int text);
bool opponent_goals_first(int text);
// Whether the competition link goes on the competition's long name in place of the fixture name.
bool links_competition_name(int text);
// The English template of text 1-78 (in its form with the stadium when asked), into buffer.
const char* text_template(int text, bool stadium, char* buffer, int length);

}  // namespace result_news
