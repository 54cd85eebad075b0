// The small operations the people steps share: unrest, confidence and happiness kept in range,
// the development days, and the playing-time and grievance fields of a contract.
#include <algorithm>

#include "code/database/db_people_records.h"
#include "code/database/game_services.h"
#include "code/people/people.h"
#include "code/people/people_services.h"
#include "code/contracts/staff_contract.h"
#include "code/database/staff_runtime.h"

namespace {
constexpr int HAPPINESS_LIMIT = 100;
constexpr int CONFIDENCE_LOWEST = 1;
constexpr int CONFIDENCE_HIGHEST = 10000;
constexpr float NOTHING_RATED = 6.8f;
}  // namespace

int8_t add_clamped(int8_t a, int b, int low, int high) {
  // The sum is taken as a signed byte first, as the stored value would wrap.
  const int sum = static_cast<int8_t>(static_cast<uint8_t>(a + b));
  return static_cast<int8_t>(std::clamp(sum, low, high));
}

float player_stats_average_rating() {
  return game_services.player_mean_rating ? game_services.player_mean_rating() : NOTHING_RATED;
}

bool is_development_day_of_year(int day) { return day == 0 || day == 80 || day == 173 || day == 250; }

void set_staff_unrest(const STAFF* person, int value) {
  if (STAFF_RUNTIME* runtime = staff_runtime_record(person)) runtime->unrest = static_cast<uint8_t>(std::clamp(value, 0, 255));
}


void adjust_manager_confidence(const CLUB* club, int amount) {
  if (!club) return;
  int16_t* confidence = people_services.manager_confidence(club);
  if (!confidence) return;
  *confidence = static_cast<int16_t>(std::clamp(*confidence + amount, CONFIDENCE_LOWEST, CONFIDENCE_HIGHEST));
}

void contract_add_happiness(STAFF_CONTRACT* contract, int amount) {
  if (!contract) return;
  contract->satisfaction =
      static_cast<int8_t>(std::clamp(contract->satisfaction + amount, -HAPPINESS_LIMIT, HAPPINESS_LIMIT));
}

void contract_add_grievance(STAFF_CONTRACT* contract, uint32_t bits) {
  if (!contract) return;
  contract->grievances = static_cast<int32_t>(static_cast<uint32_t>(contract->grievances) | bits);
  contract->unrest_written();
}
void contract_remove_grievance(STAFF_CONTRACT* contract, uint32_t bits) {
  if (contract) contract->grievances = static_cast<int32_t>(static_cast<uint32_t>(contract->grievances) & ~bits);
}
void contract_set_language_level(STAFF_CONTRACT* contract, int level) {
  if (contract)
    contract->language_status = static_cast<uint8_t>((contract->language_status & 0xF0) | (std::clamp(level, 0, 10)));
}
void contract_set_squad_status(STAFF_CONTRACT* contract, int status) {
  if (contract)
    contract->language_status = static_cast<uint8_t>((contract->language_status & 0x0F) | ((status & 0x0F) << 4));
}
