// The operations of one contract: construction, texts, bonuses and clauses, the renewal state, the
// protected period, flags, grievances and the unhappiness test.
#include "code/contracts/staff_contract.h"

#include <cstdio>
#include <cstring>

#include "code/contracts/manager.h"
#include "code/club/cash.h"
#include "code/database/db_tables.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/people_names.h"
#include "code/database/preferences.h"
#include "code/database/staff_runtime.h"
#include "code/game/config.h"
#include "code/game/loop.h"
#include "code/database/database_load.h"
#include "code/transfers/manager.h"
#include "code/transfers/market_services.h"
#include "framework/game_entry.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/random_margin.h"
#include "framework/utils.h"

int contract_wage_unit = WAGE_PER_WEEK;

namespace {

static_assert(WAGE_PER_WEEK == option_wages_weekly && WAGE_PER_MONTH == option_wages_monthly &&
              WAGE_PER_ANNUM == option_wages_yearly);

// The unit the options show wages in; contract_wage_unit while there are no options.
int wage_unit() {
  constexpr uint32_t UNITS = option_wages_weekly | option_wages_monthly | option_wages_yearly;
  return current_game_config ? static_cast<int>(current_game_config->flags & UNITS) : contract_wage_unit;
}

constexpr int TEXT_MINIMUM = 20;

int language_skill_at(const STAFF* person, const CLUB* club) {
  if (!club || !club->nation || !game_services.language_skill) return 10;
  const int skill = game_services.language_skill(person, club, club->nation->main_language);
  return skill > 10 ? 10 : skill;
}

// The standing every new contract at a club starts from.
void fresh_standing(STAFF_CONTRACT& c, const STAFF* person, const CLUB* club) {
  c.satisfaction = 0;
  c.grievances = 0;
  if (person) staff_runtime_clear_links(person);
  c.flags = 0;
  c.run_out_of_team = 0;
  c.run_in_team = 0;
  c.listing = LISTING_VALUE_REVIEW;
  if (club && club->nation) c.set_language_skill(language_skill_at(person, club));
}

bool is_club_leader(const STAFF* person, const CLUB* club) {
  return club && person && (club->manager == person || club->assistant_manager == person);
}

CLUB* contract_club_of(const STAFF_CONTRACT& c) {
  return c.club_id >= 0 && c.club_id < db_club_count ? &db_clubs[c.club_id] : nullptr;
}
STAFF* contract_person_of(const STAFF_CONTRACT& c) {
  return c.staff_id >= 0 && c.staff_id < db_staff_count ? &db_staff[c.staff_id] : nullptr;
}

int32_t cash_in_unit(int32_t amount, int flags) {
  return market_services.cash_convert ? market_services.cash_convert(amount, flags) : amount;
}

}  // namespace

void STAFF_CONTRACT::construct() {
  start_date = DATE();
  end_date = DATE();
  club_id = -1;
  leaving_to_club = -1;
  leaving = 0;
  appearances = 0;
  listing = 0;
  flags = 0;
  grievances = 0;
  signing_fee = 0;
}

void STAFF_CONTRACT::make_trial(const STAFF* person, const CLUB* club, uint8_t weeks) {
  staff_id = person ? person->id : -1;
  club_id = club ? club->id : -1;
  signing_fee = 0;
  wage = 200;
  wage_reference = 200;
  start_date = current_date;
  end_date = current_date.add_weeks(weeks);
  set_type(CONTRACT_TRIAL);
  squad_number = 0;
  fresh_standing(*this, person, club);
  leaving = 0;
  leaving_to_club = -1;
  appearances = 0;
  std::memset(release_clause, 0, sizeof release_clause);
  goal_bonus = assist_bonus = clean_sheet_bonus = -1;
  release_fee = 0;
}

bool STAFF_CONTRACT::make_loan(const STAFF* person, const CLUB* club, const DATE& end, int8_t wage_percent,
                               uint8_t option1, uint8_t option2) {
  const STAFF_CONTRACT* main = current_contract_manager ? current_contract_manager->get_contract(person) : nullptr;
  if (!main) {
    ERROR_REPORT();
    return false;
  }
  const int32_t main_wage = main->wage;
  make_trial(person, club, 0);
  // The share truncates toward zero.
  wage = static_cast<int32_t>(int64_t{main_wage} * wage_percent / 100);
  wage_reference = wage;
  start_date = current_date;
  end_date = end;
  set_type(CONTRACT_LOAN);
  release_clause[0] = option1;
  release_clause[1] = option2;
  return true;
}

void STAFF_CONTRACT::reset_for_club(const STAFF* person, const CLUB* club) { fresh_standing(*this, person, club); }

// ---- Texts ----

void STAFF_CONTRACT::format_wage(char* out, int out_size, int mode, int extra_flags) const {
  if (!out || out_size <= 0) return;
  const int unit = wage_unit();
  const bool weekly = unit & WAGE_PER_WEEK, monthly = !weekly && (unit & WAGE_PER_MONTH);
  const int64_t amount = weekly ? int64_t{wage} : monthly ? int64_t{wage} * 4 : int64_t{wage} * 52;
  const int round = (weekly || monthly) ? 8 : 4;
  char money[200];
  const int64_t clamped = amount > INT32_MAX ? INT32_MAX : amount < INT32_MIN ? INT32_MIN : amount;
  cash_format(money, sizeof money, cash_in_unit(static_cast<int32_t>(clamped), round | extra_flags), round | extra_flags);
  if (mode == 0) {
    std::snprintf(out, static_cast<size_t>(out_size), "%s", money);
  } else if (weekly) {
    lang_format(out, static_cast<size_t>(out_size), mode == 2 ? "<%s wage amount> p/w" : "<%s wage amount> per week", money);
  } else if (monthly) {
    lang_format(out, static_cast<size_t>(out_size), mode == 2 ? "<%s wage amount> p/m" : "<%s wage amount> per month", money);
  } else if (unit & WAGE_PER_ANNUM) {
    lang_format(out, static_cast<size_t>(out_size), mode == 2 ? "<%s wage amount> p/a" : "<%s wage amount> per annum", money);
  }
}

void STAFF_CONTRACT::format_expiry(char* out, int out_size) const {
  if (!out || out_size <= 0) return;
  switch (contract_type()) {
    case CONTRACT_EXPIRED:
      lang_format(out, static_cast<size_t>(out_size), "Contract Expired");
      return;
    case CONTRACT_FREE:
      lang_format(out, static_cast<size_t>(out_size), "Free<%s - COMMENT - on a free transfer>", "");
      return;
    case CONTRACT_ROLLING:
      lang_format(out, static_cast<size_t>(out_size), "Rolling");
      return;
    default:
      end_date.format_numeric(out, static_cast<uint16_t>(out_size < 200 ? out_size : 200), 255);
  }
}

void STAFF_CONTRACT::format_expiry_month(char* out, int out_size, bool short_form) const {
  static constexpr const char* MONTHS[12] = {"Jan <%2d - Year>", "Feb <%2d - Year>", "Mar <%2d - Year>",
                                             "Apr <%2d - Year>", "May <%2d - Year>", "Jun <%2d - Year>",
                                             "Jul <%2d - Year>", "Aug <%2d - Year>", "Sep <%2d - Year>",
                                             "Oct <%2d - Year>", "Nov <%2d - Year>", "Dec <%2d - Year>"};
  const int month = end_date.month();
  if (!short_form || contract_type() != CONTRACT_FIXED || month < 0 || month > 11 || !out || out_size <= 0) {
    format_expiry(out, out_size);
    return;
  }
  lang_format(out, static_cast<size_t>(out_size), MONTHS[month], static_cast<int>(end_date.year));
}

void STAFF_CONTRACT::bonus_name(int kind, char* out, int out_size) {
  static constexpr const char* NAMES[3] = {"Goal Bonus", "Assist Bonus", "Clean Sheet Bonus"};
  if (!out || out_size <= 0) return;
  lang_format(out, static_cast<size_t>(out_size), kind >= 0 && kind < 3 ? NAMES[kind] : "Invalid bonus type");
}

void STAFF_CONTRACT::format_bonus(int kind, char* out, int out_size, bool name_only) const {
  char name[100];
  bonus_name(kind, name, sizeof name);
  if (!out || out_size <= 0) return;
  if (name_only) {
    std::snprintf(out, static_cast<size_t>(out_size), "%s", name);
    return;
  }
  char money[200];
  cash_format(money, sizeof money, cash_in_unit(bonus(kind), 10), 10);
  lang_format(out, static_cast<size_t>(out_size), "<%s cash amount> <%s - bonus name>", money, name);
}

void STAFF_CONTRACT::clause_name(int kind, char* out, int out_size) {
  static constexpr const char* NAMES[CLAUSE_KINDS] = {"Non Promotion Release Clause", "Minimum Fee Release Clause",
                                                      "Non Playing Release Clause", "Relegation Release Clause",
                                                      "Manager Job Release Clause"};
  if (!out || out_size <= 0) return;
  lang_format(out, static_cast<size_t>(out_size), kind >= 0 && kind < CLAUSE_KINDS ? NAMES[kind] : "Invalid clause type");
}

int STAFF_CONTRACT::format_squad_status(char* out, int out_size) const {
  static constexpr const char* NAMES[8] = {"Undefined", "Key",      "First Team", "Rotation",
                                           "Backup",    "Prospect", "Youngster",  "Not Needed"};
  if (!out || out_size < TEXT_MINIMUM) {
    ERROR_REPORT();
    return 0;
  }
  const int status = squad_status();
  lang_format(out, static_cast<size_t>(out_size), NAMES[status > 7 ? 7 : status]);
  return 1;
}

int STAFF_CONTRACT::format_release_clauses(char* out, int out_size) {
  if (!out || out_size < TEXT_MINIMUM) {
    ERROR_REPORT();
    return 0;
  }
  const auto size = static_cast<size_t>(out_size);
  const char* non_promotion = "Non Pro.<%s - COMMENT, Non Promotion release clause, max 8 characters>";
  const char* relegation = "Rlg.<%s - COMMENT, Relegation release clause, max 8 characters>";
  const uint8_t np = release_clause[CLAUSE_NON_PROMOTION], rlg = release_clause[CLAUSE_RELEGATION];
  if (release_clause[CLAUSE_MINIMUM_FEE]) {
    release_clause[CLAUSE_MINIMUM_FEE] = CLAUSE_AGREED;
    lang_format(out, size, "Min.Fee<%s - COMMENT, Minimum fee release clause, max 8 characters>", "");
    return 1;
  }
  if (np && rlg) {
    if (np == CLAUSE_ACTIVATED || rlg == CLAUSE_ACTIVATED) {
      lang_format(out, size, np == CLAUSE_ACTIVATED ? non_promotion : relegation, "");
      return CLAUSE_ACTIVATED;
    }
    lang_format(out, size, "NP & Rlg<%s - COMMENT, Non Promotion and Relegation release clauses, max 8 characters>", "");
    return 1;
  }
  if (np || rlg) {
    lang_format(out, size, np ? non_promotion : relegation, "");
    return np ? np : rlg;
  }
  if (const uint8_t manager = release_clause[CLAUSE_MANAGER_JOB]) {
    lang_format(out, size, "Man.<%s - COMMENT, Manager Job release clause, max 8 characters>", "");
    return manager;
  }
  lang_format(out, size, "-");
  return 0;
}

// ---- Bonuses and clauses ----

void STAFF_CONTRACT::set_bonus(int kind, int32_t amount) {
  if (kind == BONUS_GOAL) goal_bonus = amount;
  else if (kind == BONUS_ASSIST) assist_bonus = amount;
  else if (kind == BONUS_CLEAN_SHEET) clean_sheet_bonus = amount;
}

int32_t STAFF_CONTRACT::bonus(int kind) const {
  return kind == BONUS_GOAL ? goal_bonus : kind == BONUS_ASSIST ? assist_bonus : kind == BONUS_CLEAN_SHEET ? clean_sheet_bonus : -1;
}

void STAFF_CONTRACT::set_clause(int kind) {
  if (kind < 0 || kind >= CLAUSE_KINDS) return;
  if (kind == CLAUSE_MINIMUM_FEE) std::memset(release_clause, 0, sizeof release_clause);
  else release_clause[CLAUSE_MINIMUM_FEE] = 0;
  release_clause[kind] = CLAUSE_AGREED;
}

void STAFF_CONTRACT::clear_clause(int kind) {
  if (kind >= 0 && kind < CLAUSE_KINDS) release_clause[kind] = 0;
}

void STAFF_CONTRACT::clear_extras() {
  leaving = 0;
  leaving_to_club = -1;
  std::memset(release_clause, 0, sizeof release_clause);
  goal_bonus = assist_bonus = clean_sheet_bonus = -1;
}

namespace {
void wage_step(int32_t& wage, void (*move)(int32_t*, int)) {
  const int unit = wage_unit();
  const int factor = (unit & WAGE_PER_WEEK) ? 1 : (unit & WAGE_PER_MONTH) ? 4 : 52;
  const int64_t shown = int64_t{wage} * factor;
  auto amount = static_cast<int32_t>(shown > INT32_MAX ? INT32_MAX : shown);
  if (move) move(&amount, factor == 52 ? 4 : 8);
  wage = amount / factor;
}
}  // namespace

void STAFF_CONTRACT::raise_wage_step() {
  int32_t w = wage;
  wage_step(w, market_services.cash_convert_up);
  wage = w;
}
void STAFF_CONTRACT::lower_wage_step() {
  int32_t w = wage;
  wage_step(w, market_services.cash_convert_down);
  wage = w;
}

// ---- State ----

int32_t STAFF_CONTRACT::time_left() const { return end_date.days_since(current_date); }

int STAFF_CONTRACT::get_renewal_state() const {
  const DATE end = end_date;
  if (!renewal_due(current_date, contract_mark(MARK_182))) return 0;
  if (is_rolling() || !(current_date < end)) return 14;
  // The marks from furthest to nearest with the odd result on the mark itself.
  static constexpr int MARKS[6] = {MARK_182, MARK_152, MARK_121, MARK_91, MARK_60, MARK_30};
  for (int i = 1; i < 6; ++i) {
    if (contract_mark(MARKS[i]) < end) return end == contract_mark(MARKS[i - 1]) ? 2 * i - 1 : 2 * i;
  }
  if (end == contract_mark(MARK_30)) return 11;
  return end == contract_mark(MARK_7) ? 13 : 12;
}

int STAFF_CONTRACT::is_protected(int* out_anniversary, int* out_years) const {
  if (out_anniversary) *out_anniversary = 0;
  if (!transfer_system_change_in_force) return 1;
  const DATE start = start_date;
  if (start < transfer_system_change) return 1;
  const STAFF* person = contract_person_of(*this);
  const int years = person && staff_age(person, start) < 28 ? 3 : 2;
  if (out_years) *out_years = years;
  const DATE d = current_date.difference(start);
  if (d.year < years) return 1;
  if (out_anniversary && d.year == years && d.day == 0) *out_anniversary = 1;
  return 0;
}

// ---- Flags and grievances ----

void STAFF_CONTRACT::unrest_written() const {
  if (current_contract_manager) current_contract_manager->watch(staff_id);
}

void STAFF_CONTRACT::set_flags(int32_t bits) {
  if (bits > 4096) ERROR_REPORT();
  flags |= bits;
  if (bits & CONTRACT_FLAG_WANTS_TO_LEAVE) unrest_written();
  consider_transfer_request(true);
}

void STAFF_CONTRACT::consider_transfer_request(bool from_flags) {
  STAFF* person = contract_person_of(*this);
  if (!person || !current_contract_manager) return;
  const int job = person->club_job;
  if (from_flags && (job == JOB_PLAYER_MANAGER || job == JOB_PLAYER_ASSISTANT_MANAGER || job == JOB_PLAYER_COACH)) return;
  if (is_club_leader(person, contract_club_of(*this)) || satisfaction < 0 || (from_flags && satisfaction == 0) ||
      leaving || (listing & (LISTED_BY_CLUB | LISTED_AT_REQUEST)) || !is_unhappy())
    return;
  if (staff_has_agreed_future_transfer(person)) return;
  if (current_transfer_manager && current_transfer_manager->is_on_free_transfer_list(person)) return;
  constexpr int REQUEST_AGE = 20, REQUEST_REPUTATION = 4250;
  if (staff_age(person, current_date) <= REQUEST_AGE &&
      !(person->player && person->player->current_reputation > REQUEST_REPUTATION))
    return;
  current_contract_manager->on_transfer_request(this);
}

bool STAFF_CONTRACT::is_unhappy() const {
  const STAFF* person = contract_person_of(*this);
  const uint32_t g = static_cast<uint32_t>(grievances);
  if (!person || g == 0 || is_club_leader(person, contract_club_of(*this))) return false;
  const int p87 = person->ambition, p89 = person->loyalty, p90 = person->pressure, p91 = person->professionalism,
            p93 = person->temperament;
  // The score is a signed byte: every step wraps as a byte would.
  auto add = [](int8_t& s, int n) { s = static_cast<int8_t>(s + n); };
  int8_t s = static_cast<int8_t>(person->id % 7 + p89 + p90 + p91);
  if (p90 == 1) add(s, -2);
  if (p89 == 1) add(s, -3);
  else if (p89 < 6) add(s, -1);
  if (p91 == 1) add(s, -3);
  else if (p91 < 6) add(s, -1);
  if (p93 == 1) add(s, -2);
  const int m = satisfaction;
  add(s, m > 75 ? 10 : m > 50 ? 5 : m > 0 ? 2 : 0);
  if (person->player) {
    const int r = person->player->current_reputation;
    add(s, r > 7250 ? -5 : r > 5750 ? -3 : 0);
  }
  int n = 0;
  for (const uint32_t group : {0x20000u, 0x40000u, 0x1000002u, 0x200600u, 0x2840u, 0x14u}) n += (g & group) ? 1 : 0;
  if ((flags & 0x08) || (g & 0x4582208u)) ++n;
  if (n > 1) {
    add(s, -3);
    if (p91 < 6) add(s, -n);
    if (p93 < 6) add(s, -n);
    if (p89 == 1) add(s, -2 * n);
    else if (p89 < 6) add(s, -n);
    if (p90 < 6) add(s, -n);
  }
  if (p89 < 15 && (listing & LISTED_BY_CLUB)) return true;
  if ((g & 0x1000002u) && p89 < 10 && s < 25) return true;
  if ((g & 0x20020u) && s < 25) return true;
  if ((g & 0x200u) && s < 18) return true;
  if ((g & 0x4u) && p87 > 15 && p91 < 10) return true;
  if ((g & 0x2808u) && p89 < 10 && p90 < 6 && s < 30) return true;
  if (((g & 0x82200u) || (flags & 0x08)) && p91 < 10 && s < 20) return true;
  if (g & 0x111u) return true;
  return m < -70 - p89;
}

void STAFF_CONTRACT::add_grievance(uint32_t bits, const STAFF* other_person) {
  STAFF* person = contract_person_of(*this);
  if (!person) return;
  const int job = person->club_job;
  if (job != JOB_PLAYER && job != JOB_PLAYER_ASSISTANT_MANAGER && job != JOB_PLAYER_COACH) return;
  grievances = static_cast<int32_t>(static_cast<uint32_t>(grievances) | bits);
  unrest_written();
  consider_transfer_request(false);
  CLUB* club = contract_club_of(*this);
  if (club && (bits & 0x16288u)) {
    STAFF* manager = club->manager;
    if (human_controls_club(club, 0, 1)) {
      if (manager && manager->loyalty > 1 && utils_random(5) == 0) --manager->loyalty;
    } else if (!human_controls_club(club, 1, 1) && manager && manager->non_player) {
      if (utils_random(manager->temperament) == 0) {
        staff_add_disliked_staff(manager, person, true);
      } else if (utils_random_margin(manager->non_player->discipline, satisfaction / 15 + 10) > 0) {
        staff_add_disliked_staff(manager, person, true);
      }
    }
  }
  if (club && (bits & 0x20001u) && club->chairman && club->chairman->non_player &&
      club->chairman->non_player->interference > utils_random(30))
    staff_add_disliked_staff(club->chairman, person, true);
  if (other_person && (bits & 0xE0000000u)) staff_runtime_link(person, other_person, bits & 0xE0000000u);
}

void STAFF_CONTRACT::remove_grievance(uint32_t bits) {
  const uint32_t old = static_cast<uint32_t>(grievances);
  grievances = static_cast<int32_t>(old & ~bits);
  review_transfer_request(old);
  if (const STAFF* person = contract_person_of(*this)) staff_runtime_clear_link(person, bits);
}

void STAFF_CONTRACT::clear_grievances(bool review) {
  grievances = 0;
  if (const STAFF* person = contract_person_of(*this)) staff_runtime_clear_links(person);
  if (review) review_transfer_request(0);
}

void STAFF_CONTRACT::review_transfer_request(uint32_t had) {
  STAFF* person = contract_person_of(*this);
  const STAFF_CONTRACT* main = current_contract_manager ? current_contract_manager->get_contract(person) : nullptr;
  if (!person || !main || main->contract_type() == CONTRACT_TRIAL || main->club_id != club_id || !person->player ||
      !(listing & LISTED_AT_REQUEST) || leaving || is_unhappy() || squad_status() >= 7)
    return;
  current_contract_manager->post_request_withdrawn_news(this, had);
  listing = static_cast<uint8_t>(listing & ~LISTED_AT_REQUEST);
  satisfaction = static_cast<int8_t>(person->professionalism + person->loyalty + 5);
  if (run_out_of_team > 0) run_out_of_team = 0;
  if (playing_time < 15) playing_time = 15;
  for (const uint32_t bit : {0x10u, 0x01u, 0x04u, 0x08u, 0x100u, 0x80u, 0x10000u}) {
    if (!(static_cast<uint32_t>(grievances) & bit)) continue;
    grievances = static_cast<int32_t>(static_cast<uint32_t>(grievances) & ~bit);
    staff_runtime_clear_link(person, bit);
  }
}
