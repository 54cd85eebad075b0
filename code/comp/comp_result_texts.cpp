// The 78 texts of a club's knockout tie, the tables that choose one for a tie, and what each text
// names.
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "code/comp/comp_result_internal.h"

namespace result_news {

namespace {

// One cell of a choice table: the text (0: the row does not fit the side), whether it takes the
// stadium clause, and the text told in its place when the fixture names a stadium (0 none).
struct CELL {
  int8_t text = 0;
  bool stadium = false;
  int8_t at_stadium = 0;
};
constexpr CELL S(int text) { return {static_cast<int8_t>(text), true, 0}; }
constexpr CELL P(int text) { return {static_cast<int8_t>(text), false, 0}; }
constexpr CELL NONE{};

// One row: the winner's text by [final][two-legged] and the loser's by [two-legged].
struct ROW {
  CELL won[2][2];
  CELL lost[2];
};
// A row whose winner's texts do not depend on the final.
constexpr ROW row(CELL won_single, CELL won_aggregate, CELL lost_single, CELL lost_aggregate) {
  return {{{won_single, won_aggregate}, {won_single, won_aggregate}}, {lost_single, lost_aggregate}};
}
constexpr ROW final_row(CELL final_single, CELL final_aggregate, CELL won_single, CELL won_aggregate,
                        CELL lost_single, CELL lost_aggregate) {
  return {{{won_single, won_aggregate}, {final_single, final_aggregate}}, {lost_single, lost_aggregate}};
}

// Rows in this order: the outcomes 6, 8, 3, 4, 5, 7, the ratings 6, 2, 3, 5, 7, any other rating.
// A rating that does not fit the side (2 and 3 for a loser, 5 and 7 for a winner) falls to the last
// row, so a beaten club never reads a winner's words.
constexpr int ROWS = 12;
constexpr int OTHER_RATING_ROW = ROWS - 1;
constexpr uint8_t row_outcomes[] = {6, 8, 3, 4, 5, 7};
constexpr int8_t row_ratings[] = {6, 2, 3, 5, 7};

constexpr ROW round_rows[ROWS] = {
    row(P(1), P(1), P(69), P(69)),
    row(P(2), P(2), P(70), P(70)),
    row(S(3), S(3), S(61), S(61)),
    row(S(4), S(4), S(71), S(71)),
    row(S(5), S(5), S(72), S(72)),
    row(S(6), S(6), S(73), S(73)),
    row(S(8), P(7), CELL{63, false, 78}, P(62)),
    row(S(29), P(9), NONE, NONE),
    row(S(30), P(10), NONE, NONE),
    row(NONE, NONE, S(65), P(64)),
    row(NONE, NONE, S(66), P(66)),
    row(S(12), P(11), S(68), P(67)),
};

constexpr ROW next_stage_rows[ROWS] = {
    row(S(15), S(15), S(69), S(69)),
    row(S(16), S(16), S(70), S(70)),
    row(S(17), S(17), S(61), S(61)),
    row(S(18), S(18), S(71), S(71)),
    row(S(19), S(19), S(72), S(72)),
    row(S(20), S(20), S(73), S(73)),
    row(S(22), P(21), S(75), P(74)),
    row(S(24), P(23), NONE, NONE),
    row(S(26), P(25), NONE, NONE),
    row(NONE, NONE, S(65), P(65)),
    row(NONE, NONE, S(66), P(66)),
    row(S(28), P(27), S(68), P(67)),
};

constexpr ROW last_tie_rows[ROWS] = {
    final_row(S(31), S(31), S(32), S(32), S(69), S(69)),
    row(S(33), S(33), S(70), S(70)),
    final_row(S(34), S(34), S(35), S(35), S(61), S(61)),
    final_row(S(36), S(36), S(37), S(37), S(71), S(71)),
    final_row(S(38), S(38), S(39), S(39), S(72), S(72)),
    final_row(S(40), S(40), S(41), S(41), S(73), S(73)),
    final_row(S(44), P(42), S(45), P(43), S(75), P(74)),
    final_row(S(48), P(46), S(49), P(47), NONE, NONE),
    final_row(S(52), P(50), S(30), P(51), NONE, NONE),
    row(NONE, NONE, S(65), P(65)),
    row(NONE, NONE, S(66), P(66)),
    final_row(S(55), P(53), S(56), P(54), S(68), S(67)),
};

const ROW* rows_of(FAMILY family) {
  switch (family) {
    case FAMILY::ROUND: return round_rows;
    case FAMILY::NEXT_STAGE: return next_stage_rows;
    default: return last_tie_rows;
  }
}

CELL cell_of(const ROW& r, const TIE_CASE& tie) {
  return tie.won ? r.won[tie.final][tie.aggregate] : r.lost[tie.aggregate];
}

// The row of the outcome, else of the rating when it fits the side, else the last.
CELL table_cell(const TIE_CASE& tie) {
  const ROW* rows = rows_of(tie.family);
  for (int i = 0; i < static_cast<int>(sizeof row_outcomes); ++i)
    if (tie.outcome == row_outcomes[i]) return cell_of(rows[i], tie);
  for (int i = 0; i < static_cast<int>(sizeof row_ratings); ++i) {
    if (tie.rating != row_ratings[i]) continue;
    CELL cell = cell_of(rows[static_cast<int>(sizeof row_outcomes) + i], tie);
    if (cell.text) return cell;
  }
  return cell_of(rows[OTHER_RATING_ROW], tie);
}

// A series over three matches (not for a next stage): beaten outright, or level and settled by
// the seeding.
TEXT_CHOICE three_match_text(const TIE_CASE& tie) {
  if (!tie.won) return {static_cast<int8_t>(tie.opponent_byte_lower ? 76 : 77), false};
  int beaten = 59;
  if (tie.family == FAMILY::ROUND) beaten = 13;
  else if (tie.final) beaten = 57;
  return {static_cast<int8_t>(tie.club_byte_lower ? beaten : beaten + 1), false};
}

constexpr const char* texts[TEXT_COUNT] = {
    // 1
    "{}<%s - Club Name 1>{} are through to the {}<%s - Round name>{} on away goals after a <%d - Team 1 "
    "goals>-<%d - Team 2 goals> aggregate draw with {}<%s - Club Name>{}.",
    // 2
    "{}<%s - Club Name 1>{} are through to the {}<%s - Round name>{} as the higher seeded team after a "
    "<%d - Team 1 goals>-<%d - Team 2 goals> aggregate draw with {}<%s - Club Name>{}.",
    // 3
    "{}<%s - Club Name 1>{} are through to the {}<%s - Round name>{} with a <%d - Team 1 goals>-<%d - "
    "Team 2 goals> win after extra time against {}<%s - Club Name>{}.",
    // 4
    "{}<%s - Club Name 1>{} are through to the {}<%s - Round name>{} on penalties after a <%d - Team 1 "
    "goals>-<%d - Team 2 goals> draw with {}<%s - Club Name>{}.",
    // 5
    "{}<%s - Club Name 1>{} are through to the {}<%s - Round name>{} on shootouts after a <%d - Team 1 "
    "goals>-<%d - Team 2 goals> draw with {}<%s - Club Name>{}.",
    // 6
    "{}<%s - Club Name 1>{} are through to the {}<%s - Round name>{} on the golden goals rule after a "
    "<%d - Team 1 goals>-<%d - Team 2 goals> draw with {}<%s - Club Name>{}.",
    // 7
    "{}<%s - Club Name 1>{} are through to the {}<%s - Round name>{} after a shock <%d - Team 1 "
    "goals>-<%d - Team 2 goals> aggregate win over {}<%s - Club Name>{}.",
    // 8
    "{}<%s - Club Name 1>{} are through to the {}<%s - round name>{} after a shock <%d - Team 1 "
    "goals>-<%d - Team 2 goals> win over {}<%s - Club Name>{}.",
    // 9
    "{}<%s - Club Name 1>{} are through to the {}<%s - Fixture name>{} after an excellent <%d - Team 1 "
    "goals>-<%d - Team 2 goals> aggregate win over {}<%s - Club Name>{}.",
    // 10
    "{}<%s - Club Name 1>{} are through to the {}<%s - Fixture name>{} after a fine <%d - Team 1 "
    "goals>-<%d - Team 2 goals> aggregate win over {}<%s - Club Name>{}.",
    // 11
    "{}<%s - Club Name 1>{} are through to the {}<%s - round name>{} with a <%d - Team 1 goals>-<%d - "
    "Team 2 goals> aggregate win over {}<%s - Club Name>{}.",
    // 12
    "{}<%s - Club Name 1>{} are through to the {}<%s - round name>{} with a <%d - Team 1 goals>-<%d - "
    "Team 2 goals> win over {}<%s - Club Name>{}.",
    // 13
    "{}<%s - Club Name 1>{} are through to the {}<%s - Round name>{} after beating {}<%s - Club Name>{} "
    "over 3 matches.",
    // 14
    "{}<%s - Club Name 1>{} are through to the {}<%s - Round name>{} by being the higher seeded team "
    "after drawing with {}<%s - Club Name>{} over 3 matches.",
    // 15
    "{}<%s - Club Name 1>{} are through to the next stage on away goals after a <%d - Team 1 goals>-<%d "
    "- Team 2 goals> aggregate draw with {}<%s - Club Name>{}.",
    // 16
    "{}<%s - Club Name 1>{} are through to the next stage as the higher seeded team after a <%d - Team 1 "
    "goals>-<%d - Team 2 goals> aggregate draw with {}<%s - Club Name>{}.",
    // 17
    "{}<%s - Club Name 1>{} are through to the next stage with a <%d - Team 1 goals>-<%d - Team 2 goals> "
    "win after extra time against {}<%s - Club Name>{}.",
    // 18
    "{}<%s - Club Name 1>{} are through to the next stage on penalties after a <%d - Team 1 goals>-<%d - "
    "Team 2 goals> draw with {}<%s - Club Name>{}.",
    // 19
    "{}<%s - Club Name 1>{} are through to the next stage on shootouts after a <%d - Team 1 goals>-<%d - "
    "Team 2 goals> draw with {}<%s - Club Name>{}.",
    // 20
    "{}<%s - Club Name 1>{} are through to the next stage on the golden goals rule after a <%d - Team 1 "
    "goals>-<%d - Team 2 goals> draw with {}<%s - Club Name>{}.",
    // 21
    "{}<%s - Club Name 1>{} are through to the next stage after a shock <%d - Team 1 goals>-<%d - Team 2 "
    "goals> aggregate win over {}<%s - Club Name>{}.",
    // 22
    "{}<%s - Club Name 1>{} are through to the next stage after a shock <%d - Team 1 goals>-<%d - Team 2 "
    "goals> win over {}<%s - Club Name>{}.",
    // 23
    "{}<%s - Club Name 1>{} are through to the next round after an excellent <%d - Team 1 goals>-<%d - "
    "Team 2 goals> aggregate win over {}<%s - Club Name>{}.",
    // 24
    "{}<%s - Club Name 1>{} are through to the next stage after an excellent <%d - Team 1 goals>-<%d - "
    "Team 2 goals> win over {}<%s - Club Name>{}.",
    // 25
    "{}<%s - Club Name 1>{} are through to the next stage after a fine <%d - Team 1 goals>-<%d - Team 2 "
    "goals> aggregate win over {}<%s - Club Name>{}.",
    // 26
    "{}<%s - Club Name 1>{} are through to the next stage after a fine <%d - Team 1 goals>-<%d - Team 2 "
    "goals> win over {}<%s - Club Name>{}.",
    // 27
    "{}<%s - Club Name 1>{} are through to the next stage with a <%d - Team 1 goals>-<%d - Team 2 goals> "
    "aggregate win over {}<%s - Club Name>{}.",
    // 28
    "{}<%s - Club Name 1>{} are through to the next stage with a <%d - Team 1 goals>-<%d - Team 2 goals> "
    "win over {}<%s - Club Name>{}.",
    // 29
    "{}<%s - Club Name 1>{} have won in the {}<%s - Fixture name>{} after an excellent <%d - Team 1 "
    "goals>-<%d - Team 2 goals> win over {}<%s - Club Name>{}.",
    // 30
    "{}<%s - Club Name 1>{} have won in the {}<%s - Fixture name>{} after a fine <%d - Team 1 goals>-<%d "
    "- Team 2 goals> win over {}<%s - Club Name>{}.",
    // 31
    "{}<%s - Club Name 1>{} have won the {}<%s - Competition name>{} on away goals after a <%d - Team 1 "
    "goals>-<%d - Team 2 goals> aggregate draw with {}<%s - Club Name>{}.",
    // 32
    "{}<%s - Club Name 1>{} have won in the {}<%s - Fixture name>{} on away goals after a <%d - Team 1 "
    "goals>-<%d - Team 2 goals> aggregate draw with {}<%s - Club Name>{}.",
    // 33
    "{}<%s - Club Name 1>{} have won in the {}<%s - Fixture name>{} as the higher seeded team after a "
    "<%d - Team 1 goals>-<%d - Team 2 goals> aggregate draw with {}<%s - Club Name>{}.",
    // 34
    "{}<%s - Club Name 1>{} have won the {}<%s - Competition name>{} with a <%d - Team 1 goals>-<%d - "
    "Team 2 goals> win after extra time against {}<%s - Club Name>{}.",
    // 35
    "{}<%s - Club Name 1>{} have won in the {}<%s - Fixture name>{} with a <%d - Team 1 goals>-<%d - "
    "Team 2 goals> win after extra time against {}<%s - Club Name>{}.",
    // 36
    "{}<%s - Club Name 1>{} have won the {}<%s - Competition name>{} on penalties after a <%d - Team 1 "
    "goals>-<%d - Team 2 goals> draw with {}<%s - Club Name>{}.",
    // 37
    "{}<%s - Club Name 1>{} have won in the {}<%s - Fixture name>{} on penalties after a <%d - Team 1 "
    "goals>-<%d - Team 2 goals> draw with {}<%s - Club Name>{}.",
    // 38
    "{}<%s - Club Name 1>{} have won the {}<%s - Competition name>{} on shootouts after a <%d - Team 1 "
    "goals>-<%d - Team 2 goals> draw with {}<%s - Club Name>{}.",
    // 39
    "{}<%s - Club Name 1>{} have won in the {}<%s - Fixture name>{} on shootouts after a <%d - Team 1 "
    "goals>-<%d - Team 2 goals> draw with {}<%s - Club Name>{}.",
    // 40
    "{}<%s - Club Name 1>{} have won the {}<%s - Competition name>{} on the golden goals rule after a "
    "<%d - Team 1 goals>-<%d - Team 2 goals> draw with {}<%s - Club Name>{}.",
    // 41
    "{}<%s - Club Name 1>{} have won in the {}<%s - Fixture name>{} on the golden goals rule after a <%d "
    "- Team 1 goals>-<%d - Team 2 goals> draw with {}<%s - Club Name>{}.",
    // 42
    "{}<%s - Club Name 1>{} have won the {}<%s - Competition name>{} after a shock <%d - Team 1 "
    "goals>-<%d - Team 2 goals> aggregate win over {}<%s - Club Name>{}.",
    // 43
    "{}<%s - Club Name 1>{} have won in the {}<%s - Fixture name>{} after a shock <%d - Team 1 "
    "goals>-<%d - Team 2 goals> aggregate win over {}<%s - Club Name>{}.",
    // 44
    "{}<%s - Club Name 1>{} have won the {}<%s - Competition name>{} after a shock <%d - Team 1 "
    "goals>-<%d - Team 2 goals> win over {}<%s - Club Name>{}.",
    // 45
    "{}<%s - Club Name 1>{} have won in the {}<%s - Fixture name>{} after a shock <%d - Team 1 "
    "goals>-<%d - Team 2 goals> win over {}<%s - Club Name>{}.",
    // 46
    "{}<%s - Club Name 1>{} have won the {}<%s - Competition name>{} after an excellent <%d - Team 1 "
    "goals>-<%d - Team 2 goals> aggregate win over {}<%s - Club Name>{}.",
    // 47
    "{}<%s - Club Name 1>{} have won in the {}<%s - Fixture name>{} after an excellent <%d - Team 1 "
    "goals>-<%d - Team 2 goals> aggregate win over {}<%s - Club Name>{}.",
    // 48
    "{}<%s - Club Name 1>{} have won the {}<%s - Competition name>{} after an excellent <%d - Team 1 "
    "goals>-<%d - Team 2 goals> win over {}<%s - Club Name>{}.",
    // 49
    "{}<%s - Club Name 1>{} have won the {}<%s - Fixture name>{} after an excellent <%d - Team 1 "
    "goals>-<%d - Team 2 goals> win over {}<%s - Club Name>{}.",
    // 50
    "{}<%s - Club Name 1>{} have won the {}<%s - Competition name>{} after a fine <%d - Team 1 "
    "goals>-<%d - Team 2 goals> aggregate win over {}<%s - Club Name>{}.",
    // 51
    "{}<%s - Club Name 1>{} have won in the {}<%s - Fixture name>{} after a fine <%d - Team 1 goals>-<%d "
    "- Team 2 goals> aggregate win over {}<%s - Club Name>{}.",
    // 52
    "{}<%s - Club Name 1>{} have won the {}<%s - Competition name>{} after a fine <%d - Team 1 "
    "goals>-<%d - Team 2 goals> win over {}<%s - Club Name>{}.",
    // 53
    "{}<%s - Club Name 1>{} have won the {}<%s - Competition name>{} with a <%d - Team 1 goals>-<%d - "
    "Team 2 goals> aggregate win over {}<%s - Club Name>{}.",
    // 54
    "{}<%s - Club Name 1>{} have won in the {}<%s - Fixture name>{} with a <%d - Team 1 goals>-<%d - "
    "Team 2 goals> aggregate win over {}<%s - Club Name>{}.",
    // 55
    "{}<%s - Club Name 1>{} have won the {}<%s - Fixture name>{} with a <%d - Team 1 goals>-<%d - Team 2 "
    "goals> win over {}<%s - Club Name>{}.",
    // 56
    "{}<%s - Club Name 1>{} have won in the {}<%s - Fixture name>{} with a <%d - Team 1 goals>-<%d - "
    "Team 2 goals> win over {}<%s - Club Name>{}.",
    // 57
    "{}<%s - Club Name 1>{} have won the {}<%s - Competition name>{} after beating {}<%s - Club Name>{} "
    "over 3 matches.",
    // 58
    "{}<%s - Club Name 1>{} have won the {}<%s - Competition name>{} by being the higher seeded team "
    "after drawing with {}<%s - Club Name>{} over 3 matches.",
    // 59
    "{}<%s - Club Name 1>{} have won in the {}<%s - Fixture name>{} after beating {}<%s - Club Name>{} "
    "over 3 matches.",
    // 60
    "{}<%s - Club Name 1>{} have won in the {}<%s - Fixture name>{} by being the higher seeded team "
    "after drawing with {}<%s - Club Name>{} over 3 matches.",
    // 61
    "{}<%s - Club Name 1>{} have lost in the {}<%s - Fixture name>{} with a <%d - Team 1 goals>-<%d - "
    "Team 2 goals> defeat after extra time against {}<%s - Club Name>{}.",
    // 62
    "{}<%s - Club Name 1>{} surprisingly lost in the {}<%s - Fixture name>{} after a <%d - Team 1 "
    "goals>-<%d - Team 2 goals> aggregate defeat by {}<%s - Club Name>{}.",
    // 63
    "{}<%s - Club Name 1>{} were shocked in the {}<%s - Fixture name>{} with a surprising <%d - Team 1 "
    "goals>-<%d - Team 2 goals> defeat at the hands of {}<%s - Club Name>{}.",
    // 64
    "{}<%s - Club Name 1>{} have lost in the {}<%s - Fixture name>{} after a disappointing <%d - Team 1 "
    "goals>-<%d - Team 2 goals> aggregate defeat by {}<%s - Club Name>{}.",
    // 65
    "{}<%s - Club Name 1>{} have lost in the {}<%s - Fixture name>{} after a disappointing <%d - Team 1 "
    "goals>-<%d - Team 2 goals> defeat by {}<%s - Club Name>{}.",
    // 66
    "{}<%s - Club Name 1>{} have lost in the {}<%s - Fixture name>{} after a very disappointing <%d - "
    "Team 1 goals>-<%d - Team 2 goals> defeat by {}<%s - Club Name>{}.",
    // 67
    "{}<%s - Club Name 1>{} have lost in the {}<%s - Fixture name>{} with a <%d - Team 1 goals>-<%d - "
    "Team 2 goals> aggregate defeat by {}<%s - Club Name>{}.",
    // 68
    "{}<%s - Club Name 1>{} have lost in the {}<%s - Fixture name>{} with a <%d - Team 1 goals>-<%d - "
    "Team 2 goals> defeat by {}<%s - Club Name>{}.",
    // 69
    "{}<%s - Club Name 1>{} have lost in the {}<%s - Fixture name>{} on away goals after a <%d - Team 1 "
    "goals>-<%d - Team 2 goals> aggregate draw with {}<%s - Club Name>{}.",
    // 70
    "{}<%s - Club Name 1>{} have lost in the {}<%s - Fixture name>{} as the lower seeded team after a "
    "<%d - Team 1 goals>-<%d - Team 2 goals> aggregate draw with {}<%s - Club Name>{}.",
    // 71
    "{}<%s - Club Name 1>{} have lost in the {}<%s - Fixture name>{} on penalties after a <%d - Team 1 "
    "goals>-<%d - Team 2 goals> draw with {}<%s - Club Name>{}.",
    // 72
    "{}<%s - Club Name 1>{} have lost in the {}<%s - Fixture name>{} on shootouts after a <%d - Team 1 "
    "goals>-<%d - Team 2 goals> draw with {}<%s - Club Name>{}.",
    // 73
    "{}<%s - Club Name 1>{} have lost in the {}<%s - Fixture name>{} on the golden goals rule after a "
    "<%d - Team 1 goals>-<%d - Team 2 goals> draw with {}<%s - Club Name>{}.",
    // 74
    "{}<%s - Club Name 1>{} have lost in the {}<%s - Fixture name>{} after a shock <%d - Team 1 "
    "goals>-<%d - Team 2 goals> aggregate defeat by {}<%s - Club Name>{}.",
    // 75
    "{}<%s - Club Name 1>{} have lost in the {}<%s - Fixture name>{} after a shock <%d - Team 1 "
    "goals>-<%d - Team 2 goals> defeat by {}<%s - Club Name>{}.",
    // 76
    "{}<%s - Club Name 1>{} have lost in the {}<%s - Fixture name>{} to {}<%s - Club Name>{} over 3 "
    "matches.",
    // 77
    "{}<%s - Club Name 1>{} have lost in the {}<%s - Fixture name>{} by being the lower seeded team "
    "after drawing with {}<%s - Club Name>{} over 3 matches.",
    // 78
    "{}<%s - Club Name 1>{} surprisingly lost in the {}<%s - Fixture name>{} after a shock <%d - Team 1 "
    "goals>-<%d - Team 2 goals> defeat by {}<%s - Club Name>{} at {}<%s - Stadium Name>{}.",
};

bool in(int text, std::initializer_list<int> list) {
  for (int t : list)
    if (t == text) return true;
  return false;
}

}  // namespace

TEXT_CHOICE choose_text(const TIE_CASE& tie) {
  if (tie.three_matches && tie.family != FAMILY::NEXT_STAGE) return three_match_text(tie);
  CELL cell = table_cell(tie);
  if (tie.at_stadium && cell.at_stadium) return {cell.at_stadium, false};
  return {cell.text, cell.stadium && tie.at_stadium};
}

SECOND_NAME second_name_of(int text) {
  if (text <= 14) return SECOND_NAME::ROUND;
  if (text <= 28) return SECOND_NAME::NONE;
  if (text == 55) return SECOND_NAME::COMPETITION_WITH_FIXTURE_GRAMMAR;
  if (in(text, {31, 34, 36, 38, 40, 42, 44, 46, 48, 50, 52, 53, 57, 58})) return SECOND_NAME::COMPETITION;
  return SECOND_NAME::FIXTURE;
}

bool has_score(int text) { return !in(text, {13, 14, 57, 58, 59, 60, 76, 77}); }

bool opponent_goals_first(int text) { return (text >= 61 && text <= 68) || in(text, {74, 75, 78}); }

bool links_competition_name(int text) {
  return text == 55 || (second_name_of(text) == SECOND_NAME::COMPETITION && text != 57 && text != 58);
}

const char* text_template(int text, bool stadium, char* buffer, int length) {
  if (text < 1 || text > TEXT_COUNT || !buffer || length <= 0) return "";
  const char* words = texts[text - 1];
  if (!stadium) return words;
  // The stadium clause goes before the final full stop.
  const int body = static_cast<int>(std::strlen(words)) - 1;
  std::snprintf(buffer, static_cast<size_t>(length), "%.*s at {}<%%s - Stadium Name>{}.", body, words);
  return buffer;
}

}  // namespace result_news
