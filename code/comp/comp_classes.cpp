// The table of competition classes by source name, with the stand-in of each family and the
// plain COMP for a name whose class is not built.
#include "code/comp/comp_classes.h"

#include <cstring>
#include <new>

#include "code/comp/comp.h"
#include "code/comp/group_creators.h"

namespace {

struct CLASS_ROW {
  char name[32];
  COMP_CLASS_CONSTRUCTOR constructor;
};

// Every source name of the groups fits with room to spare.
constexpr int CLASS_CAPACITY = 256;
CLASS_ROW classes[CLASS_CAPACITY];
int class_count = 0;
COMP_CLASS_CONSTRUCTOR stand_ins[2] = {nullptr, nullptr};
bool built_registered = false;

CLASS_ROW* find_row(const char* name) {
  for (int i = 0; i < class_count; ++i)
    if (std::strcmp(classes[i].name, name) == 0) return &classes[i];
  return nullptr;
}

void register_built_once() {
  if (built_registered) return;
  built_registered = true;
  comp_classes_register_built();
}

}  // namespace

// The plain competition: the record and the season, and the base's answers to everything.
COMP* comp_class_plain(int16_t season_year, CLUB_COMP* record) {
  COMP* comp = new (std::nothrow) COMP();
  if (!comp) return nullptr;
  comp->comp_record = record;
  comp->season = season_year;
  return comp;
}

bool comp_class_register(const char* source_name, COMP_CLASS_CONSTRUCTOR constructor) {
  if (!source_name || !*source_name || std::strlen(source_name) >= sizeof(CLASS_ROW::name)) return false;
  register_built_once();
  if (CLASS_ROW* row = find_row(source_name)) {
    row->constructor = constructor;
    return true;
  }
  if (!constructor) return true;
  if (class_count >= CLASS_CAPACITY) return false;
  CLASS_ROW& row = classes[class_count++];
  std::strcpy(row.name, source_name);
  row.constructor = constructor;
  return true;
}

void comp_class_register_stand_in(COMP_CLASS_FAMILY family, COMP_CLASS_CONSTRUCTOR constructor) {
  register_built_once();
  stand_ins[static_cast<int>(family) & 1] = constructor;
}

COMP_CLASS_CONSTRUCTOR comp_class_find(const char* source_name) {
  if (!source_name) return nullptr;
  register_built_once();
  const CLASS_ROW* row = find_row(source_name);
  return row ? row->constructor : nullptr;
}

COMP_CLASS_FAMILY comp_class_family(const char* source_name) {
  return group_creators_is_division(source_name) ? COMP_CLASS_FAMILY::DIVISION : COMP_CLASS_FAMILY::OTHER;
}

COMP* comp_class_create(const char* source_name, int16_t season_year, CLUB_COMP* record) {
  COMP_CLASS_CONSTRUCTOR constructor = comp_class_find(source_name);
  if (!constructor) constructor = stand_ins[static_cast<int>(comp_class_family(source_name))];
  return constructor ? constructor(season_year, record) : comp_class_plain(season_year, record);
}
