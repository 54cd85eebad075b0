// The marks row of a player search and the scan of a table's copy by the plain tests (see
// plain_scan.h).
#include "code/transfers/plain_scan.h"

#include <algorithm>
#include <bit>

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

void SCAN_LIST_SET::clear() {
  for (std::vector<int32_t>& list : known) list.clear();
  for (std::vector<int32_t>& list : at_home) list.clear();
  ids.clear();
}

void SCAN_LIST_SET::add(const POOL_FACTS& p) {
  const CANDIDATE_FACTS& f = p.facts;
  const auto turn = static_cast<int32_t>(ids.size());
  ids.push_back(p.person);
  const bool player = !(f.flags & CANDIDATE_NO_PLAYER);
  const bool any_bar = p.person < 0 || (f.flags & CANDIDATE_READ_RECORD) || (player && (f.flags & CANDIDATE_CAPPED));
  bool known_at_every_bar = true;
  for (size_t b = 0; b < std::size(known); ++b) {
    const bool listed = any_bar || (player && f.world >= SCAN_LIST_BARS[b]);
    if (listed) known[b].push_back(turn);
    known_at_every_bar = known_at_every_bar && listed;
  }
  // One listed at every bar is asked the tests whatever the club; no other non-player ever is kept.
  if (known_at_every_bar || !player) return;
  if (f.nation >= 0) at_home_of(f.nation).push_back(turn);
  if (f.club_nation >= 0 && f.club_nation != f.nation) at_home_of(f.club_nation).push_back(turn);
}

std::vector<int32_t>& SCAN_LIST_SET::at_home_of(int16_t nation) {
  const auto at = static_cast<size_t>(nation);
  if (at_home.size() <= at) at_home.resize(at + 1);
  return at_home[at];
}

void PLAIN_SCAN_LISTS::clear() {
  all.clear();
  young.clear();
  young_places.clear();
  young_bits.clear();
  listed = 0;
  walks = 0;
}

const PLAIN_SCAN_LISTS* PLAIN_SCAN_LISTS::for_walk(const POOL_FACTS* places, int end, int after_walks) {
  if (++walks <= after_walks) return nullptr;
  for (; listed < end; ++listed) add(listed, places[listed]);
  return this;
}

void PLAIN_SCAN_LISTS::add(int32_t place, const POOL_FACTS& p) {
  const CANDIDATE_FACTS& f = p.facts;
  all.add(p);
  if (place % 64 == 0) young_bits.push_back(0);
  if (!(f.flags & CANDIDATE_READ_RECORD) && ((f.flags & CANDIDATE_NO_PLAYER) || f.age > SCAN_YOUNG_AGE)) return;
  young.add(p);
  young_places.push_back(place);
  young_bits.back() |= uint64_t{1} << (place % 64);
}

namespace {

// The plain tests of one place worked out without a branch, with the club's figures held in locals
// (the stores of a scan into its kept places cannot reach them, so they stay in registers for the
// run). Whether a place is kept follows from its facts without a branch: the kept and the passed-over
// places come mixed, which would have branches on them guessed wrong over and over. The width's test
// is one multiply for a person and a club of an id of 0 or more and a width of 2 or more ((id + club)
// * mark is id * mark + club * mark modulo 2^64); a place of another id is put to the plain tests in
// full.
struct SCAN_KEEPS {
  explicit SCAN_KEEPS(const PLAIN_SCAN& t)
      : test(t),
        marks(t.marks),
        mark(t.width_mark),
        club_part(static_cast<uint64_t>(static_cast<uint32_t>(t.club)) * t.width_mark),
        bar(t.bar),
        age_limit(t.age_limit),
        least_id(t.club >= 0 && t.width >= 2 ? 0 : INT32_MAX) {}

  // Whether the person is in the width, for an id of least_id or more.
  [[gnu::always_inline]] bool in_width(int32_t id) const {
    return static_cast<uint64_t>(static_cast<uint32_t>(id)) * mark + club_part < mark;
  }

  [[gnu::always_inline]] bool keeps(const POOL_FACTS& place) const {
    const int32_t id = place.person;
    const CANDIDATE_FACTS& f = place.facts;
    if (id < least_id) [[unlikely]]
      return plain_keeps(test, id, f);
    const unsigned flags = f.flags;
    const unsigned nation = marks[f.nation + 1], club_nation = marks[f.club_nation + 1];
    const bool record = (flags & CANDIDATE_READ_RECORD) != 0;
    const bool in_need = !(flags & CANDIDATE_NO_PLAYER) & (f.age <= age_limit);
    const bool home = ((nation | club_nation | flags) & SCAN_HOME) != 0;
    const bool far = ((nation & SCAN_FAR) != 0) & ((club_nation & SCAN_CLUB_FAR) != 0);
    const bool known = (f.world >= bar) & !far;
    return record | (in_need & (home | in_width(id) | known));
  }

  const PLAIN_SCAN& test;
  const uint8_t* const marks;
  const uint64_t mark;
  const uint64_t club_part;
  const int16_t bar;
  const uint8_t age_limit;
  const int32_t least_id;  // the plain width test's least id
};

// The width's test of four places at once, for a club of an id of 0 or more and a width of 2 or
// more: (id + club) is a multiple of the width 2^k * q (q odd) exactly when its product with q's
// inverse modulo 2^32, turned right by k bits, is at most (2^32 - 1) / width, for any sum below 2^32
// (as that of an id of 0 or more and the club's is; a place of no id is listed).
struct WIDTH_BY_FOUR {
  using U32X4 [[gnu::vector_size(16)]] = uint32_t;
  using F32X4 [[gnu::vector_size(16)]] = float;

  WIDTH_BY_FOUR(int32_t club_id, int32_t width)
      : club(static_cast<uint32_t>(club_id)),
        turn(__builtin_ctz(static_cast<uint32_t>(width))),
        most(UINT32_MAX / static_cast<uint32_t>(width)) {
    const uint32_t odd = static_cast<uint32_t>(width) >> turn;
    inverse = odd;  // right in its lowest 3 bits; each step doubles them
    for (int step = 0; step < 4; ++step) inverse *= 2 - odd * inverse;
  }

  // Bit k: the person of id ids[k] in the width, for k = 0 .. 3.
  [[gnu::always_inline]] unsigned in_width(const int32_t* ids) const {
    U32X4 sums;
    __builtin_memcpy(&sums, ids, sizeof sums);
    sums += club;
    const U32X4 product = sums * inverse;
    const U32X4 turned = (product >> turn) | (product << ((32 - turn) & 31));
    const auto in = turned <= most;  // all bits of a lane set for one in the width
#if defined(__SSE__)
    return static_cast<unsigned>(__builtin_ia32_movmskps(std::bit_cast<F32X4>(in)));
#else
    return static_cast<unsigned>((in[0] & 1) | (in[1] & 2) | (in[2] & 4) | (in[3] & 8));
#endif
  }

  uint32_t club;
  int turn;
  uint32_t most;
  uint32_t inverse = 0;
};

// Whether the person moved in the window, by the moved bits (`words` of them).
[[gnu::always_inline]] inline bool moved_in(const uint64_t* moved, size_t words, int32_t id) {
  const auto at = static_cast<size_t>(id);
  const uint64_t word = at / 64 < words ? moved[at / 64] : 0;
  return (word >> (at % 64) & 1) != 0;
}

// The plain tests of the place `i` (and, `ASK_MOVED`, whether its person moved in the window): the
// place is written at the kept list's end `n` and the count moved on only for one kept, which lets
// the kept and passed-over places come mixed without a branch on them.
template <bool ASK_MOVED>
[[gnu::always_inline]] inline void keep_place(const SCAN_KEEPS& keeps, const uint64_t* moved, size_t words,
                                              const POOL_FACTS* places, int32_t i, int32_t* kept, int& n) {
  bool keep = keeps.keeps(places[i]);
  if constexpr (ASK_MOVED) keep |= moved_in(moved, words, places[i].person);
  kept[n] = i;
  n += keep ? 1 : 0;
}

// The plain tests of the places [0, count), with the moved people's bits asked of every place or
// (none moved) of none: the places kept, in order, into `kept`; returns their count. Most places of
// a table hold someone below the bar, neither capped nor at home by his nation nor in the width,
// whose record is not to be read: the plain tests pass him over whatever else his facts say.
template <bool ASK_MOVED>
int keep_places(const PLAIN_SCAN& t, const uint64_t* moved, size_t words, const POOL_FACTS* places, int count,
                int32_t* kept) {
  const SCAN_KEEPS keeps(t);
  int n = 0;
  for (int i = 0; i < count; ++i) keep_place<ASK_MOVED>(keeps, moved, words, places, i, kept, n);
  return n;
}

// A list's places below `hi` from its cursor `at` on, as bits from `lo` into `bits`.
[[gnu::always_inline]] inline void take_listed(const std::vector<int32_t>& list, size_t& at, int lo, int hi,
                                               uint64_t& bits) {
  const int32_t* const places = list.data();
  const size_t size = list.size();
  for (; at < size && places[at] < hi; ++at) bits |= uint64_t{1} << (places[at] - lo);
}

// The scan by a set of the lists (`set`, the places of its turns `place_of`, null: each turn its
// place) up to its turn `end`, for a club with a nation, an id of 0 or more, a width of 2 or more and
// a listed bar, 64 turns at a time: a place the plain tests may leave is listed for the bar (`known`)
// or for the club's nation (`home`), or is in the width, which the set's ids in a row tell four at a
// time; the moved people's places are asked too, and where `young` is given (the young set's bits of
// the set of every place) only the places in the young set of the others. Only those places are put
// to the tests, as keep_place puts them.
template <bool ASK_MOVED>
int listed_scan(const PLAIN_SCAN& t, const SCAN_LIST_SET& set, const int32_t* place_of, const uint64_t* young,
                const std::vector<int32_t>& known, const std::vector<int32_t>& home, const uint64_t* moved,
                size_t words, const POOL_FACTS* places, int end, int32_t* kept) {
  const int32_t* const ids = set.ids.data();
  const SCAN_KEEPS keeps(t);
  const WIDTH_BY_FOUR by_four(t.club, t.width);
  size_t at_known = 0, at_home = 0;
  int n = 0;
  for (int lo = 0; lo < end; lo += 64) {
    const int hi = end - lo < 64 ? end : lo + 64;
    uint64_t bits = 0, moved_bits = 0;
    int i = lo;
    if constexpr (!ASK_MOVED)
      for (; i + 4 <= hi; i += 4) bits |= uint64_t{by_four.in_width(ids + i)} << (i - lo);
    for (; i < hi; ++i) {
      bits |= uint64_t{keeps.in_width(ids[i])} << (i - lo);
      if constexpr (ASK_MOVED) moved_bits |= uint64_t{moved_in(moved, words, ids[i])} << (i - lo);
    }
    take_listed(known, at_known, lo, hi, bits);
    take_listed(home, at_home, lo, hi, bits);
    if (young) bits &= young[lo / 64];
    bits |= moved_bits;
    for (; bits != 0; bits &= bits - 1) {
      const int turn = lo + __builtin_ctzll(bits);
      keep_place<ASK_MOVED>(keeps, moved, words, places, place_of ? place_of[turn] : turn, kept, n);
    }
  }
  return n;
}

// The list of the set's lists for the club's bar (null: a bar below every list's).
const std::vector<int32_t>* known_list(const SCAN_LIST_SET& set, int16_t bar) {
  for (size_t b = std::size(set.known); b-- > 0;)
    if (bar >= SCAN_LIST_BARS[b]) return &set.known[b];
  return nullptr;
}

// The list of the set's places of the club's nation (an empty one: none listed).
const std::vector<int32_t>& home_list(const SCAN_LIST_SET& set, int16_t home) {
  static const std::vector<int32_t> nobody;
  const auto at = static_cast<size_t>(home);
  return home >= 0 && at < set.at_home.size() ? set.at_home[at] : nobody;
}

// The scan by the lists (see listed_scan): for a need that takes nobody older than SCAN_YOUNG_AGE,
// by the young set where nobody moved (the others' places are passed over unread), else by the set
// of every place with the young set's bits.
int scan_by_lists(const PLAIN_SCAN& t, const PLAIN_SCAN_LISTS& lists, const std::vector<int32_t>& known,
                  const uint64_t* moved, size_t words, const POOL_FACTS* places, int end, int32_t* kept) {
  const bool young = t.age_limit <= SCAN_YOUNG_AGE;
  if (young && words == 0) {
    const auto young_end = std::lower_bound(lists.young_places.begin(), lists.young_places.end(), end) -
                           lists.young_places.begin();
    return listed_scan<false>(t, lists.young, lists.young_places.data(), nullptr, *known_list(lists.young, t.bar),
                              home_list(lists.young, t.home), moved, words, places, static_cast<int>(young_end), kept);
  }
  const uint64_t* young_bits = young ? lists.young_bits.data() : nullptr;
  const std::vector<int32_t>& home = home_list(lists.all, t.home);
  return words > 0 ? listed_scan<true>(t, lists.all, nullptr, young_bits, known, home, moved, words, places, end, kept)
                   : listed_scan<false>(t, lists.all, nullptr, young_bits, known, home, moved, words, places, end, kept);
}

}  // namespace

int plain_scan(const PLAIN_SCAN& t, const PLAIN_SCAN_LISTS* lists, const uint64_t* moved, size_t words,
               const POOL_FACTS* places, int end, int32_t* kept) {
  const std::vector<int32_t>* known = lists ? known_list(lists->all, t.bar) : nullptr;
  if (known && t.home >= 0 && t.club >= 0 && t.width >= 2) return scan_by_lists(t, *lists, *known, moved, words, places, end, kept);
  return words > 0 ? keep_places<true>(t, moved, words, places, end, kept)
                   : keep_places<false>(t, moved, words, places, end, kept);
}
