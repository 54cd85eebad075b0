// The text of news type 2001: a player back in light or full training after an injury, an
// illness, a treatment or a leave of absence. Parameters: 0 stage (0 light, 1 full training),
// 1 injury type, 2 staff id, 3-5 his name ids (-1 none), 6/7 day and year of his birth, 8 days
// still to full training (light training), 9 the outcome of a treatment or leave (-1 none),
// 10 his mood about it (-1, 0 or 1).
#include "code/database/db_tables.h"
#include "code/database/people_names.h"
#include "code/database/record_utils.h"
#include "code/fitness/injury_manager.h"
#include "code/fitness/injury_types.h"
#include "code/news/news_item.h"
#include "code/news/news_rule_helpers.h"
#include "code/news/news_text.h"
#include "framework/comp_text.h"
#include "framework/lang_format.h"

namespace {

constexpr int TEXT = 2000;
constexpr int NAME = 105;
constexpr int PHRASE = 50;

struct RETURN {
  int stage = 0;
  int type = 0;
  STAFF* player = nullptr;
  int32_t days = 0;
  int32_t outcome = -1;
  int32_t mood = 0;
  bool same_person = false;
  char name[NAME] = "";
  char surname[NAME] = "";
};

bool read_return(const NEWS_ITEM& item, RETURN& in) {
  auto p = [&item](int k) -> int32_t { return item.parameters[k]; };
  in.stage = p(0);
  in.type = p(1);
  if ((in.stage != 0 && in.stage != 1) || !injury_type_valid(in.type)) return false;
  in.player = news_rule::staff_at(p(2));
  if (!in.player) return false;
  in.days = p(8);
  in.outcome = p(9);
  in.mood = p(10);
  const DATE birth = news_rule::date_at(item, 6, 7);
  in.same_person = staff_name_matches(in.player, p(3), p(4), p(5), &birth);
  name_from_indexes(p(3), p(4), p(5), in.name, NAME, 1, p(2));
  name_from_indexes(p(3), p(4), p(5), in.surname, NAME, 5, p(2));
  return true;
}

// The injury as the texts name it: the type itself for the upper body, else its body area.
int injury_phrase(int type, char* phrase) {
  const int area = injury_type_row(type).area;
  if (area == AREA_UPPER_BODY) {
    injury_name_text(type, phrase, PHRASE, 0);
    return injury_name_grammar(type);
  }
  return body_area_text(area, phrase, PHRASE);
}

const char* full_treatment(const RETURN& in) {
  switch (in.type) {
    case INJURY_FAITH_HEALING:
      if (in.mood == -1)
        return "<%s - Player Name> has resumed training having completed his course of faith healing sessions.\n\nHe "
               "appears less than impressed with the effect of his time with the faith healer and has indicated that "
               "he doesn't believe further sessions would help with his injury.";
      if (in.mood == 1)
        return "<%s - Player Name> has resumed training having completed his course of faith healing sessions.\n\nHe "
               "has expressed his surprise at the effectiveness of the course and has indicated that should he suffer "
               "any serious injuries in the future he would like to attend further sessions.";
      if (in.outcome != 0)
        return "<%s - Player Name> has resumed training having completed his course of faith healing sessions.\n\nHe "
               "has indicated that he feels the sessions have helped him considerably.";
      return "<%s - Player Name> has resumed training having completed his course of faith healing sessions.\n\nHe has "
             "indicated that he feels the sessions did very little in helping with his injury.";
    case INJURY_SURGERY:
      if (in.outcome != 2)
        return "<%s - Player Name> has completed his physiotherapy and is now back in full training.\n\nHis "
               "physiotherapist indicated that he feels the player may still have problems with this injury.";
      return "<%s - Player Name> has completed his physiotherapy and is now back in full training.";
    case INJURY_RADIOTHERAPY:
      return "<%s - Player Name> has resumed training having successfully completed his course of radiotherapy "
             "sessions.\n\nThe doctors have indicated that the cancer is in full remission and will hopefully not "
             "trouble him again in the future.";
    default:
      if (in.outcome == 2)
        return "<%s - Player Name> has returned from his holiday and will resume training immediately.\n\nHe appears "
               "to be in a much more relaxed frame of mind after his time off.";
      return "<%s - Player Name> has returned from his holiday and will resume training immediately.";
  }
}

const char* light_treatment(int type) {
  switch (type) {
    case INJURY_FAITH_HEALING:
      return "<%s - Player Name> has resumed light training having completed his course of faith healing sessions.";
    case INJURY_PHYSIOTHERAPY:
      return "<%s - Player Name> has resumed light training following on from the completion of his initial "
             "physiotherapy course.";
    case INJURY_SURGERY:
      return "<%s - Player Name> has started physiotherapy after the successful completion of his surgery.\n\nIt is "
             "still too early to tell if this surgery was a complete success.";
    case INJURY_RADIOTHERAPY:
      return "<%s - Player Name> has resumed light training having successfully completed his course of radiotherapy "
             "sessions.\n\nThe doctors have indicated that the cancer is in full remission and will hopefully not "
             "trouble him again in the future.";
    default: return "<%s - Player Name> has returned from his holiday and will resume training immediately.";
  }
}

const char* illness(int type, int stage) {
  if (stage == 1) {
    switch (type) {
      case INJURY_COLD: return "<%s - Player Name> has begun full training following his cold.";
      case INJURY_FLU: return "<%s - Player Name> has begun full training following his case of flu.";
      case INJURY_VIRUS: return "<%s - Player Name> has begun full training following his virus infection.";
      default: return "<%s - Player Name> has begun full training following his case of food poisoning.";
    }
  }
  switch (type) {
    case INJURY_COLD: return "<%s - Player Name> has resumed light training following his cold. ";
    case INJURY_FLU: return "<%s - Player Name> has resumed light training following his case of flu. ";
    case INJURY_VIRUS: return "<%s - Player Name> has resumed light training following his virus infection. ";
    default: return "<%s - Player Name> has resumed light training following his case of food poisoning. ";
  }
}

void body(const RETURN& in, char* text) {
  const int area = injury_type_row(in.type).area;
  if (area == AREA_REHABILITATION && in.stage == 1 && in.type == INJURY_PHYSIOTHERAPY) {
    if (in.outcome != 0) {
      lang_format(text, TEXT,
                  "<%s - Player Name> has resumed training following on from the completion of his initial physiotherapy "
                  "course.\n\nThe specialist who treated him has high hopes that <%s - Player Name Short> is now fully "
                  "recovered from his injury.",
                  in.name, in.surname);
    } else {
      lang_format(text, TEXT,
                  "<%s - Player Name> has resumed training following on from the completion of his initial physiotherapy "
                  "course.",
                  in.name);
    }
  } else if (area == AREA_REHABILITATION) {
    lang_format(text, TEXT, in.stage == 1 ? full_treatment(in) : light_treatment(in.type), in.name);
  } else if (area == AREA_INTERNAL) {
    lang_format(text, TEXT, illness(in.type, in.stage), in.name);
  } else {
    char phrase[PHRASE] = "";
    const int g = injury_phrase(in.type, phrase);
    lang_format(text, TEXT,
                in.stage == 1
                    ? "<%s - Player Name> has begun full training following his {}<%s - injury name(e.g.foot injury)>{}."
                    : "<%s - Player Name> has resumed light training following his {}<%s - Injury name(e.g.foot injury)>{}. ",
                g, g, in.name, phrase);
  }
}

int return_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  RETURN in;
  if (!read_return(item, in)) return 0;
  char text[TEXT];
  if (!full) {
    lang_format(text,
                in.stage == 1 ? "<%s - Player Name> resumes full training" : "<%s - Player Name> resumes light training",
                in.surname);
    out.set_text(text);
    if (in.same_person) out.add_link(in.surname, LINK_PERSON, in.player);
    return 1;
  }
  body(in, text);
  out.set_text(text);
  if (in.stage == 0 && injury_type_row(in.type).area != AREA_REHABILITATION) {
    char length[PHRASE] = "", more[TEXT];
    time_length_text(in.days, length, sizeof length, 1);
    lang_format(more, "\n\nHe is expected to be back in full training in <%s time period (e.g. a few weeks)>. ", length);
    out.append_text(more);
  }
  if (in.same_person) out.add_link(in.name, LINK_PERSON, in.player);
  return 1;
}

}  // namespace

void injury_register_news_texts() { news_set_text_builder(2001, return_text); }
