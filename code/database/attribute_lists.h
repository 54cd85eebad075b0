#pragma once
// Working lists of a person's rating and ability bytes, and the rebalancing that keeps invented or
// changed people believable: the bulk of the intrinsic values is centred on a fixed level, one
// outstanding value may stay outstanding, the other outstanding values are capped together, and
// goalkeepers and physios get their own treatment.
#include <cstdint>

#include "code/database/db_people_records.h"

// One entry of a working list: the record byte sign-extended, and a tag.
struct ATTRIBUTE_LIST_ENTRY {
  int16_t value;
  uint8_t tag;
};

constexpr int ATTRIBUTE_LIST_SIZE = 63;
// A value that ends the list; callers that walk to the end fill the list with it (tag 129) first.
constexpr int16_t ATTRIBUTE_LIST_END = -127;
// Tags: the goalkeeping skill outfield players lack, and the outfield skills goalkeepers lack.
constexpr uint8_t TAG_GOALKEEPING = 1;
constexpr uint8_t TAG_OUTFIELD = 2;

// Player list: entries 0-8 the position ratings, 9-11 the sides, 12-13 the feet, 14-31 the
// intrinsic block, 32-53 the other attributes, 54 Determination (STAFF). Reports 12 (first entry
// after the sides), 9 (first side) and 32 (first entry after the intrinsic block). Every tag of
// the 63 entries is cleared first.
void player_attribute_list(const PLAYER* player, const STAFF* person,
                           ATTRIBUTE_LIST_ENTRY list[ATTRIBUTE_LIST_SIZE], int* first_attribute,
                           int* first_side, int* end_of_intrinsic);
// The PLAYER byte of each of the list's entries 0-53; entry 54 is the STAFF's Determination.
constexpr int PLAYER_LIST_ENTRIES = 54;
extern const uint8_t PLAYER_LIST_BYTES[PLAYER_LIST_ENTRIES];
// Entry `entry` of that list alone, as the list gives it (ATTRIBUTE_LIST_END past its last entry).
// Inline: a new game's search for model players asks it of millions of entries.
inline int16_t player_attribute_value(const PLAYER* player, const STAFF* person, int entry) {
  if (entry >= 0 && entry < PLAYER_LIST_ENTRIES)
    return static_cast<int8_t>(reinterpret_cast<const uint8_t*>(player)[PLAYER_LIST_BYTES[entry]]);
  return entry == PLAYER_LIST_ENTRIES ? int16_t{person->determination} : ATTRIBUTE_LIST_END;
}
void player_attribute_list_store(PLAYER* player, STAFF* person,
                                 const ATTRIBUTE_LIST_ENTRY list[ATTRIBUTE_LIST_SIZE]);
// The intrinsic block of that list alone (entries 14-31, with their tags), and its store: the
// other entries are neither read nor written.
void player_intrinsic_list(const PLAYER* player, ATTRIBUTE_LIST_ENTRY list[ATTRIBUTE_LIST_SIZE]);
void player_intrinsic_list_store(PLAYER* player, const ATTRIBUTE_LIST_ENTRY list[ATTRIBUTE_LIST_SIZE]);

// Non-player list: entries 0-12 the stored values, 13-20 the intrinsic block (19 physiotherapy);
// reports 13.
void non_player_attribute_list(const NON_PLAYER* non_player, const STAFF* person,
                               ATTRIBUTE_LIST_ENTRY list[ATTRIBUTE_LIST_SIZE], int* intrinsic_start);
void non_player_attribute_list_store(NON_PLAYER* non_player, const STAFF* person,
                                     const ATTRIBUTE_LIST_ENTRY list[ATTRIBUTE_LIST_SIZE]);

// Rebalances a player's intrinsic values (nothing without playing data). Training progress is
// taken off first and put back after, so it survives.
void player_rebalance_attributes(STAFF* person);
// Fits a player's intrinsic values to his current ability and physical make-up.
void player_fit_attributes_to_ability(STAFF* person);
// Rebalances a non-player's intrinsic values (nothing without non-playing data).
void non_player_rebalance_attributes(STAFF* person);
