// Croatia's classes in the registry.
#include "code/comp/nations/croatia/croatia.h"

#include "code/comp/comp_classes.h"

namespace {
COMP* create_first(int16_t year, CLUB_COMP* record) { return new CRO_A1(year, record); }
COMP* create_south(int16_t year, CLUB_COMP* record) { return new CRO_A2A(year, record); }
COMP* create_north(int16_t year, CLUB_COMP* record) { return new CRO_A2B(year, record); }
COMP* create_cup(int16_t year, CLUB_COMP* record) { return new CRO_CUP(year, record); }
}  // namespace

void croatia_register_classes() {
  comp_class_register("cro_a1", create_first);
  comp_class_register("cro_a2a", create_south);
  comp_class_register("cro_a2b", create_north);
  comp_class_register("cro_cup", create_cup);
}
