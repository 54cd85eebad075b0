// The reasons a player turns a move down, put into words from his reason bits: one reason of his
// club, one of his competition, and of the move itself (playing time, the country, the long term),
// at most two in all.
#include <cstdio>

#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/transfers/rating_parts.h"
#include "code/transfers/transfer_news.h"

using namespace transfer_news;

namespace {

constexpr int MOST = 2;
constexpr double UNDECIDED_RATING = 2.75;

CLUB* known_club(int32_t id) { return id >= 0 && id < db_club_count && db_clubs ? &db_clubs[id] : nullptr; }

struct REASON_LIST {
  char text[MOST][TEXT_SIZE] = {};
  int count = 0;
  bool full() const { return count == MOST; }
  void add(const char* words, std::initializer_list<ARG> args = {}) {
    if (!full()) say(text[count++], TEXT_SIZE, words, args);
  }
};

// His club's hold on him: the first of its five reasons whose bit is set.
bool club_reason(REASON_LIST& r, CLUB* club, uint32_t bits) {
  struct RULE {
    uint32_t bit;
    const char* words;
  };
  static constexpr RULE RULES[] = {
      {0x8, "revealed that he would find it very difficult to leave {}<%s - club name eg Arsenal>{}"},
      {0x20, "is not prepared to leave {}<%s - club name eg Everton>{} for a rival club"},
      {0x400, "is currently very happy at {}<%s - club name eg Everton>{}"},
      {0x1000, "is currently very happy with his role at {}<%s - club name eg Everton>{}"},
      {0x100000, "has only recently joined current club {}<%s - club name eg Everton>{}"},
  };
  if (!club) return false;
  for (const RULE& rule : RULES) {
    if (!(bits & rule.bit)) continue;
    r.add(rule.words, {arg(club_name(club, false))});
    return true;
  }
  return false;
}

void competition_reason(REASON_LIST& r, CLUB* club, uint32_t bits) {
  if (!(bits & 0x400000) || !club) return;
  const int32_t comp = rating::continental_comp(*club, false);
  if (comp < 0 || !db_club_comps) return;
  const CLUB_COMP& c = db_club_comps[comp];
  r.add("does not want to lose the opportunity of playing in the {}<%s - competition eg Champions League>{}",
        {arg(c.name, static_cast<uint8_t>(c.name_gender))});
}

// The new club's division is in his own division's country and below it in standing.
bool drop_in_division(const CLUB* current, const CLUB* next) {
  const CLUB_COMP* from = current ? current->division : nullptr;
  const CLUB_COMP* to = next ? next->division : nullptr;
  return from && to && from->nation == to->nation && to->reputation < from->reputation;
}

void move_reasons(REASON_LIST& r, CLUB* current, CLUB* next, uint32_t bits) {
  const bool same_nation = current && next && current->nation == next->nation;
  if (!same_nation && (bits & 0x80000)) {
    r.add("is not prepared to move abroad to play in the reserves");
  } else if (bits & 0x8000) {
    r.add(drop_in_division(current, next)
              ? "doesn't want to drop down to a lower division without the guarantee of first team football"
              : "is not prepared to move unless he is guaranteed first team football");
  }
  const NATION* nation = next ? next->nation : nullptr;
  if (!same_nation && (bits & 0x1000000) && nation) {
    r.add("is unwilling to move to a club in {}<%s - nation name eg Iceland>{}",
          {arg(nation->name, static_cast<uint8_t>(nation->name_gender))});
  } else if ((bits & 0x2000000) && nation && nation->continent) {
    r.add("is unwilling to move to a club in {}<%s - continent eg Africa>{}",
          {arg(nation->continent->name, static_cast<uint8_t>(nation->continent->name_gender))});
  } else if (!same_nation && (bits & 0x10000)) {
    r.add("is concerned about the difference in language and lifestyle");
  }
  if (bits & 0x20000000) r.add("is unsure whether the move would benefit him in the long term");
}

}  // namespace

int describe_refusal_reasons(int32_t current_club, int32_t new_club, int reason_bits, double rating, char* out,
                             size_t size) {
  if (!out || size == 0) return 0;
  if (reason_bits < 0) {
    say(out, size, "wants to wait until the end of the current season before deciding his future", {});
    return 1;
  }
  const auto bits = static_cast<uint32_t>(reason_bits);
  CLUB* current = known_club(current_club);
  CLUB* next = known_club(new_club);
  REASON_LIST r;
  if (!club_reason(r, current, bits) && (bits & 0x1) && rating >= UNDECIDED_RATING)
    r.add("is not yet ready to come to a decision regarding his future");
  competition_reason(r, current, bits);
  move_reasons(r, current, next, bits);
  if (r.count == 1) std::snprintf(out, size, "%s", r.text[0]);
  else if (r.count == 2) say(out, size, "<%s - Reason 1> and <%s - Reason 2>", {arg(r.text[0]), arg(r.text[1])});
  return r.count;
}
