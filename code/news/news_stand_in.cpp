// The stand-in for an action button whose module has not filled its entry: a No/Yes question to
// the manager, and on Yes the computer's answer as for a manager on holiday.
#include "code/news/news_stand_in.h"

#include "code/database/club_names.h"
#include "code/database/db_tables.h"
#include "code/database/named_indexes.h"
#include "code/database/people_names.h"
#include "code/game/hooks.h"
#include "code/news/news.h"
#include "code/news/news_actions.h"
#include "code/news/news_managers.h"
#include "code/news/news_rule_helpers.h"
#include "code/news/news_rules.h"
#include "code/news/news_services.h"
#include "framework/lang_format.h"

using namespace news_rule;

namespace {
constexpr int32_t NEWS_CUP_BYE = 40;
constexpr int32_t BYE_ACCEPTED = 2;
constexpr int32_t BYE_REJECTED = 3;
constexpr intptr_t ANSWER_YES = 2;

// The item each human manager's open question is about (0 none).
int32_t pending_item[NEWS_MANAGERS];

constexpr int TEXT_SIZE = 400;

void date_text(const DATE& date, char* out, int size) {
  date.format_long_with_weekday(out, static_cast<uint16_t>(size), 255);
}

// 6: the proposing club and the date of the match.
void friendly_question(const NEWS_ITEM& item, char* out, int size) {
  CLUB* proposer = club_at(item.parameters[2]);
  char date[100];
  date_text(date_at(item, 3, 4), date, sizeof date);
  int8_t gender = proposer ? proposer->short_name_gender : 0;
  lang_format(out, size, "Accept the invitation to a friendly match with {}<%s - club>{} on {}<%s - date> ?",
              gender, gender, 100, proposer ? proposer->short_name : "", date);
}

// 9: the tournament's name and its first day.
void tournament_question(const NEWS_ITEM& item, char* out, int size) {
  DATE start = date_at(item, 5, 6);
  const char* name = "";
  const NEWS_SERVICES& s = news_services;
  if (s.friendly_tournament_entry && s.friendly_tournament_name) {
    if (const FRIENDLY_TOURNAMENT* entry = s.friendly_tournament_entry(byte_at(item, 2), start)) {
      if (const char* entry_name = s.friendly_tournament_name(entry)) name = entry_name;
    }
  }
  char date[100];
  date_text(start, date, sizeof date);
  lang_format(out, size, "Accept the invitation to the <%s - competition> tournament starting on {}<%s - date> ?",
              100, name, date);
}

// 22: the Inter-toto Cup.
void intertoto_question(char* out, int size) {
  int32_t id = named_index::INTER_TOTO_CUP;
  const CLUB_COMP* cup = id >= 0 && id < db_comp_count ? &db_club_comps[id] : nullptr;
  int8_t gender = cup ? cup->short_name_gender : 0;
  lang_format(out, size, "Apply for the one English {}<%s - competition>{} place ?", gender, gender,
              cup ? cup->short_name : "");
}

// 40: the FA Cup's fifth round.
void cup_bye_question(char* out, int size) {
  int32_t id = named_index::ENGLISH_FA_CUP;
  const CLUB_COMP* cup = id >= 0 && id < db_comp_count ? &db_club_comps[id] : nullptr;
  int8_t gender = cup ? cup->short_name_gender : 0;
  lang_format(out, size, "Enter the {}<%s - competition>{} at fifth round ?", gender, gender,
              cup ? cup->short_name : "");
}

void question_of(const NEWS_ITEM& item, char* out, int size) {
  switch (item.type_id) {
    case NEWS_CUP_BYE:
      return cup_bye_question(out, size);
    case 6:
      return friendly_question(item, out, size);
    case 9:
      return tournament_question(item, out, size);
    case 22:
      return intertoto_question(out, size);
    default:
      lang_format(out, size, "Leave the decision to your assistant manager ?");
  }
}

// The question's title colours: the manager's club kit, else his national side's, else the
// set-up colours.
void title_colours(const STAFF* reader, uint16_t& fore, uint16_t& back) {
  const CLUB* side = reader->club ? reader->club : reader->national_side;
  if (side && club_kit_colours(side, 1, &fore, &back)) return;
  fore = game_hooks.setup_text_colour(1);
  back = game_hooks.setup_text_colour(0);
}

// The computer answers the item for the reader's club and then his national side, as for a
// manager on holiday; a media question, which the computer leaves to the manager, is closed.
void answer_for(STAFF* reader, int32_t id) {
  NEWS_ITEM item;
  if (!news_store->find_item(reader, id, &item)) return;
  news_follow_up(&item, reader, reader->club);
  if (reader->national_side && news_store->find_item(reader, id, &item)) {
    news_follow_up(&item, reader, reader->national_side);
  }
  if (!news_store->find_item(reader, id, &item) || news_action_weight(item, reader) != NEWS_ANSWER_REQUIRED) return;
  int k = news_media_answer_parameter(item.type_id);
  if (k >= 0) news_store->set_item_parameter(reader, id, k, 1);
}
}  // namespace

void news_stand_in_answer(STAFF* reader, int32_t item_id) {
  int h = news_manager_index(reader);
  NEWS_ITEM item;
  if (h < 0 || !news_store || !news_store->find_item(reader, item_id, &item)) return;
  char title[200] = "", subtitle[100], text[TEXT_SIZE];
  staff_name(reader, title, sizeof title, 1);
  question_of(item, text, sizeof text);
  uint16_t fore, back;
  title_colours(reader, fore, back);
  pending_item[h] = item_id;
  game_hooks.file_screens_open_message(title, lang_format(subtitle, "Please Confirm"), text, 1, fore, back,
                                       NEWS_STAND_IN_PURPOSE);
}

void news_stand_in_view_draw(STAFF* reader, int32_t item_id) {
  NEWS_ITEM item;
  if (!news_store || !news_store->find_item(reader, item_id, &item)) return;
  int32_t comp = item.parameters[0];
  if (comp < 0 || comp >= db_comp_count) return;
  game_hooks.comp_screens_open_competition_stage(&db_club_comps[comp], static_cast<int8_t>(byte_at(item, 4)),
                                                 word_at(item, 5));
}

bool news_stand_in_answered(STAFF* reader, int32_t purpose, intptr_t answer) {
  if (purpose != NEWS_STAND_IN_PURPOSE) return false;
  int h = news_manager_index(reader);
  if (h < 0) return true;
  int32_t id = pending_item[h];
  pending_item[h] = 0;
  NEWS_ITEM item;
  if (id != 0 && news_store && news_store->find_item(reader, id, &item) && item.type_id == NEWS_CUP_BYE) {
    // The offer is the manager's own question: Yes takes the entry, No turns it down.
    const bool accepted = answer == ANSWER_YES;
    if (news_services.fa_cup_bye_answer) news_services.fa_cup_bye_answer(accepted);
    news_store->set_item_parameter(reader, id, 0, accepted ? BYE_ACCEPTED : BYE_REJECTED);
    return true;
  }
  if (answer == ANSWER_YES && id != 0 && news_store) answer_for(reader, id);
  return true;
}

void news_stand_in_reset() {
  for (int32_t& id : pending_item) id = 0;
}
