// The squad manager object, its saved year, the European registration and the module's steps and
// services.
#include "code/comp/squad_manager.h"

#include <cstdlib>
#include <new>
#include <vector>

#include "code/comp/comp.h"
#include "code/comp/comp_table.h"
#include "code/comp/league_services.h"
#include "code/comp/squad_places.h"
#include "code/comp/squad_services.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/news/news.h"
#include "code/news/news_services.h"
#include "code/news/news_text.h"
#include "code/game/saved_entry.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"

SQUAD_MANAGER* squad_manager = nullptr;

namespace {

const char* const ENTRY_NAME = "squad_manager.dat";
constexpr size_t ENTRY_SIZE = 4;
constexpr int QUALIFYING_PHASE = 1;
constexpr int LATER_STAGES = 3;
constexpr int SHORT_LIST = 11 + 9;
constexpr int FULL_LIST = 11 + 14;
constexpr int FEWEST_REGISTERED = 21;
constexpr int MOST_TAKEN_OFF = 2;

// The masks of places 1-25 for the registration.
constexpr POSITION_FLAGS registration_masks[FULL_LIST] = {
    0x0001, 0x0804, 0x0084, 0x0210, 0x0204, 0x0204, 0x0810, 0x0210, 0x0240, 0x0240, 0x0090, 0x0010, 0x0001,
    0x0004, 0x0040, 0x0040, 0x0010, 0x0004, 0x0040, 0x0001, 0x0004, 0x0040, 0x0040, 0x0010, 0x0004};

bool registrable(const STAFF* person) {
  const bool on_loan = game_services.has_loan_contract && game_services.has_loan_contract(person);
  return person->id < db_staff_count && !on_loan && !(person->registration_state & REGISTRATION_BARRED);
}

// Before a new list of a later phase the proposals are settled: a proposed player is not
// registered, one proposed to be taken off stays registered.
void settle_proposals(STAFF* person) {
  if (person->registration_state == REGISTRATION_PROPOSED) person->registration_state = 0;
  if (person->registration_state == REGISTRATION_TAKEN_OFF) person->registration_state = REGISTRATION_REGISTERED;
}

bool selected(STAFF* const* list, int length, const STAFF* person) {
  for (int i = 0; i < length; ++i)
    if (list[i] == person) return true;
  return false;
}

}  // namespace

SQUAD_MANAGER::SQUAD_MANAGER(const char* archive) {
  if (archive && !load(archive)) saved_entry_failed(archive, ENTRY_NAME, "squad numbers");
}

int SQUAD_MANAGER::load(const char* archive) {
  std::vector<uint8_t> bytes;
  ENTRY_IN in{nullptr, 0};
  int32_t year = 0;
  const bool read = archive && saved_entry_read(archive, ENTRY_NAME, ENTRY_SIZE, bytes);
  in = ENTRY_IN{bytes.data(), bytes.size()};
  if (!read || !in.take_int(year)) {
    ERROR_REPORT();
    year_ = 0;
    return 0;
  }
  year_ = year;
  return 1;
}

int SQUAD_MANAGER::save(const char* archive) const {
  ENTRY_OUT out;
  out.put_int(year_);
  if (!archive || !saved_entry_write(archive, ENTRY_NAME, out.bytes)) {
    ERROR_REPORT();
    return 0;
  }
  return 1;
}

void SQUAD_MANAGER::registration_phase(int phase) {
  using namespace named_index;
  if (phase == QUALIFYING_PHASE) {
    year_ = current_date.year;
    for (int32_t id = 0; id < db_staff_count; ++id) db_staff[id].registration_state = 0;
  }
  for (int32_t id : {EUROPEAN_CHAMPIONS_CUP, UEFA_CUP, INTER_TOTO_CUP}) {
    COMP* comp = id >= 0 ? comp_table_get(id) : nullptr;
    if (!comp) continue;
    CLUB** clubs = nullptr;
    const int16_t count = comp->list_clubs(&clubs);
    for (int16_t i = 0; i < count; ++i) {
      CLUB* club = clubs[i];
      if (!club || club->continental_comp != id) continue;
      if (NEWS::club_gets_news(club)) squad_post_registration_request(club, comp->comp_record, phase);
      else register_squad(club, phase, false);
    }
    std::free(clubs);
  }
}

int SQUAD_MANAGER::register_squad(CLUB* club, int phase, bool proposal) {
  STAFF* squad[CLUB_SQUAD_PLACES];
  if (!club || !club_squad_with_linked(club, squad, false)) return 0;
  const int length = phase == QUALIFYING_PHASE && !proposal ? SHORT_LIST : FULL_LIST;
  STAFF* candidates[CLUB_SQUAD_PLACES] = {};
  int count = 0, registered = 0;
  for (STAFF* person : squad) {
    if (!person || !registrable(person)) continue;
    if (phase != QUALIFYING_PHASE) settle_proposals(person);
    registered += person->registration_state == REGISTRATION_REGISTERED;
    candidates[count++] = person;
  }
  STAFF* list[FULL_LIST];
  squad_select(candidates, count, registration_masks, length, club, list);
  if (phase == LATER_STAGES) {
    int taken_off = 0;
    for (int i = 0; i < count && taken_off < MOST_TAKEN_OFF && registered > FEWEST_REGISTERED; ++i) {
      STAFF* person = candidates[i];
      if (person->registration_state != REGISTRATION_REGISTERED || selected(list, length, person)) continue;
      person->registration_state = proposal ? REGISTRATION_TAKEN_OFF : 0;
      ++taken_off;
      --registered;
    }
  }
  const uint8_t state = proposal ? REGISTRATION_PROPOSED : REGISTRATION_REGISTERED;
  for (int i = 0; i < length; ++i) {
    STAFF* person = list[i];
    if (!person) continue;
    if (phase != QUALIFYING_PHASE &&
        (person->registration_state == REGISTRATION_REGISTERED || (person->registration_state & 0x08) ||
         registered >= length))
      continue;
    person->registration_state = state;
    ++registered;
  }
  return registered;
}

// ---- The module ----

bool squad_manager_create(const char* archive) {
  squad_manager_free();
  squad_manager = new (std::nothrow) SQUAD_MANAGER(archive);
  if (!squad_manager) return false;
  if (!archive) squad_manager->number_all_squads();
  return true;
}

int squad_manager_save(const char* archive) { return squad_manager ? squad_manager->save(archive) : 1; }

void squad_manager_free() {
  delete squad_manager;
  squad_manager = nullptr;
  squad_numbers_forget();
}

namespace {

void register_comp_squads(COMP* comp) {
  if (squad_manager) squad_manager->number_comp_squads(comp, false, false);
}

void number_on_entry(CLUB* club, int flag) {
  if (!flag || !squad_manager || !club) return;
  for (STAFF* person : club->squad) squad_manager->assign_number(club, person);
}

void number_competition(CLUB_COMP* competition) {
  if (squad_manager) squad_manager->number_comp_squads(comp_table_of(competition), false, true);
}

void register_for_news(CLUB* club, int phase) {
  if (squad_manager) squad_manager->register_squad(club, phase, false);
}

void assign_for_news(CLUB* club, STAFF* person) {
  if (squad_manager && person) squad_manager->assign_number(club, person);
}

int numbers_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  return squad_news_numbers_request(item, full, out);
}

int registration_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  return squad_news_registration_request(item, full, out);
}

}  // namespace

void squad_manager_register_services() {
  league_services.register_squads = register_comp_squads;
  league_services.squad_numbers_on_entry = number_on_entry;
  league_services.uses_squad_numbers = squad_comp_uses_numbers;
  news_services.number_competition_squads = number_competition;
  news_services.register_squad = register_for_news;
  news_services.assign_squad_number = assign_for_news;
  news_services.club_uses_squad_numbers = [](const CLUB* club) { return squad_uses_numbers(club, nullptr); };
  news_set_text_builder(NEWS_SQUAD_NUMBERS, numbers_text);
  news_set_text_builder(NEWS_SQUAD_REGISTRATION, registration_text);
}
