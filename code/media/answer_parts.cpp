// The values the press answers and their consequences share: the manager's judgement, the
// chairman's weight, the club's form and the confidences of the club's job-market record.
#include "code/media/answer_parts.h"

#include <algorithm>

#include "code/comp/comp.h"
#include "code/comp/comp_stats.h"
#include "code/comp/comp_table.h"
#include "code/database/attributes.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/jobs/job_market.h"
#include "code/jobs/records.h"
#include "code/people/people_services.h"

namespace media {

namespace {

constexpr int LOWEST = 1;
constexpr int HIGHEST = 10000;
constexpr int EARLY_GAMES = 25;

COMP* running_division(const CLUB* club) {
  COMP* division = club && club->division ? comp_table_of(club->division) : nullptr;
  return division && division->active && division->stats ? division : nullptr;
}

MANAGER_CLUB_RECORD* record_of(const CLUB* club) {
  return current_manager_manager && club ? current_manager_manager->record(club) : nullptr;
}

}  // namespace

JUDGEMENT judgement_of(const NON_PLAYER* np) {
  JUDGEMENT j;
  if (!np) return j;
  j.man_management = attribute_from_intrinsic(np, np->man_management);
  j.discipline = attribute_from_intrinsic(np, static_cast<int8_t>(np->discipline));
  j.discipline_raw = np->discipline;
  j.motivating = attribute_from_intrinsic(np, np->motivating);
  j.patience = np->patience;
  j.closing_down = np->closing_down;
  return j;
}

double chairman_factor(const CLUB* club, double without) {
  if (!club || !club->chairman) return without;
  return (club->chairman->ambition - 10) * 0.05 + 1.0;
}

bool club_in_play(const CLUB* club) { return club && (club_is_national_side(club) || running_division(club)); }

double club_form(const CLUB* club) {
  if (!club || club_is_national_side(club)) return 0.0;
  COMP* division = running_division(club);
  return division ? static_cast<double>(division->stats->club_value(club, CLUB_STAT_FORM)) : 0.0;
}

bool early_in_season(const CLUB* club) {
  COMP* division = running_division(club);
  const COMP_CLUB_STATS* entry = division ? division->stats->find_club(club) : nullptr;
  return entry && entry->games < EARLY_GAMES;
}

void move_confidence(CLUB* club, CONFIDENCE which, int change) {
  MANAGER_CLUB_RECORD* record = record_of(club);
  if (!record) return;
  // Copies of the packed fields: they are read and written whole.
  int value = which == CONFIDENCE::CHAIRMAN ? record->board_confidence
              : which == CONFIDENCE::CLUB   ? record->board_target
                                            : record->staff_confidence;
  value = std::clamp(value + change, LOWEST, HIGHEST);
  const auto stored = static_cast<int16_t>(value);
  if (which == CONFIDENCE::CHAIRMAN) {
    record->board_confidence = stored;
  } else if (which == CONFIDENCE::CLUB) {
    record->board_target = stored;
  } else {
    record->staff_confidence = stored;
  }
}

uint16_t expectations_of(const CLUB* club) {
  const MANAGER_CLUB_RECORD* record = record_of(club);
  return record ? record->expectations : 0;
}

void set_expectations(CLUB* club, uint16_t value) {
  if (MANAGER_CLUB_RECORD* record = record_of(club)) record->expectations = value;
}

STAFF_CONTRACT* contract_at(const STAFF* person, const CLUB* club) {
  return person && club && people_services.club_contract ? people_services.club_contract(person, club) : nullptr;
}

void nudge(STAFF* person, int step) {
  if (person && person->player) player_nudge_rating(person, static_cast<int8_t>(std::clamp(step, -128, 127)), 0);
}

}  // namespace media
