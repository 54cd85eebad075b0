// The transfer news still to be built, standing in as a market without it: no news is posted.
// Each poster leaves this file when its own file brings it.
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/nationality.h"
#include "code/transfers/lookups.h"
#include "code/transfers/manager.h"
#include "code/transfers/shortlists.h"
#include "code/transfers/transfer_news.h"

// ---- the transfer news ----

// The reasons a player turns a move down are not put into words yet: the news reads without them.
int describe_refusal_reasons(int32_t, int32_t, int, double, char* out, size_t size) {
  if (out && size > 0) out[0] = 0;
  return 0;
}
