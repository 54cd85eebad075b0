#pragma once
// What the Evening life of people (code/people/people.h) asks of the modules built beside it: the
// contracts and the transfer market, the managers' board confidence, the finances, the disputes,
// the injuries and fitness, the absences, the training, the player statistics, the press and the
// searches. Each module fills in its entries when it is created and puts the defaults back
// (people_services_reset) when it goes. Every default answers "none", as a world without that
// module would: nobody has a contract or an offer, no board confidence is kept, nobody is in a
// dispute, retiring, absent, on international duty or on a training schedule, no story runs and
// none is written, no club is rated, and nothing is recorded.
#include <cstdint>

struct CLUB;
struct PLAYER;
struct STAFF;
struct STAFF_CONTRACT;

// A player's training schedule as the development and the absences read it (the training
// screen's list settings are the training module's TRAINING_VIEW).
struct PLAYER_TRAINING_VIEW {
  bool in_use = false;     // the schedule is one his club uses
  int8_t intensity = 0;    // the signed four-bit intensity (low bits of the intensity byte)
  uint8_t intensity_byte = 0;  // the whole intensity byte: the training knocks' divisor
};

struct PEOPLE_SERVICES {
  // ---- contracts and the transfer market ----
  // The person's main contract; his contract with the club (main, loan or linked club).
  STAFF_CONTRACT* (*main_contract)(const STAFF* person) = nullptr;
  STAFF_CONTRACT* (*club_contract)(const STAFF* person, const CLUB* club) = nullptr;
  // His contract with the club his main contract names, that club through `club`; null (and a
  // null club) when he has no main contract, its club lies outside the club table or holds no
  // contract of his. By default asked of the two entries above.
  STAFF_CONTRACT* (*contract_at_main_club)(const STAFF* person, CLUB** club) = nullptr;
  // Whether a contract offer to the person is on file (any club).
  bool (*has_contract_offer)(const STAFF* person) = nullptr;
  // Whether the contract counts him as unhappy.
  bool (*contract_unhappy)(const STAFF_CONTRACT* contract) = nullptr;
  // 1 he wants more, 2 content, 3 wants something else.
  int (*compare_to_desired)(const STAFF_CONTRACT* contract, const STAFF* person) = nullptr;
  // An offer of a new contract from his club (to the human manager when `to_human`); whether it
  // was made and accepted.
  bool (*offer_contract)(STAFF* person, CLUB* club, bool to_human) = nullptr;
  // The human manager is asked to set the player's squad status (news 3009).
  void (*post_squad_status_news)(STAFF* person, CLUB* club) = nullptr;
  // The contracts' rating of how his squad status fits him, 1-8 (0 none).
  int (*rate_squad_status)(const STAFF* person, const STAFF_CONTRACT* contract) = nullptr;
  bool (*on_free_transfer_list)(const STAFF* person) = nullptr;
  // How highly the club rates the player (on the reputation scale); by default his current
  // reputation.
  int (*club_rates_player)(const CLUB* club, const STAFF* person) = nullptr;
  // The shortlists count the clubs interested in him (flag: the contract's mark bit 0x1).
  void (*count_interested_clubs)(STAFF* person, int flag) = nullptr;

  // ---- clubs, managers and finance ----
  // The board's confidence value of the club (1-10,000); null while no managers' object exists.
  int16_t* (*manager_confidence)(const CLUB* club) = nullptr;
  // The highest weekly wage paid at the club; 0 without the finances.
  int32_t (*highest_wage)(const CLUB* club) = nullptr;
  // The club id of the person's open dispute, -1 none; removing it; its withdrawal (news 3049).
  int32_t (*dispute_club)(const STAFF* person) = nullptr;
  void (*remove_dispute)(STAFF* person) = nullptr;
  void (*dispute_withdrawn)(STAFF* person, CLUB* club) = nullptr;
  // Whether he is away on international duty on the current date.
  bool (*on_international_duty)(const STAFF* person, const CLUB* club) = nullptr;

  // ---- fitness, absences and careers ----
  // A training knock: lowers the match condition of the staff id by `amount`.
  void (*lower_fitness)(int32_t staff_id, int32_t amount) = nullptr;
  // The day's decay of the player's fitness level (his accumulated load), once a day.
  void (*fitness_level_decay)(int32_t staff_id) = nullptr;
  bool (*is_awol)(const STAFF* person) = nullptr;
  void (*send_awol)(STAFF* person) = nullptr;
  void (*consider_awol)(STAFF* person) = nullptr;
  // A missed training session recorded by the absences.
  void (*add_absence)(STAFF* person, CLUB* club) = nullptr;
  bool (*is_suspended)(const STAFF* person) = nullptr;

  // ---- training ----
  // The player's training schedule; false when he has none.
  bool (*training_schedule)(const STAFF* person, PLAYER_TRAINING_VIEW* out) = nullptr;
  // The same for a player whose injury state was just asked and who is not out injured: the
  // state is not asked again. Without a training module it answers as training_schedule.
  bool (*fit_training_schedule)(const STAFF* person, PLAYER_TRAINING_VIEW* out) = nullptr;
  // Whether a schedule of his has an intensity above 50.
  bool (*has_heavy_schedule)(const STAFF* person) = nullptr;

  // ---- player statistics ----
  // His last match rating (0 none) and his appearances for the club.
  float (*last_rating)(const PLAYER* player) = nullptr;
  int32_t (*club_appearances)(const STAFF* person, const CLUB* club) = nullptr;
  // He starts learning (level 1), or improves in, the language.
  void (*learn_language)(STAFF* person, int language, bool start) = nullptr;

  // ---- the press ----
  // Whether a story about him is running.
  bool (*story_running)(const STAFF* person) = nullptr;
  // A complaint (kinds 0, 1, 2, 3, 12, 13, 35) or praise (43, 51) story, and "wants games" (3048).
  void (*complaint_story)(STAFF* person, CLUB* club, int kind) = nullptr;
  void (*praise_story)(STAFF* person, CLUB* club, int kind) = nullptr;
  void (*wants_games_story)(STAFF* person, CLUB* club) = nullptr;
  // The manager's praise of his player in the press.
  void (*manager_praise_story)(STAFF* person, CLUB* club) = nullptr;

  // ---- national teams ----
  // Whether the national side is playing in a major international tournament whose season is
  // under way, and the player's average rating in internationals (0 none).
  bool (*in_major_tournament)(const CLUB* side) = nullptr;
  float (*international_average)(const PLAYER* player) = nullptr;

  // ---- searches ----
  // The club's average rating, and the player's rating at his positions through the judge's eyes.
  float (*club_rating)(const CLUB* club) = nullptr;
  float (*rating_at_positions)(const STAFF* person, const CLUB* club, const STAFF* judge) = nullptr;
};
extern PEOPLE_SERVICES people_services;

// Puts every default back (tests, and a module that goes away).
void people_services_reset();

// contract_at_main_club asked of club_contract, for `main` his main contract.
STAFF_CONTRACT* people_contract_at_main_club(const STAFF* person, STAFF_CONTRACT* main, CLUB** club);
