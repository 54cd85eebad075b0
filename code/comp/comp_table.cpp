// The table of running competitions by competition id, where every lookup answers an empty slot
// or an id outside it with no competition.
#include "code/comp/comp_table.h"

#include <new>

#include "code/comp/comp.h"
#include "code/database/db_world_records.h"

namespace {
COMP** table = nullptr;
int32_t slots = 0;
}  // namespace

bool comp_table_create(int32_t count) {
  comp_table_free();
  if (count <= 0) return true;
  table = new (std::nothrow) COMP*[static_cast<size_t>(count)]();
  if (!table) return false;
  slots = count;
  return true;
}

void comp_table_free() {
  delete[] table;
  table = nullptr;
  slots = 0;
}

int32_t comp_table_count() { return slots; }

COMP* comp_table_get(int32_t id) { return table && id >= 0 && id < slots ? table[id] : nullptr; }

COMP* comp_table_of(const CLUB_COMP* record) { return record ? comp_table_get(record->id) : nullptr; }

bool comp_table_set(int32_t id, COMP* comp) {
  if (!table || id < 0 || id >= slots) return false;
  table[id] = comp;
  return true;
}

bool comp_table_enter(COMP* comp) { return comp && comp->comp_record && comp_table_set(comp->comp_record->id, comp); }
