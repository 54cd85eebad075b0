// New players and spare records: the Evening's new players made of retirees who have waited long
// enough, the spare non-player records handed to the best older people as coaches, a retired
// person's record made a new young player, a retiring member of staff's record renewed as a new
// person in his job, and the club a new player joins.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "code/absences/conduct.h"
#include "code/careers/player_stats.h"
#include "code/contracts/manager.h"
#include "code/contracts/staff_contract.h"
#include "code/database/attribute_lists.h"
#include "code/database/attributes.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/name_ranges.h"
#include "code/database/named_indexes.h"
#include "code/database/nationality.h"
#include "code/database/preferences.h"
#include "code/database/staff_identity.h"
#include "code/database/staff_runtime.h"
#include "code/comp/comp_table.h"
#include "code/comp/key_nation.h"
#include "code/comp/squad_manager.h"
#include "code/disputes/dispute_manager.h"
#include "code/fitness/discipline_manager.h"
#include "code/fitness/injury_manager.h"
#include "code/managers/fog_of_war.h"
#include "code/managers/human_manager.h"
#include "code/news/news.h"
#include "code/people/people_services.h"
#include "code/retirements/player_regen.h"
#include "code/retirements/regen_services.h"
#include "code/retirements/retirement_parts.h"
#include "code/training/training_manager.h"
#include "framework/game_entry.h"
#include "framework/main.h"
#include "framework/message_box.h"
#include "framework/random_margin.h"
#include "framework/utils.h"
#include "platform/system.h"

namespace {
constexpr int HUMAN_SLOTS = 16;
constexpr int KEPT_SPARES = 2;
constexpr int LANGUAGES = 64;
constexpr int SQUAD_PLACES = 50;
constexpr int NO_SCORE = -25000;

int32_t humans_from() { return db_staff_count - HUMAN_SLOTS; }

bool coach_candidates_check_mode() {
  static const bool on = platform::env_switch_on("KZ_CHECK_COACH_CANDIDATES");
  return on;
}

bool is_nation(const NATION* nation, int32_t index) { return nation && index >= 0 && nation->id == index; }
NATION* nation_at(int32_t id) { return id >= 0 && id < db_nation_count ? &db_nations[id] : nullptr; }
bool plays(const NATION* nation) { return nation && (nation->flags & 0x03); }

bool basque_club(const CLUB* club) {
  for (const int32_t index : {named_index::ATHLETIC_CLUB_DE_BILBAO, named_index::ATHLETIC_CLUB_DE_BILBAO_B,
                              named_index::REAL_SOCIEDAD_C_F_, named_index::REAL_SOCIEDAD_C_F__B, named_index::C_D__ALAVES})
    if (index >= 0 && club->id == index) return true;
  return false;
}
bool basque_rule_allows(const STAFF* s, const CLUB* club) {
  return !is_nation(s->second_nation, named_index::PAYS_BASQUE) || basque_club(club);
}

// ---- Coaches ----

// Whether the person may be handed a spare record as a coach: the score's test before any draw.
// The tests of his own record come first, the retirement state (a record of another table) only
// for those they leave: the staff scan then reads that table for a few people, not for everyone.
bool may_coach(const STAFF& s) {
  return !s.non_player && s.age > 30 && s.record_state != RECORD_FREE_SPARE &&
         PLAYER_REGEN::get_retirement_state(&s) == RETIREMENT_NONE;
}

int32_t coach_candidate_score(const STAFF& s) {
  if (!may_coach(s)) return -10000;
  int64_t b = utils_random((s.age - 31) * 150);
  if (s.player) {
    const PLAYER& p = *s.player;
    if (s.club && s.club->reputation != 0) b += (p.current_reputation / s.club->reputation) * 250;
    const int half = p.influence / 2;
    b += utils_random(half * half * half);
    if (p.world_reputation > 7500) b += 100;
    if (p.current_reputation > 7500) b += 50;
  }
  b += s.professionalism * s.professionalism + s.ambition * s.ambition +
       5 * ((s.pressure + s.temperament) * 3 + (s.determination + s.loyalty) * 2 + s.adaptability);
  if (s.club) {
    if (!s.club->manager) b += 75;
  } else {
    b += s.caps * s.caps;
    if (utils_random(10000) < (s.player ? s.player->world_reputation : 0)) b *= 2;
  }
  return utils_random(static_cast<int32_t>(std::min<int64_t>(b, INT32_MAX)));
}

// ---- New players' clubs ----

int16_t wrap(int value) { return static_cast<int16_t>(value); }

int16_t base_club_score(const STAFF* s, const CLUB* club) {
  const PLAYER& p = *s->player;
  const int r = club->reputation;
  return wrap(r - std::abs(p.current_reputation - r) - std::abs(50 * p.potential_ability - r) -
              std::abs(50 * p.current_ability - r) + 5000);
}

int32_t club_score(const STAFF* s, const CLUB* club, int t) {
  const PLAYER& p = *s->player;
  const int r = club->reputation;
  const int y = club->training_facilities;
  int16_t l = base_club_score(s, club);
  if (p.potential_ability > utils_random(20) + 100) {
    if (y == 20) l = wrap(l + r / 2 + 7000);
    else if (utils_random_margin(y, 20) > 0) l = wrap(l + r / 2 + 50 * (y + 100));
  }
  const bool human = human_controls_club(club, 1, 1);
  if (p.potential_ability > 50 && club->division && comp_table_get(club->division->id)) {
    if (human && p.potential_ability > 120) {
      const CLUB_RUNTIME* runtime = club_runtime_of(club->id);
      const int form = runtime ? runtime->performance : 0;
      if (form < 0) l = wrap(l + 500);
      else if (form == 0) l = wrap(l + 250);
    }
    if (r > 5750) l = wrap(l + (t < 40 ? 1000 : t < 45 ? 750 : 250));
    else if (r > 4250) l = wrap(l + (t < 35 ? 750 : t < 40 ? 500 : 250));
    else l = wrap(l + 250);
  }
  const STAFF* manager = club->manager;
  if (manager && manager->non_player && !human) {
    const NON_PLAYER& np = *manager->non_player;
    l = wrap(l + 30 * (np.youngsters - 10));
    const int j = attribute_from_intrinsic(&np, np.judging_potential);
    if (p.potential_ability > utils_random(75) + 100) l = wrap(l + 60 * (j - 10));
    if (j + np.youngsters + y > 40 && r > 4250 && p.potential_ability > 80) l = l < r ? wrap(r) : wrap(l + 250);
  } else if (human) {
    l = wrap(l + 200);
    if (p.potential_ability > 120 && y == 20 && l < r) l = wrap(r);
    l = wrap(l + 25 * y);
  }
  if (s->nation && s->nation == club->nation) l = wrap(l + 1000);
  const bool welsh = is_nation(s->nation, named_index::WALES), english = is_nation(s->nation, named_index::ENGLAND);
  for (const int32_t index : {named_index::SWANSEA_CITY, named_index::CARDIFF_CITY, named_index::WREXHAM})
    if (index >= 0 && club->id == index) l = wrap(l + (welsh ? 1000 : english ? -750 : 0));
  if (is_nation(club->nation, named_index::SCOTLAND)) {
    if (welsh || english) return utils_random(l - 750);
    if (is_nation(s->nation, named_index::SCOTLAND)) l = wrap(l + 1000);
  }
  return utils_random(l);
}

// ---- Names and languages ----

void new_names(STAFF* s) {
  if (NAME_ENTRY* first = nation_random_first_name(s->nation)) s->first_name = first;
  if (NAME_ENTRY* second = nation_random_second_name(s->nation)) s->second_name = second;
  if (NAME_ENTRY* common = database_spare_common_name()) s->common_name = common;
  if (human_manager_table) human_manager_table->forget_person(s);
}

// His languages afresh: those his nationality gives him, at levels by his adaptability.
void new_languages(STAFF* s) {
  if (!player_stats_data) return;
  LANGUAGE_LEVEL wanted[LANGUAGES];
  int count = 0;
  for (int language = 1; language <= LANGUAGES; ++language) {
    const int v = PLAYER_STATS::language_exposure(s, language);
    if (v == 0 || v < 200 - 10 * s->adaptability) continue;
    wanted[count++] = {language, std::min(10, (v + 10 * s->adaptability - 200) / 75)};
  }
  player_stats_data->replace_languages(s, wanted, count);
}

void new_career_runtime(const STAFF* s, bool generated) {
  if (!db_staff_runtime || s->id >= db_staff_runtime_count) return;
  STAFF_RUNTIME& r = db_staff_runtime[s->id];
  if (generated) {
    r.level_flags = static_cast<uint8_t>((r.level_flags | 0x40) & ~0x80);
    r.field_13 = 0;
    r.flags &= static_cast<uint8_t>(~0x03);
  }
  r.level_flags &= static_cast<uint8_t>(~0x0F);
  r.field_9 = static_cast<uint8_t>(-100);
  r.unrest = 0;
}

// The month in which the club's nation starts its season (January without a group).
int season_month(const CLUB* club) {
  const int k = club ? key_nation_season_group(club) : -1;
  const int month = k >= 0 && k < KEY_NATION_COUNT ? key_nation_table[k].season_start.month() : 0;
  return month >= 0 && month <= 11 ? month : 0;
}
}  // namespace

// ---- Spare records ----

void PLAYER_REGEN::add_regen(const REGEN_ENTRY& entry) {
  if (entry.staff_id < 0 || entry.staff_id >= db_staff_count) {
    ERROR_REPORT();
    return;
  }
  regens_.push_back(entry);
  STAFF* s = &db_staff[entry.staff_id];
  const int32_t nation = s->nation ? s->nation->id : utils_random(db_nation_count);
  if (s->non_player) spare_non_players_.push_back({static_cast<int32_t>(s->non_player - db_non_players), nation, -1, s->id});
  if (s->player)
    spare_players_.push_back({static_cast<int32_t>(s->player - db_players), nation,
                              s->second_nation ? s->second_nation->id : -1, s->id});
}

void PLAYER_REGEN::add_entry(int32_t record_id, int32_t value, int32_t second) {
  spare_non_players_.push_back({record_id, value, second, -1});
}

SPARE_RECORD_ENTRY PLAYER_REGEN::take_spare_non_player() {
  if (spare_non_players_.empty()) return {-1, -1, -1, -1};
  const SPARE_RECORD_ENTRY first = spare_non_players_.front();
  spare_non_players_.erase(spare_non_players_.begin());
  return first;
}

void PLAYER_REGEN::remove_spare_non_player(int32_t record_id) {
  const auto at = std::find_if(spare_non_players_.begin(), spare_non_players_.end(),
                               [&](const SPARE_RECORD_ENTRY& e) { return e.record_id == record_id; });
  if (at != spare_non_players_.end()) spare_non_players_.erase(at);
}

void PLAYER_REGEN::remove_spare_player(int32_t record_id) {
  const auto at = std::find_if(spare_players_.begin(), spare_players_.end(),
                               [&](const SPARE_RECORD_ENTRY& e) { return e.record_id == record_id; });
  if (at != spare_players_.end()) spare_players_.erase(at);
}

void PLAYER_REGEN::add_spare_player(const STAFF* s, int32_t nation_id, int32_t second) {
  if (!s->player) return;
  spare_players_.push_back({static_cast<int32_t>(s->player - db_players), nation_id, second, -1});
}

// ---- The Evening ----

void PLAYER_REGEN::process_regens() {
  process_new_players();
  hand_out_coach_records();
}

void PLAYER_REGEN::process_new_players() {
  // The club lists follow the clubs' divisions and standing, so they are made afresh on a day that
  // makes new players (a loaded game then chooses as the game that went on would).
  if (!regens_.empty() && regens_.front().date < current_date && !spare_players_.empty()) build_nation_club_lists();
  while (!regens_.empty() && regens_.front().date < current_date && !spare_players_.empty()) {
    const int32_t id = regens_.front().staff_id;
    if (id < 0 || id >= db_staff_count) {
      ERROR_REPORT();
      return;
    }
    regens_.erase(regens_.begin());
    make_new_player(&db_staff[id]);
  }
}

// The people who may coach are found once for all the records handed out together, in id order;
// each pick scores them afresh, so one who has taken a record meanwhile is passed over as before.
// A record handed out leaves the retiree it came from without one: he joins the list if he may
// now coach. Nothing else a hand-out does lets anybody else coach (KZ_CHECK_COACH_CANDIDATES=1
// looks at everybody before each pick and ends the run with an error box when the list misses one).
void PLAYER_REGEN::hand_out_coach_records() {
  if (spare_non_players_.size() <= KEPT_SPARES) return;
  std::vector<int32_t> candidates;
  for (int32_t i = 0; i < humans_from(); ++i)
    if (may_coach(db_staff[i])) candidates.push_back(i);
  for (size_t n = spare_non_players_.size(); n > KEPT_SPARES; --n) {
    const SPARE_RECORD_ENTRY record = spare_non_players_.front();
    if (coach_candidates_check_mode()) check_coach_candidates(candidates);
    STAFF* receiver = pick_coach_candidate(record.nation_id, candidates);
    if (!receiver) return;
    become_coach(receiver, record);
    const int32_t freed = record.staff_id;
    if (freed >= 0 && freed < humans_from() && may_coach(db_staff[freed])) {
      const auto at = std::lower_bound(candidates.begin(), candidates.end(), freed);
      if (at == candidates.end() || *at != freed) candidates.insert(at, freed);
    }
    remove_spare_non_player(record.record_id);
    ++counts.coaches;
  }
}

void PLAYER_REGEN::check_coach_candidates(const std::vector<int32_t>& candidates) {
  for (int32_t i = 0; i < humans_from(); ++i) {
    if (!may_coach(db_staff[i]) || std::binary_search(candidates.begin(), candidates.end(), i)) continue;
    error_report_detail(__FILE__, __LINE__, "a person who may coach is missing from the coach candidates");
    fatal_exit();
  }
}

STAFF* PLAYER_REGEN::pick_coach_candidate(int32_t nation_id, const std::vector<int32_t>& candidates) {
  for (const bool own_nation : {true, false}) {
    STAFF* best = nullptr;
    int32_t best_score = -1000;
    for (const int32_t i : candidates) {
      STAFF& s = db_staff[i];
      if (own_nation && (!s.nation || s.nation->id != nation_id)) continue;
      const int32_t score = coach_candidate_score(s);
      if (score > 0 && score > best_score) {
        best = &s;
        best_score = score;
      }
    }
    if (best) return best;
  }
  return nullptr;
}

void PLAYER_REGEN::become_coach(STAFF* s, const SPARE_RECORD_ENTRY& record) {
  if (record.record_id < 0 || record.record_id >= db_non_player_count) return;
  // The retiree the record came from lets go of it: one record, one person.
  NON_PLAYER* np = &db_non_players[record.record_id];
  if (record.staff_id >= 0 && record.staff_id < db_staff_count && db_staff[record.staff_id].non_player == np) {
    db_staff[record.staff_id].non_player = nullptr;
    staff_club_standing_changed(&db_staff[record.staff_id]);
  }
  staff_set_non_player(*s, np);
  // The market hears of the new coach once his record, reputations and job are set.
  if (!s->player) {
    NON_PLAYER& np = *s->non_player;
    np.home_reputation = static_cast<int16_t>(1 + utils_random(1500));
    np.current_reputation = static_cast<int16_t>(1 + utils_random(1500));
    np.world_reputation = static_cast<int16_t>(1 + utils_random(500));
    staff_club_standing_changed(s);
    return;
  }
  if (s->player->goalkeeper == 20) retirement_order_coaching(*s->non_player);
  non_player_rebalance_attributes(s);
  CLUB* club = s->club;
  if (club && !human_controls_club(club, 1, 1)) {
    const int own = s->player->current_reputation;
    bool coach = false;
    if (club->reputation * 0.5 > own && club_count_coaches(club) < 5) {
      for (STAFF*& place : club->coaches)
        if (!place) {
          place = s;
          staff_set_club_job(s, JOB_PLAYER_COACH);
          coach = true;
          break;
        }
      if (!coach && !club->assistant_manager) {
        club->assistant_manager = s;
        staff_set_club_job(s, JOB_PLAYER_ASSISTANT_MANAGER);
      }
    } else if (club->reputation * 0.75 > own && !club->assistant_manager) {
      club->assistant_manager = s;
      staff_set_club_job(s, JOB_PLAYER_ASSISTANT_MANAGER);
    }
  }
  retirement_reputations_from_career(s, true);
  staff_club_standing_changed(s);
}

// ---- A new player ----

void PLAYER_REGEN::make_new_player(STAFF* s) {
  if (get_retirement_state(s) == RETIREMENT_NONE || s->club || spare_players_.empty()) {
    set_retirement_state(s, RETIREMENT_NONE);
    return;
  }
  regen_services.remove_from_national_squads(s);
  // His own record when it waits in the pool, else one nobody still points to: a retiree who is
  // still waiting keeps his record until his own turn.
  const auto owned = [](const SPARE_RECORD_ENTRY& e) {
    return e.staff_id >= 0 && e.staff_id < db_staff_count && db_staff[e.staff_id].player == &db_players[e.record_id];
  };
  auto at = std::find_if(spare_players_.begin(), spare_players_.end(),
                         [&](const SPARE_RECORD_ENTRY& e) { return e.staff_id == s->id; });
  if (at == spare_players_.end()) at = std::find_if(spare_players_.begin(), spare_players_.end(), std::not_fn(owned));
  if (at == spare_players_.end()) at = spare_players_.begin();
  const SPARE_RECORD_ENTRY record = *at;
  spare_players_.erase(at);
  if (owned(record) && record.staff_id != s->id) {
    db_staff[record.staff_id].player = nullptr;
    if (injury_manager) injury_manager->reset_player(record.staff_id);
    staff_club_standing_changed(&db_staff[record.staff_id]);
  }
  s->record_state = RECORD_PLAYER;
  s->player = &db_players[record.record_id];
  new_career_runtime(s, true);
  if (attribute_masking && fog_of_war_table) fog_of_war_table->forget_person(s);
  if (player_stats_data) player_stats_data->remove_player(s->player);
  regen_services.clear_staff_history(s);
  if (discipline_manager) {
    discipline_manager->clear_ban_history(s);
    discipline_manager->clear_player(s->id);
  }
  if (injury_manager) {
    injury_manager->clear_history(s);
    injury_manager->reset_player(s->id);
  }
  if (training_manager) training_manager->forget_player(s);
  if (current_dispute_manager) current_dispute_manager->remove_dispute(s);
  if (current_contract_manager) {
    if (current_contract_manager->get_contract(s)) current_contract_manager->release_contract(s);
    if (current_contract_manager->get_loan_contract(s)) current_contract_manager->release_loan_contract(s);
  }
  s->caps = s->international_goals = 0;
  s->non_player = nullptr;
  // Nationality: usually the record's, now and then a small nation's chance to have him.
  if (NATION* nation = nation_at(record.nation_id)) staff_set_nation(*s, nation);
  if (s->nation && s->nation->player_count < 100 && utils_random(4) == 0) {
    NATION* n = nation_at(utils_random(db_nation_count));
    if (n && n->continent && n->player_count < 100) s->nation = n;
  }
  if (record.second < 1 || record.second >= db_nation_count) {
    s->second_nation = nullptr;
  } else if (!(is_nation(nation_at(record.nation_id), named_index::SPAIN) && utils_random(100) == 0)) {
    NATION* second = nation_at(record.second);
    s->second_nation = is_nation(second, named_index::PAYS_BASQUE) || utils_random(3) == 0 ? second : nullptr;
  }
  new_names(s);
  s->club_joined = current_date;
  s->club = nullptr;
  s->national_side = nullptr;
  s->wage = 0;
  s->value = 0;
  new_languages(s);
  // A player without a national side holds no national job (the load's repair would take it).
  staff_set_club_job(s, JOB_PLAYER);
  s->national_job = JOB_NONE;
  set_retirement_state(s, RETIREMENT_NONE);
  const int age = new_player_age_and_ability(s);
  new_player_attributes(s, age);
  ++counts.new_players;
  career_event(CAREER_NEW_PLAYER, s, nullptr);
  bool placed = false;
  if (age < 19 && plays(s->nation) && utils_random(4) != 0) {
    CLUB* club = choose_club(s);
    if (club && sign_new_player(s, club)) {
      placed = true;
      ++counts.promoted;
      career_event(CAREER_PROMOTED, s, club);
      if (NEWS::club_gets_news(club)) regen_post_promotion_news(s, club);
      STAFF* chairman = club->chairman;
      if (s->player->potential_ability > 80 && chairman && chairman->non_player &&
          chairman->non_player->interference > utils_random(100))
        staff_add_favoured_staff(chairman, s, true);
    }
  }
  if (!placed && ((s->nation && !plays(s->nation) && utils_random(15) != 0) || utils_random(10) == 0)) {
    if (CLUB* club = choose_nation_club(s)) sign_new_player(s, club);
  }
  if (!s->club && age < 20) {
    PLAYER& p = *s->player;
    // The record is packed: the fields are read by value, never bound to references.
    p.current_reputation = static_cast<int16_t>(std::min<int>(p.current_reputation, 1250));
    p.home_reputation = static_cast<int16_t>(std::min<int>(p.home_reputation, 1250));
    p.world_reputation = 1;
  }
  player_fit_attributes_to_ability(s);
  player_rebalance_attributes(s);
  staff_club_standing_changed(s);
}

// ---- A renewed member of staff ----

void PLAYER_REGEN::renew_staff_member(STAFF* s) {
  set_retirement_state(s, RETIREMENT_NONE);
  s->record_state = RECORD_NON_PLAYER;
  regen_services.clear_staff_history(s);
  s->caps = s->international_goals = 0;
  new_career_runtime(s, false);
  new_names(s);
  s->club_joined = current_date;
  new_languages(s);
  regen_services.remove_status_offers(s);
  renewed_staff_values(s);
  if (s->club && CONTRACT_MANAGER::qualifies_for_role(s->club_job, s)) {
    s->wage = 0;
    // The year is drawn before the day.
    const int year = current_date.year + 1 + utils_random(6);
    s->club_contract_end = DATE::from_day_month_year(1 + utils_random(28), season_month(s->club), year);
    // The new person takes over the post on terms of his own.
    if (current_contract_manager) {
      if (STAFF_CONTRACT* main = current_contract_manager->get_contract(s)) main->initialise(s, -1);
      else current_contract_manager->add_staff_contract(s, -1);
    }
  }
  non_player_rebalance_attributes(s);
  staff_club_standing_changed(s);
}

// ---- Clubs for new players ----

CLUB* PLAYER_REGEN::choose_club(STAFF* s) {
  // The clubs of the nations he is not foreign to, in table order.
  std::vector<CLUB*> candidates;
  for (int32_t n = 0; n < db_nation_count && static_cast<size_t>(n) < clubs_by_nation_.size(); ++n)
    if (!clubs_by_nation_[static_cast<size_t>(n)].empty() && !staff_is_foreign(s, &db_nations[n], true))
      candidates.insert(candidates.end(), clubs_by_nation_[static_cast<size_t>(n)].begin(),
                        clubs_by_nation_[static_cast<size_t>(n)].end());
  std::sort(candidates.begin(), candidates.end(), [](const CLUB* a, const CLUB* b) { return a->id < b->id; });
  CLUB* best = nullptr;
  int32_t best_score = NO_SCORE;
  for (CLUB* club : candidates) {
    int main = 0;
    if (club_linked_club(club, &main, true) && main == 0) continue;
    if (!basque_rule_allows(s, club) || !regen_services.move_allowed(s, club)) continue;
    const int t = club_count_squad(club, 0, false);
    if (t >= SQUAD_PLACES) continue;
    const int32_t score = club_score(s, club, t);
    if (score > best_score) {
      best = club;
      best_score = score;
    }
  }
  return best;
}

CLUB* PLAYER_REGEN::choose_nation_club(STAFF* s) {
  if (!s->nation) return nullptr;
  int32_t nation = s->nation->id;
  const bool british = is_nation(s->nation, named_index::WALES) ||
                       is_nation(s->nation, named_index::REPUBLIC_OF_IRELAND) ||
                       (is_nation(s->nation, named_index::NORTHERN_IRELAND) && utils_random(5) < 2);
  if (british && named_index::ENGLAND >= 0) nation = named_index::ENGLAND;
  if (nation < 0 || static_cast<size_t>(nation) >= nation_clubs_.size()) return nullptr;
  CLUB* best = nullptr;
  int32_t best_score = NO_SCORE;
  for (CLUB* club : nation_clubs_[static_cast<size_t>(nation)]) {
    if (!basque_rule_allows(s, club) || !regen_services.move_allowed(s, club)) continue;
    if (club_count_squad(club, 0, false) >= SQUAD_PLACES) continue;
    const int32_t score = utils_random(base_club_score(s, club));
    if (score > best_score) {
      best = club;
      best_score = score;
    }
  }
  return best;
}

bool PLAYER_REGEN::sign_new_player(STAFF* s, CLUB* club) {
  STAFF** place = std::find(std::begin(club->squad), std::end(club->squad), nullptr);
  if (place == std::end(club->squad)) return false;
  *place = s;
  s->club = club;
  s->wage = 0;
  if (current_contract_manager) s->value = current_contract_manager->get_player_value(s, club, 1, -1, 0);
  staff_set_flags(s, 1);
  if (utils_random(4) == 0) staff_add_favoured_club(s, club, true);
  if (club->professional_status == 3) s->value = std::min(s->value, 5000);
  const int years = s->age < 19 ? 2 : 1 + utils_random(6);
  s->club_contract_end = DATE::from_day_month_year(1 + utils_random(28), season_month(club), current_date.year + years);
  if (current_contract_manager) {
    const int32_t slot = current_contract_manager->add_staff_contract(s, s->value);
    STAFF_CONTRACT* c = current_contract_manager->get_contract(s);
    if (slot >= 0 && c) {
      if (human_controls_club(club, 1, 1)) {
        c->set_squad_status(6);
        c->set_type(1);
      }
      c->wage = std::max(STAFF_CONTRACT::standard_wage(s), 55);
      c->squad_number = 0;
      if (!human_controls_club(club, 1, 1) && c->end_date.year > current_date.year + 5)
        c->end_date = DATE::from_day_of_year(0, current_date.year + 5);
      current_contract_manager->watch(s);
    }
  }
  if (squad_manager) squad_manager->assign_number(club, s);
  return true;
}
