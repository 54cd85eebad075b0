// Blocks for the game's large tables of records backed by huge pages, and a container allocator
// that takes its storage from them. Nothing here includes a system header.
#pragma once
#include <cstddef>
#include <new>
#include <vector>

namespace platform {

// A block of at least `bytes` for a large table read at random, mapped on its own, aligned to huge
// pages and advised to them before anything is written, so that the system can back every page of
// it with a huge page where it offers them on request: the reads then spare most of the address
// translations they would wait on. Its memory reads as zero. Null for less than a huge page's
// worth (an ordinary allocation serves that as well) and when mapping fails.
void* map_huge_block(size_t bytes);
// Frees a block map_huge_block gave; false (nothing done) for any other block and for null.
bool unmap_huge_block(void* block);

// Sets the `bytes` at `record` to zero through the C library's memset, out of the caller's sight:
// a memset of a known size of a few hundred bytes is otherwise put inline as a string instruction,
// which takes longer to start than the library's vector stores take to clear the whole record. For
// records made thousands of times a day (a match's players, a team pick's rating inputs).
void clear_record(void* record, size_t bytes);

// The allocator of a container holding a large table read at random (one record per person or
// player): a huge-page block from a huge page's worth on, the ordinary heap below that.
template <class T>
struct HUGE_PAGE_ALLOCATOR {
  using value_type = T;
  HUGE_PAGE_ALLOCATOR() = default;
  template <class U>
  HUGE_PAGE_ALLOCATOR(const HUGE_PAGE_ALLOCATOR<U>&) {}
  T* allocate(size_t n) {
    if (n > static_cast<size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    void* block = map_huge_block(n * sizeof(T));
    return static_cast<T*>(block ? block : ::operator new(n * sizeof(T)));
  }
  void deallocate(T* block, size_t) {
    if (!unmap_huge_block(block)) ::operator delete(block);
  }
  template <class U>
  bool operator==(const HUGE_PAGE_ALLOCATOR<U>&) const {
    return true;
  }
};

template <class T>
using HUGE_PAGE_VECTOR = std::vector<T, HUGE_PAGE_ALLOCATOR<T>>;

}  // namespace platform
