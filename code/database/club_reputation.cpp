// The counted writes of the clubs' reputations.
#include "code/database/club_reputation.h"

#include "code/database/db_world_records.h"
#include "code/database/game_services.h"

namespace {
uint64_t writes = 0;
}

void club_set_reputation(CLUB& club, int16_t reputation) {
  club.reputation = reputation;
  ++writes;
  if (game_services.club_reputation_changed) game_services.club_reputation_changed(&club);
}

uint64_t club_reputation_writes() { return writes; }
