// The machine's memory, processor class and free disk space in the units the game checks.
#include "framework/os.h"

#include <climits>

#include "framework/message_box.h"
#include "platform/system.h"

namespace {
int32_t megabytes(int64_t bytes) {
  if (bytes < 0) return 0;
  int64_t mb = bytes / 1048576;
  return mb > INT32_MAX ? INT32_MAX : static_cast<int32_t>(mb);
}
}  // namespace

int32_t os_total_memory_mb() { return megabytes(platform::total_memory_bytes()); }

int32_t os_available_memory_mb() { return megabytes(platform::available_memory_bytes()); }

uint8_t os_cpu_class_of(int mhz) {
  if (mhz > 300) return 0;
  if (mhz > 200) return 1;
  return 2;
}

uint8_t os_cpu_class() {
  // Every processor that runs this build is far faster than the old thresholds; a system that does
  // not tell its clock rate counts as fast, not as the slowest class.
  int mhz = platform::cpu_mhz();
  return mhz > 0 ? os_cpu_class_of(mhz) : 0;
}

int32_t os_free_disk_mb(const char* root_folder) {
  int64_t bytes = platform::free_disk_bytes(root_folder ? root_folder : "");
  if (bytes < 0) {
    error_report("os.cpp", 343);
    return 150;
  }
  int32_t mb = megabytes(bytes);
  return mb > 4096 ? 4096 : mb;
}
