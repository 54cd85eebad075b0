#include "code/staff_runtime.h"

#include <cstddef>
#include <new>

STAFF_RUNTIME* db_staff_runtime = nullptr;
int32_t db_staff_runtime_count = 0;

bool staff_runtime_allocate(int32_t count) {
  staff_runtime_free();
  if (count < 0) return false;
  db_staff_runtime = new (std::nothrow) STAFF_RUNTIME[static_cast<size_t>(count)]();
  if (!db_staff_runtime) return false;
  db_staff_runtime_count = count;
  return true;
}

void staff_runtime_free() {
  delete[] db_staff_runtime;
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

CLUB_RUNTIME* club_runtime_of(int32_t club_id) {
  if (!db_club_runtime || club_id < 0 || club_id >= db_club_runtime_count) return nullptr;
  return &db_club_runtime[club_id];
}
