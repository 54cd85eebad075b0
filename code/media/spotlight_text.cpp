// The words of a club in the spotlight (3039), made each time the item is shown: its cells read
// into names for the reader, the headline, the body (story, extra paragraph, reply) and its links.
#include "code/media/spotlight_text.h"

#include <cstdint>
#include <cstdio>

#include "code/club/cash.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/media/story_texts.h"
#include "code/media/story_words.h"
#include "code/news/news_item.h"
#include "code/news/news_rule_helpers.h"
#include "code/news/news_services.h"
#include "code/news/news_text.h"
#include "code/news/news_text_parts.h"
#include "code/text/nation_adjectives.h"
#include "framework/comp_text.h"

namespace media {

namespace {

using news_event::FULL_STYLE;
using news_event::HEADLINE_STYLE;
using news_event::LINK_PROFILE;

constexpr int32_t LINK_COMPETITION = 2000;
constexpr int32_t LINK_MATCH = 2003;
constexpr int32_t LINK_CLUB = 2005;
constexpr int FIRST_ADJECTIVE_KIND = 22;
constexpr int ADJECTIVE_KINDS = 10;  // kinds 22 to 31

// The cells of the item.
constexpr int VARIANT = 1, OUTLET_TYPE = 2, CLUB_CELL = 4, BOLD = 5, CAUTIOUS = 6, COMPETITION = 7, SITUATION = 9,
              REPLY = 10, MANAGER = 11, PERSON = 15, RESULT_FLAG = 19, RESULT = 20;
// The cells after the result block (or after cell 19 without one), from k.
constexpr int RUN = 0, HOLDER = 1, HOSTS = 2, MONEY = 4, PERSON_CLUB = 5, PERSON_JOB = 6, CAPS = 7, SHOOT_OUT = 8,
              OUTLET = 9;

}  // namespace

SPOTLIGHT_TEXT::SPOTLIGHT_TEXT(const NEWS_ITEM& item, const STAFF* reader) : item_(item), reader_(reader) {
  auto at = [&](int k) -> int32_t { return k >= 0 && k < NEWS_PARAMETERS ? item_.parameters[k] : 0; };
  club_id = at(CLUB_CELL);
  club_ = news_rule::club_at(club_id);
  if (!club_) return;
  nation_ = club_->nation;
  variant = at(VARIANT);
  type_ = at(OUTLET_TYPE);
  code = at(SITUATION);
  reply_code = at(REPLY);
  bold_manager = at(BOLD) != 0;
  cautious_manager = at(CAUTIOUS) != 0;
  comp_ = comp_text_comp(at(COMPETITION));
  has_result = at(RESULT_FLAG) == 1;
  k_ = has_result ? RESULT + 11 : RESULT;
  if (has_result) {
    uint8_t cursor = RESULT;
    record_unpack_result(&item_, &cursor, &result_);
    goals_for = result_.goals_for;
    goals_against = result_.goals_against;
  }
  run = at(k_ + RUN);
  holder = at(k_ + HOLDER) == 1;
  // The outlet follows the shoot-out cell, which every item carries.
  outlet_ = at(k_ + OUTLET);
  has_person = at(PERSON) >= 0;
  const STAFF* viewer = reader_;
  viewer_is_manager = viewer && viewer->id == at(MANAGER);
  own_nation = media_words::same_nation(club_, viewer);
  // The featured person speaks by his club and job, as a former (international) player, or not.
  if (has_person && at(k_ + PERSON_CLUB) >= 0 && at(k_ + PERSON_JOB) >= 0) {
    speaker = SPEAKER_CLUB_JOB;
  } else if (has_person && at(k_ + CAPS) != 0) {
    speaker = SPEAKER_FORMER;
  }
  const NATION* hosts[2] = {news_rule::nation_at(at(k_ + HOSTS)), news_rule::nation_at(at(k_ + HOSTS + 1))};
  if (hosts[0] == nation_ || hosts[1] == nation_) {
    hosting = nation_ ? HOSTING_AT_HOME : HOSTING_NONE;
  } else if (hosts[0] && hosts[1]) {
    hosting = HOSTING_TWO;
  } else if (hosts[0] || hosts[1]) {
    hosting = HOSTING_ONE;
    if (!hosts[0]) hosts[0] = hosts[1];
  }
  for (int h = 0; h < 2; ++h) hosts_[h] = news_words::nation_text_name(const_cast<NATION*>(hosts[h]), false);
  read_names();
}

void SPOTLIGHT_TEXT::read_names() {
  auto at = [&](int k) -> int32_t { return k >= 0 && k < NEWS_PARAMETERS ? item_.parameters[k] : 0; };
  manager_ = news_event::person_text(item_, MANAGER, FULL_STYLE);
  if (has_person) {
    person_ = news_event::person_text(item_, PERSON, FULL_STYLE);
    person_short_ = news_event::person_text(item_, PERSON, HEADLINE_STYLE);
  }
  club_name_ = club_text_name(club_, false);
  comp_name_ = comp_text_name(comp_, true);
  nation_name_ = news_words::nation_text_name(const_cast<NATION*>(nation_), true);
  if (speaker == SPEAKER_CLUB_JOB) {
    speaker_club_ = club_text_name(news_rule::club_at(at(k_ + PERSON_CLUB)), false);
    uint8_t grammar = NEUTRAL_GRAMMAR;
    const char* job = job_name(at(k_ + PERSON_JOB), false, false, &grammar);
    std::snprintf(speaker_job_, sizeof speaker_job_, "%s", job ? job : "");
    for (char* c = speaker_job_; *c; ++c)
      if (*c >= 'A' && *c <= 'Z') *c = static_cast<char>(*c - 'A' + 'a');
    speaker_job_grammar_ = grammar;
  }
  if (has_result) {
    opponent_ = club_text_name(news_rule::club_at(result_.opponent_id), true);
    stage_ =
        news_words::fixture_text_name(comp_text_comp(result_.comp_id), result_.stage_code, result_.round_code, 1, true);
    media_words::score_text(score_, sizeof score_, goals_for, goals_against);
  }
  cash_format(cash_, sizeof cash_, cash_convert(at(k_ + MONEY), news_event::CASH_FLAGS), news_event::CASH_FLAGS);
  uint8_t gender = 0;
  media_outlet_phrase(club_, type_, outlet_, reader_, media_type_, sizeof media_type_, &gender);
  media_grammar_ = gender;
  for (int kind = 0; kind < ADJECTIVE_KINDS; ++kind)
    nation_adjective(nation_, adjectives_[kind], sizeof adjectives_[kind],
                     static_cast<uint8_t>(FIRST_ADJECTIVE_KIND + kind));
}

WORD SPOTLIGHT_TEXT::adjective(int kind) const {
  const int k = kind - FIRST_ADJECTIVE_KIND;
  return {k >= 0 && k < ADJECTIVE_KINDS ? adjectives_[k] : ""};
}

WORD SPOTLIGHT_TEXT::continent() const {
  const CONTINENT* c = nation_ ? nation_->continent : nullptr;
  if (!c) return {""};
  return {c->name, c->name_gender};
}

SCORE_WORDING SPOTLIGHT_TEXT::wording() const {
  const int margin = defeat() ? goals_against - goals_for : goals_for - goals_against;
  if (margin >= 4) return SCORE_HEAVY;
  if (goals_for + goals_against >= 6) return SCORE_THRILLING;
  return SCORE_PLAIN;
}

void SPOTLIGHT_TEXT::reply_is(const char* key) {
  if (story_template_seen) story_template_seen(key);
  lang_format(reply, sizeof reply, key);
}

// ---- headline ----

namespace {

const char* headline_key(const SPOTLIGHT_TEXT& s) {
  switch (s.code) {
    case 60:
      return "Discontent at {}<%s - Club Name (eg. Brighton)>{}";
    case 61:
      return "{}<%s - Club Name (eg. Brighton)>{} supporters fury";
    case 62:
      return "{}<%s - Club Name (eg. Brighton)>{} slump continues";
    case 63:
      return "{}<%s - Club Name (eg. Brighton)>{} struggling";
    case 64:
      return "{}<%s - Club Name>{} promotion bid collapsing ?";
    case 65:
      return s.has_person ? "<%s - Staff Name> writes off {}<%s - Club Name>{} chances"
                          : "Press write off {}<%s - Club Name>{} chances";
    case 66:
    case 68:
      return s.variant == 0 && s.has_person
                 ? "<%s - Staff Short Name> writes off {}<%s - Club Name (eg. Brighton)>{} chances"
                 : "Press write off {}<%s - Club Name (eg. Brighton)>{} chances";
    case 67:
      return "Boring {}<%s - Club Name (eg. Brighton)>{}";
    case 80:
      return "{}<%s - Club Name (eg. Brighton)>{} beaten";
    case 81:
      return "{}<%s - Club Name (eg. Everton)>{} halt slide";
    case 82:
      return "<%s - Player Name> denied decent service ?";
    case 90:
      return (s.club_id + 90 * s.variant) % 2 == 0 ? "Pundit tips {}<%s - Club Name>{} for glory"
                                                   : "Press tip {}<%s - Club Name>{} as contenders";
    case 91:
      return "{}<%s - Club Name (eg. Brighton)>{} expected to challenge";
    case 92:
      switch ((s.club_id + s.variant) % 3) {
        case 0:
          return "{}<%s - Club Name (eg. Brighton)>{} make their mark on {}<%s - continent eg Europe>{}";
        case 1:
          return "{}<%s - Club Name (eg. Brighton)>{} tipped for glory";
        default:
          return "{}<%s - Club Name (eg. Brighton)>{} fly the flag";
      }
    case 93:
      return s.has_person ? "<%s - Staff Name> tips {}<%s - Club Name>{} for glory"
                          : "Press tip {}<%s - Club Name>{} for glory";
    case 94:
      return "{}<%s - Club Name (eg. Brighton)>{} march on";
    case 95:
      return "{}<%s - Club Name (eg. Brighton)>{} tipped for promotion";
    case 96:
      return "{}<%s - Club Name (eg. Brighton)>{} climbing to safety";
    case 97:
      return "{}<%s - Club Name>{} tipped as outsiders";
    case 98:
      return "{}<%s - Club Name>{} expected to last pace";
    case 99:
      return s.variant == 0 ? "{}<%s - Club Name>{} title challenge in spotlight"
                            : "Press discuss {}<%s - Club Name>{} title credentials";
    default:
      return "{}<%s - Club Name>{} in the spotlight";
  }
}

}  // namespace

void SPOTLIGHT_TEXT::headline(COMP_TEXT& out) {
  const char* key = headline_key(*this);
  char text[SPOTLIGHT_TEXT_SIZE];
  // Each headline names the featured person (by his short name, unlinked) first, or not at all.
  if (key[0] == '<') {
    story_format(text, sizeof text, key, person_short(), club());
  } else {
    story_format(text, sizeof text, key, club(), continent());
  }
  out.set_text(text);
  comp_text_add_links(&out, {&club_name_});
}

// ---- body ----

void SPOTLIGHT_TEXT::body(COMP_TEXT& out) {
  write_story();
  write_extra();
  write_reply();
  char text[3 * SPOTLIGHT_TEXT_SIZE];
  std::snprintf(text, sizeof text, "%s%s\n\n%s", story, story[0] ? extra : "", reply);
  out.set_text(text);
  add_body_links(out);
}

void SPOTLIGHT_TEXT::add_body_links(COMP_TEXT& out) const {
  news_event::link_person(out, person_, LINK_PROFILE);
  news_event::link_person(out, manager_, LINK_PROFILE);
  if (has_result) {
    if (news_services.match_is_fixture &&
        news_services.match_is_fixture(result_.match_number, result_.club_id, result_.opponent_id, result_.date))
      out.add_link(score_, LINK_MATCH, reinterpret_cast<void*>(static_cast<intptr_t>(result_.match_number)));
    comp_text_add_links(&out, {&opponent_});
  }
  news_event::link_person(out, person_, LINK_PROFILE);
  news_event::link_person(out, person_short_, LINK_PROFILE);
  const TEXT_NAME comp_short = comp_text_name(comp_, false);
  comp_text_add_links(&out, {&comp_name_, &comp_short});
  const TEXT_NAME club_long = club_text_name(club_, true);
  comp_text_add_links(&out, {&club_name_, &club_long});
  CLUB* side = nation_ ? nation_national_side(nation_) : nullptr;
  if (!side) return;
  const TEXT_NAME nation_short = news_words::nation_text_name(const_cast<NATION*>(nation_), false);
  comp_text_add_links(&out, {&nation_name_, &nation_short});
  for (const char* adjective : adjectives_)
    if (adjective[0]) out.add_link(adjective, LINK_CLUB, side);
}

// ---- the extra paragraphs: the shoot-out line and the winning result ----

void SPOTLIGHT_TEXT::write_extra() {
  extra[0] = 0;
  auto at = [&](int k) -> int32_t { return k >= 0 && k < NEWS_PARAMETERS ? item_.parameters[k] : 0; };
  if (code == 61 && has_result && !defeat()) {
    media_words::NAMES names;
    names.set(media_words::CLUB_NAME, club_name_.text, club_name_.grammar);
    media_words::shoot_out_sentence(extra, sizeof extra, at(k_ + SHOOT_OUT), names);
    return;
  }
  if (code != 92 || !has_result || goals_for <= goals_against) return;
  char win[32];
  std::snprintf(win, sizeof win, "%d-%d", goals_for, goals_against);
  const WORD score{win};
  const SCORE_WORDING w = wording();
  if (variant == 0 && has_person) {
    const char* keys[] = {
        "\n\n<%s - staff name>{s} comments came after they defeated {}<%s - opposition team (eg Barcelona)>{} <%s - score (eg 4-0)>.",
        "\n\n<%s - staff name>{s} comments came after they overcame {}<%s - opposition team (eg Barcelona)>{} <%s - score (eg 4-3)>.",
        "\n\n<%s - staff name>{s} comments came after they hammered {}<%s - opposition team (eg Barcelona)>{} <%s - score (eg 5-1)>."};
    extra_is(keys[w], person_short(), opponent(), score);
    return;
  }
  switch ((club_id + variant) % 3) {
    case 1: {
      const char* keys[] = {
          "\n\nThe accuracy of these reports was confirmed as they defeated {}<%s - opposition team (eg Barcelona)>{} <%s - score (eg 2-0)>.",
          "\n\nThe accuracy of these reports was confirmed as they overcame {}<%s - opposition team (eg Barcelona)>{} <%s - score (eg 4-3)>.",
          "\n\nThe accuracy of these reports was confirmed as they hammered {}<%s - opposition team (eg Barcelona)>{} <%s - score (eg 5-1)>."};
      extra_is(keys[w], opponent(), score);
      return;
    }
    case 2: {
      const char* keys[] = {
          "\n\nThe <%s - score (eg 2-0)> win over {}<%s - opposition team (eg Barcelona)>{} did much to inspire such confidence.",
          "\n\nTheir exciting <%s - score (eg 4-3)> win over {}<%s - opposition team (eg Barcelona)>{} did much to inspire such confidence.",
          "\n\nThe impressive <%s - score (eg 5-1)> win over {}<%s - opposition team (eg Barcelona)>{} did much to inspire such confidence."};
      extra_is(keys[w], score, opponent());
      return;
    }
    default: {
      const char* keys[] = {
          "\n\nA <%s - score (eg 2-0)> win over {}<%s - opposition team (eg Barcelona)>{} in the competition appears to have added weight to the claims.",
          "\n\nA thrilling <%s - score (eg 4-3)> win over {}<%s - opposition team (eg Barcelona)>{} in the competition appears to have added weight to the claims.",
          "\n\nA convincing <%s - score (eg 5-1)> win over {}<%s - opposition team (eg Barcelona)>{} in the competition appears to have added weight to the claims."};
      extra_is(keys[w], score, opponent());
      return;
    }
  }
}

// ---- the reply ----

namespace {

bool has_reply_sentences(int code) { return code != 62 && code != 80 && code != 81 && code != 94; }

}  // namespace

void SPOTLIGHT_TEXT::write_reply() {
  reply[0] = 0;
  if (reply_code == 3) {
    if (code == 61 && club_id % 3 == 0) {
      reply_is(
          club_id % 4 == 0
              ? "A spokesman for the supporters' club stated afterwards that the fans have every right to vent their feelings if the players fail to show sufficient commitment on the pitch."
              : "A spokeswoman for the supporters' club stated afterwards that the fans have every right to vent their feelings if the players fail to show sufficient commitment on the pitch.");
    } else if (viewer_is_manager) {
      reply_is("You have decided to ignore this news report.");
    }
    return;
  }
  if ((reply_code != 1 && reply_code != 2) || !has_reply_sentences(code)) return;
  // The stance follows the answer the manager chose, whoever reads it: in situation 82 the
  // second answer is the bold one (the side is not to blame), everywhere else the first.
  const bool bold = code == 82 ? reply_code == 2 : reply_code == 1;
  spotlight_reply_sentence(*this, bold);
}

// ---- the builder ----

namespace {

int spotlight_text(const NEWS_ITEM& item, const STAFF* reader, int full, COMP_TEXT& out) {
  SPOTLIGHT_TEXT s(item, reader);
  if (!s.valid()) return 1;
  if (full) {
    s.body(out);
  } else {
    s.headline(out);
  }
  return 1;
}

}  // namespace

}  // namespace media

void media_register_spotlight_text() { news_set_text_builder(media::SPOTLIGHT_TYPE, media::spotlight_text); }
