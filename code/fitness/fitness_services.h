#pragma once
// What fitness, injuries and bans ask of modules built beside them: the national squads, the
// absences and retirements, the ban news and the transfer shortlists. Each module fills in its
// entries when it is created and puts the defaults back (fitness_services_reset) when it goes.
// Every default answers "none", as a world without that module would: nobody is with a national
// squad, nobody is absent without leave or retires through injury, nobody has a contract, no ban
// news is written and no shortlist reacts to a long injury.
#include <cstdint>

struct BAN_RECORD;
struct CLUB;
struct DATE;
struct FIXTURE;
struct STAFF;

struct FITNESS_SERVICES {
  // ---- national squads ----
  // The date until which the person is with the national squad of his squad level; false when he
  // is with none.
  bool (*squad_until)(const STAFF* person, DATE* until) = nullptr;
  // The national squads hear that a squad player is out for `days`.
  void (*player_injured)(STAFF* person, int days) = nullptr;

  // ---- absences and careers ----
  bool (*is_awol)(const STAFF* person) = nullptr;
  // Sends the person absent without leave (kind 4: he did not come back from a leave); empty while
  // there is no absences module.
  void (*send_awol)(STAFF* person, int kind) = nullptr;
  // The injury ends his career: he retires once he is back in light training (`days` from now).
  void (*add_injury_retirement)(STAFF* person, int days) = nullptr;

  // ---- contracts ----
  // The type (bits 0-5) of the person's main contract; -1 without one.
  int (*main_contract_type)(const STAFF* person) = nullptr;

  // ---- ban news and appeals ----
  void (*post_ban_news)(STAFF* person, const BAN_RECORD& ban, const FIXTURE* fixture) = nullptr;
  // A successful appeal carried out on the ban the ruling body in the slot holds on the player:
  // revoked, or cut by the matches or days (-1 none). Empty until the appeals' ban side exists:
  // every appeal is then announced as dismissed and the ban stands.
  void (*apply_appeal_result)(STAFF* person, int slot, int detail, int matches, int days, int match_cut,
                              int day_cut, int kind) = nullptr;

  // ---- transfer shortlists ----
  // The club's shortlist review level is raised to the value.
  void (*raise_shortlist_review)(CLUB* club, int level) = nullptr;
  // The clubs interested in the person think again about him.
  void (*review_interested_clubs)(STAFF* person, int flag) = nullptr;

  // ---- the appeal decision ----
  // A human manager's appeal (the appellant his club) against the ban of the four bodies (-1
  // none), for the board's side to decide and answer two days later. Null until that side exists:
  // the appeal is lodged and never heard.
  int (*ban_appeal)(STAFF* player, CLUB* appellant, int flag, const int8_t bodies[4], int further, int matches,
                    int days, int reason, int32_t official) = nullptr;
};
extern FITNESS_SERVICES fitness_services;

// Puts every default back (tests, and a module that goes away).
void fitness_services_reset();
