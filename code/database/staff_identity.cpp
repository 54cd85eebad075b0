// The counted writes of the staff records' nations and non-playing data.
#include "code/database/staff_identity.h"

#include "code/database/db_people_records.h"

namespace {
uint64_t writes = 0;
}

void staff_set_nation(STAFF& person, NATION* nation) {
  person.nation = nation;
  ++writes;
}

void staff_set_non_player(STAFF& person, NON_PLAYER* record) {
  person.non_player = record;
  ++writes;
}

uint64_t staff_identity_writes() { return writes; }
