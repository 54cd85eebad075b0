// Australia's class in the registry.
#include "code/comp/nations/australia/australia.h"

#include "code/comp/comp_classes.h"

namespace {
COMP* create_league(int16_t year, CLUB_COMP* record) { return new AUS_NSL(year, record); }
}  // namespace

void australia_register_classes() { comp_class_register("aus_nsl", create_league); }
