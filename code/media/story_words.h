// The words of the press stories about a player: the values their templates take, found from each
// placeholder's note, filled with their grammar bytes; the reader's side of a story; scores and shoot-outs.
#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "code/news/news_event_parts.h"
#include "code/news/news_item.h"

class COMP_TEXT;
struct CLUB;
struct NATION;
struct NEWS_ITEM;
struct RESULT_REF;
struct STAFF;

namespace media_words {

constexpr int TEXT_SIZE = 2000;
constexpr int NAME_SIZE = 120;
constexpr int LONG_NAME_SIZE = 400;
constexpr int PLAIN_GRAMMAR = 100;

// What a placeholder names, told by its note ("<%s - Player Name>" names the player).
enum ROLE {
  MEDIA, PLAYER_NAME, MANAGER_NAME, RIVAL, OTHER, GREAT, RIVAL_CLUB, CLUB_NAME, NATION_NATIONALITY, NATIONALITY,
  GREAT_NATION, NATION_NAME, CLUB_NATION, SECOND_COUNTRY, COUNTRY, CLUB_CITY, OPPONENT, SCORE, STYLE, POSITION_TITLE, PLAYER_TYPE,
  TEAM, JOB, COMP_NAME, LEAGUE_NAME, FIXTURE_NAME, DATE_WORDS, FIRST_SENTENCE, ROLE_COUNT, NO_ROLE = ROLE_COUNT
};

// The role of a note (the words after the conversion, "- " dropped); NO_ROLE for an unknown one.
ROLE role_of_note(const char* note);

// A value: its words, the words of any later mention in the same template (a person's short
// name after his full name), and its grammar byte.
struct VALUE {
  const char* text = "";
  const char* later = nullptr;
  int grammar = PLAIN_GRAMMAR;
};

struct NAMES {
  VALUE values[ROLE_COUNT];
  void set(ROLE role, const char* text, int grammar = PLAIN_GRAMMAR, const char* later = nullptr) {
    values[role] = {text ? text : "", later, grammar};
  }
};

// A story's two forms: for a reader in the club's nation and for any other (null: one form for all).
struct FORMS {
  const char* domestic;
  const char* foreign = nullptr;
  bool nations_swapped = false;  // the questions' estate agent: the club's nation is the "Nation Name"
};
const char* pick_form(const FORMS& forms, bool domestic);
// The variant's entry, the last for a variant beyond the list; null for a negative one.
const FORMS* variant_forms(std::span<const FORMS> forms, int variant);
// The value modulo `by`, never negative.
int positive_modulo(int value, int by);

// Formats the template with the values its notes name: each directive takes the grammar byte of
// its placeholder (the one it follows directly, else the next), then the texts in template order.
// An unknown note takes the empty text.
void fill(char* out, size_t size, const char* key, const NAMES& names);

// The record of an id read from a stored item, or null for one outside its table.
CLUB* club_of(int32_t id);
NATION* nation_of(int32_t id);
// The reader's country: his club's nation, else his own; null without a reader.
const NATION* reader_nation(const STAFF* reader);
// Whether the story club's nation is the reader's country.
bool same_nation(const CLUB* club, const STAFF* reader);
// Whether the reader is the manager whose staff id the item holds.
bool reader_is(const STAFF* reader, int32_t staff_id);

// "%d-%d", the larger count first.
void score_text(char* out, size_t size, int goals_for, int goals_against);
// The sentence a drawn match ends with for its shoot-out outcome (1 won, 2 lost, 3 and 4 the same
// in other words); empty for any other outcome. The club is the CLUB_NAME value.
void shoot_out_sentence(char* out, size_t size, int outcome, const NAMES& names);
// Links of a nation to its national side: its long and short names and, with `adjectives`, the
// nationality words of every noun kind.
void link_nation(COMP_TEXT& out, NATION* nation, bool adjectives);
// A club's short and long names linked to it (nothing for null).
void link_club(COMP_TEXT& out, CLUB* club);
// The score linked to the played match while the match store still holds it, then the opponent's
// long name.
void link_match(COMP_TEXT& out, const char* score, const RESULT_REF& ref);
// A stored person's name linked to his profile while his record still carries the stored names.
struct PERSON_LINK {
  const char* text;
  STAFF* record;
};
void link_people(COMP_TEXT& out, std::initializer_list<PERSON_LINK> people);

// The item's cells, copied out of the packed record so that they can be read through a pointer.
struct CELLS {
  int32_t values[NEWS_PARAMETERS];
  explicit CELLS(const NEWS_ITEM& item);
  int32_t operator[](int k) const { return values[k]; }
};

// What a story calls the player: the descriptive noun of his positions ("player-manager" when
// he manages the club) and the style phrase of his strengths, which keeps the noun when none fits.
struct PLAYER_TYPE_WORDS {
  char description[NAME_SIZE] = "";
  int description_grammar = 0;
  char style[NAME_SIZE] = "";
  int style_grammar = 0;
};
void player_type_words(int32_t player, bool manages, uint16_t positions, uint32_t strengths, PLAYER_TYPE_WORDS& out);

// A stored person's name in the style; nobody (an empty name) for a staff id of -1.
news_event::PERSON_TEXT stored_person(const NEWS_ITEM& item, int k, int style);

// The two parts joined: "a\n\nb" (the empty line stays when b is empty).
void join_story(char* out, size_t size, const char* story, const char* reply);

}  // namespace media_words
