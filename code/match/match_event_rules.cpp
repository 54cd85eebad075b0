// The commentary's context rules: pairs of events that read better as one event (or as another
// event), and the ids that read differently in wind, rain or on a heavy pitch.
#include <initializer_list>
#include <utility>

#include "code/match/match_eng.h"
#include "code/match/match_events.h"
#include "framework/utils.h"

namespace {

// What one rule decided: try the next rule, go on at another rule, or the pair rule's result.
struct OUTCOME {
  enum KIND { next, jump, done } kind;
  int value;  // the rule to go on at (jump) or the result (done)
};

// Rule numbers: 1..30 the main rules, 31..38 the tail rules T1..T8.
constexpr int TAIL = 31;

constexpr OUTCOME next{OUTCOME::next, 0};
constexpr OUTCOME tail{OUTCOME::jump, TAIL};
constexpr OUTCOME stop{OUTCOME::done, 0};
constexpr OUTCOME go_to(int rule) { return {OUTCOME::jump, rule}; }
// The new event reads as another id.
constexpr OUTCOME becomes(int id) { return {OUTCOME::done, -id}; }
// The latest event is replaced by the id with the new event's participants.
constexpr OUTCOME replace_with_new(int id) { return {OUTCOME::done, id}; }

bool in(int id, int first, int last) { return id >= first && id <= last; }
bool one_of(int id, std::initializer_list<int> ids) {
  for (int candidate : ids)
    if (id == candidate) return true;
  return false;
}
bool one_time_in(int k) { return utils_random(k) == 0; }

struct PAIR {
  MATCH_EVENT& n;  // the new event
  MATCH_EVENT& l;  // the latest ring event
  int ball_end;    // +1 ball in the penalty area at rows 0..1, -1 at rows 10..11, else 0
  int possession;  // the side in possession

  bool same_player() const { return n.player == l.player && n.side == l.side; }
  // The latest event is replaced by the id and keeps its own participants.
  OUTCOME replace(int id) const {
    n.player = l.player;
    n.side = l.side;
    n.second_player = l.second_player;
    n.second_side = l.second_side;
    n.value = l.value;
    return {OUTCOME::done, id};
  }
  // The new event is dropped and the latest is raised again in its slot.
  OUTCOME reraise() const { return replace(l.id); }
  // The latest event is replaced by the id naming both players: the latest's player first, the
  // new event's player second.
  OUTCOME replace_naming_both(int id, int32_t value) const {
    n.second_player = n.player;
    n.second_side = n.side;
    n.player = l.player;
    n.side = l.side;
    n.value = value;
    return {OUTCOME::done, id};
  }
};

using RULE = OUTCOME (*)(PAIR& p);

OUTCOME rule_1(PAIR& p) {
  return p.n.id == 8047 && p.possession == p.n.side ? replace_with_new(8635) : next;
}
OUTCOME rule_2(PAIR& p) {
  return p.n.id == 8082 && one_of(p.l.id, {8044, 8046}) ? becomes(8092) : next;
}
OUTCOME rule_3(PAIR& p) {
  return p.l.id == 8061 && p.n.id == 8006 && p.n.side != p.l.side ? becomes(8605) : next;
}
// A shot after a long clearance, or a volley near goal: the latest event gets its lively form in
// place and the new event goes on as it is.
OUTCOME rule_4(PAIR& p) {
  if (!(in(p.n.id, 8071, 8125) || (p.n.id == 8031 && p.ball_end != 0)) || p.l.id != 8062)
    return next;
  p.l.id = 8604;
  p.l.variant = static_cast<int16_t>(utils_random(2));
  return stop;
}
OUTCOME rule_5(PAIR& p) {
  if (!in(p.n.id, 8071, 8125) || p.l.id != 8000) return next;
  p.l.id = 8603;
  return stop;
}
OUTCOME rule_6(PAIR& p) {
  if (p.l.id != 8004) return next;
  return p.n.id == 8003 ? p.replace(8511) : tail;
}
OUTCOME rule_7(PAIR& p) {
  if (p.l.id != 8041) return next;
  if (p.n.id != 8093) return tail;
  return one_time_in(3) ? replace_with_new(8600) : stop;
}
OUTCOME rule_8(PAIR& p) {
  if (!in(p.l.id, 8225, 8400) || !one_of(p.n.id, {8006, 8031, 8032, 8510}) ||
      p.n.side == p.l.side)
    return next;
  bool at_own_goal = (p.ball_end == -1 && p.l.side == 1) || (p.ball_end == 1 && p.l.side == 0);
  return at_own_goal ? becomes(8568) : next;
}
OUTCOME rule_9(PAIR& p) {
  if (p.l.id != 8047) return next;
  if (p.n.id != 8006) return tail;
  if (p.n.side == p.l.side || p.ball_end == 0) return stop;
  return p.replace_naming_both(8567, p.n.value);
}
OUTCOME rule_10(PAIR& p) {
  int id;
  switch (p.l.id) {
    case 8465: id = 8512; break;
    case 8463: id = 8513; break;
    case 8166:
    case 8167: id = 8514; break;
    default: return next;
  }
  if (p.n.id != 8006) return tail;
  return p.same_player() ? p.replace(id) : stop;
}
OUTCOME rule_11(PAIR& p) {
  return one_of(p.l.id, {8510, 8049}) && p.n.id == 8006 && p.same_player() ? p.replace(8006)
                                                                           : next;
}
OUTCOME rule_12(PAIR& p) {
  if (p.l.id != 8510) return next;
  return p.n.id == 8001 ? p.reraise() : go_to(22);
}
OUTCOME rule_13(PAIR& p) {
  if (p.l.id != 8001) return next;
  return p.n.id == 8006 ? p.replace(8006) : tail;
}
OUTCOME rule_14(PAIR& p) {
  if (p.l.id != 8467) return next;
  if (in(p.n.id, 8070, 8126) && one_time_in(3) && p.same_player()) return p.replace(p.n.id);
  if (one_of(p.n.id, {8034, 8528})) return becomes(8531);
  return tail;
}
OUTCOME rule_15(PAIR& p) {
  if (p.l.id != 8007) return next;
  if (one_of(p.n.id, {8004, 8003})) return p.same_player() ? p.replace(p.n.id) : stop;
  if (one_of(p.n.id, {8005, 8414}) && p.same_player()) return p.replace(p.n.id);
  return tail;
}
OUTCOME rule_16(PAIR& p) {
  if (p.l.id != 8013) return next;
  if (p.n.id != 8010) return tail;
  if (one_time_in(2) || p.n.player != p.l.player) return stop;
  if (p.n.side == p.l.side && p.n.second_player == p.l.second_player &&
      p.n.second_side == p.l.second_side)
    return p.replace(8010);
  if (p.n.side != p.l.side) return stop;
  return p.n.second_player == -1 || p.l.second_player == -1 ? p.replace(8010) : stop;
}
OUTCOME rule_17(PAIR& p) {
  if (p.l.id != 8003) return next;
  if (p.n.id != 8093) return tail;
  return one_time_in(2) ? stop : p.reraise();
}
OUTCOME rule_18(PAIR& p) {
  return one_of(p.l.id, {8034, 8035, 8528}) && p.n.id == 8006 && p.same_player() ? p.reraise()
                                                                                 : next;
}
OUTCOME rule_19(PAIR& p) {
  if (p.l.id != 8029) return next;
  return p.n.id == 8047 ? p.replace(8515) : tail;
}
OUTCOME rule_20(PAIR& p) {
  return in(p.l.id, 8225, 8400) && p.n.id == 8006 && p.n.player == p.l.second_player &&
                 p.n.side == p.l.second_side
             ? p.reraise()
             : next;
}
OUTCOME rule_21(PAIR& p) {
  switch (p.l.id) {
    case 8032: return p.n.id == 8047 ? p.replace(8047) : tail;
    case 8006: return p.n.id == 8048 ? p.replace(8048) : tail;
    case 8068:
    case 8069:
      if (p.n.id != 8053) return tail;
      return one_time_in(3) ? stop : p.replace(p.l.id == 8068 ? 8516 : 8517);
    case 8064:
      if (p.n.id != 8006) return tail;
      if (one_time_in(2) || p.n.side == p.l.side) return p.reraise();
      return p.replace_naming_both(8518, p.l.value);
    default: return next;
  }
}
OUTCOME rule_22(PAIR& p) {
  if (!one_of(p.l.id, {8030, 8510}) || p.n.id != 8006) return next;
  if (utils_random(5) != 0 && p.n.side == p.l.side && p.n.player != p.l.player)
    return p.replace_naming_both(8519, p.l.value);
  return next;
}
OUTCOME rule_23(PAIR& p) {
  if (!one_of(p.l.id, {8520, 8522, 8524})) return next;
  return one_of(p.n.id, {8031, 8032}) ? p.replace(p.l.id + 1) : tail;
}
// Two players of one duel raising it each from his side read as one duel.
OUTCOME rule_24(PAIR& p) {
  if (!in(p.l.id, 8225, 8400)) return next;
  int32_t v = p.l.value;
  if (in(p.n.id, 8225, 8400) && in(v, 1, 20) && in(p.n.value, 1, 20) &&
      p.n.player == p.l.second_player && p.n.second_player == p.l.player)
    return p.replace(8526);
  if (p.n.id == 8007 && in(v, 1, 20) && utils_random(22 - v) != 0 &&
      p.n.player == p.l.second_player && p.n.side == p.l.second_side)
    return p.reraise();
  return next;
}
OUTCOME rule_25(PAIR& p) {
  if (p.l.id != 8527) return next;
  return p.n.id == 8082 ? p.reraise() : tail;
}
OUTCOME rule_26(PAIR& p) {
  return one_of(p.l.id, {8510, 8049, 8050}) && p.n.id == 8053 ? p.replace(8529) : next;
}
OUTCOME rule_27(PAIR& p) {
  if (p.l.id != 8000) return next;
  return p.n.id == 8093 ? p.replace(8093) : tail;
}
OUTCOME rule_28(PAIR& p) {
  if (p.l.id != 8225) return next;
  return one_of(p.n.id, {8034, 8035, 8528}) ? becomes(8531) : go_to(30);
}
OUTCOME rule_29(PAIR& p) {
  if (p.l.id != 8021) return next;
  return p.n.id == 8000 ? becomes(8530) : tail;
}
OUTCOME rule_30(PAIR& p) {
  if (!in(p.l.id, 8225, 8400) || p.n.id != 8048) return tail;
  return p.n.side == p.l.side ? becomes(8535) : go_to(TAIL + 1);
}
OUTCOME rule_t1(PAIR& p) {
  if (!in(p.n.id, 8310, 8400) || p.l.id != 8467) return next;
  return p.same_player() ? becomes(8537) : stop;
}
OUTCOME rule_t2(PAIR& p) {
  return in(p.l.id, 8538, 8543) && p.n.id == 8048 ? becomes(8535) : next;
}
OUTCOME rule_t3(PAIR& p) {
  if (p.l.id != 8048) return next;
  return p.n.id == 8054 && p.n.side != p.l.side ? p.replace(8549) : stop;
}
OUTCOME rule_t4(PAIR& p) {
  if (p.l.id != 8528) return next;
  return p.n.id == 8053 ? p.replace(8529) : stop;
}
bool is_run_event(int id) { return one_of(id, {8011, 8012}) || in(id, 8014, 8019); }
OUTCOME rule_t5(PAIR& p) {
  return is_run_event(p.l.id) && is_run_event(p.n.id) && one_time_in(2) ? becomes(8553) : next;
}
OUTCOME rule_t6(PAIR& p) {
  if (p.l.id != 8558) return next;
  return p.n.id == 8004 && p.same_player() ? replace_with_new(8558) : stop;
}
OUTCOME rule_t7(PAIR& p) {
  return one_of(p.l.id, {8064, 8496, 8497}) && p.n.id == 8006 ? p.reraise() : next;
}
OUTCOME rule_t8(PAIR& p) {
  bool latest = one_of(p.l.id, {8051, 8064, 8400}) || in(p.l.id, 8377, 8388);
  return latest && one_of(p.n.id, {8006, 8007}) ? p.reraise() : stop;
}

// Rules 1..30 and T1..T8 (index rule - 1).
constexpr RULE rules[] = {
    rule_1,  rule_2,  rule_3,  rule_4,  rule_5,  rule_6,  rule_7,  rule_8,  rule_9,  rule_10,
    rule_11, rule_12, rule_13, rule_14, rule_15, rule_16, rule_17, rule_18, rule_19, rule_20,
    rule_21, rule_22, rule_23, rule_24, rule_25, rule_26, rule_27, rule_28, rule_29, rule_30,
    rule_t1, rule_t2, rule_t3, rule_t4, rule_t5, rule_t6, rule_t7, rule_t8};
constexpr int rule_count = sizeof(rules) / sizeof(rules[0]);

// The rule's outcome, each rule's body written out in a case of its own (so the few tests that
// most rules make on the pair run in place) rather than called through the table.
template <size_t... RULE>
OUTCOME apply_rule(int rule, PAIR& p, std::index_sequence<RULE...>) {
  OUTCOME outcome = next;
  ((rule == static_cast<int>(RULE) + 1 ? (outcome = rules[RULE](p), true) : false) || ...);
  return outcome;
}


// A rule that turns the latest event into another in place keeps (or sets) a text variant that the
// new event may not have in an edited events file; such an event shows its first text.
void keep_variant_in_range(MATCH_EVENT& event) {
  const MATCH_EVENT_TYPE* type = match_event_type(event.id);
  if (type && (event.variant < 0 || event.variant >= type->variant_count)) event.variant = 0;
}

}  // namespace

int MATCH_EVENT_HANDLER::pair_rule(MATCH_EVENT& event, KZ3_MATCH_ENGINE* engine) {
  if (write_position == list_count) return 0;
  int latest = write_position <= 0 ? MATCH_EVENT_RING - 1 : write_position - 1;
  PAIR p{event, ring[latest], engine ? engine->ball_area_end() : 0,
         engine ? engine->possession_side : 0};
  int result = 0;
  for (int rule = 1; rule <= rule_count;) {
    OUTCOME outcome = apply_rule(rule, p, std::make_index_sequence<rule_count>{});
    if (outcome.kind == OUTCOME::done) {
      result = outcome.value;
      break;
    }
    rule = outcome.kind == OUTCOME::jump ? outcome.value : rule + 1;
  }
  keep_variant_in_range(ring[latest]);
  return result;
}

namespace {

struct ALTERNATIVE {
  int16_t from;
  int16_t to;
};

constexpr ALTERNATIVE muddy[] = {{8009, 8578}, {8174, 8589}, {8282, 8592}, {8283, 8593},
                                 {8313, 8594}, {8466, 8597}, {8528, 8599}, {8559, 8601}};
constexpr ALTERNATIVE damp[] = {{8001, 8576}, {8004, 8583}, {8008, 8577}, {8070, 8585},
                                {8098, 8586}, {8166, 8595}, {8174, 8589}, {8466, 8597},
                                {8528, 8599}, {8559, 8601}};
constexpr ALTERNATIVE water_logged[] = {{8001, 8580}, {8010, 8584}, {8011, 8579}, {8166, 8595},
                                        {8174, 8589}, {8282, 8590}, {8283, 8591}, {8466, 8597},
                                        {8528, 8599}, {8559, 8601}};
constexpr ALTERNATIVE frozen[] = {{8008, 8581}};
constexpr ALTERNATIVE snowy[] = {
    {8002, 8572}, {8008, 8582}, {8011, 8573}, {8174, 8589}, {8559, 8601}};
constexpr ALTERNATIVE windy[] = {
    {8075, 8587}, {8102, 8596}, {8127, 8588}, {8466, 8598}, {8479, 8575}};
constexpr ALTERNATIVE rainy[] = {{8011, 8574}};

template <size_t N>
int look_up(const ALTERNATIVE (&table)[N], int id) {
  for (const ALTERNATIVE& alternative : table)
    if (alternative.from == id) return alternative.to;
  return 0;
}

// The pitch's alternative of the id, 0 none. A snowy pitch is tried only one time in three.
int pitch_alternative(int id, int pitch_condition) {
  switch (pitch_condition) {
    case 1: return look_up(muddy, id);
    case 2: return look_up(damp, id);
    case 8: return look_up(water_logged, id);
    case 16: return look_up(frozen, id);
    case 32: return one_time_in(3) ? look_up(snowy, id) : 0;
    default: return 0;
  }
}

}  // namespace

int MATCH_EVENT_HANDLER::weather_alternative(int id, const MATCH_CONDITIONS& conditions,
                                             int pitch_condition) {
  if (utils_random(3) != 0) return id;
  if (int to = pitch_alternative(id, pitch_condition)) return to;
  if (conditions.wind >= 2 && conditions.wind <= 4)
    if (int to = look_up(windy, id)) return to;
  if (conditions.precipitation >= 3 && conditions.precipitation <= 5)
    if (int to = look_up(rainy, id)) return to;
  return id;
}
