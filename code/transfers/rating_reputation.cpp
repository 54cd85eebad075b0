// The recorded reputation the valuations read of a club: its shortlist state's, or its reputation
// while the market keeps none.
#include "code/database/db_world_records.h"
#include "code/transfers/manager.h"
#include "code/transfers/rating_parts.h"
#include "code/transfers/shortlists.h"

int16_t rating::recorded_reputation(const CLUB& club) {
  const SHORTLIST_MANAGER* lists = current_transfer_manager ? current_transfer_manager->shortlists() : nullptr;
  const SHORTLIST_CLUB_STATE* s = lists ? lists->club_state(&club) : nullptr;
  return s ? s->recorded_reputation : club.reputation;
}
