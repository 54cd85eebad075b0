#pragma once
// The friendlies: one object owns every friendly match, tour and friendly tournament; the
// friendly tournaments use the last 127 competition records. Statistics, records, prize money and
// rankings treat the friendly competitions apart.
//
// The object is the least so far: it stands at the "Friendly" record in the running competitions'
// table and holds the slots of the tournaments in use (none yet); the matches, tours and
// tournaments and its working file come with the friendlies' own module.
#include <cstdint>

#include "code/comp/comp.h"

struct CLUB_COMP;
struct DATE;

class FRIENDLY : public COMP {
 public:
  static constexpr int TOURNAMENT_SLOTS = 127;

  // A fresh object for the current season, at the "Friendly" record.
  FRIENDLY();
  ~FRIENDLY() override;

  // Enters the object at the "Friendly" record's id of the running competitions' table and each
  // tournament in use at its own id (the first tournament id plus its slot).
  void register_tournaments();
  // The tournament in a slot (null when the slot is unused or outside the slots).
  COMP* tournament(int slot) const;

  // The "Friendly" record or a friendly tournament's (an id among the last 127).
  static bool is_friendly_comp(const CLUB_COMP* record);
  // The "Friendly" record itself.
  static bool is_self(const CLUB_COMP* record);
  // The first competition id of the friendly tournaments.
  static int32_t first_tournament_id();
  // Whether the date lies within the friendly tournament of the record; always true for a record
  // that is no friendly tournament. Until the tournaments keep their dates, a tournament counts
  // as running on any date while its slot is in use.
  static bool date_in_tournament(const CLUB_COMP* record, const DATE& date);

 private:
  COMP* tournaments_[TOURNAMENT_SLOTS] = {};
};

// The game's friendly object, or null while no game exists.
extern FRIENDLY* friendly_comps;

// The module's steps: made fresh for a new game (true), and freed (safe without one).
bool friendly_create(const char* archive);
void friendly_free();
