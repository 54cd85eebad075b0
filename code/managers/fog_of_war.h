#pragma once
// What each human manager knows of the people of the game (the fog of war): a knowledge level 0-3
// per staff record, with the date the person was last seen. While attribute masking is on, the
// screens show a person's attributes by that level.
//
// Knowledge starts from what a manager can be expected to know of his own country, division and
// former players, rises when his scouts or his matches show him a person, falls a level after 540
// days unseen, and never falls below what the person's fame and his ties to the manager's sides
// keep known. The sixteen managers' objects are saved as the entry "fog.dat" of the saved game:
// the masking byte, then per place (place 0 the last staff record) an int32 present flag and, when
// present, the manager's int32 staff id and one 9-byte entry (level, date last seen) per staff id.
#include <cstdint>

#include "framework/date.h"

struct FIXTURE;
struct STAFF;
struct ZIP_HANDLE;

// Attribute masking is on while this is set (1 at program start).
extern uint8_t attribute_masking;

constexpr uint8_t KNOWLEDGE_FULL = 3;
constexpr const char* FOG_ENTRY_NAME = "fog.dat";
// Saves older than this (by magnitude) carry no fog.dat.
constexpr int32_t FOG_FIRST_SAVE_VERSION = 254006;
// Days a person stays known at his level without being seen.
constexpr int FOG_DAYS_REMEMBERED = 540;

// What the sightings of a match need of one of a side's 20 player entries: the staff id (-1 for an
// empty entry) and the minute a substitute came on (255 when he did not).
struct FOG_MATCH_ENTRY {
  int32_t staff_id;
  uint8_t came_on_minute;
};
constexpr int FOG_MATCH_ENTRIES = 20;

class FOG_OF_WAR {
 public:
  // One entry per staff record in the table now. With a manager each starts at its initial level,
  // seen today, with the progress line "Initialising game data" every 1,000 people; without one
  // (an object about to be loaded) every level is 0.
  explicit FOG_OF_WAR(STAFF* manager);
  ~FOG_OF_WAR();
  FOG_OF_WAR(const FOG_OF_WAR&) = delete;
  FOG_OF_WAR& operator=(const FOG_OF_WAR&) = delete;

  STAFF* manager() const { return manager_; }
  int32_t count() const { return count_; }
  // The level the screens use: 0 for no person or without a manager; 3 for a person beyond the
  // entries (temporary players) or with masking off; 3 for a person at the manager's club, under
  // contract with it, or at its linked club, and for a member of the manager's national side;
  // else the stored level.
  uint8_t knowledge_of(const STAFF* person) const;
  // A sighting: without a scout (or a scout without non-playing data) the person becomes fully
  // known; a scout raises the level by his judgement of ability and a random draw.
  void see_person(const STAFF* person, const STAFF* scout);
  // The daily step: a person unseen for more than 540 days drops a level (and counts as seen
  // today); no level stays below the person's least level.
  void decay();
  // Sets the stored level of a staff record (a new person in a reused record gets 0).
  void set_knowledge(const STAFF* person, uint8_t level);
  uint8_t stored_level(int32_t staff_id) const;
  DATE last_seen(int32_t staff_id) const;
  void set_last_seen(int32_t staff_id, const DATE& date);

  // The level a manager starts with, and the level the decay never goes below.
  static uint8_t initial_level(const STAFF* manager, const STAFF* person);
  static uint8_t least_level(const STAFF* manager, const STAFF* person);

  // The object's part of fog.dat after the present flag: the manager's staff id and the entries.
  bool write(ZIP_HANDLE* entry) const;
  // Reads the entries into an object built without a manager; the manager is the staff record the
  // caller checked. False for a short read or a level above 3.
  bool read(ZIP_HANDLE* entry, STAFF* manager);

 private:
#pragma pack(push, 1)
  struct ENTRY {
    uint8_t level;
    DATE last_seen;
  };
#pragma pack(pop)
  static_assert(sizeof(ENTRY) == 9, "a person's knowledge is kept in 9 bytes");
  bool holds(int32_t staff_id) const { return staff_id >= 0 && staff_id < count_; }
  STAFF* manager_;
  ENTRY* entries_;
  int32_t count_;
};

// The objects of the sixteen human managers, by place (staff count - manager id - 1).
class FOG_OF_WAR_TABLE {
 public:
  static constexpr int PLACES = 16;
  // Every place empty. With an archive, loads fog.dat; when that fails (or the save is older than
  // fog.dat) and masking is on, builds a fresh object for each active human manager. Without an
  // archive (a new game) each manager's object is built when he takes control of a side.
  explicit FOG_OF_WAR_TABLE(const char* archive = nullptr);
  ~FOG_OF_WAR_TABLE();
  FOG_OF_WAR_TABLE(const FOG_OF_WAR_TABLE&) = delete;
  FOG_OF_WAR_TABLE& operator=(const FOG_OF_WAR_TABLE&) = delete;

  // Builds the manager's object into his place, replacing any; null for a person who is not one
  // of the human managers.
  FOG_OF_WAR* create_for_manager(STAFF* manager);
  FOG_OF_WAR* for_manager(const STAFF* manager) const;
  FOG_OF_WAR* at_place(int place) const;

  // The Evening's knowledge decay of every object.
  void daily_decay();
  // A staff record given to a new person: every manager knows him at level 0 (masking on only).
  void forget_person(const STAFF* person);
  // After a match: each side run by a human manager (first-team matter, availability counted) with
  // an object sees every opponent who played: the starting eleven and the substitutes who came on.
  void see_match_opponents(const FIXTURE& fixture, const FOG_MATCH_ENTRY home[FOG_MATCH_ENTRIES],
                           const FOG_MATCH_ENTRY away[FOG_MATCH_ENTRIES]);

  // fog.dat: 1 on success; 0 after the error box (a failed load leaves every place empty).
  int save_to_disk(const char* archive) const;
  int load_from_disk(const char* archive);

 private:
  static int place_of(const STAFF* manager);
  void clear();
  void create_for_active_managers();
  bool read_places(ZIP_HANDLE* entry);
  FOG_OF_WAR* places_[PLACES] = {};
};

// The game's table; null when no game exists.
extern FOG_OF_WAR_TABLE* fog_of_war_table;
// The manager's object; null without a table or for a person who is not a human manager.
FOG_OF_WAR* fog_of_war_for_manager(const STAFF* manager);

// The game's module row: builds the table (from the archive's fog.dat, or empty for a new game),
// saves it, frees it.
bool fog_of_war_create(const char* archive);
int fog_of_war_save(const char* archive);
void fog_of_war_free();
