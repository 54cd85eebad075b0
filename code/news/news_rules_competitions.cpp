// Action rules of the competition, friendly, squad, national-team and discipline news: whether
// the reader has something to answer or may act, and the computer's answer for him.
#include "code/comp/fixture.h"
#include "code/database/club_staff.h"
#include "code/database/club_questions.h"
#include "code/database/db_tables.h"
#include "code/database/record_utils.h"
#include "code/news/news_item.h"
#include "code/news/news_rule_helpers.h"
#include "code/news/news_services.h"
#include "code/news/news_stand_in.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"

using namespace news_rule;

namespace {
const NEWS_SERVICES& s = news_services;

bool answered(int state) { return state == 3 || state == 4; }

// ---- 6: a friendly match proposed to the reader's club or national side ----
struct PROPOSAL {
  CLUB* home = nullptr;
  CLUB* away = nullptr;
  CLUB* proposer = nullptr;
  DATE date;
  FRIENDLY_MATCH* entry = nullptr;
};

// The proposal the item names, with its entry in the proposer's list (null when gone).
bool find_proposal(const NEWS_ITEM& item, PROPOSAL& p) {
  p.home = club_at(item.parameters[0]);
  p.away = club_at(item.parameters[1]);
  p.proposer = club_at(item.parameters[2]);
  if (!p.home || !p.away || !p.proposer) return false;
  p.date = date_at(item, 3, 4);
  p.entry = s.friendly_next_in_list ? s.friendly_next_in_list(p.date, p.proposer) : nullptr;
  return true;
}

uint8_t friendly_check(const NEWS_ITEM& item, STAFF* reader, char* label, int size,
                       NEWS_ACTION_ROUTINE* routine) {
  PROPOSAL p;
  if (answered(byte_at(item, 5)) || !find_proposal(item, p) || !p.entry) return NEWS_NO_ACTION;
  CLUB* receiving = item.parameters[2] == item.parameters[0] ? p.away : p.home;
  if (receiving != reader->club && receiving != reader->national_side) return NEWS_NO_ACTION;
  if (!s.friendly_match_news_text ||
      !s.friendly_match_news_text(p.home, p.away, receiving, p.date, p.entry, nullptr, 0)) {
    return NEWS_NO_ACTION;
  }
  return answer("Respond", s.friendly_invitation_action, label, size, routine);
}

void friendly_follow_up(NEWS_ITEM& item, STAFF*, CLUB* side) {
  PROPOSAL p;
  if (is_national(side) || !find_proposal(item, p) || !p.entry) return;
  if (s.friendly_decide_invitation) s.friendly_decide_invitation(p.entry);
}

// ---- 9: an invitation to a friendly tournament ----
FRIENDLY_TOURNAMENT* tournament_of(const NEWS_ITEM& item) {
  if (!s.friendly_tournament_entry) return nullptr;
  return s.friendly_tournament_entry(byte_at(item, 2), date_at(item, 5, 6));
}

uint8_t tournament_check(const NEWS_ITEM& item, STAFF*, char* label, int size,
                         NEWS_ACTION_ROUTINE* routine) {
  CLUB* invited = club_at(item.parameters[1]);
  if (answered(byte_at(item, 3)) || !invited) return NEWS_NO_ACTION;
  FRIENDLY_TOURNAMENT* entry = tournament_of(item);
  if (!entry || !s.friendly_tournament_news_text ||
      !s.friendly_tournament_news_text(invited, entry, nullptr, 0)) {
    return NEWS_NO_ACTION;
  }
  return answer("Respond", s.tournament_invitation_action, label, size, routine);
}

void tournament_follow_up(NEWS_ITEM& item, STAFF* reader, CLUB* side) {
  CLUB* invited = club_at(item.parameters[1]);
  FRIENDLY_TOURNAMENT* entry = tournament_of(item);
  if (is_national(side) || !invited || !entry) return;
  int acceptance = s.friendly_answer_tournament ? s.friendly_answer_tournament(entry, invited) : -1;
  // A club the invitation does not list cannot take part: its answer counts as declined.
  set(item, reader, 3, acceptance < 0 ? 4 : acceptance);
}

// ---- 22: the invitation to apply for the Inter-toto place ----
uint8_t intertoto_check(const NEWS_ITEM& item, STAFF* reader, char* label, int size,
                        NEWS_ACTION_ROUTINE* routine) {
  int year = s.european_season_first_year ? s.european_season_first_year() : -1;
  if (!reader_club_is(reader, item.parameters[1]) || year < 0 || word_at(item, 2) != year ||
      item.parameters[0] != 0) {
    return NEWS_NO_ACTION;
  }
  return answer("Respond", s.intertoto_application_action, label, size, routine);
}

void intertoto_follow_up(NEWS_ITEM& item, STAFF* reader, CLUB* side) {
  if (!is_national(side)) set(item, reader, 0, 1);  // answered; no application is made
}

// ---- 24, 25: squad numbers and squad registration asked of the reader's club ----
uint8_t squad_numbers_check(const NEWS_ITEM& item, STAFF* reader, char* label, int size,
                            NEWS_ACTION_ROUTINE* routine) {
  if (!reader_club_is(reader, item.parameters[0]) || item.parameters[1] != 0) return NEWS_NO_ACTION;
  return answer("Respond", s.squad_numbers_action, label, size, routine);
}

void squad_numbers_follow_up(NEWS_ITEM& item, STAFF* reader, CLUB* side) {
  if (is_national(side)) return;
  CLUB* club = club_at(item.parameters[0]);
  if (club && club->division && s.number_competition_squads) s.number_competition_squads(club->division);
  set(item, reader, 1, 1);
}

uint8_t registration_check(const NEWS_ITEM& item, STAFF* reader, char* label, int size,
                           NEWS_ACTION_ROUTINE* routine) {
  if (!reader_club_is(reader, item.parameters[0]) || item.parameters[3] != 0) return NEWS_NO_ACTION;
  return answer("Respond", s.squad_registration_action, label, size, routine);
}

void registration_follow_up(NEWS_ITEM& item, STAFF* reader, CLUB* side) {
  if (is_national(side)) return;
  CLUB* club = club_at(item.parameters[0]);
  if (club && s.register_squad) s.register_squad(club, byte_at(item, 2));
  set(item, reader, 3, 1);
  set(item, reader, 6, -1);
}

// ---- 28: an award's shortlist open for nominations ----
uint8_t nominations_check(const NEWS_ITEM& item, STAFF*, char* label, int size,
                          NEWS_ACTION_ROUTINE* routine) {
  if (!s.award_shortlist_count || s.award_shortlist_count(item.parameters[0], item.parameters[1]) < 1) {
    return NEWS_NO_ACTION;
  }
  return option("Nominations", s.award_nominations_action, label, size, routine);
}

// ---- 30, 34: national squads ----
// The nation's squad of the level is picked by the computer unless it is picked already.
void pick_squad(NATION* nation, int level, const FIXTURE& fixture) {
  if (s.national_squad_picked && s.national_squad_picked(nation, level)) return;
  if (s.national_pick_squad) s.national_pick_squad(nation, level, fixture);
  if (s.national_set_squad_picked) s.national_set_squad_picked(nation, level);
}

uint8_t squad_selection_check(const NEWS_ITEM& item, STAFF*, char* label, int size,
                              NEWS_ACTION_ROUTINE* routine) {
  if (item.parameters[2] != 0) return NEWS_NO_ACTION;
  return answer("Respond", s.national_squad_selection_action, label, size, routine);
}

void squad_selection_follow_up(NEWS_ITEM& item, STAFF* reader, CLUB* side) {
  if (!is_national(side)) return;
  CLUB* squad_side = club_at(item.parameters[0]);
  // Without a fixture list there is no match to pick a squad for.
  if (squad_side && squad_side->nation && s.first_club_fixture) {
    FIXTURE fixture;
    if (!s.first_club_fixture(squad_side, item.parameters[6], item.parameters[7], &fixture)) {
      ERROR_REPORT();
      return;
    }
    NATION* nation = squad_side->nation;
    if ((fixture.flags & 0x03) || !club_is_second_national_side(squad_side)) pick_squad(nation, 0, fixture);
    int level = s.national_squad_level ? s.national_squad_level(squad_side, item.parameters[1]) : 0;
    if (level != 0) pick_squad(nation, level, fixture);
  }
  set(item, reader, 2, 1);
}

uint8_t replacement_check(const NEWS_ITEM& item, STAFF* reader, char* label, int size,
                          NEWS_ACTION_ROUTINE* routine) {
  if (item.parameters[7] != 0) return NEWS_NO_ACTION;
  if (!is_today(item.date)) {
    store(item, reader, 7, 1);  // the request has lapsed
    return NEWS_NO_ACTION;
  }
  CLUB* club = club_at(item.parameters[4]);
  if (!club || !club->nation || !s.national_replacement_wanted) return NEWS_NO_ACTION;
  int level = s.national_squad_level ? s.national_squad_level(club, item.parameters[5]) : 0;
  if (!s.national_replacement_wanted(club->nation, level)) return NEWS_NO_ACTION;
  return answer("Respond", s.national_replacement_action, label, size, routine);
}

void replacement_follow_up(NEWS_ITEM& item, STAFF* reader, CLUB* side) {
  if (!is_national(side)) return;
  NATION* nation = nation_at(item.parameters[11]);
  STAFF* removed = staff_at(item.parameters[0]);
  if (nation && removed && s.national_call_up_replacement) {
    s.national_call_up_replacement(nation, byte_at(item, 10), byte_at(item, 9), removed);
  }
  set(item, reader, 7, 1);
}

// ---- 39: a cup draw made today ----
uint8_t cup_draw_check(const NEWS_ITEM& item, STAFF* reader, char* label, int size,
                       NEWS_ACTION_ROUTINE* routine) {
  if (item.parameters[6] != 0 || !s.cup_round_state) return NEWS_NO_ACTION;
  int stage = static_cast<int8_t>(byte_at(item, 4));
  int state = s.cup_round_state(item.parameters[0], stage, word_at(item, 1), word_at(item, 5));
  if (state == 2) store(item, reader, 6, 1);  // every tie of the round is decided
  if (state != 1) return NEWS_NO_ACTION;
  return option("View Draw", s.cup_draw_action, label, size, routine, news_stand_in_view_draw);
}

// ---- 40: the offer of a bye into the FA Cup's fifth round ----
uint8_t cup_bye_check(const NEWS_ITEM& item, STAFF*, char* label, int size, NEWS_ACTION_ROUTINE* routine) {
  if (!s.fa_cup_bye_state || s.fa_cup_bye_state() != 1 || item.parameters[0] != 1) return NEWS_NO_ACTION;
  return answer("Respond", s.fa_cup_bye_action, label, size, routine);
}

void cup_bye_follow_up(NEWS_ITEM& item, STAFF* reader, CLUB*) { set(item, reader, 0, 3); }  // lapses

// ---- 2002, 2003: a ban that may be appealed ----
// The match of the ban, when the item names one: a club side that is no national side, in a
// competition of a nation.
bool ban_match_valid(const NEWS_ITEM& item) {
  RESULT_REF match;
  uint8_t cursor = 24;
  record_unpack_result(&item, &cursor, &match);
  CLUB* club = club_at(match.club_id);
  if (!club || club_is_national_side(club)) return false;
  return match.comp_id >= 0 && match.comp_id < db_comp_count && db_club_comps[match.comp_id].nation;
}

uint8_t appeal_check(const NEWS_ITEM& item, STAFF* reader, char* label, int size, NEWS_ACTION_ROUTINE* routine) {
  STAFF_REF ref;
  uint8_t cursor = 17;
  record_unpack_staff_ref(&item, &cursor, &ref);
  const STAFF* banned = staff_at(ref.staff_id);
  if (!banned || !club_has_or_lends(reader->club, banned) || (item.parameters[23] != 0 && !ban_match_valid(item))) return NEWS_NO_ACTION;
  if (byte_at(item, 0) != 0 || !reader->club || !reader->club->nation ||
      !club_nation_not_argentina(reader->club)) {
    return NEWS_NO_ACTION;
  }
  int kind = item.parameters[10];
  if (kind == 0 || kind == 1 || kind == 4 || item.parameters[12] != 0) return NEWS_NO_ACTION;
  if (!is_today(date_at(item, 15, 16)) && !(current_date < date_at(item, 4, 5))) return NEWS_NO_ACTION;
  return option("Appeal", s.discipline_appeal_action, label, size, routine);
}
}  // namespace

void news_register_competition_rules() {
  news_set_action(6, friendly_check, friendly_follow_up);
  news_set_action(9, tournament_check, tournament_follow_up);
  news_set_action(22, intertoto_check, intertoto_follow_up);
  news_set_action(24, squad_numbers_check, squad_numbers_follow_up);
  news_set_action(25, registration_check, registration_follow_up);
  news_set_action(28, nominations_check, nullptr);
  news_set_action(30, squad_selection_check, squad_selection_follow_up);
  news_set_action(34, replacement_check, replacement_follow_up);
  news_set_action(39, cup_draw_check, nullptr);
  news_set_action(40, cup_bye_check, cup_bye_follow_up);
  news_set_action(2002, appeal_check, nullptr);
  news_set_action(2003, appeal_check, nullptr);
}
