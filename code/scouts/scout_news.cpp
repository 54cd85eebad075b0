// The scouts' report news 5006: a day's or a match's observations grouped by player and club, one
// item a group naming up to three scouts, and its text written from the item alone: what was
// watched and how the player's side did, each scout's verdict by its class, the work permit.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "code/comp/comp_text_names.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/database/people_names.h"
#include "code/database/player_profile.h"
#include "code/database/positions.h"
#include "code/news/news.h"
#include "code/news/news_event_parts.h"
#include "code/news/news_item.h"
#include "code/news/news_services.h"
#include "code/news/news_text.h"
#include "code/news/news_text_parts.h"
#include "code/scouts/scout_manager.h"
#include "code/text/nation_adjectives.h"
#include "framework/comp_text.h"
#include "framework/lang_format.h"
#include "framework/utils_text.h"

using namespace news_event;

namespace {
constexpr int32_t SCOUT_REPORT_NEWS = 5006;
constexpr int32_t MARKER = 270569;
constexpr int MOST_SCOUTS = 3;
constexpr int P_SCOUTS = 26;  // the first scout's five parameters
constexpr int VERDICT_CLASSES = 11;
constexpr int WORDS = 300;

bool observation_before(const SCOUT_OBSERVATION& a, const SCOUT_OBSERVATION& b) {
  if ((a.kind == OBSERVATION_NONE) != (b.kind == OBSERVATION_NONE)) return a.kind == OBSERVATION_NONE;
  const int32_t ap = a.player.staff_id, bp = b.player.staff_id, ac = a.club_id, bc = b.club_id;
  if (ap != bp) return ap < bp;
  if (ac != bc) return ac < bc;
  if (a.present != b.present) return static_cast<int8_t>(a.present) < static_cast<int8_t>(b.present);
  return static_cast<int8_t>(a.potential) < static_cast<int8_t>(b.potential);
}

int verdict_class(int p, int f) {
  if (p == 5) return 0;
  if (f == 5) return p >= 3 ? 1 : 2;
  if (p == 4) return 3;
  if (f == 4) return 4;
  if (p == 3) return 5;
  if (f == 3) return 6;
  if (p == 2) return 7;
  if (f == 2) return 8;
  if (p == 1) return 9;
  return 10;
}

// The verdict lines: alone, one of several, two, three.
constexpr const char* LINES[VERDICT_CLASSES][4] = {
    {"He is recommended as an excellent signing.", " recommends him as an excellent signing.",
     " recommend him as an excellent signing.", " all recommend him as an excellent signing."},
    {"He is recommended as an excellent prospect who could make an immediate impact.",
     " recommends him as an excellent prospect who could make an immediate impact.",
     " recommend him as an excellent prospect who could make an immediate impact.",
     " all recommend him as an excellent prospect who could make an immediate impact."},
    {"He is recommended as an excellent prospect for the future.", " recommends him as an excellent prospect for the future.",
     " recommend him as an excellent prospect for the future.", " all recommend him as an excellent prospect for the future."},
    {"He is recommended as a good signing.", " recommends him as a good signing.", " recommend him as a good signing.",
     " all recommend him as a good signing."},
    {"He is recommended as a good prospect for the future.", " recommends him as a good prospect for the future.",
     " recommend him as a good prospect for the future.", " all recommend him as a good prospect for the future."},
    {"He is recommended as a fairly good player.", " recommends him as a fairly good player.", " rate him as a fairly good player.",
     " all rate him as a fairly good player."},
    {"He is rated as a player of some potential.", " rates him as a player of some potential.",
     " rate him as a player of some potential.", " all rate him as a player of some potential."},
    {" feels the player may be a useful addition to your squad.", " feels the player may be a useful addition to your squad.",
     " feel the player may be a useful addition to your squad.", " all feel the player may be a useful addition to your squad."},
    {" feels the player could be a useful addition to your squad in the future.",
     " feels the player could be a useful addition to your squad in the future.",
     " feel the player could be a useful addition to your squad in the future.",
     " all agree that the player could be a useful addition to your squad in the future."},
    {" feels the player is unlikely to improve your squad.", " feels the player is unlikely to improve your squad.",
     " believe that the player is unlikely to improve your squad.", " all agree that the player is unlikely to improve your squad."},
    {" does not believe the player is good enough to play for ", " does not believe the player is good enough to play for ",
     " is definitely not good enough to play for ", " is not good enough to play for "},
};

struct SCOUT_NAMES {
  PERSON_TEXT full, surname;
  int verdict_class = 10;
};

// What the text needs of the item.
struct REPORT_ITEM {
  int n, kind, age;
  POSITION_FLAGS positions;
  int32_t club_id;
  RESULT_REF match;
  bool at_match, reserve;
  int permit_note, permit_outcome;
  bool marked;
  uint32_t profile;
  STAFF_REF player;
  SCOUT_NAMES scouts[MOST_SCOUTS];
};

REPORT_ITEM read_item(const NEWS_ITEM& item) {
  REPORT_ITEM r{};
  r.n = std::clamp(static_cast<int>(item.parameters[0]), 1, MOST_SCOUTS);
  r.kind = item.parameters[1];
  uint8_t cursor = 2;
  record_unpack_staff_ref(&item, &cursor, &r.player);
  r.age = item.parameters[8];
  r.positions = static_cast<POSITION_FLAGS>(item.parameters[9]);
  r.club_id = item.parameters[10];
  cursor = 11;
  record_unpack_result(&item, &cursor, &r.match);
  r.at_match = item.parameters[22] != 0;
  r.reserve = item.parameters[23] != 0;
  r.permit_note = item.parameters[24];
  r.permit_outcome = item.parameters[25];
  for (int k = 0; k < r.n; ++k) {
    NEWS_ITEM names(item.type_id, 0);
    for (int j = 0; j < 4; ++j) names.parameters[j] = item.parameters[P_SCOUTS + 5 * k + j];
    r.scouts[k].full = person_text(names, 0, FULL_STYLE);
    r.scouts[k].surname = person_text(names, 0, HEADLINE_STYLE);
    const int v = item.parameters[P_SCOUTS + 5 * k + 4];
    r.scouts[k].verdict_class = verdict_class(v / 8, v % 8);
  }
  const int after = P_SCOUTS + 5 * r.n;
  r.marked = after + 1 < NEWS_PARAMETERS && item.parameters[after] == MARKER;
  r.profile = r.marked ? static_cast<uint32_t>(item.parameters[after + 1]) : 0;
  return r;
}

PERSON_TEXT player_text(const REPORT_ITEM& r, int style) {
  NEWS_ITEM names(SCOUT_REPORT_NEWS, 0);
  names.parameters[0] = r.player.staff_id;
  names.parameters[1] = r.player.first_name_id;
  names.parameters[2] = r.player.second_name_id;
  names.parameters[3] = r.player.common_name_id;
  return person_text(names, 0, style);
}

void headline(char* out, const REPORT_ITEM& r, const char* player) {
  if (r.n == 1 && r.kind == OBSERVATION_IMPRESSED) join(out, {as_is(player), tr(" impresses scout")});
  else if (r.n == 1) join(out, {tr("Scout report on "), as_is(player)});
  else if (r.kind == OBSERVATION_IMPRESSED) join(out, {tr("Scouts impressed by "), as_is(player)});
  else join(out, {tr("Scouts watch "), as_is(player)});
}

struct MATCH_WORDS {
  TEXT_NAME side, opponent, stage;
  char score[16] = "";
  char phrase[WORDS] = "";
};

MATCH_WORDS match_words(const REPORT_ITEM& r) {
  MATCH_WORDS w;
  const RESULT_REF& m = r.match;
  w.side = club_text_name(comp_text_club(m.club_id), false);
  w.opponent = club_text_name(comp_text_club(m.opponent_id), false);
  if (r.reserve) w.stage = news_words::linked_text("reserve", 0, nullptr);
  else if (m.round_code != 0 || m.stage_code != 0)
    w.stage = news_words::fixture_text_name(comp_text_comp(m.comp_id), m.stage_code, m.round_code, 1, true);
  if (r.reserve) lang_format(w.stage.text, sizeof w.stage.text, "reserve");
  const int a = m.goals_for, c = m.goals_against;
  std::snprintf(w.score, sizeof w.score, "%d-%d", a > c ? a : c, a > c ? c : a);
  char side[WORDS];
  lang_format(side, sizeof side, "{}<%s - Club Name>{s}", w.side.grammar, w.side.grammar, w.side.text);
  const char* result = a > c ? " win against " : a == c ? " draw with " : " defeat at the hands of ";
  join(w.phrase, {as_is(side), as_is(" "), as_is(w.score), as_is(w.stage.text[0] ? " " : ""), as_is(w.stage.text),
                  tr(result), as_is(w.opponent.text)});
  return w;
}

// The watching sentence that opens the body.
void watching(char* out, const REPORT_ITEM& r, const char* player, const char* positions, const MATCH_WORDS* w) {
  char count[60] = "", age[60] = "";
  utils_number_words(static_cast<uint32_t>(r.n), count, sizeof count, 0);
  lang_format(age, sizeof age, "<%d - age> year old ", r.age);
  const char* scout = r.scouts[0].full.text;
  const bool one = r.n == 1, impressed = r.kind == OBSERVATION_IMPRESSED;
  if (!w) {
    if (one)
      join(out, {as_is(scout), tr(" has been watching "), as_is(age), as_is(positions), as_is(" "), as_is(player),
                 tr(" during recent weeks.")});
    else
      join(out, {as_is(count), tr(" of your scouts have been watching "), as_is(age), as_is(positions), as_is(" "),
                 as_is(player), tr(" during recent weeks.")});
    return;
  }
  if (one)
    join(out, {as_is(player), tr(impressed ? " was spotted by scout " : " was watched by scout "), as_is(scout),
               tr(" during "), as_is(w->phrase), as_is(".")});
  else
    join(out, {as_is(count), tr(impressed ? " of your scouts were impressed with " : " of your scouts watched "), as_is(age),
               as_is(positions), as_is(" "), as_is(player), tr(impressed ? " while watching " : " during "), as_is(w->phrase),
               as_is(".")});
}

void verdicts(std::string& body, const REPORT_ITEM& r, const char* player_surname, const char* club) {
  const auto line = [&](std::initializer_list<TEXT_PART> parts) {
    char text[news_words::TEXT_SIZE];
    join(text, parts);
    body += "\n\n";
    body += text;
  };
  if (r.n == 1) {
    const int c = r.scouts[0].verdict_class;
    const char* surname = c >= 7 ? r.scouts[0].surname.text : "";
    line({as_is(surname), tr(LINES[c][0]), as_is(c == 10 ? club : ""), as_is(c == 10 ? "." : "")});
    return;
  }
  for (int c = 0; c < VERDICT_CLASSES; ++c) {
    const SCOUT_NAMES* in[MOST_SCOUTS];
    int k = 0;
    for (int s = 0; s < r.n; ++s)
      if (r.scouts[s].verdict_class == c) in[k++] = &r.scouts[s];
    if (k == 0) continue;
    if (k == 1) {
      line({as_is(in[0]->full.text), tr(LINES[c][1]), as_is(c == 10 ? club : ""), as_is(c == 10 ? "." : "")});
    } else if (k == 2 && c == 10) {
      line({tr("In the opinion of both "), as_is(in[0]->full.text), tr(" and "), as_is(in[1]->full.text), as_is(", "),
            as_is(player_surname), tr(LINES[c][2]), as_is(club), as_is(".")});
    } else if (k == 2) {
      line({tr("Both "), as_is(in[0]->full.text), tr(" and "), as_is(in[1]->full.text), tr(LINES[c][2])});
    } else if (c == 10) {
      line({as_is(in[0]->full.text), as_is(", "), as_is(in[1]->full.text), tr(" and "), as_is(in[2]->full.text),
            tr(" all agree that "), as_is(player_surname), tr(LINES[c][3]), as_is(club), as_is(".")});
    } else {
      line({as_is(in[0]->full.text), as_is(", "), as_is(in[1]->full.text), tr(" and "), as_is(in[2]->full.text),
            tr(LINES[c][3])});
    }
  }
}

void permit(std::string& body, const REPORT_ITEM& r, const char* surname) {
  char text[news_words::TEXT_SIZE] = "";
  const bool one = r.n == 1;
  if (r.permit_note == 1 && r.permit_outcome == 0) {
    join(text, {tr(one ? "He also believes the player would have difficulty attaining a work permit."
                       : "It is believed the player would have difficulty attaining a work permit.")});
  } else if (r.permit_note == 1) {
    if (one) join(text, {tr("He believes the player would have no problem getting a work permit if required.")});
    else join(text, {tr("It is believed "), as_is(surname), tr(" would have no problem getting a work permit if required.")});
  } else if (r.permit_note == 2) {
    const STAFF* p = r.player.staff_id >= 0 && r.player.staff_id < db_staff_count ? &db_staff[r.player.staff_id] : nullptr;
    const NATION* second = p ? p->second_nation : nullptr;
    const int32_t id = second ? second->id : -1;
    char adjective[60] = "", passport[120] = "";
    using namespace named_index;
    if (id >= 0 && (id == ENGLAND || id == SCOTLAND || id == WALES || id == NORTHERN_IRELAND)) lang_format(adjective, "British");
    else nation_adjective(second, adjective, sizeof adjective, 21);
    lang_format(passport, "{an}<%s - Nationality(e.g.British)>", 100, adjective);
    join(text, {as_is(surname), tr(" would not require a work permit because he holds "), as_is(passport), tr(" passport.")});
  }
  if (!text[0]) return;
  body += "\n\n";
  body += text;
}

int report_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  const REPORT_ITEM r = read_item(item);
  const PERSON_TEXT player = player_text(r, full ? FULL_STYLE : HEADLINE_STYLE);
  if (!full) {
    char text[news_words::TEXT_SIZE];
    headline(text, r, player.text);
    set_text(out, text, {}, {&player}, LINK_PROFILE);
    return 1;
  }
  const PERSON_TEXT surname = player_text(r, HEADLINE_STYLE);
  char positions[WORDS] = "";
  player_position_description(r.positions, positions, sizeof positions);
  const int first = item.parameters[P_SCOUTS + 4];
  const int p = first / 8, f = first % 8;
  if (r.marked && (p >= 3 || f >= 3)) {
    char style[WORDS] = "";
    player_style_description(r.player.staff_id, r.positions, r.profile, style, sizeof style, 100);
    if (style[0]) std::snprintf(positions + std::strlen(positions), sizeof positions - std::strlen(positions), ", %s", style);
  }
  MATCH_WORDS words;
  if (r.at_match) words = match_words(r);
  char opening[news_words::TEXT_SIZE];
  watching(opening, r, player.text, positions, r.at_match ? &words : nullptr);
  std::string body = opening;
  const TEXT_NAME club = club_text_name(comp_text_club(r.club_id), true);
  verdicts(body, r, surname.text, club.text);
  permit(body, r, surname.text);
  out.set_text(body.c_str());
  link_person(out, player, LINK_PROFILE);
  for (int k = 0; k < r.n; ++k) link_person(out, r.scouts[k].full, LINK_PROFILE);
  if (r.at_match) {
    comp_text_add_links(&out, {&words.side, &words.opponent});
    const RESULT_REF& m = r.match;
    if (news_services.match_is_fixture && news_services.match_is_fixture(m.match_number, m.club_id, m.opponent_id, m.date))
      out.add_link(words.score, LINK_MATCH, reinterpret_cast<void*>(static_cast<intptr_t>(m.match_number)));
  }
  return 1;
}
}  // namespace

void SCOUT_MANAGER::post_observations(std::vector<SCOUT_OBSERVATION>& observations) {
  if (observations.empty()) return;
  std::sort(observations.begin(), observations.end(), observation_before);
  for (size_t i = 0; i < observations.size();) {
    size_t j = i + 1;
    while (j < observations.size() && observations[j].club_id == observations[i].club_id &&
           observations[j].player.staff_id == observations[i].player.staff_id)
      ++j;
    if (observations[i].kind != OBSERVATION_NONE) post_report_news(&observations[i], static_cast<int>(j - i));
    i = j;
  }
}

void SCOUT_MANAGER::post_report_news(const SCOUT_OBSERVATION* first, int group_size) {
  if (!first || group_size <= 0) return;
  const int n = std::min(group_size, MOST_SCOUTS);
  NEWS_ITEM item(SCOUT_REPORT_NEWS, 0);
  item.parameters[0] = n;
  item.parameters[1] = first->kind;
  uint8_t cursor = 2;
  record_pack_staff_ref(&first->player, &item, &cursor);
  item.parameters[8] = first->age;
  item.parameters[9] = first->positions;
  item.parameters[10] = first->club_id;
  cursor = 11;
  record_pack_result(&first->match, &item, &cursor);
  item.parameters[22] = first->at_match;
  item.parameters[23] = first->reserve_match;
  item.parameters[24] = first->permit_note;
  item.parameters[25] = first->permit_outcome;
  for (int k = 0; k < n; ++k) {
    const SCOUT_OBSERVATION& o = first[k];
    const int s = P_SCOUTS + 5 * k;
    item.parameters[s] = o.scout.staff_id;
    item.parameters[s + 1] = o.scout.first_name_id;
    item.parameters[s + 2] = o.scout.second_name_id;
    item.parameters[s + 3] = o.scout.common_name_id;
    item.parameters[s + 4] = o.present * 8 + o.potential;
  }
  const int after = P_SCOUTS + 5 * n;
  item.parameters[after] = MARKER;
  CLUB* club = comp_text_club(first->club_id);
  const STAFF* player = first->player.staff_id >= 0 && first->player.staff_id < db_staff_count
                            ? &db_staff[first->player.staff_id]
                            : nullptr;
  item.parameters[after + 1] = static_cast<int32_t>(player_profile_flags(player, club));
  if (post_to_club(item, club)) ++reports_posted;
}

void scouts_register_texts() { news_set_text_builder(SCOUT_REPORT_NEWS, report_text); }
