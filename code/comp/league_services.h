#pragma once
// What the leagues ask of the modules built beside them: contracts, managers, finance, stadiums,
// squads, European places, careers and club histories. Each module fills in its entries when it is
// set up; while an entry is empty the league answers as a game without that module: no release
// clause acts, no manager is removed or vacancy opened, no money is paid, every fixture is played
// at the home club's ground, squads are not registered or numbered, no European place is given
// and no career or club history records anything.
#include <cstdint>

class COMP;
struct CLUB;
struct CLUB_COMP;
struct FIXTURE;
struct NATION;

struct LEAGUE_SERVICES {
  // ---- Contracts ----
  void (*check_release_clauses)(CLUB* club, CLUB_COMP* division) = nullptr;
  void (*activate_release_clauses)(CLUB* club, CLUB_COMP* division) = nullptr;
  void (*squad_numbers_on_entry)(CLUB* club, int flag) = nullptr;
  // Whether the division uses squad numbers.
  bool (*uses_squad_numbers)(const CLUB_COMP* division) = nullptr;
  // Registers the squads of the competition before its first match.
  void (*register_squads)(COMP* comp) = nullptr;

  // ---- Managers and finance ----
  void (*remove_manager)(CLUB* club, int removal_type, int reason, int flags) = nullptr;
  void (*add_job_vacancy)(CLUB* club) = nullptr;
  void (*set_expectations)(CLUB* club, int flag) = nullptr;
  // Whether the finance manager exists; its competition and television income.
  bool (*finance_exists)() = nullptr;
  void (*add_competition_income)(CLUB* club, int32_t amount) = nullptr;
  void (*add_tv_income)(CLUB* club, int32_t amount) = nullptr;
  // Whether the club's ground offers the minimum seats and places, or an expansion to them can be
  // planned and paid (then planned); with the test flag a ground past 120,000 places or an
  // expansion the club cannot afford does not count.
  bool (*expand_stadium)(CLUB* club, int seats, int capacity, int32_t comp_id, int test) = nullptr;
  // Gives the fixture its stadium by the venue rule (and the competition's fixed venue or -1).
  void (*set_fixture_venue)(int32_t venue_rule, FIXTURE* fixture, int32_t venue_stadium_id) = nullptr;

  // ---- International competitions ----
  // The nation's champions' cup and UEFA Cup places; false when unknown.
  bool (*nation_places)(const NATION* nation, int* champions_cup, int* uefa_cup) = nullptr;
  // The season year for which the European places were last allocated (the European seeding's
  // allocation year). Empty while there is no seeding: a cup that waits for the places then sets
  // itself up on its first daily step.
  int (*european_allocation_year)() = nullptr;
  // The hosts of the competition's season: 0 none, 1 one, 2 host and co-host (nation ids).
  int (*hosts_for_season)(int32_t comp_id, int season, int32_t* host, int32_t* co_host) = nullptr;

  // ---- Careers, club histories and records ----
  void (*add_league_champions)(CLUB* club, CLUB_COMP* comp) = nullptr;
  void (*add_promotion)(CLUB* club, CLUB_COMP* comp, int progress) = nullptr;
  void (*add_relegation)(CLUB* club, CLUB_COMP* comp) = nullptr;
  void (*add_league_positions)(COMP* league) = nullptr;
  void (*record_club_history)(COMP* comp) = nullptr;
  void (*club_records_step)(COMP* comp, int season_end) = nullptr;

  // ---- The season change ----
  // The ruling body clears its booking counts for the competition.
  void (*discipline_start_season)(CLUB_COMP* comp) = nullptr;
  // Rebuilds the background match simulation.
  void (*reset_simulated_stats)() = nullptr;
  // The record keepers close the season of a group (KEY_NATION index).
  void (*close_season)(int group) = nullptr;
  // The players' statistics close the current spells of the group's players.
  void (*player_stats_close_season)(int group) = nullptr;
  // The finances roll the season's money of a group over (the same day as the record keepers).
  void (*finance_end_season)(int group) = nullptr;
  // The officials of a division start their season (aged referees replaced, figures cleared);
  // false when the division has no officials. Empty until the officials are built: none act.
  bool (*officials_new_season)(CLUB_COMP* division) = nullptr;

};
extern LEAGUE_SERVICES league_services;

// The club's ground test against the seats and places (expand_stadium with the test flag); until
// the finances are built only a ground that already offers both passes.
bool league_stadium_meets(CLUB* club, int seats, int capacity, int32_t comp_id);

// The fixture's venue: the entry when filled, else the home club's ground.
void league_set_fixture_venue(int32_t venue_rule, FIXTURE* fixture, int32_t venue_stadium_id);
