// Finland's classes in the registry.
#include "code/comp/nations/finland/finland.h"

#include "code/comp/comp_classes.h"

namespace {
COMP* create_premier(int16_t year, CLUB_COMP* record) { return new FIN_PRM(year, record); }
COMP* create_first(int16_t year, CLUB_COMP* record) { return new FIN_FIRST(year, record); }
COMP* create_cup(int16_t year, CLUB_COMP* record) { return new FIN_CUP(year, record); }
}  // namespace

void finland_register_classes() {
  comp_class_register("fin_prm", create_premier);
  comp_class_register("fin_first", create_first);
  comp_class_register("fin_cup", create_cup);
}
