// The profile screen's texts chosen by a person's figures: caps, nationality, foot, coaching
// style, a chairman's personality and the tactical preferences.
#include "code/screens/staff/profile_texts.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "code/club/cash.h"
#include "code/contracts/manager.h"
#include "code/database/sort_orders.h"
#include "code/contracts/staff_contract.h"
#include "code/database/attributes.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/staff_runtime.h"
#include "code/transfers/manager.h"
#include "framework/lang_format.h"

namespace {
constexpr uint8_t RUNTIME_UNDER_21_CAP = 0x04;

const STAFF_RUNTIME* runtime_of(const STAFF* p) {
  if (!db_staff_runtime || p->id < 0 || p->id >= db_staff_runtime_count) return nullptr;
  return &db_staff_runtime[p->id];
}
bool capped_under_21(const STAFF* p) {
  const STAFF_RUNTIME* r = runtime_of(p);
  return r && (r->flags & RUNTIME_UNDER_21_CAP);
}
bool capped_b_team(const STAFF* p) {
  const STAFF_RUNTIME* r = runtime_of(p);
  return r && r->field_13;
}
}  // namespace

const char* profile_text(char* out, size_t size, const char* template_text) {
  lang_format(out, size, template_text, "");
  return out;
}

void profile_caps_text(const STAFF* p, char* out, size_t size) {
  out[0] = 0;
  const int caps = p->caps, goals = p->international_goals;
  if (caps >= 2) {
    if (goals >= 2)
      lang_format(out, size, "(<%d - caps> caps/<%d - goals> goals)", caps, goals);
    else if (goals == 1)
      lang_format(out, size, "(<%d - caps> caps/1 goal)", caps);
    else
      lang_format(out, size, "(<%d - caps> caps)", caps);
  } else if (caps == 1) {
    if (goals >= 2)
      lang_format(out, size, "(1 cap/<%d - goals> goals)", goals);
    else if (goals == 1)
      lang_format(out, size, "(1 cap/1 goal)");
    else
      lang_format(out, size, "(1 cap)");
  } else if (p->id >= 0 && p->id < db_staff_count && p->nation) {
    if (capped_b_team(p))
      lang_format(out, size, "(capped at B Team level)");
    else if (capped_under_21(p))
      lang_format(out, size, "(capped at U21 level)");
  }
}

bool profile_shows_second_nation(const STAFF* p) {
  return p->second_nation && p->second_nation != p->nation && p->caps == 0 && !capped_under_21(p) &&
         std::strcmp(p->second_nation->name, "Portugal") != 0;
}

const char* profile_foot_template(int l, int r) {
  if (l >= 15) return r >= 14 ? "Either" : r >= 8 ? "Left<%s - COMMENT - prefers left foot>" : "Left Only";
  return l >= 8 ? "Right<%s - COMMENT - prefers right foot>" : "Right Only";
}

const char* profile_coaching_style_template(int bent) {
  return bent <= 5 ? "Fitness-based" : bent >= 15 ? "Technique-based" : "General<%s - COMMENT - general coaching style>";
}

const char* profile_formation_template(int formation) {
  static const char* const names[] = {"  5-3-2 Sweeper", "  5-3-2", "  4-4-2", "  4-3-3", "  4-2-4",
                                      "  3-5-2",         "  4-1-2-1-2", "  4-5-1", "  3-4-3"};
  return formation >= 1 && formation <= 9 ? names[formation - 1] : "  -";
}

const char* profile_style_template(int a, int d) {
  if (a >= 15 && d >= 15) return "  Prefers a direct attacking style of play";
  if (a >= 15 && d <= 5) return "  Prefers an attractive attacking style of play";
  if (a <= 5 && d >= 15) return "  Prefers a cautious but direct style of play";
  if (a <= 5 && d <= 5) return "  Prefers a patient and defensive style of play";
  if (a >= 15) return "  Prefers an attacking style of play";
  if (a <= 5) return "  Prefers a defensive style of play";
  if (d >= 15) return "  Prefers a direct style of play";
  if (d <= 5) return "  Prefers a patient style of play";
  return "  Has no preferred style of play";
}

void profile_chairman_personality(const STAFF* p, PROFILE_PERSONALITY_ROW rows[PROFILE_PERSONALITY_ROWS]) {
  const NON_PLAYER& n = *p->non_player;
  const int business = n.business_acumen, discipline = n.discipline, interference = n.interference;
  const int handling = attribute_from_intrinsic(&n, n.man_management), patience = n.patience;
  const int resources = n.resources, ambition = p->ambition;
  rows[0] = {"  Business Acumen", business,
             business >= 16   ? "Astute Businessman, will increase club income"
             : business >= 11 ? "Competent Businessman, will increase club income slightly"
             : business >= 6  ? "Average Businessman, will generate some extra club income"
                              : "Poor Businessman, is unlikely to generate extra club income"};
  rows[1] = {"  Discipline", discipline,
             discipline >= 16   ? "Harsh disciplinarian, is intolerant of prima donnas"
             : discipline >= 11 ? "Strict disciplinarian, slightly intolerant of prima donnas"
                                : "Average, no particular views on club disciplinary procedueres"};
  rows[2] = {"  Interference", interference,
             interference >= 16 ? "Very hands on, liable to interfere in transfer decisions"
                                : "Quite reserved, will only sometimes interfere in transfer decisions"};
  rows[3] = {"  Man Handling", handling,
             handling >= 16  ? "Good Personal skills, very unlikely to upset players"
             : handling >= 4 ? "Average Personal skills, unlikely to upset players"
                             : "Poor Personal skills, occassionally may upset players"};
  rows[4] = {"  Patience", patience,
             patience >= 16  ? "Very Patient, very unlikely to rashly sack a manager"
             : patience >= 6 ? "Patient, unlikely to rashly sack a manager"
                             : "Impatient, expects instant results from his staff"};
  rows[5] = {"  Resources", resources,
             resources >= 16  ? "Vastly Wealthy, able to invest large amounts of cash"
             : resources >= 6 ? "Rich, able to invest cash in the club"
                              : "Wealthy, able to keep club running smoothly"};
  rows[6] = {"  Ambition", ambition,
             ambition >= 20 && resources >= 16 ? "Incredibly Ambitious, wants the club to be the best in the world"
             : ambition >= 15                  ? "Very Ambitious, wants the club to be the best in the country"
             : ambition >= 5                   ? "Ambitious, would like to see the club succeed at the highest level"
                                               : "Content, is content with the current situation at the club"};
}

void profile_loan_text(const STAFF* p, char* out, size_t size, CLUB** owner) {
  out[0] = 0;
  *owner = nullptr;
  CONTRACT_MANAGER* contracts = current_contract_manager;
  const STAFF_CONTRACT* main = contracts && contracts->get_loan_contract(p) ? contracts->get_contract(p) : nullptr;
  if (main && main->club_id >= 0 && main->club_id < db_club_count) {
    CLUB* club = &db_clubs[main->club_id];
    lang_format(out, size, "On loan from {}<%s - Club(e.g.Falkirk)>{}", club->short_name_gender,
                club->short_name_gender, club->short_name);
    *owner = club;
  } else if (current_transfer_manager && current_transfer_manager->is_on_free_transfer_list(p)) {
    lang_format(out, size, "Given free transfer");
  }
}

const char* profile_injury_template(int state, int type) {
  switch (type) {
    case 77: return "  Unavailable for <%s - period> because he is attending faith healing sessions";
    case 78: return "  Unavailable for <%s - period> because he is attending physiotherapy";
    case 79: return "  Out for <%s - period> due to surgery";
    case 80:
      return state == 1 ? "  Has completed radiotherapy and will hopefully return to full training shortly"
                        : "  Unavailable for the foreseeable future while he attends radiotherapy sessions";
    case 81: return "  On leave for <%s - period>";
    default: return "  Out for <%s - period> with <%s - injury>";
  }
}

const char* profile_condition_template(int state, int c, int f, int a) {
  if (state == 2) return "  -";
  if (c > 95 && f >= -750) return "  %d%%";
  if (f < -750 && a < 10) return "  <%d - jadedness>%% - Lacking match practice";
  if (f > 1100 && a > 30) return "  <%d - jadedness>%% - In need of a rest";
  if (f > 1225) return "  <%d - jadedness>%% - Exhausted";
  return "  %d%%";
}

const char* profile_training_template(int state, bool absent) {
  if (state == 2) return "  None<%s - COMMENT - no training>";
  if (state == 1) return absent ? "  Light (absent from training recently)" : "  Light";
  return absent ? "  Full<%s - COMMENT - full training> (absent from training recently)" : "  Full<%s - COMMENT - full training>";
}

const char* profile_contract_type_template(int type) {
  if (type < 0) return "  N/A";
  const bool part = (type & CONTRACT_PART_TIME) != 0;
  const int kind = type & CONTRACT_TYPE_BITS;
  if (kind >= 8) return part ? "  Part Time Contract" : "  Full Time<%s - COMMENT - contract type>";
  switch (kind) {
    case CONTRACT_NOT_SET: return "  Invalid Contract Type";
    case CONTRACT_ROLLING: return part ? "  Part Time Monthly Contract" : "  Full Time Monthly Contract";
    case CONTRACT_FIXED: return part ? "  Part Time Contract" : "  Full Time Contract";
    case CONTRACT_TRIAL: return part ? "  Part Time Trial Contract" : "  Full Time Trial Contract";
    case CONTRACT_LOAN:
    case CONTRACT_LOAN_ENDING: return part ? "  Part Time Loan Contract" : "  Full Time Loan Contract";
    default: return "  N/A";
  }
}

void profile_work_permit_text(int played, int missed, char* out, size_t size) {
  const int share = played + missed > 0 ? played * 100 / (played + missed) : 0;
  if (played == 1 && missed == 1)
    lang_format(out, size, "  1 game played, 1 game missed (50%%)");
  else if (played == 1)
    lang_format(out, size, "  1 game played, <%d - Number 2(e.g.10)> games missed (<%d - Number 3(e.g.75)>%%)", missed, share);
  else if (missed == 1)
    lang_format(out, size, "  <%d - Number 1(e.g.45)> games played, 1 game missed (<%d - Number 3(e.g.75)>%%)", played, share);
  else
    lang_format(out, size,
                "  <%d - Number 1(e.g.45)> games played, <%d - Number 2(e.g.10)> games missed (<%d - Number 3(e.g.75)>%%)",
                played, missed, share);
}

void profile_language_list(const std::vector<int>& codes, char* out, size_t size) {
  out[0] = 0;
  for (size_t i = 0; i < codes.size(); ++i) {
    const char* name = language_name(codes[i]);
    if (!name) name = "";
    if (i == 0) {
      std::snprintf(out, size, "  %s", name);
      continue;
    }
    const std::string so_far = out;
    lang_format(out, size, i + 1 < codes.size() ? "<%s - languages>, <%s - language>" : "<%s - languages> and <%s - language>",
                so_far.c_str(), name);
  }
}

bool profile_offer_text(const PROFILE_OFFER_ROW& o, char* out, size_t size) {
  const int g = o.grammar;
  if (o.only_name) {
    lang_format(out, size, "  {}<%s - Club(e.g.Arsenal)>{}", g, g, o.bidder);
    return false;
  }
  char money[60];
  cash_format(money, sizeof money, cash_convert(o.fee, 5), 5);
  if (o.fee != 0 && o.exchange) {
    lang_format(out, size, "  {}<%s - Club(e.g.Arsenal)>{} - <%s - Cash(e.g.\xA3" "10M)> part-exchange", g, g, o.bidder, money);
    return false;
  }
  if (o.fee == 0 || o.without_fee) {
    if (o.exchange) {
      lang_format(out, size, "  {}<%s - Club(e.g.Arsenal)>{} - part-exchange", g, g, o.bidder);
      return false;
    }
    lang_format(out, size, o.loan ? "  {}<%s - Club(e.g.Arsenal)>{} - loan offer" : "  {}<%s - Club(e.g.Arsenal)>{} - free transfer",
                g, g, o.bidder);
    return true;
  }
  lang_format(out, size, "  {}<%s - Club(e.g.Arsenal)>{} - <%s - Cash(e.g.\xA3" "10M)>", g, g, o.bidder, money);
  return false;
}
