// Asks for a person's likes-and-dislikes record ahead of the reads of it (a miss of its own in
// walks over many people). Only the speed depends on it.
#pragma once
#include "code/database/db_people_records.h"
#include "framework/prefetch_lines.h"

// Always inlined: the compiler takes a function made of nothing but prefetches for one without
// effects and drops a call to it that it has not inlined first.
[[gnu::always_inline]] inline void prefetch_preferences(const STAFF& v) {
  if (v.preferences) prefetch_whole(v.preferences);
}
