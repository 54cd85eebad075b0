// What the retirements and new players ask of modules not built yet: the transfer market's talks,
// move checks, concerned clubs and preset deals, the contract offers, the national squads, the
// shortlists' wanted list and entries, and the staff histories. Each module fills in its entries
// when it is created and puts the defaults back (regen_services_reset) when it goes; every default
// answers as a world without that module: nobody is in talks or wanted, every move is allowed,
// news about a person concerns his own club only, there are no offers, squads, shortlist entries
// or histories to clear, and no preset deal is made.
#pragma once
#include <cstdint>

struct CLUB;
struct DATE;
struct STAFF;

struct REGEN_SERVICES {
  // ---- the transfer market ----
  bool (*in_transfer_talks)(const STAFF* person) = nullptr;
  bool (*move_allowed)(const STAFF* person, const CLUB* club) = nullptr;
  // The clubs concerned by news about the person (at most `most`); their number.
  int (*news_clubs)(const STAFF* person, CLUB** out, int most) = nullptr;
  void (*remove_club_offers)(CLUB* club) = nullptr;
  void (*add_preset_future_transfer)(STAFF* person, CLUB* club, const DATE& date, int32_t fee, int32_t wage,
                                     int years) = nullptr;
  void (*add_preset_loan)(STAFF* person, CLUB* club, const DATE& start, const DATE& end) = nullptr;
  // ---- contracts ----
  void (*remove_person_offers)(STAFF* person) = nullptr;
  void (*remove_status_offers)(STAFF* person) = nullptr;
  // ---- national squads, shortlists and histories ----
  void (*remove_from_national_squads)(STAFF* person) = nullptr;
  bool (*is_wanted)(const STAFF* person) = nullptr;
  // The person is dropped from every shortlist (his entry at the club updated first).
  void (*drop_from_shortlists)(STAFF* person, CLUB* club) = nullptr;
  void (*clear_staff_history)(STAFF* person) = nullptr;
  void (*clear_manager_stats)(STAFF* person) = nullptr;
};
extern REGEN_SERVICES regen_services;

void regen_services_reset();
