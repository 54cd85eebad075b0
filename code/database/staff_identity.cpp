// The counted writes of the staff records' nations and non-playing data, with the places of the
// records the last of them wrote.
#include "code/database/staff_identity.h"

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/game_services.h"

namespace {
uint64_t writes = 0;
int32_t written[STAFF_IDENTITY_KEPT];  // by write number modulo the count kept

void count_write(const STAFF& person) {
  const bool in_table = db_staff && &person >= db_staff && &person < db_staff + db_staff_count;
  written[writes % STAFF_IDENTITY_KEPT] = in_table ? static_cast<int32_t>(&person - db_staff) : -1;
  ++writes;
}
}  // namespace

void staff_set_nation(STAFF& person, NATION* nation) {
  person.nation = nation;
  count_write(person);
  // The transfers' planning keeps people's nations: it hears of the new one.
  staff_club_standing_changed(&person);
}

void staff_set_non_player(STAFF& person, NON_PLAYER* record) {
  person.non_player = record;
  count_write(person);
}

uint64_t staff_identity_writes() { return writes; }

int32_t staff_identity_written(uint64_t n) {
  return n < writes && writes - n <= STAFF_IDENTITY_KEPT ? written[n % STAFF_IDENTITY_KEPT] : -1;
}
