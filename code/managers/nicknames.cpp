// The human managers' private names for people: a table per manager sorted by staff id, grown ten
// entries at a time.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include "code/database/db_people_records.h"
#include "code/managers/human_manager.h"
#include "framework/main.h"
#include "framework/message_box.h"

namespace {
constexpr int32_t NICKNAME_GROWTH = 10;

bool by_staff_id(const NICKNAME& a, const NICKNAME& b) { return a.staff_id < b.staff_id; }

NICKNAME* find(HUMAN_MANAGER_INFO& r, const STAFF* person) {
  if (!person || !r.nicknames) return nullptr;
  NICKNAME* end = r.nicknames + r.nickname_count;
  NICKNAME* at = std::lower_bound(r.nicknames, end, NICKNAME{person->id, {}}, by_staff_id);
  return at != end && at->staff_id == person->id ? at : nullptr;
}

// A nickname keeps its terminating zero in 26 bytes: at most 25 characters.
bool fits(const char* text) {
  if (text && std::strlen(text) <= NICKNAME_MAX_LENGTH) return true;
  ERROR_REPORT();
  return false;
}

void set_text(NICKNAME& entry, const char* text) { snprintf(entry.text, sizeof(entry.text), "%s", text); }

// Room for one more entry; running out of memory here ends the game.
void make_room(HUMAN_MANAGER_INFO& r) {
  if (r.nickname_count < r.nickname_capacity) return;
  int32_t capacity = r.nickname_capacity + NICKNAME_GROWTH;
  NICKNAME* grown = new (std::nothrow) NICKNAME[capacity]();
  if (!grown) {
    ERROR_REPORT();
    fatal_exit();
  }
  if (r.nickname_count > 0) std::memcpy(grown, r.nicknames, sizeof(NICKNAME) * r.nickname_count);
  delete[] r.nicknames;
  r.nicknames = grown;
  r.nickname_capacity = capacity;
}

bool remove_entry(HUMAN_MANAGER_INFO& r, const STAFF* person) {
  NICKNAME* entry = find(r, person);
  if (!entry) return false;
  NICKNAME* last = r.nicknames + r.nickname_count - 1;
  std::memmove(entry, entry + 1, sizeof(NICKNAME) * static_cast<size_t>(last - entry));
  *last = NICKNAME{-1, {}};
  --r.nickname_count;
  return true;
}
}  // namespace

bool HUMAN_MANAGER::add_nickname(const STAFF* person, const char* text, const STAFF* manager) {
  HUMAN_MANAGER_INFO* r = record(manager);
  if (!r) return false;
  if (!person) {
    ERROR_REPORT();
    return false;
  }
  if (!fits(text)) return false;
  make_room(*r);
  NICKNAME& entry = r->nicknames[r->nickname_count++];
  entry.staff_id = person->id;
  set_text(entry, text);
  std::stable_sort(r->nicknames, r->nicknames + r->nickname_count, by_staff_id);
  return true;
}

bool HUMAN_MANAGER::set_nickname(const STAFF* person, const char* text, const STAFF* manager) {
  HUMAN_MANAGER_INFO* r = record(manager);
  if (!r || !fits(text)) return false;
  NICKNAME* entry = find(*r, person);
  if (!entry) return false;
  set_text(*entry, text);
  return true;
}

bool HUMAN_MANAGER::remove_nickname(const STAFF* person, const STAFF* manager) {
  HUMAN_MANAGER_INFO* r = record(manager);
  return r && remove_entry(*r, person);
}

const char* HUMAN_MANAGER::nickname(const STAFF* person, const STAFF* manager) {
  HUMAN_MANAGER_INFO* r = record(manager);
  NICKNAME* entry = r ? find(*r, person) : nullptr;
  return entry ? entry->text : nullptr;
}

bool HUMAN_MANAGER::has_nickname(const STAFF* person, const STAFF* manager) {
  return nickname(person, manager) != nullptr;
}

const char* HUMAN_MANAGER::nickname_quiet(const STAFF* person, const STAFF* manager) {
  HUMAN_MANAGER_INFO* r = record_of(manager, false);
  NICKNAME* entry = r ? find(*r, person) : nullptr;
  return entry ? entry->text : nullptr;
}

void HUMAN_MANAGER::forget_person(const STAFF* person) {
  if (!records_) return;
  for (int h = 0; h < HUMAN_MANAGER_RECORDS; ++h) {
    while (remove_entry(records_[h], person)) {
    }
  }
}
