// Action rules of the contract, media and job news: whether the reader has something to answer
// or may act, and the computer's answer for him.
#include <algorithm>
#include <iterator>

#include "code/database/attributes.h"
#include "code/database/db_tables.h"
#include "code/game/hooks.h"
#include "code/news/news_item.h"
#include "code/news/news_rule_helpers.h"
#include "code/news/news_rules.h"
#include "code/news/news_services.h"
#include "framework/utils.h"

using namespace news_rule;

namespace {
const NEWS_SERVICES& s = news_services;

// ---- 3000: contract talks the reader's club may open ----
uint8_t contract_talks_check(const NEWS_ITEM& item, STAFF* reader, char* label, int size,
                             NEWS_ACTION_ROUTINE* routine) {
  STAFF* person = staff_at(item.parameters[0]);
  CLUB* club = club_at(item.parameters[4]);
  if (!person || !club || !reader_club_is(reader, club->id)) return NEWS_NO_ACTION;
  NEWS_OFFER offer;
  if (item.parameters[8] != -1 ? !live_offer(item, 8, 9, &offer) : byte_at(item, 10) == 5) return NEWS_NO_ACTION;
  if (!s.contract_offer_status || s.contract_offer_status(person, club) != 3) return NEWS_NO_ACTION;
  return answer("Negotiate", s.contract_negotiate_action, label, size, routine);
}

void contract_talks_follow_up(NEWS_ITEM& item, STAFF* reader, CLUB* side) {
  STAFF* person = staff_at(item.parameters[0]);
  CLUB* club = club_at(item.parameters[4]);
  if (is_national(side) || !person || !club) return;
  if (item.parameters[8] != -1) {
    if (s.offer_contract_for_offer) s.offer_contract_for_offer(club, person, item.parameters[8]);
  } else if (byte_at(item, 10) == 5) {
    if (s.assign_squad_number) s.assign_squad_number(club, person);
    set(item, reader, 11, 1);
  } else if (s.renew_contract_offer) {
    s.renew_contract_offer(person, club, 1.05f, 2);
  }
}

// ---- 3007: a player asks to go on the transfer list ----
uint8_t transfer_request_check(const NEWS_ITEM& item, STAFF* reader, char* label, int size,
                               NEWS_ACTION_ROUTINE* routine) {
  if (!reader_club_is(reader, item.parameters[0]) || byte_at(item, 7) != 0) return NEWS_NO_ACTION;
  return answer("Respond", s.transfer_request_action, label, size, routine);
}

// The computer answers for the reader as his club would: the player is listed or refused.
void transfer_request_follow_up(NEWS_ITEM& item, STAFF* reader, CLUB* side) {
  if (is_national(side)) return;
  STAFF* person = staff_at(item.parameters[2]);
  const int answer = person && person->player && s.answer_transfer_request ? s.answer_transfer_request(person) : -1;
  if (answer >= 0) set(item, reader, 8, answer);
  set(item, reader, 7, 1);
}

// ---- 3009, 3010: a person's transfer status, an agent's contract request ----
uint8_t transfer_status_check(const NEWS_ITEM& item, STAFF* reader, char* label, int size,
                              NEWS_ACTION_ROUTINE* routine) {
  if (!reader_club_is(reader, item.parameters[0]) || byte_at(item, 6) != 0) return NEWS_NO_ACTION;
  return answer("Respond", s.transfer_status_action, label, size, routine);
}

void transfer_status_follow_up(NEWS_ITEM& item, STAFF* reader, CLUB* side) {
  if (is_national(side)) return;
  STAFF* person = staff_at(item.parameters[2]);
  STAFF_CONTRACT* contract = person && s.person_contract ? s.person_contract(person) : nullptr;
  if (contract && s.set_contract_status) s.set_contract_status(contract, 3);
  set(item, reader, 6, 1);
  set(item, reader, 9, -1);
}

uint8_t agent_offer_check(const NEWS_ITEM& item, STAFF* reader, char* label, int size,
                          NEWS_ACTION_ROUTINE* routine) {
  if (!reader_club_is(reader, item.parameters[0]) || byte_at(item, 7) != 0) return NEWS_NO_ACTION;
  return option("Offer Contract", s.offer_contract_action, label, size, routine);
}

void agent_offer_follow_up(NEWS_ITEM& item, STAFF* reader, CLUB* side) {
  if (!is_national(side)) set(item, reader, 7, 1);
}

// ---- media questions to the manager of a club ----
struct MEDIA_RULE {
  int32_t type;
  int club_k;    // the club whose manager is asked
  int answer_k;  // its byte is 0 until he has answered
};
constexpr MEDIA_RULE media_rules[] = {{3024, 4, 10}, {3033, 4, 10}, {3037, 4, 13}, {3039, 4, 10},
                                      {3046, 9, 20}, {3048, 8, 18}, {4028, 4, 7}};

const MEDIA_RULE* media_rule(int32_t type) {
  auto found = std::find_if(std::begin(media_rules), std::end(media_rules),
                            [type](const MEDIA_RULE& rule) { return rule.type == type; });
  return found == std::end(media_rules) ? nullptr : found;
}

// The conditions some types add.
bool media_question_open(const NEWS_ITEM& item) {
  switch (item.type_id) {
    case 3033:
      return byte_at(item, 8) == 0;
    case 3039: {
      int topic = byte_at(item, 9);
      return topic != 62 && topic != 80 && topic != 81 && topic != 94;
    }
    case 3048:
      return item.parameters[15] == 0;
    default:
      return true;
  }
}

uint8_t media_check(const NEWS_ITEM& item, STAFF* reader, char* label, int size, NEWS_ACTION_ROUTINE* routine) {
  const MEDIA_RULE* rule = media_rule(item.type_id);
  if (!rule || !reader_manages(reader, item.parameters[rule->club_k]) || byte_at(item, rule->answer_k) != 0 ||
      !media_question_open(item)) {
    return NEWS_NO_ACTION;
  }
  return answer("Respond", s.media_response_action, label, size, routine);
}

// ---- 6004: a club offers the reader its manager's job ----
uint8_t job_offer_check(const NEWS_ITEM& item, STAFF*, char* label, int size, NEWS_ACTION_ROUTINE* routine) {
  if (byte_at(item, 1) != 0) return NEWS_NO_ACTION;
  return answer("Respond", s.job_offer_action, label, size, routine);
}

// On holiday, a manager without a club, or one who asked to apply for bigger clubs, takes the
// job unless his own club has the higher reputation; every other offer is declined.
void job_offer_follow_up(NEWS_ITEM& item, STAFF* reader, CLUB*) {
  CLUB* offering = club_at(item.parameters[0]);
  bool takes_offers = game_hooks.human_is_on_holiday(reader) &&
                      (!reader->club || game_hooks.human_get_holiday_option(1, reader));
  // Without a manager module nobody can be appointed, so the offer cannot be taken.
  if (!takes_offers || !offering || !s.appoint_manager ||
      (reader->club && reader->club->reputation > offering->reputation)) {
    set(item, reader, 1, 2);
    return;
  }
  set(item, reader, 1, 1);
  s.appoint_manager(offering, reader);
}

// ---- 6022: the board's answer to a request, which the manager may meet with an ultimatum ----
uint8_t ultimatum_check(const NEWS_ITEM& item, STAFF*, char* label, int size, NEWS_ACTION_ROUTINE* routine) {
  int request = byte_at(item, 2);
  if (byte_at(item, 1) == 5 || request == 0 || request == 6 || byte_at(item, 5) != 0) return NEWS_NO_ACTION;
  return option("Ultimatum<%s - COMMENT (Issue ultimatum to board)>", s.ultimatum_action, label, size, routine);
}
}  // namespace

int news_media_answer_parameter(int32_t type_id) {
  const MEDIA_RULE* rule = media_rule(type_id);
  return rule ? rule->answer_k : -1;
}

void news_register_contract_rules() {
  news_set_action(3000, contract_talks_check, contract_talks_follow_up);
  news_set_action(3007, transfer_request_check, transfer_request_follow_up);
  news_set_action(3009, transfer_status_check, transfer_status_follow_up);
  news_set_action(3010, agent_offer_check, agent_offer_follow_up);
  for (const MEDIA_RULE& rule : media_rules) news_set_action(rule.type, media_check, nullptr);
  news_set_action(6004, job_offer_check, job_offer_follow_up);
  news_set_action(6022, ultimatum_check, nullptr);
}
