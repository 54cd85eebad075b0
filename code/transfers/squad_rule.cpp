// The squad nationality check: the one limit of a fixture's competition on non-EU, foreign or
// over-age players named for a match, the count of such players in a match squad and the message
// the screens show when the squad breaks it.
#include <cstring>

#include "code/comp/fixture.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/nationality.h"
#include "code/selection/team_selection.h"
#include "code/tactics/tactics.h"
#include "code/transfers/manager.h"
#include "framework/lang_format.h"

namespace {

constexpr uint8_t NO_LIMIT = 255;
constexpr int STARTERS = 11;
constexpr int NAMED_SUBSTITUTES_MASK = 0xF;
constexpr int SECOND_FOREIGN = 0, FOREIGN = 2, SECOND_NON_EU = 3, NON_EU = 5, AGE = 22, OVER_AGE = 23;

enum RULE_KIND : uint8_t { RULE_NONE = 0, RULE_NON_EU = 1, RULE_FOREIGN = 2, RULE_AGE = 3 };

// Keeps only the first limit of non-EU, then foreign players, else the age limit.
void reduce(SQUAD_LIMITS& limits) {
  int8_t kept[sizeof limits.limits];
  std::memset(kept, static_cast<int8_t>(NO_LIMIT), sizeof kept);
  auto at = [&](int i) { return static_cast<uint8_t>(limits.limits[i]); };
  if (at(NON_EU) != NO_LIMIT || at(SECOND_NON_EU) != NO_LIMIT) {
    kept[NON_EU] = limits.limits[at(NON_EU) != NO_LIMIT ? NON_EU : SECOND_NON_EU];
  } else if (at(FOREIGN) != NO_LIMIT || at(SECOND_FOREIGN) != NO_LIMIT) {
    kept[FOREIGN] = limits.limits[at(FOREIGN) != NO_LIMIT ? FOREIGN : SECOND_FOREIGN];
  } else if (at(AGE) != NO_LIMIT) {
    kept[AGE] = limits.limits[AGE];
    kept[OVER_AGE] = limits.limits[OVER_AGE];
  }
  std::memcpy(limits.limits, kept, sizeof kept);
}

bool counted(const STAFF* p, const CLUB* club, const SQUAD_RULE& rule) {
  const NATION* nation = club ? club->nation : nullptr;
  switch (rule.kind) {
    case RULE_NON_EU:
      return staff_is_foreign(p, nation, true) && !staff_is_eu_national(p, nation);
    case RULE_FOREIGN:
      return staff_is_foreign(p, nation, true);
    case RULE_AGE:
      return static_cast<int8_t>(p->age) > static_cast<int8_t>(rule.age_limit);
    default:
      return false;
  }
}

void write_message(const SQUAD_RULE& rule, char* out, int size) {
  const int n = rule.restricted_total, m = rule.allowed;
  const size_t len = static_cast<size_t>(size);
  if (rule.kind == RULE_AGE) {
    char first[200];
    if (n == 1)
      lang_format(first, sizeof first, "You have selected a player who is over <%d - Number> years old. ", rule.age_limit);
    else
      lang_format(first, sizeof first, "You have selected <%d - Number> players who are over <%d - Number> years old. ", n,
                  rule.age_limit);
    char allowance[100];
    if (m == 0)
      lang_format(allowance, sizeof allowance, "No players over this age are allowed. ");
    else if (m == 1)
      lang_format(allowance, sizeof allowance, "Only 1 player is allowed. ");
    else
      lang_format(allowance, sizeof allowance, "Only <%d - Number> players are allowed. ", m);
    std::strncpy(out, first, len - 1);
    out[len - 1] = '\0';
    std::strncat(out, allowance, len - 1 - std::strlen(out));
    return;
  }
  const bool non_eu = rule.kind == RULE_NON_EU;
  if (n == 1) {
    lang_format(out, len, non_eu ? "You have selected a non-EU player in the squad. No non-EU players are allowed."
                                 : "You have selected a foreign player in the squad. No foreign players are allowed.");
  } else if (m == 0) {
    lang_format(out, len,
                non_eu ? "You have selected <%d - Number 1> non-EU players in the squad. No non-EU players are allowed."
                       : "You have selected <%d - Number 1> foreign players in the squad. No foreign players are allowed.",
                n);
  } else if (m == 1) {
    lang_format(out, len,
                non_eu ? "You have selected <%d - Number 1> non-EU players in the squad. Only one non-EU player are allowed."
                       : "You have selected <%d - Number 1> foreign players in the squad. Only one foreign player are allowed.",
                n);
  } else {
    lang_format(out, len,
                non_eu ? "You have selected <%d - Number 1> non-EU players in the squad. Only <%d - Number 2> non-EU players are allowed."
                       : "You have selected <%d - Number 1> foreign players in the squad. Only <%d - Number 2> foreign players are allowed.",
                n, m);
  }
}

}  // namespace

void TRANSFER_MANAGER::get_squad_limits(const FIXTURE* fixture, SQUAD_LIMITS* limits, bool reduce_to_one) {
  if (!limits) return;
  std::memset(limits->limits, static_cast<int8_t>(NO_LIMIT), sizeof limits->limits);
  limits->comp_id = -1;
  if (!fixture) return;
  if (TRANSFER_RULES* rules = fixture_rules(fixture)) rules->get_squad_limits(fixture, limits);
  if (reduce_to_one) reduce(*limits);
}

void TRANSFER_MANAGER::get_squad_rule(const FIXTURE* fixture, SQUAD_RULE* rule) {
  *rule = SQUAD_RULE{};
  SQUAD_LIMITS limits;
  get_squad_limits(fixture, &limits, true);
  auto at = [&](int i) { return static_cast<uint8_t>(limits.limits[i]); };
  if (at(NON_EU) != NO_LIMIT) {
    rule->kind = RULE_NON_EU;
    rule->allowed = at(NON_EU);
  } else if (at(FOREIGN) != NO_LIMIT) {
    rule->kind = RULE_FOREIGN;
    rule->allowed = at(FOREIGN);
  } else if (at(AGE) != NO_LIMIT) {
    rule->kind = RULE_AGE;
    rule->age_limit = at(AGE);
    rule->allowed = at(OVER_AGE);
  }
}

bool TRANSFER_MANAGER::check_squad_nationality_rules(const CLUB* club, const FIXTURE* fixture, char* message,
                                                     int message_size, STAFF* const* players, int count,
                                                     SQUAD_RULE* rule_out) {
  SQUAD_RULE rule;
  get_squad_rule(fixture, &rule);
  if (rule.kind == RULE_NONE) {
    if (rule_out) *rule_out = rule;
    return false;
  }
  // Without a list the club's own selection is read: the starters and the substitutes the
  // competition lets it name.
  STAFF* selection[STARTERS + NAMED_SUBSTITUTES_MASK + 1] = {};
  if (!players && tactics_data && fixture) {
    const bool home = club == fixture->home;
    const bool own_record = home ? fixture->home_first_team == 0 : club == fixture->away && fixture->away_first_team == 0;
    count = STARTERS + (fixture->match_word & NAMED_SUBSTITUTES_MASK);
    for (int i = 0; i < count; ++i) selection[i] = tactics_data->get_squad_player(club, i, own_record);
    players = selection;
  }
  for (int i = 0; players && i < count; ++i) {
    const STAFF* p = players[i];
    if (!p || !counted(p, club, rule)) continue;
    if (i < STARTERS)
      ++rule.restricted_starters;
    else
      ++rule.restricted_substitutes;
    ++rule.restricted_total;
  }
  if (rule_out) *rule_out = rule;
  if (rule.restricted_total <= rule.allowed) return false;
  if (message && message_size > 0) write_message(rule, message, message_size);
  return true;
}
