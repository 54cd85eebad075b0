// The lists the profile screen keeps in its cells, made by the draw that first needs them (the
// offers for the person, his career table), and the History sections that apply to him.
#include <cstring>
#include <vector>

#include "code/careers/player_stats.h"
#include "code/careers/records.h"
#include "code/database/db_people_records.h"
#include "code/history/services.h"
#include "code/screens/staff/profile_history.h"
#include "code/screens/staff/profile_screen.h"
#include "framework/byte_list.h"
#include "framework/scrman.h"

namespace {
SCREEN_MANAGER& sm() { return screen_manager; }
constexpr int SECTION_BITS = 31;

int without(int section, int bits) {
  section &= ~bits;
  return section & SECTION_BITS ? section : section | PROFILE_SECTION_ACHIEVEMENTS;
}
}  // namespace

void staff_screens_prepare_profile_lists(const STAFF* person, int tab) {
  if (!sm().get_value(PROFILE_CELL_OFFERS)) {
    BYTE_LIST offers;
    staff_screens_fill_offer_list(person, &offers);
    // An owned block of the screen (freed with it): the count, then the ids.
    auto* ids = reinterpret_cast<int32_t*>(sm().set_buffer(PROFILE_CELL_OFFERS, sizeof(int32_t) * (offers.count + 1u)));
    if (ids) {
      ids[0] = offers.count;
      int i = 1;
      for (BYTE_LIST_NODE* node = offers.head; node; node = node->next) std::memcpy(&ids[i++], node->data, sizeof(int32_t));
    }
  }
  int section = static_cast<int>(sm().get_value(PROFILE_CELL_SECTION));
  if (!person->player)
    section = without(section, PROFILE_SECTION_PLAYING_CAREER | PROFILE_SECTION_INJURIES | PROFILE_SECTION_BANS);
  if (!history_services.manager_stats(person, false)) section = without(section, PROFILE_SECTION_MANAGER_STATS);
  sm().set_value(PROFILE_CELL_SECTION, section);
  if (tab != PROFILE_TAB_HISTORY || !(section & PROFILE_SECTION_PLAYING_CAREER) || !person->player ||
      sm().get_value(PROFILE_CELL_CAREER) || !player_stats_data)
    return;
  const std::vector<HISTORY_ROW> rows = player_stats_data->get_history(person);
  char* table = sm().set_buffer(PROFILE_CELL_CAREER, rows.size() * sizeof(HISTORY_ROW) + 1);
  if (table && !rows.empty()) std::memcpy(table, rows.data(), rows.size() * sizeof(HISTORY_ROW));
  sm().set_value(PROFILE_CELL_CAREER_ROWS, static_cast<intptr_t>(rows.size()));
}
