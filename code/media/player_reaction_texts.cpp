// The words of the players' and agents' reactions to the manager's answers: an apology (3035), the
// assistant's report of the player's reaction (3034), a player's blast in the press or the
// assistant's feedback on him (3033), his agent's talk (3023) and the player dismissing criticism (3036).
#include <initializer_list>

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/media/reaction_texts.h"
#include "code/media/reaction_words.h"
#include "code/media/story_texts.h"
#include "code/news/news_event_parts.h"
#include "code/news/news_item.h"
#include "code/news/news_text.h"
#include "framework/comp_text.h"
#include "framework/lang_format.h"

using namespace media_words;
using news_event::FULL_STYLE;
using news_event::LINK_PROFILE;
using news_event::link_person;
using news_event::PERSON_TEXT;
using news_event::person_text;
using news_words::ITEM_RECORDS;

namespace {

constexpr int32_t APOLOGY = 3035;
constexpr int32_t ASSISTANT_REPORT = 3034;
constexpr int32_t BLAST = 3033;
constexpr int32_t AGENT_TALKS = 3023;
constexpr int32_t DISMISSES = 3036;
constexpr int G = PLAIN_GRAMMAR;

bool one_of(int code, std::initializer_list<int> codes) {
  for (int c : codes)
    if (c == code) return true;
  return false;
}

// ---- 3035: the player's apology ----

const char* apology_words(int code, int variant) {
  if (one_of(code, {0, 2, 3, 4, 5, 13, 14})) {
    switch (variant) {
      case 1:
        return "A press report appeared today containing an apology by <%s - Player Name>{} for his recent poor "
               "performances.";
      case 2:
        return "<%s - Player Name> has apologised to you in private for his below-par performances.\n\nHe accepts "
               "that your criticism of him was justified.";
      case 3:
        return "<%s - Player Name> has made a public apology to the supporters for his recent performances.\n\nHe has "
               "asked them to be patient while he works his way back to form.";
      default:
        return "<%s - Player Name> recognises that his performances have not been up to the standards expected by "
               "{}<%s - Club Name (eg. Everton)>{}.\n\nHe has made a public apology to all concerned.";
    }
  }
  switch (code) {
    case 1: return "<%s - Player Name> has said that he is embarrassed by the quotes attributed to him in the press.";
    case 6:
      return "<%s - Player Name> has apologised to you in private for his poor disciplinary record.\n\nHe has promised "
             "to keep his temper under control in future.";
    case 8:
      return "<%s - Player Name> has apologised for missing training.\n\nHe has assured you that it will not happen "
             "again.";
    case 10: return "<%s - Player Name> has apologised for his behaviour after being substituted in the last match.";
    case 17:
      return "<%s - Player Name> admits that his performances have fallen short of what is expected of him.\n\nHe has "
             "said that he appreciates the way you defended him in public.";
    case 19: return "<%s - Player Name> has apologised for complaining about his playing position.";
    case 30: return "<%s - Player Name> has apologised to his team-mates for the quotes attributed to him in the media.";
    case 32:
      return "<%s - Player Name> has publicly apologised to {}<%s - Club Name (eg Everton)>{} supporters over quotes "
             "that were attributed to him by a national newspaper.\n\nHe claims that he was misquoted and re-stated "
             "his love for the club.";
    case 35:
      return "<%s - Player Name> has apologised for his comments about you.\n\nHe has said that he will wait patiently "
             "for his chance in the team.";
    case 37:
      return "<%s - Player Name> has indicated to you that he regrets his recent outburst and he is prepared to fight "
             "for his place in the team.";
    case 120:
      return "<%s - Player Name> is sorry for his below-par performances.\n\nHe has said that he appreciates the way "
             "you defended him through the media.";
    default:
      return "<%s - Player Name> has apologised for letting the club down with his recent unprofessional "
             "behaviour.\n\nHe has indicated a willingness to improve his conduct in the future.";
  }
}

int apology_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  ITEM_RECORDS records(item);
  CLUB* c = records.club(4);
  if (!records.valid()) return 0;
  const PERSON player(item, 0);
  const int code = cell(item, 5), variant = cell(item, 7);
  char text[TEXT_SIZE];
  if (!full) {
    const char* words = code == 37       ? "<%s - Player Name> indicates he will fight for his place in the team"
                        : variant % 2 == 0 ? "<%s - Player Name> admits his mistake"
                                           : "<%s - Player Name> apologises";
    lang_format(text, words, player.short_name.text);
    return set_linked(out, text, {&player.short_name});
  }
  const char* words = apology_words(code, variant);
  if (code == 32) {
    const TEXT_NAME club = club_text_name(c, false);
    lang_format(text, words, club.grammar, club.grammar, player.full.text, club.text);
  } else if (one_of(code, {0, 2, 3, 4, 5, 13, 14}) && (variant < 1 || variant > 3)) {
    const TEXT_NAME club = club_text_name(c, true);
    lang_format(text, words, club.grammar, club.grammar, player.full.text, club.text);
  } else if (one_of(code, {0, 2, 3, 4, 5, 13, 14}) && variant == 1) {
    lang_format(text, words, G, player.full.text);
  } else {
    lang_format(text, words, player.full.text);
  }
  return set_linked(out, text, {&player.full});
}

// ---- 3034: the assistant's report ----

constexpr int32_t REPORT_MARK = 270569;

struct REPORT {
  PERSON player, manager;
  PERSON_TEXT assistant;
  TEXT_NAME club, club_long;
  bool has_assistant;
  REPORT(const NEWS_ITEM& item, CLUB* c)
      : player(item, 0),
        manager(item, 8),
        assistant(person_text(item, 13, FULL_STYLE)),
        club(club_text_name(c, false)),
        club_long(club_text_name(c, true)),
        has_assistant(cell(item, 12) == REPORT_MARK && cell(item, 13) >= 0) {}
};

// The report after a criticism of his form: the assistant's or the coaching staff's words, his
// statement, his interview or a private meeting.
void form_report(const REPORT& r, int d, char* text) {
  const char* p = r.player.full.text;
  const char* a = r.assistant.text;
  switch (d) {
    case 0:
      if (r.has_assistant) {
        lang_format(text, TEXT_SIZE,
                    "Your assistant <%s - staff name> has reported that <%s - Player Name> has redoubled his efforts "
                    "in training.\n\nHe believes this is probably an attempt by the player to repay your support.",
                    a, p);
      } else {
        lang_format(text, TEXT_SIZE,
                    "A member of your coaching staff has reported that <%s - Player Name> has redoubled his efforts "
                    "in training.\n\nHe believes this is probably an attempt by the player to repay your support.",
                    p);
      }
      return;
    case 1:
      if (r.has_assistant) {
        lang_format(text, TEXT_SIZE,
                    "Your assistant <%s - staff name> has reported that <%s - Player Name> is training harder than "
                    "ever.\n\nHe thinks the player is determined to prove that your faith in him is justified.",
                    a, p);
      } else {
        lang_format(text, TEXT_SIZE,
                    "A member of your coaching staff has reported that <%s - Player Name> is training harder than "
                    "ever.\n\nHe thinks the player is determined to prove that your faith in him is justified.",
                    p);
      }
      return;
    case 2:
      lang_format(text, TEXT_SIZE,
                  "<%s - Player Name> has released a statement to the press thanking you for dismissing the recent "
                  "criticism of his form.",
                  p);
      return;
    case 3:
      lang_format(text, TEXT_SIZE,
                  "In a newspaper interview <%s - Player Name> revealed that he is keen to repay <%s - Manager Name> "
                  "for the support he has shown him.",
                  p, r.manager.full.text);
      return;
    default:
      lang_format(text, TEXT_SIZE,
                  "In a private meeting <%s - Player Name> thanked you for your support.\n\nHe hopes that his "
                  "performances will soon repay your faith in him.",
                  p);
  }
}

// The words of a report that name the player alone (codes and variants that name nobody else).
const char* plain_report(int code, int d) {
  const char* acknowledged =
      "In a private meeting <%s - Player Name> acknowledged your support during the last few days.";
  switch (code) {
    case 3:
      return "In a private meeting <%s - Player Name> thanked you for your support.\n\nHe is looking forward to playing "
             "an active part in the team again.";
    case 4:
      return d == 1 ? "<%s - Player Name> has voiced his confidence in you as a manager after your recent comments to "
                      "the press."
                    : "<%s - Player Name> has said that you dealt so well with the speculation that he should move down "
                      "a division that he admires your loyalty.";
    case 5: case 7:
      return "In an interview with a club fanzine <%s - Player Name> expressed his gratitude for your support.";
    case 9:
      return d == 1 ? "Your rebuttal of press criticism of your new signing <%s - Player name> has earned you his "
                      "gratitude.\n\nThe player stated that his loyalty lies with a manager who has shown such belief "
                      "in him."
             : d == 2 ? "<%s - Player Name> has thanked you for your support and hopes to work with you for a long time "
                        "to come."
                      : "<%s - Player Name> has expressed his appreciation after you hit back at comments about his "
                        "signing.";
    case 12: case 18: case 34: return acknowledged;
    case 19: return "<%s - Player Name> has told you that he accepts playing out of position for the time being.";
    case 33:
      return d == 0   ? "<%s - Player Name> has said that your comments about his form were obvious but welcome."
             : d == 1 ? "<%s - Player Name> has thanked you for refuting suggestions about his form."
                      : acknowledged;
    case 35:
      return "In a private meeting <%s - Player Name> apologised for his remarks and thanked you for your support.";
    case 37: return "<%s - Player Name> has thanked you for the reassurance that he will not be replaced.";
    case 130: return "<%s - Player Name> has thanked you for standing by him when he was accused of dirty play.";
    default:
      if (code >= 40 && code <= 52) return "In a private meeting <%s - Player Name> thanked you for your words of praise.";
      return "In a private meeting <%s - Player Name> thanked you for your words of support during the last few days.";
  }
}

void report_body(const REPORT& r, int code, int d, char* text) {
  const char* p = r.player.full.text;
  const TEXT_NAME& club = r.club;
  if (one_of(code, {0, 6, 13, 14, 17})) {
    form_report(r, d, text);
  } else if (code == 2) {
    if (d == 0) {
      lang_format(text, TEXT_SIZE,
                  "<%s - Player Name> has told the press that the patience shown by <%s - Manager Name> while he "
                  "adjusts to life at {}<%s - Club Name (eg. Everton)>{} will be rewarded.",
                  club.grammar, club.grammar, p, r.manager.full.text, club.text);
    } else {
      lang_format(text, TEXT_SIZE,
                  "<%s - Player name> has stated his gratitude to you for the understanding shown while adjusting to "
                  "life at {}<%s - Club Name (eg. Everton)>{}.",
                  club.grammar, club.grammar, p, club.text);
    }
  } else if (code == 4 && d == 0) {
    lang_format(text, TEXT_SIZE,
                "<%s - Manager Name>{s} response to claims that <%s - Player Name> is past his prime has been warmly "
                "acknowledged by the player.\n\nHe has said that he will repay <%s - Manager Name> with his "
                "performances on the pitch.",
                G, r.manager.full.text, p, r.manager.short_name.text);
  } else if ((code == 5 || code == 7) && (d == 1 || d == 3)) {
    lang_format(text, TEXT_SIZE,
                d == 1 ? "{}<%s - Club Name (eg. Everton)>{s} youngster <%s - Player Name> has said that he could not "
                         "have a better mentor than you."
                       : "{}<%s - Club Name (eg. Everton)>{s} starlet <%s - Player Name> has said that he admires you "
                         "for the way you have stood by him.",
                club.grammar, club.grammar, club.text, p);
  } else if ((code == 5 || code == 7) && d == 2) {
    lang_format(text, TEXT_SIZE,
                "<%s - Player Name> has thanked you for dismissing the speculation that he cannot handle first team "
                "football at {}<%s - Club Name (eg. Everton)>{}.",
                club.grammar, club.grammar, p, club.text);
  } else if (code == 30 && d == 0) {
    lang_format(text, TEXT_SIZE,
                "<%s - Manager Name>{s} defence of <%s - Player Name> after stories that he had insulted his "
                "colleagues at {}<%s - Club Name (eg. Everton)>{} has been welcomed by the player.\n\n<%s - Player "
                "Name> hopes that the matter is now closed.",
                G, club.grammar, club.grammar, r.manager.full.text, p, club.text, r.player.short_name.text);
  } else if (code == 30) {
    lang_format(text, TEXT_SIZE,
                "<%s - Player Name> is pleased that <%s - Manager Name> stepped in.\n\n<%s - Player Name> has said "
                "that the whole affair was a misunderstanding with his team-mates.",
                p, r.manager.full.text, r.player.short_name.text);
  } else {
    lang_format(text, TEXT_SIZE, plain_report(code, d), p);
  }
}

int assistant_report_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  ITEM_RECORDS records(item);
  CLUB* c = records.club(4);
  if (!records.valid()) return 0;
  const REPORT r(item, c);
  const int code = cell(item, 5), d = cell(item, 7);
  char text[TEXT_SIZE];
  if (!full) {
    const char* s = r.player.short_name.text;
    if (one_of(code, {0, 6, 13, 14, 17, 35}) && (d == 0 || d == 1)) {
      lang_format(text, "Report from assistant manager");
    } else if (one_of(code, {18, 33, 34})) {
      lang_format(text, "<%s - Player Name> acknowledges support", s);
    } else if (code == 19) {
      lang_format(text, "<%s - Player Name> accepts your decision", s);
    } else {
      lang_format(text, "<%s - Player Name> thanks manager", s);
    }
    return set_linked(out, text, {&r.player.short_name});
  }
  report_body(r, code, d, text);
  return set_linked(out, text, {&r.player.full, &r.player.short_name, &r.manager.full, &r.manager.short_name},
                {&r.club, &r.club_long});
}

// ---- 3033: the player's blast, or the assistant's feedback ----

constexpr int LACK_OF_SERVICE = 82;

struct BLAST_ITEM {
  PERSON player;
  PERSON_TEXT assistant;
  CLUB* club = nullptr;
  bool captain = false, feedback = false, has_assistant = false, has_match = false;
  int code = 0, variant = 0, response = 0;
  MATCH_WORDS match;
  int outlet_type = -1;
  int32_t outlet = -1;
  explicit BLAST_ITEM(const NEWS_ITEM& item) : player(item, 0), assistant(person_text(item, 11, FULL_STYLE)) {}
};

bool read_blast(const NEWS_ITEM& item, BLAST_ITEM& b) {
  ITEM_RECORDS records(item);
  b.club = records.club(4);
  if (!records.valid()) return false;
  b.captain = cell(item, 5) == 1;
  b.code = cell(item, 6);
  b.variant = cell(item, 7);
  b.feedback = cell(item, 8) != 0;
  b.response = cell(item, 10);
  b.has_assistant = cell(item, 11) >= 0;
  b.has_match = cell(item, 15) == 1;
  int k = 16;
  if (b.has_match) {
    if (!b.match.read(item, k, records) || !records.valid()) return false;
    k += 12;  // the result and the shoot-out cell
  }
  b.outlet_type = cell(item, k);
  b.outlet = cell(item, k + 1);
  return true;
}

// The nation whose press tells a lack-of-service story: the club's, or for half of the items (by the
// item's own id, so that reading it draws nothing) the player's own when it is a leading nation.
const NATION* blast_nation(const NEWS_ITEM& item, const BLAST_ITEM& b) {
  const int32_t id = cell(item, 0);
  if (b.code == LACK_OF_SERVICE && (item.id & 1) != 0 && id >= 0 && id < db_staff_count) {
    const NATION* own = db_staff[id].nation;
    if (own && own->reputation_level > 5000) return own;
  }
  return b.club->nation;
}

// The assistant's feedback: by captaincy and variant, in the last match or with the result.
void feedback_text(const BLAST_ITEM& b, char* text) {
  const char* p = b.player.full.text;
  const char* a = b.assistant.text;
  if (!b.has_match) {
    if (b.captain && b.variant == 1) {
      lang_format(text, TEXT_SIZE,
                  "Your assistant manager blames <%s - player name>{s} bad attitude for the team's poor performance in "
                  "the last match, and believes you should strip him of the captaincy.",
                  G, p);
    } else if (b.captain) {
      lang_format(text, TEXT_SIZE,
                  "Your assistant <%s - staff name> believes that <%s - player name> had a bad influence on the team's "
                  "performance in the last match, and feels he is no longer the best choice to be club captain.",
                  a, p);
    } else if (b.variant == 1) {
      lang_format(text, TEXT_SIZE,
                  "Your assistant manager blames <%s - player name>{s} bad attitude for the team's poor performance in "
                  "the last match.",
                  G, p);
    } else {
      lang_format(text, TEXT_SIZE,
                  "Your assistant <%s - staff name> believes that <%s - player name> had a bad influence on the team's "
                  "performance in the last match.",
                  a, p);
    }
    return;
  }
  // With the result: [win, draw, defeat] for each family.
  static const char* const BLAMES_CAPTAIN[] = {
      "Your assistant manager blames <%s - player name>{s} bad attitude for the team's poor performance in the <%s - "
      "score (eg 2-1)> win over {}<%s - opp team (eg Arsenal)>{}, and believes you should strip him of the captaincy "
      "immediately.",
      "Your assistant manager blames <%s - player name>{s} bad attitude for the team's poor performance in the <%s - "
      "score (eg 2-1)> draw with {}<%s - opp team (eg Arsenal)>{}, and believes you should strip him of the captaincy "
      "immediately.",
      "Your assistant manager blames <%s - player name>{s} bad attitude for the team's poor performance in the <%s - "
      "score (eg 2-1)> defeat by {}<%s - opp team (eg Arsenal)>{}, and believes you should strip him of the captaincy "
      "immediately."};
  static const char* const INFLUENCE_CAPTAIN[] = {
      "Your assistant <%s - staff name> believes that <%s - player name> had a bad influence on the team's performance "
      "in the <%s - score (eg 2-1)> win over {}<%s - opp team (eg Arsenal)>{}, and feels he is no longer the best "
      "choice to be club captain.",
      "Your assistant <%s - staff name> believes that <%s - player name> had a bad influence on the team's performance "
      "in the <%s - score (eg 2-1)> draw with {}<%s - opp team (eg Arsenal)>{}, and feels he is no longer the best "
      "choice to be club captain.",
      "Your assistant <%s - staff name> believes that <%s - player name> had a bad influence on the team's performance "
      "in the <%s - score (eg 2-1)> loss against {}<%s - opp team (eg Arsenal)>{}, and feels he is no longer the best "
      "choice to be club captain."};
  static const char* const BLAMES[] = {
      "Your assistant manager blames <%s - player name>{s} bad attitude for the team's poor performance in the <%s - "
      "score (eg 2-1)> win over {}<%s - opp team (eg Arsenal)>{}.",
      "Your assistant manager blames <%s - player name>{s} bad attitude for the team's poor performance in the <%s - "
      "score (eg 2-1)> draw with {}<%s - opp team (eg Arsenal)>{}.",
      "Your assistant manager blames <%s - player name>{s} bad attitude for the team's poor performance in the <%s - "
      "score (eg 2-1)> loss against {}<%s - opp team (eg Arsenal)>{}."};
  static const char* const INFLUENCE[] = {
      "Your assistant <%s - staff name> believes that <%s - player name> had a bad influence on the team's performance "
      "in the <%s - score (eg 2-1)> win over {}<%s - opp team (eg Arsenal)>{}.",
      "Your assistant <%s - staff name> believes that <%s - player name> had a bad influence on the team's performance "
      "in the <%s - score (eg 2-1)> draw with {}<%s - opp team (eg Arsenal)>{}.",
      "Your assistant <%s - staff name> believes that <%s - player name> had a bad influence on the team's performance "
      "in the <%s - score (eg 2-1)> defeat by {}<%s - opp team (eg Arsenal)>{}."};
  const int form = b.match.outcome > 0 ? 0 : b.match.outcome == 0 ? 1 : 2;
  const TEXT_NAME opponent = club_text_name(b.match.opponent, true);
  const char* score = b.match.score;
  if (b.variant == 1) {
    lang_format(text, TEXT_SIZE, (b.captain ? BLAMES_CAPTAIN : BLAMES)[form], G, opponent.grammar, opponent.grammar, p,
                score, opponent.text);
  } else {
    lang_format(text, TEXT_SIZE, (b.captain ? INFLUENCE_CAPTAIN : INFLUENCE)[form], opponent.grammar,
                opponent.grammar, a, p, score, opponent.text);
  }
}

void blast_main(const NEWS_ITEM& item, const STAFF* reader, const BLAST_ITEM& b, char* text) {
  const char* p = b.player.full.text;
  if (b.code != LACK_OF_SERVICE && b.feedback && b.has_assistant) {
    feedback_text(b, text);
    return;
  }
  const TEXT_NAME club = club_text_name(b.club, false);
  char outlet[TEXT_SIZE];
  uint8_t og = 0;
  media_outlet_phrase_in(blast_nation(item, b), b.club->nation != nullptr, b.outlet_type, b.outlet, reader, outlet,
                         sizeof outlet, &og);
  const int o = og;
  if (b.code == LACK_OF_SERVICE && b.variant == 1) {
    lang_format(text, TEXT_SIZE,
                "According to {an}<%s - media type eg Italian paper>{}, {}<%s - Club Name (eg. Sheffield "
                "Wednesday)>{s} <%s - Player Name 1> has blamed his lack of goalscoring opportunities during recent "
                "matches on his team-mates.\n\n<%s - Player Name 2> revealed that he would have to reconsider his "
                "future if the team did not begin to play to his strengths.",
                o, o, club.grammar, club.grammar, outlet, club.text, p, p);
  } else if (b.code == LACK_OF_SERVICE) {
    lang_format(text, TEXT_SIZE,
                "{}<%s - Club Name (eg. Sheffield Wednesday)>{s} <%s - Player Name> has told {an}<%s - media type eg "
                "Italian paper>{} that the lack of service from his team-mates is undermining his performances.",
                club.grammar, club.grammar, o, o, club.text, p, outlet);
  } else if (b.variant == 1) {
    lang_format(text, TEXT_SIZE,
                b.captain ? "According to {an}<%s - media type eg Italian paper>{}, {}<%s - Club Name (eg. Sheffield "
                            "Wednesday)>{} captain <%s - Player Name> is reported to be unhappy with the performance of "
                            "his team-mates in recent matches."
                          : "According to {an}<%s - media type eg Italian paper>{}, {}<%s - Club Name (eg. Sheffield "
                            "Wednesday)>{s} <%s - Player Name> is reported to be unhappy with the performance of his "
                            "team-mates in recent matches.",
                o, o, club.grammar, club.grammar, outlet, club.text, p);
  } else {
    lang_format(text, TEXT_SIZE,
                b.captain ? "{}<%s - Club Name (eg. Sheffield Wednesday)>{} captain <%s - Player Name> has told {an}<%s "
                            "- media type eg Italian paper>{} that his club needs to invest in better players."
                          : "{}<%s - Club Name (eg. Sheffield Wednesday)>{s} <%s - Player Name> has told {an}<%s - media "
                            "type eg Italian paper>{} that his club needs to invest in better players.",
                club.grammar, club.grammar, o, o, club.text, p, outlet);
  }
}

bool manages(const STAFF* reader, const CLUB* club) { return reader && club && club->manager == reader; }

int blast_text(const NEWS_ITEM& item, const STAFF* reader, int full, COMP_TEXT& out) {
  BLAST_ITEM b(item);
  if (!read_blast(item, b)) return 0;
  const TEXT_NAME club = club_text_name(b.club, false);
  char text[TEXT_SIZE];
  if (!full) {
    const char* s = b.player.short_name.text;
    const bool feedback = b.feedback && b.has_assistant;
    if (b.code == LACK_OF_SERVICE) {
      lang_format(text, "<%s - Player name> blasts lack of service", s);
    } else if (feedback) {
      lang_format(text, "Feedback from Assistant Manager");
    } else if (b.variant == 0 || b.captain) {
      lang_format(text, "<%s - Player name> disheartened", s);
    } else {
      lang_format(text, "<%s - Player name>{s} blast at club", G, s);
    }
    out.set_text(text);
    if ((!b.feedback || !manages(reader, b.club)) && b.player.short_name.record) {
      link_person(out, b.player.short_name, LINK_PROFILE);
      comp_text_add_links(&out, {&club});
    }
    return 1;
  }
  char story[TEXT_SIZE];
  blast_main(item, reader, b, story);
  char reply[TEXT_SIZE] = "";
  const bool own = manages(reader, b.club);
  if (b.response == 1) {
    lang_format(reply, own ? "You have indicated to the press that the player may have a point."
                           : "His manager has indicated that the player may have a point.");
  } else if (b.response == 2) {
    lang_format(reply, own ? "You have indicated that the player's outburst will be dealt with internally by the club."
                           : "His manager indicated that this matter will be dealt with internally by the club.");
  }
  join_story(text, sizeof text, story, reply);
  out.set_text(text);
  link_person(out, b.player.full, LINK_PROFILE);
  if (b.has_assistant) link_person(out, b.assistant, LINK_PROFILE);
  comp_text_add_links(&out, {&club});
  link_nation(out, b.club->nation);
  if (b.has_match) {
    b.match.link_score(out);
    const TEXT_NAME opponent = club_text_name(b.match.opponent, true);
    comp_text_add_links(&out, {&opponent});
  }
  return 1;
}

// ---- 3023: the player or his agent asks for support ----

constexpr int SPEAKER_PLAYER = 2;

const char* agent_words(bool player, int severity, int reaction, int code, bool listed) {
  if (player) {
    if (code == 3)
      return "<%s - Player Name> has indicated that he is very disappointed by your public announcement of the end of "
             "his career at the club.";
    if (severity == 2)
      return "<%s - Player Name> has said that he would like a public indication of your support if the press "
             "speculation about him recurs.";
    if (severity == 1)
      return "In a training ground argument <%s - Player Name> commented that he feels the club isn't being very "
             "supportive of him in the face of negative media attention he is receiving.";
    if (reaction == 2)
      return "<%s - Player Name> is upset at being misquoted in the press and would like you to show your support for "
             "him in public.";
    return "<%s - Player Name> is upset that the media are casting doubts on his future and would like a public show "
           "of your support.";
  }
  if (code == 3)
    return listed ? "<%s - Player Name>{s} agent has said that his client will talk to other clubs as he is clearly no "
                    "longer needed at {}<%s - Club Name (eg. Everton)>{}."
                  : "<%s - Player Name>{s} agent hopes that you will facilitate his client's move away from {}<%s - "
                    "Club Name (eg. Everton)>{}.";
  if (severity == 2)
    return "<%s - Player Name>{s} agent has asked you to be more supportive if his client receives any more negative "
           "media attention.";
  if (severity == 1 && reaction >= 1 && reaction <= 3)
    return "<%s - Player Name>{s} agent has asked you to be more supportive of <%s - Player Name> in the face of "
           "negative media attention.\n\nHe feels that if you cannot do this then it may be time for his client to "
           "move on.";
  if (severity == 1)
    return "<%s - Player Name>{s} agent cannot believe that you attacked his client in the press after he was "
           "misquoted.";
  return "<%s - Player Name>{s} agent has asked you to be more supportive if his client receives any more negative "
         "media attention.\n\nHe claims that his client was misquoted.";
}

int agent_talks_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  ITEM_RECORDS records(item);
  CLUB* c = records.club(4);
  if (!records.valid()) return 0;
  const PERSON player(item, 0);
  const bool by_player = cell(item, 5) == SPEAKER_PLAYER;
  const int severity = cell(item, 6), reaction = cell(item, 7), code = cell(item, 8);
  char text[TEXT_SIZE];
  if (!full) {
    const char* s = player.short_name.text;
    if (by_player) {
      lang_format(text, severity == 2 ? "<%s - Player Name> requests backing" : "<%s - Player Name> demands support", s);
    } else {
      lang_format(text, severity == 2 ? "<%s - Player Name>{} agent request" : "Agent demands support for <%s - Player Name>{}",
                  G, s);
    }
    return set_linked(out, text, {&player.short_name});
  }
  const char* words = agent_words(by_player, severity, reaction, code, cell(item, 9) != 0);
  const TEXT_NAME club = club_text_name(c, false);
  if (by_player) {
    lang_format(text, words, player.full.text);
  } else if (code == 3) {
    lang_format(text, words, G, club.grammar, club.grammar, player.full.text, club.text);
  } else {
    lang_format(text, words, G, player.full.text, player.short_name.text);
  }
  return set_linked(out, text, {&player.full, &player.short_name}, {&club});
}

// ---- 3036: the player dismisses the manager's criticism ----

int dismisses_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  ITEM_RECORDS records(item);
  CLUB* c = records.club(4);
  if (!records.valid()) return 0;
  const PERSON player(item, 0), manager(item, 9);
  const int attitude = cell(item, 5);
  char text[TEXT_SIZE];
  if (!full) {
    lang_format(text,
                (attitude == 3 || attitude == 4) && cell(item, 7) != 0 ? "<%s - Player Name> questions boss"
                                                                        : "<%s - Player Name> quoted in media",
                player.short_name.text);
    return set_linked(out, text, {&player.short_name});
  }
  const char* words;
  switch (attitude) {
    case 0:
      words = "{}<%s - Club Name (eg. Aston Villa)>{s} <%s - Player Name> has acknowledged manager <%s - Manager "
              "Name>{s} criticism of him.\n\nHe is sure that he can convince <%s - Manager Name> of his worth in the "
              "future.";
      break;
    case 1:
      words = "{}<%s - Club Name (eg. Aston Villa)>{s} <%s - Player Name> is unconcerned by manager <%s - Manager "
              "Name>{s} recent criticism of him.\n\nHe believes that he is so important to the team that <%s - Manager "
              "Name> cannot back his words with actions.";
      break;
    case 3:
      words = "{}<%s - Club Name (eg. Aston Villa)>{s} <%s - Player Name> has dismissed manager <%s - Manager Name>{s} "
              "criticism of him.\n\nHe does not expect <%s - Manager Name> to keep his job for much longer.";
      break;
    case 4:
      words = "{}<%s - Club Name (eg. Aston Villa)>{s} <%s - Player Name> has dismissed manager <%s - Manager Name>{s} "
              "criticism of him.\n\nHaving been a loyal servant of the club for many years, he believes that <%s - "
              "Manager Name> will leave before he does.";
      break;
    default:
      words = "{}<%s - Club Name (eg. Aston Villa)>{s} <%s - Player Name> is unconcerned by manager <%s - Manager "
              "Name>{s} recent criticism of him.\n\nHaving been a loyal servant of the club for many years, he believes "
              "that the fans know his worth.";
  }
  const TEXT_NAME club = club_text_name(c, false);
  lang_format(text, words, club.grammar, club.grammar, G, club.text, player.full.text, manager.full.text,
              manager.short_name.text);
  return set_linked(out, text, {&player.full, &player.short_name, &manager.full, &manager.short_name}, {&club});
}

}  // namespace

void media_register_player_reaction_texts() {
  news_set_text_builder(APOLOGY, apology_text);
  news_set_text_builder(ASSISTANT_REPORT, assistant_report_text);
  news_set_text_builder(BLAST, blast_text);
  news_set_text_builder(AGENT_TALKS, agent_talks_text);
  news_set_text_builder(DISMISSES, dismisses_text);
}
