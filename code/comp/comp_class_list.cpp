// The competition classes built so far, each put in under its source name. A class module adds
// its line here when it arrives; a family's stand-in is put in the same way.
#include "code/comp/comp_classes.h"
#include "code/comp/nations/argentina/argentina.h"
#include "code/comp/nations/australia/australia.h"
#include "code/comp/nations/belgium/belgium.h"
#include "code/comp/nations/brazil/brazil.h"
#include "code/comp/nations/croatia/croatia.h"
#include "code/comp/nations/denmark/denmark.h"
#include "code/comp/nations/england/england.h"
#include "code/comp/nations/finland/finland.h"
#include "code/comp/nations/france/france.h"
#include "code/comp/plain_cup.h"
#include "code/comp/plain_division.h"

void comp_classes_register_built() {
  // Every division without a national class of its own plays as a plain division.
  comp_class_register_stand_in(COMP_CLASS_FAMILY::DIVISION, plain_division_create);
  // A nation's main cup without a class of its own plays as a plain cup.
  comp_class_register_stand_in(COMP_CLASS_FAMILY::OTHER, plain_cup_or_comp_create);
  england_register_classes();
  argentina_register_classes();
  australia_register_classes();
  belgium_register_classes();
  brazil_register_classes();
  croatia_register_classes();
  denmark_register_classes();
  finland_register_classes();
  france_register_classes();
}
