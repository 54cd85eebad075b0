#pragma once
// National sides, job codes and the staff places of clubs: where a nation's sides lie in the club
// table, what a job is called, who holds a club's places, and the two operations that put a person
// into a club's places and take him out again, keeping the club's places and the person's job
// block in step. Squads are counted and listed together with a linked reserve club's.
//
// A national side uses the person's national job block (national_side, national_job,
// national_joined), any other club his club block (club, club_job, club_joined).
#include <cstdint>

#include "code/database/db_tables.h"

// Places of a club.
constexpr int CLUB_DIRECTOR_PLACES = 3;
constexpr int CLUB_SQUAD_PLACES = 50;
constexpr int CLUB_COACH_PLACES = 5;
constexpr int CLUB_SCOUT_PLACES = 7;
constexpr int CLUB_PHYSIO_PLACES = 3;

// `squad_flags`: bits 0-1 the club squad, bits 2-3 the national squad.
constexpr uint8_t SQUAD_FIRST_TEAM = 1;
constexpr uint8_t SQUAD_RESERVES = 2;
constexpr uint8_t SQUAD_NATIONAL = 4;
constexpr uint8_t SQUAD_SECOND_NATIONAL = 8;

// The nation's main national side and its second side (Under-21, Under-23 or B side); null with
// the error box for a missing nation or while the clubs or nations are not loaded.
CLUB* nation_national_side(const NATION* nation);
CLUB* nation_second_side(const NATION* nation);
// Whether the club record is a national side, or a second national side (error box and false for
// a missing club). Inline: they are asked of every side in the daily passes, and the call cost
// more than the test.
bool club_national_test_missing();  // the error box of a missing club; false
inline bool club_is_national_side(const CLUB* club) {
  if (!club) [[unlikely]] return club_national_test_missing();
  return club->id >= db_club_count - 2 * db_nation_count;
}
inline bool club_is_second_national_side(const CLUB* club) {
  if (!club) [[unlikely]] return club_national_test_missing();
  return club->id >= db_club_count - db_nation_count;
}
// Whether the person is one of the 16 human managers (the last 16 staff records). Inline: the
// people update asks it of every player's manager each day.
inline bool staff_is_human_manager(const STAFF* person) {
  return person && person->id >= db_staff_count - DB_HUMAN_MANAGERS && person->id < db_staff_count;
}
// A human manager's human index 0-15 (staff id - (staff count - 16), the last record 15); -1 for
// anybody else.
int staff_human_index(const STAFF* person);
// The staff record of human index h; null outside 0-15 or while the staff table is too small.
STAFF* human_manager_record(int h);
// The fog of war numbers the 16 human managers from the end of the staff table (place 0 the last
// record, staff count - id - 1) where everything else counts human indexes from the start: the one
// conversion, which is its own inverse.
constexpr int human_place_of_index(int index) { return 15 - index; }

// Every job but player (11); and the playing jobs 11, 12, 13 and 15.
bool job_is_not_player(int job);
bool job_is_playing(int job);
// Gives the person his club job: the one writer of a club job in a running game, so that the
// contract pass hears of the change.
void staff_set_club_job(STAFF* person, int job);
// The job's name in the current language, short or full, capitalised or not, in a shared buffer
// that the next call overwrites; null for 14, negative codes and codes above 17. In Italian the
// grammar code of the job word goes to `grammar_out` (when given); other languages leave it.
const char* job_name(int job, bool short_form, bool capitalised, uint8_t* grammar_out);
// The staff role of a job without its playing part: "Manager" (5, 12), "Assistant Manager"
// (6, 13), "Coach" (8, 15), else the empty text; shared buffer as job_name.
const char* job_role_name(int job, uint8_t* grammar_out);

// Whether club_add_staff could place the person in the places of the job (or he holds them).
bool club_job_slot_free(const CLUB* club, int job, const STAFF* person);
// Places the person in the club's places of the job: with `set_job` his job block takes the club
// and the job as placed; with `squad_only` a playing job becomes 11 and any other 0. A strong
// player (current ability above 85) taking a coaching job at a club no human manager controls
// keeps playing (6 becomes 13, 8 becomes 15); a playing manager, assistant or coach without a free
// squad place keeps only the staff place. The date (may be null) becomes the block's joined date.
// False, with nothing changed, when a place is taken, an array is full, the job has no places or a
// human manager is given any job but manager.
bool club_add_staff(CLUB* club, STAFF* person, int job, const DATE* date, bool set_job,
                    bool squad_only);
// Takes the person out of the club's places of the job his block holds; with `clear_club` the
// block's club becomes empty (the job stays). False, with nothing changed, when he is not in the
// places his job names.
bool club_remove_staff(CLUB* club, STAFF* person, const DATE* date, bool clear_club,
                       bool squad_only);

// The club's manager, else its linked club's, else (second national side) the main side's.
STAFF* club_manager(const CLUB* club);
// The club's assistant manager, else its linked club's.
STAFF* club_assistant_manager(const CLUB* club);

// Counts the squad: kind 0 everyone, else a mask of squad_flags bits; with `skip_lent_out`
// players the club has lent out are left out. A linked pair counts together (see the .cpp).
uint8_t club_count_squad(const CLUB* club, int kind, bool skip_lent_out);
// Coaches or physios of the club and of its linked club.
int club_count_coaches(const CLUB* club);
int club_count_physios(const CLUB* club);
// The club's people of a kind followed by its linked club's (5 coaches, 7 scouts, 50 or with
// `want_100` 100 squad places).
bool club_coaches_with_linked(const CLUB* club, STAFF* out[CLUB_COACH_PLACES]);
bool club_scouts_with_linked(const CLUB* club, STAFF* out[CLUB_SCOUT_PLACES]);
bool club_squad_with_linked(const CLUB* club, STAFF** out, bool want_100);

// Sets one field of squad_flags: the club squad field when the value has a bit among bits 0-1,
// else the national squad field.
void staff_set_flags(STAFF* person, uint8_t value);
// The signed value (-10 to 5) of the person's contract with the club; 0 for no club, a national
// side, a person beyond the staff count or no contract.
int8_t staff_contract_code(const STAFF* person, const CLUB* club);
