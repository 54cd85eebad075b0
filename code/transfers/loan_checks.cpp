// Whether a person may be loaned to a club now, with the text the loan screens show when he may
// not; the month from which his move can happen; a domestic loan's date; and whether his club's
// nation asks for work permits.
#include <algorithm>
#include <cstdio>
#include <tuple>

#include "code/contracts/staff_contract.h"
#include "code/database/club_questions.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/database/people_names.h"
#include "code/transfers/lookups.h"
#include "code/transfers/manager.h"
#include "code/transfers/market_services.h"
#include "code/transfers/reasons.h"
#include "framework/game_entry.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"

using market::club_of;

namespace {

constexpr int NAME_STYLE = 1;
constexpr int LOAN_TEXT_BYTES = 400;
constexpr int YEARS_AHEAD = 5;

const NATION* nation_at(int32_t id) { return id >= 0 && id < db_nation_count ? &db_nations[id] : nullptr; }

// The person's name as the transfer texts give it.
struct NAME {
  char text[NAME_BUFFER_MINIMUM] = "";
  explicit NAME(const STAFF* person) { staff_name(person, text, NAME_BUFFER_MINIMUM, NAME_STYLE); }
};

// The club of the person's contract (none for a trial).
CLUB* contract_club_of(const STAFF* person) { return club_of(market_services.contract_club(person)); }

bool on_loan(const STAFF* person) { return game_services.has_loan_contract && game_services.has_loan_contract(person); }

// The text that goes with a refusal of the move check; false for a reason without one.
bool move_refusal_text(int reason, const STAFF* person, const CLUB* club, char* out) {
  const NAME named(person);
  const char* name = named.text;
  const int8_t grammar = club->short_name_gender;
  auto not_allowed = [&](const char* text, const NATION* nation) {
    lang_format(out, LOAN_TEXT_BYTES, text, grammar, grammar, 0, 0, club->short_name, nation ? nation->nationality : "");
  };
  switch (reason) {
    case REASON_FREE_TRANSFER_LIST:
      lang_format(out, LOAN_TEXT_BYTES, "<%s - Player> is about to be released on a free transfer.", name);
      return true;
    case REASON_IN_EXCHANGE_DEAL:
      lang_format(out, LOAN_TEXT_BYTES, "<%s - Player Name> is currently involved in a part-exchange transfer deal.", name);
      return true;
    case REASON_SET_TO_MOVE:
    case REASON_FUTURE_TRANSFER:
      lang_format(out, LOAN_TEXT_BYTES, "<%s - Player Name> is set to be transferred to another club.", name);
      return true;
    case REASON_NOT_BASQUE:
      not_allowed("{}<%s - Club Name>{} are not allowed to loan non {}<%s - Nationality>{} players.",
                  nation_at(named_index::PAYS_BASQUE));
      return true;
    case REASON_NOT_TURKISH:
      not_allowed("{}<%s - Club Name>{} are not allowed to loan non {}<%s - Nationality>{} players.", club->nation);
      return true;
    case REASON_SPANISH_NOT_BASQUE:
      not_allowed("{}<%s - Club Name>{} are not allowed to loan {}<%s - Nationality>{} players.",
                  nation_at(named_index::SPAIN));
      return true;
    case REASON_SAUDI_PLAYER:
      lang_format(out, LOAN_TEXT_BYTES, "Players from Saudi Arabia are not allowed to play in other countries.");
      return true;
    default:
      return false;
  }
}

}  // namespace

int TRANSFER_MANAGER::check_loan_move(const CLUB* club, STAFF* person, char* message) {
  CLUB* own = person ? contract_club_of(person) : nullptr;
  if (!club || !own || on_loan(person)) return 0;
  char text[LOAN_TEXT_BYTES] = "";
  auto refuse = [&](bool written) {
    if (written && message) std::snprintf(message, LOAN_TEXT_BYTES, "%s", text);
    return 0;
  };
  if (person->club_job != JOB_PLAYER) {
    lang_format(text, "<%s - Player Name> cannot be loaned as he has a non playing role.", NAME(person).text);
    return refuse(true);
  }
  int16_t reason = REASON_NONE;
  if (!check_move_allowed(person, club, &reason, false)) {
    if (reason == REASON_ACCEPTED_ELSEWHERE) {
      CLUB* offering = club_of(market_services.accepted_offer_club(person));
      if (!offering) {
        clear_pending_contract(person->id);
        offering = own;
      }
      const int8_t grammar = offering->short_name_gender;
      lang_format(text, "<%s - Player Name> has already accepted a contract offer from {}<%s - Club Name>{}.", grammar,
                  grammar, NAME(person).text, offering->short_name);
      return refuse(true);
    }
    return refuse(move_refusal_text(reason, person, club, text));
  }
  TRANSFER_RULES* buyer_rules = rules_for_nation(club->nation);
  if (buyer_rules && !buyer_rules->check_loan(club, person, message, nullptr)) return 0;
  TRANSFER_RULES* own_rules = rules_for_nation(own->nation);
  if (!own_rules) return 1;
  int month = 0, year = 0, month2 = 0, year2 = 0;
  get_transfer_window_date(club, own, person, &month, &year, &month2, &year2);
  if (month == month2 && year == year2) return 1;
  const int today = current_date.day_of_month();
  for (;;) {
    const DATE date = DATE::from_day_month_year(std::min(today, 28), month, year);
    if (own_rules->check_loan_return(own, person, nullptr, &date, 1)) return 1;
    if (std::tie(year, month) >= std::tie(year2, month2)) break;
    if (++month > 11) {
      month = 0;
      ++year;
    }
  }
  lang_format(text, "This loan deal cannot go ahead at the current time.");
  return refuse(true);
}

void TRANSFER_MANAGER::get_transfer_window_date(const CLUB* club, const CLUB* person_club, const STAFF* person,
                                                int* month, int* year, int* month2, int* year2) {
  TRANSFER_RULES* rules = club ? rules_for_nation(club->nation) : nullptr;
  if (!rules) rules = transfer_rules_[0].get();
  int m = current_date.month(), y = current_date.year, m2 = m, y2 = y;
  if (rules) rules->next_move_date(club, person_club, &m, &y, &m2, &y2, person);
  const STAFF_CONTRACT* contract = person ? market_services.main_contract(person) : nullptr;
  const int this_year = current_date.year;
  bool kept = false;
  const DATE ends = contract ? contract->end_date : current_date;
  if (contract && contract->contract_type() == CONTRACT_FIXED && current_date < ends && y2 <= this_year + YEARS_AHEAD) {
    // The second month comes back to the month his contract ends; the first follows it there.
    const auto end = std::make_tuple(static_cast<int>(ends.year), ends.month(), ends.day_of_month());
    const int today = current_date.day_of_month();
    kept = true;
    while (std::make_tuple(y2, m2, today) > end) {
      if (--m2 < 0) {
        m2 = 11;
        --y2;
      }
      if (std::tie(y2, m2) < std::tie(y, m)) {
        y = y2;
        m = m2;
      }
      if (y2 < this_year) {
        kept = false;
        break;
      }
    }
  }
  // Otherwise the period's last year is this year, from which the callers count.
  if (!kept) y2 = this_year;
  *month = m;
  *year = y;
  *month2 = m2;
  *year2 = y2;
}

int TRANSFER_MANAGER::check_domestic_loan_date(const CLUB* club, const STAFF* person, char* message, const DATE& date,
                                               int flag) {
  const CLUB* own = person ? person->club : nullptr;
  if (!club || !own || !own->nation || own->nation != club->nation) return 1;
  TRANSFER_RULES* rules = rules_for_nation(own->nation);
  return rules ? rules->check_loan_return(club, person, message, &date, flag) : 1;
}

bool TRANSFER_MANAGER::is_work_permit_free(const STAFF* person) const {
  if (!person) {
    ERROR_REPORT();
    return false;
  }
  const STAFF_CONTRACT* contract = market_services.main_contract(person);
  const CLUB* club = club_of(market_services.contract_club(person));
  if (!contract || contract->contract_type() == CONTRACT_TRIAL || !club || !club->nation) return true;
  return nation_work_permit_free(club->nation);
}
