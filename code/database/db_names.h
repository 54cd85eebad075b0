#pragma once
// Name languages: the names of clubs, continents, competitions, nations, stadiums, cities and
// awards in each of the game's languages, one name-language file per language ("eng.lng",
// "fra.lng", ...), copied into the working folder (KZ3_TEMP) while a database is loaded. The
// records hold one language's names at a time; database_reload_language rewrites them. While they
// hold a translated set, the English overlay gives code that matches records against English
// configuration texts the English names (the *_display_* functions).
#include <cstdint>
#include <string>
#include <vector>

struct NATION;
struct CLUB;
struct CLUB_COMP;
struct STAFF_COMP;
struct STADIUM;

#pragma pack(push, 1)
// Records of a name-language file: only texts and gender bytes (-1: not set).
struct LNG_CLUB {  // also the award records
  char name[51];
  int8_t name_gender;
  char short_name[26];
  int8_t short_name_gender;
};
static_assert(sizeof(LNG_CLUB) == 79, "a club name record is 79 bytes");
using LNG_AWARD = LNG_CLUB;

struct LNG_CONTINENT {
  char name[26];
  int8_t name_gender;
  char abbreviation[4];
  char second_name[26];
  char long_name[101];
  int8_t long_name_gender;
  char third_name[26];
  int8_t third_name_gender;
};
static_assert(sizeof(LNG_CONTINENT) == 186, "a continent name record is 186 bytes");

struct LNG_COMP {
  char name[51];
  int8_t name_gender;
  char short_name[26];
  int8_t short_name_gender;
  char abbreviation[4];
};
static_assert(sizeof(LNG_COMP) == 83, "a competition name record is 83 bytes");

struct LNG_NATION {
  char name[51];
  int8_t name_gender;
  char short_name[26];
  int8_t short_name_gender;
  char abbreviation[4];
  char nationality[26];
};
static_assert(sizeof(LNG_NATION) == 109, "a nation name record is 109 bytes");

struct LNG_PLACE {  // stadiums and cities (a city uses 26 characters of the name)
  char name[51];
  int8_t name_gender;
};
static_assert(sizeof(LNG_PLACE) == 52, "a stadium or city name record is 52 bytes");
#pragma pack(pop)

// A name-language file read whole. The file holds a header of eight counts, in the order of
// `counts` below, then the tables in the order of the members below; it may end with the
// framework's byte-order marker. Club record k belongs to the club whose remap entry is k (club k
// without a remap); nation-competition records go to the nation competitions in order,
// club-competition records to the club competitions, every other table record by record.
struct NAME_LANGUAGE_FILE {
  enum COUNT { CLUBS, CONTINENTS, NATION_COMPS, NATIONS, CITIES, CLUB_COMPS, STADIUMS, AWARDS };
  int32_t counts[8] = {};
  std::vector<LNG_CLUB> clubs;
  std::vector<LNG_CONTINENT> continents;
  std::vector<LNG_COMP> nation_comps;
  std::vector<LNG_NATION> nations;
  std::vector<LNG_PLACE> stadiums;
  std::vector<LNG_PLACE> cities;
  std::vector<LNG_AWARD> awards;
  std::vector<LNG_COMP> club_comps;
};

// The English overlay: eng.lng as read, while it is built.
using ENGLISH_NAMES = NAME_LANGUAGE_FILE;
extern ENGLISH_NAMES* db_english_names;

// Reads a name-language file whole: false when it is missing, short, or its counts are negative
// or need more bytes than it has. Every text comes out NUL-terminated.
bool name_language_file_read(const std::string& path, NAME_LANGUAGE_FILE& file);
// Writes the file with the native byte-order marker at its end; the old file stays whole when
// the write fails.
bool name_language_file_write(const std::string& path, const NAME_LANGUAGE_FILE& file);
// The names of the loaded tables as a name-language file (clubs in table order), as a database
// writer ships them.
void name_language_file_from_tables(NAME_LANGUAGE_FILE& file);

// The names file of a language id 0-10 ("eng.lng" for 0 and 1), or null for another id.
const char* database_language_file_name(int32_t language);
// True when the names file of the language lies in the working folder; false for a missing file
// or an id outside 0-10.
bool database_language_file(int32_t language);
// The language of the names the tables hold (db_name_language), -1 while none is loaded.
int32_t database_name_language();

// Rewrites the names of the loaded records in the language; `english_pass` is 1 only for the
// English pass that a translated reload makes first. Nothing happens without a loaded database or
// when the records already hold that language. Failures show the common error box (source
// Database) and leave the names as they were.
void database_reload_language(int32_t language, int32_t english_pass = 0);

// Builds the overlay from eng.lng of the working folder; false (with the error box) when it is
// missing or does not fit the loaded tables.
bool english_names_load();
// Destroys the overlay; the next display name builds it again.
void english_names_free();

// English names of records while the tables hold a translated set (their own names otherwise, and
// when the overlay cannot be built). A club that has no record in eng.lng has no text ("").
const char* nation_display_name(const NATION* nation);
const char* nation_display_abbreviation(const NATION* nation);
const char* comp_display_name(const CLUB_COMP* comp);
const char* staff_comp_display_name(const STAFF_COMP* award);
const char* club_display_name(const CLUB* club);
const char* club_display_short_name(const CLUB* club);
const char* stadium_display_name(const STADIUM* stadium);

// Called after a reload with the new language while the media's pundit list exists, so that it
// is loaded again in that language. Null while there is none.
extern void (*db_pundit_list_reload)(int32_t language);
