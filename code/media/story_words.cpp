// The player stories' template filling by the placeholders' notes, the reader's side of a story,
// and the score and shoot-out words the questions and the praise share.
#include "code/media/story_words.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <utility>

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/club_staff.h"
#include "code/database/db_world_records.h"
#include "code/media/story_format.h"
#include "code/database/player_profile.h"
#include "code/database/positions.h"
#include "code/database/record_utils.h"
#include "code/match_stats/match_stats.h"
#include "code/news/news_event_parts.h"
#include "code/news/news_item.h"
#include "code/news/news_text_parts.h"
#include "code/text/nation_adjectives.h"
#include "framework/comp_text.h"
#include "framework/lang_format.h"

namespace media_words {

namespace {

constexpr int MAX_TEXTS = 10;
constexpr int MAX_DIRECTIVES = 24;

struct NOTE_ROLE {
  const char* prefix;
  ROLE role;
};
// Longer prefixes before the shorter ones they start with.
constexpr NOTE_ROLE NOTE_ROLES[] = {
    {"media", MEDIA},
    {"player name", PLAYER_NAME},
    {"manager name", MANAGER_NAME},
    {"rival manager", RIVAL},
    {"rumoured staff", OTHER},
    {"great staff", GREAT},
    {"club eg", RIVAL_CLUB},
    {"club name", CLUB_NAME},
    {"nation nationality", NATION_NATIONALITY},
    {"nationality", NATIONALITY},
    {"nation name eg", GREAT_NATION},
    {"nation name", NATION_NAME},
    {"nation", CLUB_NATION},
    {"second country", SECOND_COUNTRY},
    {"country name", COUNTRY},
    {"club city", CLUB_CITY},
    {"opposition team", OPPONENT},
    {"score", SCORE},
    {"position name", STYLE},
    {"player position", POSITION_TITLE},
    {"position", POSITION_TITLE},
    {"player type", PLAYER_TYPE},
    {"team name", TEAM},
    {"job", JOB},
    {"competition", COMP_NAME},
    {"comp name", COMP_NAME},
    {"league name", LEAGUE_NAME},
    {"fixture name", FIXTURE_NAME},
    {"date", DATE_WORDS},
    {"first sentence", FIRST_SENTENCE},
};

bool starts_with(const char* text, const char* prefix) {
  for (; *prefix; ++text, ++prefix)
    if (std::tolower(static_cast<unsigned char>(*text)) != *prefix) return false;
  return true;
}

// The note of the placeholder opening at `p` ('<'): after the conversion and its blank, "- " dropped.
const char* note_of(const char* p) {
  const char* percent = std::strchr(p, '%');
  if (!percent) return "";
  const char* blank = std::strchr(percent, ' ');
  if (!blank) return "";
  ++blank;
  if (blank[0] == '-' && blank[1] == ' ') blank += 2;
  return blank;
}

using CALL = void (*)(char*, size_t, const char*, const int*, const char* const*);

template <size_t... G>
void call_with(char* out, size_t size, const char* key, const int* g, const char* const* s, std::index_sequence<G...>) {
  lang_format(out, size, key, g[G]..., s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], s[8], s[9]);
}
template <size_t N>
void call_n(char* out, size_t size, const char* key, const int* g, const char* const* s) {
  call_with(out, size, key, g, s, std::make_index_sequence<N>{});
}
template <size_t... N>
constexpr std::array<CALL, sizeof...(N)> call_table(std::index_sequence<N...>) {
  return {&call_n<N>...};
}
constexpr std::array<CALL, MAX_DIRECTIVES + 1> CALLS = call_table(std::make_index_sequence<MAX_DIRECTIVES + 1>{});

}  // namespace

ROLE role_of_note(const char* note) {
  for (const NOTE_ROLE& r : NOTE_ROLES)
    if (starts_with(note, r.prefix)) return r.role;
  return NO_ROLE;
}

void fill(char* out, size_t size, const char* key, const NAMES& names) {
  if (!out || size == 0) return;
  out[0] = 0;
  if (!key) return;
  const char* texts[MAX_TEXTS];
  int placeholder_grammar[MAX_TEXTS];
  bool mentioned[ROLE_COUNT] = {};
  int count = 0;
  for (const char* p = std::strchr(key, '<'); p && count < MAX_TEXTS; p = std::strchr(p + 1, '<')) {
    const ROLE role = role_of_note(note_of(p));
    const VALUE empty;
    const VALUE& v = role == NO_ROLE ? empty : names.values[role];
    texts[count] = role != NO_ROLE && mentioned[role] && v.later ? v.later : v.text;
    placeholder_grammar[count] = v.grammar;
    if (role != NO_ROLE) mentioned[role] = true;
    ++count;
  }
  for (int i = count; i < MAX_TEXTS; ++i) texts[i] = "";
  int grammar[MAX_DIRECTIVES] = {};
  const int directives = media::directive_grammars(key, placeholder_grammar, count, grammar, MAX_DIRECTIVES);
  CALLS[static_cast<size_t>(directives)](out, size, key, grammar, texts);
}

const char* pick_form(const FORMS& forms, bool domestic) {
  return domestic || !forms.foreign ? forms.domestic : forms.foreign;
}

const FORMS* variant_forms(std::span<const FORMS> forms, int variant) {
  if (variant < 0 || forms.empty()) return nullptr;
  const size_t at = static_cast<size_t>(variant) < forms.size() ? static_cast<size_t>(variant) : forms.size() - 1;
  return &forms[at];
}

int positive_modulo(int value, int by) { return ((value % by) + by) % by; }

CLUB* club_of(int32_t id) { return id >= 0 && id < db_club_count ? &db_clubs[id] : nullptr; }
NATION* nation_of(int32_t id) { return id >= 0 && id < db_nation_count ? &db_nations[id] : nullptr; }

const NATION* reader_nation(const STAFF* reader) {
  if (!reader) return nullptr;
  return reader->club ? reader->club->nation : reader->nation;
}

bool same_nation(const CLUB* club, const STAFF* reader) {
  return club && club->nation && reader_nation(reader) == club->nation;
}

bool reader_is(const STAFF* reader, int32_t staff_id) { return reader && staff_id >= 0 && reader->id == staff_id; }

void score_text(char* out, size_t size, int goals_for, int goals_against) {
  const int high = goals_for > goals_against ? goals_for : goals_against;
  const int low = goals_for > goals_against ? goals_against : goals_for;
  std::snprintf(out, size, "%d-%d", high, low);
}

void shoot_out_sentence(char* out, size_t size, int outcome, const NAMES& names) {
  static const char* const SENTENCES[] = {
      "\n\n{}<%s - Club Name (eg. Roma)>{} eventually won the game after a penalty shootout.",
      "\n\n{}<%s - Club Name (eg. Roma)>{} eventually lost the match on penalties.",
      "\n\n{}<%s - Club Name (eg. Roma)>{} eventually won the game after a shootout.",
      "\n\n{}<%s - Club Name (eg. Roma)>{} eventually lost the match on a shootout.",
  };
  if (size) out[0] = 0;
  if (outcome >= 1 && outcome <= 4) fill(out, size, SENTENCES[outcome - 1], names);
}

void link_nation(COMP_TEXT& out, NATION* nation, bool adjectives) {
  if (!nation) return;
  TEXT_NAME long_name = news_words::nation_text_name(nation, true), short_name = news_words::nation_text_name(nation, false);
  comp_text_add_links(&out, {&long_name, &short_name});
  CLUB* side = nation_national_side(nation);
  if (!adjectives || !side) return;
  constexpr uint8_t FIRST_NOUN_KIND = 22, LAST_NOUN_KIND = 31;
  for (uint8_t kind = FIRST_NOUN_KIND; kind <= LAST_NOUN_KIND; ++kind) {
    char word[60];
    if (nation_adjective(nation, word, sizeof word, kind) && word[0]) out.add_link(word, LINK_CLUB, side);
  }
}

void link_club(COMP_TEXT& out, CLUB* club) {
  if (!club) return;
  TEXT_NAME short_name = club_text_name(club, false), long_name = club_text_name(club, true);
  comp_text_add_links(&out, {&short_name, &long_name});
}

void link_match(COMP_TEXT& out, const char* score, const RESULT_REF& ref) {
  const int32_t number = ref.match_number, club = ref.club_id, opponent = ref.opponent_id;
  const DATE date = ref.date;
  if (score && score[0] && match_stats_data &&
      match_stats_data->match_is_fixture(number, club, opponent, date.day, date.year))
    out.add_link(score, LINK_MATCH, reinterpret_cast<void*>(static_cast<intptr_t>(number)));
  if (CLUB* other = club_of(opponent)) {
    TEXT_NAME long_name = club_text_name(other, true);
    comp_text_add_links(&out, {&long_name});
  }
}

void link_people(COMP_TEXT& out, std::initializer_list<PERSON_LINK> people) {
  for (const PERSON_LINK& p : people)
    if (p.record && p.text && p.text[0]) out.add_link(p.text, news_event::LINK_PROFILE, p.record);
}

CELLS::CELLS(const NEWS_ITEM& item) {
  for (int k = 0; k < NEWS_PARAMETERS; ++k) values[k] = item.parameters[k];
}

void player_type_words(int32_t player, bool manages, uint16_t positions, uint32_t strengths, PLAYER_TYPE_WORDS& out) {
  if (manages) {
    lang_format(out.description, "player-manager");
  } else {
    out.description_grammar = player_position_description(positions, out.description, NAME_SIZE);
  }
  std::snprintf(out.style, sizeof out.style, "%s", out.description);
  out.style_grammar = player_style_description(player, positions, strengths, out.style, NAME_SIZE,
                                               static_cast<uint8_t>(out.description_grammar));
}

news_event::PERSON_TEXT stored_person(const NEWS_ITEM& item, int k, int style) {
  if (item.parameters[k] == -1) return {};
  return news_event::person_text(item, k, style);
}

void join_story(char* out, size_t size, const char* story, const char* reply) {
  std::snprintf(out, size, "%s\n\n%s", story ? story : "", reply ? reply : "");
}

}  // namespace media_words
