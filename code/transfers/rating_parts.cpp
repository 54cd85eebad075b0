// The pieces the player and staff valuations share (see rating_parts.h).
#include "code/transfers/rating_parts.h"

#include <algorithm>
#include <cmath>

#include "code/careers/player_stats.h"
#include "code/contracts/club_money.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/database/nationality.h"
#include "code/database/staff_runtime.h"
#include "code/transfers/city_sizes.h"
#include "code/transfers/market_services.h"
#include "framework/game_entry.h"

namespace rating {

namespace {
constexpr int LARGE_CLUB = 7500;
constexpr int32_t LARGE_CROWD = 35001;
constexpr int INTERTOTO_REPUTATION = 5000;
constexpr int FULL_SKILL = 10;
}  // namespace

int nation_size(const NATION* nation) {
  int n = nation ? nation->field_126 : 3;
  if (n < 1 || n > 3) n = 3;
  return n * n;
}

int32_t city_term(const CLUB& club) {
  const int32_t r = club.reputation;
  const int size = club_city_size(club);
  if (size < 0) return static_cast<int32_t>(r * 2.0 / 7);
  if (size == 0) return r / 2;
  return static_cast<int32_t>(std::max(r * 2.0 / 7, static_cast<double>(static_cast<int32_t>(size * r / 15.0))));
}

int32_t division_term(const CLUB& club) {
  const int32_t r = club.reputation;
  if (!club.division) return r;
  const int32_t d = club.division->reputation;
  if (r < LARGE_CLUB || club.attendance < LARGE_CROWD) return std::max(r / 2 + 250 * d, 500 * d);
  return std::max(r, 500 * d);
}

bool is_champions_cup(int32_t comp) { return comp >= 0 && comp == named_index::EUROPEAN_CHAMPIONS_CUP; }

int32_t continental_comp(const CLUB& club, bool intertoto_rule) {
  int32_t comp = club.continental_comp;
  const bool intertoto = comp >= 0 && comp == named_index::INTER_TOTO_CUP;
  if (comp < 0 || (intertoto_rule && intertoto && club.reputation >= INTERTOTO_REPUTATION)) {
    const CLUB_RUNTIME* runtime = club_runtime_of(club.id);
    comp = runtime ? runtime->continental_place : NO_COMP;
  }
  return comp >= 0 && comp < db_comp_count ? comp : NO_COMP;
}

int32_t comp_reputation(int32_t comp) { return comp >= 0 && comp < db_comp_count ? db_club_comps[comp].reputation : 0; }

int32_t board_adjusted(int32_t m, int32_t q) {
  if (q > 4999) {
    const double g = 0.5 + 0.0001 * q;
    return static_cast<int32_t>(std::min(m * g, m + 1000 * g));
  }
  const double g = 5 - 0.0008 * q;
  return static_cast<int32_t>(std::max(m / g, m - 1000 * g));
}

bool board_values(const CLUB& club, int16_t values[3]) {
  return market_services.board_values && market_services.board_values(&club, values);
}

int language_skill(const STAFF& person, const CLUB& club) {
  const int language = club.nation ? club.nation->main_language : 0;
  if (!player_stats_data) return person.nation && person.nation->main_language == language ? FULL_SKILL : 0;
  return std::clamp(player_stats_data->get_language_skill(&person, &club, language, true), 0, FULL_SKILL);
}

double language_factor(const STAFF& person, const CLUB& club, int32_t o, bool* allowed) {
  const double x = o + 5000.0;
  const double a = x * x / 15000;
  const int s = language_skill(person, club);
  if (allowed) *allowed = person.age > 17 || s >= 5 || same_continent(person.nation, club.nation);
  return std::max(0.1 * s, a / (12000 - 200 * s)) + 0.2;
}

int32_t days_since(const DATE& from) { return current_date.days_since(from); }

int financial_state(const CLUB& club) { return contract_club_financial_state(&club); }
bool has_finance(const CLUB& club) { return contract_club_finance(&club) != nullptr; }
const CLUB_FINANCE* finance_of(const CLUB& club) { return contract_club_finance(&club); }
int financial_state(const CLUB_FINANCE* money) { return contract_finance_state(money); }

bool foreign_to(const STAFF& person, const NATION* nation) { return !nation || staff_is_foreign(&person, nation, true); }

bool same_continent(const NATION* a, const NATION* b) { return a && b && a->continent && a->continent == b->continent; }


}  // namespace rating
