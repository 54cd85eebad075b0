// The answers to the human managers' requests as news: the board's (6022), the association's
// (6025), a match moved (41), a referee dismissed (43) and a ban appeal's verdict (6026).
#include "code/jobs/requests.h"

#include <cstring>

#include "code/club/finance_manager.h"
#include "code/comp/comp_text_names.h"
#include "code/comp/fixture.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/people_names.h"
#include "code/jobs/job_market.h"
#include "code/jobs/news_parts.h"
#include "code/jobs/util.h"
#include "code/news/news.h"
#include "code/news/news_item.h"
#include "code/news/news_text.h"
#include "code/text/nation_adjectives.h"
#include "framework/comp_text.h"
#include "framework/lang_format.h"

namespace {

using jobs_news::arg;
using jobs_news::club_param;
using jobs_news::fill;
using jobs_news::finish;
using jobs_news::plain;
using jobs_news::TEXT_SIZE;
using news_event::PERSON_TEXT;

constexpr int GRAMMAR_PLAIN = news_words::PLAIN_GRAMMAR;
constexpr int32_t LINK_CLUB = 2005;
constexpr int32_t LINK_PLAYER = 2009;

// The adjective of a nation id, linked to its main national side.
TEXT_NAME nationality_of(int32_t nation_id) {
  TEXT_NAME name;
  const NATION* nation = nation_id >= 0 && nation_id < db_nation_count ? &db_nations[nation_id] : nullptr;
  if (!nation || !nation_adjective(nation, name.text, sizeof name.text, 9) || !name.text[0])
    std::strcpy(name.text, "Didovuzivian");
  name.grammar = GRAMMAR_PLAIN;
  CLUB* side = nation ? nation_national_side(nation) : nullptr;
  if (side) {
    name.link = LINK_CLUB;
    name.record = side;
  }
  return name;
}

const char* surname(int32_t id) {
  return id >= 0 && id < db_second_name_count ? db_second_names[id].text : "";
}

// ---- 6022 ----

const char* board_request_body(int kind, int outcome, bool poor, int confidence, double spending) {
  if (outcome == REQUEST_ALLOWANCE_USED)
    return "The {}<%s - ClubName (eg. Everton)>{} board have dismissed your request but stressed that if the "
           "situation changes they will inform you immediately.";
  if (outcome == REQUEST_ALLOWANCE_EXCEEDED)
    return "The {}<%s - ClubName (eg. Everton)>{} board have dismissed your request.\n\nThey politely remind you "
           "that your job is to manage the team and not to run the business side of the club.";
  constexpr const char* CANNOT_AFFORD =
      "The {}<%s - ClubName (eg. Everton)>{} board indicate that the club cannot afford to allocate you any extra "
      "transfer funds.";
  switch (kind) {
    case BOARD_REQUEST_STADIUM:
      switch (outcome) {
        case REQUEST_GRANTED:
          return "The {}<%s - ClubName (eg. Everton)>{} board concur that the club stadium needs to be improved if "
                 "the club is to fulfil its full potential.\n\nThey assure you that there are plans afoot to expand "
                 "the stadium.";
        case REQUEST_NO_MONEY:
          return "The {}<%s - ClubName (eg. Everton)>{} board indicate that the club cannot consider expanding the "
                 "stadium at this time due to lack of funds.";
        case REQUEST_ALREADY:
          return "The {}<%s - ClubName (eg. Everton)>{} board politely remind you that they have already indicated "
                 "that they are considering the expansion of the club stadium.";
        case REQUEST_NOT_OWNER:
          return "The {}<%s - ClubName (eg. Everton)>{} board remind you that unfortunately the club doesn't own the "
                 "stadium and so cannot expand its capacity.";
        default:
          return "The {}<%s - ClubName (eg. Everton)>{} board indicate that they don't believe that the club requires "
                 "expansion of its stadium at this time.";
      }
    case BOARD_REQUEST_YOUTH:
      switch (outcome) {
        case REQUEST_GRANTED:
          return "The {}<%s - ClubName (eg. Everton)>{} board indicate that they are investing in expanding the "
                 "club's training facilities.";
        case REQUEST_NO_MONEY:
          return "The {}<%s - ClubName (eg. Everton)>{} board indicate that the club cannot consider improving the "
                 "club's training facilities at this time due to lack of funds.";
        case REQUEST_ALREADY:
          return "The {}<%s - ClubName (eg. Everton)>{} board politely remind you that they have already approved "
                 "the improvement of the club's training facilities.";
        default:
          return "The {}<%s - ClubName (eg. Everton)>{} board indicate that they don't believe that the club's "
                 "training facilities require improvement.";
      }
    case BOARD_REQUEST_TRANSFER_FUNDS:
      switch (outcome) {
        case REQUEST_GRANTED:
          return "The {}<%s - ClubName (eg. Everton)>{} board indicate that they will make extra transfer funds "
                 "available to you immediately.";
        case REQUEST_NO_MONEY:
          if (confidence > 7250 && poor)
            return "The {}<%s - ClubName (eg. Everton)>{} board indicate that the club cannot afford to allocate you "
                   "any extra transfer funds.\n\nThey assure you that once the financial problems at the club are "
                   "corrected that investment in the playing staff will be a priority.";
          if (spending > 7500000)
            return "The {}<%s - ClubName (eg. Everton)>{} board are not prepared to invest any more money this "
                   "season on new players.\n\nThey suggest that you finance your purchases by selling players";
          return CANNOT_AFFORD;
        case REQUEST_ALREADY:
          return "The {}<%s - ClubName (eg. Everton)>{} board politely remind you that they have already given you "
                 "extra transfer funds recently.";
        case REQUEST_OVERSPENT:
          return "The {}<%s - ClubName (eg. Everton)>{} board politely remind you that they have yet to see a return "
                 "from the money you have already spent this season.";
        default:
          return poor ? CANNOT_AFFORD
                      : "The {}<%s - ClubName (eg. Everton)>{} board feel that you have adequate resources available "
                        "with which to do your job.";
      }
    case BOARD_REQUEST_WAGES:
      switch (outcome) {
        case REQUEST_GRANTED:
          return "The {}<%s - ClubName (eg. Everton)>{} board indicate that they will change the club's wage "
                 "structure slightly to allow you to attract more players to the club.";
        case REQUEST_ALREADY:
          return "The {}<%s - ClubName (eg. Everton)>{} board politely remind you that they have already changed the "
                 "wage structure of the club for you recently.";
        default:
          return "The {}<%s - ClubName (eg. Everton)>{} board feel that the current wage structure at the club should "
                 "allow you to attract players of a sufficient calibre to succeed.";
      }
    default:
      switch (outcome) {
        case REQUEST_GRANTED:
          return "The {}<%s - ClubName (eg. Everton)>{} board indicate that they have faith in your ability as a "
                 "manager and will give you time to turn the club around.";
        case REQUEST_ALREADY:
          return "The {}<%s - ClubName (eg. Everton)>{} board have already indicated that they are willing to wait "
                 "for your regime to produce results, however they find your insecurity rather unsettling.";
        case REQUEST_TIME_ENOUGH:
          return "The {}<%s - ClubName (eg. Everton)>{} board feel that you have had more than enough time to make "
                 "this team your own.\n\nThe stability of your job will depend upon the results that your team "
                 "obtain.";
        default:
          return "The {}<%s - ClubName (eg. Everton)>{} board are surprised by your request for more time to reshape "
                 "the squad as the board haven't indicated any displeasure with your performance so far.";
      }
  }
}

int board_request_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  CLUB* club = club_param(item, 0);
  if (!club) return 0;
  const int kind = item.parameters[1];
  char text[TEXT_SIZE];
  if (!full) {
    static constexpr const char* HEADLINES[] = {
        "Board reaction to request to expand stadium", "Board reaction to request for youth investment",
        "Board reaction to request for transfer funds", "Board reaction to request for higher wage budget",
        "Board reaction to request for time to rebuild squad"};
    lang_format(text, HEADLINES[kind >= 1 && kind <= 5 ? kind - 1 : 4]);
    out.set_text(text);
    return 1;
  }
  const MANAGER_CLUB_RECORD* r = current_manager_manager ? current_manager_manager->record(club) : nullptr;
  const TEXT_NAME name = club_text_name(club, true);
  fill(text, board_request_body(kind, item.parameters[2], item.parameters[4] != 0, item.parameters[3],
                                r ? r->net_spending : 0),
       {arg(name)});
  return finish(out, text, {&name}, {}, 0);
}

// ---- 6025 ----

int fa_request_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  const int kind = item.parameters[1], outcome = item.parameters[2], detail = item.parameters[4];
  char text[TEXT_SIZE];
  if (!full) {
    lang_format(text, kind == 1 ? "FA reaction to complaint about referee" : "FA reaction to request for match postponement");
    out.set_text(text);
    return 1;
  }
  const TEXT_NAME nation = nationality_of(item.parameters[3]);
  const char* key;
  if (kind == 1) {
    if (outcome == 1 && detail == 5)
      key = "The {}<%s - Nationality (eg. English)>{} Football Association agree that the standard of refereeing in "
            "your last match was poor.\n\nHowever in this instance they feel the referee is usually a very good "
            "official and have decided to take no action against him at this time.";
    else if (outcome == 1 && detail > 5)
      key = "The {}<%s - Nationality (eg. English)>{} Football Association understand that it can be frustrating when "
            "refereeing decisions go against your team.\n\nHowever in this instance they back the referee in his "
            "decisions.";
    else
      key = "The {}<%s - Nationality (eg. English)>{} Football Association agree that the standard of refereeing in "
            "your last match was poor.\n\nThey will be reviewing the referee's future matches with great interest.";
  } else if (outcome == 0) {
    key = "The {}<%s - Nationality (eg. English)>{} Football Association indicate that as you have several "
          "internationals unavailable currently they will reschedule your next league game.";
  } else if (outcome == 6) {
    key = "The {}<%s - Nationality (eg. English)>{} Football Association indicate that unfortunately due to the packed "
          "fixture schedule they are unable to reschedule your next match.";
  } else {
    key = "The {}<%s - Nationality (eg. English)>{} Football Association indicate that they are unable to comply with "
          "your request to reschedule your next league fixture.";
  }
  fill(text, key, {arg(nation)});
  return finish(out, text, {&nation}, {}, 0);
}

// ---- 41 ----

int rescheduled_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  CLUB* home = club_param(item, 0);
  CLUB* away = club_param(item, 1);
  if (!home || !away) return 0;
  char text[TEXT_SIZE];
  if (!full) {
    lang_format(text, "Match rescheduled after appeal");
    out.set_text(text);
    return 1;
  }
  const TEXT_NAME nation = nationality_of(item.parameters[4]);
  const TEXT_NAME h = club_text_name(home, true), a = club_text_name(away, true);
  fill(text,
       "The {}<%s - Nationality (eg. English)>{} Football Association have agreed to reschedule the forthcoming match "
       "between {}<%s - Home Club Name(e.g.Man City)>{} and {}<%s - Away Club Name(e.g.Arsenal)>{} because of "
       "international call-ups.",
       {arg(nation), arg(h), arg(a)});
  return finish(out, text, {&h, &a, &nation}, {}, 0);
}

// ---- 43 ----

int referee_text(const NEWS_ITEM& item, const STAFF* reader, int full, COMP_TEXT& out) {
  char text[TEXT_SIZE];
  if (!full) {
    lang_format(text, "FA react to ref complaint");
    out.set_text(text);
    return 1;
  }
  const TEXT_NAME nation = nationality_of(item.parameters[0]);
  const char* old_name = surname(item.parameters[1]);
  const char* new_name = surname(item.parameters[2]);
  if (reader && reader->id == item.parameters[3]) {
    fill(text,
         "The {}<%s - Nationality (eg. English)>{} Football Association indicate that yours is not the only complaint "
         "against Mr. <%s - Referee Surname>.\n\nThey feel that he is not performing his duties properly and he has "
         "been dismissed.\n\nHis duties will now be fulfilled by Mr <%s - Replacement referee surname>.",
         {arg(nation), plain(old_name), plain(new_name)});
  } else {
    char opening[TEXT_SIZE], feeling[TEXT_SIZE], duties[TEXT_SIZE];
    fill(opening,
         "The {}<%s - Nationality (eg. English)>{} Football Association indicate that their assessors have been very "
         "critical of Mr. <%s - Referee Surname>{} judgement in recent games.",
         {arg(nation), plain(old_name, 1)});
    lang_format(feeling, "They feel that he is not performing his duties properly and is he has been dismissed.");
    fill(duties, "His duties will now be fulfilled by Mr <%s - Replacement referee surname>.", {plain(new_name)});
    lang_format(text, "%s\n\n%s\n\n%s", opening, feeling, duties);
  }
  return finish(out, text, {&nation}, {}, 0);
}

// ---- 6026 ----

int appeal_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  const int verdict = item.parameters[4], matches = item.parameters[6], days = item.parameters[7];
  const PERSON_TEXT player = news_event::person_text(item, 0, news_event::FULL_STYLE);
  char text[TEXT_SIZE];
  if (!full) {
    if (verdict == 0) lang_format(text, "FA dismiss ban appeal");
    else if (matches < 0 && days < 0) fill(text, "FA revoke <%s - Staff Name>{s} ban", {arg(player, 1)});
    else fill(text, "FA reduce <%s - Staff Name>{s} ban", {arg(player, 1)});
    out.set_text(text);
    return 1;
  }
  const TEXT_NAME nation = nationality_of(item.parameters[5]);
  if (verdict == 0) {
    fill(text,
         "The {}<%s - Nationality (eg. English)>{} Football Association have dismissed your request for the repeal of "
         "the ban against <%s - Player Name>{}.\n\nThey feel that the ban was just and fair.",
         {arg(nation), arg(player, 1)});
  } else if (matches == 1) {
    fill(text,
         "The {}<%s - Nationality (eg. English)>{} Football Association have indicated that they have accepted you had "
         "valid grounds for your appeal.\n\nThe ban against <%s - Player Name>{} has been reduced by one game.",
         {arg(nation), arg(player, 1)});
  } else if (matches > 0) {
    lang_format(text, TEXT_SIZE,
                "The {}<%s - Nationality (eg. English)>{} Football Association have indicated that they have accepted "
                "you had valid grounds for your appeal.\n\nThe ban against <%s - Player Name>{} has been reduced by "
                "<%d - Number of games (eg. 2)> games.",
                nation.grammar, nation.grammar, GRAMMAR_PLAIN, nation.text, player.text, matches);
  } else if (days < 0) {
    fill(text,
         "The {}<%s - Nationality (eg. English)>{} Football Association have indicated that they have accepted you had "
         "valid grounds for your appeal.\n\nThe ban against <%s - Player Name>{} has been revoked.",
         {arg(nation), arg(player, 1)});
  } else if (days == 1) {
    fill(text,
         "The {}<%s - Nationality (eg. English)>{} Football Association have grudgingly accepted you had valid grounds "
         "for your appeal.\n\nThe ban against <%s - Player Name>{} has been reduced by one day.",
         {arg(nation), arg(player, 1)});
  } else {
    lang_format(text, TEXT_SIZE,
                "After careful consideration of the case, the {}<%s - Nationality (eg. English)>{} Football "
                "Association have indicated that they believe the ban placed upon <%s - Player Name>{} was too "
                "harsh.\n\nThe length of the ban has been reduced by <%d - Number of games (eg. 2)> days.",
                nation.grammar, nation.grammar, GRAMMAR_PLAIN, nation.text, player.text, days);
  }
  return finish(out, text, {&nation}, {&player}, LINK_PLAYER);
}

bool poor_finances(const CLUB_FINANCE& money) {
  const int state = money.get_financial_state();
  return state == -1 || state == -2 || money.balance < 1000000;
}

}  // namespace

int jobs_board_request_name(int kind, char* out, int size) {
  static constexpr const char* NAMES[] = {"Expand the Stadium", "Invest in youth development",
                                          "Make extra transfer funds available", "Make extra funds for wages available",
                                          "Extra time to rebuild the squad"};
  if (!out || size < 15 || kind < 1 || kind > 5) return 0;
  lang_format(out, static_cast<size_t>(size), NAMES[kind - 1]);
  return 1;
}

void jobs_post_board_request_reply(CLUB* club, int kind, int outcome) {
  const MANAGER_CLUB_RECORD* r = current_manager_manager ? current_manager_manager->record(club) : nullptr;
  const CLUB_FINANCE* money = club && current_finance_manager ? current_finance_manager->get_club_finance(club) : nullptr;
  if (!r || !money || !news_store) return;
  NEWS_ITEM item(NEWS_BOARD_REQUEST_REPLY);
  item.parameters[0] = club->id;
  item.parameters[1] = kind;
  item.parameters[2] = outcome;
  item.parameters[3] = r->board_confidence;
  item.parameters[4] = poor_finances(*money) ? 1 : 0;
  item.parameters[5] = 0;
  news_store->post_to_club(&item, club);
}

void jobs_post_fa_request_reply(CLUB* club, int kind, int outcome, int detail) {
  if (!club || !club->nation || !news_store) return;
  NEWS_ITEM item(NEWS_FA_REQUEST_REPLY);
  item.parameters[0] = club->id;
  item.parameters[1] = kind;
  item.parameters[2] = outcome;
  item.parameters[3] = club->nation->id;
  item.parameters[4] = detail;
  news_store->post_to_club(&item, club);
}

void jobs_post_match_rescheduled(const FIXTURE& fixture, CLUB* club, int away) {
  if (!club || !fixture.home || !fixture.away || jobs_news::gated()) return;
  NEWS_ITEM item(NEWS_MATCH_RESCHEDULED);
  item.parameters[0] = fixture.home->id;
  item.parameters[1] = fixture.away->id;
  item.parameters[2] = fixture.comp_id;
  item.parameters[3] = club->id;
  item.parameters[4] = fixture.comp && fixture.comp->nation ? fixture.comp->nation->id : -1;
  item.parameters[5] = away;
  news_store->post_to_club(&item, fixture.home);
  news_store->post_to_club(&item, fixture.away);
}

void jobs_post_referee_dismissed(CLUB* club, int32_t old_surname, int32_t new_surname) {
  if (!club || !club->nation || !news_store) return;
  NEWS_ITEM item(NEWS_REFEREE_DISMISSED);
  item.parameters[0] = club->nation->id;
  item.parameters[1] = old_surname;
  item.parameters[2] = new_surname;
  item.parameters[3] = club->manager ? club->manager->id : -1;
  news_store->post_to_nation(&item, club->nation);
}

void jobs_post_ban_appeal_verdict(STAFF* player, int verdict, int match_cut, int day_cut, int kind) {
  if (!player || !player->club || !player->club->nation || !news_store) return;
  NEWS_ITEM item(NEWS_BAN_APPEAL_VERDICT);
  news_event::put_person(item, 0, player);
  item.parameters[4] = verdict;
  item.parameters[5] = player->club->nation->id;
  item.parameters[6] = match_cut;
  item.parameters[7] = day_cut;
  item.parameters[8] = kind;
  news_store->post_to_club(&item, player->club);
}

void jobs_register_request_texts() {
  news_set_text_builder(NEWS_BOARD_REQUEST_REPLY, board_request_text);
  news_set_text_builder(NEWS_FA_REQUEST_REPLY, fa_request_text);
  news_set_text_builder(NEWS_MATCH_RESCHEDULED, rescheduled_text);
  news_set_text_builder(NEWS_REFEREE_DISMISSED, referee_text);
  news_set_text_builder(NEWS_BAN_APPEAL_VERDICT, appeal_text);
}
