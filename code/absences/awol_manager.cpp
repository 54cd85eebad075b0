// The absences: who is absent without leave or missed training, sending a player away, his
// missed sessions and his coaches' fitness worries, and the Evening review of the three lists.
#include "code/absences/awol_manager.h"

#include <algorithm>

#include "code/absences/absence_services.h"
#include "code/absences/conduct.h"
#include "code/contracts/module.h"
#include "code/contracts/staff_contract.h"
#include "code/database/attributes.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/staff_runtime.h"
#include "code/fitness/injury_manager.h"
#include "code/news/news.h"
#include "code/people/people_services.h"
#include "framework/game_entry.h"
#include "framework/random_margin.h"
#include "framework/utils.h"

AWOL_MANAGER* awol_manager = nullptr;

namespace {
constexpr int REVIEW_DAYS = 7;
constexpr int FINE_MISSED_TRAINING = 1;
constexpr int COMPLAINT_ABSENCE = 8;
constexpr uint32_t GRIEVANCE_LOST_CONFIDENCE = 0x2000;
constexpr uint32_t GRIEVANCE_WANTS_MOVE = 0x800;
constexpr int8_t ROCK_BOTTOM = -100;
constexpr int CONTRACT_FLAG_SQUAD_UNREST = 2;
constexpr int UNFITNESS_MOST = 100;
constexpr int16_t STAR_REPUTATION = 5250;

STAFF_CONTRACT* main_contract(const STAFF* p) { return conduct_main_contract(p); }

STAFF* staff_of(int32_t id) { return id >= 0 && id < db_staff_count ? &db_staff[id] : nullptr; }

bool due(const DATE& since, const DATE& today) { return since.add_days(REVIEW_DAYS) < today; }

// A team-mate who turns against an absentee: restless and unprofessional.
// One less when above 1 unless a draw below it is 0: a likely loss.
void lower_likely(uint8_t& value) {
  if (value > 1 && utils_random(value) != 0) --value;
}

bool absentee_resented(const STAFF& mate) {
  return utils_random(mate.loyalty) != 0 && utils_random(mate.professionalism) == 0;
}
}  // namespace

void lower_by_chance(uint8_t& value) {
  if (value > 1 && utils_random(value) == 0) --value;
}

AWOL_MANAGER::AWOL_MANAGER(const char* archive) {
  if (archive && load_from_disk(archive)) return;
  flags_.assign(static_cast<size_t>(std::max(db_staff_count, 0)), 0);
  awol_.clear();
  absences_.clear();
  worries_.clear();
}

uint8_t* AWOL_MANAGER::flag_of(const STAFF* player) {
  if (!player || player->id < 0 || static_cast<size_t>(player->id) >= flags_.size()) return nullptr;
  return &flags_[static_cast<size_t>(player->id)];
}

bool AWOL_MANAGER::is_awol(STAFF* player, bool test_only) {
  const uint8_t* f = flag_of(player);
  if (!f || !(*f & AWOL_BIT)) return false;
  if (test_only || main_contract(player)) return true;
  end_awol(player);
  return false;
}

bool AWOL_MANAGER::is_missing_training(STAFF* player) {
  const uint8_t* f = flag_of(player);
  if (!f || !(*f & ABSENT_BIT)) return false;
  if (main_contract(player)) return true;
  end_absence(player);
  return false;
}

bool AWOL_MANAGER::has_fitness_worry(const STAFF* player) const {
  return player && std::any_of(worries_.begin(), worries_.end(),
                               [&](const FITNESS_WORRY_ENTRY& e) { return e.staff_id == player->id; });
}

void AWOL_MANAGER::send_awol(STAFF* player, CLUB* club, int kind) {
  uint8_t* f = flag_of(player);
  if (!f || !player->player || (*f & AWOL_BIT)) return;
  *f |= AWOL_BIT;
  ++sent_count;
  career_event(CAREER_AWOL, player, player->club);
  conduct_cut_reputations(player, 40);
  conduct_club_turns_against(player, player->club, absentee_resented);
  const int days = kind == AWOL_AFTER_LEAVE ? 2 + utils_random(31) : 21 + utils_random(150);
  awol_.push_back({player->id, current_date.add_days(static_cast<int16_t>(days))});
  CLUB* about = club ? club : player->club;
  if (kind == AWOL_REFUSED_MOVE) awol_post_awol_news(player, about, AWOL_NEWS_TRANSFER_ROW, -1);
  else if (kind == AWOL_AFTER_LEAVE) awol_post_awol_news(player, about, AWOL_NEWS_LEAVE, days);
  else awol_post_awol_news(player, about, AWOL_NEWS_ABSENT, -1);
}

void AWOL_MANAGER::end_awol(STAFF* player) {
  uint8_t* f = flag_of(player);
  if (!f) return;
  *f &= static_cast<uint8_t>(~AWOL_BIT);
  const auto at = std::find_if(awol_.begin(), awol_.end(), [&](const AWOL_ENTRY& e) { return e.staff_id == player->id; });
  if (at != awol_.end()) awol_.erase(at);
}

void AWOL_MANAGER::end_absence(STAFF* player) {
  uint8_t* f = flag_of(player);
  if (!f) return;
  *f &= static_cast<uint8_t>(~ABSENT_BIT);
  const auto at =
      std::find_if(absences_.begin(), absences_.end(), [&](const ABSENCE_ENTRY& e) { return e.staff_id == player->id; });
  if (at != absences_.end()) absences_.erase(at);
}

void AWOL_MANAGER::manager_fines(STAFF& player, CLUB* club, bool strict) {
  if (!club || conduct_human_club(club) || !club->manager || !club->manager->non_player) return;
  const NON_PLAYER& np = *club->manager->non_player;
  const bool decides = strict ? utils_random_margin(np.discipline, 10) > 0 : utils_random(np.discipline) != 0;
  if (!decides) return;
  const int judgement = attribute_from_intrinsic(&np, np.man_management);
  const int weeks = utils_random_margin(judgement, 5) > 0 ? 1 : 2;
  absence_services.fine_player(&player, club, weeks, FINE_MISSED_TRAINING);
}

void AWOL_MANAGER::miss_training(STAFF* player) {
  uint8_t* f = flag_of(player);
  if (!f || !player->player || (*f & ABSENT_BIT)) return;
  STAFF_CONTRACT* contract = main_contract(player);
  CLUB* club = contract ? contracts_club_by_id(contract->club_id) : nullptr;
  if (!club) return;
  if (contract->satisfaction <= ROCK_BOTTOM) {
    const uint32_t g = static_cast<uint32_t>(contract->grievances);
    for (const uint32_t bit : {GRIEVANCE_LOST_CONFIDENCE, GRIEVANCE_WANTS_MOVE}) {
      if ((g & bit) && utils_random(player->professionalism + 10) == 0 && utils_random(player->loyalty + 10) == 0) {
        send_awol(player, nullptr, AWOL_PLAIN);
        return;
      }
    }
  }
  *f |= ABSENT_BIT;
  ++missed_count;
  career_event(CAREER_MISSED_TRAINING, player, club);
  awol_post_missed_training_news(player, club);
  if (db_staff_runtime && player->id < db_staff_runtime_count) {
    uint8_t& unfit = db_staff_runtime[player->id].settling;
    unfit = static_cast<uint8_t>(std::min(unfit + utils_random(10), UNFITNESS_MOST));
  }
  if (injury_manager) {
    const int m = (21 - player->player->natural_fitness) * 25;
    const int condition = injury_manager->get_condition(player, false);
    injury_manager->set_match_condition(player, condition - (m + utils_random(m) + 100), 0);
  }
  absences_.push_back({player->id, current_date, ABSENCE_MISSED_TRAINING});
  manager_fines(*player, club, false);
}

void AWOL_MANAGER::fitness_worry(STAFF* player, CLUB* club) {
  if (!flag_of(player) || !club) return;
  worries_.push_back({player->id, club->id, current_date, ABSENCE_FITNESS_WORRY});
  if (NEWS::club_gets_news(club)) {
    int slot = utils_random(5);
    while (!club->coaches[slot] && utils_random(20) != 0) slot = utils_random(5);
    awol_post_fitness_worry_news(player, club, club->coaches[slot]);
  }
  manager_fines(*player, club, true);
}

// ---- The Evening ----

void AWOL_MANAGER::return_from_awol(const AWOL_ENTRY& entry) {
  STAFF* player = staff_of(entry.staff_id);
  if (!player) return;
  if (main_contract(player)) awol_post_awol_news(player, player->club, AWOL_NEWS_RETURNED, -1);
  if (uint8_t* f = flag_of(player)) *f &= static_cast<uint8_t>(~AWOL_BIT);
}

void AWOL_MANAGER::team_mates_react(STAFF& absent, CLUB& club) {
  for (STAFF* mate : club.squad) {
    STAFF_CONTRACT* contract = conduct_club_contract(&absent, &club);
    if (!contract) break;
    if (!mate || mate == &absent || !mate->player) continue;
    const int status = contract->squad_status();
    if (!(contract->get_flags() & CONTRACT_FLAG_SQUAD_UNREST) && mate->professionalism > 15 && mate->ambition > 10 &&
        utils_random_margin(mate->professionalism, 30) > 0 && (status == 1 || status == 2) && mate->age > 23 &&
        mate->player->current_reputation > STAR_REPUTATION)
      contract->set_flags(CONTRACT_FLAG_SQUAD_UNREST);
    if (mate->age < 21 && mate->player->current_reputation > STAR_REPUTATION) {
      lower_by_chance(mate->professionalism);
      if (mate->player->work_rate > 1 && utils_random(mate->professionalism) == 0) --mate->player->work_rate;
      lower_by_chance(mate->temperament);
    }
  }
}

void AWOL_MANAGER::review_absence(const ABSENCE_ENTRY& entry) {
  STAFF* player = staff_of(entry.staff_id);
  if (!player) return;
  bool again = false;
  if (entry.kind != ABSENCE_MISSED_TRAINING) {
    if (player->player && utils_random(player->professionalism) == 0 && utils_random(player->temperament) == 0) {
      lower_by_chance(player->professionalism);
      lower_by_chance(player->temperament);
      again = true;
    }
  } else {
    if (player->club) team_mates_react(*player, *player->club);
    // The draw below 15 is taken before the one below his professionalism.
    if (player->player && utils_random_margin(15, player->professionalism) >= 0) {
      lower_likely(player->professionalism);
      lower_likely(player->player->work_rate);
      again = true;
    }
  }
  if (uint8_t* f = flag_of(player)) *f &= static_cast<uint8_t>(~ABSENT_BIT);
  if (!again) return;
  miss_training(player);
  if (entry.kind == ABSENCE_MISSED_TRAINING && player->club)
    people_services.complaint_story(player, player->club, COMPLAINT_ABSENCE);
}

bool AWOL_MANAGER::review_worry(const FITNESS_WORRY_ENTRY& entry) {
  STAFF* player = staff_of(entry.staff_id);
  if (!player || !player->player) return true;
  if (entry.kind != ABSENCE_MISSED_TRAINING) {
    if (utils_random(player->professionalism) != 0 || utils_random(player->temperament) != 0) return false;
    lower_by_chance(player->professionalism);
    lower_by_chance(player->temperament);
    return true;
  }
  // The draw below 5 is taken before the one below his professionalism.
  if (utils_random_margin(5, player->professionalism) < 0) return false;
  lower_by_chance(player->professionalism);
  lower_by_chance(player->player->work_rate);
  return true;
}

void AWOL_MANAGER::daily_update() {
  const DATE today = current_date;
  // Every absentee whose return date has passed comes back, in list order.
  std::vector<AWOL_ENTRY> back;
  std::erase_if(awol_, [&](const AWOL_ENTRY& e) {
    if (!(e.return_date < today)) return false;
    back.push_back(e);
    return true;
  });
  for (const AWOL_ENTRY& e : back) return_from_awol(e);
  // Every missed session a week old is reviewed (a new miss it leads to is appended afresh).
  std::vector<ABSENCE_ENTRY> reviewed;
  std::erase_if(absences_, [&](const ABSENCE_ENTRY& e) {
    if (!due(e.started, today)) return false;
    reviewed.push_back(e);
    return true;
  });
  for (const ABSENCE_ENTRY& e : reviewed) review_absence(e);
  // The fitness worries: the first a week old that the review settles goes.
  for (size_t i = 0; i < worries_.size(); ++i) {
    if (!due(worries_[i].entered, today)) continue;
    if (review_worry(worries_[i])) {
      worries_.erase(worries_.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  }
}
