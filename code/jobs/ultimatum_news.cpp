// The ultimatums' news, posted from the live records and written from the item alone: the board's
// ultimatum (6029) and the private meeting's rumour and answer (6031).
#include "code/jobs/ultimatum_news.h"

#include <algorithm>
#include <cstdio>

#include "code/comp/comp_text_names.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/jobs/news_parts.h"
#include "code/jobs/util.h"
#include "code/news/news.h"
#include "code/news/news_item.h"
#include "code/news/news_text.h"
#include "framework/comp_text.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/utils.h"

namespace {

using jobs_news::arg;
using jobs_news::club_param;
using jobs_news::fill;
using jobs_news::finish;
using jobs_news::TEXT_SIZE;
using news_event::PERSON_TEXT;

constexpr int32_t LINK_PROFILE = 2007;

int ultimatum_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  CLUB* club = club_param(item, 4);
  CLUB* opponent = club_param(item, 5);
  if (!club) return 0;
  char text[TEXT_SIZE];
  if (!full) {
    const TEXT_NAME name = club_text_name(club, false);
    fill(text, "{}<%s - Club Name (eg. Brighton)>{} manager given ultimatum by board", {arg(name)});
    return finish(out, text, {}, {}, 0);
  }
  const PERSON_TEXT manager = news_event::person_text(item, 0, news_event::FULL_STYLE);
  const TEXT_NAME name = club_text_name(club, true);
  TEXT_NAME other;
  if (opponent) other = club_text_name(opponent, true);
  TEXT_NAME comp;
  if (CLUB_COMP* record = comp_text_comp(item.parameters[6])) comp = comp_text_name(record, true);
  fill(text,
       "The {}<%s - Club Name (eg. Brighton)>{} board appear to finally be losing patience with manager <%s - Manager "
       "Name>.\n\nIt is rumoured in the press that a bad result against {}<%s - Opposition Club Name (eg. Arsenal)>{} "
       "in the forthcoming {}<%s - Competition (eg. Premier Division)>{} match would seal his fate.",
       {arg(name), arg(manager), arg(other), arg(comp)});
  return finish(out, text, {&name, &other}, {&manager}, LINK_PROFILE);
}

// ---- 6031 ----

const char* rumour_demand(int kind, int value, bool facilities_poor) {
  switch (kind) {
    case 1:
      return value == 2 ? "expand the stadium or he will leave the club."
                        : "expand the stadium as a show of ambition for the future or he will leave the club.";
    case 2:
      if (value == 2) return "invest in the training facilities or he will leave the club.";
      return facilities_poor ? "invest in improving the training facilities or he will leave the club."
                             : "invest in improving the training facilities at the club or he will leave the club.";
    case 3:
      return "give him the transfer funds he requires to make the team truly competitive or he will leave the club.";
    default:
      return value == 2 ? "allow him to have a wage structure at the club which can attract a better calibre of "
                          "players or he will leave the club."
                        : "allow him to have a wage structure, which can attract a better calibre of players, or he "
                          "will leave the club.";
  }
}

// The supporters' sentence of a rumour: its template and whether it names the stadium.
const char* rumour_reaction(int kind, int value, bool stadium_poor, bool facilities_poor, bool* stadium) {
  *stadium = false;
  if (value == 2) {
    if (kind == 1)
      return "Supporters are said to understand <%s - Manager Name>{s} frustrations and have indicated that it's about "
             "time the board created the sort of stadium that the club deserves.";
    if (kind == 2)
      return "Supporters are said to understand <%s - Manager Name>{s} frustrations and feel that it's about time the "
             "board realised that the future of the club lies within the youth team and without proper investment in "
             "training facilities that future will be bleak.";
    return "Supporters are said to understand <%s - Manager Name>{s} frustrations and feel that it's about time the "
           "board matched their stated ambitions with hard cash.";
  }
  switch (kind) {
    case 1:
      if (stadium_poor)
        return "Supporters are said to be losing tolerance with <%s - Manager Name>{} although they have indicated that "
               "it's about time the board improved the stadium.";
      *stadium = true;
      return "Supporters are said to be losing patience with <%s - Manager Name>{} and feel that {}<%s - Stadium Name "
             "(eg. Withdean Stadium>{} is already a worthy home for the team.";
    case 2:
      if (facilities_poor)
        return "Supporters are said to be losing tolerance with <%s - Manager Name>{} although they feel that it's "
               "about time the board realised that the future of the club lies within the youth team and without "
               "proper investment in training facilities that future will be bleak.";
      return "Supporters are said to feel that the club already has a great training setup and they fail understand "
             "<%s - Manager Name>{s} complaints.";
    case 3:
      return "Supporters have indicated that they understand the reluctance of the board to lavish money upon <%s - "
             "Manager Name>{} and they believe the cash would be better saved until there is a more competent manager "
             "at the helm.";
    default:
      return "Supporters said that they fail to understand <%s - Manager Name>{s} complaints and believe he is trying "
             "to engineer a reason for leaving the club.";
  }
}

const char* answer_headline(int kind, int result) {
  if (result == 1)
    return kind == 1 ? "Board agree to expand the stadium"
           : kind == 2 ? "Board agree to improve the training facilities"
                       : "Board agree to make more money available for transfers";
  return kind == 1 ? "Board refuse to expand the stadium"
         : kind == 2 ? "Board refuse to improve the training facilities"
                     : "Board refuse to make more money available for transfers";
}

const char* answer_body(int kind, int result) {
  switch (result) {
    case 1:
      switch (kind) {
        case 1:
          return "A terse fax from the {}<%s - Club Name (eg. Brighton)>{} board has indicated that they were already "
                 "considering expanding the stadium and expect building work to begin in the near future ";
        case 2:
          return "A terse fax from the {}<%s - Club Name (eg. Brighton)>{} board has indicated that they were already "
                 "considering improving the club's training facilities and they expect work to begin on this in the "
                 "near future.";
        case 3:
          return "A terse fax from the {}<%s - Club Name (eg. Brighton)>{} board has indicated that they are making "
                 "extra transfer funds available to you.\n\nThey have made it plain that they expect this extra money "
                 "to bring success to the club.";
        default:
          return "A terse fax from the {}<%s - Club Name (eg. Brighton)>{} board has indicated that they are "
                 "increasing the budget for player wages.\n\nThey expect to see you make some important signings in "
                 "the very near future.";
      }
    case 2:
      switch (kind) {
        case 1:
          return "The {}<%s - Club Name (eg. Brighton)>{} board indicated that they are unable to comply with your "
                 "demand for expanding the stadium.\n\nThey feel that this decision is a corporate one and not "
                 "something that a manager should be involving himself with.\n\nThey cannot tolerate such outbursts "
                 "and expect your desk to be cleared before tomorrow morning.";
        case 2:
          return "The {}<%s - Club Name (eg. Brighton)>{} board indicated that they are unable to comply with your "
                 "demand for improvements in the club's training facilities.\n\nThey cannot tolerate such outbursts "
                 "and expect your desk to be cleared before tomorrow morning.";
        case 3:
          return "The {}<%s - Club Name (eg. Brighton)>{} board indicated that they are unable to comply with your "
                 "demand for extra transfer funds.\n\nThey cannot tolerate such outbursts and expect your desk to be "
                 "cleared before tomorrow morning.";
        default:
          return "The {}<%s - Club Name (eg. Brighton)>{} board indicated that they are unable to comply with your "
                 "demand to improve the current wage budget.\n\nThey feel that the current wage budget is correct "
                 "considering the club's current financial situation.\n\nThey cannot tolerate such outbursts and "
                 "expect your desk to be cleared before tomorrow morning.";
      }
    case 3:
      switch (kind) {
        case 1:
          return "In a private meeting with you the {}<%s - Club Name (eg. Brighton)>{} board indicated that any "
                 "decision to expand the stadium would be a commercial one and not something that the club manager "
                 "would determine.\n\nThey do appreciate the work you have done in the past at the club however and "
                 "are willing to overlook your outburst this once.";
        case 2:
          return "In a private meeting with you the {}<%s - Club Name (eg. Brighton)>{} board indicated that they are "
                 "not willing to improve the club's training facilities at this time.\n\nThey do appreciate the work "
                 "you have done in the past at the club however and are willing to overlook your outburst this once.";
        case 3:
          return "In a private meeting with you the {}<%s - Club Name (eg. Brighton)>{} board indicated that there is "
                 "simply no more money available for transfer funds.\n\nThey do appreciate the work you have done in "
                 "the past at the club however and are willing to overlook your outburst this once.";
        default:
          return "In a private meeting with you the {}<%s - Club Name (eg. Brighton)>{} board indicated that there is "
                 "simply no more money available with which to increase the wage budget.\n\nThey do appreciate the "
                 "work you have done in the past at the club however and are willing to overlook your outburst this "
                 "once.";
      }
    default:
      return "In a private meeting with you the {}<%s - Club Name (eg. Brighton)>{} board indicated that such demands "
             "are inappropriate from such an inexperienced manager.\n\nThey are willing to excuse this outburst but "
             "recommend that you do not repeat it again.";
  }
}

int meeting_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  CLUB* club = club_param(item, 4);
  if (!club) {
    ERROR_REPORT();
    return 0;
  }
  const int kind = item.parameters[5], phase = item.parameters[6], value = item.parameters[7];
  const TEXT_NAME name = club_text_name(club, true);
  const PERSON_TEXT manager = news_event::person_text(item, 0, news_event::FULL_STYLE);
  char text[TEXT_SIZE];
  if (!full) {
    if (phase == 1) fill(text, "{}<%s - Club Name (eg. Brighton)>{} fans respond to speculation", {arg(name)});
    else lang_format(text, answer_headline(kind, value));
    out.set_text(text);
    return 1;
  }
  if (phase == 1) {
    char opening[TEXT_SIZE], reaction[TEXT_SIZE], demand[TEXT_SIZE];
    fill(opening,
         "{}<%s - Club Name (eg. Brighton)>{} Manager <%s - Manager Name>{} is rumoured to have issued an ultimatum to "
         "his club's board, either they ",
         {arg(name), arg(manager, 1)});
    lang_format(demand, rumour_demand(kind, value, item.parameters[10] != 0));
    bool names_stadium = false;
    const char* key = rumour_reaction(kind, value, item.parameters[9] != 0, item.parameters[10] != 0, &names_stadium);
    TEXT_NAME stadium;
    if (names_stadium && club->stadium) {
      std::snprintf(stadium.text, sizeof stadium.text, "%s", club->stadium->name);
      stadium.grammar = club->stadium->name_gender;
    }
    // Every reaction names the manager with one directive after his name.
    if (names_stadium) fill(reaction, key, {arg(manager, 1), arg(stadium)});
    else fill(reaction, key, {arg(manager, 1)});
    lang_format(text, "%s%s\n\n%s", opening, demand, reaction);
  } else {
    fill(text, answer_body(kind, value), {arg(name)});
  }
  return finish(out, text, {&name}, {&manager}, LINK_PROFILE);
}

}  // namespace

void jobs_post_board_ultimatum(CLUB* club, CLUB* opponent, int32_t competition) {
  STAFF* manager = club ? club->manager : nullptr;
  if (!manager || !news_store) return;
  NEWS_ITEM item(NEWS_BOARD_ULTIMATUM);
  news_event::put_person(item, 0, manager);
  item.parameters[4] = club->id;
  item.parameters[5] = opponent ? opponent->id : -1;
  item.parameters[6] = competition;
  item.parameters[7] = utils_random(5);
  if (club->reputation <= 5749) news_store->post_to_club(&item, club);
  else if (utils_random(3) != 0 && club->division) news_store->post_to_competition(&item, club->division);
  else if (club->nation) news_store->post_to_nation(&item, club->nation);
}

void jobs_post_private_meeting(STAFF* manager, CLUB* club, int kind, int phase, int value, bool leaked) {
  if (!manager || !club) {
    ERROR_REPORT();
    return;
  }
  if (!news_store) return;
  NEWS_ITEM item(NEWS_PRIVATE_MEETING);
  news_event::put_person(item, 0, manager);
  item.parameters[4] = club->id;
  item.parameters[5] = kind;
  item.parameters[6] = phase;
  item.parameters[7] = value;
  item.parameters[8] = phase == 1 ? 0 : leaked ? 1 : 0;
  const int C = club->reputation, N = club->nation ? club->nation->standing : 0;
  int64_t target = N > 14 ? 3LL * C + 5000 : N >= 9 ? 2LL * C + 2500 : 2LL * C + 1250;
  if (C < 4250) target = std::min<int64_t>(target, 5000);
  if (club->professional_status == 3) target /= 2;
  item.parameters[9] = club->stadium && club->stadium->capacity < target ? 1 : 0;
  const int L = club->training_facilities;
  item.parameters[10] = (C > 4250 && L < 10) || (C > 5750 && L < 14) ? 1 : 0;
  news_store->post_to_club(&item, club);
}

void jobs_register_ultimatum_texts() {
  news_set_text_builder(NEWS_BOARD_ULTIMATUM, ultimatum_text);
  news_set_text_builder(NEWS_PRIVATE_MEETING, meeting_text);
}
