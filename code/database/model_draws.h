// The draws of a new game's model search: people drawn at random from the whole staff table, all
// made first and in their order (scoring a candidate draws nothing), so that each candidate's
// staff record and then the record the search reads of him are asked for ahead of his turn;
// without that every candidate waits for two records from memory. A full table has more people
// than the narrow draw's bound: the wide draw is taken inline, with the numbers the general rule
// gives.
#pragma once
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "framework/random_draw.h"

// MEMBER: the record of a candidate the search reads (his playing or non-playing data).
template <auto MEMBER>
class MODEL_DRAWS {
 public:
  static constexpr int COUNT = 250;

  MODEL_DRAWS() {
    for (int& index : drawn_) index = utils_random_any(db_staff_count);
    for (int draw = 0; draw < STAFF_AHEAD; ++draw) __builtin_prefetch(&(db_staff[drawn_[draw]].*MEMBER));
  }

  // The person of draw `draw` (0..COUNT-1); the records of the draws after it are asked for.
  const STAFF& candidate(int draw) const {
    if (draw + STAFF_AHEAD < COUNT) __builtin_prefetch(&(db_staff[drawn_[draw + STAFF_AHEAD]].*MEMBER));
    if (draw + RECORD_AHEAD < COUNT) {
      if (const auto* record = db_staff[drawn_[draw + RECORD_AHEAD]].*MEMBER) __builtin_prefetch(record);
    }
    return db_staff[drawn_[draw]];
  }

 private:
  // How many draws ahead the staff record is asked for, and (once it has come) the other record.
  static constexpr int STAFF_AHEAD = 16;
  static constexpr int RECORD_AHEAD = 8;
  int drawn_[COUNT];
};
