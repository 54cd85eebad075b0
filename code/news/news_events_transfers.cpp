// The transfer events: a scout seen at the last match (4029), a club dismissing transfer talk
// (4030), the change of the transfer system (4033) and insurance money for a player who retires
// injured (4034).
//   4029  0-3 the player, 4 the scouting club, 5 the player's club, 6 the text's choice (0-2)
//   4030  0-3 the player, 4 the interested club or -1, 5 the club, 6 the text's choice (0-2),
//         7-10 the chairman when quoted (7 is -1 when he is not)
//   4033  0 1 when the new system is in force, 0 while it is coming
//   4034  0-3 the player, 4 the amount (base currency), 5 the club or -1
#include <cstdio>

#include "code/club/cash.h"
#include "code/database/club_questions.h"
#include "code/database/db_tables.h"
#include "code/database/game_services.h"
#include "code/database/preferences.h"
#include "code/news/news.h"
#include "code/news/news_event_parts.h"
#include "code/news/news_events.h"
#include "code/news/news_item.h"
#include "code/news/news_services.h"
#include "code/news/news_text.h"
#include "code/news/news_text_parts.h"
#include "code/tactics/tactics.h"
#include "framework/comp_text.h"
#include "framework/lang_format.h"
#include "framework/utils.h"

using namespace news_event;

namespace {

constexpr int32_t SCOUT_WATCHING = 4029;
constexpr int32_t TALK_DISMISSED = 4030;
constexpr int32_t SYSTEM_CHANGE = 4033;
constexpr int32_t INSURANCE_PAYOUT = 4034;
constexpr int NEWS_CLUB_FLAGS = 216;
constexpr int NEWS_CLUB_CAPACITY = 30;
constexpr int WORLD_NEWS_REPUTATION = 8000;
constexpr int SELECTED_PLACES = 20;

// ---- 4029 ----

bool fit_and_selected(STAFF* player) {
  int recovery = 0, length = 0;
  if (game_services.current_injury && game_services.current_injury(player, &recovery, &length)) return false;
  return tactics_data && tactics_data->find_squad_slot(player->club, player, false) < SELECTED_PLACES;
}

int scout_watching_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  news_words::ITEM_RECORDS records(item);
  CLUB* scouting = records.club(4);
  if (!records.valid()) return 0;
  char text[TEXT_SIZE];
  if (!full) {
    PERSON_TEXT player = person_text(item, 0, HEADLINE_STYLE);
    lang_format(text, "<%s - Player Name> watched", player.text);
    set_text(out, text, {}, {&player}, LINK_PROFILE_PAGE_3);
    return 1;
  }
  static constexpr const char* choices[] = {
      "A scout from {}<%s - Club Name (eg. Everton)>{} was seen at your last match.\n\nIt is rumoured he was "
      "watching <%s - Player Name>{}.",
      "A scout from {}<%s - Club Name (eg. Everton)>{} was spotted at your last match.\n\nHe is thought to have "
      "been impressed with <%s - Player Name>{s} performance.",
      "A scout from {}<%s - Club Name (eg. Everton)>{} was seen at your last match.\n\nHe is thought to have "
      "recommended <%s - Player Name>{} as a potential star."};
  const int32_t choice = item.parameters[6];
  PERSON_TEXT player = person_text(item, 0, FULL_STYLE);
  TEXT_NAME club = club_text_name(scouting, false);
  lang_format(text, choices[choice >= 0 && choice < 3 ? choice : 0], club.grammar, club.grammar, PERSON_GRAMMAR,
              club.text, player.text);
  set_text(out, text, {&club}, {&player}, LINK_PROFILE);
  return 1;
}

// ---- 4030 ----

bool chairman_quoted(STAFF* chairman, STAFF* player) {
  if (!chairman) return false;
  if (staff_favours_staff(player, chairman)) return true;
  if (!chairman->non_player) return false;
  const int interference = utils_random(chairman->non_player->interference);
  return interference > utils_random(20);
}

// The names of a dismissal text: the club, the player in full and by one name, the chairman.
struct DISMISSAL {
  TEXT_NAME club;
  PERSON_TEXT player, player_short, chairman;
  TEXT_NAME stadium;
};

void dismissal_without_chairman(const DISMISSAL& d, int choice, char* text, size_t size) {
  static constexpr const char* words[] = {
      "{}<%s - Club Name (eg. Liverpool)>{} have hit out at rumours that <%s - Player Name> is on the verge of "
      "leaving the club.",
      "{}<%s - Club Name (eg. Liverpool)>{} have dismissed speculation linking <%s - Player Name> with a move "
      "away from the club.",
      "{}<%s - Club Name (eg. Liverpool)>{} have told the press that <%s - Player Name> is not for sale at any "
      "price."};
  lang_format(text, size, words[choice], d.club.grammar, d.club.grammar, d.club.text, d.player.text);
}

void dismissal_with_chairman(const DISMISSAL& d, int choice, int32_t chairman_id, char* text, size_t size) {
  const int g = d.club.grammar;
  if (choice == 1) {
    lang_format(text, size,
                "{}<%s - Club Name (eg. Liverpool)>{} chairman <%s - Chairman name> has dismissed speculation "
                "linking <%s - Player Name> with a move away from the club.",
                g, g, d.club.text, d.chairman.text, d.player.text);
  } else if (choice == 2 && d.stadium.text[0]) {
    lang_format(text, size,
                "{}<%s - Club Name (eg. Liverpool)>{} have informed the press that <%s - Player Name> is not for "
                "sale at any price.\n\nChairman <%s - Chairman name> told a press conference that <%s - Player "
                "Name> is completely happy at {}<%s - Stadium Name (eg. Anfield)> and would not be moving "
                "elsewhere.",
                g, g, d.stadium.grammar, d.club.text, d.player.text, d.chairman.text, d.player_short.text,
                d.stadium.text);
  } else if (choice == 2) {
    lang_format(text, size,
                "{}<%s - Club Name (eg. Liverpool)>{} have informed the press that <%s - Player Name> is not for "
                "sale at any price.\n\nChairman <%s - Chairman name> told a press conference that <%s - Player "
                "Name> is completely happy at the club and would not be moving elsewhere.",
                g, g, d.club.text, d.player.text, d.chairman.text, d.player_short.text);
  } else if (chairman_id % 2 == 0) {
    lang_format(text, size,
                "{}<%s - Club Name (eg. Liverpool)>{} have hit out at rumours that <%s - Player Name> is on the "
                "verge of leaving the club.\n\nChairman <%s - Chairman name> said that <%s - Player Name> is not "
                "for sale at any price.",
                g, g, d.club.text, d.player.text, d.chairman.text, d.player_short.text);
  } else {
    lang_format(text, size,
                "{}<%s - Club Name (eg. Liverpool)>{} chairman <%s - Chairman name> has hit out at rumours that "
                "<%s - Player Name> is on the verge of leaving the club.",
                g, g, d.club.text, d.chairman.text, d.player.text);
  }
}

int talk_dismissed_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  news_words::ITEM_RECORDS records(item);
  CLUB* record = records.club(5);
  if (!records.valid()) return 0;
  DISMISSAL d;
  d.club = club_text_name(record, false);
  char text[TEXT_SIZE];
  if (!full) {
    d.player_short = person_text(item, 0, HEADLINE_STYLE);
    lang_format(text, "{}<%s - Club Name (eg. Liverpool)>{} dismiss <%s - Player Name> transfer ", d.club.grammar,
                d.club.grammar, d.club.text, d.player_short.text);
    set_text(out, text, {&d.club}, {&d.player_short}, LINK_PROFILE);
    return 1;
  }
  d.player = person_text(item, 0, FULL_STYLE);
  d.player_short = person_text(item, 0, HEADLINE_STYLE);
  const int32_t chairman_id = item.parameters[7];
  const int32_t stored_choice = item.parameters[6];
  const int choice = stored_choice >= 0 && stored_choice < 3 ? stored_choice : 0;
  if (chairman_id < 0) {
    dismissal_without_chairman(d, choice, text, sizeof text);
  } else {
    d.chairman = person_text(item, 7, FULL_STYLE);
    d.stadium = news_words::stadium_text_name(record->stadium);
    dismissal_with_chairman(d, choice, chairman_id, text, sizeof text);
  }
  set_text(out, text, {&d.club}, {&d.player, &d.player_short, &d.chairman}, LINK_PROFILE);
  return 1;
}

// Posts the dismissal to each club the transfers collected (none without them); 1 when one was.
int post_to_news_clubs(NEWS_ITEM& item, STAFF* player) {
  if (!news_services.news_clubs) return 0;
  CLUB* clubs[NEWS_CLUB_CAPACITY] = {};
  const int count = news_services.news_clubs(player, NEWS_CLUB_FLAGS, clubs, NEWS_CLUB_CAPACITY);
  int posted = 0;
  for (int i = 0; i < count && i < NEWS_CLUB_CAPACITY; ++i) posted |= post_to_club(item, clubs[i]);
  return posted;
}

// ---- 4033 ----

int system_change_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  char text[5000];
  if (item.parameters[0]) {
    lang_format(text, full ? "FIFA have announced that due to legal difficulties with the existing transfer "
                             "regulations within the European Union the existing transfer system has been "
                             "modified.\n\nFIFA believe that these changes will result in an improved and fairer "
                             "transfer system for both players and clubs."
                           : "FIFA announce transfer system change");
  } else {
    lang_format(text, full ? "Several media sources are reporting news of feverish contract negotiations at "
                             "professional clubs across the globe.\n\nClubs are trying to persuade their star "
                             "players to sign new deals before the new transfer system is in place.\n\nThose "
                             "players who do so will be unable to leave the club under the new regulations until "
                             "their contract has expired."
                           : "Clubs desperate to renew contracts");
  }
  out.set_text(text);
  return 1;
}

// ---- 4034 ----

int insurance_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  news_words::ITEM_RECORDS records(item);
  TEXT_NAME club = club_text_name(records.optional_club(5), false);
  if (!records.valid()) return 0;
  char text[TEXT_SIZE];
  if (!full) {
    PERSON_TEXT player = person_text(item, 0, HEADLINE_STYLE);
    lang_format(text, "{}<%s - Club Name Short (eg. Arsenal)>{} compensated for loss of <%s - Player Name Short>",
                club.grammar, club.grammar, club.text, player.text);
    set_text(out, text, {}, {&player}, LINK_PROFILE);
    return 1;
  }
  PERSON_TEXT player = person_text(item, 0, FULL_STYLE);
  char amount[CASH_TEXT_MINIMUM + 25];
  cash_format(amount, sizeof amount, cash_convert(item.parameters[4], CASH_FLAGS), CASH_FLAGS);
  lang_format(text,
              "{}<%s - Club Name Short (eg. Liverpool)>{} have received an insurance payout of <%s - Cash Amount "
              "(eg. \xA3" "20,000,000)> due to the premature retirement of <%s - Player Name Short>{} due to injury.",
              club.grammar, club.grammar, PERSON_GRAMMAR, club.text, amount, player.text);  // £ pound sign
  set_text(out, text, {&club}, {&player}, LINK_PROFILE);
  return 1;
}

}  // namespace

int news_scout_watching(STAFF* player, CLUB* scouting_club) {
  if (!is_player(player) || !player->club || !scouting_club) return 0;
  NEWS_ITEM item(SCOUT_WATCHING);
  const int32_t choice = utils_random(3);
  put_person(item, 0, player);
  item.parameters[4] = scouting_club->id;
  item.parameters[5] = player->club->id;
  item.parameters[6] = choice;
  if (!club_key_nation(scouting_club) || !fit_and_selected(player)) return 0;
  return post_to_club(item, player->club);
}

int news_transfer_speculation_dismissed(STAFF* player, CLUB* club, STAFF* chairman, int32_t interested_club) {
  if (!is_player(player) || !club) return 0;
  NEWS_ITEM item(TALK_DISMISSED);
  put_person(item, 0, player);
  item.parameters[4] = interested_club;
  item.parameters[5] = club->id;
  item.parameters[6] = utils_random(3);
  item.parameters[7] = -1;
  if (chairman_quoted(chairman, player)) put_person(item, 7, chairman);
  if (player->player->world_reputation > WORLD_NEWS_REPUTATION) return news_store ? news_store->post_to_all(&item) : 0;
  return post_to_news_clubs(item, player);
}

int news_transfer_system_change(int in_force) {
  if (!news_store) return 0;
  NEWS_ITEM item(SYSTEM_CHANGE);
  item.parameters[0] = in_force ? 1 : 0;
  return news_store->post_to_all(&item);
}

int news_insurance_payout(CLUB* club, STAFF* player, int32_t amount) {
  if (!club || !player) return 0;
  NEWS_ITEM item(INSURANCE_PAYOUT);
  put_person(item, 0, player);
  item.parameters[4] = amount;
  item.parameters[5] = club->id;
  return post_to_club(item, club);
}

void news_register_transfer_event_texts() {
  news_set_text_builder(SCOUT_WATCHING, scout_watching_text);
  news_set_text_builder(TALK_DISMISSED, talk_dismissed_text);
  news_set_text_builder(SYSTEM_CHANGE, system_change_text);
  news_set_text_builder(INSURANCE_PAYOUT, insurance_text);
}
