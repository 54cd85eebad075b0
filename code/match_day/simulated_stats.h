#pragma once
// The clubs that play in no running competition keep playing behind the scenes, so that their
// players gather match figures, form and injuries like everyone else: SIMULATED_STATS sorts them
// into groups of 15 or 16 clubs of similar reputation, exchanges clubs between neighbouring groups
// every day, and on each day outside June and July one group in seven plays quick matches among
// its clubs that are free and can field eleven players of their own. The matches belong to no competition (competition id -2): their records
// are not stored, and only the players' modules take them. Saved as the entry
// "simulated_stats.dat"; rebuilt when a season starts.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "code/match_day/engine_room.h"

struct CLUB;

constexpr int SIMULATED_GROUP_CLUBS = 16;

#pragma pack(push, 1)
// One group (68 bytes, stored raw): its clubs' ids; slots beyond the count unused.
struct SIMULATED_GROUP {
  int32_t count;
  int32_t club_ids[SIMULATED_GROUP_CLUBS];
};
static_assert(sizeof(SIMULATED_GROUP) == 68, "SIMULATED_GROUP is stored as 68 bytes");
#pragma pack(pop)

class SIMULATED_STATS {
 public:
  // Without an archive: the groups built from the idle clubs. With one: "simulated_stats.dat",
  // rebuilt when the entry is missing or unsound.
  explicit SIMULATED_STATS(const char* archive);

  // True when the entry was read whole and every group holds at most 16 idle clubs; the groups
  // are left empty otherwise.
  bool load_from_disk(const char* archive);
  // True when the entry was written whole; an error box otherwise.
  bool save_to_disk(const char* archive) const;
  // The day's exchange between groups and the matches of the groups whose turn it is.
  void play_day();

  int group_count() const { return static_cast<int>(groups_.size()); }
  const SIMULATED_GROUP& group(int g) const { return groups_[static_cast<size_t>(g)]; }
  // The number of matches played by the last play_day.
  int matches_played() const { return matches_; }

 private:
  void build();
  void exchange();
  // `near_asked`: whether each of the group's clubs has a calendar fixture near today, as the
  // calendar still answers; null to ask it now.
  void play_group(SIMULATED_GROUP& group, const bool* near_asked);
  void play_match(CLUB* home, CLUB* away);

  std::vector<SIMULATED_GROUP> groups_;
  int matches_ = 0;
  // A day's playing groups, the ids of their clubs the calendar is asked about and its answers
  // (room for `near_room_`), kept from one day to the next.
  std::vector<SIMULATED_GROUP*> playing_;
  std::vector<int32_t> asked_ids_;
  std::unique_ptr<bool[]> near_;
  size_t near_room_ = 0;
  // Every match's engine and handler, built afresh in storage kept from one match to the next.
  MATCH_ENGINE_ROOM room_;
};

// The game's instance; null without a game.
extern SIMULATED_STATS* simulated_stats_data;

// Whether the club plays in no running competition: neither its division nor its pool division
// runs, and it is no national or all-star side.
bool simulated_stats_idle_club(const CLUB* club);

// The game module: built fresh or loaded; saved; freed (safe to repeat).
bool simulated_stats_create(const char* archive);
int simulated_stats_save(const char* archive);
void simulated_stats_free();
// The daily loop's step after the officials' day marks are cleared.
void simulated_stats_play_day_step();
// A season starts: the groups are built again (the season change asks at most once a date).
void simulated_stats_new_season();
