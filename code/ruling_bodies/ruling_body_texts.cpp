// A ruling body's status line for a player: the ban it holds on him (how long, from when and why)
// or the warning that his next booking brings one.
#include <cstdio>

#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/record_utils.h"
#include "code/fitness/discipline_manager.h"
#include "code/ruling_bodies/ruling_body.h"
#include "framework/game_entry.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"

namespace {

constexpr int STATUS_MINIMUM = 100;
constexpr int SCOPE = 50;
constexpr int REASON = 30;
constexpr int DATE_TEXT = 50;
constexpr int SCOPE_FORM = 4;

int warning_text(RULING_BODY& body, RULING_BODY_PLAYER& r, const STAFF& player, char* out, int size) {
  uint8_t matches = 0, days = 0;
  const CLUB_COMP* division = player.club ? player.club->division : nullptr;
  if (!body.next_booking_is_ban(r, &matches, &days, division)) return 0;
  char scope[SCOPE] = "";
  body.body_name(scope, SCOPE, SCOPE_FORM);
  const auto n = static_cast<size_t>(size);
  if (matches >= 128) {
    lang_format(out, n, "One yellow card away from {}<%s - Scope(e.g.European)>{} <%d - Number(e.g.3)>{} day ban", 0, 0, 0,
                scope, int{days});
  } else if (matches == 1) {
    lang_format(out, n, "One yellow card away from {}<%s - Scope(e.g.European)>{} 1 match ban", 0, 0, scope);
  } else {
    lang_format(out, n, "One yellow card away from {}<%s - Scope(e.g.European)>{} <%d - Number(e.g.3)>{} match ban", 0, 0,
                0, scope, int{matches});
  }
  return 1;
}

int ban_text(const RULING_BODY& body, const BAN_RECORD& ban, char* out, int size) {
  for (uint8_t listed : ban.bodies) {
    if (listed == body.number()) break;
    if (listed != NO_BODY) return 0;  // another body words this ban
  }
  char scope[SCOPE] = "", reason[REASON] = "", length[SCOPE] = "", date[DATE_TEXT] = "";
  if ((ban.flags & BAN_GLOBAL) && body.number() == WORLD_BODY) lang_format(scope, "global");
  else body.body_name(scope, SCOPE, SCOPE_FORM);
  DISCIPLINE_MANAGER::ban_reason_text(ban, reason, REASON);
  const DATE gap = current_date.difference(ban.start);
  const int days_left = ban.days - (365 * gap.year + gap.day);
  const int matches_left = ban.matches - ban.served;
  const auto n = static_cast<size_t>(size);
  if (ban.time_ban()) time_length_text(days_left, length, sizeof length, 0);
  if (current_date < ban.start) {
    ban.start.format_short(date, DATE_TEXT, 255);
    if (ban.time_ban()) {
      lang_format(out, n,
                  "<%s - Time length(e.g.5 months)>{} {}<%s - Scope(e.g.World)>{} ban starting on <%s - Date(e.g.13/12/1998)>  "
                  "(<%s - Reason string(e.g.Misconduct)>)",
                  0, 0, 0, length, scope, date, reason);
    } else if (matches_left == 1) {
      lang_format(out, n,
                  "1 match {}<%s - Scope(e.g.European)>{} ban starting on {}<%s - Date(e.g.13/12/1998)> (<%s - Reason "
                  "string(e.g.Misconduct)>)",
                  0, 0, 0, scope, date, reason);
    } else {
      lang_format(out, n,
                  "<%d - Number(e.g.3)> match {}<%s - Scope(e.g.European)>{} ban starting on {}<%s - Date(e.g.13/12/1998)> "
                  "(<%s - Reason string(e.g.Misconduct)>)",
                  0, 0, 0, matches_left, scope, date, reason);
    }
    return 1;
  }
  if (ban.time_ban()) {
    lang_format(out, n,
                "<%s - Time length(e.g.5 months)>{} {}<%s - Scope(e.g.World)>{} ban  (<%s - Reason string(e.g.Misconduct)>)",
                0, 0, 0, length, scope, reason);
  } else if (matches_left == 1) {
    lang_format(out, n, "1 match {}<%s - Scope(e.g.European)>{} ban  (<%s - Reason string(e.g.Misconduct)>)", 0, 0, scope,
                reason);
  } else {
    lang_format(out, n, "<%d - Number(e.g.3)> match {}<%s - Scope(e.g.European)>{} ban  (<%s - Reason string(e.g.Misconduct)>)",
                0, 0, matches_left, scope, reason);
  }
  return 1;
}

}  // namespace

int RULING_BODY::status_text(const STAFF& player, char* out, int size) {
  if (!out || size < STATUS_MINIMUM) {
    ERROR_REPORT();
    return 0;
  }
  DISCIPLINE_MANAGER* d = owner_;
  if (!d || d->get_body_value(player.id, kind_, number_) == -1) return 0;
  d->update_body_ban(player.id, number_, false);
  RULING_BODY_PLAYER* r = get_player_record(player.id, false);
  if (!r) return 0;
  const BAN_RECORD* ban = d->ban(r->ban_index);
  if (!ban) return warning_text(*this, *r, player, out, size);
  return ban_text(*this, *ban, out, size);
}
