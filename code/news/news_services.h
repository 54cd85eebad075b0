#pragma once
// What the news's action rules ask of the modules that are built above it: the friendlies, the
// competitions and their squads, the fixtures, the national teams, the awards, the managers, the
// contracts and the transfers, and the screens that the action buttons open. Those modules fill in
// their entries when they are created and clear them when they go. While an entry is empty the
// news answers as a game without that module would: nothing is open, nothing is live, nobody is
// listed, so the items that depend on it need no answer (weight 0). A routine entry left empty has
// a stand-in (code/news/news_stand_in.h): an answer-needing button asks No/Yes and lets the
// computer answer, an optional one is not offered.
//
// Every number the rules pass on comes from a stored news item and is untrusted: club, staff and
// nation ids are checked before a record is passed, but offer and negotiation slots, tournament
// numbers, award indexes and fixture ranges are passed as stored, and an entry must answer "none"
// (false, -1, null) for one that names nothing.
#include <cstdint>

#include "code/news/news_actions.h"

struct CLUB;
struct CLUB_COMP;
struct DATE;
struct FIXTURE;
struct NATION;
struct STAFF;
// Records of the modules above, seen here only through the entries.
struct FRIENDLY_MATCH;       // a proposed friendly match in a club's list
struct FRIENDLY_TOURNAMENT;  // a friendly tournament invitation
struct STAFF_CONTRACT;       // a person's contract with a club

// What the news reads of a transfer offer.
struct NEWS_OFFER {
  int32_t check = 0;          // changes whenever the slot is reused; an item holds slot and check
  int32_t bidding_club = -1;  // club id
  int32_t person = -1;        // staff id
  uint8_t byte_16 = 0;        // byte 16 of the offer record (read by the rule of type 4012)
  uint8_t byte_31 = 0;        // byte 31: 1 when the seller answers by accepting or declining
  int32_t negotiation = -1;   // negotiation slot, -1 none
  uint8_t state = 0;
  uint8_t rounds = 0;         // rounds of contract talks
  uint8_t byte_47 = 0;        // byte 47 (read by the rules of types 4005 and 4020)
};

struct NEWS_SERVICES {
  // ---- the routines of the action buttons: (reader, item id); each finds the item with
  // NEWS::find_item and opens its module's dialog or screen ----
  NEWS_ACTION_ROUTINE friendly_invitation_action = nullptr;    // 6
  NEWS_ACTION_ROUTINE tournament_invitation_action = nullptr;  // 9
  NEWS_ACTION_ROUTINE intertoto_application_action = nullptr;  // 22
  NEWS_ACTION_ROUTINE squad_numbers_action = nullptr;          // 24
  NEWS_ACTION_ROUTINE squad_registration_action = nullptr;     // 25
  NEWS_ACTION_ROUTINE award_nominations_action = nullptr;      // 28
  NEWS_ACTION_ROUTINE national_squad_selection_action = nullptr;  // 30
  NEWS_ACTION_ROUTINE national_replacement_action = nullptr;      // 34
  NEWS_ACTION_ROUTINE cup_draw_action = nullptr;                  // 39
  NEWS_ACTION_ROUTINE fa_cup_bye_action = nullptr;                // 40
  NEWS_ACTION_ROUTINE discipline_appeal_action = nullptr;         // 2002, 2003
  NEWS_ACTION_ROUTINE contract_negotiate_action = nullptr;        // 3000, 4004
  NEWS_ACTION_ROUTINE transfer_request_action = nullptr;          // 3007
  NEWS_ACTION_ROUTINE transfer_status_action = nullptr;           // 3009
  NEWS_ACTION_ROUTINE offer_contract_action = nullptr;            // 3010
  NEWS_ACTION_ROUTINE media_response_action = nullptr;  // 3024, 3033, 3037, 3039, 3046, 3048, 4028
  NEWS_ACTION_ROUTINE bid_response_action = nullptr;          // 4000
  NEWS_ACTION_ROUTINE counter_bid_action = nullptr;           // 4002
  NEWS_ACTION_ROUTINE confirm_deal_action = nullptr;          // 4005
  NEWS_ACTION_ROUTINE delay_request_action = nullptr;         // 4011
  NEWS_ACTION_ROUTINE permission_to_talk_action = nullptr;    // 4012
  NEWS_ACTION_ROUTINE renegotiate_action = nullptr;           // 4020
  NEWS_ACTION_ROUTINE loan_offer_action = nullptr;            // 4021
  NEWS_ACTION_ROUTINE fee_negotiation_action = nullptr;       // 4032
  NEWS_ACTION_ROUTINE transfer_rule_details_action = nullptr;  // 4033
  NEWS_ACTION_ROUTINE job_offer_action = nullptr;              // 6004
  NEWS_ACTION_ROUTINE ultimatum_action = nullptr;              // 6022

  // ---- friendlies ----
  // The club's proposed friendly on the date, or null.
  FRIENDLY_MATCH* (*friendly_next_in_list)(const DATE& date, CLUB* club) = nullptr;
  // Whether the proposed match between home and away can still be answered by the receiving
  // club (its date at least two days ahead, the club free). With a text buffer (at least 100
  // bytes) it writes the reason when it cannot.
  int (*friendly_match_news_text)(CLUB* home, CLUB* away, CLUB* receiving, const DATE& date,
                                  FRIENDLY_MATCH* entry, char* text, int size) = nullptr;
  // The computer decides the proposal (its decision byte set to 1 first).
  void (*friendly_decide_invitation)(FRIENDLY_MATCH* entry) = nullptr;
  // The tournament invitation with the number on the date, or null; its name.
  FRIENDLY_TOURNAMENT* (*friendly_tournament_entry)(int number, const DATE& date) = nullptr;
  const char* (*friendly_tournament_name)(const FRIENDLY_TOURNAMENT* entry) = nullptr;
  // The date the tournament starts; false when it has none.
  bool (*friendly_tournament_start)(const FRIENDLY_TOURNAMENT* entry, DATE* start) = nullptr;
  // Whether the invited club can still answer, as friendly_match_news_text.
  int (*friendly_tournament_news_text)(CLUB* club, FRIENDLY_TOURNAMENT* entry, char* text,
                                       int size) = nullptr;
  // The computer answers for an invited club: its acceptance byte becomes 1, the tournament is
  // created, and the acceptance byte it then holds is returned; -1 when the club is not among
  // the invited places.
  int (*friendly_answer_tournament)(FRIENDLY_TOURNAMENT* entry, CLUB* club) = nullptr;

  // ---- competitions and squads ----
  // The first year of the current European season, -1 while there is none.
  int (*european_season_first_year)() = nullptr;
  // The draw of a cup round: 0 none (the competition does not run, the stage is not a cup of
  // that season, or the round is not drawn yet), 1 some tie still undecided, 2 every tie decided.
  // stage -1 is the competition itself.
  int (*cup_round_state)(int32_t comp_id, int stage, int season_year, int round) = nullptr;
  // The offer of a fifth-round bye in the English FA Cup: 0 none, 1 open, 2 accepted.
  int (*fa_cup_bye_state)() = nullptr;
  // The manager's answer to that offer (true: the club takes the fifth-round entry).
  void (*fa_cup_bye_answer)(bool accepted) = nullptr;
  // The entries of an award's shortlist (0 none).
  int (*award_shortlist_count)(int32_t award_set, int32_t award) = nullptr;
  void (*number_competition_squads)(CLUB_COMP* competition) = nullptr;
  void (*register_squad)(CLUB* club, int squad_type) = nullptr;
  // The lowest free squad number for the person (null: the club's next newcomer).
  void (*assign_squad_number)(CLUB* club, STAFF* person) = nullptr;
  // Whether the club's division uses squad numbers (none while empty).
  bool (*club_uses_squad_numbers)(const CLUB* club) = nullptr;

  // ---- fixtures and national teams ----
  // The side's first fixture in the range an item names; false when it has none.
  bool (*first_club_fixture)(CLUB* side, int32_t from, int32_t to, FIXTURE* out) = nullptr;
  // The squad level (0 main, 1 second, 2 under-age) of a side for an item's value.
  int (*national_squad_level)(CLUB* side, int32_t value) = nullptr;
  bool (*national_squad_picked)(NATION* nation, int level) = nullptr;
  void (*national_set_squad_picked)(NATION* nation, int level) = nullptr;
  // The computer picks the nation's squad of the level for the fixture.
  void (*national_pick_squad)(NATION* nation, int level, const FIXTURE& fixture) = nullptr;
  bool (*national_replacement_wanted)(NATION* nation, int level) = nullptr;
  void (*national_call_up_replacement)(NATION* nation, int level, int position,
                                       STAFF* person) = nullptr;

  // ---- injuries and the match store (the injury news text) ----
  // The body area of an injury type (0-81): 0 an illness, 12 a treatment or leave of absence,
  // any other an injury; -1 while no injury module answers (the item reads as an injury).
  int (*injury_body_area)(int type) = nullptr;
  // The injury's or illness's name ("a broken leg", "flu") in a style (1 with its article) and
  // its grammar byte.
  void (*injury_name_text)(int type, char* text, int size, int style) = nullptr;
  int (*injury_name_grammar)(int type) = nullptr;
  // The player's recurring injury type, 255 when he has none.
  int (*recurring_injury_type)(STAFF* person) = nullptr;
  // Whether the stored match with the number is still the match of the two clubs (either order)
  // on the date.
  bool (*match_is_fixture)(int32_t match_number, int32_t club_id, int32_t opponent_id,
                           const DATE& date) = nullptr;

  // ---- managers ----
  // Appoints the human manager who accepted the club's job offer while on holiday.
  void (*appoint_manager)(CLUB* club, STAFF* manager) = nullptr;
  // The club's manager puts a request to his association (1 a complaint about a referee, 2 the
  // postponement of a match), which the managers' module judges and carries out.
  void (*meet_association)(CLUB* club, int request) = nullptr;

  // ---- contracts ----
  // The status of the club's open contract offer to the person (3 open for negotiation), -1 none.
  int (*contract_offer_status)(STAFF* person, CLUB* club) = nullptr;
  // The club renews its contract offer at `factor` times its terms.
  void (*renew_contract_offer)(STAFF* person, CLUB* club, float factor, int mode) = nullptr;
  // The person's main contract, or null; its club, and the status in the high four bits of its
  // last byte.
  STAFF_CONTRACT* (*person_contract)(STAFF* person) = nullptr;
  CLUB* (*contract_club)(const STAFF_CONTRACT* contract) = nullptr;
  void (*set_contract_status)(STAFF_CONTRACT* contract, int status) = nullptr;
  // His club answers the player's transfer request as a computer club would (listing him, or
  // refusing him with what that does to his mood): 1 listed, 0 refused, -1 no contract to answer.
  int (*answer_transfer_request)(STAFF* person) = nullptr;
  // What he is worth to the club.
  int32_t (*player_value)(STAFF* person, CLUB* club) = nullptr;
  // The clubs hear that the player is on the transfer list (news 3050).
  void (*report_contract_situation)(STAFF* person, CLUB* club) = nullptr;

  // The squad status rating of the person's main contract (1-8; 7 without a contract).
  int (*rate_squad_status)(STAFF* person) = nullptr;

  // ---- transfers ----
  // The clubs concerned with news about the person (his club, clubs shortlisting him, clubs by
  // reputation and nation as the flags ask), at most `capacity` of them into `out`; their number.
  // Empty while there is no transfer manager: then no club hears such news.
  int (*news_clubs)(STAFF* person, int flags, CLUB** out, int capacity) = nullptr;
  // The offer in the slot; false when the slot holds none.
  bool (*transfer_offer)(int32_t slot, NEWS_OFFER* out) = nullptr;
  // The check value of the negotiation in the slot; false when it holds none.
  bool (*negotiation_check)(int32_t slot, int32_t* check) = nullptr;
  // The flag byte of the person in the offer's list of exchange players, -1 when not listed.
  int (*offer_exchange_flag)(int32_t slot, int32_t person_id) = nullptr;
  // 0 when the club would let the person go to the bidding club, else a reason code.
  int (*refusal_reason)(CLUB* club, STAFF* person, CLUB* bidding_club) = nullptr;
  void (*accept_offer)(int32_t slot) = nullptr;
  void (*decline_offer)(int32_t slot) = nullptr;
  void (*reject_offer)(int32_t slot, int reason) = nullptr;
  void (*withdraw_offer)(int32_t slot, int reason) = nullptr;
  // The selling club answers a bid, a fee negotiation, as a computer club would.
  void (*answer_bid)(int32_t slot) = nullptr;
  void (*answer_fee_negotiation)(int32_t slot) = nullptr;
  void (*submit_negotiated_offer)(int32_t slot) = nullptr;
  // The contract talks of the offer end (its round count becomes 3).
  void (*end_offer_talks)(int32_t slot) = nullptr;
  // Whether the deal may go ahead for the club; the date it would complete goes to `date`.
  int (*validate_offer)(int32_t slot, CLUB* club, DATE* date) = nullptr;
  void (*request_delay)(int32_t slot, CLUB* club, const DATE& date) = nullptr;
  void (*record_contract_answer)(int32_t slot, CLUB* club) = nullptr;
  // The club offers the person a contract on the offer's terms.
  void (*offer_contract_for_offer)(CLUB* club, STAFF* person, int32_t slot) = nullptr;
};
extern NEWS_SERVICES news_services;

// Empties every entry (a test's clean slate, and the end of a game).
void news_services_reset();
