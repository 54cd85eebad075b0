// The run-time records kept beside the staff and club tables while a game runs, and the links
// from one person to another that they hold.
#include "code/database/staff_runtime.h"

#include <cstddef>
#include <new>
#include <type_traits>

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "platform/memory.h"

namespace {

constexpr int SUBJECT = 0;
constexpr int BIT = 1;
constexpr int32_t EMPTY = -1;

// The person's run-time record; null for a missing person or one beyond the records.
STAFF_RUNTIME* runtime_of(const STAFF* person) {
  if (!person || !db_staff_runtime || person->id < 0 || person->id >= db_staff_runtime_count ||
      person->id >= db_staff_count) {
    return nullptr;
  }
  return &db_staff_runtime[person->id];
}

// The record is packed: its fields are written through the record, never through references.
void set_link(STAFF_RUNTIME& runtime, int link, int32_t subject, int32_t bit) {
  runtime.links[link][SUBJECT] = subject;
  runtime.links[link][BIT] = bit;
}

void clear_links(STAFF_RUNTIME& runtime) {
  for (int link = 0; link < 2; ++link) set_link(runtime, link, EMPTY, EMPTY);
}

}  // namespace

STAFF_RUNTIME* db_staff_runtime = nullptr;
int32_t db_staff_runtime_count = 0;

bool staff_runtime_allocate(int32_t count) {
  staff_runtime_free();
  if (count < 0) return false;
  // Read at random, one record a person: a block of huge pages (which reads as zero) where the
  // table is large enough.
  static_assert(std::is_trivial_v<STAFF_RUNTIME>);
  db_staff_runtime = static_cast<STAFF_RUNTIME*>(platform::map_huge_block(static_cast<size_t>(count) * sizeof(STAFF_RUNTIME)));
  if (!db_staff_runtime) db_staff_runtime = new (std::nothrow) STAFF_RUNTIME[static_cast<size_t>(count)]();
  if (!db_staff_runtime) return false;
  db_staff_runtime_count = count;
  for (int32_t i = 0; i < count; ++i) clear_links(db_staff_runtime[i]);
  return true;
}

void staff_runtime_free() {
  if (!platform::unmap_huge_block(db_staff_runtime)) delete[] db_staff_runtime;
  db_staff_runtime = nullptr;
  db_staff_runtime_count = 0;
}

CLUB_RUNTIME* db_club_runtime = nullptr;
int32_t db_club_runtime_count = 0;

bool club_runtime_allocate(int32_t count) {
  club_runtime_free();
  if (count < 0) return false;
  db_club_runtime = new (std::nothrow) CLUB_RUNTIME[static_cast<size_t>(count)];
  if (!db_club_runtime) return false;
  for (int32_t i = 0; i < count; ++i) db_club_runtime[i] = CLUB_RUNTIME{-1, 0, 0};
  db_club_runtime_count = count;
  return true;
}

void club_runtime_free() {
  delete[] db_club_runtime;
  db_club_runtime = nullptr;
  db_club_runtime_count = 0;
}

void staff_runtime_clear_links(const STAFF* person) {
  if (STAFF_RUNTIME* runtime = runtime_of(person)) clear_links(*runtime);
}

void staff_runtime_link(const STAFF* person, const STAFF* subject, uint32_t bit) {
  STAFF_RUNTIME* runtime = runtime_of(person);
  if (!runtime || !runtime_of(subject)) return;
  const int link = runtime->links[0][SUBJECT] == EMPTY ? 0 : 1;
  set_link(*runtime, link, subject->id, static_cast<int32_t>(bit));
}

void staff_runtime_clear_link(const STAFF* person, uint32_t bit) {
  STAFF_RUNTIME* runtime = runtime_of(person);
  if (!runtime) return;
  for (int link = 0; link < 2; ++link) {
    if (runtime->links[link][BIT] == static_cast<int32_t>(bit)) {
      set_link(*runtime, link, EMPTY, EMPTY);
      return;
    }
  }
}

STAFF* staff_runtime_linked_staff(const STAFF* person, uint32_t bit) {
  const STAFF_RUNTIME* runtime = runtime_of(person);
  if (!runtime) return nullptr;
  for (int link = 0; link < 2; ++link) {
    const int32_t subject = runtime->links[link][SUBJECT];
    if (runtime->links[link][BIT] == static_cast<int32_t>(bit) && subject >= 0 && subject < db_staff_count) {
      return &db_staff[subject];
    }
  }
  return nullptr;
}
