// Appointments and removals: a person made a club's or a national side's manager at once or on
// his agreed day, a manager taken out of his post, and the playing and staff roles a person ends
// when he moves.
#include <algorithm>
#include <iterator>

#include "code/contracts/manager.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/fines/fine_manager.h"
#include "code/game/modules.h"
#include "code/jobs/job_market.h"
#include "code/jobs/news.h"
#include "code/jobs/util.h"
#include "code/training/training_manager.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"



namespace {

// Grievances a new or departed manager's squad forgets, and the contract flags cleared.
constexpr uint32_t MANAGER_GRIEVANCES = 0x8 | 0x200 | 0x400 | 0x2000 | 0x10000 | 0x80000 | 0x800000;
constexpr uint32_t LOST_CONFIDENCE = 0x10000000 | 0x8000000;

template <size_t N>
bool clear_place(STAFF* (&places)[N], const STAFF* person) {
  bool found = false;
  for (STAFF*& p : places)
    if (p == person) p = nullptr, found = true;
  return found;
}

void clear_manager_place(CLUB* side, const STAFF* person) {
  if (side->manager == person) side->manager = nullptr;
}

void forget_grievances(CLUB* club, uint32_t bits, bool clear_flags) {
  if (!current_contract_manager) return;
  for (STAFF* p : club->squad) {
    if (!p || !p->player) continue;
    STAFF_CONTRACT* contract = current_contract_manager->get_club_contract(p, club);
    if (!contract) continue;
    contract->remove_grievance(bits);
    if (clear_flags) contract->clear_flags(0x80 | 0x100);
  }
}

void release(STAFF* person) {
  if (current_contract_manager) current_contract_manager->release_contract(person);
}

int8_t playing_job_left(int8_t job, bool* stays) {
  *stays = true;
  switch (job) {
    case JOB_PLAYER_MANAGER: return JOB_MANAGER;
    case JOB_PLAYER_ASSISTANT_MANAGER: return JOB_ASSISTANT_MANAGER;
    case JOB_PLAYER_COACH: return JOB_COACH;
    default: *stays = false; return JOB_PLAYER;
  }
}

void notify(JOB_EVENT_KIND kind, const CLUB* club, const STAFF* person, int reason) {
  if (job_market_observer && club && person) job_market_observer(JOB_EVENT{kind, club->id, person->id, reason});
}

// The nations' run bits follow a human manager: the nation he joins runs in the foreground; the
// one he leaves goes back to the background when no other human manages a club there.
void move_human_nation(const CLUB* club, const CLUB* old) {
  if (club->nation && (club->nation->flags & 0x01)) club->nation->flags = static_cast<uint8_t>((club->nation->flags & ~0x01) | 0x02);
  NATION* left = old ? old->nation : nullptr;
  if (!left || left == club->nation) return;
  for (int h = 0; h < 16; ++h) {
    const STAFF* m = human_manager_record(h);
    if (jobs::available_human(m) && m->club && m->club->division && m->club->division->nation == left) return;
  }
  left->flags = static_cast<uint8_t>((left->flags & ~0x02) | 0x01);
}

}  // namespace

void MANAGER_MANAGER::end_playing_role(STAFF* p, CLUB* side) {
  if (!p || !side) return;
  bool stays = false;
  if (p->club == side) {
    clear_place(side->squad, p);
    staff_set_club_job(p, playing_job_left(p->club_job, &stays));
    if (!stays) p->club = nullptr;
  } else if (p->national_side == side) {
    p->national_job = playing_job_left(p->national_job, &stays);
    if (!stays) p->national_side = nullptr;
  }
  staff_club_standing_changed(p);
}

void MANAGER_MANAGER::end_staff_role(STAFF* p, CLUB* side) {
  if (!p || !side) return;
  const bool national = p->national_side == side && p->club != side;
  int8_t& job = national ? p->national_job : p->club_job;
  bool leaves = true;
  switch (job) {
    case JOB_CHAIRMAN: if (side->chairman == p) side->chairman = nullptr; break;
    case JOB_MANAGING_DIRECTOR: clear_place(side->directors, p); break;
    case JOB_MANAGER: clear_manager_place(side, p); break;
    case JOB_ASSISTANT_MANAGER: if (side->assistant_manager == p) side->assistant_manager = nullptr; break;
    case JOB_COACH: clear_place(side->coaches, p); break;
    case JOB_SCOUT: clear_place(side->scouts, p); break;
    case JOB_PHYSIO: clear_place(side->physios, p); break;
    case JOB_PLAYER_MANAGER: clear_manager_place(side, p), job = JOB_PLAYER, leaves = false; break;
    case JOB_PLAYER_ASSISTANT_MANAGER:
      if (side->assistant_manager == p) side->assistant_manager = nullptr;
      job = JOB_PLAYER, leaves = false;
      break;
    case JOB_PLAYER_COACH: clear_place(side->coaches, p), job = JOB_PLAYER, leaves = false; break;
    // A job without a place: a playing job keeps the link, any other ends it.
    default: leaves = job != JOB_PLAYER; break;
  }
  if (!national) release(p);
  if (leaves && national) p->national_side = nullptr;
  else if (leaves) p->club = nullptr;
  staff_club_standing_changed(p);
}

// The person leaves his old post `old` for `club`; the appointment's news follows.
void MANAGER_MANAGER::leave_old_post(STAFF* p, CLUB* old, CLUB* club, bool /*daily_walk*/) {
  if (!old) {
    jobs_post_appointment(p, nullptr, club, 2, 255);
    return;
  }
  const bool national = p->national_side == old && p->club != old;
  const int8_t job = national ? p->national_job : p->club_job;
  int kind = 2;
  switch (job) {
    case JOB_PLAYER: end_playing_role(p, old), kind = 1; break;
    case JOB_PLAYER_MANAGER: end_playing_role(p, old), end_staff_role(p, old), kind = national ? 2 : 3; break;
    case JOB_MANAGER: end_staff_role(p, old), kind = 3; break;
    case JOB_PLAYER_COACH: end_playing_role(p, old), end_staff_role(p, old); break;
    case JOB_ASSISTANT_MANAGER:
    case JOB_COACH: end_staff_role(p, old); break;
    default:
      if (p->non_player) end_staff_role(p, old);
      if (p->player) end_playing_role(p, old);
      if (p->club == old && !national) {
        p->club = nullptr;
        staff_set_club_job(p, JOB_NONE);
      }
      break;
  }
  jobs_post_appointment(p, old, club, kind, job);
  if (!club_is_national_side(old)) release(p);
}

// The person takes the post: his joined date, the side's manager place and his job; at a club a
// strong enough player becomes player-manager when a squad place is free.
void MANAGER_MANAGER::take_post(STAFF* p, CLUB* club, bool daily_walk) {
  if (club_is_national_side(club)) {
    p->national_side = club;
    p->national_job = JOB_MANAGER;
    p->national_joined = current_date;
    club->manager = p;
    staff_club_standing_changed(p);
    if (MANAGER_CLUB_RECORD* r = record(club)) r->financial_state = 0;
    return;
  }
  bool playing = p->player && p->player->current_reputation + 750 > club->reputation &&
                 std::find(std::begin(club->squad), std::end(club->squad), nullptr) != std::end(club->squad);
  if (daily_walk && playing)
    playing = club_count_squad(club, 0, false) < 45 && !(club->nation && club->nation->id == named_index::ITALY);
  if (club->manager && club->manager != p) clear_manager_place(club, club->manager);
  if (!club_add_staff(club, p, playing ? JOB_PLAYER_MANAGER : JOB_MANAGER, &current_date, true, false)) {
    club->manager = p;
    p->club = club;
    staff_club_standing_changed(p);
    staff_set_club_job(p, JOB_MANAGER);
    p->club_joined = current_date;
  }
  if (p->club_job == JOB_PLAYER_MANAGER && current_contract_manager) {
    release(p);
    current_contract_manager->add_staff_contract(p, -1);
  }
  if (MANAGER_CLUB_RECORD* r = record(club)) r->financial_state = static_cast<int8_t>(jobs::financial_state(club));
}

void MANAGER_MANAGER::appoint_manager(CLUB* club, STAFF* p) {
  MANAGER_CLUB_RECORD* r = record(club);
  if (!r || !p) return;
  const bool national = club_is_national_side(club);
  CLUB* old = nullptr;
  if (national && p->national_side && (p->national_job == JOB_MANAGER || p->national_job == JOB_PLAYER_MANAGER))
    old = p->national_side;
  else if (!national)
    old = p->club;
  if (old && old != club && !national && (p->club_job == JOB_MANAGER || p->club_job == JOB_PLAYER_MANAGER) && old->nation &&
      old->nation->flags && jobs::division_league(old))
    add_job_vacancy(old, p);
  if (old && old != club && national && old->reputation > 3500 && old->nation && old->nation->continent) add_job_vacancy(old, p);
  if (!national && (p->club_job == JOB_PLAYER_MANAGER || p->club_job == JOB_PLAYER_COACH)) release(p);
  r->last_application = jobs_no_application_date();
  if (!p->non_player) ERROR_REPORT();
  leave_old_post(p, old, club, false);
  if (jobs::is_human(p) && game_running) move_human_nation(club, old);
  take_post(p, club, false);
  // A human manager's new squad takes his schedules and coaches; his old one goes back to the
  // computer's schedules.
  if (training_manager && !national && jobs::is_human(p)) training_manager->reset_squad_training(p, old != club ? old : nullptr, club);
  start_manager_record(club);
  if (!national) forget_grievances(club, MANAGER_GRIEVANCES, false);
  notify(JOB_APPOINTED, club, p, 0);
}

int MANAGER_MANAGER::remove_manager(CLUB* club, int kind, int reason, bool keep_confidence) {
  MANAGER_CLUB_RECORD* r = record(club);
  STAFF* p = club ? club->manager : nullptr;
  if (!r || !p || (p->club != club && p->national_side != club)) return 0;
  const bool national = p->national_side == club && p->club != club;
  const int8_t job = national ? p->national_job : p->club_job;
  (national ? p->national_joined : p->club_joined) = current_date;
  int role = 3;
  if (job == JOB_PLAYER_MANAGER || job == JOB_PLAYER_ASSISTANT_MANAGER || job == JOB_PLAYER_COACH) {
    end_playing_role(p, club);
    role = 2;
  }
  end_staff_role(p, club);
  if (club->manager == p) club->manager = nullptr;
  if (training_manager && !national && jobs::is_human(p)) training_manager->reset_squad_training(p, club, nullptr);
  if (kind != REMOVAL_SILENT) jobs_post_manager_leaves(p, kind, reason, club, role);
  if (!keep_confidence) r->board_confidence = 3500;
  // The new manager starts with no record of fining.
  if (current_fine_manager) current_fine_manager->clear_fine_count(club);
  if (!national) forget_grievances(club, MANAGER_GRIEVANCES | LOST_CONFIDENCE, true);
  notify(kind == REMOVAL_SACKED ? JOB_SACKED : kind == REMOVAL_RESIGNED ? JOB_RESIGNED : JOB_LEFT, club, p, reason);
  return 1;
}
