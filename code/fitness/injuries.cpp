// Injuries: picking a type for a body area, giving a player an injury (its length, its news, its
// effects on recurrence, careers and outbreaks), ending it, the day's knocks and their conversion
// after a match, the queries of a player's injury state, and the close-season break.
#include <algorithm>
#include <cstdio>

#include "code/comp/fixture.h"
#include "code/comp/key_nation.h"
#include "code/database/attributes.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/staff_runtime.h"
#include "code/fitness/draws.h"
#include "code/fitness/fitness_refresh.h"
#include "code/fitness/fitness_services.h"
#include "code/fitness/injury_manager.h"
#include "code/fitness/injury_types.h"
#include "code/match/match_services.h"
#include "code/match_stats/match_record.h"
#include "framework/game_entry.h"
#include "framework/lang_format.h"
#include "framework/main.h"
#include "framework/message_box.h"
#include "framework/scrman.h"
#include "framework/utils.h"
#include "platform/system.h"

namespace {

constexpr int SLOT_STEP = 100;
constexpr int GOALKEEPER_HANDS = 15;  // the goalkeeper rating from which hands can be hurt
constexpr int LONG_INJURY = 100;
constexpr int BIG_CLUB = 4250;
constexpr uint8_t TRANSFER_LISTED = 0x1;

// The best physiotherapy rating (1-20) among the club's physios; 0 without any.
int physio_rating(const CLUB* club) {
  int best = 0;
  if (!club) return best;
  for (const STAFF* physio : club->physios)
    if (physio && physio->non_player)
      best = std::max<int>(best, attribute_from_intrinsic(physio->non_player, physio->non_player->physiotherapy));
  return best;
}

bool in_squad(const CLUB* club, const STAFF* person) {
  return club && std::find(std::begin(club->squad), std::end(club->squad), person) != std::end(club->squad);
}

bool human_club(const CLUB* club) { return club && human_controls_club(club, 0, 1); }

bool transfer_listed(const STAFF* person, const CLUB* club) {
  const int flags = game_services.club_contract_flags ? game_services.club_contract_flags(person, club) : -1;
  return flags >= 0 && (flags & TRANSFER_LISTED) != 0;
}

void bad_type(int type) {
  char text[100];
  lang_format(text, "Bad injury type is <%d - injury type>", type);
  screen_manager.show_progress(text, 1, 0, -1);
  ERROR_REPORT();
}

// Lowers a 1-20 attribute by `by`, never below 1.
void lower(uint8_t& value, int by) { value = static_cast<uint8_t>(std::max(1, value - by)); }

}  // namespace

int INJURY_MANAGER::pick_injury_type(int area, int filter, STAFF* person) {
  const FITNESS_RECORD* r = person ? record(person->id) : nullptr;
  if (r && r->current_injury >= 0 && r->current_injury < slot_count()) {
    const int current = injuries_[static_cast<size_t>(r->current_injury)].type;
    if (injury_type_valid(current) && !injury_type_not_aggravated(current)) return current;
  }
  if (area < 0 || area >= INJURY_DRAWN_AREAS) return INJURY_NONE;
  int recurring = r ? r->recurring_type : INJURY_NONE;
  if (!injury_type_valid(recurring) || injury_type_row(recurring).area != area) recurring = INJURY_NONE;
  int best_roll = 100, best = INJURY_NONE;
  for (int t = injury_area_first(area); t <= injury_area_last(area); ++t) {
    const int8_t grade = injury_type_row(t).grade;
    if (filter == GRADE_NONE || (filter != GRADE_ANY && grade != filter && grade != GRADE_ILLNESS)) continue;
    const int roll = t == recurring ? utils_random(3) - 1 : utils_random(injury_type_row(t).rarity);
    if (roll < best_roll) {
      best_roll = roll;
      best = t;
    }
  }
  return best;
}

// Inlined into the injury state and the current injury: the people update asks one of them of
// every player each day.
[[gnu::always_inline]] inline const INJURY_RECORD* INJURY_MANAGER::current_injury_of(STAFF& person) {
  FITNESS_RECORD* r = record(person.id);
  if (!r) return nullptr;
  // Brought up to date as refresh_player brings him (a player's record alone).
  if (person.player) refresh_record(person, *r);
  return slot(r->current_injury);
}

int INJURY_MANAGER::injury_state(STAFF* person) {
  if (!person) {
    ERROR_REPORT();
    return INJURY_STATE_FIT;
  }
  return state_of(current_injury_of(*person));
}

void INJURY_MANAGER::injury_states(STAFF* const* people, int count, int* states) {
  for (int i = 0; i < count; ++i) prefetch_record(people[i]->id);
  // As injury_state asks get_current_injury of each, without its tests for a missing person.
  for (int i = 0; i < count; ++i) {
    STAFF& person = *people[i];
    FITNESS_RECORD* r = record(person.id);
    if (r && person.player) refresh_record(person, *r);
    states[i] = state_of(r ? slot(r->current_injury) : nullptr);
  }
}

int INJURY_MANAGER::injured_state(const INJURY_RECORD& injury) {
  const int d = current_date.days_since(injury.date);
  if (d < injury.days_light) return INJURY_STATE_OUT;
  return d < injury.days_out ? INJURY_STATE_LIGHT : INJURY_STATE_FIT;
}

const INJURY_RECORD* INJURY_MANAGER::get_current_injury(STAFF* person) {
  if (!person) {
    ERROR_REPORT();
    return nullptr;
  }
  return current_injury_of(*person);
}

int INJURY_MANAGER::get_recurring_injury_type(const STAFF* person) const {
  const FITNESS_RECORD* r = person && person->player ? record(person->id) : nullptr;
  return r ? r->recurring_type : INJURY_NONE;
}

int INJURY_MANAGER::get_recurring_injury_count(const STAFF* person) const {
  if (get_recurring_injury_type(person) == INJURY_NONE) return 0;
  return std::max<int>(1, record(person->id)->recurring_count);
}

bool INJURY_MANAGER::on_leave_of_absence(STAFF* person) {
  const INJURY_RECORD* injury = person ? get_current_injury(person) : nullptr;
  return injury && injury->type == INJURY_LEAVE;
}

int32_t INJURY_MANAGER::take_slot() {
  static const bool check = platform::env_switch_on("KZ_CHECK_INJURY_SLOTS");
  const size_t i = free_slots_.first_free(free_hint_);
  if (check) check_free_slots(i);
  if (i == injuries_.size()) {
    INJURY_RECORD empty{};
    empty.type = INJURY_NONE;
    injuries_.resize(i + SLOT_STEP, empty);
    free_slots_.resize(injuries_.size(), true);
  }
  // The caller gives the slot its (valid) type at once.
  free_slots_.set(i, false);
  free_hint_ = i + 1;
  return static_cast<int32_t>(i);
}

void INJURY_MANAGER::free_slot(int32_t index) {
  injuries_[static_cast<size_t>(index)].type = INJURY_NONE;
  free_slots_.set(static_cast<size_t>(index), true);
  free_hint_ = std::min(free_hint_, static_cast<size_t>(index));
}

void INJURY_MANAGER::list_free_slots() {
  free_slots_.clear();
  free_slots_.resize(injuries_.size(), false);
  for (size_t i = 0; i < injuries_.size(); ++i)
    if (injuries_[i].type == INJURY_NONE) free_slots_.set(i, true);
}

// The walk's answer, and every slot's bit against its type.
void INJURY_MANAGER::check_free_slots(size_t answer) const {
  size_t walked = free_hint_;
  while (walked < injuries_.size() && injuries_[walked].type != INJURY_NONE) ++walked;
  bool same = walked == answer;
  for (size_t i = 0; same && i < injuries_.size(); ++i) same = free_slots_.free(i) == (injuries_[i].type == INJURY_NONE);
  if (same) return;
  error_report_detail(__FILE__, __LINE__, "the kept free injury slots differ from the slots' types");
  fatal_exit();
}

void INJURY_MANAGER::set_recurring(FITNESS_RECORD& r, int type, int count) {
  r.recurring_type = static_cast<uint8_t>(type);
  r.recurring_count = static_cast<int8_t>(std::clamp(count, 0, int{INT8_MAX}));
  if (type == INJURY_NONE) return;
  const auto id = static_cast<int32_t>(&r - records_.data());
  auto at = std::lower_bound(recurring_ids_.begin(), recurring_ids_.end(), id);
  if (at == recurring_ids_.end() || *at != id) recurring_ids_.insert(at, id);
}

void INJURY_MANAGER::list_recurring() {
  recurring_ids_.clear();
  for (size_t id = 0; id < records_.size(); ++id)
    if (records_[id].recurring_type != INJURY_NONE) recurring_ids_.push_back(static_cast<int32_t>(id));
}

int32_t INJURY_MANAGER::add_injury(int type, STAFF* person, const INJURY_REQUEST& request) {
  if (!person) {
    ERROR_REPORT();
    return -1;
  }
  if (person->id < 0 || person->id >= record_count()) return -1;
  if (!person->player) {
    ERROR_REPORT();
    return -1;
  }
  if (!injury_type_valid(type)) {
    bad_type(type);
    return -1;
  }
  FITNESS_RECORD& r = records_[static_cast<size_t>(person->id)];
  if (request.preset_only) {
    apply_preset(r, type, request.recurring_preset, true);
    return -1;
  }
  refresh_player(person);
  match_services.update_player_training(person);
  int carried = 0;
  if (r.current_injury >= 0) {
    // Only a treatment or a leave may replace an injury; it carries the days still to go.
    if (!injury_type_is_treatment(type) || type == INJURY_RADIOTHERAPY) return -1;
    const INJURY_RECORD old = injuries_[static_cast<size_t>(r.current_injury)];
    add_history(r, old);
    carried = std::max<int>(0, old.full_countdown);
    free_slot(r.current_injury);
    r.current_injury = -1;
  }
  r.last_type = static_cast<uint8_t>(type);
  const int32_t index = take_slot();
  INJURY_RECORD& injury = injuries_[static_cast<size_t>(index)];
  injury.type = static_cast<uint8_t>(type);
  injury.match = RESULT_REF{};
  injury.match.goals_for = -1;
  const FIXTURE* f = request.fixture;
  if (f && in_squad(f->home, person)) record_fill_result(f, f->home, &injury.match);
  else if (f && in_squad(f->away, person)) record_fill_result(f, f->away, &injury.match);
  injury_length(injury, *person, type, carried, request.starting);
  after_injury(*person, index, type, request);
  return index;
}

// Steps 7-11 of a new injury: its length from the physios, his age and proneness, the unfitness it
// leaves, the shortlists' reaction to a long one, and the slot's days and date.
void INJURY_MANAGER::injury_length(INJURY_RECORD& injury, STAFF& person, int type, int carried, bool starting) {
  const INJURY_TYPE_ROW& row = injury_type_row(type);
  const PLAYER& player = *person.player;
  const int p = physio_rating(person.club);
  int u = row.base * (35 - p) / 20;
  if (draw_above(p + 5, 20)) u -= utils_random(u);
  if (type == INJURY_LEAVE) u = 0;
  int days = u + carried;
  if (type != INJURY_LEAVE && row.days > 10) {
    const int k = player.injury_proneness + person.age - 35;
    if (person.age > 30 && k > 0) days += utils_random(k);
    if (player.injury_proneness > 10) days += utils_random(player.injury_proneness - 10);
  }
  days = std::min(days + row.days, int{INT16_MAX});
  if (STAFF_RUNTIME* runtime = db_staff_runtime && person.id < db_staff_runtime_count ? &db_staff_runtime[person.id] : nullptr) {
    const int odds = 5 * player.natural_fitness + 12;
    for (int d = 0; d < days && runtime->settling < 100; ++d)
      if (utils_random(odds) == 0) ++runtime->settling;
  }
  if (!starting) {
    if (person.club && !human_club(person.club) && days >= LONG_INJURY && !transfer_listed(&person, person.club))
      fitness_services.raise_shortlist_review(person.club, 100);
    if (days >= utils_random(50) + 30) fitness_services.review_interested_clubs(&person, 0);
  }
  int light = row.light_share * days / 100;
  if (light + 60 < days) light = days - 60;
  injury.days_out = injury.full_countdown = static_cast<int16_t>(days);
  injury.days_light = injury.light_countdown = static_cast<int16_t>(light);
  injury.date = starting ? current_date.subtract_days(static_cast<int16_t>(utils_random(days) + 1)) : current_date;
}

// Steps 12-18: the news, the link, recurrence, the national squads, careers and outbreaks.
void INJURY_MANAGER::after_injury(STAFF& person, int32_t index, int type, const INJURY_REQUEST& request) {
  refresh_player(&person);
  const INJURY_RECORD injury = injuries_[static_cast<size_t>(index)];
  post_injury_news(&person, injury, request.place_id);
  FITNESS_RECORD& r = records_[static_cast<size_t>(person.id)];
  r.current_injury = index;
  const int8_t b = request.recurring_preset;
  apply_preset(r, type, b, false);
  if (person.national_side) fitness_services.player_injured(&person, injury.days_out);
  r.light_notice = 0;
  maybe_make_recurring(r, type);
  if (type == r.recurring_type && b >= 0) {
    r.recurring_count = static_cast<int8_t>(std::min(r.recurring_count + 1, int{INT8_MAX}));
    if (r.recurring_count > 1) {
      int k = std::max(200 - injury_type_row(type).days, 5);
      if (b > 0) k /= b;
      if (draw_above(r.recurring_count, k)) fitness_services.add_injury_retirement(&person, injury.days_light);
    }
  }
  career_checks(person, injury.days_light);
  if (request.outbreak && type <= INJURY_VIRUS && person.club) add_outbreak(current_date, type, person.club->id, nullptr);
}

// A recurring preset b: positive makes the type recurring with count b; negative makes it recurring
// by chance (1 in |b| / 10), its count then 1 (only by a further chance of 1 in |b| for an injury
// given, at once for a preset alone).
void INJURY_MANAGER::apply_preset(FITNESS_RECORD& r, int type, int8_t preset, bool preset_only) {
  if (preset == 0 || !injury_type_row(type).may_recur) return;
  if (preset > 0) {
    set_recurring(r, type, preset);
    return;
  }
  const int b = -preset;
  if (utils_random(b / 10) != 0) return;
  set_recurring(r, type, preset_only || utils_random(b) == 0 ? 1 : r.recurring_count);
}

// An injury that ends a career: the first check that passes sends him into retirement.
void INJURY_MANAGER::career_checks(STAFF& person, int light_days) {
  const int age = person.age, ip = person.player->injury_proneness, l = light_days;
  const bool ends = (age >= 37 && l > 120 - ip - age && utils_random(l) > 90 - age) ||
                    (age >= 34 && l > 150 - ip - age && utils_random(l) > 90 - age) ||
                    (age >= 32 && l > 300 - age && utils_random(l) > 200 - age) ||
                    (l > 500 && utils_random(person.player->natural_fitness + 5) == 0);
  if (ends) fitness_services.add_injury_retirement(&person, light_days);
}

void INJURY_MANAGER::maybe_make_recurring(FITNESS_RECORD& r, int type) {
  if (r.recurring_type != INJURY_NONE || !injury_type_row(type).may_recur || utils_random(20) != 0) return;
  set_recurring(r, type, 0);
  resolve_recurring_injury();
}

// One recurring injury of the world is resolved: the player drawn is sent by a big computer club
// to treatment, or is rid of it.
void INJURY_MANAGER::resolve_recurring_injury() {
  int32_t winner = -1;
  int best = 0;
  size_t kept = 0;
  for (size_t i = 0; i < recurring_ids_.size(); ++i) {
    const int32_t id = recurring_ids_[i];
    const FITNESS_RECORD& r = records_[static_cast<size_t>(id)];
    if (r.recurring_type == INJURY_NONE) continue;  // cured since: dropped from the list
    recurring_ids_[kept++] = id;
    if (best >= 95 || id >= db_staff_count) continue;
    const int roll = utils_random(101) - 5 * r.recurring_count;
    // Without a wrap (a count up to 20) a proneness of at least 1 keeps such a roll from beating
    // the best: his record need not be read.
    if (winner >= 0 && r.recurring_count <= 20 && roll - 1 <= best) continue;
    const PLAYER* player = db_staff[id].player;
    // Signed 8-bit arithmetic, as the score was always kept: it wraps.
    const auto score = static_cast<int8_t>(roll - (player ? player->injury_proneness : 100));
    if (winner < 0 || score > best) {
      winner = id;
      best = score;
    }
  }
  recurring_ids_.resize(kept);
  if (winner < 0) return;
  STAFF& person = db_staff[winner];
  const int recurring = records_[static_cast<size_t>(winner)].recurring_type;
  const CLUB* club = person.club;
  if (person.player && club && club->reputation > BIG_CLUB && !human_club(club) && utils_random(3) == 0) {
    int treatment = INJURY_FAITH_HEALING;
    constexpr uint8_t physio[] = {11, 17, 23, 30, 35, 41};
    constexpr uint8_t surgery[] = {12, 13, 18, 20, 25, 26, 27, 28, 31, 36, 37, 44, 45, 59};
    if (std::find(std::begin(physio), std::end(physio), recurring) != std::end(physio)) treatment = INJURY_PHYSIOTHERAPY;
    if (std::find(std::begin(surgery), std::end(surgery), recurring) != std::end(surgery)) treatment = INJURY_SURGERY;
    INJURY_REQUEST request;
    request.outbreak = true;
    add_injury(treatment, &person, request);
    return;
  }
  set_recurring(records_[static_cast<size_t>(winner)], INJURY_NONE, 0);
}

void INJURY_MANAGER::end_injury(STAFF* person, bool with_news) {
  if (!person) {
    ERROR_REPORT();
    return;
  }
  FITNESS_RECORD* r = record(person->id);
  if (!r || r->current_injury < 0 || r->current_injury >= slot_count()) return;
  const int32_t index = r->current_injury;
  const INJURY_RECORD injury = injuries_[static_cast<size_t>(index)];
  add_history(*r, injury);
  free_slot(index);
  r->current_injury = -1;
  if (with_news) post_return_news(person, 1, injury.type, 0, 0);
}

void INJURY_MANAGER::add_knock(STAFF* person, uint8_t* area, uint8_t* severity) {
  // A temporary player (a record beyond the staff table, lent for one match) keeps no knock.
  if (!person || !area || !severity || person->id < 0 || person->id >= db_staff_count) return;
  for (KNOCK& k : knocks_) {
    if (k.staff_id != person->id) continue;
    if (k.area == static_cast<int8_t>(*area)) {
      k.severity = static_cast<int8_t>(std::min(100, k.severity + *severity));
    } else if (*severity > k.severity) {
      k.area = static_cast<int8_t>(*area);
      k.severity = static_cast<int8_t>(std::min<int>(100, *severity));
    }
    *area = static_cast<uint8_t>(k.area);
    *severity = static_cast<uint8_t>(k.severity);
    return;
  }
  knocks_.push_back(KNOCK{person->id, static_cast<int8_t>(*area), static_cast<int8_t>(std::min<int>(100, *severity))});
}

const KNOCK* INJURY_MANAGER::get_knock(int32_t staff_id) const {
  for (const KNOCK& k : knocks_)
    if (k.staff_id == staff_id) return &k;
  return nullptr;
}

// A player who left the match injured: his knock of the day becomes an injury of its grade. A knock
// of severity 50 or less has no grade of its own: it gives a minor injury.
void INJURY_MANAGER::convert_knocks(const FIXTURE& fixture, const MATCH_RECORD&, int32_t staff_id) {
  const KNOCK* knock = get_knock(staff_id);
  if (!knock) return;
  STAFF& person = db_staff[staff_id];
  const int area = knock->area, severity = knock->severity;
  if (area == AREA_HAND && person.player->goalkeeper < GOALKEEPER_HANDS) return;
  const int grade = severity > 95 ? GRADE_SERIOUS : severity > 65 ? GRADE_MODERATE : GRADE_MINOR;
  const int type = pick_injury_type(area, grade, &person);
  if (type == INJURY_NONE) return;
  end_injury(&person, false);
  INJURY_REQUEST request;
  request.fixture = fixture.comp_id == -2 ? nullptr : &fixture;
  request.outbreak = true;
  add_injury(type, &person, request);
}

void INJURY_MANAGER::lasting_damage(STAFF& person, int type, int area) {
  PLAYER& p = *person.player;
  const int recurring = records_[static_cast<size_t>(person.id)].recurring_type;
  const bool same_area = injury_type_valid(recurring) && injury_type_row(recurring).area == area;
  auto one_in = [](int n) { return utils_random(n) == 0; };
  switch (type) {
    case 12: case 23: case 26: case 27: case 31:
      if (p.acceleration == 20) lower(p.acceleration, same_area ? 1 + utils_random(3) : utils_random(3) != 0 ? 1 + utils_random(2) : 0);
      else if (p.acceleration >= 16 && one_in(3)) lower(p.acceleration, 1);
      if (p.pace == 20) lower(p.pace, same_area ? 1 + utils_random(3) : utils_random(3) != 0 ? 1 : 0);
      else if (p.pace >= 18 && one_in(3)) lower(p.pace, 1);
      break;
    case 28:
      if (same_area && p.acceleration == 20 && one_in(3)) lower(p.acceleration, 1);
      break;
    case 45:
      if (p.agility == 20) p.agility = 19;
      else if (p.agility >= 16 && one_in(3)) lower(p.agility, 1);
      break;
    case 59: case 60:
      if (p.agility == 20) {
        if (utils_random(3) != 0) lower(p.agility, 1);
      } else if (p.agility >= 16 && one_in(3)) {
        lower(p.agility, 1);
      }
      break;
    default: break;
  }
}

void INJURY_MANAGER::add_outbreak(const DATE& date, int type, int32_t club_id, const NATION* place) {
  // Only the illnesses that spread: a serious viral infection never does.
  if (type < INJURY_COLD || type > INJURY_FOOD_POISONING) return;
  if (type == INJURY_FOOD_POISONING ? utils_random(15) != 0 : utils_random(4) == 0) return;
  if (club_id < 0 || club_id >= db_club_count || club_is_national_side(&db_clubs[club_id])) return;
  outbreaks_.push_back(OUTBREAK{date, static_cast<uint8_t>(type), club_id, place ? place->id : -1});
  std::stable_sort(outbreaks_.begin(), outbreaks_.end(), [](const OUTBREAK& a, const OUTBREAK& b) { return a.date < b.date; });
}

bool INJURY_MANAGER::on_close_season_break(STAFF* person) {
  if (!person) return true;
  const CLUB* club = person->club;
  if (!club || club->continental_comp != -1) return false;
  DATE until, start, end;
  if (fitness_services.squad_until(person, &until) && current_date < until) return false;
  if (!close_season_dates(club, &start, &end)) return false;
  return static_cast<uint16_t>(current_date.days_since(end)) < 40;
}
