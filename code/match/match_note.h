#pragma once
// A note about one player that the engine keeps for after the match (25 bytes): the pre-match
// notes of unhappy or ambitious players, and the notes play writes (a foul suffered on a run).
#include <cstdint>

#pragma pack(push, 1)
struct MATCH_NOTE {
  int32_t staff_id;
  int32_t club_id;
  int32_t value;       // 0 or 64 for kind 19, else his contract's grievance word
  uint8_t is_captain;  // the captain named for the match; 0 for kind 19
  uint8_t side;        // his side; his squad index for kind 19
  uint8_t handled;     // set once the assistant manager takes the note up
  int32_t link;        // -1, then the assistant manager's staff id
  int16_t kind;        // 19, 30, 5, 4, 6; 130 a foul suffered on a run
  int32_t other_staff_id;
};
#pragma pack(pop)
static_assert(sizeof(MATCH_NOTE) == 25, "a match note is 25 bytes");

struct BYTE_LIST;
// The match day's list of post-match reactions: MATCH_NOTE records that the matches of the slot
// append and the match day reads after each match (its two clubs' notes). Created empty with each
// match day and freed with it; null outside one, and then nothing is appended.
extern BYTE_LIST* match_reactions;

// Note kinds written before kick-off.
constexpr int16_t NOTE_POSITION = 19;  // played out of position (value 64) or unsettled (value 0)
constexpr int16_t NOTE_GRIEVANCE = 30;
constexpr int16_t NOTE_YOUNG_FORM = 5;
constexpr int16_t NOTE_OLD_FORM = 4;
constexpr int16_t NOTE_SETTLED = 6;
// Written in play: a dismissal for a rough foul.
constexpr int16_t NOTE_ROUGH_FOUL = 130;
