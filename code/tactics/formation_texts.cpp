// The texts of positions (long names, short codes, single flags) and the positions a player can
// play from his ratings.
#include <bit>
#include <cstdio>

#include "code/database/db_people_records.h"
#include "code/tactics/formation.h"
#include "code/tactics/formation_parts.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"

using namespace formation_parts;

namespace {

constexpr int NAME_LEAST = 100;
constexpr int CODE_LEAST = 10;

// Line names from the goalkeeper to the forward, and side names from left to right.
constexpr const char* LINE_NAMES[LINES] = {
    "Goalkeeper", "Sweeper",    "Defender", "Defensive Midfielder", "Midfielder",
    "Attacking Midfielder", "Forward<%s - COMMENT - playing position>",
};
constexpr const char* SIDE_NAMES[SIDES] = {"Left", "Centre Left", "Centre", "Centre Right", "Right"};

constexpr const char* LINE_CODES[LINES] = {
    "GK<%s - COMMENT - goalkeeper>",
    "SW<%s - COMMENT - sweeper>",
    "D<%s - COMMENT - defender>",
    "DM<%s - COMMENT - defensive midfielder>",
    "M<%s - COMMENT - midfielder>",
    "AM<%s - COMMENT - attacking midfielder>",
    "F<%s - COMMENT - forward>",
};
constexpr const char* LEFT_CODE = "L<%s - COMMENT - left>";
constexpr const char* CENTRE_CODE = "C<%s - COMMENT - centre>";
constexpr const char* RIGHT_CODE = "R<%s - COMMENT - right>";

// A template shown on its own (annotated templates take the empty text as their argument).
const char* shown(char (&text)[NAME_LEAST], const char* format_template) {
  return lang_format(text, format_template, "");
}

// The line and side of a position as formation_split_position finds them, each -1 when missing.
void parts_of(POSITION_FLAGS position, int* line, int* side) {
  POSITION_FLAGS lines = position & LINE_BITS;
  *line = lines ? std::countr_zero(static_cast<unsigned>(lines)) : -1;
  *side = -1;
  for (int s = 0; s < SIDES && *side < 0; ++s) {
    bool goalkeeper_centre = s == SIDE_CENTRE && *line == LINE_GOALKEEPER;
    if ((position & (POSITION_LEFT << s)) || goalkeeper_centre) *side = s;
  }
}

}  // namespace

bool formation_position_name(POSITION_FLAGS position, char* out, int size, bool strict) {
  if (!out || size < NAME_LEAST) {
    ERROR_REPORT();
    return false;
  }
  out[0] = 0;
  char line_text[NAME_LEAST];
  if (position == POSITION_GOALKEEPER) {
    std::snprintf(out, static_cast<size_t>(size), "%s", shown(line_text, LINE_NAMES[LINE_GOALKEEPER]));
    return true;
  }
  int line = -1;
  int side = -1;
  parts_of(position, &line, &side);
  if (strict && (line < 0 || side < 0)) {
    ERROR_REPORT();
    return false;
  }
  char side_text[NAME_LEAST];
  const char* line_part = line >= 0 ? shown(line_text, LINE_NAMES[line]) : "";
  const char* side_part = side >= 0 ? shown(side_text, SIDE_NAMES[side]) : "";
  lang_format(out, static_cast<size_t>(size), "<%s - position> <%s - side>", line_part, side_part);
  return true;
}

bool formation_position_text(POSITION_FLAGS position, char* out, int size, bool compact) {
  if (!out || size < CODE_LEAST) {
    ERROR_REPORT();
    return false;
  }
  out[0] = 0;
  char line_text[NAME_LEAST];
  if (position == POSITION_GOALKEEPER) {
    std::snprintf(out, static_cast<size_t>(size), "%s", shown(line_text, LINE_CODES[LINE_GOALKEEPER]));
    return true;
  }
  int line = -1;
  int side = -1;
  parts_of(position, &line, &side);
  if (line < 0 || side < 0) {
    ERROR_REPORT();
    return false;
  }
  const char* line_part = shown(line_text, LINE_CODES[line]);
  if (compact && line_part[0] && line_part[1]) {
    std::snprintf(out, static_cast<size_t>(size), "%s", line_part);
    return true;
  }
  char side_text[NAME_LEAST];
  const char* side_code = side == SIDE_LEFT ? LEFT_CODE : side == SIDE_RIGHT ? RIGHT_CODE : CENTRE_CODE;
  std::snprintf(out, static_cast<size_t>(size), "%s%s", line_part, shown(side_text, side_code));
  return true;
}

bool formation_flag_name(uint32_t flag, char* out, int size) {
  if (!out || size < NAME_LEAST) {
    ERROR_REPORT();
    return false;
  }
  out[0] = 0;
  char text[NAME_LEAST];
  const char* name = nullptr;
  if (flag == 0x1000) name = "Free Role";
  for (int line = 0; line < LINES; ++line) {
    if (flag == (1u << line)) name = LINE_NAMES[line];
  }
  for (int side = 0; side < SIDES; ++side) {
    if (flag == (static_cast<uint32_t>(POSITION_LEFT) << side)) name = SIDE_NAMES[side];
  }
  if (name) std::snprintf(out, static_cast<size_t>(size), "%s", shown(text, name));
  return true;
}

POSITION_FLAGS formation_player_positions(const PLAYER* player) {
  if (!player) {
    ERROR_REPORT();
    return 0;
  }
  const PLAYER& p = *player;
  POSITION_FLAGS lines = 0;
  for (int t = 15; t >= 10 && !lines; --t) {
    if (p.goalkeeper >= t) lines |= POSITION_GOALKEEPER;
    if (p.defender >= t) lines |= POSITION_DEFENDER;
    if (p.sweeper >= t) lines |= POSITION_SWEEPER;
    // Only the first midfield line that reaches the threshold.
    if (p.defensive_midfielder >= t) {
      lines |= POSITION_DEFENSIVE_MIDFIELDER;
    } else if (p.attacking_midfielder >= t) {
      lines |= POSITION_ATTACKING_MIDFIELDER;
    } else if (p.midfielder >= t) {
      lines |= POSITION_MIDFIELDER;
    }
    if (p.attacker >= t) lines |= POSITION_FORWARD;
  }
  POSITION_FLAGS sides = 0;
  for (int t = 15; t >= 10 && !sides; --t) {
    if (p.right_side >= t) sides |= POSITION_RIGHT;
    if (p.left_side >= t) sides |= POSITION_LEFT;
    if (p.centre >= t) sides |= POSITION_CENTRE;
  }
  return static_cast<POSITION_FLAGS>(lines | sides);
}
