#pragma once
// How a human manager last left the squad view of his club's screen, kept in his record so that
// it persists across screens and saved games (15 bytes, byte-packed, stored as held).
#include <cstdint>

#pragma pack(push, 1)
struct CLUB_VIEW_SETTINGS {
  int32_t view_flags = 65;  // view 1 and attribute group 64
  int32_t sort_key = 8;     // by position
  int32_t filter_flags = 0x154A21;
  int8_t statistics_scope = 6;
  int8_t statistic_column = -1;  // none (255 as a byte)
  int8_t attribute_column = -1;  // none
};
#pragma pack(pop)
static_assert(sizeof(CLUB_VIEW_SETTINGS) == 15, "the club view settings are stored as 15 bytes");
