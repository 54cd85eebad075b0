// Asks for every cache line of a record ahead of the reads of it, so that walks over large tables
// find the record come in. Hints only: nothing is read or written.
// Always inlined: the compiler takes a function made of nothing but prefetches for one without
// effects and drops a call to it that it has not inlined first.
#pragma once
#include <cstddef>

[[gnu::always_inline]] inline void prefetch_lines(const void* at, size_t size) {
  constexpr size_t LINE = 64;
  const char* bytes = static_cast<const char*>(at);
  for (size_t offset = 0; offset < size; offset += LINE) __builtin_prefetch(bytes + offset);
  __builtin_prefetch(bytes + size - 1);
}

template <class T>
[[gnu::always_inline]] inline void prefetch_whole(const T* record) {
  prefetch_lines(record, sizeof(T));
}
