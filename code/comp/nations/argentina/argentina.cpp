// Argentina's classes in the registry.
#include "code/comp/nations/argentina/argentina.h"

#include "code/comp/comp_classes.h"

namespace {
COMP* create_premier(int16_t year, CLUB_COMP* record) { return new ARG_PRM(year, record); }
COMP* create_second(int16_t year, CLUB_COMP* record) { return new ARG_SECOND(year, record); }
}  // namespace

void argentina_register_classes() {
  comp_class_register("arg_prm", create_premier);
  comp_class_register("arg_second", create_second);
}
