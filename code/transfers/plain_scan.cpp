// The marks row of a player search and the scan of a table's copy by the plain tests (see
// plain_scan.h).
#include "code/transfers/plain_scan.h"

void plain_scan_marks(const uint8_t* nation_row, int nations, int16_t home, bool far_rule, bool far_all,
                      std::vector<uint8_t>& marks) {
  marks.resize(static_cast<size_t>(nations) + 1);
  for (int k = 0; k <= nations; ++k) {
    const uint8_t bits = nation_row[k];
    const bool far = far_rule && (bits & NATION_FAR);
    const bool club_far = far_all || (bits & NATION_CLUB_FAR);
    marks[static_cast<size_t>(k)] =
        static_cast<uint8_t>((far ? SCAN_FAR : 0) | (club_far ? SCAN_CLUB_FAR : 0) | (k == home + 1 ? SCAN_HOME : 0));
  }
}

namespace {

// The scan, with the moved people's bits asked of every place or (none moved) of none. Most places
// hold someone below the bar, neither capped nor at home by his nation nor in the width, whose
// record is not to be read: the plain tests pass him over whatever else his facts say. Whether a
// place is kept follows from its facts by the plain tests without a branch (a kept place is written
// at every place and the count moved on only for one kept): the kept and the passed-over places
// come mixed, which would have branches on them guessed wrong over and over. The width's test is one
// multiply for a person and a club of an id of 0 or more and a width of 2 or more ((id + club) *
// mark is id * mark + club * mark modulo 2^64); a place of another id is put to the plain tests in
// full.
template <bool ASK_MOVED>
int scan(const PLAIN_SCAN& t, const uint64_t* moved, size_t words, const POOL_FACTS* places, int end, int32_t* kept) {
  // Held in locals: the stores into `kept` cannot reach them, so they stay in registers for the run.
  const uint8_t* const marks = t.marks;
  const uint64_t mark = t.width_mark;
  const uint64_t club_part = static_cast<uint64_t>(static_cast<uint32_t>(t.club)) * mark;
  const int16_t bar = t.bar;
  const uint8_t age_limit = t.age_limit;
  const int32_t least_id = t.club >= 0 && t.width >= 2 ? 0 : INT32_MAX;  // the plain width test's least id
  int n = 0;
  for (int i = 0; i < end; ++i) {
    const int32_t id = places[i].person;
    const CANDIDATE_FACTS& f = places[i].facts;
    bool keep = false;
    if (id >= least_id) [[likely]] {
      const unsigned flags = f.flags;
      const unsigned nation = marks[f.nation + 1], club_nation = marks[f.club_nation + 1];
      const bool record = (flags & CANDIDATE_READ_RECORD) != 0;
      const bool in_need = !(flags & CANDIDATE_NO_PLAYER) & (f.age <= age_limit);
      const bool home = ((nation | club_nation | flags) & SCAN_HOME) != 0;
      const bool width = static_cast<uint64_t>(static_cast<uint32_t>(id)) * mark + club_part < mark;
      const bool far = ((nation & SCAN_FAR) != 0) & ((club_nation & SCAN_CLUB_FAR) != 0);
      const bool known = (f.world >= bar) & !far;
      keep = record | (in_need & (home | width | known));
    } else {
      keep = plain_keeps(t, id, f);
    }
    if constexpr (ASK_MOVED) {
      const auto at = static_cast<size_t>(id);
      const uint64_t word = at / 64 < words ? moved[at / 64] : 0;
      keep |= (word >> (at % 64) & 1) != 0;
    }
    kept[n] = i;
    n += keep ? 1 : 0;
  }
  return n;
}

}  // namespace

int plain_scan(const PLAIN_SCAN& t, const uint64_t* moved, size_t words, const POOL_FACTS* places, int end,
               int32_t* kept) {
  return words > 0 ? scan<true>(t, moved, words, places, end, kept) : scan<false>(t, moved, words, places, end, kept);
}
