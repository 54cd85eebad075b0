// The press's saved entry "media.dat": the count n and n 25-byte transfer interests, then the count
// m and m stories (23 bytes; 22 in saves up to version 254006, the code one signed byte). Counts
// must match the bytes that follow; a damaged entry empties the store and fails a loaded game.
#include <algorithm>
#include <cstring>

#include "code/game/save_version.h"
#include "code/game/saved_entry.h"
#include "code/media/media_manager.h"
#include "framework/message_box.h"

namespace {
constexpr size_t SHORT_STORY_BYTES = 22;
// No store grows near this: a larger entry is damage.
constexpr size_t LARGEST_ENTRY = size_t{64} << 20;

// An old save's story: the code is one signed byte and the news type follows it directly.
STORY_RECORD widened(const uint8_t* at) {
  STORY_RECORD r{};
  std::memcpy(&r.date, at, 8);
  std::memcpy(&r.person, at + 8, 4);
  std::memcpy(&r.club, at + 12, 4);
  r.response = at[16];
  r.code = static_cast<int8_t>(at[17]);
  std::memcpy(&r.news_type, at + 18, 4);
  return r;
}

// The count of records of `width` bytes that the entry says follow; false when it is negative or
// more than the bytes left hold (exactly what is left when `last`).
bool take_count(ENTRY_IN& in, size_t width, bool last, size_t& count) {
  int32_t n = 0;
  if (!in.take_int(n) || n < 0) return false;
  count = static_cast<size_t>(n);
  return last ? in.left == count * width : in.left >= count * width;
}
}  // namespace

std::vector<uint8_t> MEDIA_MANAGER::save_bytes() const {
  ENTRY_OUT out;
  out.put_int(static_cast<int32_t>(interests_.size()));
  out.put(interests_.data(), interests_.size() * sizeof(TRANSFER_INTEREST));
  out.put_int(static_cast<int32_t>(stories_.size()));
  out.put(stories_.data(), stories_.size() * sizeof(STORY_RECORD));
  return out.bytes;
}

bool MEDIA_MANAGER::save_to_disk(const char* archive) const {
  if (!archive || !saved_entry_write(archive, MEDIA_ENTRY_NAME, save_bytes())) {
    ERROR_REPORT();
    return false;
  }
  return true;
}

bool MEDIA_MANAGER::read_entry(const uint8_t* bytes, size_t size) {
  clear();
  const bool short_stories = save_version_magnitude() <= MEDIA_SHORT_STORY_VERSION;
  const size_t story_bytes = short_stories ? SHORT_STORY_BYTES : sizeof(STORY_RECORD);
  ENTRY_IN in{bytes, size};
  size_t n = 0, m = 0;
  if (!take_count(in, sizeof(TRANSFER_INTEREST), false, n)) return false;
  std::vector<TRANSFER_INTEREST> interests(n);
  if (n && !in.take(interests.data(), n * sizeof(TRANSFER_INTEREST))) return false;
  if (!take_count(in, story_bytes, true, m)) return false;
  std::vector<STORY_RECORD> stories(m);
  if (short_stories) {
    for (size_t i = 0; i < m; ++i) stories[i] = widened(in.at + i * SHORT_STORY_BYTES);
  } else if (m && !in.take(stories.data(), m * sizeof(STORY_RECORD))) {
    return false;
  }
  std::stable_sort(interests.begin(), interests.end(), media_interest_before);
  std::stable_sort(stories.begin(), stories.end(), media_story_before);
  interests_ = std::move(interests);
  stories_ = std::move(stories);
  return true;
}

bool MEDIA_MANAGER::load_from_disk(const char* archive) {
  clear();
  std::vector<uint8_t> bytes;
  // A game saved before the press kept its memory starts with an empty store.
  if (!saved_entry_exists(archive, MEDIA_ENTRY_NAME)) return false;
  if (saved_entry_read(archive, MEDIA_ENTRY_NAME, LARGEST_ENTRY, bytes) && read_entry(bytes.data(), bytes.size()))
    return true;
  ERROR_REPORT();
  saved_entry_failed(archive, MEDIA_ENTRY_NAME, "media");
  clear();
  return false;
}
