// Expanding an event's text: parts, grammar hints and tokens (see match_event_text.h), and the
// written report's text of an event.
#include "code/match/match_event_text.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "code/comp/comp_names.h"
#include "code/database/club_names.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/people_names.h"
#include "code/match/match_events.h"
#include "code/match_stats/match_record.h"
#include "framework/grammar.h"
#include "framework/graphics.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/utils_text.h"

namespace {

constexpr size_t HINT_SIZE = 64;
constexpr size_t NAME_SIZE = 200;
constexpr size_t REPORT_SIZE = 600;
constexpr int GRAMMAR_NONE = 100;

// A bounded writer: what does not fit is dropped and the text stays terminated.
struct OUTPUT {
  char* text;
  size_t size;
  size_t used = 0;
  void put(char c) {
    if (used + 1 < size) text[used++] = c;
    text[used] = 0;
  }
  void put(const char* s) {
    for (; s && *s; ++s) put(*s);
  }
};

bool opens_hint(char c) { return c == '{' || c == '['; }
bool closes_hint(char c) { return c == '}' || c == ']'; }

// Skips the hint that starts at `p` (an opening bracket) and copies its text into `hint`; returns
// the character after its closing bracket (or the part's end).
const char* read_hint(const char* p, char* hint) {
  size_t n = 0;
  for (++p; *p && *p != '|' && !closes_hint(*p); ++p)
    if (n + 1 < HINT_SIZE) hint[n++] = *p;
  hint[n] = 0;
  return closes_hint(*p) ? p + 1 : p;
}

int32_t side_club_id(const MATCH_RECORD& record, int side) {
  const int32_t home = record.home_id;
  const int32_t away = record.away_id;
  return side == 1 ? away : home;
}

const CLUB_COMP* comp_by_index(int32_t index) {
  return index >= 0 && index < db_comp_count ? &db_club_comps[index] : nullptr;
}

// One token, its letter at `t[1]`: the text it puts in goes through the grammar with the hints.
struct TOKEN {
  const char* at;  // the "<"
  const char* before_hint;
  char after_hint[HINT_SIZE];
};

void put_grammar(OUTPUT& out, const char* text, const TOKEN& token, int grammar) {
  out.put(apply_grammar(text, token.before_hint, token.after_hint, grammar, grammar));
}

void put_upper(OUTPUT& out, const char* text) {
  for (; *text; ++text) out.put(static_cast<char>(utils_upper_char(static_cast<unsigned char>(*text))));
}

void put_club(OUTPUT& out, const EVENT_TEXT_CONTEXT& c, const TOKEN& token) {
  const char modifier = token.at[2];
  const int side = modifier == '2' ? 1 - c.event->side : c.event->side;
  const CLUB* club = match_record_club(*c.record, side);
  if (!club) return;
  const char* text = apply_grammar(club->short_name, token.before_hint, token.after_hint, club->short_name_gender,
                                   club->short_name_gender);
  if (modifier == 'C' || modifier == 'c') put_upper(out, text);
  else out.put(text);
}

void put_comp(OUTPUT& out, const EVENT_TEXT_CONTEXT& c, const TOKEN& token, bool full) {
  const CLUB_COMP* comp = comp_by_index(c.comp_index);
  if (!comp) return;
  if (!full) {
    put_grammar(out, comp->short_name, token, comp->short_name_gender);
    return;
  }
  char name[NAME_SIZE] = "";
  if (comp_full_name(comp, 0, 150, 3, name, sizeof name)) put_grammar(out, name, token, comp_name_grammar(comp, 0, 150, 1));
}

void put_player(OUTPUT& out, const EVENT_TEXT_CONTEXT& c, const TOKEN& token) {
  const MATCH_EVENT& e = *c.event;
  const bool first = token.at[2] == '1' && e.player != -1;
  const int player = first ? e.player : e.second_player;
  const int side = first ? e.side : e.second_side;
  if (player == -1) return;
  char name[NAME_SIZE] = "";
  if (!match_events_player_name(c.record, player, side, name, sizeof name, c.may_use_full_name, 0, 1)) return;
  const char* text = apply_grammar(name, token.before_hint, token.after_hint, GRAMMAR_NONE, GRAMMAR_NONE);
  const char upper = token.at[2] && token.at[2] != '>' ? token.at[3] : 0;
  if (upper == 'C' || upper == 'c') put_upper(out, text);
  else out.put(text);
}

void put_number(OUTPUT& out, int32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  out.put(text);
}

// An ordinal exists only for numbers above 0; other values read as plain numbers.
void put_ordinal(OUTPUT& out, int32_t value) {
  if (value > 0) out.put(utils_ordinal_text(static_cast<uint32_t>(value), 0));
  else put_number(out, value);
}

// The referee: in turn by the event's people and clubs "Mr Surname", his full name, or just "The
// referee"; always the last without a referee.
void put_referee(OUTPUT& out, const EVENT_TEXT_CONTEXT& c, bool capital) {
  char text[NAME_SIZE + 40];
  const int32_t index = c.record->referee;
  const OFFICIAL* referee = index >= 0 && index < db_official_count ? &db_officials[index] : nullptr;
  const MATCH_EVENT& e = *c.event;
  const int m = c.live ? side_club_id(*c.record, e.side) : 0;
  const int32_t away = c.record->away_id;
  const int k = referee ? static_cast<int>((static_cast<int64_t>(e.second_player) + e.player + away + m) % 5) : -1;
  char name[NAME_SIZE] = "";
  if (k == 0 && current_language() != LANGUAGE_ITALIAN && official_name(referee, name, sizeof name, 5)) {
    out.put(lang_format(text, "Mr <%s - referee's surname (eg. Smith)>", name));
  } else if ((k >= 0 && k <= 2) && official_name(referee, name, sizeof name, 1)) {
    out.put(lang_format(text, "<%s - referee's full name (eg. John Smith)>", name));
  } else {
    out.put(lang_format(text, capital ? "The referee" : "the referee"));
  }
}

// Expands the token at `token.at` and returns the character after its ">".
const char* expand_token(OUTPUT& out, EVENT_TEXT_CONTEXT& c, TOKEN& token) {
  const char* p = token.at + 1;
  const char letter = *p;
  const char* after = p;
  while (*after && *after != '>' && *after != '|') ++after;  // a token never runs into the next part
  if (*after == '>') ++after;
  token.after_hint[0] = 0;
  if (opens_hint(*after)) read_hint(after, token.after_hint);
  switch (letter) {
    case 'C': case 'c': put_comp(out, c, token, false); break;
    case 'F': case 'f': put_comp(out, c, token, true); break;
    case 'T': case 't': put_club(out, c, token); break;
    case 'P': case 'p': put_player(out, c, token); break;
    case 'D': case 'd': {
      // "D1" shows the value plus one; a stored event's value can be any number, so the largest
      // is shown as it is.
      const int32_t value = c.event->value;
      put_number(out, p[1] == '1' && value < INT32_MAX ? value + 1 : value);
      break;
    }
    case 'N':
      if (c.live) put_number(out, c.event->value);
      else put_ordinal(out, c.event->value);
      break;
    case 'n': put_ordinal(out, c.event->value); break;
    case 'O': case 'o': {
      const int other = 1 - c.event->side;
      club_kit_colours(match_record_club(*c.record, other), c.record->teams[other].kit, &c.fore, &c.back);
      break;
    }
    case 'Y': case 'y': c.fore = colour_black; c.back = colour_yellow; break;
    case 'R': case 'r':
      if (p[1] == 'f') {
        put_referee(out, c, letter == 'R');
      } else {
        c.fore = colour_black;
        c.back = colour_red;
      }
      break;
    default: ERROR_REPORT(); break;
  }
  return after;
}

}  // namespace

const CLUB* match_record_club(const MATCH_RECORD& record, int side) {
  const int32_t id = side_club_id(record, side);
  return id >= 0 && id < db_club_count ? &db_clubs[id] : nullptr;
}

const char* event_text_part(const char* text, int part) {
  for (int k = 0; text && k < part; ++k) {
    text = std::strchr(text, '|');
    if (text) ++text;
  }
  return text;
}

void expand_event_text(const char* part, EVENT_TEXT_CONTEXT& context, char* out, size_t size) {
  OUTPUT o{out, size};
  out[0] = 0;
  if (!part || !context.event || !context.record) return;
  char hint[HINT_SIZE] = "";
  const char* hint_end = nullptr;  // the character after the latest hint
  for (const char* p = part; *p && *p != '|';) {
    if (opens_hint(*p)) {
      p = read_hint(p, hint);
      hint_end = p;
    } else if (*p == '<') {
      TOKEN token{p, hint_end == p ? hint : "", {}};
      p = expand_token(o, context, token);
      // A hint right after the token was its after-hint: it is not printed either.
      if (opens_hint(*p)) {
        p = read_hint(p, hint);
        hint_end = p;
      }
    } else {
      o.put(*p++);
    }
  }
}

const char* MATCH_EVENT_HANDLER::report_text(MATCH_EVENT* event, const MATCH_RECORD* record, int32_t comp_index,
                                             int part) {
  static char report[REPORT_SIZE];
  if (!event || !record) return nullptr;
  const MATCH_EVENT_TYPE* type = match_event_type(event->id);
  if (!type || type->variant_count <= 0 || !type->variants) return nullptr;
  if (event->variant >= type->variant_count) event->variant = static_cast<int16_t>(type->variant_count - 1);
  if (event->variant < 0) event->variant = 0;
  const char* text = event_text_part(type->variants[event->variant].report_text, part);
  if (!text || !*text) return nullptr;
  EVENT_TEXT_CONTEXT context{event, record, comp_index, false, false};
  expand_event_text(text, context, report, sizeof report);
  return report;
}
