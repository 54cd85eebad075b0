// News 3049, a player's complaint to the Player Status Committee: filed, dismissed, upheld or
// withdrawn. Parameters: 0-3 the player, 4 the club complained against, 5 his club then (-1 none),
// 6 the reason, 7 the flag, 8 his club's nation (-1 none), 9 the stage. The texts are put together
// from their translated parts around the names.
#include <cstring>
#include <initializer_list>

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/disputes/dispute_manager.h"
#include "code/news/news.h"
#include "code/news/news_event_parts.h"
#include "code/news/news_item.h"
#include "code/news/news_text.h"
#include "framework/comp_text.h"
#include "framework/lang_format.h"

using namespace news_event;

namespace {
constexpr int32_t DISPUTE_NEWS = 3049;
constexpr int16_t FAMOUS = 7501;

TEXT_PART w(const char* words) { return tr(words); }
TEXT_PART n(const char* name) { return as_is(name); }

void headline(char* out, int32_t stage, const char* player, const char* club) {
  switch (stage) {
    case DISPUTE_FILED: join(out, {n(player), w(" attempts to tear up his contract")}); break;
    case DISPUTE_DISMISSED: join(out, {n(player), w(" told to remain at "), n(club)}); break;
    case DISPUTE_WITHDRAWN: join(out, {n(player), w(" withdraws complaint about "), n(club)}); break;
    default: join(out, {n(player), w(" free to leave "), n(club)}); break;
  }
}

void body(char* out, int32_t stage, int32_t reason, const char* player, const char* club) {
  constexpr const char* committee_upheld =
      "The Player Status Committee has after much deliberation upheld the allegations brought against ";
  switch (stage) {
    case DISPUTE_FILED: {
      char cause[TEXT_SIZE];
      if (reason == DISPUTE_BLOCKED_MOVE) join(cause, {n(club), w(" blocked his move away from the club.")});
      else if (reason == DISPUTE_WAGES) join(cause, {n(club), w(" refused to up his wages to a reasonable level.")});
      else if (reason == DISPUTE_MISTREATED) join(cause, {w("being mistreated by "), n(club), n(".")});
      else join(cause, {w("the "), n(club), w(" manager's recent verbal attack on him.")});
      join(out, {n(player),
                 w(" has indicated to the press that he has filed a complaint with the Player Status Committee after "),
                 n(cause), n("\n\n"),
                 w("He plans to terminate his contract under the 'Sporting Just Cause' clause in the new transfer regulations.")});
      break;
    }
    case DISPUTE_DISMISSED:
      join(out, {w("The Player Status Committee has after much deliberation dismissed the allegations brought against "),
                 n(club), w(" by "), n(player), n("."), n("\n\n"), w("The player will remain bound under his contract.")});
      break;
    case DISPUTE_WITHDRAWN:
      join(out, {n(player),
                 w(" has withdrawn his complaint to the Player Status Comittee, indicating that he is now happy to remain as a player at "),
                 n(club), n("."), n("\n\n"), w("He apologises for wasting the committee's valuable time.")});
      break;
    default:
      join(out, {w(committee_upheld), n(club), w(" by "), n(player), n("."), n("\n\n"),
                 w("The player has been released from his contract.")});
      break;
  }
}

int dispute_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  PERSON_TEXT player = person_text(item, 0, full ? FULL_STYLE : HEADLINE_STYLE);
  // The club's link only for a club of the table (the last record excluded).
  const int32_t club_id = item.parameters[4];
  TEXT_NAME club = club_text_name(club_id >= 0 && club_id < db_club_count - 1 ? &db_clubs[club_id] : nullptr, full != 0);
  char text[TEXT_SIZE];
  if (full) body(text, item.parameters[9], item.parameters[6], player.text, club.text);
  else headline(text, item.parameters[9], player.text, club.text);
  set_text(out, text, {&club}, {&player}, LINK_PROFILE_PAGE_3);
  return 1;
}
}  // namespace

void dispute_post_news(STAFF* player, CLUB* club, int stage, int reason, int flag) {
  if (!player || !player->club || !player->player || !club || !news_store) return;
  NEWS_ITEM item(DISPUTE_NEWS, 0);
  put_person(item, 0, player);
  item.parameters[4] = club->id;
  item.parameters[5] = player->club->id;
  item.parameters[6] = reason;
  item.parameters[7] = flag;
  NATION* club_nation = player->club->nation;
  item.parameters[8] = club_nation ? club_nation->id : -1;
  item.parameters[9] = stage;
  if (player->player->world_reputation >= FAMOUS) {
    news_store->post_to_all(&item);
    return;
  }
  if (club_nation) news_store->post_to_nation(&item, club_nation);
  if (player->nation && player->nation != club_nation) news_store->post_to_nation(&item, player->nation);
}

void dispute_register_texts() { news_set_text_builder(DISPUTE_NEWS, dispute_text); }
