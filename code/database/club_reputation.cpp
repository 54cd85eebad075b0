// The counted writes of the clubs' reputations.
#include "code/database/club_reputation.h"

#include "code/database/db_world_records.h"

namespace {
uint64_t writes = 0;
}

void club_set_reputation(CLUB& club, int16_t reputation) {
  club.reputation = reputation;
  ++writes;
}

uint64_t club_reputation_writes() { return writes; }
