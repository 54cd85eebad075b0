#pragma once
// The Evening life of people: the daily update of every person (moods, grievances, wishes,
// feelings, stories, the unattached, training knocks and the development days), the squads' moods
// and relationships, the absence trigger, the nations' yearly ratings, the board's confidence
// step, and the small operations they share. What they need of other modules goes through
// code/people/people_services.h.
#include <cstdint>

#include "code/contracts/staff_contract.h"
#include "code/database/db_people_records.h"
#include "code/database/staff_runtime.h"

struct CLUB;

// ---- The Evening passes (each once per Evening) ----
void people_daily_update();
void squad_morale_update();
void squad_relationships_update();
void awol_trigger_update();
// On the monthly rating days: in December (day 353) the yearly values move one place towards the
// oldest; on the other days nothing changes.
void nation_ratings_update();
// A new game gives every nation's five yearly values and its current-year value the base value.
// A loaded game keeps what it saved.
void nation_ratings_seed();

// The monthly days of the nation ratings, one per month.
constexpr int16_t nation_rating_days[12] = {19, 50, 79, 110, 140, 171, 201, 232, 263, 293, 323, 353};

// Adds the signed amount to the club's board confidence, kept within 1..10,000; nothing for a
// null club or without a managers' object.
void adjust_manager_confidence(const CLUB* club, int amount);
// The feud check of every squad player of the club who has preferences and a contract with it.
void club_feud_check(CLUB* club);

// ---- Small operations ----
// a + b as a signed byte, kept within low..high.
int8_t add_clamped(int8_t a, int b, int low, int high);
// The league's average match rating (6.8 when nothing is rated).
float player_stats_average_rating();
// True on the days of the year the retirements are planned: 0, 80, 173 and 250.
bool is_development_day_of_year(int day);
// Whether the day of the year is one of the person's three development days: his own day (staff
// id, 0 or more, modulo 365) and 120 and 240 days after it. Inline: the people update asks it of
// every player each day.
inline bool is_own_development_day(int32_t staff_id, int day) {
  const int own = staff_id % 365;
  // How far the day lies after his own day, round the year: one remainder in place of three.
  const int after = day - own + (day < own ? 365 : 0);
  return day >= 0 && day < 365 && (after == 0 || after == 120 || after == 240);
}

// The person's run-time record; null for a missing person or one without a record. The reads
// below are defined here, as the people update asks them of every person each day.
inline STAFF_RUNTIME* staff_runtime_record(const STAFF* person) {
  if (!person || !db_staff_runtime || person->id < 0 || person->id >= db_staff_runtime_count) return nullptr;
  return &db_staff_runtime[person->id];
}
// The person's unrest and his four-bit run-time counter; 0 without a run-time record.
inline int staff_unrest(const STAFF* person) {
  const STAFF_RUNTIME* runtime = staff_runtime_record(person);
  return runtime ? runtime->unrest : 0;
}
void set_staff_unrest(const STAFF* person, int value);
inline int staff_runtime_counter(const STAFF* person) {
  const STAFF_RUNTIME* runtime = staff_runtime_record(person);
  return runtime ? runtime->level_flags & 0x0F : 0;
}
// The retirement state (2 retiring); 0 without a run-time record.
inline int staff_retirement_state(const STAFF* person) {
  const STAFF_RUNTIME* runtime = staff_runtime_record(person);
  return runtime ? (runtime->level_flags >> 4) & 0x03 : 0;
}

// ---- The contract's values the people update moves ----
// `happiness` changes are kept within -100..100.
void contract_add_happiness(STAFF_CONTRACT* contract, int amount);
// The reads are defined here, as each step asks them many times a person. The playing-time
// balance is the contract's first standing byte, the run of matches missed its second; a null
// contract reads 0.
inline int contract_standing(const STAFF_CONTRACT* contract) { return contract ? contract->playing_time : 0; }
inline int contract_second_standing(const STAFF_CONTRACT* contract) { return contract ? contract->run_out_of_team : 0; }
inline uint32_t contract_grievances(const STAFF_CONTRACT* contract) {
  return contract ? static_cast<uint32_t>(contract->grievances) : 0;
}
void contract_add_grievance(STAFF_CONTRACT* contract, uint32_t bits);
void contract_remove_grievance(STAFF_CONTRACT* contract, uint32_t bits);
inline int contract_games_started(const STAFF_CONTRACT* contract) { return contract ? contract->run_in_team : 0; }
inline int contract_games_missed(const STAFF_CONTRACT* contract) { return contract ? contract->run_out_of_team : 0; }
inline int contract_language_level(const STAFF_CONTRACT* contract) { return contract ? contract->language_status & 0x0F : 0; }
void contract_set_language_level(STAFF_CONTRACT* contract, int level);
void contract_set_squad_status(STAFF_CONTRACT* contract, int status);
// The contract's mark byte, the byte after the grievance word (0x1 handed to the shortlists'
// interest count, 0x8 a mark the people update clears once he is content).
inline uint8_t& contract_mark(STAFF_CONTRACT* contract) { return contract->leaving; }
