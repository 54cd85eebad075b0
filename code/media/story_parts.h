// What the press's story triggers share: the item writer with its person, result and shoot-out
// blocks, the outlet type draws and the outlet pick, the manager's answer, and the recipients.
#pragma once
#include <cstdint>

#include "code/news/news_item.h"

struct CLUB;
struct FIXTURE;
struct NATION;
struct STAFF;
struct STAFF_CONTRACT;

namespace media {

// Fills an item's parameters in order from a cursor.
class ITEM_WRITER {
 public:
  explicit ITEM_WRITER(int32_t type) : item(type) {}
  void put(int32_t value);
  // The person block: staff id and the three name ids, -1 in all four for nobody.
  void person(const STAFF* who);
  // The result block of the fixture for the club (11 parameters), then the shoot-out cell when
  // asked.
  void result(const FIXTURE* fixture, const CLUB* club, bool shoot_out);
  int at() const { return next; }
  void seek(int k) { next = k; }

  NEWS_ITEM item;

 private:
  int next = 0;
};

// 0 no shoot-out (or no fixture), 1 the club won it, 2 it lost it.
int shoot_out_cell(const FIXTURE* fixture, const CLUB* club);

// The outlet types: 0 website, 1 national daily, 2 local daily, 3 radio, 4 local radio, 5
// magazine, 6 sports paper, 7 Sunday national.
int outlet_type_for_reputation(int reputation);
int spotlight_outlet_type(const CLUB* club);
// The outlet id for the type, the club and its nation; -1 when none fits (or no outlets exist).
int32_t pick_outlet(const CLUB* club, int type);
// The outlet pair at the writer's cursor: the type drawn for the reputation and its outlet.
void outlet_pair(ITEM_WRITER& w, const CLUB* club, int reputation);

// 0 for a club a human manager runs, else the computer manager's answer.
int response_for(const CLUB* club, STAFF* person, int code);

// The item to each club the transfers name for the person under the flags (at most 30).
void post_to_news_clubs(NEWS_ITEM& item, STAFF* person, int flags);
void post_to_club(NEWS_ITEM& item, CLUB* club);
void post_to_nation(NEWS_ITEM& item, NATION* nation);
void post_to_all(NEWS_ITEM& item);

// Whether the club is run by a human manager.
bool human_club(const CLUB* club);
// The person's contract with his own club, else with the club; null without one.
STAFF_CONTRACT* contract_of(const STAFF* person, const CLUB* club);
// How many of the club's squad are out injured (injury state 2).
int injured_count(const CLUB* club);
// Days since the person joined his club (0 without a club).
int days_at_club(const STAFF* person);
int32_t id_of(const CLUB* club);
int32_t id_of(const NATION* nation);
// A player of at least this reputation is worth a story.
constexpr int STORY_REPUTATION = 3500;
// The chairman's confidence in the club's manager, 5000 while the managers' table is not kept.
int chairman_confidence(const CLUB* club);
// Keeps a value within -100..100 (satisfaction and standing).
int clamp_percent(int value);

}  // namespace media
