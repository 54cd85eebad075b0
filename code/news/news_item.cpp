// One news item: its numbered and text parameters, its category by type, and whether it is
// important for its reader.
#include "code/news/news_item.h"

#include <algorithm>
#include <cstring>

#include "code/database/db_tables.h"
#include "code/news/news_managers.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"

namespace {
uint8_t* parameter_bytes(NEWS_ITEM* item) { return reinterpret_cast<uint8_t*>(item->parameters); }
const uint8_t* parameter_bytes(const NEWS_ITEM* item) {
  return reinterpret_cast<const uint8_t*>(item->parameters);
}

bool valid_parameter(int k) { return k >= 0 && k < NEWS_PARAMETERS; }

// Whether the reader manages the club whose id is in the item's parameter k.
bool reader_manages_club_in(const NEWS_ITEM* item, const STAFF* reader, int k) {
  int32_t club = item->parameters[k];
  return club >= 0 && club < db_club_count && db_clubs[club].manager == reader;
}

// Types that are important for every holder.
constexpr int32_t always_important[] = {7,    8,    9,    10,   11,   39,   40,   3000, 3001,
                                        3012, 4000, 4004, 4013, 4014, 4015, 4016, 4018, 4020,
                                        4023, 4024, 4027, 4031, 4032, 5000};
}  // namespace

NEWS_ITEM::NEWS_ITEM(int32_t type, uint8_t important_flag)
    : type_id(type), important(important_flag), date(current_date), time_of_day(::time_of_day) {}

int NEWS_ITEM::set_parameter(int8_t k, int32_t value) {
  if (!valid_parameter(k)) {
    ERROR_REPORT();
    return 0;
  }
  parameters[k] = value;
  return 1;
}

int32_t NEWS_ITEM::get_parameter(int8_t k) const {
  if (!valid_parameter(k)) {
    ERROR_REPORT();
    return 0;
  }
  return parameters[k];
}

int NEWS_ITEM::set_text_parameter(int8_t n, const char* text, uint8_t* next) {
  if (!valid_parameter(n) || !text) {
    ERROR_REPORT();
    return 0;
  }
  uint8_t* area = parameter_bytes(this) + 4 * n;
  size_t room = NEWS_PARAMETER_BYTES - 4 * n;  // the last byte stays the terminator
  size_t length = std::min(std::strlen(text), room - 1);
  std::memset(area, 0, room);
  std::memcpy(area, text, length);
  terminate_text();
  if (next) *next = static_cast<uint8_t>(std::min<size_t>(n + (length + 1 + 3) / 4, 50));
  return 1;
}

int NEWS_ITEM::get_text_parameter(int8_t n, char* buffer, int size) const {
  if (!valid_parameter(n) || !buffer || size < 1) {
    ERROR_REPORT();
    return 0;
  }
  // Only the text area is copied: a loaded item's text need not end before the last cell.
  size_t count = std::min<size_t>(size, NEWS_PARAMETER_BYTES - 4 * n);
  std::memcpy(buffer, parameter_bytes(this) + 4 * n, count);
  buffer[std::min<size_t>(count, size - 1)] = 0;
  return 1;
}

void NEWS_ITEM::terminate_text() { parameter_bytes(this)[NEWS_PARAMETER_BYTES - 1] = 0; }

int news_type_category(int32_t type_id) {
  if (type_id >= 1 && type_id <= 999) return NEWS_COMPETITIONS;
  if (type_id >= 1000 && type_id <= 1999) return NEWS_RECORDS;
  if (type_id >= 2000 && type_id <= 2999) return NEWS_INJURIES;
  if (type_id >= 3000 && type_id <= 3999) return NEWS_CONTRACTS;
  if (type_id >= 4000 && type_id <= 4999) return NEWS_TRANSFERS;
  if (type_id >= 5000 && type_id <= 5999) return NEWS_MESSAGES;
  if (type_id >= 6000 && type_id <= 6032) return NEWS_JOBS;
  return 0;
}

int news_item_category(const NEWS_ITEM* item) {
  int category = item ? news_type_category(item->type_id) : 0;
  if (!category) ERROR_REPORT();
  return category;
}

int news_item_is_important(const NEWS_ITEM* item, const STAFF* reader) {
  if (!item || !reader) {
    ERROR_REPORT();
    return 0;
  }
  switch (item->type_id) {
    case 4001:
      return reader_manages_club_in(item, reader, 5);
    case 4022:
      return reader_manages_club_in(item, reader, 4) || reader_manages_club_in(item, reader, 5);
    case 6000:
      return news_manager_index_of_id(item->parameters[0]) >= 0;
    default:
      return std::find(std::begin(always_important), std::end(always_important), item->type_id) !=
             std::end(always_important);
  }
}
