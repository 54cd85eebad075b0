#pragma once
// One news item: a message to one human manager. The poster fills the numbered parameters with ids,
// numbers, dates, packed references and short texts; the words are made only when the item is
// read (news_text). The record is stored byte for byte in news.dat, so its layout is a file format.
#include <cstddef>
#include <cstdint>

#include "framework/date.h"

struct STAFF;

constexpr int NEWS_PARAMETERS = 50;
// Bytes of the parameter block; its last byte is always zero so a text stored in it ends there.
constexpr int NEWS_PARAMETER_BYTES = 4 * NEWS_PARAMETERS;

// Categories of the type ids, which are also the tabs of the news screen. 0 means all categories
// where a category is a filter, and no category where it is a result.
constexpr int NEWS_ALL = 0;
constexpr int NEWS_MESSAGES = 1;       // 5000-5999
constexpr int NEWS_COMPETITIONS = 2;   // 1-999
constexpr int NEWS_INJURIES = 3;       // 2000-2999
constexpr int NEWS_CONTRACTS = 4;      // 3000-3999
constexpr int NEWS_TRANSFERS = 5;      // 4000-4999
constexpr int NEWS_JOBS = 6;           // 6000-6032
constexpr int NEWS_RECORDS = 7;        // 1000-1999
constexpr int NEWS_CATEGORIES = 7;

// How an item was posted (kept and saved, not read back).
constexpr uint8_t NEWS_SCOPE_CLUB = 0;
constexpr uint8_t NEWS_SCOPE_COMPETITION = 1;
constexpr uint8_t NEWS_SCOPE_NATION = 2;
constexpr uint8_t NEWS_SCOPE_CONTINENT = 3;
constexpr uint8_t NEWS_SCOPE_ALL = 4;
constexpr uint8_t NEWS_SCOPE_BY_COMPETITION = 5;  // a posting choice only, never stored

#pragma pack(push, 1)
struct NEWS_ITEM {
  int32_t type_id = 0;
  uint8_t important = 0;  // 1 when important for the manager holding this copy
  int32_t parameters[NEWS_PARAMETERS] = {};
  DATE date;                // the game date on which the item was made
  uint8_t time_of_day = 0;  // 0 Morning, 1 Afternoon, 2 Evening
  int32_t id = 0;           // 0 until first stored, then unique in the game
  int32_t read = 0;         // 0 unread, 1 read (an empty ring slot also holds 1)
  uint8_t scope = 0;        // NEWS_SCOPE_...

  // An item of the type, all parameters 0, made now (current date and time slot), id 0, unread.
  explicit NEWS_ITEM(int32_t type = 0, uint8_t important_flag = 0);

  // Parameter k (0-49). Any other index is reported and refused (set: 0, item unchanged; get: 0).
  int set_parameter(int8_t k, int32_t value);
  int32_t get_parameter(int8_t k) const;

  // Stores the text from cell n on (four characters a cell, in memory order, zero-terminated),
  // cut to the room up to the end of the parameters (199 - 4n characters), zero-filling the rest.
  // With `next`, the next free cell (at most 50) is written there. 0 (reported) for n outside 0-49
  // or a null text.
  int set_text_parameter(int8_t n, const char* text, uint8_t* next = nullptr);
  // Copies the text stored from cell n on into the buffer, never reading past the parameters; the
  // buffer is always terminated. 0 (reported) for n outside 0-49, a null buffer or size below 1.
  int get_text_parameter(int8_t n, char* buffer, int size) const;

  DATE item_date() const { return date; }
  // Forces the last byte of the parameter block to zero (a loaded item's text cells end there).
  void terminate_text();
};
#pragma pack(pop)
static_assert(sizeof(NEWS_ITEM) == 223, "NEWS_ITEM is stored as 223 bytes");
static_assert(offsetof(NEWS_ITEM, parameters) == 5 && offsetof(NEWS_ITEM, date) == 205 &&
                  offsetof(NEWS_ITEM, time_of_day) == 213 && offsetof(NEWS_ITEM, id) == 214 &&
                  offsetof(NEWS_ITEM, read) == 218 && offsetof(NEWS_ITEM, scope) == 222,
              "NEWS_ITEM layout");

// The category of the item's type id (NEWS_MESSAGES ... NEWS_RECORDS); 0, reported, for a type id
// outside every range (and for a null item).
int news_item_category(const NEWS_ITEM* item);
// The same without the report.
int news_type_category(int32_t type_id);

// Whether the item is important for the human manager who will hold the copy: it then stops the
// game for him until read. 0, reported, for a null item or reader.
int news_item_is_important(const NEWS_ITEM* item, const STAFF* reader);
