// The competition screen's Fixtures view: the twin of its Results view for the unplayed fixtures.
#include "code/screens/comp/comp_pages.h"
#include "code/screens/comp/comp_screen.h"
#include "code/screens/comp/dated_view.h"

namespace {
const COMP_DATED_VIEW FIXTURES = {false,
                                  COMP_CELL_FIXTURES_DAY,
                                  COMP_CODE_FIXTURES_EARLIER,
                                  COMP_CODE_FIXTURES_LATER,
                                  COMP_CODE_FIXTURES_HEADING,
                                  COMP_CODE_FIXTURES_LABEL,
                                  "No fixtures have been scheduled."};
}  // namespace

void comp_draw_fixtures(COMP* comp, int32_t top, int32_t bottom) { comp_draw_dated_view(comp, FIXTURES, top, bottom); }

bool comp_handle_fixtures(int32_t code, intptr_t data, int32_t* result) {
  return comp_handle_dated_view(FIXTURES, code, data, result);
}
