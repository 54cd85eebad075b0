// What the national teams ask of modules not built beside them: the rankings of national sides,
// the first-cap career rows, the tournament hosts, the players' appearance histories and their
// retirement plans. Each module fills its entries when it is built; while an entry is empty the
// national teams answer as a game without it: no ranking points, no career row, no host, no
// appearance noted and nobody retiring.
#pragma once
#include <cstdint>

struct CLUB;
struct DATE;
struct FIXTURE;
struct STAFF;

struct NATIONAL_SERVICES {
  // The rankings score a played international; their monthly step.
  void (*rankings_score_match)(const FIXTURE& fixture) = nullptr;
  void (*rankings_monthly_update)(const DATE& today) = nullptr;
  // The career row of a player's first cap against the opposing side.
  void (*add_first_cap)(STAFF* person, const CLUB* opponent) = nullptr;
  // The host and co-host nation ids of a competition (-1 none); the number of hosts set.
  int (*tournament_hosts)(int32_t comp_id, int32_t* host, int32_t* co_host) = nullptr;
  // The transfer market notes an international appearance numbered by the nation's count.
  void (*note_international_appearance)(STAFF* person, int count) = nullptr;
  // The player's retirement state (0 none planned).
  int (*retirement_state)(const STAFF* person) = nullptr;
};
extern NATIONAL_SERVICES national_services;
