// A ruling body's block of "discipline.dat": its player records, then its queue of bans waiting for
// their day (each with the fixture of the offence, whose links are rebuilt from its ids).
#include <vector>

#include "code/comp/fixture.h"
#include "code/database/db_tables.h"
#include "code/game/saved_entry.h"
#include "code/ruling_bodies/ruling_body.h"

namespace {

bool player_sound(const RULING_BODY_PLAYER& r) {
  return (r.staff_id == -1 || (r.staff_id >= 0 && r.staff_id < db_staff_count)) && r.ban_index >= -1;
}

bool queued_sound(const QUEUED_BAN& q) {
  FIXTURE fixture = fixture_from_record(q.fixture);
  return q.staff_id >= 0 && q.staff_id < db_staff_count && stored_date_sound(q.due) && ban_record_sound(q.ban) &&
         !q.ban.free() && fixture_relink(fixture);
}

}  // namespace

bool RULING_BODY::load_from_disk(ENTRY_IN& in) {
  int32_t count = 0;
  int16_t queued = 0;
  if (!in.take_int(count) || count < 0 || in.left < sizeof(RULING_BODY_PLAYER) * static_cast<size_t>(count)) return false;
  std::vector<RULING_BODY_PLAYER> records(static_cast<size_t>(count));
  for (RULING_BODY_PLAYER& r : records)
    if (!in.take(&r, sizeof r) || !player_sound(r)) return false;
  if (!in.take(&queued, sizeof queued) || queued < 0 || in.left < sizeof(QUEUED_BAN) * static_cast<size_t>(queued)) return false;
  std::vector<QUEUED_BAN> queue(static_cast<size_t>(queued));
  for (QUEUED_BAN& q : queue)
    if (!in.take(&q, sizeof q) || !queued_sound(q)) return false;
  records_ = std::move(records);
  queue_ = std::move(queue);
  return true;
}

void RULING_BODY::save_to_disk(ENTRY_OUT& out) const {
  out.put_int(record_count());
  out.put(records_.data(), records_.size() * sizeof(RULING_BODY_PLAYER));
  const auto queued = static_cast<int16_t>(queue_.size());
  out.put(&queued, sizeof queued);
  out.put(queue_.data(), queue_.size() * sizeof(QUEUED_BAN));
}
