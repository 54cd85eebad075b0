// Action rules of the transfer news: bids, counter-bids, contract talks, deals to confirm, delays,
// loans and fee negotiations, with the computer's answer for a manager who cannot give it. An item
// names its offer by slot and check value; once the slot holds another offer the matter is over.
#include <initializer_list>

#include "code/database/db_tables.h"
#include "code/news/news_item.h"
#include "code/news/news_rule_helpers.h"
#include "code/news/news_services.h"

using namespace news_rule;

namespace {
const NEWS_SERVICES& s = news_services;

bool one_of(int value, std::initializer_list<int> values) {
  for (int v : values) {
    if (v == value) return true;
  }
  return false;
}

bool finished(const NEWS_OFFER& offer) {
  return one_of(offer.state, {2, 3, 4, 16, 20}) || (offer.state == 15 && offer.rounds >= 3);
}

// The selling side answers like a computer club: it lets the person go unless it has a reason.
void accept_or_decline(int32_t slot, CLUB* seller, const NEWS_OFFER& offer) {
  STAFF* person = staff_at(offer.person);
  CLUB* bidder = club_at(offer.bidding_club);
  bool refuses = s.refusal_reason && seller && person && bidder && s.refusal_reason(seller, person, bidder) != 0;
  if (refuses) {
    if (s.decline_offer) s.decline_offer(slot);
  } else if (s.accept_offer) {
    s.accept_offer(slot);
  }
}

bool offer_in_slot(int32_t slot, NEWS_OFFER* offer) { return s.transfer_offer && s.transfer_offer(slot, offer); }

// ---- 4000: a bid for a player of the reader's club ----
uint8_t bid_check(const NEWS_ITEM& item, STAFF* reader, char* label, int size, NEWS_ACTION_ROUTINE* routine) {
  NEWS_OFFER offer;
  if (!live_offer(item, 6, 7, &offer) || !reader_manages(reader, item.parameters[5]) ||
      one_of(byte_at(item, 9), {1, 2, 5, 17}) || offer.state != 0) {
    return NEWS_NO_ACTION;
  }
  return answer("Respond", s.bid_response_action, label, size, routine);
}

void bid_follow_up(NEWS_ITEM& item, STAFF*, CLUB* side) {
  int32_t slot = item.parameters[6];
  NEWS_OFFER offer;
  if (is_national(side) || !offer_in_slot(slot, &offer)) return;
  if (offer.byte_31 == 1) {
    accept_or_decline(slot, club_at(contract_holder(staff_at(offer.person))), offer);
  } else if (s.answer_bid) {
    s.answer_bid(slot);
  }
}

// ---- 4002, 4032: a counter-bid, a fee negotiation ----
bool negotiation_open(const NEWS_ITEM& item) {
  NEWS_OFFER offer;
  return live_offer(item, 6, 7, &offer) && negotiation_holds(offer.negotiation, item.parameters[9]) &&
         offer.state == 1;
}

uint8_t counter_bid_check(const NEWS_ITEM& item, STAFF*, char* label, int size, NEWS_ACTION_ROUTINE* routine) {
  if (!negotiation_open(item)) return NEWS_NO_ACTION;
  return answer("Respond", s.counter_bid_action, label, size, routine);
}

void counter_bid_follow_up(NEWS_ITEM& item, STAFF*, CLUB* side) {
  if (!is_national(side) && s.submit_negotiated_offer) s.submit_negotiated_offer(item.parameters[6]);
}

uint8_t fee_negotiation_check(const NEWS_ITEM& item, STAFF*, char* label, int size,
                              NEWS_ACTION_ROUTINE* routine) {
  if (!negotiation_open(item)) return NEWS_NO_ACTION;
  return answer("Respond", s.fee_negotiation_action, label, size, routine);
}

void fee_negotiation_follow_up(NEWS_ITEM& item, STAFF*, CLUB*) {
  NEWS_OFFER offer;
  if (offer_in_slot(item.parameters[6], &offer) && s.answer_fee_negotiation) {
    s.answer_fee_negotiation(item.parameters[6]);
  }
}

// ---- 4004: contract talks with a player the reader's club bid for ----
uint8_t contract_rejected_check(const NEWS_ITEM& item, STAFF* reader, char* label, int size,
                                NEWS_ACTION_ROUTINE* routine) {
  if (item.parameters[7] == -1) return NEWS_NO_ACTION;
  NEWS_OFFER offer;
  bool live = live_offer(item, 7, 8, &offer);
  int stage = byte_at(item, 6);
  STAFF* person = staff_at(item.parameters[0]);
  CLUB* club = club_at(item.parameters[5]);
  bool talks_open = stage == 3 && live && (offer.state == 7 || offer.state == 8) && person && club &&
                    s.contract_offer_status && s.contract_offer_status(person, club) == 3;
  if (talks_open) return answer("Negotiate", s.contract_negotiate_action, label, size, routine);
  bool may_reopen = stage == 4 && live && byte_at(item, 9) == 0 && reader_club_is(reader, item.parameters[5]) &&
                    offer.state == 15 && offer.rounds < 3;
  if (may_reopen) return option("Negotiate", s.contract_negotiate_action, label, size, routine);
  store(item, reader, 7, -1);  // the talks are over
  return NEWS_NO_ACTION;
}

void contract_rejected_follow_up(NEWS_ITEM& item, STAFF*, CLUB* side) {
  if (!is_national(side) && s.end_offer_talks) s.end_offer_talks(item.parameters[7]);
}

// ---- 4005: a deal to confirm ----
uint8_t confirm_deal_check(const NEWS_ITEM& item, STAFF* reader, char* label, int size,
                           NEWS_ACTION_ROUTINE* routine) {
  NEWS_OFFER offer;
  if (one_of(byte_at(item, 9), {2, 3, 12, 13, 14, 16, 17, 18}) || !live_offer(item, 6, 7, &offer)) {
    return NEWS_NO_ACTION;
  }
  bool open = reader_club_is(reader, offer.bidding_club)
                  ? offer.state == 11 || offer.state == 12
                  : reader_club_is(reader, contract_holder(staff_at(offer.person))) && offer.byte_47 == 0 &&
                        (offer.state == 11 || offer.state == 13);
  if (!open) return NEWS_NO_ACTION;
  return answer("Confirm", s.confirm_deal_action, label, size, routine);
}

void confirm_deal_follow_up(NEWS_ITEM& item, STAFF*, CLUB* side) {
  int32_t slot = item.parameters[6];
  CLUB* club = club_at(item.parameters[16]);
  if (is_national(side) || !club) return;
  DATE date;
  if (s.validate_offer && s.validate_offer(slot, club, &date) == 1) {
    if (s.request_delay) s.request_delay(slot, club, date);
  } else if (s.record_contract_answer) {
    s.record_contract_answer(slot, club);
  }
}

// ---- 4008, 4022: a player joins (on loan); the buying club that wears squad numbers is asked
// for his (while parameter 7 is 0), and the follow-up records one ----
uint8_t player_moves_check(const NEWS_ITEM& item, STAFF* reader, char* label, int size, NEWS_ACTION_ROUTINE* routine) {
  const CLUB* club = club_at(item.parameters[4]);
  if (!reader_club_is(reader, item.parameters[4]) || item.parameters[7] != 0 || !club || !s.club_uses_squad_numbers ||
      !s.club_uses_squad_numbers(club)) {
    return NEWS_NO_ACTION;
  }
  return answer("Respond", s.squad_numbers_action, label, size, routine);
}

void player_moves_follow_up(NEWS_ITEM& item, STAFF* reader, CLUB* side) {
  if (is_national(side)) return;
  if (side && s.assign_squad_number) s.assign_squad_number(side, nullptr);
  set(item, reader, 7, 1);
}

void loan_accepted_follow_up(NEWS_ITEM& item, STAFF* reader, CLUB* side) {
  if (is_national(side)) return;
  CLUB* club = club_at(item.parameters[4]);
  if (club && s.assign_squad_number) s.assign_squad_number(club, nullptr);
  set(item, reader, 7, 1);
}

// ---- 4011: the other club asks for a week's delay ----
uint8_t delay_check(const NEWS_ITEM& item, STAFF* reader, char* label, int size, NEWS_ACTION_ROUTINE* routine) {
  if (!(reader_club_is(reader, item.parameters[0]) || reader_club_is(reader, item.parameters[1])) ||
      byte_at(item, 7) != 0) {
    return NEWS_NO_ACTION;
  }
  return answer("Respond", s.delay_request_action, label, size, routine);
}

void delay_follow_up(NEWS_ITEM& item, STAFF* reader, CLUB* side) {
  if (is_national(side)) return;
  set(item, reader, 7, 1);
  set(item, reader, 8, 0);
  int32_t slot = item.parameters[9];
  NEWS_OFFER offer;
  if (!offer_in_slot(slot, &offer)) return;
  if (offer.state == 17) {
    if (s.withdraw_offer) s.withdraw_offer(slot, 6);
  } else if (s.reject_offer) {
    s.reject_offer(slot, 6);
  }
}

// ---- 4012: permission to talk to a player ----
bool may_talk(const NEWS_ITEM& item, const STAFF* reader, const NEWS_OFFER& offer) {
  if (reader_club_is(reader, offer.bidding_club)) {
    return offer.byte_16 == 0 || offer.state == 5 || offer.state == 6;
  }
  return reader_club_is(reader, contract_holder(staff_at(offer.person))) && s.offer_exchange_flag &&
         s.offer_exchange_flag(item.parameters[7], item.parameters[0]) == 0;
}

uint8_t permission_check(const NEWS_ITEM& item, STAFF* reader, char* label, int size,
                         NEWS_ACTION_ROUTINE* routine) {
  NEWS_OFFER offer;
  if (one_of(byte_at(item, 9), {1, 4}) || !live_offer(item, 7, 8, &offer) || finished(offer) ||
      offer.state == 1 || !may_talk(item, reader, offer)) {
    return NEWS_NO_ACTION;
  }
  return answer("Offer Contract", s.permission_to_talk_action, label, size, routine);
}

void permission_follow_up(NEWS_ITEM& item, STAFF*, CLUB* side) {
  STAFF* person = staff_at(item.parameters[0]);
  CLUB* club = club_at(item.parameters[5]);
  if (!is_national(side) && person && club && s.offer_contract_for_offer) {
    s.offer_contract_for_offer(club, person, item.parameters[7]);
  }
}

// ---- 4020: a transfer on hold that the bidding club may re-negotiate ----
uint8_t on_hold_check(const NEWS_ITEM& item, STAFF* reader, char* label, int size, NEWS_ACTION_ROUTINE* routine) {
  NEWS_OFFER offer;
  int32_t holder = contract_holder(staff_at(item.parameters[0]));
  if (!live_offer(item, 11, 12, &offer) || !reader_club_is(reader, offer.bidding_club) || holder < 0 ||
      holder != item.parameters[5] || offer.byte_47 != 0 || offer.state != 1 || byte_at(item, 13) != 0 ||
      byte_at(item, 10) != 1) {
    return NEWS_NO_ACTION;
  }
  return answer("Re-Negotiate", s.renegotiate_action, label, size, routine);
}

void on_hold_follow_up(NEWS_ITEM& item, STAFF*, CLUB* side) {
  if (!is_national(side) && s.withdraw_offer) s.withdraw_offer(item.parameters[11], 0);
}

// ---- 4021: a loan offer for a player of the reader's club ----
uint8_t loan_check(const NEWS_ITEM& item, STAFF* reader, char* label, int size, NEWS_ACTION_ROUTINE* routine) {
  NEWS_OFFER offer;
  if (!live_offer(item, 6, 7, &offer) || !reader_manages(reader, item.parameters[5]) || offer.state != 0) {
    return NEWS_NO_ACTION;
  }
  return answer("Respond", s.loan_offer_action, label, size, routine);
}

void loan_follow_up(NEWS_ITEM& item, STAFF*, CLUB* side) {
  int32_t slot = item.parameters[6];
  NEWS_OFFER offer;
  if (!is_national(side) && offer_in_slot(slot, &offer)) accept_or_decline(slot, club_at(item.parameters[5]), offer);
}

// ---- 4033: new transfer regulations proposed ----
uint8_t regulations_check(const NEWS_ITEM&, STAFF*, char* label, int size, NEWS_ACTION_ROUTINE* routine) {
  return option("Details", s.transfer_rule_details_action, label, size, routine);
}
}  // namespace

void news_register_transfer_rules() {
  news_set_action(4000, bid_check, bid_follow_up);
  news_set_action(4002, counter_bid_check, counter_bid_follow_up);
  news_set_action(4004, contract_rejected_check, contract_rejected_follow_up);
  news_set_action(4005, confirm_deal_check, confirm_deal_follow_up);
  news_set_action(4008, player_moves_check, player_moves_follow_up);
  news_set_action(4011, delay_check, delay_follow_up);
  news_set_action(4012, permission_check, permission_follow_up);
  news_set_action(4020, on_hold_check, on_hold_follow_up);
  news_set_action(4021, loan_check, loan_follow_up);
  news_set_action(4022, nullptr, loan_accepted_follow_up);
  news_set_action(4032, fee_negotiation_check, fee_negotiation_follow_up);
  news_set_action(4033, regulations_check, nullptr);
}
