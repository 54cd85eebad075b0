#pragma once
// What the competition base asks of the competition modules built beside it: the statistics store
// of a competition. Each module fills in its entries when it is built; while an entry is empty the
// base answers as a game without that module: no statistics (nothing stored, no projected
// positions). The statistics store fills its own entries when the first store is built
// (code/comp/comp_stats.h); the entries it asks of modules not built yet stay empty until those
// modules fill them: no discipline fines (no finance or managers' object), no press story when a
// long run ends, no money in a club's strength and no league with promotion places.
#include <cstdint>

class COMP;
struct CLUB;
struct COMP_STATS;
struct FIXTURE;
struct STAFF;

struct COMP_SERVICES {
  // Frees a main object's statistics store.
  void (*stats_free)(COMP_STATS* stats) = nullptr;
  // Finds or adds the club's record and stores its three progress codes (for a league the
  // projected, best and worst final positions).
  void (*stats_set_club_stage)(COMP_STATS* stats, CLUB* club, int16_t code1, int16_t code2, int16_t code3) = nullptr;
  // The club's projected best and worst positions; false when the store holds no record of it.
  bool (*stats_projected_positions)(COMP_STATS* stats, const CLUB* club, int16_t* best, int16_t* worst) = nullptr;

  // ---- What the statistics store asks of the clubs, managers, finance and media ----
  // The club's discipline level 0-3 (0 until it is first fined); null while the finance manager
  // or the managers' object is missing, and then nobody is fined.
  int (*club_discipline_level)(const CLUB* club) = nullptr;
  // A discipline fine at the level before its rise: the news, the level raised by one (at most 3)
  // and the fine booked on the club's finance record.
  void (*fine_club)(CLUB* club, int level, int32_t fine) = nullptr;
  // The press story of a long run that ended (kind 80 unbeaten, 81 without a win).
  void (*run_ended_story)(CLUB* club, int kind, STAFF* player, FIXTURE* fixture, int32_t length) = nullptr;
  // The money part of a club's strength: its balance / 300 with the finance manager, else its
  // starting balance / 400.
  int64_t (*club_strength_money)(const CLUB* club) = nullptr;
  // A league's promoted and play-off places; false when it promotes nobody.
  bool (*league_promotion_places)(COMP* league, int16_t* promoted, int16_t* play_off) = nullptr;

  // ---- What the fixture lists ask of the US competitions ----
  // The conference of a club of the US major league: 1043 Eastern, 1044 Western, 1147 Central.
  // Null until the US competitions exist (the lists then show no conference).
  int16_t (*usa_mls_conference_of_club)(const CLUB* club) = nullptr;
};
extern COMP_SERVICES comp_services;
