// The words of bans: a ban's reason, the scope word of its ruling bodies with the grammar class of
// the main body, and a ban as a line of the player's discipline history.
#include <cstdio>
#include <cstring>

#include "code/database/record_utils.h"
#include "code/fitness/discipline_manager.h"
#include "code/ruling_bodies/ruling_body.h"
#include "framework/game_entry.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"

namespace {
constexpr int REASON_MINIMUM = 15;
constexpr int SCOPE_MINIMUM = 70;
constexpr int HISTORY_MINIMUM = 50;
constexpr int NO_CLASS = 255;
constexpr uint8_t EUROPE = 1, SOUTH_AMERICA = 2, OCEANIA = 35, ASIA = 41;

bool set(uint8_t body) { return body != NO_BODY; }

// The grammar class of the main body: a cup body, a league body (of a nation with or without a
// cup body), the world body, four continents by number.
int body_class(const RULING_BODY* body) {
  if (!body) return NO_CLASS;
  switch (body->kind()) {
    case BODY_CUP: return 9;
    case BODY_LEAGUE: return set(body->family()[BODY_CUP]) ? 8 : 0;
    case BODY_WORLD: return 1;
    default: break;
  }
  switch (body->number()) {
    case EUROPE: return 2;
    case SOUTH_AMERICA: return 6;
    case OCEANIA: return 7;
    case ASIA: return 3;
    default: return NO_CLASS;
  }
}
}  // namespace

void DISCIPLINE_MANAGER::ban_reason_text(const BAN_RECORD& ban, char* buffer, int length) {
  if (!buffer || length < REASON_MINIMUM) {
    ERROR_REPORT();
    return;
  }
  const auto n = static_cast<size_t>(length);
  const int count = ban.count;
  switch (ban.reason) {
    case BAN_POINTS: lang_format(buffer, n, "<%d - Number(e.g.16)> points", count); break;
    case BAN_YELLOW_CARDS:
      if (count == 1) lang_format(buffer, n, "Yellow card");
      else lang_format(buffer, n, "<%d - Number(e.g.5)> yellow cards", count);
      break;
    case BAN_RED_CARD:
      if (count == 1) lang_format(buffer, n, "Red card");
      else lang_format(buffer, n, "<%d - Number(e.g.5)> red cards", count);
      break;
    case BAN_MISCONDUCT: lang_format(buffer, n, "Misconduct"); break;
    case BAN_SUCCESSIVE_YELLOWS: lang_format(buffer, n, "<%d - Number(e.g.5)> successive yellow cards", count); break;
    case BAN_ILLEGAL_SUBSTANCE: lang_format(buffer, n, "Use of an illegal substance"); break;
    case BAN_INVALID_PASSPORT: lang_format(buffer, n, "Invalid passport"); break;
    default: lang_format(buffer, n, "Unprofessional Behaviour"); break;
  }
}

int DISCIPLINE_MANAGER::scope_text(const uint8_t b[BODY_SLOTS], char* buffer, int length, bool global, int form) const {
  if (!buffer || length < SCOPE_MINIMUM) {
    ERROR_REPORT();
    return NO_CLASS;
  }
  buffer[0] = 0;
  const auto n = static_cast<size_t>(length);
  const bool pair = set(b[BODY_LEAGUE]) && set(b[BODY_CUP]);
  uint8_t main = set(b[BODY_LEAGUE]) ? b[BODY_LEAGUE] : set(b[BODY_CUP]) ? b[BODY_CUP] : b[BODY_CONTINENTAL];
  const char* word = nullptr;
  if (!set(b[WORLD_SLOT])) {
    if (pair) word = set(b[BODY_CONTINENTAL]) ? "continental" : "domestic";
  } else {
    if (global) {
      lang_format(buffer, n, "global");
      return NO_CLASS;
    }
    if (!set(b[BODY_LEAGUE]) && !set(b[BODY_CUP]) && !set(b[BODY_CONTINENTAL])) main = b[WORLD_SLOT];
    if (pair && set(b[BODY_CONTINENTAL])) word = "world-wide";
  }
  const RULING_BODY* main_body = set(main) ? body(main) : nullptr;
  if (word) lang_format(buffer, n, word);
  else if (main_body) main_body->body_name(buffer, length, form);
  return body_class(main_body);
}

void DISCIPLINE_MANAGER::ban_text(const BAN_RECORD& ban, char* buffer, int length) const {
  if (!buffer || length < HISTORY_MINIMUM) {
    ERROR_REPORT();
    return;
  }
  const auto n = static_cast<size_t>(length);
  char scope[SCOPE_MINIMUM] = "", period[HISTORY_MINIMUM] = "", date[HISTORY_MINIMUM] = "";
  const int g = scope_text(ban.bodies, scope, sizeof scope, (ban.flags & BAN_GLOBAL) != 0, 4);
  if (ban.time_ban()) time_length_text(ban.days, period, sizeof period, 0);
  const int matches = ban.matches;
  if (current_date < ban.start) {
    ban.start.format_short(date, sizeof date, 255);
    if (ban.time_ban())
      lang_format(buffer, n, "<%s - Time length(e.g.5 months)>{} {}<%s - Scope(e.g.World)>{} ban ( starts <%s - Date(e.g.13/12/1998)> )",
                  100, g, g, period, scope, date);
    else if (matches == 1)
      lang_format(buffer, n, "1 match {}<%s - Scope(e.g.European)>{} ban ( starts {}<%s - Date(e.g.13/12/1998)> )", g, g, 100,
                  scope, date);
    else
      lang_format(buffer, n, "<%d - Number(e.g.3)> match {}<%s - Scope(e.g.European)>{} ban ( starts {}<%s - Date(e.g.13/12/1998)> )",
                  g, g, 100, matches, scope, date);
    return;
  }
  if (ban.time_ban())
    lang_format(buffer, n, "<%s - Time length(e.g.5 months)>{} {}<%s - Scope(e.g.World)>{} ban", 100, g, g, period, scope);
  else if (matches == 1)
    lang_format(buffer, n, "1 match {}<%s - Scope(e.g.European)>{} ban", g, g, scope);
  else
    lang_format(buffer, n, "<%d - Number(e.g.3)>{} match {}<%s - Scope(e.g.European)>{} ban", 100, g, g, matches, scope);
}
