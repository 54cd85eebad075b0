#pragma once
// comp_table: the running competitions of a game, indexed by competition id, one slot per
// database competition record (the last 127 belong to the friendly tournaments). A competition's
// main object sits in the slot of its id; a stage finds its main object there. A slot may be
// empty; every lookup treats an empty slot, an id outside the table or a missing table as no
// competition.
#include <cstdint>

class COMP;
struct CLUB_COMP;

// Makes an empty table of `count` slots (an existing one is dropped first, its objects are not
// freed: the groups own them). False when memory runs out.
bool comp_table_create(int32_t count);
// Drops the table (the objects stay with their owners).
void comp_table_free();
// The number of slots (0 without a table).
int32_t comp_table_count();
// The object in the slot, or null.
COMP* comp_table_get(int32_t id);
COMP* comp_table_of(const CLUB_COMP* record);
// Puts the object in the slot of its competition id (or the given id); false for an id outside
// the table or an object without a record.
bool comp_table_enter(COMP* comp);
bool comp_table_set(int32_t id, COMP* comp);
