// The style phrase of a player's strength word: the first row of his kind whose bits he has.
#include <cstdint>

#include "code/database/db_tables.h"
#include "code/database/player_profile.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"

namespace {

constexpr const char* SOURCE = "Database.cpp";
constexpr int NEEDED_LENGTH = 30;

// One phrase: the bits the strength word must hold, an extra rule on (id + word), the position
// set bits that must be absent, and the grammar code answered in Italian (or in every language).
struct STYLE_ROW {
  uint32_t needs;
  int modulus;  // 0: no rule; else (id + word) mod modulus must be 1
  const char* phrase;
  int code;
  bool every_language = false;
  POSITION_FLAGS absent_positions = 0;
};

constexpr STYLE_ROW ATTACKER_ROWS[] = {
    {PROFILE_SCORING_RATE | PROFILE_ACCURATE_SHOOTER | PROFILE_PACE, 0, "deadly attacker", 1},
    {PROFILE_SCORING_RATE | PROFILE_PACE, 3, "pacey hitman", 1},
    {PROFILE_SCORING_RATE | PROFILE_PACE, 0, "pacey goalscorer", 1},
    {PROFILE_SCORING_RATE | PROFILE_ACCURATE_SHOOTER, 0, "goalpoacher", 4},
    {PROFILE_SCORING_RATE, 4, "hitman", 1},
    {PROFILE_SCORING_RATE, 0, "prolific striker", 3},
    {PROFILE_OFF_THE_BALL | PROFILE_WORK_RATE, 0, "dynamic forward", 4},
    {PROFILE_PACE | PROFILE_JUMPING, 0, "powerhouse forward", 4},
    {PROFILE_JUMPING, 0, "powerful forward", 4},
    {PROFILE_TECHNIQUE | PROFILE_PASSING, 0, "creative forward", 4},
    {PROFILE_DRIBBLING, 0, "exciting forward", 4},
    {PROFILE_TECHNIQUE, 0, "skilful attacker", 1},
};

constexpr STYLE_ROW MIDFIELD_ROWS[] = {
    {PROFILE_SCORING_RATE | PROFILE_TACKLER | PROFILE_PASSING, 0, "inspirational midfielder", 0, true},
    {PROFILE_SCORING_RATE, 0, "free-scoring midfielder", 0, true},
    {PROFILE_PASSING, 0, "playmaker", 1, false, POSITION_RIGHT | POSITION_LEFT},
    {PROFILE_TACKLER, 0, "ball-winner", 1},
    {PROFILE_OFF_THE_BALL | PROFILE_WORK_RATE | PROFILE_STAMINA, 0, "dynamic midfielder", 1},
    {PROFILE_WORK_RATE, 0, "hard working midfielder", 1},
    {PROFILE_CONSISTENT, 0, "reliable midfielder", 1},
    {PROFILE_PACE, 0, "pacey midfielder", 1},
};

constexpr STYLE_ROW FULL_BACK_ROWS[] = {
    {PROFILE_PACE, 0, "pacey full-back", 1},
    {PROFILE_DRIBBLING, 0, "exciting full-back", 1},
};

constexpr STYLE_ROW CENTRE_BACK_ROWS[] = {
    {PROFILE_PACE, 0, "pacey defender", 1},
    {PROFILE_TECHNIQUE | PROFILE_PASSING, 0, "cultured defender", 1},
};

constexpr STYLE_ROW VETERAN = {0, 0, "veteran", 4};
constexpr STYLE_ROW ROOKIE = {0, 0, "rookie", 4};

bool row_matches(const STYLE_ROW& row, int64_t id, uint32_t word, POSITION_FLAGS positions) {
  if ((word & row.needs) != row.needs || (positions & row.absent_positions)) return false;
  return row.modulus == 0 || (id + word) % row.modulus == 1;
}

template <size_t N>
const STYLE_ROW* first_match(const STYLE_ROW (&rows)[N], int64_t id, uint32_t word, POSITION_FLAGS positions) {
  for (const STYLE_ROW& row : rows) {
    if (row_matches(row, id, word, positions)) return &row;
  }
  return nullptr;
}

// Veterans and rookies: outfield players only, by the age and caps of the person.
const STYLE_ROW* age_row(int32_t id, uint32_t word) {
  if (id < 0 || id >= db_staff_count || (word & PROFILE_GOALKEEPER)) return nullptr;
  const STAFF& person = db_staff[id];
  if (person.age > 33 + id % 3) return &VETERAN;
  const bool uncapped = person.caps == 0;
  if ((int64_t{id} + word) % 3 == 0 && person.age < 18 + id % 3 && uncapped) return &ROOKIE;
  return nullptr;
}

const STYLE_ROW* style_row(int32_t id, POSITION_FLAGS positions, uint32_t word) {
  if (word & PROFILE_ATTACKER) return first_match(ATTACKER_ROWS, id, word, positions);
  if (positions & POSITION_MIDFIELDER) return first_match(MIDFIELD_ROWS, id, word, positions);
  if ((word & PROFILE_FULL_BACK) && !(word & PROFILE_CENTRE_BACK)) {
    return first_match(FULL_BACK_ROWS, id, word, positions);
  }
  if (word & PROFILE_CENTRE_BACK) return first_match(CENTRE_BACK_ROWS, id, word, positions);
  return age_row(id, word);
}

}  // namespace

uint8_t player_style_description(int32_t staff_id, POSITION_FLAGS positions, uint32_t strengths, char* out,
                                  int16_t length, uint8_t grammar) {
  if (!out || length < NEEDED_LENGTH) {
    error_report(SOURCE, 21432);
    return 0;
  }
  if (current_language() == LANGUAGE_SPANISH) grammar = 1;
  const STYLE_ROW* row = style_row(staff_id, positions, strengths);
  if (!row) return grammar;
  lang_format(out, static_cast<size_t>(length), row->phrase);
  if (row->every_language || current_language() == LANGUAGE_ITALIAN) return static_cast<uint8_t>(row->code);
  return grammar;
}
