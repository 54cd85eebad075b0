#pragma once
// What the database asks of the game's managers that are built above it: the human managers
// (nicknames, who is locked out or on holiday), the contracts, the training and the national
// teams. Those
// managers fill in `game_services` when they are created and clear their entries when they go;
// while an entry is empty the database answers as in a world without that manager: no nickname, no
// human manager locked out or on holiday, no contract, no training recorded, Under-21 second
// national sides, no options object to switch the language of.
#include <cstdint>

struct CLUB;
struct DATE;
struct STAFF;

struct GAME_SERVICES {
  // The nickname that the human manager whose screen is being served has given the person, or
  // null (no manager served, no nickname).
  const char* (*served_nickname)(const STAFF* person) = nullptr;
  // Whether human manager h (0-15, staff id - (staff count - 16)) is locked out of the game, or
  // away on holiday.
  bool (*manager_locked_out)(int h) = nullptr;
  bool (*manager_on_holiday)(int h) = nullptr;

  // The club of the person's main contract, or -1 when he has none.
  int32_t (*main_contract_club)(const STAFF* person) = nullptr;
  // The start date of the person's main contract; false when he has none.
  bool (*main_contract_start)(const STAFF* person, DATE* start) = nullptr;
  // Whether the person is on loan (has a loan contract with the club he is lent to).
  bool (*has_loan_contract)(const STAFF* person) = nullptr;
  // The last byte of the person's main or loan contract with the club (also through the club's
  // linked club): squad status in the high four bits, a signed value plus 10 in the low four; -1
  // when he has no contract with it.
  int (*club_contract_last_byte)(const STAFF* person, const CLUB* club) = nullptr;
  // The grievance word of the person's main or loan contract with the club (also through the
  // club's linked club); 0 when he has no contract with it.
  uint32_t (*club_contract_grievance)(const STAFF* person, const CLUB* club) = nullptr;

  // The training: restore 0 takes the player's recorded training changes off his attributes and
  // remembers them, restore 1 puts the remembered changes back.
  void (*apply_training_changes)(STAFF* player, int restore) = nullptr;

  // Whether the nation's second side is an Under-23 side (else Under-21).
  bool (*second_side_is_under_23)(int32_t nation) = nullptr;

  // The options' language switch: the loader falls back to English (0) when the names of the
  // game's language are not available.
  void (*set_game_language)(int language) = nullptr;
};
extern GAME_SERVICES game_services;

// Whether a side's decisions belong to a playing human manager: its manager is one of the 16 human
// records, not locked out and, unless `ignore_holiday`, not on holiday. A second national side
// without its own manager falls back to its main side. First-team matters always count. The
// manager found, when it is a human one, goes to `manager_out`.
bool human_controls_club(const CLUB* side, int ignore_holiday, int first_team,
                         STAFF** manager_out = nullptr, STAFF** other_out = nullptr);
