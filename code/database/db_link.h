#pragma once
// Turning stored records into linked memory records and back.
//
// A stored link is the target's table index (-1 for none). Linking makes it a pointer into the
// loaded target table (code/db_tables.h): an index below 0 or at or above the target table's count
// becomes null. Three links of a person are reported when out of range (the common error box,
// source Database, code 6360 player, 6377 preferences, 6394 non-player); every other bad link is
// nulled silently. While a DB_LINK_REPORTS lives (a whole database being read) the reports are
// gathered into one box; otherwise each bad link gets its own. Linking also ends every text field
// with a NUL.
//
// Unlinking turns a pointer back into the target's id (a name entry's `id`, every other record's
// first field); null becomes -1. Links only ever point into loaded tables, so unlinking trusts them.
//
// The target tables must be allocated with their final counts before records are linked; their
// contents need not be read yet.
#include "code/database/db_disk_records.h"
#include "code/database/db_tables.h"

void db_link(const CLUB_DISK& stored, CLUB& record);
void db_link(const NATION_DISK& stored, NATION& record);
void db_link(const CITY_DISK& stored, CITY& record);
void db_link(const STADIUM_DISK& stored, STADIUM& record);
void db_link(const CLUB_COMP_DISK& stored, CLUB_COMP& record);
void db_link(const STAFF_COMP_DISK& stored, STAFF_COMP& record);
void db_link(const COMP_HISTORY_DISK& stored, COMP_HISTORY& record);
void db_link(const STAFF_HISTORY_DISK& stored, STAFF_HISTORY& record);
void db_link(const STAFF_DISK& stored, STAFF& record);
void db_link(const NON_PLAYER_DISK& stored, NON_PLAYER& record);
void db_link(const STAFF_PREFERENCES_DISK& stored, STAFF_PREFERENCES& record);
void db_link(const OFFICIAL_DISK& stored, OFFICIAL& record);
// Records without links: a copy with every text field ended by a NUL.
void db_link(const CONTINENT& stored, CONTINENT& record);
void db_link(const COLOUR& stored, COLOUR& record);
void db_link(const NAME_ENTRY& stored, NAME_ENTRY& record);
void db_link(const PLAYER& stored, PLAYER& record);
void db_link(const STAFF_COMP_HISTORY& stored, STAFF_COMP_HISTORY& record);

void db_unlink(const CLUB& record, CLUB_DISK& stored);
void db_unlink(const NATION& record, NATION_DISK& stored);
void db_unlink(const CITY& record, CITY_DISK& stored);
void db_unlink(const STADIUM& record, STADIUM_DISK& stored);
void db_unlink(const CLUB_COMP& record, CLUB_COMP_DISK& stored);
void db_unlink(const STAFF_COMP& record, STAFF_COMP_DISK& stored);
void db_unlink(const COMP_HISTORY& record, COMP_HISTORY_DISK& stored);
void db_unlink(const STAFF_HISTORY& record, STAFF_HISTORY_DISK& stored);
void db_unlink(const STAFF& record, STAFF_DISK& stored);
void db_unlink(const NON_PLAYER& record, NON_PLAYER_DISK& stored);
void db_unlink(const STAFF_PREFERENCES& record, STAFF_PREFERENCES_DISK& stored);
void db_unlink(const OFFICIAL& record, OFFICIAL_DISK& stored);

// Version-1 records turned into version-2 stored records (still unlinked). A version-1 club's
// reputation byte R becomes R x 500 (0 counts as 1); the fields version 1 lacks become 0.
void db_upgrade(const CLUB_V1_DISK& old_record, CLUB_DISK& stored);
void db_upgrade(const NON_PLAYER_V1_DISK& old_record, NON_PLAYER_DISK& stored);
void db_upgrade(const PLAYER_V1_DISK& old_record, PLAYER& stored);
void db_upgrade(const CLUB_COMP_V1_DISK& old_record, CLUB_COMP_DISK& stored);

// An old staff record (staff table version 1) linked as staff record `index` and its preferences
// record `index` (both with id `index`): the person's fields 0-96, his player and non-player links
// and, as preferences, record `index` of the preferences table, which must exist by then.
void db_link_old_staff(const STAFF_V1_DISK& old_record, int32_t index, STAFF& staff,
                       STAFF_PREFERENCES& preferences);

// The first record of a name table (DB_FIRST_NAMES, DB_SECOND_NAMES or DB_COMMON_NAMES) whose text
// is empty, or null when there is none: the blank name that a person without a name links to.
NAME_ENTRY* db_blank_name(DB_TABLE name_table);

// Gathers the reports of bad links while it lives: the first is kept and the rest counted, and at
// the end one box shows the first report, naming how many there were when more than one.
class DB_LINK_REPORTS {
 public:
  DB_LINK_REPORTS();
  ~DB_LINK_REPORTS();
  DB_LINK_REPORTS(const DB_LINK_REPORTS&) = delete;
  DB_LINK_REPORTS& operator=(const DB_LINK_REPORTS&) = delete;
};
