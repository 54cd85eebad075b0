// The club's discipline level that the competitions' card counts raise, and the association's fine
// booked on the club's money record.
#include <algorithm>

#include "code/club/finance_manager.h"
#include "code/club/finance_record.h"
#include "code/database/db_world_records.h"
#include "code/jobs/job_market.h"
#include "code/news/news_events.h"

namespace {
constexpr uint8_t LEVEL_BITS = 0x07;
constexpr int HIGHEST_LEVEL = 3;

// Bits 0-2 as a signed three-bit number (-4 to 3).
int level_of(uint8_t byte) {
  const int bits = byte & LEVEL_BITS;
  return bits & 0x04 ? bits - 8 : bits;
}
}  // namespace

int MANAGER_MANAGER::discipline_level(const CLUB* club) {
  const MANAGER_CLUB_RECORD* r = record(club);
  return r ? level_of(r->appeal_count) : -1;
}

void MANAGER_MANAGER::fine_club(CLUB* club, int level, int32_t fine) {
  MANAGER_CLUB_RECORD* r = record(club);
  if (!r || fine <= 0) return;
  news_association_fine(club, level, fine);
  const int raised = std::min(level_of(r->appeal_count) + 1, HIGHEST_LEVEL);
  r->appeal_count = static_cast<uint8_t>((r->appeal_count & ~LEVEL_BITS) | (raised & LEVEL_BITS));
  if (CLUB_FINANCE* money = current_finance_manager ? current_finance_manager->get_club_finance(club) : nullptr)
    money->pay_league_fine(fine);
}
