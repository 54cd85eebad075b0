// The injury manager's life: building it (fresh records with a new game's recurring and starting
// injuries, or the saved ones), the game module's create, save and free, and the services through
// which the match engine, the match day, selection, the people update and the news reach it.
#include "code/fitness/injury_manager.h"
#include "code/fitness/physio_report.h"

#include <algorithm>
#include <new>

#include "code/comp/fixture_services.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/game_services.h"
#include "code/fitness/injury_types.h"
#include "code/match/match_services.h"
#include "code/match_day/match_day.h"
#include "code/news/news_services.h"
#include "code/people/people_services.h"
#include "framework/file_llist.h"
#include "framework/game_entry.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/scrman.h"
#include "framework/utils.h"

INJURY_MANAGER* injury_manager = nullptr;

namespace {

constexpr const char* HISTORY_FILE = "injury_history.tmp";
constexpr int FULL = 10000;
constexpr int TRAVEL_EVENT = 3;  // the calendar's club event of travel to a far nation

FITNESS_RECORD fresh_record() {
  return FITNESS_RECORD{current_date, FULL, FULL, 0, -1, INJURY_NONE, 0, -1, -1, 0, INJURY_NONE, 50};
}

void progress(const char* words, int count) {
  char text[100];
  lang_format(text, words, count);
  screen_manager.show_progress(text, 1, 0, -1);
}

}  // namespace

INJURY_MANAGER::INJURY_MANAGER(const char* archive) {
  history_.reset(new (std::nothrow) FILE_LLIST(utils_make_path("KZ3_TEMP", HISTORY_FILE), INJURY_HISTORY_BYTES));
  if (!history_) {
    ERROR_REPORT();
    return;
  }
  if (archive && load_from_disk(archive)) return;
  if (create_records()) starting_injuries();
}

INJURY_MANAGER::~INJURY_MANAGER() = default;

bool INJURY_MANAGER::create_records() {
  injuries_.clear();
  notices_.clear();
  outbreaks_.clear();
  knocks_.clear();
  records_.clear();
  recurring_ids_.clear();
  free_hint_ = 0;
  list_free_slots();
  if (db_staff_count <= 0) return false;
  records_.assign(static_cast<size_t>(db_staff_count), fresh_record());
  return true;
}

// A new game's players: a few have an injury type that tends to recur, and one in a hundred
// starts the game injured.
void INJURY_MANAGER::starting_injuries() {
  int recurring = 0, injured = 0;
  for (int32_t id = 0; id < record_count(); ++id) {
    STAFF& person = db_staff[id];
    if (!person.player) continue;
    const int t = utils_random(INJURY_TYPE_COUNT);
    if (injury_type_row(t).may_recur && utils_random(10) == 0) {
      set_recurring(records_[static_cast<size_t>(id)], t, 0);
      ++recurring;
    }
    if (utils_random(100) != 0) continue;
    const int area = utils_random(INJURY_DRAWN_AREAS);
    const int type = pick_injury_type(area, GRADE_ANY, &person);
    INJURY_REQUEST request;
    request.starting = true;
    request.outbreak = true;
    if (type != INJURY_NONE && add_injury(type, &person, request) >= 0) ++injured;
  }
  progress("<%d - number of players> players with a recurring injury", recurring);
  progress("<%d - number of players> players with a starting injury", injured);
}

// ---- The services ----

namespace {

STAFF* person_of(int32_t staff_id) {
  return db_staff && staff_id >= 0 && staff_id < db_staff_count ? &db_staff[staff_id] : nullptr;
}

void install_services() {
  MATCH_SERVICES& m = match_services;
  m.condition = [](const STAFF* p) -> int32_t {
    return injury_manager ? injury_manager->get_condition(const_cast<STAFF*>(p), false) : FULL;
  };
  m.injury_state = [](const STAFF* p) { return injury_manager && p ? injury_manager->injury_state(const_cast<STAFF*>(p)) : 0; };
  m.record_match_injury = [](STAFF* p, uint8_t* area, uint8_t* severity) {
    if (injury_manager) injury_manager->add_knock(p, area, severity);
  };
  m.fitness_level = [](int32_t id) -> int32_t { return injury_manager ? injury_manager->get_fitness_level(id) : 0; };
  m.current_injury_type = [](const STAFF* p) {
    const INJURY_RECORD* injury = injury_manager && p ? injury_manager->get_current_injury(const_cast<STAFF*>(p)) : nullptr;
    return injury ? int{injury->type} : -1;
  };
  m.injury_body_area = [](int type) { return int{injury_type_row(type).area}; };
  m.recurring_injury_count = [](const STAFF* p) { return injury_manager ? injury_manager->get_recurring_injury_count(p) : 0; };

  GAME_SERVICES& g = game_services;
  g.current_injury = [](const STAFF* p, int* recovery, int* length) {
    const INJURY_RECORD* injury = injury_manager && p ? injury_manager->get_current_injury(const_cast<STAFF*>(p)) : nullptr;
    if (!injury) return false;
    if (recovery) *recovery = injury->full_countdown;
    if (length) *length = injury->days_out;
    return true;
  };
  g.fitness_level = [](int32_t id) { return injury_manager ? int{injury_manager->get_fitness_level(id)} : 0; };
  g.injury_state = m.injury_state;
  g.injury_state_seen = [](const STAFF* p) { return injury_manager && p ? injury_manager->look_injury_state(p) : 0; };
  g.prefetch_fitness = [](int32_t id) {
    if (injury_manager) injury_manager->prefetch_record(id);
  };
  g.injury_states = [](STAFF* const* people, int count, int* states) {
    if (injury_manager) injury_manager->injury_states(people, count, states);
    else std::fill(states, states + count, 0);
  };
  g.fitness_up_to_date = [](const STAFF* p) { return !injury_manager || injury_manager->up_to_date_today(p); };
  g.injury_histories = [] { return injury_manager ? injury_manager->history() : nullptr; };

  PEOPLE_SERVICES& p = people_services;
  p.lower_fitness = [](int32_t id, int32_t amount) {
    STAFF* person = person_of(id);
    if (!injury_manager || !person) return;
    injury_manager->set_match_condition(person, injury_manager->get_match_condition(person, false) - amount, 0);
  };
  p.fitness_level_decay = [](int32_t id) {
    if (injury_manager) injury_manager->daily_fitness_level_decay(id);
  };

  NEWS_SERVICES& n = news_services;
  n.injury_body_area = [](int type) { return injury_type_valid(type) ? int{injury_type_row(type).area} : -1; };
  n.injury_name_text = injury_name_text;
  n.injury_name_grammar = injury_name_grammar;
  n.recurring_injury_type = [](STAFF* person) {
    return injury_manager ? injury_manager->get_recurring_injury_type(person) : int{INJURY_NONE};
  };

  // A club travelling to a far nation may catch food poisoning there.
  fixture_services.injury_club_event = [](const DATE& date, int kind, int32_t club_id, NATION* nation) {
    if (injury_manager && kind == TRAVEL_EVENT) injury_manager->add_outbreak(date, INJURY_FOOD_POISONING, club_id, nation);
  };
  match_day_services.injuries = injury_after_match_step;
  match_day_services.injury_histories = [] { return injury_manager ? injury_manager->history() : nullptr; };
}

void remove_services() {
  const MATCH_SERVICES m;
  match_services.condition = m.condition;
  match_services.injury_state = m.injury_state;
  match_services.record_match_injury = m.record_match_injury;
  match_services.fitness_level = m.fitness_level;
  match_services.current_injury_type = m.current_injury_type;
  match_services.injury_body_area = m.injury_body_area;
  match_services.recurring_injury_count = m.recurring_injury_count;
  game_services.current_injury = nullptr;
  game_services.fitness_level = nullptr;
  game_services.injury_state = nullptr;
  game_services.injury_state_seen = nullptr;
  game_services.prefetch_fitness = nullptr;
  game_services.injury_states = nullptr;
  game_services.fitness_up_to_date = nullptr;
  game_services.injury_histories = nullptr;
  people_services.lower_fitness = [](int32_t, int32_t) {};
  people_services.fitness_level_decay = [](int32_t) {};
  news_services.injury_body_area = nullptr;
  news_services.injury_name_text = nullptr;
  news_services.injury_name_grammar = nullptr;
  news_services.recurring_injury_type = nullptr;
  fixture_services.injury_club_event = nullptr;
  match_day_services.injuries = match_day_no_step;
  match_day_services.injury_histories = MATCH_DAY_SERVICES{}.injury_histories;
}

}  // namespace

bool injury_manager_create(const char* archive) {
  injury_manager_free();
  physio_register_texts();
  injury_manager = new (std::nothrow) INJURY_MANAGER(archive);
  if (!injury_manager || !injury_manager->ready()) {
    injury_manager_free();
    return false;
  }
  install_services();
  return true;
}

int injury_manager_save(const char* archive) { return !injury_manager || injury_manager->save_to_disk(archive) ? 1 : 0; }

void injury_manager_free() {
  delete injury_manager;
  injury_manager = nullptr;
  remove_services();
}

void injury_daily_step() {
  if (injury_manager) injury_manager->daily_update();
}

void injury_preseason_step() {
  if (injury_manager) injury_manager->preseason_fitness();
}

void injury_after_match_step(FIXTURE* fixture, MATCH_RECORD* record) {
  if (injury_manager && fixture && record) injury_manager->after_match(*fixture, *record);
}
