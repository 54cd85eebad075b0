#pragma once
// What each human manager knows of the people of the game (the fog of war): a knowledge level 0-3
// per staff record, with the date the person was last seen. While attribute masking is on, the
// screens show a person's attributes by that level.
//
// Built so far: the levels, sightings and the table of the sixteen managers' objects. The initial
// and least levels, the daily decay and the saved entry belong with the game's set-up and loop.
#include <cstdint>

#include "framework/date.h"

struct STAFF;

// Attribute masking is on while this is set (1 at program start).
extern uint8_t attribute_masking;

constexpr uint8_t KNOWLEDGE_FULL = 3;

class FOG_OF_WAR {
 public:
  // One entry per staff record in the table now, every level 0, seen on the current date.
  explicit FOG_OF_WAR(STAFF* manager);
  ~FOG_OF_WAR();
  FOG_OF_WAR(const FOG_OF_WAR&) = delete;
  FOG_OF_WAR& operator=(const FOG_OF_WAR&) = delete;

  STAFF* manager() const { return manager_; }
  // The level the screens use: 0 for no person or without a manager; 3 for a person beyond the
  // entries (temporary players), with masking off, or for a person at the manager's club; else
  // the stored level.
  uint8_t knowledge_of(const STAFF* person) const;
  // A sighting: without a scout (or a scout without non-playing data) the person becomes fully
  // known; a scout raises the level by his judgement of ability and a random draw.
  void see_person(const STAFF* person, const STAFF* scout);
  // Sets the stored level of a staff record (as the saved game restores it).
  void set_knowledge(const STAFF* person, uint8_t level);

 private:
#pragma pack(push, 1)
  struct ENTRY {
    uint8_t level;
    DATE last_seen;
  };
#pragma pack(pop)
  STAFF* manager_;
  ENTRY* entries_;
  int32_t count_;
};

// The objects of the sixteen human managers; place = staff count - manager id - 1.
class FOG_OF_WAR_TABLE {
 public:
  static constexpr int PLACES = 16;
  FOG_OF_WAR_TABLE();
  ~FOG_OF_WAR_TABLE();
  FOG_OF_WAR_TABLE(const FOG_OF_WAR_TABLE&) = delete;
  FOG_OF_WAR_TABLE& operator=(const FOG_OF_WAR_TABLE&) = delete;

  // Builds the manager's object into his place, replacing any; null for a person who is not one
  // of the human managers.
  FOG_OF_WAR* create_for_manager(STAFF* manager);
  FOG_OF_WAR* for_manager(const STAFF* manager) const;

 private:
  static int place_of(const STAFF* manager);
  FOG_OF_WAR* places_[PLACES] = {};
};

// The game's table; null when no game exists.
extern FOG_OF_WAR_TABLE* fog_of_war_table;
// The manager's object; null without a table or for a person who is not a human manager.
FOG_OF_WAR* fog_of_war_for_manager(const STAFF* manager);
