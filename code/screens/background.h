#pragma once
// The background pictures of the screens. pics.cfg in the pictures folder lists, for named nations,
// clubs, stadiums, competitions, awards and people and for a few kinds of screen, the pictures that
// may be shown. A screen about a record shows one of the record's pictures, else one of a related
// record's, else a random picture of the same kind, else a random picture of any kind.
//
// The choices are random, but they draw from a generator of their own, never from the game's
// random sequence: looking at screens must not change how the game plays out.
//
// A screen's picture name: "\" not chosen yet, ":" none configured (the display shows its default
// picture), else the full path of the picture.
#include <cstdint>
#include <string>
#include <vector>

struct CLUB;
struct CLUB_COMP;
struct NATION;
struct STADIUM;
struct STAFF;
struct STAFF_COMP;

// Sections of pics.cfg.
enum BACKGROUND_SECTION {
  background_nations,
  background_clubs,
  background_stadiums,
  background_comps,
  background_awards,
  background_staff,
  background_training,
  background_boardroom,
  background_trophy,
  background_transfer,
  background_vq,
  background_section_count
};

struct BACKGROUND_ENTRY {
  std::string key;                  // the text before the ':' of its line
  std::vector<std::string> plain;   // picture paths, relative to the pictures folder
  std::vector<std::string> braced;  // picture paths written in braces
};

// Reads pics.cfg (a missing file configures nothing). Running out of memory is fatal.
void setup_background_system();
// Forgets every section.
void release_background_system();
// With "-verifypics": every key of the record sections must name a record of the loaded database.
void verify_background_config();
// Pictures on (1) or off (0) for every screen.
void background_enable(int flag);
int background_is_enabled();

// The current screen's picture name; a screen without one first gets a random picture.
const char* background_picture();
void background_set_default(const char* name);

// Choosers for a screen about a record (or none): 1 when they chose a picture, 0 when the screen
// already had one or, with `strict`, when neither the record nor a related record has one.
int background_for_nation(NATION* nation, int braced, int strict);
int background_for_club(CLUB* club, int braced, int strict);
int background_for_comp(CLUB_COMP* comp, int braced, int strict);
int background_for_award_screen(STAFF_COMP* award, int braced, int strict);
int background_for_match_screen(STADIUM* stadium, int braced, int strict);
int background_for_staff(STAFF* person, int braced, int strict);
// A random picture of a section (training, boardroom, trophy, vq screens).
int background_for_section(int section, int strict);

// A picture path of the record's entry (a random entry without a record), or null.
const char* background_lookup_nation(NATION* nation, int braced);
const char* background_lookup_club(CLUB* club, int braced);
const char* background_lookup_stadium(STADIUM* stadium, int braced);
const char* background_lookup_comp(CLUB_COMP* comp, int braced);
const char* background_lookup_award(STAFF_COMP* award, int braced);
const char* background_lookup_staff(STAFF* person, int braced);

// The entries read into a section (tests and the verification).
const std::vector<BACKGROUND_ENTRY>& background_entries(int section);
// The key text of a person: "first second day/month/year", "*" for a missing name.
std::string background_staff_key(const STAFF* person);
// Restarts the choosers' own generator (tests); it starts from the clock otherwise.
void background_seed_random(uint32_t seed);
