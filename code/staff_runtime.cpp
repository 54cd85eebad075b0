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
