// A club's search for a target for one of its needs: the candidate pools of the need's position
// walked cheapest first, the candidates the club knows of and could deal for rated and priced
// through its eyes, the best one that would come and could be paid made the need's target, and a
// loan searched for when a first-team need finds nobody.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <utility>
#include <vector>

#include "code/club/finance_manager.h"
#include "code/comp/comp_table.h"
#include "code/comp/key_nation.h"
#include "code/contracts/manager.h"
#include "code/database/attributes.h"
#include "code/database/club_questions.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/database/staff_runtime.h"
#include "code/database/nationality.h"
#include "code/match/match_services.h"
#include "code/news/news_events.h"
#include "code/selection/team_selection.h"
#include "code/transfers/club_judges.h"
#include "code/transfers/lookups.h"
#include "code/transfers/manager.h"
#include "code/transfers/market_services.h"
#include "code/transfers/plain_scan.h"
#include "code/transfers/planning.h"
#include "code/transfers/record_prefetch.h"
#include "code/transfers/shortlists.h"
#include "code/transfers/staff_appeal.h"
#include "code/transfers/staff_draws.h"
#include "code/transfers/staff_standing_rule.h"
#include "framework/game_entry.h"
#include "framework/random_discard.h"
#include "framework/random_draw.h"
#include "framework/random_margin.h"
#include "framework/random_skip.h"
#include "platform/system.h"

using namespace named_index;

namespace {

constexpr int HUMAN_RECORDS = 16;
constexpr double PRESS_MARK = 3.15;
constexpr int32_t FAR_BELOW = 10000;
constexpr int RECENT_DAYS = 200;
constexpr int SEASON_MARGIN = 28;

struct SEARCH {
  SHORTLIST_MANAGER* lists;
  CLUB* club;
  SHORTLIST_ENTRY& e;
  const STAFF* dropped;
  STAFF* judge;       // the club's human manager, none
  int32_t width;
  uint64_t width_mark;  // the multiply that tells a multiple of the width (see in_width)
  double finance;     // e
  int32_t r0;
  int32_t fee_limit;
  int32_t budget;
  int32_t best_rating;
  STAFF* best = nullptr;
  int32_t least = 0;  // the least rating kept (least_kept), set with every best rating
  CLUB_APPEAL appeal{};  // the club's figures for the staff job, kept from one rating to the next
  CLUB_JUDGES judges{nullptr};  // how the club's manager and scouts see the candidates, read once a search
  // The staff ratings kept from the window's last staff search (a walk over its copy of the staff
  // table), the search's ticket, and the place of the copy whose candidate is rated now.
  STAFF_RATING_MEMO* ratings = nullptr;
  uint32_t ticket = 0;
  int place = -1;
};

bool loan_window_open(const CLUB* club) {
  const int k = key_nation_find_entry(club->nation);
  if (k < 0 || k > 33) return true;
  const KEY_NATION& n = key_nation_table[k];
  return n.season_start.subtract_days(SEASON_MARGIN) < current_date &&
         current_date < n.season_end.subtract_days(SEASON_MARGIN);
}

double finance_factor(const CLUB* club) {
  const int r = club->reputation;
  double e = 0.0008 * r;
  if (nation_is(club->nation, {ITALY, ENGLAND, GERMANY, FRANCE, SPAIN})) {
    const int state = market_services.financial_state(club);
    if (state == 1) e = r < 6251 ? r / 1175.0 : r / 1125.0;
    else if (state == 2) e = r < 4751 ? r / 1125.0 : r / 1050.0;
  }
  return std::max(e, 1.0);
}

bool manager_of_a_side(const STAFF* v) { return v->club_job == JOB_MANAGER || v->national_job == JOB_MANAGER; }

// The candidate's rating at the entry's holder position, for the role.
int32_t holder_options(const SHORTLIST_ENTRY& e, bool human_club) {
  const int role = e.role();
  if (role < 2) return 0x1902;
  if (role <= 3) return human_club ? 0x8118C2 : 0x18C2;
  return role == 4 ? 0x19C2 : 0x1902;
}

// Whether the candidate is one the club knows directly.
bool in_width(const SEARCH& s, int32_t id) { return known_in_width(id, s.club->id, s.width, s.width_mark); }

// 4. The cheap filters, in order, before any valuation.
// (None of them draws, so the cheapest go first.)
// His market facts, when the window has them, answer for his interest count and the mark of an
// agreed future transfer (without the mark he has none).
bool passes_filters(SEARCH& s, const STAFF* v, int32_t pool_value, const CANDIDATE_MARKET* m = nullptr) {
  const SHORTLIST_ENTRY& e = s.e;
  const CLUB* c = s.club;
  if (v == s.dropped || v->club == c) return false;
  if (e.is_player()) {
    if (v->club_job != JOB_PLAYER || v->national_job == JOB_MANAGER || !v->player) return false;
    if (e.role() == 5 && v->age > 23) return false;
    if (!e.loan() && s.budget < 1.3 * pool_value) return false;
  } else if (!v->non_player || manager_of_a_side(v)) {
    return false;
  }
  const int interest = m ? m->state & CANDIDATE_INTEREST : planning::interest(v);
  if (interest >= 10 || planning::retirement_announced(v) || staff_is_human_manager(v)) return false;
  if (e.is_player() && nation_is(v->nation, {SAUDI_ARABIA})) return false;
  if (e.loan() && !((v->club && pool_value <= 0) || staff_listed_flag2(v, v->club))) return false;
  if (v->non_player && market_services.has_pending_move(v)) return false;
  const STAFF_CONTRACT* main = planning::main_contract(v);
  if (main && main->club_id == c->id) return false;
  if (!e.is_player() && main && main->contract_type() == CONTRACT_FIXED) {
    const int64_t w = static_cast<int64_t>(std::max(main->time_left(), 0)) * std::max(main->wage, 0) / 7;
    if (w >= s.budget || w > 10LL * c->reputation + 5000) return false;
  }
  if (e.is_player() && v->club && main && current_date.days_since(v->club_joined) < RECENT_DAYS &&
      main->squad_status() < ROLE_NOT_NEEDED && main->grievances == 0 && !(main->listing & LISTED_BY_CLUB))
    return false;
  if (interest != 0 && s.lists->has_target(v, c)) return false;
  if (!s.lists->permit_possible(v, v->club, c)) return false;
  TRANSFER_MANAGER* market = current_transfer_manager;
  if (market && market->needs_work_permit(v, c, false) && e.role() > 3) return false;
  if (e.loan()) {
    if (!v->club || !market || !market->check_loan_move(c, const_cast<STAFF*>(v), nullptr)) return false;
    if (planning::human_run(v->club) && !(main && (main->listing & LISTED_FOR_LOAN))) return false;
  }
  return (m && !(m->state & CANDIDATE_FUTURE_TRANSFER)) || !staff_has_agreed_future_transfer(v);
}

// The divisor of the manager's eye for youngsters: an obscure youngster at home is known when
// (his id + the club's) is a multiple of it, never when it is 0 or less.
int youngsters_divisor(const CLUB* c) {
  const STAFF* m = c->manager;
  return 25 - (m && m->non_player ? m->non_player->youngsters : 15);
}

// 4 (last). What the club knows of him: a scouted one in W, else he must be well enough known.
// Worked out without a draw where the answer is plain; ASK when it takes the reputation draw.
enum KNOWLEDGE { UNKNOWN, KNOWN, ASK };
KNOWLEDGE knowledge(const SEARCH& s, const STAFF* v) {
  const CLUB* c = s.club;
  if (s.judge && market_services.is_on_scout_shortlist(v, s.judge)) return KNOWN;
  if (in_width(s, v->id)) return KNOWN;
  const PLAYER* p = v->player;
  const int world = p ? p->world_reputation : v->non_player ? v->non_player->world_reputation : 0;
  const bool home = v->nation == c->nation || v->caps > 0 || (v->club && v->club->nation == c->nation);
  if (home) {
    if (!s.e.is_player() || s.e.loan() || !p) return KNOWN;
    if (!candidate_obscure_youngster(*v)) return KNOWN;
    const int mod = youngsters_divisor(c);
    return mod > 0 && (v->id + c->id) % mod == 0 ? KNOWN : UNKNOWN;
  }
  if (v->age < 23 && world < 3250 && staff_is_foreign(v, c->nation, true)) return UNKNOWN;
  const NATION* n = v->nation;
  if (n && c->nation && n->field_117 != c->nation->field_117) {
    if (c->reputation < 2750) return UNKNOWN;
    if (c->reputation < 4250 && !(v->club && v->club->nation && v->club->nation->field_117 == c->nation->field_117) &&
        c->nation->standing < 12)
      return UNKNOWN;
  }
  const int role = s.e.role();
  if (s.e.is_player() && (role == 5 || role == 6)) return world < 1750 ? UNKNOWN : ASK;
  return s.e.is_player() && world < 2750 ? UNKNOWN : ASK;
}

// Whether his reputation as the manager sees it reaches the drawn mark (a checking run sees him
// through the manager's records too and ends the run if the two part).
bool seen_reaches(const SEARCH& s, const STAFF* v, bool non_player, int mark) {
  const STAFF* m = s.club->manager;
  const int seen = staff_reputation_seen_by(v, s.judges.manager, non_player);
  if (s.lists->checking_facts() && seen != staff_reputation_seen_by(v, m, non_player)) {
    std::fprintf(stderr, "person %d seen at %d by the kept side of club %d's manager where his records say %d\n", v->id,
                 seen, s.club->id, staff_reputation_seen_by(v, m, non_player));
    std::abort();
  }
  return seen >= mark;
}

// The reputation draw of an ASK: his reputation as the manager sees it against a drawn mark (how
// the manager sees him is not asked when even his best, from the facts when they are given, falls
// short of it).
bool known_by_draw(const SEARCH& s, const STAFF* v, const CANDIDATE_MARKET* f = nullptr) {
  const int role = s.e.role();
  const bool prospect = s.e.is_player() && (role == 5 || role == 6);
  const bool non_player = !prospect && !s.e.is_player();
  const int mark = utils_random(2000) + (prospect ? 2750 : STAFF_DRAW_LEAST);
  const int best = f ? f->staff_best : candidate_best_reputation(v, non_player);
  return best >= mark && seen_reaches(s, v, non_player, mark);
}

// A player entry's search of a club without a human judge passes over, from the window's facts
// alone, a person who is no player, one over 23 for a prospect's need and one it does not know: no
// scout's pick, not at home, not capped and below the reputation the knowledge asks, young and
// foreign below 3,250, or (for a transfer) an obscure youngster at home whom the manager's eye
// misses; and one for whom no work permit is possible (the same answers the filters and the
// knowledge give, none of which draws). A staff entry's search passes over, from the facts too,
// whoever no staff search takes, one whose fixed contract owes what the entry cannot pay and,
// without a human judge, one from another continent that the club plainly does not know. A player
// search passes over such a one from another continent too.
struct PLAIN_UNKNOWN {
  int16_t home = -1;
  int16_t bar = 0;
  bool open = false;
  bool prospect = false;
  bool staff = false;
  // The club's nation_row (see its bits).
  const uint8_t* nations = nullptr;
  bool far_rule = false;         // the club's reputation and its nation's standing let the continent rule pass people over
  bool far_unknown_all = false;  // reputation below 2,750: everyone from another continent
  bool obscure_rule = false;     // a player transfer's need: obscure youngsters at home are known by the manager's eye
  bool permit_rule = false;      // a player need: the filters ask for a possible work permit
  int32_t youngsters = 0;        // youngsters_divisor of the club
  uint64_t youngsters_mark = 0;  // its multiply for known_in_width
  const int8_t* permits = nullptr;  // the club's row of permit_row (staff entries)
  int32_t pay_bar = 0;              // staff_pay_bar of the entry's budget at the club (staff entries)
  STAFF_STANDING_RULE standing;     // the staff rating's standing rule at the club (staff entries)
  PLAIN_SCAN scan;                  // what plainly_out asks (player entries), its marks row in the walk's scratch
};
// A player entry's plain tests (see PLAIN_SCAN), their marks row into `marks`.
PLAIN_SCAN plain_scan_test(const SEARCH& s, const PLAIN_UNKNOWN& t, std::vector<uint8_t>& marks) {
  plain_scan_marks(t.nations, db_nation_count, t.home, t.far_rule, t.far_unknown_all, marks);
  PLAIN_SCAN scan;
  scan.marks = marks.data();
  scan.club = s.club->id;
  scan.width = s.width;
  scan.width_mark = s.width_mark;
  scan.bar = t.bar;
  scan.home = t.home;
  scan.age_limit = t.prospect ? 23 : UINT8_MAX;
  return scan;
}
PLAIN_UNKNOWN plain_unknown_test(const SEARCH& s, std::vector<uint8_t>& marks) {
  PLAIN_UNKNOWN t;
  const CLUB* c = s.club;
  const NATION* n = c->nation;
  if ((s.e.is_player() && s.judge) || !db_nations || n < db_nations || n >= db_nations + db_nation_count) return t;
  t.home = static_cast<int16_t>(n - db_nations);
  t.bar = s.e.role() == 5 || s.e.role() == 6 ? 1750 : 2750;
  t.open = true;
  t.prospect = s.e.role() == 5;
  t.staff = !s.e.is_player();
  t.far_unknown_all = c->reputation < 2750;
  t.far_rule = t.far_unknown_all || (c->reputation < 4250 && n->standing < 12);
  t.nations = s.lists->nation_row(c);
  if (!t.nations) return PLAIN_UNKNOWN{};
  t.obscure_rule = s.e.is_player() && !s.e.loan();
  t.permit_rule = s.e.is_player();
  t.youngsters = youngsters_divisor(c);
  t.youngsters_mark = UINT64_MAX / static_cast<uint64_t>(std::max(t.youngsters, 1)) + 1;
  if (t.staff) {
    t.permits = s.lists->permit_row(s.club);
    t.pay_bar = SHORTLIST_MANAGER::staff_pay_bar(s.budget, s.club->reputation);
    if (!s.judge && !s.e.loan()) t.standing = staff_standing_rule(*c, t.nations, marks);
  } else {
    t.scan = plain_scan_test(s, t, marks);
  }
  return t;
}

// The continent rule from the facts, for someone neither at home, capped nor in W: from another
// continent, he is unknown to a club below 2,750, and to one below 4,250 of a nation's standing
// below 12 when his club is not on its continent either.
[[gnu::always_inline]] inline bool far_unknown(const PLAIN_UNKNOWN& t, const CANDIDATE_FACTS& f) {
  const bool far = (t.nations[f.nation + 1] & NATION_FAR) != 0;
  const bool club_far = (t.nations[f.club_nation + 1] & NATION_CLUB_FAR) != 0;
  return t.far_rule && far && (t.far_unknown_all || club_far);
}

// The plain tests that pass most places over (the scan of the player walk's visits asks them of
// every place in a row): out of the need, or unknown away from home below the bar or by the
// continent rule.
[[gnu::always_inline]] inline bool plainly_out(const PLAIN_UNKNOWN& t, int32_t id, const CANDIDATE_FACTS& f) {
  return !plain_keeps(t.scan, id, f);
}

// The rest of the plain tests, asked of the few places plainly_out leaves: young and foreign away
// from home, an obscure youngster at home whom the manager's eye misses, or one for whom no work
// permit is possible.
[[gnu::always_inline]] inline bool plainly_left_out(const SEARCH& s, const PLAIN_UNKNOWN& t, int32_t id, const CANDIDATE_FACTS& f) {
  const unsigned flags = f.flags;
  const uint8_t nation = t.nations[f.nation + 1];
  const bool width = in_width(s, id);
  const bool home = (flags & CANDIDATE_CAPPED) != 0 || f.nation == t.home || f.club_nation == t.home;
  const bool young_foreign =
      f.age < 23 && f.world < 3250 && !(flags & CANDIDATE_SECOND_NATION) && (nation & NATION_ALWAYS_FOREIGN) != 0;
  const bool eye_misses = t.youngsters <= 0 || !known_in_width(id, s.club->id, t.youngsters, t.youngsters_mark);
  const bool obscure = t.obscure_rule && !width && home && (flags & CANDIDATE_OBSCURE) != 0 && eye_misses;
  const bool no_permit = t.permit_rule && (nation & NATION_PERMIT_NEEDED) != 0 && f.nation != t.home &&
                         !(flags & (CANDIDATE_SECOND_NATION | CANDIDATE_NATIONAL_SIDE | CANDIDATE_CAPPED));
  return !(flags & CANDIDATE_READ_RECORD) && ((!width && !home && young_foreign) || obscure || no_permit);
}

// Whether the facts pass the player entry's candidate over (see PLAIN_UNKNOWN).
[[gnu::always_inline]] inline bool plainly_unknown(const SEARCH& s, const PLAIN_UNKNOWN& t, int32_t id, const CANDIDATE_FACTS* f) {
  return t.open && f && (plainly_out(t, id, *f) || plainly_left_out(s, t, id, *f));
}

// `m`: his market facts (null: none taken).
bool plainly_no_staff(const SEARCH& s, const PLAIN_UNKNOWN& t, int32_t id, const CANDIDATE_FACTS* f,
                      const CANDIDATE_MARKET* m) {
  if (!t.open || !f || (f->flags & CANDIDATE_READ_RECORD)) return false;
  if (f->flags & CANDIDATE_NO_STAFF) return true;
  if (m && m->fixed_pay_left >= 0 && m->fixed_pay_left >= t.pay_bar) return true;
  return !s.judge && !in_width(s, id) && !(f->flags & CANDIDATE_CAPPED) && f->nation != t.home &&
         f->club_nation != t.home && far_unknown(t, *f);
}

// What a search knows of a candidate from the window's facts alone: he is passed over, known (to be
// rated), to be drawn for (a staff entry's candidate who passes every filter), or his record is to
// be read for the knowledge and the filters.
enum LOOK { LOOK_RECORD, LOOK_PASS, LOOK_KNOWN, LOOK_DRAW };

// The look the staff places' memo holds (a STAFF_HELD other than none).
LOOK held_look(int held) { return held == STAFF_HELD_DRAW ? LOOK_DRAW : LOOK_KNOWN; }

// A staff entry's candidate the club judges by its own manager, for a need other than a loan: what
// the knowledge and the filters answer, from the facts; LOOK_RECORD where they need his record (a
// young one who may be foreign, a work permit in question, an agreed future transfer marked).
LOOK staff_look(const SEARCH& s, const PLAIN_UNKNOWN& t, int32_t id, const CANDIDATE_FACTS& f, const CANDIDATE_MARKET& m) {
  const CLUB* c = s.club;
  const bool known = in_width(s, id) || (f.flags & CANDIDATE_CAPPED) || f.nation == t.home || f.club_nation == t.home;
  if (!known && f.age < 23) return LOOK_RECORD;
  const int interest = m.state & CANDIDATE_INTEREST;
  if (s.dropped == db_staff + id || m.club == c->id || m.main_club == c->id || interest >= 10 ||
      (m.state & CANDIDATE_PENDING_MOVE) || f.nation < 0)
    return LOOK_PASS;
  if (interest != 0 && s.lists->has_target_ids(id, c->id)) return LOOK_PASS;
  if (t.permits && t.permits[f.nation]) {
    if (f.flags & CANDIDATE_SECOND_NATION) return LOOK_RECORD;
    if (f.nation != t.home && !(f.flags & (CANDIDATE_NATIONAL_SIDE | CANDIDATE_CAPPED))) return LOOK_PASS;
    return LOOK_RECORD;
  }
  if (m.state & CANDIDATE_FUTURE_TRANSFER) return LOOK_RECORD;
  return known ? LOOK_KNOWN : LOOK_DRAW;
}

// `ordered`: the window's copy of his facts in the table's order, when the walk has one (a player
// table's copy holds them as they were copied: the window's are read for one moved since);
// `market`: the staff copy's market facts of his place beside it, read in place of the window's
// by person (the two agree wherever they are read: at a place not to be read from the record).
LOOK look_at(const SEARCH& s, const PLAIN_UNKNOWN& t, int32_t id, const CANDIDATE_FACTS* ordered = nullptr,
             const CANDIDATE_MARKET* market = nullptr) {
  if (!t.open) return LOOK_RECORD;
  const bool copied = ordered && (t.staff || !s.lists->moved_in_window(id));
  const CANDIDATE_FACTS* f = copied ? ordered : s.lists->candidate_facts(id);
  if (!t.staff) return plainly_unknown(s, t, id, f) ? LOOK_PASS : LOOK_RECORD;
  const CANDIDATE_MARKET* m = market ? market : s.lists->candidate_market(id);
  if (plainly_no_staff(s, t, id, f, m)) return LOOK_PASS;
  if (s.judge || s.e.loan() || !f || (f->flags & CANDIDATE_READ_RECORD)) return LOOK_RECORD;
  return staff_look(s, t, id, *f, *m);
}

// A checking run: the facts of every candidate they answer for agree with his records, and so does
// the answer they gave with that of the knowledge and the filters.
void check_look(SEARCH& s, STAFF* v, int32_t pool_value, LOOK look) {
  if (look == LOOK_RECORD) return;
  s.lists->check_facts(v->id);
  const KNOWLEDGE known = knowledge(s, v);
  const bool passes = known != UNKNOWN && passes_filters(s, v, pool_value);
  const LOOK live = !passes ? LOOK_PASS : known == KNOWN ? LOOK_KNOWN : LOOK_DRAW;
  if (live == look) return;
  std::fprintf(stderr, "candidate facts of person %d answer %d where his records answer %d (club %d, entry kind %d)\n",
               v->id, look, live, s.club->id, s.e.kind);
  std::abort();
}

// A checking run: the look worked out a few candidates ahead is the one worked out now.
void check_look_ahead(const SEARCH& s, const PLAIN_UNKNOWN& t, int32_t id, const CANDIDATE_FACTS* ordered, LOOK ahead) {
  const LOOK now = look_at(s, t, id, ordered);
  if (now == ahead) return;
  std::fprintf(stderr, "the look at person %d worked out ahead answers %d where one now answers %d (club %d, entry kind %d)\n",
               id, ahead, now, s.club->id, s.e.kind);
  std::abort();
}

// The end of the places a player search for a transfer comes to: the pool is in order of value,
// and the walk stops at the first whom the budget does not fit.
int budget_end(const SEARCH& s, const CANDIDATE* pool, int count) {
  const CANDIDATE* end = std::partition_point(pool, pool + count, [&](const CANDIDATE& c) { return !(s.budget < 1.3 * c.score); });
  return static_cast<int>(end - pool);
}

// Whether the run checks the scans of the player walks' first passes (KZ_CHECK_PLAIN_SCAN=1).
bool checking_plain_scan() {
  static const bool on = platform::env_switch_on("KZ_CHECK_PLAIN_SCAN");
  return on;
}

// A checking run: the scan of a player walk's first pass kept, in order in `kept` (`n` of them),
// the places up to `end` that the plain tests of each place alone leave or whose person moved in the
// window (ends the run if not).
void check_plain_scan(const SEARCH& s, const PLAIN_UNKNOWN& t, const POOL_FACTS* ordered, int end, const int32_t* kept,
                      int n) {
  int k = 0;
  for (int i = 0; i < end; ++i) {
    const int32_t id = ordered[i].person;
    if (!plain_keeps(t.scan, id, ordered[i].facts) && !s.lists->moved_in_window(id)) continue;
    if (k < n && kept[k] == i) {
      ++k;
      continue;
    }
    std::fprintf(stderr, "a player walk's scan passes over place %d (person %d) that its plain tests leave (club %d)\n", i,
                 id, s.club->id);
    std::abort();
  }
  if (k == n) return;
  std::fprintf(stderr, "a player walk's scan keeps %d places where its plain tests leave %d (club %d)\n", n, k, s.club->id);
  std::abort();
}

// A checking run of the scans: the look at a player walk's visit not moved since the scan is one
// at his record (ends the run if not).
[[gnu::noinline, gnu::cold]] void check_plain_visit(const SEARCH& s, const PLAIN_UNKNOWN& t, int32_t id, const CANDIDATE_FACTS& copied) {
  const LOOK look = look_at(s, t, id, &copied);
  if (look == LOOK_RECORD) return;
  std::fprintf(stderr, "a player walk's visit to person %d chosen by its plain tests is looked at %d (club %d)\n", id,
               look, s.club->id);
  std::abort();
}

// The places up to the budget's end that a player search looks at, in order, into `out`: every
// other place holds someone plainly_unknown passes over from the window's copy of the facts in
// the table's order (someone moved in the window since it was copied is looked at), without a draw.
// `lists`: those of the copy's places (null: none).
int player_visits(const SEARCH& s, const PLAIN_UNKNOWN& t, const CANDIDATE* pool, const POOL_FACTS* ordered,
                  PLAIN_SCAN_LISTS* lists, int count, std::vector<int32_t>& out) {
  const int end = budget_end(s, pool, count);
  if (out.size() < static_cast<size_t>(end)) out.resize(static_cast<size_t>(end));
  int32_t* visit = out.data();
  size_t words = 0;
  const uint64_t* moved = s.lists->moved_bits(&words);
  const int n = t.open ? plain_scan(t.scan, lists ? lists->for_walk(ordered, end, s.lists->scan_lists_after_walks()) : nullptr, moved, words, ordered, end, visit) : end;
  if (!t.open) std::iota(visit, visit + end, 0);
  if (t.open && checking_plain_scan()) check_plain_scan(s, t, ordered, end, visit, n);
  // The few places left are asked the rest of the tests.
  int left = 0;
  for (int k = 0; k < n; ++k) {
    const int i = visit[k];
    const int32_t id = ordered[i].person;
    visit[left] = i;
    left += t.open && plainly_left_out(s, t, id, ordered[i].facts) && !s.lists->moved_in_window(id) ? 0 : 1;
  }
  return left;
}

// The first places of a player table that a search for a transfer reads of its copy: those up to
// the budget's end (every place in a checking run, which looks at all of them).
int places_read(const SEARCH& s, const CANDIDATE* pool, int count) {
  if (!pool) return 0;
  return s.lists->checking_facts() ? count : budget_end(s, pool, count);
}

// A checking run: a player walk for a transfer ends where budget_end says.
void check_budget_end(const SEARCH& s, const CANDIDATE* pool, int count, int ended) {
  if (!s.e.is_player() || s.e.loan() || budget_end(s, pool, count) == ended) return;
  std::fprintf(stderr, "a player walk ended at place %d where the budget's end is %d (club %d)\n", ended,
               budget_end(s, pool, count), s.club->id);
  std::abort();
}

// A checking run: a place the staff search's visits leave out is one passed over.
void check_left_out(const SEARCH& s, const PLAIN_UNKNOWN& t, int place, int32_t person, LOOK look) {
  if (s.lists->staff_pool_key(place) < t.pay_bar || look == LOOK_PASS) return;
  std::fprintf(stderr, "person %d left out of a staff search's visits is looked at %d (club %d, entry kind %d)\n",
               person, look, s.club->id, s.e.kind);
  std::abort();
}

// The least rating the search keeps a candidate at: its own least and not far below the best so far.
int32_t least_kept(const SEARCH& s) { return s.least; }

// The search's best rating so far, and the least it keeps with it.
void set_best_rating(SEARCH& s, int32_t best) {
  s.best_rating = best;
  s.least = static_cast<int32_t>(
      std::clamp<int64_t>(std::max<int64_t>(s.r0, int64_t{best} - FAR_BELOW), INT32_MIN, INT32_MAX));
}

// The rating a staff rating may stop at, as beaten, for a search that keeps nobody below `least`.
int beaten_below(int64_t least) { return static_cast<int>(std::clamp<int64_t>(least - 1, NOTHING_BEATEN, INT32_MAX)); }

// A staff candidate's rating for the entry's job, through the manager's side kept by the search,
// or as the window's last search of the club's job rated him: one below the least the search keeps
// may be answered early (a checking run rates him in full, from the records, too and ends the run
// if the two part).
[[gnu::always_inline]] inline int32_t rate_for_staff_job(const SEARCH& s, const STAFF* v) {
  const int64_t least = least_kept(s);
  const int beaten = beaten_below(least);
  const CLUB* c = s.club;
  int32_t k = 0;
  if (!s.ratings || !s.ratings->recall(s.ticket, s.place, beaten, &k)) {
    k = market_services.rate_for_job_seen(v, c, s.judges.manager, s.e.kind, beaten);
    if (s.ratings) s.ratings->keep(s.ticket, s.place, beaten, k);
  }
  if (!s.lists->checking_facts()) return k;
  const int full = market_services.rate_for_job(v, c, c->manager, s.e.kind, NOTHING_BEATEN);
  if (k == full || (k < least && full < least)) return k;
  std::fprintf(stderr, "person %d rated %d for a job early where in full %d (club %d, least kept %lld)\n", v->id, k,
               full, c->id, static_cast<long long>(least));
  std::abort();
}

// A checking run: a place the walk found ahead to be passed over by its kept staff rating is
// passed over by it now.
void check_beaten(const SEARCH& s, int at, int32_t person) {
  const int64_t least = least_kept(s);
  int32_t k = 0;
  if (s.ratings->recall(s.ticket, at, beaten_below(least), &k) && k < least) return;
  std::fprintf(stderr, "person %d passed over by his kept staff rating ahead of his place is not now (club %d)\n",
               person, s.club->id);
  std::abort();
}

// A checking run: one the facts answer unsuitable by the standing rule is rated so in full.
void check_unsuitable(const SEARCH& s, const STAFF* v) {
  const int full = market_services.rate_for_job(v, s.club, s.club->manager, s.e.kind, NOTHING_BEATEN);
  if (full == STAFF_UNSUITABLE) return;
  std::fprintf(stderr, "person %d answered unsuitable by his facts is rated %d in full (club %d)\n", v->id, full,
               s.club->id);
  std::abort();
}

// Asks for the club's money record, far off in memory, whose balance (its first bytes) and crisis
// state (its last) a player's pricing reads of his seller, and for the club's byte that tells
// whether its money is a linked main club's (read first to find the record), as his pricing
// begins. The record asked for is the club's own, by its place in the club table, so that nothing
// of the club is read here. Only the speed depends on it.
[[gnu::always_inline]] inline void prefetch_money(const CLUB* club) {
  FINANCE_MANAGER* finances = current_finance_manager;
  if (!finances || !club || !db_clubs || club < db_clubs || club >= db_clubs + db_club_count) return;
  __builtin_prefetch(&club->linked_club_flag);
  if (const CLUB_FINANCE* money = finances->record(static_cast<int32_t>(club - db_clubs))) {
    __builtin_prefetch(money);
    __builtin_prefetch(reinterpret_cast<const char*>(money) + sizeof(CLUB_FINANCE) - 1);
  }
}

// The rating a kept candidate is considered at: his rating with a draw of 92 to 108 percent.
int32_t drawn_rating(int32_t k) { return static_cast<int32_t>(0.01 * (92 + utils_random(17)) * k); }

// 5 for a staff entry's candidate, not on loan: his rating for the job; one kept costs his value,
// and a search with a fee limit passes over one whose asking price is above it: his value under
// contract, else nothing (his contract is read only where the two would part).
[[gnu::always_inline]] inline bool rate_staff_candidate(SEARCH& s, STAFF* v, int32_t* k_out, int32_t* fee_out) {
  const int32_t k = rate_for_staff_job(s, v);
  if (k < least_kept(s)) return false;
  const int32_t fee = v->value;
  const int32_t limit = s.fee_limit;
  if (limit != -1 && (fee > limit || 0 > limit) && (planning::contract_club(v) ? fee : 0) > limit) return false;
  *k_out = drawn_rating(k);
  *fee_out = fee;
  return true;
}

// 5. His rating through the club's eyes, priced; false when he is passed over.
[[gnu::always_inline]] inline bool rate_and_price(SEARCH& s, STAFF* v, int32_t* k_out, int32_t* fee_out, bool* accepted_out) {
  SHORTLIST_ENTRY& e = s.e;
  CLUB* c = s.club;
  if (!e.is_player() && !e.loan()) {
    *accepted_out = false;
    return rate_staff_candidate(s, v, k_out, fee_out);
  }
  int32_t k = 0, fee = 0;
  if (e.is_player()) {
    fee = s.lists->estimate_fee(c, v, e, &k, s.best_rating, true, &s.judges, least_kept(s));
  } else {
    k = rate_for_staff_job(s, v);
  }
  if (k < least_kept(s)) return false;
  // The move check that ends a player's pricing reads his bytes in the market's tables: they are
  // asked for now, while he is priced.
  if (e.is_player() && current_transfer_manager) current_transfer_manager->prefetch_move_check(v->id);
  // A staff candidate's fee is his value, read only for one kept: the walk may not have asked
  // ahead for the record of one whose kept rating passes him over.
  if (!e.is_player()) fee = v->value;
  bool accepted = false;
  if (e.loan()) {
    if (s.lists->sell_decision(v->club, v, fee, c, -1, true) == SELL_REFUSE) return false;
    const int d = planning::injury_days(v);
    if (d >= 11) k -= 200 * (d - 10) * (d - 10);
  } else {
    CLUB* seller = planning::contract_club(v);
    if (e.is_player()) {
      prefetch_money(seller);
      // His asking price walks the seller's entries for one that targets him.
      s.lists->prefetch_entries(seller);
    }
    int32_t compensation = 0;
    accepted = e.is_player() && s.lists->check_asking_price(&e, planning::main_contract(v), c, &compensation);
    int32_t asked = 0;
    if (seller && !accepted) asked = e.is_player() ? s.lists->asking_price(seller, c, v) : v->value;
    // A seller in a financial crisis takes no more than his value: asked after the price (which
    // reads no fee), so that the money record asked for above has come.
    if (e.is_player() && seller && s.lists->in_financial_crisis(seller))
      fee = std::min(fee, planning::human_run(seller) && current_contract_manager
                              ? current_contract_manager->get_player_value(v, seller, 0, -1, 0)
                              : v->value);
    if (e.is_player() && seller && !accepted) {
      int64_t extra = 0;
      if (asked > fee && (e.role() == 5 || (e.role() == 4 && v->age < 28)))
        extra = std::min<int64_t>({int64_t{asked} - fee, static_cast<int64_t>((0.5 + c->reputation / 13000.0) * fee), 2500000});
      if (s.lists->sell_decision(seller, v, fee + extra, c, asked, false) == SELL_REFUSE) return false;
    }
    if (s.fee_limit != -1 && asked > s.fee_limit) return false;
    if (e.is_player()) k = planning::priced_rating(k, planning::price_factor(asked, fee, double(s.budget) * s.finance, false), v);
  }
  if (e.is_player() && current_transfer_manager && !current_transfer_manager->check_move_allowed(v, c, nullptr, false))
    return false;
  *k_out = drawn_rating(k);
  *fee_out = fee;
  *accepted_out = accepted;
  return true;
}

void press_interest(STAFF* v, CLUB* c, int32_t price, double rating) {
  market_services.add_transfer_interest(v, c, price, static_cast<int32_t>(rating * 100));
}

bool widely_watched(const STAFF* v) {
  const int cur = v->player ? v->player->current_reputation : 0;
  return cur > utils_random(2000) + 5000 || planning::human_run(v->club);
}

// His rating for the need without the wage check: as the search's rating of him with it gave it
// when nothing he reads was written since (`kept`), else worked out (a checking run works it out
// as well and ends the run if the two part).
double unchecked_rating(SEARCH& s, STAFF* v, const double* kept) {
  if (kept && !s.lists->checking_facts()) return *kept;
  const double now = s.lists->rate_player(v, s.club, 0, 0, s.e.role(), nullptr);
  if (!kept || now == *kept) return now;
  std::fprintf(stderr, "person %d rated %g for club %d without the wage check where the search kept %g\n", v->id, now,
               s.club->id, *kept);
  std::abort();
}

// The wage he would want at the club against what it may pay him (`kept`: his rating without the
// wage check, when the search has it).
bool wage_fits(SEARCH& s, STAFF* v, int32_t fee, const double* kept) {
  const CLUB* c = s.club;
  const int role = s.e.role();
  int status = role;
  const int cur = v->player ? v->player->current_reputation : 0;
  if (fee > 1250.0 * c->reputation && role != 1) status = 1;
  else if (fee > 750.0 * c->reputation && role < 2) status = 2;
  else if (role == 5 && v->age >= 21 && v->age <= 23 && c->reputation < 4250 && cur > c->reputation + 750) status = 3;
  const double x = STAFF_CONTRACT::default_staff_contract_at(v, c, 0, status, JOB_PLAYER, 0);
  const double q = std::max(unchecked_rating(s, v, kept), 0.1);
  const double wanted = std::max(3.5 / q, 0.9) * x;
  return wanted <= 1.2 * market_services.max_wage(c, v, status);
}

// The club's rating of a staff candidate for the job with the wage check: as the window's last
// search of the club's job rated him, else worked out (a checking run works it out as well and
// ends the run if the two part).
double considered_staff_rating(SEARCH& s, const STAFF* v) {
  double kept = 0;
  const bool recalled = s.ratings && s.ratings->recall_considered(s.ticket, s.place, &kept);
  if (recalled && !s.lists->checking_facts()) return kept;
  const double now = s.lists->rate_staff(v, s.club, 1, s.e.kind, nullptr, s.appeal);
  if (!recalled) {
    if (s.ratings) s.ratings->keep_considered(s.ticket, s.place, now);
    return now;
  }
  if (now == kept) return kept;
  std::fprintf(stderr, "person %d rated %g for a job at club %d where the window's last search kept %g\n", v->id, now,
               s.club->id, kept);
  std::abort();
}

// 6. A candidate better than the best so far is asked whether he would come.
void consider(SEARCH& s, STAFF* v, int32_t k, int32_t fee, bool accepted) {
  SHORTLIST_ENTRY& e = s.e;
  CLUB* c = s.club;
  if (k > s.best_rating) {
    // A transfer's rating without its wage check is kept for the wage test after it, unless the
    // press is told of him between the two.
    double unchecked = 0;
    const double n = e.is_player() ? s.lists->rate_player(v, c, 1, e.loan(), e.role(), nullptr, nullptr, &unchecked)
                                   : considered_staff_rating(s, v);
    const bool transfer = e.is_player() && !e.loan();
    const double* kept = &unchecked;
    if (transfer && n >= PRESS_MARK - 0.1 * utils_random(20) &&
        utils_random(79 - (v->player ? v->player->current_reputation : 0) / 150) == 0 && widely_watched(v)) {
      press_interest(v, c, accepted ? 0 : utils_random(static_cast<int32_t>(1.25 * fee)) + static_cast<int32_t>(0.75 * fee), n);
      kept = nullptr;
    }
    if (n >= PRESS_MARK && (!transfer || wage_fits(s, v, fee, kept))) {
      s.best = v;
      set_best_rating(s, k);
    }
  }
  if (!e.is_player() || utils_random(static_cast<int32_t>(1.5 * k)) <= s.best_rating) return;
  CLUB* h = planning::contract_club(v);
  if (v->age < 28 - utils_random(6) && h && v->club && utils_random(1000) + h->reputation + 2000 < c->reputation &&
      planning::human_run(h))
    news_scout_watching(v, c);
}

// The places a walk of one pool looks at: all (no list), or those in `places`; a staff walk also
// moves the sequence on for the draws nobody passes before each (`draws_before`) and after the last.
struct VISITS {
  const int32_t* places = nullptr;
  const int32_t* draws_before = nullptr;
  int count = 0;
  int32_t draws_after = 0;
};

// One pool's walk: the test of the places (`plain`), the one its read-ahead asks (`walked`), the
// pool and the copies of its facts and market facts (null where the walk has none), the places it
// visits in turn, what a checking run said of each staff place, and whether the walk is a staff
// walk over the copy of the facts.
struct POOL_WALK {
  const PLAIN_UNKNOWN& plain;
  const PLAIN_UNKNOWN& walked;
  const CANDIDATE* pool;
  const POOL_FACTS* ordered;
  const CANDIDATE_MARKET* market;
  const int32_t* places;
  const VISITS& visits;
  const std::vector<uint8_t>& said;
  const STAFF_DRAW_TEST& draws;
  bool staff_copy;
};

// The walk reads the records of the candidates it cannot pass over from the facts, scattered in
// memory: they are asked for a few candidates ahead (his facts, unless the walk has them in order,
// and his market facts further ahead still; then his person and run-time records, and for a player
// search the window's kept rating of him; then his playing or non-playing record and club, and for
// a player search his main contract and the clubs he favours and dislikes; last, for a player
// search, his statistics' entry in their index and the rows it tells), so that they are at hand
// when the walk comes to him. A staff job's rating reads his contract only for the few it does not
// pass over early, and not his likes: chasing the contract's place through his run-time record for
// every staff candidate cost more than it spared. Only the speed depends on it.
// MEMO: the walk is over the staff places' memo's visits, which carry the draws before each (a
// staff walk over the copy of the facts, with its market facts beside, outside a checking run), so
// that what such a walk's visits ask of the flags is known when compiled; any other walk's visits
// carry no draws.
template <bool MEMO>
class RECORD_WARMER {
 public:
  // The walk's i-th look is at the place w.places[i] of the pool. The places are a list's where the
  // visits have one, which leaves some out (else every place in turn), and the staff places' memo's
  // in a MEMO walk, which leaves the walk only the draws someone may pass and holds the look at most
  // of its places. w.market: the staff copy's market facts beside
  // w.ordered (null for a player walk).
  RECORD_WARMER(const SEARCH& s, const POOL_WALK& w)
      : s_(s), w_(w), count_(w.pool ? w.visits.count : 0), listed_(w.visits.places != nullptr),
        plain_visits_(listed_ && w.walked.open && !w.walked.staff && w.ordered),
        check_plain_visits_(checking_plain_scan()), fitness_(!w.walked.staff || s.e.loan()),
        facts_ahead_(w.walked.open && !w.ordered), market_ahead_(w.walked.open && w.walked.staff && !w.market),
        persons_(w.market ? reinterpret_cast<const char*>(w.ordered) : reinterpret_cast<const char*>(w.pool)) {}

  int place(int i) const { return w_.places[i]; }

  // The person in the pool's place: a staff walk reads him from its copy of the facts, which holds
  // the table's places in its order, and leaves the pool unread.
  int32_t person(int at) const {
    if constexpr (MEMO) return w_.ordered[at].person;
    int32_t id = 0;
    std::memcpy(&id, persons_ + static_cast<std::ptrdiff_t>(at) * PLACE_BYTES, sizeof id);
    return id;
  }

  // Always inlined, as are look_of and rate_for_staff_job: the walk asks them at every visit, and
  // the compiler put one or another of them out of line as the walk grew.
  [[gnu::always_inline]] void ahead_of(int i) {
    // The places a list leaves lie apart in the pool (and in its copy of the facts).
    if (const int j = i + 3 * AHEAD; j < count_ && (MEMO || listed_)) {
      if (!MEMO && !w_.market) __builtin_prefetch(&w_.pool[place(j)]);
      if (MEMO || w_.ordered) __builtin_prefetch(&w_.ordered[place(j)]);
      if (MEMO || w_.market) __builtin_prefetch(&w_.market[place(j)]);
      if (!MEMO && s_.ratings) s_.ratings->prefetch(place(j));
    }
    // A walk over the memo's visits comes to most of them quickly (a draw nobody passes, a rating
    // kept below the least): the kept rating its look recalls is asked for further ahead.
    if (const int j = i + 5 * AHEAD; MEMO && j < count_) s_.ratings->prefetch(place(j));
    if (const int j = i + 2 * AHEAD; !MEMO && j < count_ && (facts_ahead_ || market_ahead_)) {
      if (facts_ahead_) __builtin_prefetch(s_.lists->candidate_facts(person(place(j))));
      if (market_ahead_) __builtin_prefetch(s_.lists->candidate_market(person(place(j))));
    }
    if (const int j = i + AHEAD; j < count_) {
      const int at = place(j);
      const int32_t id = person(at);
      const LOOK look = look_of(at);
      // A staff walk's draws left to it are ones he may pass, so his record is asked for too where
      // his best reputation passes the draw's mark at least half the time: below, most of the draws
      // fail on his best alone (in the copy's market facts), before any record is read.
      const bool drawn = look == LOOK_DRAW && MEMO && (!w_.market || likely_drawn(w_.market[at]));
      const bool beaten = look == LOOK_KNOWN && kept_below(at);
      const bool unsuitable = unsuitable_at(at, look);
      const bool read = (look == LOOK_RECORD || (look == LOOK_KNOWN && !beaten) || drawn) && !unsuitable && id >= 0 &&
                        id < db_staff_count;
      read_[j % AHEAD] = read;
      look_[j % LOOKS] = look;
      beaten_[j % LOOKS] = beaten;
      unsuitable_[j % LOOKS] = unsuitable;
      if (look != LOOK_PASS && !MEMO && fitness_) prefetch_fitness(id);
      if (read) {
        prefetch_record(db_staff[id]);
        prefetch_runtime_record(id);
        // The filters read his market facts too (a staff walk asked for them further ahead).
        const CANDIDATE_MARKET* m = staff() ? nullptr : s_.lists->candidate_market(id);
        if (m) __builtin_prefetch(m);
        // A player's fee estimate first recalls the window's kept rating of him.
        if (!staff()) s_.lists->prefetch_player_rating(id);
      }
    }
    if (const int j = i + AHEAD / 2; j < count_ && read_[j % AHEAD]) {
      const int32_t id = person(place(j));
      const STAFF& v = db_staff[id];
      if (staff()) {
        prefetch_own_records(v);  // (see the class)
      } else {
        prefetch_linked_records(v, id);
        prefetch_preferences(v);  // his rating at the club reads whom he favours and dislikes
        // A player's rating finds his statistics' rows through his entry in their index, which
        // lies at his playing record's place: the entry two visits ahead, the rows one ahead.
        stats_of_[j % AHEAD] = player_place(v);
      }
    }
    if (!staff()) {
      prefetch_statistics(i + AHEAD / 4, false);
      prefetch_statistics(i + 1, true);
    }
  }

  // The look at the candidate in place i as worked out ahead of him (none of the steps between
  // changes what it reads), or worked out now for the first places.
  LOOK look(int i) const { return i >= AHEAD ? look_[i % LOOKS] : look_of(place(i)); }

  // Whether the known candidate in place i was found ahead of him to be passed over by the staff
  // rating kept for his place, which still holds: his rating would recall it and pass him over, so
  // nothing of his is read (kept_below).
  bool beaten(int i) const { return i >= AHEAD && beaten_[i % LOOKS] && s_.ratings->holds(s_.ticket); }

  // Whether the facts answer the candidate in place i, known or to be drawn for, unsuitable by the
  // staff rating's standing rule while the search keeps nobody so rated (unsuitable_at), as found
  // ahead of him (nothing the steps between write changes it) or now for the first places.
  bool unsuitable(int i) const { return i >= AHEAD ? unsuitable_[i % LOOKS] : unsuitable_at(place(i), look(i)); }

 private:
  // The look at the place, as the memo holds it for its visits, as the plain tests that chose a
  // player walk's visits found it (his record to be read, unless he moved in the window since: the
  // moved bits are only ever set while the copies last, so one not moved now was not when they were
  // asked, and his copied facts answer as then), or worked out.
  [[gnu::always_inline]] LOOK look_of(int at) const {
    const int held = MEMO ? s_.lists->staff_place_held(at) : STAFF_HELD_NONE;
    if (held != STAFF_HELD_NONE) return held_look(held);
    if (!MEMO && plain_visits_ && !s_.lists->moved_in_window(person(at))) {
      if (check_plain_visits_) check_plain_visit(s_, w_.walked, person(at), w_.ordered[at].facts);
      return LOOK_RECORD;
    }
    return look_at(s_, w_.walked, person(at), MEMO || w_.ordered ? &w_.ordered[at].facts : nullptr,
                   MEMO || w_.market ? &w_.market[at] : nullptr);
  }

  bool staff() const { return MEMO || w_.walked.staff; }

  // Whether one with these market facts passes the staff draw's first mark, drawn from the 2,000
  // above the least, at least half the time.
  static bool likely_drawn(const CANDIDATE_MARKET& m) { return m.staff_best >= STAFF_DRAW_LEAST + 1000; }

  // The statistics' index entry of the player of the j-th look (`rows`: the rows it tells), when
  // his records are read.
  void prefetch_statistics(int j, bool rows) const {
    if (j < count_ && read_[j % AHEAD] && match_services.prefetch_stats)
      match_services.prefetch_stats(stats_of_[j % AHEAD], rows);
  }

  // The place of his playing record in the players' table, which is its id there (-1 for none
  // there), worked out from where it lies so that the record need not have come in.
  static int32_t player_place(const STAFF& v) {
    const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(v.player) - reinterpret_cast<std::uintptr_t>(db_players);
    if (!v.player || at >= static_cast<std::uintptr_t>(db_player_count) * sizeof(PLAYER)) return -1;
    return static_cast<int32_t>(at / sizeof(PLAYER));
  }

  // Whoever is not passed over may be rated, which asks first how up to date his fitness is: a
  // player, or one taken on loan (a staff job's rating reads no fitness).
  static void prefetch_fitness(int32_t id) {
    if (game_services.prefetch_fitness) game_services.prefetch_fitness(id);
  }

  // Whether the staff rating kept for the place already passes him over: the least the walk keeps
  // only rises, so the kept rating, which his look recalls, passes him over then too (unless a told
  // change forgets it first) and nothing of his records is read.
  bool kept_below(int at) const {
    const int64_t least = least_kept(s_);
    int32_t k = 0;
    return s_.ratings && s_.ratings->recall(s_.ticket, at, beaten_below(least), &k) && k < least;
  }

  // The least the walk keeps only rises, so one found below it ahead stays below it.
  bool unsuitable_at(int at, LOOK look) const {
    return (look == LOOK_KNOWN || look == LOOK_DRAW) && (MEMO || w_.market) && least_kept(s_) > STAFF_UNSUITABLE &&
           w_.walked.standing.unsuitable(w_.ordered[at].facts, w_.market[at]);
  }

  static constexpr int AHEAD = 8;
  static constexpr int LOOKS = 2 * AHEAD;  // a look is kept until its place comes
  // A pool's place and one of a copy of its facts take alike, the person first, so that person()
  // reads either by one stride.
  static constexpr std::ptrdiff_t PLACE_BYTES = sizeof(CANDIDATE);
  static_assert(sizeof(POOL_FACTS) == sizeof(CANDIDATE) && offsetof(POOL_FACTS, person) == 0 &&
                    offsetof(CANDIDATE, person) == 0,
                "the person of a place lies at the same offset in a pool and in its copy");
  const SEARCH& s_;
  const POOL_WALK w_;
  int count_;
  bool listed_;
  bool plain_visits_;  // the visits are a player walk's, chosen by the plain tests (player_visits)
  bool check_plain_visits_;
  bool fitness_;
  bool facts_ahead_;   // the walk asks for each place's facts (it has no copy of them in order)
  bool market_ahead_;  // and for a staff place's market facts (it has no copy of them beside)
  const char* persons_;  // the copy of the facts for a staff walk, else the pool
  bool read_[AHEAD] = {};
  int32_t stats_of_[AHEAD] = {};  // a player walk's: his playing record's place, where read_ holds
  LOOK look_[LOOKS] = {};
  bool beaten_[LOOKS] = {};
  bool unsuitable_[LOOKS] = {};
};

// What a staff search asks of the places it looks at for staff_place: only for a computer club's
// search judged by its manager, for a need other than a loan (null `nations` for any other).
STAFF_DRAW_TEST staff_draw_test(const SEARCH& s, const PLAIN_UNKNOWN& t, std::vector<uint8_t>& nations) {
  STAFF_DRAW_TEST d;
  if (!t.open || !t.staff || s.judge || s.e.loan()) return d;
  const CLUB* c = s.club;
  staff_nation_row(c, t.permits, nations);
  d.nations = nations.data();
  d.club = c->id;
  const bool dropped_kept = s.dropped && s.dropped >= db_staff && s.dropped < db_staff + db_staff_count;
  d.dropped = dropped_kept ? static_cast<int32_t>(s.dropped - db_staff) : -1;
  d.width = s.width;
  d.width_mark = s.width_mark;
  d.far_known = c->reputation >= 2750;
  d.far_open = c->reputation >= 4250 || c->nation->standing >= 12;
  return d;
}

// A checking run: what staff_place said of each place the pay bar leaves when the walk began, to be
// held against what its look comes to when the walk reaches it (the places are told apart before
// the walk, so nothing the walk does may change what they come to).
void staff_places_said(const SEARCH& s, const STAFF_DRAW_TEST& d, const PLAIN_UNKNOWN& t, const POOL_FACTS* ordered,
                       int count, std::vector<uint8_t>& said) {
  said.assign(static_cast<size_t>(count), STAFF_PLACE_FULL);
  if (!d.nations) return;
  for (int at = 0; at < count; ++at)
    if (s.lists->staff_pool_key(at) < t.pay_bar)
      said[static_cast<size_t>(at)] = static_cast<uint8_t>(staff_place(d, ordered[at], s.lists->staff_pool_market()[at]));
}

// A checking run: a place said to be passed over is, and one said to end in a draw nobody passes is
// drawn for with his best below the least mark.
void check_staff_place(const SEARCH& s, const std::vector<uint8_t>& said, int at, int32_t person, LOOK look) {
  const auto place = static_cast<STAFF_PLACE>(said[static_cast<size_t>(at)]);
  const CANDIDATE_MARKET* m = s.lists->candidate_market(person);
  const bool agrees = place == STAFF_PLACE_FULL || (place == STAFF_PLACE_PASS && look == LOOK_PASS) ||
                      (place == STAFF_PLACE_DRAW_ONLY && look == LOOK_DRAW && m && m->staff_best < STAFF_DRAW_LEAST);
  if (agrees) return;
  std::fprintf(stderr, "person %d said to come to %d in a staff search is looked at %d (club %d, entry kind %d)\n",
               person, place, look, s.club->id, s.e.kind);
  std::abort();
}

// A checking run: the look the staff places' memo holds for a place below the pay bar is the one
// the facts answer.
void check_held_look(const SEARCH& s, const PLAIN_UNKNOWN& t, int at, int32_t person, LOOK look) {
  const int held = s.lists->staff_place_held(at);
  if (s.lists->staff_pool_key(at) >= t.pay_bar || held == STAFF_HELD_NONE || held_look(held) == look) return;
  std::fprintf(stderr, "the staff places' memo holds the look at person %d as %d where his facts answer %d",
               person, held_look(held), look);
  std::fprintf(stderr, " (club %d, entry kind %d)\n", s.club->id, s.e.kind);
  std::abort();
}

// A staff search walks the window's copy of the facts in the table's order, looking only at the
// places its pay bar leaves, and of those only at the ones that come to more than a pass or a draw
// nobody passes; a player search for a transfer, its copy of the table's facts, only at those up to
// the budget's end that the facts do not pass over. A checking run looks at every place, and so does
// a search outside a window (no facts pass anyone over).
VISITS choose_visits(const SEARCH& s, const PLAIN_UNKNOWN& plain, const CANDIDATE* pool, int count,
                     const POOL_FACTS* ordered, PLAIN_SCAN_LISTS* lists, const STAFF_DRAW_TEST& draws,
                     WALK_SCRATCH& scratch) {
  VISITS v;
  v.count = count;
  const bool staff_draws = pool && !s.e.loan() && plain.open && ordered && plain.staff && draws.nations;
  if (s.lists->checking_facts() && staff_draws) s.lists->check_staff_visits(draws, plain.pay_bar);
  if (s.lists->checking_facts() || !pool || s.e.loan() || !plain.open || !ordered) return v;
  if (plain.staff) {
    v.count = draws.nations ? s.lists->staff_visits(draws, plain.pay_bar, scratch.places, scratch.draws_before, &v.draws_after)
                            : s.lists->staff_pool_visits(plain.pay_bar, scratch.places);
    v.draws_before = draws.nations ? scratch.draws_before.data() : nullptr;
  } else {
    v.count = player_visits(s, plain, pool, ordered, lists, count, scratch.places);
  }
  v.places = scratch.places.data();
  return v;
}

// A staff walk's visits (the staff places' memo's, `v`, in `scratch`) that the standing rule answers
// unsuitable from the facts come to nothing but the draw of one to be drawn for, while the search
// keeps nobody so rated (its least kept only rises, and nothing the walk writes changes what the
// rule or the look reads): they are left out of the visits before the walk, each one's draws moved
// on with those before the next visit kept (or after the last), so that the sequence moves as the
// walk would move it. One whose record is to be read stays. Whether the rule was asked of every
// visit (so the walk need not ask it again).
bool leave_out_unsuitable(const SEARCH& s, const PLAIN_UNKNOWN& t, const POOL_FACTS* ordered,
                          const CANDIDATE_MARKET* market, WALK_SCRATCH& scratch, VISITS& v) {
  if (!t.standing.row || !ordered || !market || !v.places || !v.draws_before || least_kept(s) <= STAFF_UNSUITABLE)
    return false;
  int32_t* places = scratch.places.data();
  int32_t* draws = scratch.draws_before.data();
  constexpr int AHEAD = 16;  // the places lie apart in the copy
  int kept = 0;
  int32_t carried = 0;
  for (int k = 0; k < v.count; ++k) {
    if (k + AHEAD < v.count) {
      __builtin_prefetch(&ordered[places[k + AHEAD]]);
      __builtin_prefetch(&market[places[k + AHEAD]]);
    }
    const int at = places[k];
    const int32_t before = draws[k];
    const POOL_FACTS& place = ordered[at];
    if (t.standing.unsuitable(place.facts, market[at]) && market::staff_of(place.person)) {
      const int held = s.lists->staff_place_held(at);
      const LOOK look = held != STAFF_HELD_NONE ? held_look(held) : look_at(s, t, place.person, &place.facts, &market[at]);
      if (look != LOOK_RECORD) {
        carried += before + (look == LOOK_DRAW ? 1 : 0);
        continue;
      }
    }
    places[kept] = at;
    draws[kept] = before + carried;
    carried = 0;
    ++kept;
  }
  v.count = kept;
  v.draws_after += carried;
  return true;
}

// The places 0 .. count-1 in turn, in `out`: the visits of a walk that looks at every place.
const int32_t* every_place(std::vector<int32_t>& out, int count) {
  if (out.size() < static_cast<size_t>(count)) {
    const size_t from = out.size();
    out.resize(static_cast<size_t>(count));
    std::iota(out.begin() + static_cast<std::ptrdiff_t>(from), out.end(), static_cast<int32_t>(from));
  }
  return out.data();
}

// A checking run: the facts and the look at the place agree with his records and with what the
// walk's set-up said of the place.
void check_visit(SEARCH& s, const POOL_WALK& w, int at, STAFF* v, LOOK look) {
  const CANDIDATE& cand = w.pool[at];
  if (w.staff_copy) {
    s.lists->check_pool_facts(w.ordered[at], cand.person);
    check_left_out(s, w.plain, at, cand.person, look);
    check_staff_place(s, w.said, at, cand.person, look);
    if (w.draws.nations) check_held_look(s, w.plain, at, cand.person, look);
  } else if (w.ordered) {
    s.lists->check_player_copy(w.ordered[at], cand.person);
  }
  check_look(s, v, cand.score, look);
  check_look_ahead(s, w.plain, cand.person, w.ordered ? &w.ordered[at].facts : nullptr, look);
}

// known_by_draw for a staff entry's candidate with his market facts, inlined in a walk over the
// staff places' memo's visits, most of whose draws his best reputation alone answers.
[[gnu::always_inline]] inline bool staff_known_by_draw(const SEARCH& s, const STAFF* v, const CANDIDATE_MARKET& m) {
  const int mark = utils_random(2000) + STAFF_DRAW_LEAST;
  return m.staff_best >= mark && seen_reaches(s, v, true, mark);
}

// The walk over one pool's visits, in turn; where it ended (a player walk for a transfer ends at
// the first place the budget does not fit). MEMO: the visits are the staff places' memo's (see
// RECORD_WARMER), never a checking run's.
template <bool MEMO>
int walk_visits(SEARCH& s, const POOL_WALK& w) {
  const bool checking = !MEMO && s.lists->checking_facts();
  const int count = w.visits.count;
  const CANDIDATE* pool = w.pool;
  const POOL_FACTS* ordered = w.ordered;
  const CANDIDATE_MARKET* market = w.market;
  RECORD_WARMER<MEMO> warmer{s, w};
  const int32_t* draws_before = w.visits.draws_before;
  const bool budget_ends = !MEMO && s.e.is_player() && !s.e.loan();
  int i = 0;
  for (; pool && i < count; ++i) {
    if constexpr (MEMO) {
      utils_random_skip(draws_before[i]);
      random_prefetch_ahead();
    }
    warmer.ahead_of(i);
    const int at = warmer.place(i);
    // The transfer pool is in order of value: nobody further on fits the budget.
    if (budget_ends && s.budget < 1.3 * pool[at].score) break;
    const LOOK look = warmer.look(i);
    const int32_t person = warmer.person(at);
    STAFF* v = market::staff_of(person);
    if (v && checking) check_visit(s, w, at, v, look);
    if (look == LOOK_PASS || !v) continue;
    if (look == LOOK_KNOWN && warmer.beaten(i)) {
      if (!checking) continue;
      // (A checking run rates him too, which checks the kept rating against one in full.)
      check_beaten(s, at, person);
    }
    // One the facts answer unsuitable comes to nothing but the draw of one to be drawn for.
    if (warmer.unsuitable(i)) {
      if (!checking) {
        if (look == LOOK_DRAW) utils_random_discard(2000, 1);
        continue;
      }
      check_unsuitable(s, v);
    }
    if (look == LOOK_RECORD) {
      // The filters and the plain part of the knowledge draw nothing, so the cheaper goes first.
      const KNOWLEDGE known = knowledge(s, v);
      if (known == UNKNOWN || !passes_filters(s, v, pool[at].score, s.lists->candidate_market(person)) ||
          (known == ASK && !known_by_draw(s, v)))
        continue;
    } else if (look == LOOK_DRAW && !(MEMO ? staff_known_by_draw(s, v, market[at])
                                           : known_by_draw(s, v, market ? &market[at] : s.lists->candidate_market(person)))) {
      continue;
    }
    int32_t k = 0, fee = 0;
    bool accepted = false;
    s.place = MEMO || ordered ? at : -1;
    if constexpr (MEMO) {
      // A staff candidate is considered only above the best so far (consider).
      if (rate_staff_candidate(s, v, &k, &fee) && k > s.best_rating) consider(s, v, k, fee, false);
    } else if (rate_and_price(s, v, &k, &fee, &accepted)) {
      consider(s, v, k, fee, accepted);
    }
  }
  return i;
}

// 3. The pools of the entry's position category, cheapest first.
void walk_pools(SEARCH& s) {
  int first = CANDIDATE_STAFF_KIND, last = CANDIDATE_STAFF_KIND;
  if (s.e.is_player()) {
    const int kind = position_kind_index(s.e.positions);
    first = last = kind;
    if (kind == 17) first = 1, last = 4;
    else if (kind == 18) first = 8, last = 13;
    else if (kind == 19) first = 5, last = 7;
    else if (kind == 21) first = 11, last = 13;
    else if (kind == 20) first = last = 14;
  }
  const bool loan = s.e.loan();
  const bool checking = s.lists->checking_facts();
  WALK_SCRATCH scratch = s.lists->lend_visits();
  const PLAIN_UNKNOWN plain = plain_unknown_test(s, scratch.marks);
  const STAFF_DRAW_TEST draws = staff_draw_test(s, plain, scratch.nations);
  for (int kind = first; kind <= last; ++kind) {
    const CANDIDATE* pool = loan ? s.lists->availability_table(kind) : s.lists->value_table(kind);
    const int all = s.lists->candidate_count(kind);
    const POOL_FACTS* ordered = !plain.open || loan ? nullptr
                                : plain.staff       ? s.lists->staff_pool_facts(pool, all)
                                                    : s.lists->player_pool_facts(kind, pool, all, places_read(s, pool, all));
    const bool staff_copy = ordered && plain.staff;
    PLAIN_SCAN_LISTS* lists = ordered && !staff_copy ? s.lists->player_copy_lists(kind) : nullptr;
    VISITS visits = choose_visits(s, plain, pool, all, ordered, lists, staff_copy ? draws : STAFF_DRAW_TEST{}, scratch);
    if (checking && staff_copy) staff_places_said(s, draws, plain, ordered, all, scratch.said);
    if (staff_copy) s.ratings = &s.lists->staff_ratings(s.club->id, s.e.kind, s.judges.manager.person(), &s.ticket);
    const CANDIDATE_MARKET* market = staff_copy ? s.lists->staff_pool_market() : nullptr;
    // The walk's read-ahead asks the standing rule only of visits it was not asked of before.
    PLAIN_UNKNOWN walked = plain;
    if (leave_out_unsuitable(s, plain, ordered, market, scratch, visits)) walked.standing.row = nullptr;
    const int32_t* places = visits.places ? visits.places : every_place(scratch.everyone, pool ? visits.count : 0);
    const POOL_WALK walk{plain, walked, pool, ordered, market, places, visits, scratch.said, draws, staff_copy};
    // Only the staff places' memo's visits carry draws before each.
    const int i = visits.draws_before ? walk_visits<true>(s, walk) : walk_visits<false>(s, walk);
    utils_random_discard(2000, visits.draws_after);
    if (checking && pool) check_budget_end(s, pool, visits.count, i);
  }
  s.lists->take_back_visits(std::move(scratch));
}

bool loan_search_wanted(const CLUB* c, const SHORTLIST_ENTRY& e) {
  const double r = c->reputation;
  if (e.need_value > (0.6 + 4e-9 * r * r) * e.required_rating || e.budget < 50000) return true;
  return nation_is(c->nation, {ITALY}) && utils_random(2) == 1 && c->reputation > 3000 && c->reputation < 6000;
}

}  // namespace

int32_t SHORTLIST_MANAGER::search_width(const CLUB* club) {
  if (!club) return 2;
  int32_t w = 100;
  if (club->reputation < 3500) w = 24100 - 4 * club->reputation;
  else if (nation_is(club->nation, {BELGIUM, HOLLAND, SWEDEN, DENMARK, NORWAY})) w = 50;
  const bool running = comp_table_of(club->division) != nullptr;
  for (const STAFF* scout : club->scouts) {
    if (!scout) {
      w += running ? 10 : 5;
    } else if (const NON_PLAYER* np = scout->non_player) {
      w -= 2 * attribute_from_intrinsic(np, np->judging_potential) + attribute_from_intrinsic(np, np->judging_ability) - 30;
    }
  }
  return std::max(w / 10, 2);
}

void SHORTLIST_MANAGER::search_entry(CLUB* club, SHORTLIST_ENTRY& entry, const STAFF* dropped) {
  if (!club || !club->nation) return;
  const bool loan_fallback = entry.is_player() && loan_window_open(club);
  const int32_t width = search_width(club);
  if (planning::human_run(club) || (planning::on_holiday(club) && planning::holiday_option(club, 4))) return;
  if (entry.offer != -1 || club_is_national_side(club)) return;
  SEARCH s{this, club, entry, dropped, planning::human_judge(club), width, UINT64_MAX / std::max(width, 1) + 1,
           finance_factor(club), entry.required_rating,
           role_fee_limit(club, entry.positions, entry.role()), 0, 0};
  if (const STAFF* h = market::staff_of(entry.holder)) {
    if (!entry.is_player()) return;
    int32_t r = team_selection_rate_at_position(h, static_cast<POSITION_FLAGS>(entry.positions),
                                                holder_options(entry, planning::human_run(club)), club, -1,
                                                s.judge ? s.judge : club->manager);
    const STAFF_CONTRACT* c = planning::club_contract(h, club);
    const int32_t g = c ? c->grievances : 0;
    const bool settled = c && (g == 0 || (!(g & 0x100) && !(g & 0x1) && c->time_left() >= 365));
    if (!settled) r = std::min(r, s.r0);
    s.r0 = std::max(s.r0, static_cast<int32_t>(1.05 * r));
  }
  set_best_rating(s, s.r0);
  s.budget = std::max(entry.budget, 1);
  if (dropped && has_target(dropped, club)) update_entry(dropped, club, ENTRY_ACTION_DROPPED, entry.is_player() ? 0 : 1);
  s.judges = CLUB_JUDGES{club};
  if (entry.is_player()) s.judges.choices = judge_choices(s.judges);
  walk_pools(s);
  if (s.best) {
    STAFF* b = s.best;
    entry.target = b->id;
    add_target(b, club);
    if (entry.is_player() && !entry.loan()) {
      const int cur = b->player ? b->player->current_reputation : 0;
      if (utils_random(37 - cur / 300) == 0 && widely_watched(b)) {
        const STAFF_CONTRACT* c = planning::main_contract(b);
        CLUB* seller = c && c->contract_type() != CONTRACT_TRIAL ? market::club_of(c->club_id) : nullptr;
        int32_t compensation = 0;
        const bool accepted = check_asking_price(&entry, c, club, &compensation);
        const int32_t price = seller && !accepted ? planning::asking_price(seller, club, b) : 0;
        press_interest(b, club, price, rate_player(b, club, 1, 0, entry.role(), nullptr));
      }
    }
    return;
  }
  if (loan_fallback && !entry.loan() && entry.role() >= 2 && entry.role() <= 3 && entry.target == -1 &&
      loan_search_wanted(club, entry)) {
    if (club->nation->flags == 0 && utils_random_margin(club->reputation, 20000) <= 0) return;
    entry.flags |= 0x01;
    search_entry(club, entry, dropped);
    return;
  }
  entry.target = -1;
}
