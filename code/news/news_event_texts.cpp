// Texts of the competition events: bids to host a tournament and the hosts chosen, play-off places
// won over part of a season, leagues reshuffled by location, the Inter-toto place and the offer of
// a bye in the FA Cup.
#include <cstdint>

#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/news/news_inline_texts.h"
#include "code/news/news_item.h"
#include "code/news/news_rule_helpers.h"
#include "code/news/news_text.h"
#include "code/news/news_text_parts.h"
#include "framework/comp_text.h"
#include "framework/lang_format.h"

using namespace news_words;
using news_rule::word_at;

namespace {

// ---- 4: bids to host a tournament ----
int host_bids_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  ITEM_RECORDS records(item);
  CLUB_COMP* comp = records.comp(0);
  NATION* first = records.nation(2);
  NATION* partner = records.optional_nation(3);
  NATION* second = records.nation(4);
  NATION* third = records.nation(6);
  if (!records.valid()) return 0;
  int year = word_at(item, 1);
  TEXT_NAME c = comp_text_name(comp, full != 0);
  char text[TEXT_SIZE];
  if (!full) {
    lang_format(text, "<%d - year> {}<%s - competition name>{} host bids submitted", c.grammar, c.grammar, year, c.text);
    comp_text_set(&out, text, &c);
    return 1;
  }
  TEXT_NAME n1 = nation_text_name(first, true), n2 = nation_text_name(second, true);
  TEXT_NAME n3 = nation_text_name(third, true), joint = nation_text_name(partner, true);
  if (!partner) {
    lang_format(text,
                "{}<%s - Nation Name 1>{}, {}<%s - Nation Name 2>{} and {}<%s - Nation Name 3>{} have submitted bids "
                "to host the <%d - year> {}<%s - competition name>{}.",
                n1.grammar, n1.grammar, n2.grammar, n2.grammar, n3.grammar, n3.grammar, c.grammar, c.grammar, n1.text,
                n2.text, n3.text, year, c.text);
  } else {
    lang_format(text,
                "{}<%s - Nation Name 1>{} and {}<%s - Nation Name 2>{} (joint bid), {}<%s - Nation Name 3>{} and {}<%s "
                "- Nation Name 4>{} have submitted bids to host the <%d - year> {}<%s - competition name>{}.",
                n1.grammar, n1.grammar, joint.grammar, joint.grammar, n2.grammar, n2.grammar, n3.grammar, n3.grammar,
                c.grammar, c.grammar, n1.text, joint.text, n2.text, n3.text, year, c.text);
  }
  return set_linked_text(out, text, {&n1, &joint, &n2, &n3, &c});
}

// ---- 5: the host of a tournament chosen ----
int host_chosen_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  ITEM_RECORDS records(item);
  CLUB_COMP* comp = records.comp(0);
  NATION* host = records.optional_nation(2);
  NATION* co_host = records.optional_nation(3);
  if (!records.valid()) return 0;
  int year = word_at(item, 1);
  TEXT_NAME c = comp_text_name(comp, full != 0);
  char text[TEXT_SIZE] = "";
  TEXT_NAME n1 = nation_text_name(host, true), n2 = nation_text_name(co_host, true);
  if (!full) {
    lang_format(text, "<%d - year> {}<%s - competition name>{} host chosen", c.grammar, c.grammar, year, c.text);
  } else if (host && !co_host) {
    lang_format(text, "{}<%s - nation name>{} have been chosen to host the <%d - year> {}<%s - competition name>{}.",
                n1.grammar, n1.grammar, c.grammar, c.grammar, n1.text, year, c.text);
  } else if (host) {
    lang_format(text,
                "{}<%s - nation name 1>{} and {}<%s - nation name 2>{} have been chosen to co-host the <%d - year> "
                "{}<%s - competition name>{}.",
                n1.grammar, n1.grammar, n2.grammar, n2.grammar, c.grammar, c.grammar, n1.text, n2.text, year, c.text);
  }
  // Without a host the full text is empty and keeps only the competition's link.
  out.set_text(text);
  if (full && host) comp_text_add_links(&out, {&n1, &n2});
  comp_text_add_links(&out, {&c});
  return 1;
}

// ---- 17, 18: a play-off place over part of a season ----
// The full texts by part: thirds (17) and quarters (18), the last entry for any other part.
constexpr const char* third_texts[] = {
    "{}<%s - Team Name>{} have been awarded a playoff place as a result of their performance in the first third of "
    "the {}<%s - Competition Name>{} season.",
    "{}<%s - Team Name>{} have been awarded a playoff place as a result of their performance in the middle third of "
    "the {}<%s - Competition Name>{} season.",
    "{}<%s - Team Name>{} have been awarded a playoff place as a result of their performance in the last third of "
    "the {}<%s - Competition Name>{} season.",
};
constexpr const char* quarter_texts[] = {
    "{}<%s - Team Name>{} have been awarded a playoff place as a result of their performance in the first quarter of "
    "the {}<%s - Competition Name>{} season.",
    "{}<%s - Team Name>{} have been awarded a playoff place as a result of their performance in the second quarter of "
    "the {}<%s - Competition Name>{} season.",
    "{}<%s - Team Name>{} have been awarded a playoff place as a result of their performance in the third quarter of "
    "the {}<%s - Competition Name>{} season.",
    "{}<%s - Team Name>{} have been awarded a playoff place as a result of their performance in the last quarter of "
    "the {}<%s - Competition Name>{} season.",
};

template <size_t N>
const char* part_text(const char* const (&texts)[N], int32_t part) {
  return part >= 1 && part < static_cast<int32_t>(N) ? texts[part - 1] : texts[N - 1];
}

int playoff_place_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  ITEM_RECORDS records(item);
  CLUB* club = records.club(0);
  CLUB_COMP* comp = records.comp(2);
  if (!records.valid()) return 0;
  if (!full) return set_names_text(out, "{}<%s - Team Name>{} win playoff place", {club_text_name(club, false)});
  int32_t part = item.parameters[1];
  const char* words = item.type_id == 17 ? part_text(third_texts, part) : part_text(quarter_texts, part);
  return set_names_text(out, words, {club_text_name(club, true), comp_text_name(comp, true)});
}

// ---- 19: leagues reshuffled by the location of a club ----
int reshuffle_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  ITEM_RECORDS records(item);
  CLUB* club = records.club(0);
  CLUB_COMP* comp = records.comp(1);
  if (!records.valid()) return 0;
  const STADIUM* stadium = club->stadium;
  const CITY* city = stadium ? stadium->city : nullptr;
  NATION* nation = comp->nation;
  // Shown as it stands, not translated.
  if (!city || !nation) return out.set_text("League reshuffled error message");
  if (!full) return set_names_text(out, "{}<%s - Nation Name>{} leagues reshuffled", {nation_text_name(nation, false)});
  return set_names_text(out,
                        "{}<%s - Team Name>{} will play in the {}<%s - Competition Name>{} next season due to the "
                        "relative location of {}<%s - City Name>{} in {}<%s - Nation Name>{}.",
                        {club_text_name(club, true), comp_text_name(comp, false), city_text_name(city),
                         nation_text_name(nation, true)});
}

// ---- 22, 23: the Inter-toto place ----
int intertoto_invitation_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  ITEM_RECORDS records(item);
  CLUB_COMP* cup = records.comp_by_id(named_index::INTER_TOTO_CUP);
  CLUB* club = records.club(1);
  if (!records.valid()) return 0;
  if (!full) return set_names_text(out, "Invitation to the {}<%s - Intertoto cup>{}", {comp_text_name(cup, false)});
  set_names_text(out,
                 "{}<%s - Team(e.g.Liverpool)>{} have been invited to apply for the one English place in the {}<%s - "
                 "Inter Toto cup>{}.",
                 {club_text_name(club, false), comp_text_name(cup, true)});
  if (item.parameters[0]) {
    char text[TEXT_SIZE];
    lang_format(text, item.parameters[3] ? "\n\nThe application has been made." : "\n\nThe invitation has been declined.");
    out.append_text(text);
  }
  return 1;
}

int intertoto_place_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  ITEM_RECORDS records(item);
  CLUB_COMP* cup = records.comp_by_id(named_index::INTER_TOTO_CUP);
  CLUB* club = records.club(0);
  if (!records.valid()) return 0;
  TEXT_NAME team = club_text_name(club, false);
  if (!full) {
    return set_names_text(out, "{}<%s - Team(e.g.Chelsea)>{} to play in the {}<%s - Intertoto cup>{}",
                          {team, comp_text_name(cup, false)});
  }
  return set_names_text(out,
                        "{}<%s - Team(e.g.Liverpool)>{} have been chosen to play in the {}<%s - Inter Toto cup>{} "
                        "this year as the best placed team of all applicants.",
                        {team, comp_text_name(cup, true)});
}

// ---- 40: the FA offers a club a bye to the fifth round ----
int cup_bye_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  ITEM_RECORDS records(item);
  CLUB* club = records.club_by_id(named_index::MANCHESTER_UNITED);
  CLUB_COMP* fa_cup = records.comp_by_id(named_index::ENGLISH_FA_CUP);
  CLUB_COMP* world = records.comp_by_id(named_index::FIFA_CLUB_WORLD_CHAMPIONSHIP);
  if (!records.valid()) return 0;
  TEXT_NAME team = club_text_name(club, false);
  if (!full) return set_names_text(out, "FA offer {}<%s - Club Name(e.g.Manchester United)>{} cup place", {team});
  set_names_text(out,
                 "{}<%s - Club Name(e.g.Manchester United)>{} have been asked to consider a bye to the fifth round of "
                 "the {}<%s - Competition Name(e.g.FA Cup)>{} because of their participation in the {}<%s - "
                 "Competitiion(e.g.World Club Championships)>{} this season.",
                 {team, comp_text_name(fa_cup, false), comp_text_name(world, false)});
  constexpr int BYE_ACCEPTED = 2;
  constexpr int BYE_REJECTED = 3;
  const char* answer = nullptr;
  if (item.parameters[0] == BYE_ACCEPTED) answer = "\n\nThe club has accepted the proposal.";
  if (item.parameters[0] == BYE_REJECTED) {
    answer = "\n\nThe club has rejected the proposal and will not play in the cup this year.";
  }
  if (answer) {
    char text[TEXT_SIZE];
    lang_format(text, answer);
    out.append_text(text);
  }
  return 1;
}

}  // namespace

void news_register_event_texts() {
  news_set_text_builder(4, host_bids_text);
  news_set_text_builder(5, host_chosen_text);
  news_set_text_builder(17, playoff_place_text);
  news_set_text_builder(18, playoff_place_text);
  news_set_text_builder(19, reshuffle_text);
  news_set_text_builder(22, intertoto_invitation_text);
  news_set_text_builder(23, intertoto_place_text);
  news_set_text_builder(40, cup_bye_text);
}
