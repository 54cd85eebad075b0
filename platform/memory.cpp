// Blocks for the game's large tables of records, mapped on their own and advised to huge pages.
#include "platform/memory.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>

namespace platform {

namespace {
constexpr uintptr_t HUGE_PAGE = uintptr_t{2} << 20;

// The sanitizer build keeps every table on the heap, where reads beyond its end are caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool SANITIZED = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool SANITIZED = true;
#else
constexpr bool SANITIZED = false;
#endif
#else
constexpr bool SANITIZED = false;
#endif

uintptr_t round_up(uintptr_t value, uintptr_t unit) { return (value + unit - 1) / unit * unit; }

// The mapped blocks and their lengths, so that a block is unmapped whole and any other is told apart.
// Never destroyed: a table freed while the program ends still finds its block.
std::mutex blocks_lock;
std::map<uintptr_t, uintptr_t>& mapped_blocks() {
  static auto* blocks = new std::map<uintptr_t, uintptr_t>;
  return *blocks;
}
}  // namespace

void* map_huge_block(size_t bytes) {
  if (bytes < HUGE_PAGE || bytes > SIZE_MAX / 2 || SANITIZED) return nullptr;
  // Mapped a huge page longer than needed, then cut to huge-page boundaries at both ends.
  const uintptr_t length = round_up(bytes, HUGE_PAGE);
  void* mapped = mmap(nullptr, length + HUGE_PAGE, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) return nullptr;
  const auto start = reinterpret_cast<uintptr_t>(mapped);
  const uintptr_t aligned = round_up(start, HUGE_PAGE);
  if (aligned > start) munmap(mapped, aligned - start);
  if (const uintptr_t tail = start + HUGE_PAGE - aligned) munmap(reinterpret_cast<void*>(aligned + length), tail);
#ifdef MADV_HUGEPAGE
  madvise(reinterpret_cast<void*>(aligned), length, MADV_HUGEPAGE);
#endif
  try {
    const std::lock_guard<std::mutex> hold(blocks_lock);
    mapped_blocks().emplace(aligned, length);
  } catch (...) {
    munmap(reinterpret_cast<void*>(aligned), length);
    return nullptr;
  }
  return reinterpret_cast<void*>(aligned);
}

bool unmap_huge_block(void* block) {
  if (!block) return false;
  uintptr_t length = 0;
  {
    const std::lock_guard<std::mutex> hold(blocks_lock);
    auto& blocks = mapped_blocks();
    const auto found = blocks.find(reinterpret_cast<uintptr_t>(block));
    if (found == blocks.end()) return false;
    length = found->second;
    blocks.erase(found);
  }
  munmap(block, length);
  return true;
}

void clear_record(void* record, size_t bytes) { std::memset(record, 0, bytes); }

}  // namespace platform
