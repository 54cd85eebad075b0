// The key events of a match record: which event ids count as goals, sendings off, injuries or
// shoot-out kicks, their order, and gathering them from the match's event list.
#include "code/match_stats/match_record_events.h"

#include <algorithm>

#include "code/match/match_events.h"
#include "code/match_stats/match_record.h"

uint8_t match_record_key_event_kind(int id) {
  if (id == 8140 || (id >= 8211 && id <= 8219) || id == 8468) return KEY_EVENT_GOAL;
  if (id >= 8181 && id <= 8184) return KEY_EVENT_SENT_OFF;
  switch (id) {
    case 8141:
      return KEY_EVENT_OWN_GOAL;
    case 8143:
      return KEY_EVENT_PENALTY_SCORED;
    case 8142:
      return KEY_EVENT_PENALTY_MISSED;
    case 8022:
    case 8023:
      return KEY_EVENT_INJURED;
    case 8192:
      return KEY_EVENT_SHOOT_OUT_A;
    case 8200:
      return KEY_EVENT_SHOOT_OUT_B;
    default:
      return 0;
  }
}

namespace {
bool is_goal(uint8_t kind) { return kind >= KEY_EVENT_GOAL && kind <= KEY_EVENT_PENALTY_SCORED; }
bool is_kick(uint8_t kind) { return kind == KEY_EVENT_SHOOT_OUT_A || kind == KEY_EVENT_SHOOT_OUT_B; }
int gathered(const MATCH_RECORD_KEY_EVENT& e) { return e.side >> 1; }
}  // namespace

int match_record_compare_key_events(const MATCH_RECORD_KEY_EVENT& a, const MATCH_RECORD_KEY_EVENT& b) {
  const bool by_time = (is_goal(a.kind) && is_goal(b.kind)) || (is_kick(a.kind) && is_kick(b.kind));
  if (!by_time && a.kind != b.kind) return a.kind - b.kind;
  if (a.minute != b.minute) return a.minute - b.minute;
  return gathered(a) - gathered(b);
}

bool match_record_gather_key_events(const MATCH_EVENT* events, int count, MATCH_RECORD_KEY_EVENT* out) {
  int taken = 0;
  bool shoot_out = false;
  for (int i = 0; events && i < count && taken < MATCH_RECORD_KEY_EVENTS; ++i) {
    const uint8_t kind = match_record_key_event_kind(events[i].id & 0x7FFF);
    if (!kind) continue;
    const bool kick = is_kick(kind);
    shoot_out |= kick;
    out[taken] = {static_cast<uint8_t>((events[i].side == 1 ? 1 : 0) + 2 * (taken + 1)),
                  static_cast<uint8_t>(events[i].player), kind,
                  static_cast<uint8_t>(kick ? taken : events[i].minute)};
    ++taken;
  }
  std::sort(out, out + taken, [](const MATCH_RECORD_KEY_EVENT& a, const MATCH_RECORD_KEY_EVENT& b) {
    return match_record_compare_key_events(a, b) < 0;
  });
  for (int i = 0; i < taken; ++i) out[i].side &= 1;
  if (taken < MATCH_RECORD_KEY_EVENTS) out[taken].side = MATCH_RECORD_KEY_EVENTS_END;
  return shoot_out;
}
