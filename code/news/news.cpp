// The news store's rings of items per human manager: posting to a club, competition, nation,
// continent or everyone, listing, reading and marking items, and news.dat read and written.
#include "code/news/news.h"

#include <bit>
#include <cstring>
#include <new>
#include <source_location>

#include "code/database/db_tables.h"
#include "code/database/game_services.h"
#include "code/news/news_actions.h"
#include "code/news/news_managers.h"
#include "code/game/saved_entry.h"
#include "framework/message_box.h"
#include "framework/zipdir.h"

static_assert(std::endian::native == std::endian::little, "news.dat is read as it is stored");

NEWS* news_store = nullptr;

namespace {
constexpr int32_t RING_COUNT = NEWS_MANAGERS;

// Reports a refusal at the caller's line.
bool reported(bool failed, std::source_location where = std::source_location::current()) {
  if (failed) error_report(where.file_name(), static_cast<int>(where.line()));
  return failed;
}

// The slot after `slot` in the ring, wrapping to its first.
int32_t ring_step(const NEWS_RING& ring, int32_t slot) {
  return slot + 1 == ring.first + NEWS_RING_SIZE ? ring.first : slot + 1;
}
int32_t ring_back(const NEWS_RING& ring, int32_t slot) {
  return slot == ring.first ? ring.first + NEWS_RING_SIZE - 1 : slot - 1;
}

const NATION* club_nation(const CLUB* club) { return club ? club->nation : nullptr; }
const CONTINENT* nation_continent(const NATION* nation) {
  return nation ? nation->continent : nullptr;
}

bool in_competition(const STAFF* m, const void* comp) { return m->club && m->club->division == comp; }
bool of_club_nation(const STAFF* m, const void* nation) { return club_nation(m->club) == nation; }
bool of_nation(const STAFF* m, const void* nation) {
  return club_nation(m->club) == nation || club_nation(m->national_side) == nation;
}
bool of_continent(const STAFF* m, const void* continent) {
  return nation_continent(club_nation(m->club)) == continent ||
         nation_continent(m->nation) == continent;
}
bool anyone(const STAFF*, const void*) { return true; }

// The contents of news.dat, read whole before the store takes it.
struct NEWS_FILE {
  std::vector<NEWS_ITEM> items;
  NEWS_RING rings[RING_COUNT];
  int32_t last_id = 0;
};

bool read_exact(ZIP_HANDLE* entry, void* buffer, int32_t size, int32_t count) {
  return count == 0 || zread(buffer, size, count, entry) == count;
}

bool write_exact(ZIP_HANDLE* entry, const void* data, int32_t size, int32_t count) {
  return count == 0 || zwrite(data, size, count, entry) == count;
}

// Whether the entry has been read to its end.
bool at_end(ZIP_HANDLE* entry) {
  char extra;
  return zread(&extra, 1, 1, entry) == 0;
}

bool read_news_file(ZIP_HANDLE* entry, NEWS_FILE& file) {
  int32_t capacity = 0, ring_count = 0;
  if (!read_exact(entry, &capacity, 4, 1)) return false;
  if (capacity < 0 || capacity % NEWS_RING_SIZE || capacity > RING_COUNT * NEWS_RING_SIZE) {
    return false;
  }
  file.items.resize(capacity);
  return read_exact(entry, file.items.data(), sizeof(NEWS_ITEM), capacity) &&
         read_exact(entry, &ring_count, 4, 1) && ring_count == RING_COUNT &&
         read_exact(entry, file.rings, sizeof(NEWS_RING), RING_COUNT) &&
         read_exact(entry, &file.last_id, 4, 1) && at_end(entry);
}

// The ring's unread items: its slots not yet read.
int32_t unread_in(const std::vector<NEWS_ITEM>& items, const NEWS_RING& ring) {
  int32_t count = 0;
  for (int32_t slot = ring.first; slot < ring.first + NEWS_RING_SIZE; ++slot) {
    count += items[static_cast<size_t>(slot)].read == 0;
  }
  return count;
}

// Every ring lies in its own 100 slots of the items, which hold nothing else, its next slot inside
// it and its count of unread items right; no stored id lies beyond the last id handed out, which
// leaves room for another.
bool news_file_valid(const NEWS_FILE& file) {
  int32_t capacity = static_cast<int32_t>(file.items.size());
  std::vector<bool> taken(capacity / NEWS_RING_SIZE, false);
  int32_t rings_placed = 0;
  for (const NEWS_RING& ring : file.rings) {
    if (ring.first == -1) {
      if (ring.next != -1 || ring.unread != 0) return false;
      continue;
    }
    if (ring.first < 0 || ring.first % NEWS_RING_SIZE || ring.first >= capacity) return false;
    if (taken[ring.first / NEWS_RING_SIZE]) return false;
    taken[ring.first / NEWS_RING_SIZE] = true;
    ++rings_placed;
    if (ring.next < ring.first || ring.next >= ring.first + NEWS_RING_SIZE) return false;
    if (ring.unread != unread_in(file.items, ring)) return false;
  }
  if (rings_placed * NEWS_RING_SIZE != capacity) return false;
  // The last id must leave room for the next item's.
  if (file.last_id < 0 || file.last_id >= NEWS_MOST_ID) return false;
  for (const NEWS_ITEM& item : file.items) {
    if (item.id < 0 || item.id > file.last_id) return false;
  }
  return true;
}
}  // namespace

NEWS::NEWS(const char* archive) {
  if (archive && !load(archive)) saved_entry_failed(archive, NEWS_ENTRY_NAME, "news");
}

NEWS_RING* NEWS::ring_of(const STAFF* manager) {
  int h = news_manager_index(manager);
  return h < 0 ? nullptr : &rings_[h];
}

const NEWS_RING* NEWS::ring_of(const STAFF* manager) const {
  int h = news_manager_index(manager);
  return h < 0 ? nullptr : &rings_[h];
}

int32_t NEWS::find_slot(const NEWS_RING& ring, int32_t id) const {
  if (ring.first < 0) return -1;
  for (int32_t slot = ring.first; slot < ring.first + NEWS_RING_SIZE; ++slot) {
    if (items_[slot].id == id) return slot;
  }
  return -1;
}

std::vector<int32_t> NEWS::newest_first(const NEWS_RING& ring) const {
  std::vector<int32_t> slots;
  if (ring.first < 0) return slots;
  int32_t slot = ring.next;
  for (int i = 0; i < NEWS_RING_SIZE; ++i) {
    slot = ring_back(ring, slot);
    if (items_[slot].id == 0) break;
    slots.push_back(slot);
  }
  return slots;
}

bool NEWS::grow_for(NEWS_RING& ring) {
  NEWS_ITEM empty;
  empty.read = 1;
  size_t capacity = items_.size();
  try {
    items_.resize(capacity + NEWS_RING_SIZE, empty);
  } catch (const std::bad_alloc&) {
    return false;
  }
  ring.first = ring.next = static_cast<int32_t>(capacity);
  return true;
}

void NEWS::follow_up_slot(int32_t slot, STAFF* manager, CLUB* side) {
  // The follow-up may post news itself, which can move the items: it answers on a copy and
  // reaches the stored copy by its id.
  NEWS_ITEM copy = items_[slot];
  news_follow_up(&copy, manager, side);
}

void (*news_added_observer)(const NEWS_ITEM& item, STAFF* manager) = nullptr;

int NEWS::add(NEWS_ITEM* item, STAFF* manager) {
  int h = news_manager_index(manager);
  if (reported(!item || h < 0)) return 0;
  NEWS_RING& ring = rings_[h];
  item->important = static_cast<uint8_t>(news_item_is_important(item, manager));
  item->read = 0;
  if (ring.first == -1 && reported(!grow_for(ring))) return 0;
  if (item->id == 0) {
    if (reported(last_id_ >= NEWS_MOST_ID)) return 0;  // no id is left to hand out
    item->id = ++last_id_;
  }
  if (items_[ring_back(ring, ring.next)].id == item->id) return 1;  // the same posting again
  int32_t slot = ring.next;
  if (items_[slot].read == 0) --ring.unread;  // an unread item is overwritten
  items_[slot] = *item;
  ring.next = ring_step(ring, slot);
  // Counted before the follow-ups, which may post to the same ring or mark the item read.
  ++ring.unread;
  if (news_added_observer) news_added_observer(*item, manager);
  if (news_manager_on_holiday(manager)) {
    follow_up_slot(slot, manager, manager->club);
    if (manager->national_side) follow_up_slot(slot, manager, manager->national_side);
  }
  return 1;
}

int NEWS::post_to_active(NEWS_ITEM* item, uint8_t scope, bool (*wants)(const STAFF*, const void*),
                         const void* target) {
  item->scope = scope;
  for (int h = 0; h < NEWS_MANAGERS; ++h) {
    STAFF* manager = news_manager(h);
    if (!news_manager_active(manager) || !wants(manager, target)) continue;
    if (!add(item, manager)) return 0;
  }
  return 1;
}

int NEWS::post_to_club(NEWS_ITEM* item, CLUB* club) {
  if (reported(!item || !club)) return 0;
  item->scope = NEWS_SCOPE_CLUB;
  if (news_manager_index(club->manager) < 0) return 1;  // a computer manager's club
  return add(item, club->manager);
}

int NEWS::post_to_competition(NEWS_ITEM* item, CLUB_COMP* competition) {
  if (reported(!item || !competition)) return 0;
  return post_to_active(item, NEWS_SCOPE_COMPETITION, in_competition, competition);
}

int NEWS::post_to_nation(NEWS_ITEM* item, NATION* nation) {
  if (reported(!item || !nation)) return 0;
  return post_to_active(item, NEWS_SCOPE_NATION, of_nation, nation);
}

int NEWS::post_to_club_nation(NEWS_ITEM* item, NATION* nation) {
  if (reported(!item || !nation)) return 0;
  return post_to_active(item, NEWS_SCOPE_NATION, of_club_nation, nation);
}

int NEWS::post_to_continent(NEWS_ITEM* item, CONTINENT* continent) {
  if (reported(!item || !continent)) return 0;
  return post_to_active(item, NEWS_SCOPE_CONTINENT, of_continent, continent);
}

int NEWS::post_to_all(NEWS_ITEM* item) {
  if (reported(!item)) return 0;
  return post_to_active(item, NEWS_SCOPE_ALL, anyone, nullptr);
}

int NEWS::post_by_competition_scope(NEWS_ITEM* item, CLUB_COMP* competition) {
  if (reported(!item || !competition)) return 0;
  if (competition->nation) return post_to_club_nation(item, competition->nation);
  if (competition->continent) return post_to_continent(item, competition->continent);
  return post_to_all(item);
}

int NEWS::post(NEWS_ITEM* item, CLUB* club, CLUB_COMP* competition, NATION* nation,
               CONTINENT* continent, int8_t scope) {
  switch (scope) {
    case NEWS_SCOPE_CLUB:
      return post_to_club(item, club);
    case NEWS_SCOPE_COMPETITION:
      return post_to_competition(item, competition);
    case NEWS_SCOPE_NATION:
      return post_to_nation(item, nation);
    case NEWS_SCOPE_CONTINENT:
      return post_to_continent(item, continent);
    case NEWS_SCOPE_ALL:
      return post_to_all(item);
    case NEWS_SCOPE_BY_COMPETITION:
      return post_by_competition_scope(item, competition);
    default:
      ERROR_REPORT();
      return 0;
  }
}

int NEWS::list_items(const STAFF* manager, int category, std::vector<NEWS_ITEM>& out) const {
  out.clear();
  const NEWS_RING* ring = ring_of(manager);
  if (reported(!ring)) return 0;
  for (int32_t slot : newest_first(*ring)) {
    if (category == NEWS_ALL || news_type_category(items_[slot].type_id) == category) {
      out.push_back(items_[slot]);
    }
  }
  return out.empty() ? 0 : 1;
}

int NEWS::find_item(const STAFF* manager, int32_t id, NEWS_ITEM* out) const {
  if (reported(id == 0 || !out)) return 0;
  int32_t slot = -1;
  if (manager) {
    const NEWS_RING* ring = ring_of(manager);
    if (reported(!ring)) return 0;
    slot = find_slot(*ring, id);
  } else {
    for (size_t i = 0; i < items_.size() && slot < 0; ++i) {
      if (items_[i].id == id) slot = static_cast<int32_t>(i);
    }
  }
  if (slot < 0) return 0;
  *out = items_[slot];
  return 1;
}

int NEWS::set_item_parameter(const STAFF* manager, int32_t id, int k, int32_t value,
                             NEWS_ITEM* item) {
  const NEWS_RING* ring = ring_of(manager);
  if (reported(!ring || id == 0 || k < 0 || k >= NEWS_PARAMETERS)) return 0;
  if (item) {
    if (reported(item->id != id)) return 0;
    item->parameters[k] = value;
  }
  int32_t slot = find_slot(*ring, id);
  if (reported(slot < 0)) return 0;
  items_[slot].parameters[k] = value;
  return 1;
}

int NEWS::unread_count(const STAFF* manager, int category) {
  NEWS_RING* ring = ring_of(manager);
  if (reported(!ring)) return 0;
  if (ring->first < 0) return 0;
  if (category == NEWS_ALL) {
    if (ring->unread < 0) ring->unread = 0;
    return ring->unread;
  }
  int count = 0;
  for (int32_t slot = ring->first; slot < ring->first + NEWS_RING_SIZE; ++slot) {
    const NEWS_ITEM& item = items_[slot];
    count += item.id != 0 && item.read == 0 && news_type_category(item.type_id) == category;
  }
  return count;
}

int NEWS::mark_read(STAFF* manager, int32_t id, int all_players) {
  NEWS_RING* ring = ring_of(manager);
  if (reported(!ring || id == 0)) return 0;
  if (ring->first < 0) return 0;
  for (int32_t slot = ring->first; slot < ring->first + NEWS_RING_SIZE; ++slot) {
    if (items_[slot].id != id || items_[slot].read != 0) continue;
    NEWS_ITEM copy = items_[slot];
    if (news_action_weight(copy, manager) != NEWS_ANSWER_REQUIRED) {
      items_[slot].read = 1;
      --ring->unread;
    }
    break;
  }
  if (all_players) {
    int player = news_player_of_manager(news_current_manager());
    for (int h = NEWS_MANAGERS - 1; h >= 0 && player >= 0; --h) {
      STAFF* other = news_manager(h);
      if (other == manager || !news_manager_active(other)) continue;
      if (news_player_of_manager(other) == player) mark_read(other, id, 0);
    }
  }
  return 1;
}

int NEWS::has_news_to_show(STAFF* manager, int flag) {
  if (flag == 0) return unread_count(manager, NEWS_ALL) > 0;
  const NEWS_RING* ring = ring_of(manager);
  if (reported(!ring)) return 0;
  for (int32_t slot : newest_first(*ring)) {
    NEWS_ITEM copy = items_[slot];
    if (news_action_weight(copy, manager) == NEWS_ANSWER_REQUIRED) return 1;
    if (copy.read == 0 && copy.important == 1) return 1;
  }
  return 0;
}

int NEWS::review_for_manager(STAFF* manager, CLUB* side) {
  const NEWS_RING* ring = ring_of(manager);
  if (reported(!ring)) return 0;
  // Follow-ups may post news to this manager, overwriting his oldest slots: an item is answered
  // only while its slot still holds it.
  std::vector<int32_t> slots = newest_first(*ring);
  std::vector<int32_t> ids;
  for (int32_t slot : slots) ids.push_back(int32_t{items_[slot].id});
  for (size_t i = 0; i < slots.size(); ++i) {
    if (items_[slots[i]].id == ids[i]) follow_up_slot(slots[i], manager, side);
  }
  return 1;
}

int NEWS::club_gets_news(const CLUB* club) {
  if (!club) return 0;
  // A manager locked out of the game still follows his club: he reads its news when he is back.
  return human_controls_club(club, 1, 1) || news_manager_index(club->manager) >= 0;
}

int NEWS::clear_manager(STAFF* manager) {
  NEWS_RING* ring = ring_of(manager);
  if (reported(!ring)) return 0;
  if (manager->club) review_for_manager(manager, manager->club);
  if (manager->national_side) review_for_manager(manager, manager->national_side);
  ring->unread = 0;
  ring->next = ring->first;
  if (ring->first >= 0) {
    for (int32_t slot = ring->first; slot < ring->first + NEWS_RING_SIZE; ++slot) {
      items_[slot].id = 0;
      items_[slot].read = 1;
    }
  }
  return 1;
}

int NEWS::load(const char* archive) {
  if (reported(!archive)) return 0;
  ZIP_HANDLE* entry = zopen(archive, NEWS_ENTRY_NAME, ZIP_MODE_READ, ZIP_TYPE_SAVED_GAME,
                            ZIP_VERSION_PACKED);
  if (reported(!entry)) return 0;
  NEWS_FILE file;
  bool valid = false;
  try {
    valid = read_news_file(entry, file) && news_file_valid(file);
  } catch (const std::bad_alloc&) {
    valid = false;
  }
  zclose(&entry);
  if (reported(!valid)) return 0;
  items_ = std::move(file.items);
  std::memcpy(rings_, file.rings, sizeof rings_);
  last_id_ = file.last_id;
  return 1;
}

int NEWS::save(const char* archive) const {
  if (reported(!archive)) return 0;
  ZIP_HANDLE* entry = zopen(archive, NEWS_ENTRY_NAME, ZIP_MODE_APPEND, ZIP_TYPE_SAVED_GAME,
                            ZIP_VERSION_PACKED);
  if (reported(!entry)) return 0;
  int32_t capacity = this->capacity(), ring_count = RING_COUNT;
  bool written = write_exact(entry, &capacity, 4, 1) &&
                 write_exact(entry, items_.data(), sizeof(NEWS_ITEM), capacity) &&
                 write_exact(entry, &ring_count, 4, 1) &&
                 write_exact(entry, rings_, sizeof(NEWS_RING), RING_COUNT) &&
                 write_exact(entry, &last_id_, 4, 1);
  bool closed = zclose(&entry) == 0;
  return reported(!written || !closed) ? 0 : 1;
}
