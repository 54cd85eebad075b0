// The Transfer tab's page: what the market knows of a person (full name, availability, value,
// second nationality, languages), the offers for him as the viewer may see them, the clubs
// interested in him, his personal remarks and the fees still owed under transfer clauses.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "code/club/cash.h"
#include "code/contracts/manager.h"
#include "code/contracts/records.h"
#include "code/contracts/staff_contract.h"
#include "code/database/club_questions.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/people_names.h"
#include "code/database/sort_orders.h"
#include "code/managers/human_manager.h"
#include "code/scouts/scout_manager.h"
#include "code/screens/staff/profile_rows.h"
#include "code/screens/staff/profile_screen.h"
#include "code/screens/staff/profile_texts.h"
#include "code/screens/staff/remarks.h"
#include "code/text/nation_adjectives.h"
#include "code/transfers/lookups.h"
#include "code/transfers/manager.h"
#include "code/transfers/shortlists.h"
#include "framework/byte_list.h"
#include "framework/comp_text.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/scrman.h"

namespace {
SCREEN_MANAGER& sm() { return screen_manager; }

constexpr int32_t CODE_VALUE = 5;
constexpr int32_t CODE_OFFER_ACTION = 14;
constexpr int32_t CODE_SELLER_ACTION = 19;
constexpr int32_t CODE_PERSON = 2007;
constexpr int LANGUAGES = 64;
constexpr int FLUENT = 8, BASIC = 4;

struct VIEW {
  STAFF* person = nullptr;
  STAFF* viewer = nullptr;
  CLUB* viewer_club = nullptr;
  STAFF_CONTRACT* contract = nullptr;
  CLUB* contract_club = nullptr;
  bool controls_club = false;  // the viewer controls the club of the person's contract
  bool shortlisted = false;
};

bool controls(const CLUB* club) { return club && slot_manager_controls_club(club, 0, 1); }

intptr_t as_data(const CLUB* club) { return reinterpret_cast<intptr_t>(const_cast<CLUB*>(club)); }

// The label of a section's first row, an empty text on its further rows.
void label_once(PROFILE_ROWS& page, int first_row, const char* label) { profile_rows_label(page, page.row == first_row ? label : ""); }

void full_name_row(PROFILE_ROWS& page, const VIEW& v) {
  const NAME_ENTRY* common = v.person->common_name;
  const bool nickname = human_manager_table && v.viewer && human_manager_table->has_nickname(v.person, v.viewer);
  if (!(common && common->text[0]) && !nickname) return;
  char label[40], name[NAME_BUFFER_MINIMUM] = "", value[NAME_BUFFER_MINIMUM + 4];
  staff_name(v.person, name, sizeof name, 7);
  std::snprintf(value, sizeof value, "  %s", name);
  lang_format(label, "  Full Name");
  profile_rows_pair(page, label, value);
}

void availability_row(PROFILE_ROWS& page, const VIEW& v) {
  char label[40], value[80];
  lang_format(label, "  Availability");
  const char* t = staff_transfer_listed_by_club(v.person, nullptr) ? "  Transfer listed by club"
                  : staff_transfer_listed(v.person, nullptr)     ? "  Transfer listed by request"
                  : staff_listed_flag2(v.person, nullptr)        ? "  Listed for loan"
                                                                 : "  Unknown<%s - COMMENT - unknown availabilty>";
  profile_rows_pair(page, label, profile_text(value, sizeof value, t));
}

void value_row(PROFILE_ROWS& page, const VIEW& v) {
  if (!job_is_playing(v.person->club_job) || (v.contract && v.contract->contract_type() == CONTRACT_TRIAL)) return;
  char label[40], money[60], value[70];
  lang_format(label, "  Value");
  cash_format(money, sizeof money, cash_convert(v.person->value, 6), 6);
  std::snprintf(value, sizeof value, "  %s", money);
  profile_rows_label(page, label);
  if (controls(v.person->club) || v.controls_club)
    profile_rows_button(page, value, CODE_VALUE, 0);
  else
    profile_rows_value(page, value, profile_value_colour());
}

void second_nation_row(PROFILE_ROWS& page, const VIEW& v) {
  const NATION* second = v.person->second_nation;
  if (!second || second == v.person->nation) return;
  char label[60], adjective[60] = "", value[70];
  lang_format(label, "  Second Nationality");
  nation_adjective(second, adjective, sizeof adjective, 0);
  std::snprintf(value, sizeof value, "  %s", adjective);
  profile_rows_label(page, label);
  profile_rows_button(page, value, LINK_CLUB, as_data(nation_national_side(second)));
}

void language_rows(PROFILE_ROWS& page, const VIEW& v) {
  std::vector<int> fluent, basic;
  for (int code = 1; code <= LANGUAGES && game_services.language_skill; ++code) {
    const int skill = game_services.language_skill(v.person, nullptr, code);
    if (skill >= FLUENT)
      fluent.push_back(code);
    else if (skill >= BASIC)
      basic.push_back(code);
  }
  char label[60], value[600];
  lang_format(label, "  Fluent Languages");
  if (fluent.empty())
    profile_text(value, sizeof value, "  None<%s - COMMENT - no languages>");
  else
    profile_language_list(fluent, value, sizeof value);
  profile_rows_pair(page, label, value);
  if (basic.empty()) return;
  lang_format(label, "  Basic Languages");
  profile_language_list(basic, value, sizeof value);
  profile_rows_pair(page, label, value);
}

// The agreed future transfer's row: the club he goes to and the date; false when the offer
// behind it is gone (reported once a screen).
bool future_transfer_row(PROFILE_ROWS& page, int first, const char* label, const VIEW& v, const FUTURE_TRANSFER& future) {
  TRANSFER_OFFER* offer = current_transfer_manager->get_offer_slot(future.offer_id);
  if (!offer) {
    if (!sm().get_value(PROFILE_CELL_MISSING_OFFER_REPORTED)) ERROR_REPORT();
    sm().set_value(PROFILE_CELL_MISSING_OFFER_REPORTED, 1);
    return false;
  }
  const CLUB* club = nullptr;
  if (offer->person_id == v.person->id) {
    club = market::club_of(offer->club_id);
  } else {
    const STAFF* other = offer->person_id >= 0 && offer->person_id < db_staff_count ? &db_staff[offer->person_id] : nullptr;
    const STAFF_CONTRACT* c = other && current_contract_manager ? current_contract_manager->get_contract(other) : nullptr;
    club = c ? market::club_of(c->club_id) : nullptr;
  }
  char date[100] = "", text[300];
  const DATE when = future.date;
  when.format_long_with_weekday(date, sizeof date, 255);
  const int g = club ? club->short_name_gender : 0;
  lang_format(text, "  {}<%s - Club Name(e.g.Chelsea)>{} - transfer arranged for {}<%s - Date(e.g.10th November 1998)>.", g, g,
              0, club ? club->short_name : "", date);
  label_once(page, first, label);
  profile_rows_button(page, text, LINK_CLUB, as_data(club));
  return true;
}

// One offer of cell 3 as the viewer may see it; false when it is not shown.
bool offer_row(PROFILE_ROWS& page, int first, const char* label, const VIEW& v, const TRANSFER_OFFER& offer) {
  const CLUB* bidder = market::club_of(offer.club_id);
  if (!bidder) return false;
  const bool known = offer.public_offer == 1;
  const bool bidder_controlled = controls(bidder);
  if (!v.controls_club && !bidder_controlled && !known && !v.shortlisted) return false;
  PROFILE_OFFER_ROW r;
  r.bidder = bidder->short_name;
  r.grammar = bidder->short_name_gender;
  r.only_name = !controls(v.person->club) && !bidder_controlled && !known;
  r.fee = offer.fee;
  r.exchange = !offer.exchange_players.empty();
  r.loan = offer.loan == 1;
  r.without_fee = offer.free_move != 0;
  char text[300];
  const bool loan_or_free = profile_offer_text(r, text, sizeof text);
  int32_t code = LINK_CLUB;
  intptr_t data = as_data(bidder);
  if (!loan_or_free && v.controls_club) {
    code = CODE_SELLER_ACTION;
    data = offer.id;
  } else if (!loan_or_free && bidder_controlled) {
    code = CODE_OFFER_ACTION;
    data = offer.id;
  }
  label_once(page, first, label);
  profile_rows_button(page, text, code, data);
  return true;
}

void offer_rows(PROFILE_ROWS& page, const VIEW& v) {
  char label[40], text[300];
  lang_format(label, "  Offers");
  const int first = page.row;
  TRANSFER_MANAGER* market = current_transfer_manager;
  if (!market || !market->is_in_transfer_talks(v.person->id, true)) {
    profile_rows_pair(page, label, profile_text(text, sizeof text, "  None<%s - COMMENT - no bids>"));
    return;
  }
  bool any = false;
  FUTURE_TRANSFER future{};
  future.offer_id = -1;  // stays so when the agreed offer has no future transfer record
  if (market->has_agreed_future_transfer(v.person, &future)) {
    any = future_transfer_row(page, first, label, v, future);
  } else if (const auto* ids = reinterpret_cast<const int32_t*>(sm().get_value(PROFILE_CELL_OFFERS))) {
    for (int i = 1; i <= ids[0]; ++i) {
      const TRANSFER_OFFER* offer = market->get_offer_slot(ids[i]);
      // A slot emptied or taken by another person's offer since the list was made is passed over.
      if (!offer || offer->person_id != v.person->id) continue;
      if (offer_row(page, first, label, v, *offer)) any = true;
    }
  }
  const CONTRACT_OFFER_RECORD* trial =
      v.viewer_club && current_contract_manager ? current_contract_manager->find_contract_offer(v.person->id, v.viewer_club->id)
                                                : nullptr;
  if (trial && (trial->terms.type & CONTRACT_TYPE_BITS) == CONTRACT_TRIAL) {
    label_once(page, first, label);
    const int g = v.viewer_club->short_name_gender;
    lang_format(text, "  {}<%s - Club(e.g.Arsenal)>{} - trial offer", g, g, v.viewer_club->short_name);
    profile_rows_button(page, text, LINK_CLUB, as_data(v.viewer_club));
    any = true;
  }
  if (any) return;
  label_once(page, first, label);
  profile_rows_value(page, profile_text(text, sizeof text, "  None<%s - COMMENT - no offers>"), profile_value_colour());
}

void interested_rows(PROFILE_ROWS& page, const VIEW& v) {
  char label[40], text[60];
  lang_format(label, "  Interested");
  std::vector<TARGET_PAIR> pairs;
  if (TRANSFER_MANAGER* market = current_transfer_manager; market && market->shortlists())
    market->shortlists()->get_interested_clubs(v.person, pairs, true, 1, false);
  const int first = page.row;
  for (const TARGET_PAIR& pair : pairs) {
    const CLUB* club = market::club_of(pair.club);
    if (!club) continue;
    label_once(page, first, label);
    std::snprintf(text, sizeof text, "  %s", club->short_name);
    profile_rows_button(page, text, LINK_CLUB, as_data(club));
  }
  if (page.row == first) profile_rows_pair(page, label, profile_text(text, sizeof text, "  None<%s - COMMENT - no clubs interested>"));
}

void remark_rows(PROFILE_ROWS& page, const VIEW& v) {
  char label[40];
  lang_format(label, "  Future");
  const int first = page.row;
  for (const PERSONAL_REMARK& remark : staff_screens_personal_remarks(v.person->id)) {
    label_once(page, first, label);
    const uint16_t colour = remark.label_colour ? profile_label_colour() : profile_value_colour();
    if (remark.link_staff_id >= 0 && remark.link_staff_id < db_staff_count) {
      // The admired team-mate's remark: the row opens his profile.
      sm().add_area_button(page.area, 1, page.row++, 0, 0, 0x9, 2, colour, remark.text.c_str(), CODE_PERSON,
                           reinterpret_cast<intptr_t>(&db_staff[remark.link_staff_id]));
    } else if (remark.button_code) {
      const intptr_t data = remark.button_code == LINK_CLUB    ? as_data(market::club_of(remark.button_data))
                            : remark.button_code == CODE_VALUE ? 0
                            : remark.button_data >= 0 && remark.button_data < db_staff_count
                                ? reinterpret_cast<intptr_t>(&db_staff[remark.button_data])
                                : 0;
      sm().add_area_button(page.area, 1, page.row++, 0, 0, 0x9, 2, colour, remark.text.c_str(), remark.button_code, data);
    } else if (remark.one_row) {
      profile_rows_value(page, remark.text.c_str(), colour);
    } else {
      profile_rows_wrapped(page, remark.text.c_str(), colour);
    }
  }
}

void fee_rows(PROFILE_ROWS& page, const VIEW& v) {
  TRANSFER_MANAGER* market = current_transfer_manager;
  if (!market) return;
  const NEXT_SALE_CLAUSE* sale = market->find_sell_on_clause(v.person);
  const APPEARANCE_CLAUSE* league = market->find_first_team_clause(v.person);
  const APPEARANCE_CLAUSE* caps = market->find_international_clause(v.person);
  if (!sale && !league && !caps) return;
  char label[40], text[300], money[60];
  lang_format(label, "  Potential Fees");
  const int first = page.row;
  if (sale) {
    label_once(page, first, label);
    lang_format(text, "  <%d - Percentage(e.g.25)>%% of next transfer fee", int{sale->percent});
    profile_rows_wrapped(page, text, profile_value_colour());
  }
  struct MONEY_CLAUSE {
    const APPEARANCE_CLAUSE* clause;
    int flag;
    const char* first_template;
    const char* many_template;
  } const money_clauses[] = {
      {league, TRANSFER_INFO_APPEARANCE_CLAUSE, "  <%s - Cash(e.g.\xA3" "1,000,000)> after first league appearance",
       "  <%s - Cash(e.g.\xA3" "1,000,000)> after <%d - Number(e.g.20)> league appearances (<%d - Number 2(e.g.10)> so far)"},
      {caps, TRANSFER_INFO_INTERNATIONAL_CLAUSE, "  <%s - Cash(e.g.\xA3" "1,000,000)> after first international cap",
       "  <%s - Cash(e.g.\xA3" "1,000,000)> after <%d - Number(e.g.20)> international caps (<%d - Number 2(e.g.10)> so far)"}};
  for (const MONEY_CLAUSE& m : money_clauses) {
    if (!m.clause) continue;
    label_once(page, first, label);
    cash_format(money, sizeof money, cash_convert(m.clause->amount, 6), 6);
    if (m.clause->appearances == 1)
      lang_format(text, m.first_template, money);
    else
      lang_format(text, m.many_template, money, int{m.clause->appearances}, market->appearances_since_clause(*v.person, m.flag));
    profile_rows_wrapped(page, text, profile_value_colour());
  }
}
}  // namespace

void staff_screens_fill_offer_list(const STAFF* person, BYTE_LIST* list) {
  std::vector<int32_t> ids;
  if (current_transfer_manager) current_transfer_manager->get_person_offers(person->id, &ids, true);
  for (const int32_t id : ids) list->append(&id, sizeof id);
}

void staff_screens_draw_transfer_details(int32_t top, int32_t bottom) {
  auto* person = reinterpret_cast<STAFF*>(sm().get_value(PROFILE_CELL_PERSON));
  if (!person) return;
  if (person->club_job == JOB_CHAIRMAN || person->club_job == JOB_MANAGING_DIRECTOR || person->id >= db_staff_count - 16) {
    profile_page_refusal(top, bottom, "There is no transfer information available.");
    return;
  }
  VIEW v;
  v.person = person;
  v.viewer = reinterpret_cast<STAFF*>(sm().entry().manager);
  v.viewer_club = v.viewer ? v.viewer->club : nullptr;
  v.contract = current_contract_manager ? current_contract_manager->get_contract(person) : nullptr;
  v.contract_club = v.contract ? market::club_of(v.contract->club_id) : nullptr;
  v.controls_club = controls(v.contract_club);
  if (v.viewer_club && current_scout_manager) v.shortlisted = current_scout_manager->is_on_shortlist(person, v.viewer_club->manager);
  PROFILE_ROWS page = profile_rows_area(top, bottom, 2, 7);
  full_name_row(page, v);
  availability_row(page, v);
  value_row(page, v);
  second_nation_row(page, v);
  language_rows(page, v);
  offer_rows(page, v);
  interested_rows(page, v);
  remark_rows(page, v);
  fee_rows(page, v);
  profile_rows_fill(page);
  sm().area_set_first_row(page.area, static_cast<int32_t>(sm().get_value(PROFILE_CELL_OFFER_ROW)));
  sm().set_value(PROFILE_CELL_OFFER_AREA, page.area);
}
