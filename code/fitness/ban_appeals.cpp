// A granted appeal applied to the ban one ruling body holds on a player: queued bans dropped, the
// current ban revoked or cut, and ended when nothing of it is left.
#include "code/fitness/discipline_manager.h"
#include "code/ruling_bodies/ruling_body.h"

namespace {
constexpr int NO_MATCH_CUT = 255;
}  // namespace

void DISCIPLINE_MANAGER::apply_appeal_result(int32_t staff_id, int body_number, bool further, int appealed_matches,
                                             int appealed_days, int matches_cut, int days_cut, int) {
  RULING_BODY* b = body(body_number);
  const RULING_BODY_PLAYER* record = b ? b->get_player_record(staff_id, false) : nullptr;
  if (!record || !ban(record->ban_index)) return;
  const int16_t index = record->ban_index;
  b->remove_queued_bans(staff_id);
  BAN_RECORD& c = *ban(index);
  bool ended = false;
  if (!c.time_ban()) {
    if (matches_cut >= 0 && matches_cut != NO_MATCH_CUT) {
      // A ban cut to no match left to serve ends as well.
      const int left = c.matches - matches_cut;
      c.matches = static_cast<uint8_t>(left < 0 ? 0 : left);
      ended = left <= c.served;
    } else if (!further) {
      ended = true;
    } else {
      const int left = c.matches - appealed_matches;
      c.matches = static_cast<uint8_t>(left < 0 ? 0 : left);
      ended = left <= c.served;
    }
  } else if (days_cut >= 0) {
    const int left = c.days - days_cut;
    c.days = static_cast<int16_t>(left <= 0 ? 0 : left);
    ended = left <= 0;
  } else if (!further) {
    ended = true;
  } else {
    const int left = c.days - appealed_days;
    c.days = static_cast<int16_t>(left <= 0 ? 0 : left);
    ended = left <= 0;
  }
  if (ended) end_ban(staff_id, index);
}
