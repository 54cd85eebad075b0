// What the club finances ask of modules built after them: the contracts, the transfer market, the
// managers' board records, the press and the season's stadium works. Each module fills in its
// entries when it is set up; while an entry holds its default the finances answer as a game
// without that module: nobody is under contract (each club's wage bill counts its estimated
// players), no deal is pending and nobody is valued, the boards are neutral (confidence 5,000, no
// extra funds), the press writes no crisis story and the season brings no stadium works.
#pragma once
#include <cstdint>

struct CLUB;
struct CLUB_FINANCE;
struct STAFF;

struct FINANCE_SERVICES {
  // ---- contracts ----
  // The weekly wage of the person's contract with the club (the standard wage of his contract for
  // one stored as -1, less the part another club pays while he is lent out); -1 when he has no
  // contract with it.
  int32_t (*club_contract_wage)(const STAFF* person, const CLUB* club) = [](const STAFF*, const CLUB*) {
    return int32_t{-1};
  };
  // The weekly wage of the person's main contract when it is with the club, else -1.
  int32_t (*main_contract_wage)(const STAFF* person, const CLUB* club) = [](const STAFF*, const CLUB*) {
    return int32_t{-1};
  };
  // Days since the person's contract with the club began; -1 without one.
  int32_t (*club_contract_days)(const STAFF* person, const CLUB* club) = [](const STAFF*, const CLUB*) {
    return int32_t{-1};
  };
  // The person's market value for the club; -1 while nobody is valued.
  int32_t (*player_value)(const STAFF* person, const CLUB* club) = [](const STAFF*, const CLUB*) {
    return int32_t{-1};
  };
  // The receivers cut the person's asking price: his contract with the club is marked.
  void (*mark_price_cut)(STAFF* person, CLUB* club) = [](STAFF*, CLUB*) {};
  // A grievance bit on the person's contract with the club.
  void (*add_grievance)(STAFF* person, CLUB* club, uint32_t bits) = [](STAFF*, CLUB*, uint32_t) {};

  // ---- the transfer market ----
  // The shortlists' target rating of the club; 0 while there is no market.
  int32_t (*club_target_rating)(const CLUB* club) = [](const CLUB*) { return int32_t{0}; };
  // For a human-controlled club: the money of its pending purchases less its pending sales, and
  // the weekly wages they add (a purchase of `person` left out); both 0 while no deal is open.
  void (*pending_deals)(const CLUB* club, const STAFF* person, int64_t* commitments, int64_t* wages) =
      [](const CLUB*, const STAFF*, int64_t* commitments, int64_t* wages) { *commitments = *wages = 0; };

  // ---- the managers' board records ----
  // The level the board's confidence drifts to (0-10,000); the transfer funds the board granted
  // this season.
  int32_t (*board_target)(const CLUB* club) = [](const CLUB*) { return int32_t{5000}; };
  int64_t (*extra_transfer_funds)(const CLUB* club) = [](const CLUB*) { return int64_t{0}; };

  // ---- the press and the season's stadium works ----
  void (*crisis_story)(CLUB* club) = [](CLUB*) {};
  // The season's stadium works and dividends of one club, at the end of its season.
  void (*season_club_step)(CLUB* club, CLUB_FINANCE* record) = [](CLUB*, CLUB_FINANCE*) {};
};
extern FINANCE_SERVICES finance_services;
