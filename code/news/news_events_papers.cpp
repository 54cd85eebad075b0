// The newspaper stories: what a player told a local or national newspaper about himself, his club
// and his manager. Each is posted to the club given, only while a human manager runs it.
//   0-3 the player, 4 the club, 5 the newspaper (1 local, 2 national), 6-9 the club's manager;
//   3041: 10 the beaten club, 11 the matches the club went without a win
//   3042: 10 the text's choice (0 the honour of playing for the club)
//   3043: 10 the award
#include <cstdio>

#include "code/database/db_tables.h"
#include "code/news/news_event_parts.h"
#include "code/news/news_events.h"
#include "code/news/news_item.h"
#include "code/news/news_text.h"
#include "code/news/news_text_parts.h"
#include "framework/comp_text.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/utils.h"

using namespace news_event;

namespace {

constexpr int32_t THANKS_MANAGER = 3038;
constexpr int32_t ECSTATIC = 3041;
constexpr int32_t PLEASED_WITH_CHANCE = 3042;
constexpr int32_t CREDITS_MANAGER = 3043;
constexpr int LOCAL_PAPER = 1;
constexpr int NATIONAL_PAPER = 2;
constexpr int LOCAL_REPUTATION_LIMIT = 7251;  // from here the national papers take the story
constexpr int MODEST_CLUB_LIMIT = 6251;       // below it a young player is honoured to play there
constexpr int PAPER_GRAMMAR = 0;

// The story's item with the shared parameters, or false when the player or the club lacks what
// the stories need.
bool story_item(NEWS_ITEM& item, STAFF* player, CLUB* club) {
  if (!is_player(player) || !player->nation || !club || !club->nation || !club->stadium || !club->stadium->city ||
      !club->manager) {
    return false;
  }
  put_person(item, 0, player);
  item.parameters[4] = club->id;
  item.parameters[5] = player->player->current_reputation < LOCAL_REPUTATION_LIMIT ? LOCAL_PAPER : NATIONAL_PAPER;
  put_person(item, 6, club->manager);
  return true;
}

// The names every story shows.
struct STORY {
  PERSON_TEXT player, manager;
  CLUB* club = nullptr;
  bool local = true;
};

bool read_story(const NEWS_ITEM& item, int full, STORY& story) {
  news_words::ITEM_RECORDS records(item);
  story.club = records.club(4);
  if (!records.valid()) return false;
  story.player = person_text(item, 0, full ? FULL_STYLE : HEADLINE_STYLE);
  story.manager = person_text(item, 6, FULL_STYLE);
  story.local = item.parameters[5] == LOCAL_PAPER;
  return true;
}

int headline(const STORY& story, const char* words, COMP_TEXT& out) {
  char text[TEXT_SIZE];
  lang_format(text, words, story.player.text);
  set_text(out, text, {}, {&story.player}, LINK_PROFILE_PAGE_3);
  return 1;
}

int thanks_manager_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  STORY story;
  if (!read_story(item, full, story)) return 0;
  if (!full) return headline(story, "<%s - Player Name> thanks boss", out);
  PAPER_WORDS paper(story.local ? "local<%s - COMMENT: local newspaper>" : "national<%s - COMMENT: national newspaper>");
  char text[TEXT_SIZE];
  lang_format(text,
              "<%s - Player Name>{} has told the {}<%s - Paper type (either national or local)>{} press that he "
              "believes his wonderful form this season is due to the effect <%s - Manager Name>{} has had on his "
              "career.",
              PERSON_GRAMMAR, PAPER_GRAMMAR, PAPER_GRAMMAR, PERSON_GRAMMAR, story.player.text, paper.text,
              story.manager.text);
  set_text(out, text, {}, {&story.player}, LINK_PROFILE_PAGE_3);
  return 1;
}

int ecstatic_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  STORY story;
  if (!read_story(item, full, story)) return 0;
  news_words::ITEM_RECORDS records(item);
  CLUB* beaten = records.club(10);
  if (!records.valid()) return 0;
  if (!full) return headline(story, "<%s - Player Name> ecstatic at turn of fortune", out);
  PAPER_WORDS paper(story.local ? "A local newspaper<%s - COMMENT: A local newspaper>"
                                : "A national newspaper<%s - COMMENT: A national newspaper>");
  TEXT_NAME club = club_text_name(story.club, true), club_short = club_text_name(story.club, false),
            opponent = club_text_name(beaten, false);
  char matches[20];
  std::snprintf(matches, sizeof matches, "%d", static_cast<int>(item.parameters[11]));
  char text[TEXT_SIZE];
  lang_format(text,
              "<%s - Paper type (either national or local)> has reported that {}<%s - Club Name 1 (eg. West "
              "Ham)>{s} <%s - Player Name> was ecstatic at the change of fortunes for his club.\n\n{}<%s - Club "
              "Name 2 (eg. West Ham)>{} hadn't won in <%s - Number of Matches (eg. 4)> matches before their recent "
              "victory over {}<%s - Club Name (eg. Manchester United)>{}.",
              club.grammar, club.grammar, club_short.grammar, club_short.grammar, opponent.grammar, opponent.grammar,
              paper.text, club.text, story.player.text, club_short.text, matches, opponent.text);
  set_text(out, text, {&club_short, &club, &opponent}, {&story.player}, LINK_PROFILE_PAGE_3);
  return 1;
}

int pleased_with_chance_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  STORY story;
  if (!read_story(item, full, story)) return 0;
  if (!full) return headline(story, "<%s - Player Name> pleased to have his chance", out);
  PAPER_WORDS paper(story.local ? "a local newspaper<%s - COMMENT: A local newspaper>"
                                : "a national newspaper<%s - COMMENT: A national newspaper>");
  TEXT_NAME club = club_text_name(story.club, true), club_short = club_text_name(story.club, false);
  char text[TEXT_SIZE];
  if (item.parameters[10] != 0) {
    lang_format(text,
                "{}<%s - Club Name (eg. Brighton)>{s} <%s - Player Name> has told <%s - Paper type (eg. local paper> "
                "he is delighted that manager <%s - Manager Name> has shown faith in him by calling him up into the "
                "first team.\n\nHe hopes that he can repay this faith during the season.",
                club.grammar, club.grammar, club.text, story.player.text, paper.text, story.manager.text);
  } else {
    lang_format(text,
                "{}<%s - Club Name 1 (eg. Brighton)>{s} <%s - Player Name> has told <%s - Paper type (eg. local "
                "paper> the he really enjoyed his chance in the first team.\n\nHe is also quoted as saying that it "
                "was a true honour to play for a club of {}<%s - Club Name 2 (eg. Brighton)>{s} stature.",
                club.grammar, club.grammar, club_short.grammar, club_short.grammar, club.text, story.player.text,
                paper.text, club_short.text);
  }
  set_text(out, text, {&club_short, &club}, {&story.player}, LINK_PROFILE_PAGE_3);
  return 1;
}

int credits_manager_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  STORY story;
  if (!read_story(item, full, story)) return 0;
  const int32_t award_id = item.parameters[10];
  if (award_id < 0 || award_id >= db_staff_comp_count || !db_staff_comps) {
    ERROR_REPORT();
    return 0;
  }
  if (!full) return headline(story, "<%s - Player Name> acknowledges his manager's contribution", out);
  const STAFF_COMP& award = db_staff_comps[award_id];
  PAPER_WORDS paper(story.local ? "a local newspaper<%s - COMMENT: A local newspaper>"
                                : "a national newspaper<%s - COMMENT: A national newspaper>");
  TEXT_NAME club = club_text_name(story.club, true);
  char text[TEXT_SIZE];
  lang_format(text,
              "{}<%s - Club Name (eg. Brighton)>{s} <%s - Player Name> has indicated in {}<%s - Paper Name>{} that "
              "his manager <%s - Manager Name> was a key reason for the consistent form that recently won him the "
              "{}<%s - Award Name (eg. Player of the Year)>{} award.",
              club.grammar, club.grammar, PAPER_GRAMMAR, PAPER_GRAMMAR, award.name_gender, award.name_gender,
              club.text, story.player.text, paper.text, story.manager.text, award.name);
  set_text(out, text, {&club}, {&story.player}, LINK_PROFILE_PAGE_3);
  return 1;
}

}  // namespace

int news_player_thanks_manager(STAFF* player, CLUB* club) {
  NEWS_ITEM item(THANKS_MANAGER);
  return story_item(item, player, club) ? post_to_club(item, club) : 0;
}

int news_player_ecstatic(STAFF* player, CLUB* club, CLUB* opponent, int32_t matches_without_win) {
  NEWS_ITEM item(ECSTATIC);
  if (!opponent || !story_item(item, player, club)) return 0;
  item.parameters[10] = opponent->id;
  item.parameters[11] = matches_without_win;
  return post_to_club(item, club);
}

int news_player_pleased_with_chance(STAFF* player, CLUB* club) {
  NEWS_ITEM item(PLEASED_WITH_CHANCE);
  if (!story_item(item, player, club)) return 0;
  item.parameters[10] = club->reputation < MODEST_CLUB_LIMIT ? 0 : utils_random(2);
  return post_to_club(item, club);
}

int news_club_staff_story(STAFF* player, CLUB* club, STAFF_COMP* award) {
  NEWS_ITEM item(CREDITS_MANAGER);
  if (!award || !story_item(item, player, club)) return 0;
  item.parameters[10] = award->id;
  return post_to_club(item, club);
}

void news_register_newspaper_event_texts() {
  news_set_text_builder(THANKS_MANAGER, thanks_manager_text);
  news_set_text_builder(ECSTATIC, ecstatic_text);
  news_set_text_builder(PLEASED_WITH_CHANCE, pleased_with_chance_text);
  news_set_text_builder(CREDITS_MANAGER, credits_manager_text);
}
