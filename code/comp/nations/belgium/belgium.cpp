// Belgium's classes in the registry.
#include "code/comp/nations/belgium/belgium.h"

#include "code/comp/comp_classes.h"
#include "code/comp/nations/belgium/belgium_cups.h"

namespace {
COMP* create_first(int16_t year, CLUB_COMP* record) { return new BEL_FIRST(year, record); }
COMP* create_second(int16_t year, CLUB_COMP* record) { return new BEL_SECOND(year, record); }
COMP* create_third(int16_t year, CLUB_COMP* record) { return new BEL_THIRD(year, record); }
COMP* create_cup(int16_t year, CLUB_COMP* record) { return new BEL_FA_CUP(year, record); }
COMP* create_super(int16_t year, CLUB_COMP* record) { return new BEL_SUPER(year, record); }
}  // namespace

void belgium_register_classes() {
  comp_class_register("bel_first", create_first);
  comp_class_register("bel_second", create_second);
  comp_class_register("bel_third", create_third);
  comp_class_register("bel_fa_cup", create_cup);
  comp_class_register("bel_super", create_super);
}
