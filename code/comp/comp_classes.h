#pragma once
// The competition classes by source name: every class that a competition group creates ("eng_prm",
// "ita_cup", "world_cup", ...) is found here by its name. A class module puts its constructor in
// with comp_class_register (one line in comp_class_list.cpp); a name whose class is not built yet
// is answered by the stand-in of its family, and without one by a plain COMP that runs nothing,
// so that groups, registration and saves work before the class exists.
#include <cstdint>

class COMP;
struct CLUB_COMP;

// A class's constructor: the season year and the competition's database record. Null when memory
// runs out.
using COMP_CLASS_CONSTRUCTOR = COMP* (*)(int16_t season_year, CLUB_COMP* record);

// The families a stand-in can stand for.
enum class COMP_CLASS_FAMILY : uint8_t {
  OTHER = 0,     // cups, international and continental competitions, state championships
  DIVISION = 1,  // a nation's league divisions
};

// Puts the class's constructor under its source name (a null constructor takes it out again).
// False when the name is empty or the registry is full.
bool comp_class_register(const char* source_name, COMP_CLASS_CONSTRUCTOR constructor);
// The constructor that stands in for every name of the family whose class is not registered
// (null: the plain COMP again).
void comp_class_register_stand_in(COMP_CLASS_FAMILY family, COMP_CLASS_CONSTRUCTOR constructor);
// The registered constructor of the name, or null.
COMP_CLASS_CONSTRUCTOR comp_class_find(const char* source_name);
// The family of a source name as the competition groups list it (OTHER for an unknown name).
COMP_CLASS_FAMILY comp_class_family(const char* source_name);
// A new object of the named class: its registered class, else its family's stand-in, else a plain
// COMP holding the record and the season. Null when memory runs out.
COMP* comp_class_create(const char* source_name, int16_t season_year, CLUB_COMP* record);

// The plain COMP holding the record and the season (a stand-in may answer with it). Null when
// memory runs out.
COMP* comp_class_plain(int16_t season_year, CLUB_COMP* record);

// The classes and stand-ins built so far, put in once (comp_class_list.cpp); comp_class_create
// calls it before the first lookup.
void comp_classes_register_built();
