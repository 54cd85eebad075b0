// What a manager's answer to a story about his club brings: the supporters' and the chairman's
// confidence moved by the club's form and the board's expectations, the squad's mood, and the
// expectations raised when the manager talks the club up early in the season.
#include <algorithm>
#include <cmath>

#include "code/comp/comp.h"
#include "code/comp/comp_table.h"
#include "code/comp/league.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/preferences.h"
#include "code/jobs/records.h"
#include "code/media/answer_parts.h"
#include "code/media/media_manager.h"
#include "framework/random_draw.h"
#include "framework/random_margin.h"

using namespace media;

namespace {

// The expectation word's bit for the continent (bit 4 of its high byte).
constexpr uint16_t EXPECT_CONTINENT_CONQUEST = 0x1000;
constexpr uint16_t EXPECT_ANY_AMBITION = 0x48F;
constexpr uint16_t EXPECT_LOW = 0x30;

int r(int n) { return utils_random(n); }
int whole(double v) { return static_cast<int>(std::trunc(v)); }
bool has(uint16_t word, uint16_t bits) { return (word & bits) != 0; }

// One answer's case: the club, its form k, W = trunc(67 k), the chairman's weight S and Q = k + 5.
struct CLUB_CASE {
  MEDIA_MANAGER& press;
  CLUB* c;
  STAFF* person;
  int code;
  int answer;
  double k;
  int w;
  double s;
  double q;
  uint16_t flags;

  void club(double change) const { press.club_media_reaction(c, person, code, whole(change), answer); }
  void chairman(double change, bool bonus = false) const {
    press.chairman_media_reaction(c, person, code, whole(change), answer, bonus);
  }
  void squad(int mask, double change, STAFF* who = nullptr) const {
    press.player_reaction(c, code, mask, k, answer, whole(change), who);
  }
  // Replaces expectation bits (`clear`) with `set`, in the club's record and in the copy.
  void expect(uint16_t clear, uint16_t set) {
    flags = static_cast<uint16_t>((flags & ~clear) | set);
    set_expectations(c, flags);
  }
};

void supporters(CLUB_CASE& x) {
  if (x.answer == 1) {
    const double m = has(x.flags, EXPECT_ANY_AMBITION) ? 1.5 : has(x.flags, EXPECT_LOW) ? 0.65 : 1.0;
    x.club(m * x.w);
    x.chairman(m * x.w * x.s);
    x.squad(0x41, -1.5 * x.w);
  } else if (x.answer == 2) {
    const double y = has(x.flags, EXPECT_ANY_AMBITION) ? x.w / 2.0 : x.w;
    x.club(-y);
    x.chairman(r(whole(-(y * x.s))));
    x.squad(2, x.w + 100);
  } else if (x.answer == 3) {
    if (x.k >= 0 || !has(x.flags, EXPECT_ANY_AMBITION)) {
      x.club(x.k * utils_random_margin(20, 20));
    } else {
      x.club(0.65 * x.w);
      x.chairman(0.65 * x.w * x.s);
    }
    x.squad(0x44, 0);
  }
}

// The weight of a story about the club's prospects by its expectations: a relegation battle, avoiding
// relegation, a continental place or the play-offs, the title or promotion, else 1.
double prospects_weight(uint16_t flags, const double (&weights)[4]) {
  if (has(flags, EXPECT_RELEGATION_BATTLE)) return weights[0];
  if (has(flags, EXPECT_AVOID_RELEGATION)) return weights[1];
  if (has(flags, EXPECT_CONTINENTAL | EXPECT_PLAY_OFFS)) return weights[2];
  if (has(flags, EXPECT_TITLE | EXPECT_PROMOTION)) return weights[3];
  return 1.0;
}
constexpr double DROP_WEIGHTS[4] = {0.5, 0.75, 1.5, 3.0};
constexpr double WRITTEN_OFF_WEIGHTS[4] = {0.1, 0.2, 1.75, 3.0};

// 63 tipped for the drop, 96 tipped to escape it.
void the_drop(CLUB_CASE& x) {
  const double m = prospects_weight(x.flags, DROP_WEIGHTS);
  const double pessimism = -x.w - 1000.0;
  if (x.answer == 1) {
    const double b = std::min((x.code == 63 ? -x.w : x.w) / m, 500.0);
    x.club(b);
    if (r(100) < x.q && early_in_season(x.c) && has(x.flags, EXPECT_RELEGATION_BATTLE)) {
      x.expect(EXPECT_RELEGATION_BATTLE, EXPECT_AVOID_RELEGATION);
      x.chairman(x.s * b + 250, true);
    } else {
      x.chairman(x.s * b);
    }
    x.squad(0x50, std::min(-x.w / m, 500.0));
    return;
  }
  if (x.answer == 2 || (x.answer == 3 && r(100) < x.q)) {
    const double rr = m * pessimism;
    x.club(std::min(rr, 0.0));
    x.chairman(std::min(x.s * rr, 0.0));
    x.squad(8, std::min(x.answer == 2 ? 0.5 * pessimism : pessimism, 0.0));
  } else if (x.answer == 3) {
    x.squad(4, 0);
  }
}

// The manager talks his club up: one expectation moves up when a try succeeds.
bool raise_expectation(CLUB_CASE& x) {
  if (!early_in_season(x.c)) return false;
  const COMP* division = x.c->division ? comp_table_of(x.c->division) : nullptr;
  const auto* league = dynamic_cast<const LEAGUE*>(division);
  const bool above = division && division->comp_above >= 0;
  if (has(x.flags, EXPECT_PLAY_OFFS) && r(100) < x.q) {
    x.expect(EXPECT_PLAY_OFFS, EXPECT_PROMOTION);
  } else if (has(x.flags, EXPECT_CONTINENTAL) && r(100) < x.q) {
    x.expect(EXPECT_CONTINENTAL, EXPECT_TITLE);
  } else if (has(x.flags, EXPECT_RESPECTABLE) && above && league && league->playoff_up_places != 0 && r(100) < x.q) {
    x.expect(EXPECT_RESPECTABLE, EXPECT_PLAY_OFFS);
  } else if (has(x.flags, EXPECT_RESPECTABLE) && division && !above && r(100) < x.q) {
    x.expect(EXPECT_RESPECTABLE, EXPECT_CONTINENTAL);
  } else {
    return false;
  }
  return true;
}

// 64 promotion and 65 the title written off.
void written_off(CLUB_CASE& x) {
  const double m = prospects_weight(x.flags, WRITTEN_OFF_WEIGHTS);
  const double pessimism = -x.w - 1000.0;
  if (x.answer == 1) {
    const double b = std::min(-x.w / m, 500.0);
    x.club(b);
    if (raise_expectation(x)) {
      x.chairman(x.s * b + 250, true);
    } else {
      x.chairman(x.s * b);
    }
    x.squad(0x50, b);
    return;
  }
  if (x.answer == 2 || (x.answer == 3 && r(-100) > x.k - 5)) {
    x.club(std::min(m * pessimism, 0.0));
    x.chairman(std::min(x.s * m * pessimism, 0.0));
    x.squad(8, std::min(x.answer == 2 ? 0.5 * pessimism : pessimism, 0.0));
  } else if (x.answer == 3) {
    x.squad(4, 0);
  }
}

void silverware(CLUB_CASE& x) {
  const double h = has(x.flags, EXPECT_TITLE | EXPECT_PROMOTION) ? 1.5 : 1.0;
  if (x.answer == 1) {
    const int club = whole(500 / h);
    x.club(club);
    x.chairman(whole(500 * x.s / h));
    x.squad(0x50, club);
  } else if (x.answer == 2) {
    x.club(whole(-500 * h));
    x.chairman(whole(-500 * h * x.s));
    x.squad(8, whole(-250 * h));
  } else if (x.answer == 3) {
    x.squad(4, 0);
  }
}

// Club, chairman and squad change alike.
void all_three(const CLUB_CASE& x, double change, int mask) {
  x.club(change);
  x.chairman(change);
  x.squad(mask, change);
}

// 67: the team called boring. The chairman's reaction never carries the expectations here.
void boring(CLUB_CASE& x) {
  const double k = x.k;
  const bool fight = has(x.flags, EXPECT_RELEGATION_BATTLE);
  const bool safety = !fight && has(x.flags, EXPECT_AVOID_RELEGATION);
  const bool europe = !fight && !safety && has(x.flags, EXPECT_CONTINENTAL | EXPECT_PLAY_OFFS);
  const bool top = !fight && !safety && !europe && has(x.flags, EXPECT_TITLE | EXPECT_PROMOTION);
  if (x.answer == 1) {
    if (fight || safety) {
      const double base = (fight ? 20 : 30) * k;
      x.club(base + 200);
      if (r(100) < x.q && early_in_season(x.c)) {
        x.expect(fight ? EXPECT_RELEGATION_BATTLE : EXPECT_AVOID_RELEGATION,
                 fight ? EXPECT_AVOID_RELEGATION : EXPECT_RESPECTABLE);
        x.chairman(base + 400);
      } else {
        x.chairman(base + 200);
      }
      x.squad(0x50, fight ? base + 200 : std::min(0.0, -30 * k));
    } else if (europe || top) {
      all_three(x, europe ? 20 * k : 20 * k - 150, 0x50);
    } else {
      x.squad(0x50, 0);
    }
  } else if (x.answer == 2) {
    if (fight) {
      x.club(0);
      x.chairman(0);
      x.squad(4, 0);
    } else if (safety) {
      all_three(x, std::min(0.0, -30 * k), 4);
    } else if (europe) {
      all_three(x, std::min(0.0, -500 - 30 * k), 8);
    } else if (top) {
      x.club(std::min(0.0, -1500 - 40 * k));
      x.chairman(std::min(0.0, -500 - 30 * k));
      x.squad(8, std::min(0.0, -500 - 30 * k));
    } else {
      x.squad(8, 0);
    }
  } else if (x.answer == 3) {
    x.squad(4, 0);
  }
}

void national_chances(CLUB_CASE& x) {
  if (x.answer == 1) x.club(r(200));
  if (x.answer == 2) x.club(r(-200));
}

// 82: the team gives the player no chances; the club's and the chairman's view of him decides.
void no_chances(CLUB_CASE& x) {
  STAFF* p = x.person;
  if (!p) return;
  const int side = club_is_favoured_staff(x.c, p) ? 1 : club_is_disliked_staff(x.c, p) ? -1 : 0;
  const int chair = staff_favours_staff(x.c->chairman, p) ? 1 : staff_dislikes_staff(x.c->chairman, p) ? -1 : 0;
  const double size = x.answer == 3 ? -200 : x.answer == 1 ? 1000 : -1000;
  if (side != 0) x.club(side * size);
  if (chair != 0) x.chairman(chair * size * x.s);
  x.squad(x.answer == 1 ? 0x300 : x.answer == 2 ? 0x80 : 4, 0, p);
}

// The weight of the manager's talk of the club's ambition by its expectations.
double ambition_weight(int code, uint16_t f) {
  switch (code) {
    case 92: return has(f, EXPECT_GLORY) ? 1.5 : 1.0;
    case 93:
    case 98: return has(f, EXPECT_TITLE) ? 1.75 : has(f, EXPECT_CONTINENTAL) ? 1.3 : 1.0;
    case 95: return has(f, EXPECT_PROMOTION) ? 1.5 : has(f, EXPECT_PLAY_OFFS) ? 1.1 : 1.0;
    default: return has(f, EXPECT_TITLE) ? 1.5 : has(f, EXPECT_CONTINENTAL) ? 1.1 : 1.0;
  }
}

// Talking the club up early in the season raises the board's expectation: the bonus's test, its
// value and the expectation bits it replaces.
bool ambition_bonus(CLUB_CASE& x, int* extra) {
  const uint16_t lower = EXPECT_AVOID_RELEGATION | EXPECT_RELEGATION_BATTLE | EXPECT_RESPECTABLE;
  switch (x.code) {
    case 92:
      if (!(r(100) < x.k)) return false;
      x.expect(0, EXPECT_CONTINENT_CONQUEST);
      *extra = 500;
      return true;
    case 93:
    case 98:
      if (!(r(20) < x.k && early_in_season(x.c))) return false;
      x.expect(EXPECT_CONTINENTAL | lower, EXPECT_TITLE);
      *extra = 200;
      return true;
    case 95:
      if (!(r(100) < x.k && early_in_season(x.c))) return false;
      x.expect(EXPECT_PLAY_OFFS | lower, EXPECT_PROMOTION);
      *extra = 500;
      return true;
    default:
      if (!(r(100) < x.k && early_in_season(x.c))) return false;
      x.expect(EXPECT_CONTINENTAL | lower, EXPECT_TITLE);
      *extra = 500;
      return true;
  }
}

// 91, 97, 99 (the title), 92 (the continent), 93, 98 (the title again) and 95 (promotion).
void ambition(CLUB_CASE& x) {
  const double club = x.w * ambition_weight(x.code, x.flags);
  const bool title_talk = x.code == 91 || x.code == 97 || x.code == 99;
  if (x.answer == 1) {
    x.club(club);
    int extra = 0;
    if (ambition_bonus(x, &extra)) {
      x.chairman(club * x.s + extra, true);
    } else {
      x.chairman(club * x.s);
    }
    if (title_talk) {
      x.squad(0x10, 0.25 * x.w);
    } else {
      move_confidence(x.c, CONFIDENCE::SQUAD, whole(0.25 * x.w));
      x.squad(0x50, 0);
    }
  } else if (x.answer == 2) {
    x.club(std::min(0.0, -club));
    x.chairman(std::min(0.0, -club * x.s));
    x.squad(8, std::min(0.0, -0.25 * x.w));
  } else if (x.answer == 3) {
    if (r(-100) > x.k - 5) {
      x.club(club);
      x.chairman(club * x.s);
    }
    x.squad(4, 0);
  }
}

}  // namespace

void MEDIA_MANAGER::club_story_consequences(CLUB* c, int code, int answer, STAFF* person) {
  if (!c || !c->manager || !c->manager->non_player || !club_in_play(c)) return;
  const double k = club_form(c);
  CLUB_CASE x{*this, c, person, code, answer, k, whole(67 * k), chairman_factor(c, 0.25), k + 5, expectations_of(c)};
  switch (code) {
    case 60:
    case 61: supporters(x); break;
    case 63:
    case 96: the_drop(x); break;
    case 64:
    case 65: written_off(x); break;
    case 66: silverware(x); break;
    case 67: boring(x); break;
    case 68:
    case 90: national_chances(x); break;
    case 82: no_chances(x); break;
    case 91:
    case 92:
    case 93:
    case 95:
    case 97:
    case 98:
    case 99: ambition(x); break;
    default: break;
  }
}
