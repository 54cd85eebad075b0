#pragma once
// What the cups ask of the modules built beside them beyond what the leagues ask
// (code/comp/league_services.h: money, venues, hosts, club histories): the careers of clubs and
// managers and the European seeding's semi-finalists. Each module fills in its entries when it is
// built; while an entry is empty the cup answers as a game without that module: no career entry is
// written and no semi-finalist is handed on.
#include <cstdint>

struct CLUB;
struct CLUB_COMP;
struct FIXTURE;

struct CUP_SERVICES {
  // Winners, runners-up and third place into the club's and its manager's career; the scope byte
  // may say to whom the fate news goes (255: as the cup decides).
  void (*add_cup_winners)(CLUB* club, FIXTURE* fixture, uint8_t* scope) = nullptr;
  void (*add_cup_runners_up)(CLUB* club, FIXTURE* fixture, uint8_t* scope) = nullptr;
  void (*add_cup_third_place)(CLUB* club, FIXTURE* fixture, uint8_t* scope) = nullptr;
  // Reached a round, or knocked out in one (progress 1-100).
  void (*add_qualified)(CLUB* club, CLUB_COMP* comp, int16_t stage_code, int16_t round_code, int progress) = nullptr;
  void (*add_knocked_out)(CLUB* club, CLUB_COMP* comp, int16_t stage_code, int16_t round_code, int progress) = nullptr;
  // Failed to qualify from a group stage (progress 1-100).
  void (*add_failed_to_qualify)(CLUB* club, CLUB_COMP* comp, int16_t stage_code, int progress) = nullptr;
  // The South American seeding keeps the winner of Brazil's champions cup.
  void (*set_champions_cup_winner)(CLUB* club) = nullptr;
  // The European seeding stores a nation's main cup's two losing semi-finalists (-1 none).
  void (*record_cup_semi_finalists)(int32_t comp_id, int32_t club_id, int32_t other_club_id) = nullptr;
};
extern CUP_SERVICES cup_services;
