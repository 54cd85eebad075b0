#pragma once
// What the squad numbers ask of the contracts module: the squad-number byte of a person's contract
// with a club (his main or loan contract, the club's linked club counting as the club), or null
// when he has none there. While the entry is empty the squad manager keeps one number per person
// for his contract with his current club (or its linked club) in a table of its own, which lives
// as long as the game and is not saved.
#include <cstdint>

struct CLUB;
struct STAFF;

struct SQUAD_SERVICES {
  int8_t* (*contract_squad_number)(const STAFF* person, const CLUB* club) = nullptr;
};
extern SQUAD_SERVICES squad_services;

// Drops the stand-in table of numbers (the game is gone).
void squad_numbers_forget();
// The contracts have come: every number of the table goes into the person's contract with his
// club, and the table is dropped.
void squad_numbers_hand_over();
