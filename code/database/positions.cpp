// Position texts, position sets, titles and descriptions of players.
#include "code/database/positions.h"

#include <cctype>
#include <cstring>
#include <string>

#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"

namespace {

constexpr const char* SOURCE = "Database.cpp";
constexpr int NEEDED_LENGTH = 30;

// The words of one position or side: short template, full name and plain sort letter.
struct POSITION_WORDS {
  const char* short_code;
  const char* full_name;
  const char* sort_letter;
};

enum POSITION_WORD { WORD_GK, WORD_SW, WORD_D, WORD_DM, WORD_M, WORD_AM, WORD_F, WORD_S };

constexpr POSITION_WORDS POSITION_TEXTS[] = {
    {"GK<%s - COMMENT - goalkeeper>", "Goalkeeper", "A"},
    {"SW<%s - COMMENT - sweeper>", "Sweeper", "B"},
    {"D<%s - COMMENT - defender>", "Defender", "C"},
    {"DM<%s - COMMENT - defensive midfielder>", "Defensive Midfielder", "D"},
    {"M<%s - COMMENT - midfielder>", "Midfielder", "E"},
    {"AM<%s - COMMENT - attacking midfielder>", "Attacking Midfielder", "F"},
    {"F<%s - COMMENT - forward>", "Forward<%s - COMMENT - playing position>", "G"},
    {"S<%s - COMMENT - striker>", "Striker", "H"},
};

// Right, left and centre, in the order sides are shown.
constexpr POSITION_WORDS SIDE_TEXTS[] = {
    {"R<%s - COMMENT - right>", "Right", "A"},
    {"L<%s - COMMENT - left>", "Left", "B"},
    {"C<%s - COMMENT - centre>", "Centre", "C"},
};

// A template translated; annotated templates take the empty text as their one argument.
std::string shown(const char* format_template) {
  char text[200];
  return lang_format(text, sizeof text, format_template, "");
}

void copy_bounded(const std::string& text, char* out, int16_t length) {
  size_t n = text.size() < static_cast<size_t>(length - 1) ? text.size() : length - 1;
  std::memcpy(out, text.data(), n);
  out[n] = 0;
}

// Adds a position to the text: short codes or full names joined by "/", or for the sort styles
// the letter of the first position only.
void add_position(std::string& text, const POSITION_WORDS& words, int style) {
  if (style == POSITION_TEXT_SHORT || style == POSITION_TEXT_FULL || style == POSITION_TEXT_NAMES) {
    if (!text.empty()) text += '/';
    text += shown(style == POSITION_TEXT_SHORT ? words.short_code : words.full_name);
  } else if (text.empty()) {
    text += words.sort_letter;
  }
}

// The positions whose ratings reach the threshold; midfield adds one position at most.
std::string positions_at(const PLAYER& p, int t, int style) {
  std::string text;
  if (p.goalkeeper >= t) add_position(text, POSITION_TEXTS[WORD_GK], style);
  if (p.sweeper >= t) add_position(text, POSITION_TEXTS[WORD_SW], style);
  if (p.defender >= t) add_position(text, POSITION_TEXTS[WORD_D], style);
  if (p.defensive_midfielder >= t) {
    add_position(text, POSITION_TEXTS[WORD_DM], style);
  } else if (p.attacking_midfielder >= t && p.midfielder >= t) {
    add_position(text, POSITION_TEXTS[WORD_AM], style);
  } else if (p.midfielder >= t) {
    add_position(text, POSITION_TEXTS[WORD_M], style);
  }
  if (p.attacker >= t) {
    bool forward = p.attacking_midfielder >= t || p.right_side >= t || p.left_side >= t ||
                   p.free_role >= t;
    add_position(text, POSITION_TEXTS[forward ? WORD_F : WORD_S], style);
  }
  return text;
}

// The sides rated 15 or more, in the style: short codes run together, full names joined by "/",
// or the sort letter of the first; the other styles show no side.
std::string sides_of(const PLAYER& p, int style) {
  const uint8_t ratings[] = {p.right_side, p.left_side, p.centre};
  std::string sides;
  for (int i = 0; i < 3; ++i) {
    if (ratings[i] < 15) continue;
    if (style == POSITION_TEXT_SHORT) {
      sides += shown(SIDE_TEXTS[i].short_code);
    } else if (style == POSITION_TEXT_FULL) {
      if (!sides.empty()) sides += '/';
      sides += shown(SIDE_TEXTS[i].full_name);
    } else if (style == POSITION_TEXT_SORT_KEY && sides.empty()) {
      sides = SIDE_TEXTS[i].sort_letter;
    }
  }
  return sides;
}

// The grammar code of a word in the current language, from its French, Spanish and Italian codes.
struct WORD_GRAMMAR {
  uint8_t french, spanish, italian;
};

uint8_t grammar_code(WORD_GRAMMAR g) {
  switch (current_language()) {
    case LANGUAGE_FRENCH: return g.french;
    case LANGUAGE_SPANISH: return g.spanish;
    case LANGUAGE_ITALIAN: return g.italian;
    default: return 0;
  }
}

constexpr WORD_GRAMMAR GRAMMAR_MASCULINE = {2, 1, 1};
constexpr WORD_GRAMMAR GRAMMAR_BACK = {5, 1, 1};
constexpr WORD_GRAMMAR GRAMMAR_WINGER = {5, 1, 4};
constexpr WORD_GRAMMAR GRAMMAR_NONE = {0, 0, 0};

bool any(POSITION_FLAGS set, POSITION_FLAGS flags) { return (set & flags) != 0; }

struct TITLE_RULE {
  bool (*matches)(POSITION_FLAGS set);
  const char* title;  // capitalised template; the lower-case one lowers the words
  WORD_GRAMMAR grammar;
};

constexpr POSITION_FLAGS CENTRE_KINDS = POSITION_CENTRE_KINDS;
constexpr POSITION_FLAGS MIDFIELD = POSITION_MIDFIELDER | POSITION_ATTACKING_MIDFIELDER;

// The first rule that matches gives the title.
constexpr TITLE_RULE TITLE_RULES[] = {
    {[](POSITION_FLAGS s) { return any(s, POSITION_GOALKEEPER); },
     "Goalkeeper<%s - COMMENT (Playing Position)>", GRAMMAR_MASCULINE},
    {[](POSITION_FLAGS s) {
       return any(s, POSITION_ATTACKING_MIDFIELDER) && any(s, POSITION_FORWARD) &&
              any(s, CENTRE_KINDS);
     },
     "Support Player<%s - COMMENT (Playing Position)>", GRAMMAR_WINGER},
    {[](POSITION_FLAGS s) {
       return any(s, POSITION_FORWARD) && (s & CENTRE_KINDS) == CENTRE_KINDS;
     },
     "Striker<%s - COMMENT (Playing Position)>", GRAMMAR_WINGER},
    {[](POSITION_FLAGS s) {
       return any(s, POSITION_DEFENSIVE_MIDFIELDER) && any(s, POSITION_LEFT | POSITION_RIGHT);
     },
     "Wing Back<%s - COMMENT (Playing Position)>", GRAMMAR_BACK},
    {[](POSITION_FLAGS s) { return any(s, MIDFIELD) && any(s, POSITION_LEFT); },
     "Left Winger<%s - COMMENT (Playing Position)>", GRAMMAR_WINGER},
    {[](POSITION_FLAGS s) { return any(s, MIDFIELD) && any(s, POSITION_RIGHT); },
     "Right Winger<%s - COMMENT (Playing Position)>", GRAMMAR_WINGER},
    {[](POSITION_FLAGS s) {
       return any(s, CENTRE_KINDS) && any(s, POSITION_MIDFIELDER | POSITION_DEFENSIVE_MIDFIELDER);
     },
     "Central Midfielder<%s - COMMENT (Playing Position)>", GRAMMAR_MASCULINE},
    {[](POSITION_FLAGS s) { return any(s, CENTRE_KINDS) && any(s, POSITION_ATTACKING_MIDFIELDER); },
     "Attacking Midfielder<%s - COMMENT (Playing Position)>", GRAMMAR_MASCULINE},
    {[](POSITION_FLAGS s) { return any(s, POSITION_DEFENDER) && any(s, CENTRE_KINDS); },
     "Centre Back<%s - COMMENT (Playing Position)>", GRAMMAR_MASCULINE},
    {[](POSITION_FLAGS s) { return any(s, POSITION_DEFENDER) && any(s, POSITION_LEFT); },
     "Left Back<%s - COMMENT (Playing Position)>", GRAMMAR_MASCULINE},
    {[](POSITION_FLAGS s) { return any(s, POSITION_DEFENDER) && any(s, POSITION_RIGHT); },
     "Right Back<%s - COMMENT (Playing Position)>", GRAMMAR_MASCULINE},
    {[](POSITION_FLAGS s) { return any(s, POSITION_SWEEPER); },
     "Sweeper<%s - COMMENT (Playing Position)>", GRAMMAR_MASCULINE},
    {[](POSITION_FLAGS s) { return s == 0; }, "Substitute<%s - COMMENT (Playing Position)>",
     GRAMMAR_NONE},
    {[](POSITION_FLAGS) { return true; }, "Defender<%s - COMMENT (Playing Position)>",
     GRAMMAR_MASCULINE},
};

// The template with the words before its annotation in lower case.
std::string lower_case_title(const char* title) {
  std::string text = title;
  for (char& c : text) {
    if (c == '<') break;
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return text;
}

}  // namespace

int position_name(const PLAYER* player, char* out, int16_t length, int style) {
  if (!out) {
    error_report(SOURCE, 15852);
    return 0;
  }
  if (!player) {
    if (length > 0) out[0] = 0;
    error_report(SOURCE, 15863);
    return 0;
  }
  if (length < NEEDED_LENGTH) {
    error_report(SOURCE, 15871);
    return 0;
  }
  const PLAYER& p = *player;
  std::string text;
  for (int t = 15; t >= 10; --t) {
    text = positions_at(p, t, style);
    if (p.goalkeeper >= t) {
      copy_bounded(text, out, length);
      return 1;
    }
    if (!text.empty()) break;
  }
  if (text.empty()) {
    const POSITION_WORDS& am = POSITION_TEXTS[WORD_AM];
    if (p.attacking_midfielder >= 15) {
      // Read as if his midfielder rating were 15: the attacking midfielder is then found at 15
      // like any other position, and the record stays as it is.
      add_position(text, am, style);
    } else {
      bool full = style == POSITION_TEXT_FULL || style == POSITION_TEXT_NAMES;
      text = shown(full ? am.full_name : am.short_code);
    }
  }
  std::string sides = sides_of(p, style);
  if (!sides.empty()) {
    text += style == POSITION_TEXT_FULL ? " (" + sides + ")" : " " + sides;
  }
  copy_bounded(text, out, length);
  return 1;
}

POSITION_FLAGS player_position_code(const STAFF* person) {
  if (!person || !person->player) return 0;
  const PLAYER& p = *person->player;
  auto natural = [](uint8_t rating) { return rating == 20; };
  if (natural(p.goalkeeper)) return POSITION_GOALKEEPER;
  POSITION_FLAGS set = 0;
  if (natural(p.left_side)) set |= POSITION_LEFT | (p.centre > 10 ? POSITION_LEFT_CENTRE : 0);
  if (natural(p.right_side)) set |= POSITION_RIGHT | (p.centre > 10 ? POSITION_RIGHT_CENTRE : 0);
  if (natural(p.centre)) set |= POSITION_CENTRE_KINDS;
  if (natural(p.sweeper)) set |= POSITION_SWEEPER;
  if (natural(p.defender)) set |= POSITION_DEFENDER;
  if (natural(p.defensive_midfielder)) set |= 0x18;
  if (natural(p.midfielder)) set |= 0x38;
  if (natural(p.attacking_midfielder)) set |= 0x30;
  if (natural(p.attacker)) {
    set |= POSITION_FORWARD;
    bool behind = natural(p.attacking_midfielder) || natural(p.midfielder) ||
                  natural(p.defensive_midfielder) || natural(p.defender) || natural(p.sweeper);
    if (!behind) set |= POSITION_CENTRE_KINDS;
  }
  if (set != 0) return set;
  if (p.sweeper >= 15) return POSITION_SWEEPER;
  if (p.defender >= 15) return POSITION_DEFENDER;
  if (p.defensive_midfielder >= 15) return 0x18;
  if (p.midfielder >= 15) return 0x38;
  if (p.attacking_midfielder >= 15) return 0x30;
  if (p.attacker >= 15) return 0x740;
  return POSITION_MIDFIELDER;
}

uint8_t club_count_position(const CLUB* club, POSITION_FLAGS set) {
  if (!club) return 0;
  uint8_t count = 0;
  for (const STAFF* person : club->squad) {
    if (person && person->player && player_position_code(person) == set) ++count;
  }
  return count;
}

uint8_t player_position_title(POSITION_FLAGS set, char* out, int capitalised, int16_t length) {
  if (!out) return 0;
  for (const TITLE_RULE& rule : TITLE_RULES) {
    if (!rule.matches(set)) continue;
    std::string format_template = capitalised ? rule.title : lower_case_title(rule.title);
    lang_format(out, length > 0 ? length : 0, format_template.c_str(), "");
    return grammar_code(rule.grammar);
  }
  return 0;  // the last rule always matches
}

uint8_t player_position_description(POSITION_FLAGS set, char* out, int16_t length) {
  if (!out || length < NEEDED_LENGTH) {
    error_report(SOURCE, 21149);
    return 0;
  }
  int n = 0;
  uint8_t g = 0;
  auto word = [&](const char* text, WORD_GRAMMAR grammar) {
    lang_format(out, length, text, "");
    g = grammar_code(grammar);
  };
  bool centre = any(set, POSITION_CENTRE);
  bool left = any(set, POSITION_LEFT);
  bool right = any(set, POSITION_RIGHT);
  if (any(set, POSITION_GOALKEEPER)) {
    word("goalkeeper", GRAMMAR_MASCULINE);
    n = 1;
  }
  if (any(set, POSITION_SWEEPER)) {
    ++n;
    word("sweeper", GRAMMAR_MASCULINE);
  }
  if (any(set, POSITION_DEFENDER)) {
    ++n;
    if (!centre) {
      word("full back", GRAMMAR_BACK);
    } else {
      word(left || right ? "defender" : "central defender", GRAMMAR_MASCULINE);
    }
  }
  if (any(set, POSITION_DEFENSIVE_MIDFIELDER)) {
    ++n;
    if (centre) {
      word("defensive midfielder", GRAMMAR_MASCULINE);
    } else if (!any(set, POSITION_DEFENDER)) {
      word("attacking full back", GRAMMAR_BACK);
    }
  }
  if (any(set, POSITION_MIDFIELDER)) {
    ++n;
    word("midfielder", GRAMMAR_MASCULINE);
  }
  if (any(set, POSITION_ATTACKING_MIDFIELDER) && n == 0) {
    n = 1;
    if (centre) {
      word("attacking midfielder", GRAMMAR_MASCULINE);
    } else if (left) {
      word(right ? "winger" : "left winger", GRAMMAR_WINGER);
    } else {
      word("right winger", GRAMMAR_WINGER);
    }
  }
  if (any(set, POSITION_FORWARD) && centre) {
    ++n;
    word("forward", GRAMMAR_WINGER);
  }
  if (n > 3) word("utility player", GRAMMAR_MASCULINE);
  if (n == 0) word("player", GRAMMAR_MASCULINE);
  return g;
}
