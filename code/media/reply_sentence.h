// The sentence a press story about a player ends with: how the club's manager answered it, in the
// first person for the manager himself and in the third for every other reader.
#pragma once
#include <cstddef>
#include <cstdint>

namespace media_words {
struct NAMES;
}

constexpr int32_t NEWS_PLAYER_QUESTIONED = 3024;
constexpr int32_t NEWS_PLAYER_PRAISED = 3037;

// What the answer sentence is chosen by. Reply codes: 0 none yet, 1 the first answer (backed the
// player, agreed with the praise), 2 the second (agreed with the press, tempered the praise), 3 no
// reply. Situation: the questions' codes, or 41-52 for the praise.
struct REPLY_STORY {
  int32_t type = NEWS_PLAYER_QUESTIONED;
  int reply = 0;
  int situation = 0;
  int variant = 0;
  uint32_t profile = 0;  // the questions' weakness word
  int status = 0;        // squad status of the contract
  int age = 0;
  bool goalkeeper = false;
  int injured = 0;          // injured players in the squad
  bool low_attribute = false;  // a computer manager poor with people
  bool recent = false;      // in the side of late
  bool same_nation = false;  // the reader works in the club's nation
  bool first_person = false;  // the reader is the club's manager
};

// Writes the sentence with the story's names (player, manager, club, position title); for no
// sentence the empty text for the questions and a single space for the praise.
void player_story_reply(const REPLY_STORY& story, const media_words::NAMES& names, char* out, size_t size);

// Whether the questions' weakness word holds one of the form tests, or the tiredness tests (bit 0x2
// only for a reader in the club's nation).
bool reply_flag_group(uint32_t profile);
bool reply_tiredness_group(uint32_t profile, bool same_nation);
