// The disciplinary actions: whether the player sees one as deserved (his last match, his record,
// his rating), how he, his team-mates and the board take it, and the Evening step that lets
// actions run out and the assistants comment.
#include "code/fines/fine_manager.h"

#include <algorithm>

#include "code/absences/awol_manager.h"
#include "code/absences/conduct.h"
#include "code/comp/fix_man.h"
#include "code/comp/fixture.h"
#include "code/contracts/staff_contract.h"
#include "code/database/attributes.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/preferences.h"
#include "code/database/staff_runtime.h"
#include "code/disputes/dispute_manager.h"
#include "code/jobs/job_market.h"
#include "code/match_stats/match_record.h"
#include "code/match_stats/match_stats.h"
#include "code/media/media_manager.h"
#include "code/people/people_services.h"
#include "framework/byte_list.h"
#include "framework/game_entry.h"
#include "framework/random_margin.h"
#include "framework/utils.h"

FINE_MANAGER* current_fine_manager = nullptr;
void (*fine_observer)(const STAFF* player, const CLUB* club, int level, int reason, bool accepted) = nullptr;

namespace {
constexpr int LAST_MATCH_DAYS = 56;
constexpr int32_t KEEPS_DISCIPLINE_BIT = 0x04;  // bit 2 of a team-mate's first contract flag word
constexpr uint32_t GRIEVANCE_UNFAIR = 0x200;
constexpr uint32_t GRIEVANCE_TEAM_MATE = 0x400;
constexpr uint32_t GRIEVANCE_MAY_WALK_OUT = 0x20;
constexpr int16_t BOARD_WORRIED = 4250;
constexpr int SACKING_REASON = 8;
constexpr int COMPLAINT_MISTREATED = 3;
constexpr int COMPLAINT_VERBAL_ATTACK = 4;
constexpr int SQUAD_KEY = 1;
constexpr int SQUAD_FIRST = 2;
constexpr int SQUAD_NOT_NEEDED = 7;
constexpr uint8_t VIOLENT_CARD_A = 11;
constexpr uint8_t VIOLENT_CARD_B = 12;

bool violent_card(const FINE_LAST_MATCH& e) {
  return e.first_card_reason == VIOLENT_CARD_A || e.first_card_reason == VIOLENT_CARD_B ||
         e.second_card_reason == VIOLENT_CARD_A || e.second_card_reason == VIOLENT_CARD_B;
}

// A star who feels above his club: poor mood, little work, little professionalism, a name bigger
// than his club's.
bool feels_above_club(const STAFF& player, const STAFF_CONTRACT& main, const CLUB& club) {
  return player.player && main.satisfaction < -25 && player.player->work_rate < 10 && player.professionalism < 10 &&
         player.player->current_reputation > club.reputation + 250;
}

bool unprofessional_accepted(STAFF& player, int level) {
  STAFF_CONTRACT* main = conduct_main_contract(&player);
  if (media_store && media_store->club_story_code(&player) != 0) return true;
  if (awol_manager && (awol_manager->is_awol(&player) || awol_manager->is_missing_training(&player))) return true;
  if (awol_manager && awol_manager->has_fitness_worry(&player) && level <= 2) return true;
  if (main && player.club && feels_above_club(player, *main, *player.club)) return true;
  const FINE_LAST_MATCH e = fine_last_match(player);
  if (e.played && !e.names_club) return false;
  if (e.took_part) {
    const uint8_t r = e.first_card_reason;
    const bool booked_for_conduct = e.yellow_cards == 1 && (r == 1 || r == 2 || r == 4 || r == 5 || r == 6 || r == 8);
    if (booked_for_conduct) {
      if (level == FINE_WARNING) return true;
    } else if (violent_card(e) || (e.yellow_cards == 2 && level <= 2) ||
               (e.red_cards == 1 && e.yellow_cards < 2 && level <= 3)) {
      return true;
    }
  }
  if (level == FINE_WARNING) return utils_random(50) < player.temperament + player.pressure;
  return utils_random(100) == 0;
}

bool dismissal_accepted(const STAFF& player, int level) {
  const FINE_LAST_MATCH e = fine_last_match(player);
  if (!e.took_part) return false;
  return violent_card(e) || (e.yellow_cards == 2 && level == FINE_WARNING) ||
         (e.red_cards == 1 && e.yellow_cards < 2 && level <= 2);
}

bool violence_accepted(const STAFF& player) {
  const FINE_LAST_MATCH e = fine_last_match(player);
  return e.took_part && violent_card(e);
}

bool performance_accepted(const STAFF& player, int level) {
  if (!player.player) return false;
  const int rating = static_cast<int>(people_services.last_rating(player.player));
  if (rating <= 0) return false;
  if (rating <= 3) return true;
  if (rating == 4) return level <= 2;
  if (rating == 5) return level == FINE_WARNING;
  return false;
}

void keep_within(int16_t& value, int change) {
  value = static_cast<int16_t>(std::clamp(value + change, 1, 10000));
}

void change_mood(STAFF_CONTRACT& contract, int change) {
  contract.satisfaction = static_cast<int8_t>(std::clamp(contract.satisfaction + change, -100, 100));
}

int age_of(const STAFF& person) { return person.age; }

bool complaint_candidate(const STAFF& player, int world_reputation_above) {
  const PLAYER* p = player.player;
  return p && p->current_reputation > 6750 && p->world_reputation > world_reputation_above && p->current_ability > 120 &&
         age_of(player) >= 20 && age_of(player) <= 33;
}

bool grieving(const STAFF_CONTRACT& contract) {
  return (contract.get_flags() != 0 || contract.grievances != 0) && contract.satisfaction < -25 && contract.is_unhappy();
}

void send_awol(STAFF& player) {
  if (awol_manager) awol_manager->send_awol(&player, nullptr, AWOL_PLAIN);
}

void raise_complaint(STAFF& player, CLUB& club, int reason, int flag) {
  if (current_dispute_manager) current_dispute_manager->raise_dispute(&player, &club, reason, flag);
}

STAFF* staff_of(int32_t id) { return id >= 0 && id < db_staff_count ? &db_staff[id] : nullptr; }
}  // namespace

FINE_LAST_MATCH (*fine_last_match)(const STAFF& player) = fine_last_match_played;

FINE_LAST_MATCH fine_last_match_played(const STAFF& player) {
  FINE_LAST_MATCH found;
  const CLUB* club = player.club;
  if (!club || !fixture_calendar || !match_stats_data) return found;
  BYTE_LIST fixtures;
  fixture_calendar->collect_fixtures(current_date.subtract_days(LAST_MATCH_DAYS), current_date, club->id, &fixtures, -1,
                                     -2, -1);
  // The latest played fixture (the list runs by date).
  const FIXTURE* latest = nullptr;
  for (BYTE_LIST_NODE* node = fixtures.head; node; node = node->next) {
    const auto* fixture = reinterpret_cast<const FIXTURE*>(node->data);
    if (fixture->home_goals < 253) latest = fixture;  // not unplayed, postponed or abandoned
  }
  if (!latest) return found;
  found.played = true;
  MATCH_RECORD record;
  if (latest->match_number < 0 || !match_stats_data->read_match(latest->match_number, &record)) return found;
  const int side = record.home_id == club->id ? 0 : record.away_id == club->id ? 1 : -1;
  if (side < 0) return found;
  found.names_club = true;
  for (const MATCH_RECORD_PLAYER& entry : record.teams[side].players) {
    if (entry.staff_id != player.id) continue;
    found.took_part = true;
    found.yellow_cards = entry.yellow_cards;
    found.red_cards = entry.red_cards;
    found.first_card_reason = entry.first_card_reason;
    found.second_card_reason = entry.second_card_reason;
  }
  return found;
}

FINE_MANAGER::FINE_MANAGER(const char* archive) {
  if (archive && load_from_disk(archive)) return;
  actions_.clear();
  follow_ups_.clear();
  counts_.assign(static_cast<size_t>(std::max(db_club_count, 0)), 0);
}

int8_t* FINE_MANAGER::count_of(const CLUB* club) {
  if (!club || club->id < 0 || static_cast<size_t>(club->id) >= counts_.size()) return nullptr;
  return &counts_[static_cast<size_t>(club->id)];
}

int FINE_MANAGER::fine_count(const CLUB* club) const {
  const int8_t* count = const_cast<FINE_MANAGER*>(this)->count_of(club);
  return count ? *count : 0;
}

int FINE_MANAGER::halve_fine_count(const CLUB* club) {
  int8_t* count = count_of(club);
  if (!count) return 0;
  *count = static_cast<int8_t>(*count / 2);
  return *count;
}

void FINE_MANAGER::clear_fine_count(const CLUB* club) {
  if (int8_t* count = count_of(club)) *count = 0;
}

bool FINE_MANAGER::is_accepted(STAFF* player, int level, int reason) {
  if (!player || !player->club || !conduct_main_contract(player)) return true;
  for (const FINE_RECORD& r : actions_) {
    if (r.player_id != player->id || !(current_date < r.until)) continue;
    if (!r.accepted || utils_random(player->professionalism) == 0) return false;
  }
  switch (reason) {
    case FINE_NO_REASON: return false;
    case FINE_UNPROFESSIONAL:
    case FINE_REASON_ABSENT: return unprofessional_accepted(*player, level);
    case FINE_DISMISSAL: return dismissal_accepted(*player, level);
    case FINE_VIOLENT: return violence_accepted(*player);
    case FINE_POOR_PERFORMANCE: return performance_accepted(*player, level);
    default: return false;
  }
}

int FINE_MANAGER::improve(STAFF& player, CLUB& club, int level, int reason, uint8_t* follow_up) {
  int changes = 0;
  PLAYER& p = *player.player;
  switch (reason) {
    case FINE_UNPROFESSIONAL: {
      if (player.professionalism < level + 8 && utils_random(player.professionalism) != 0) {
        ++player.professionalism;
        changes |= FINE_MORE_PROFESSIONAL;
      }
      STAFF_CONTRACT* main = conduct_main_contract(&player);
      if (main && feels_above_club(player, *main, club) &&
          (utils_random(player.professionalism) != 0 || (changes & FINE_MORE_PROFESSIONAL))) {
        ++p.work_rate;
        main->satisfaction = 0;
        changes |= FINE_MORE_WORK;
      }
      break;
    }
    case FINE_DISMISSAL:
      if (player.temperament < level + 8 && utils_random(player.temperament) == 0) {
        ++player.temperament;
        changes |= FINE_CALMER;
      }
      break;
    case FINE_VIOLENT:
      if (p.aggression > 14 - level && utils_random_margin(p.aggression, 21) > 0) {
        --p.aggression;
        changes |= FINE_LESS_AGGRESSIVE;
      }
      if (player.temperament < level + 10 && utils_random(player.temperament) == 0) {
        ++player.temperament;
        changes |= FINE_CALMER;
      }
      break;
    case FINE_POOR_PERFORMANCE: {
      if (player.determination < level + 14 && utils_random_margin(player.determination, 21) < 0 &&
          utils_random_margin(player.professionalism, 10) > 0) {
        ++player.determination;
        changes |= FINE_MORE_DETERMINED;
      }
      if (p.work_rate < level + 14 && p.work_rate < utils_random(21) &&
          utils_random_margin(player.professionalism, 10) > 0) {
        ++p.work_rate;
        changes |= FINE_MORE_WORK;
      }
      if (player.id < db_staff_runtime_count && db_staff_runtime) {
        uint8_t& wear = db_staff_runtime[player.id].settling;
        if (utils_random(30) < player.pressure && wear > 12) {
          wear = static_cast<uint8_t>(wear / 2);
          *follow_up = FINE_WEAR_DOWN;
        } else if (utils_random(10) > player.pressure && wear < 30) {
          wear = static_cast<uint8_t>(std::min(wear + 1, 10));
          *follow_up = FINE_WEAR_UP;
        }
      }
      break;
    }
    default: break;
  }
  return changes;
}

bool FINE_MANAGER::board_objects(STAFF& player, CLUB& club, int level, int reason) {
  const NON_PLAYER* chairman = club.chairman ? club.chairman->non_player : nullptr;
  const int threshold = chairman ? (chairman->patience >> 2) + 5 : 8;
  int count = 0;
  if (int8_t* c = count_of(&club)) {
    if (*c < 0) *c = 0;
    if (*c < FINE_MOST_COUNT) ++*c;
    count = *c;
  }
  const bool human = human_controls_club(&club, 0, 1);
  if (human && club.manager && utils_random(3) != 0)
    club.manager->loyalty = static_cast<uint8_t>(std::max(1, club.manager->loyalty - utils_random(level + 1)));
  MANAGER_CLUB_RECORD* board = current_manager_manager ? current_manager_manager->record(&club) : nullptr;
  if (!board) return true;
  if (board->board_confidence >= BOARD_WORRIED) {
    keep_within(board->staff_confidence, -50);
    keep_within(board->long_term_confidence, -50);
    return true;
  }
  if (count > threshold) {
    if (chairman && reason == FINE_NO_REASON && count == threshold + 1) {
      current_manager_manager->queue_departure(&club, DEPARTURE_SACKED, SACKING_REASON);
    } else {
      keep_within(board->board_confidence, chairman ? -100 * chairman->discipline : -500);
      keep_within(board->staff_confidence, -250);
      keep_within(board->long_term_confidence, -250);
    }
    fine_post_board_concern(&club, false);
    return false;
  }
  const int fall = count == threshold ? -100 : -50;
  keep_within(board->staff_confidence, fall);
  keep_within(board->long_term_confidence, fall);
  if (count == threshold) fine_post_board_concern(&club, true);
  (void)player;
  return true;
}

bool FINE_MANAGER::player_resents(STAFF& player, CLUB& club, int level, int reason) {
  STAFF_CONTRACT* contract = conduct_club_contract(&player, &club);
  if (!contract) return true;
  const bool star = contract->grievances != 0 || (player.player && player.player->current_reputation > club.reputation);
  const auto protests = [&] {
    fine_post_player_reaction(&player, reason, FINE_UNFAIR, level, 0);
    contract->add_grievance(GRIEVANCE_UNFAIR);
    change_mood(*contract, utils_random(player.loyalty) == 0 ? -15 * level : -5 * level);
  };
  if (!star) {
    protests();
  } else {
    change_mood(*contract, -20 * level);
    if (utils_random(player.loyalty) != 0) {
      protests();
    } else {
      contract->add_grievance(GRIEVANCE_UNFAIR);
      if (utils_random(player.professionalism / 2) == 0) staff_add_disliked_club(&player, &club, true);
      if (utils_random(player.professionalism / 2) == 0 && club.manager)
        staff_add_disliked_staff(&player, club.manager, true);
      if (club.chairman && utils_random(club.chairman->temperament) == 0)
        staff_add_disliked_staff(club.chairman, &player, true);
      if (level == FINE_WARNING && !(utils_random(player.professionalism) == 0 && utils_random(2) == 0)) return false;
      bool first = true;
      const int16_t reputation = player.player ? player.player->current_reputation : 0;
      for (STAFF* mate : club.squad) {
        if (!mate || mate == &player || !mate->player) continue;
        int n = mate->loyalty;
        const auto lower = [&n] { n = n > 5 ? n - 2 : n > 0 ? n - 1 : 0; };
        if (mate->player->current_reputation + 1250 < reputation) lower();
        if (reputation > 3250 && reputation > club.reputation) lower();
        bool at_once = false;
        if (staff_favours_staff(&player, mate)) {
          if (n > 15) at_once = true;
          else lower();
        }
        if (!at_once && n != 0 && utils_random(n) != 0) continue;
        if (STAFF_CONTRACT* mates = conduct_club_contract(mate, &club)) mates->add_grievance(GRIEVANCE_TEAM_MATE);
        if (first) fine_post_player_reaction(&player, reason, FINE_UNREST, level, 0);
        first = false;
        if (utils_random(mate->professionalism) == 0 && club.manager) staff_add_disliked_staff(mate, club.manager, true);
      }
    }
    if ((contract->grievances & GRIEVANCE_MAY_WALK_OUT) && utils_random(player.pressure) == 0 && player.loyalty < 10)
      send_awol(player);
  }
  if (complaint_candidate(player, 3250) && player.ambition > 10 && player.professionalism < 10 && player.loyalty < 10 &&
      player.temperament < 10 && grieving(*contract) &&
      (reason == FINE_NO_REASON || utils_random(player.loyalty) == 0))
    raise_complaint(player, club, COMPLAINT_MISTREATED, 1);
  return true;
}

void FINE_MANAGER::deserved_but_resented(STAFF& player, CLUB& club, int level, int reason) {
  STAFF_CONTRACT* contract = conduct_club_contract(&player, &club);
  if (!contract) return;
  fine_post_player_reaction(&player, reason, FINE_UNFAIR, level, 0);
  contract->add_grievance(GRIEVANCE_UNFAIR);
  if (!complaint_candidate(player, 3750)) return;
  const bool character = player.ambition > 15 && player.professionalism < 6 && player.loyalty < 6 &&
                         player.temperament < 6 && grieving(*contract);
  if (character) {
    if (utils_random(player.loyalty + 2) == 0) raise_complaint(player, club, COMPLAINT_VERBAL_ATTACK, 0);
    return;
  }
  if ((contract->grievances & GRIEVANCE_MAY_WALK_OUT) && utils_random(player.pressure) == 0 && player.loyalty < 5 &&
      utils_random(player.temperament * (player.temperament + 5)) == 0)
    send_awol(player);
}

void FINE_MANAGER::record(const STAFF& player, int level, int reason, bool accepted) {
  actions_.push_back({player.id, static_cast<uint8_t>(reason), static_cast<uint8_t>(accepted ? 1 : 0),
                      current_date.add_days(static_cast<int16_t>(7 * level))});
}

void FINE_MANAGER::fine_player(STAFF* player, int level, int reason) {
  if (!player || !player->player) return;
  STAFF_CONTRACT* main = conduct_main_contract(player);
  CLUB* club = main && main->club_id >= 0 && main->club_id < db_club_count ? &db_clubs[main->club_id] : nullptr;
  if (!club || !conduct_club_contract(player, club)) return;
  level = std::clamp(level, FINE_WARNING, FINE_MOST_LEVEL);
  if ((reason == FINE_NO_REASON || reason == FINE_UNPROFESSIONAL) && awol_manager && awol_manager->is_awol(player))
    reason = FINE_REASON_ABSENT;
  ++action_count;
  const bool accepted = is_accepted(player, level, reason);
  if (fine_observer) fine_observer(player, club, level, reason, accepted);
  if (accepted) {
    ++accepted_count;
    for (STAFF* mate : club->squad) {
      if (!mate || mate == player) continue;
      STAFF_CONTRACT* c = conduct_club_contract(mate, club);
      if (c && (c->get_flags() & KEEPS_DISCIPLINE_BIT) && utils_random(player->professionalism) != 0)
        c->clear_flags(KEEPS_DISCIPLINE_BIT);
    }
    const int prof = player->professionalism;
    const bool takes_it_well = (prof > 2 && reason == FINE_DISMISSAL) || (prof > 4 && reason == FINE_UNPROFESSIONAL) ||
                               (prof > 2 && reason == FINE_VIOLENT) || utils_random(prof) != 0;
    if (!takes_it_well) {
      deserved_but_resented(*player, *club, level, reason);
    } else {
      uint8_t follow_up = 0;
      const int changes = improve(*player, *club, level, reason, &follow_up);
      fine_post_player_reaction(player, reason, FINE_ACCEPTED, level, changes);
      STAFF* assistant = club->assistant_manager;
      if (follow_up && human_controls_club(club, 0, 1) && assistant && assistant->non_player) {
        const int x = attribute_from_intrinsic(assistant->non_player, assistant->non_player->man_management);
        if (utils_random_margin(x, 6) > 5)
          follow_ups_.push_back({assistant->id, player->id, follow_up,
                                 current_date.add_days(static_cast<int16_t>(utils_random(5) + 2))});
      }
    }
    record(*player, level, reason, true);
    return;
  }
  if (!board_objects(*player, *club, level, reason)) return;
  if (!player_resents(*player, *club, level, reason)) return;
  record(*player, level, reason, false);
}

void FINE_MANAGER::process_day() {
  std::erase_if(actions_, [](const FINE_RECORD& r) { return r.until < current_date; });
  std::vector<FINE_FOLLOW_UP> due;
  std::erase_if(follow_ups_, [&](const FINE_FOLLOW_UP& f) {
    if (!(f.date < current_date)) return false;
    due.push_back(f);
    return true;
  });
  for (const FINE_FOLLOW_UP& f : due) {
    STAFF* assistant = staff_of(f.assistant_id);
    STAFF* player = staff_of(f.player_id);
    if (!assistant || !player) continue;
    if (current_date.days_since(assistant->club_joined) > 30 && staff_injury_state(assistant) != 2)
      fine_post_coach_opinion(assistant, player, f.kind);
  }
}
