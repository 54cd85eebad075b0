#pragma once
// The news store of a game: for each of the 16 human managers a ring of the last 100 items he
// received, with his count of unread items. Every module posts through it, to the human manager
// of a club, to the managers of a league's clubs, of a nation, of a continent or to all of them.
// It is saved as the entry "news.dat" of the save archive:
//   int32 item capacity C (a multiple of 100), C x 223-byte items, int32 ring count R (16),
//   R x 12-byte ring headers {first, next, unread}, int32 last id.
#include <cstdint>
#include <vector>

#include "code/news/news_item.h"

struct CLUB;
struct CLUB_COMP;
struct CONTINENT;
struct NATION;
struct STAFF;

constexpr int NEWS_RING_SIZE = 100;
// The largest item id handed out: a stored last id beyond it is refused, so that every game can
// post again and everything it saves loads back.
constexpr int32_t NEWS_MOST_ID = INT32_MAX - 1;
constexpr const char* NEWS_ENTRY_NAME = "news.dat";

#pragma pack(push, 1)
struct NEWS_RING {
  int32_t first = -1;  // index of the ring's first slot; -1 until the manager's first item
  int32_t next = -1;   // the slot the next stored item overwrites
  int32_t unread = 0;
};
#pragma pack(pop)
static_assert(sizeof(NEWS_RING) == 12, "NEWS_RING is stored as 12 bytes");

class NEWS {
 public:
  // With an archive (a saved game's path) the store is loaded from its news.dat; without one, or
  // when that fails, the store starts empty.
  explicit NEWS(const char* archive = nullptr);

  // Stores a copy in the manager's ring (the posted record gets its importance, read 0 and, when
  // still 0, the next id). 1 when stored or skipped as a repeat of the newest item, 0 on failure
  // (also when every id has been handed out).
  int add(NEWS_ITEM* item, STAFF* manager);

  // Posting. Each sets the record's scope and stores a copy for every recipient in manager order;
  // all copies of one posting share one id. A null item or target is reported (0); each ends at
  // the first store that fails.
  int post(NEWS_ITEM* item, CLUB* club, CLUB_COMP* competition, NATION* nation,
           CONTINENT* continent, int8_t scope);
  int post_to_club(NEWS_ITEM* item, CLUB* club);  // its manager, when human
  int post_to_competition(NEWS_ITEM* item, CLUB_COMP* competition);  // active, club in the league
  int post_to_nation(NEWS_ITEM* item, NATION* nation);  // active, club or national side of it
  int post_to_club_nation(NEWS_ITEM* item, NATION* nation);  // active, club of the nation
  int post_to_continent(NEWS_ITEM* item, CONTINENT* continent);  // active, club's or own nation
  int post_to_all(NEWS_ITEM* item);  // every active manager
  // By the competition: its nation's managers, else its continent's, else all.
  int post_by_competition_scope(NEWS_ITEM* item, CLUB_COMP* competition);

  // Copies of the manager's items, newest first, of one category or of all (NEWS_ALL). 0 and an
  // empty list when he has none (reported for a non-human manager).
  int list_items(const STAFF* manager, int category, std::vector<NEWS_ITEM>& out) const;
  // Copies the stored item with the id into out: from the manager's ring, or with no manager from
  // the first slot of the whole store that holds it. 0 when none (reported for id 0, a null out
  // or a non-human manager).
  int find_item(const STAFF* manager, int32_t id, NEWS_ITEM* out) const;
  // Sets parameter k of the manager's stored item with the id, and first of `item` when given
  // (which must carry the same id). 0, reported, on a bad argument or when the ring no longer
  // holds the item (a passed record has then already been changed).
  int set_item_parameter(const STAFF* manager, int32_t id, int k, int32_t value,
                         NEWS_ITEM* item = nullptr);
  // Unread items of the manager: all categories from the ring's count, or of one category.
  int unread_count(const STAFF* manager, int category);
  // Marks the manager's unread item with the id read unless it still needs an answer; with
  // `all_players`, also for every other active manager playing on the same PC. 1 when the manager
  // has a ring.
  int mark_read(STAFF* manager, int32_t id, int all_players);
  // flag 0: whether the manager has unread items; flag 1: whether an item needs his answer or an
  // important one is unread (the game then stops for him).
  int has_news_to_show(STAFF* manager, int flag);
  // Lets the computer answer every item of the manager that needs an answer, for the side.
  int review_for_manager(STAFF* manager, CLUB* side);
  // Whether the club's affairs belong to a human manager (locked or on holiday included).
  static int club_gets_news(const CLUB* club);
  // Answers and empties the manager's ring (it keeps its place).
  int clear_manager(STAFF* manager);

  // news.dat of the archive. load: 1 when read and valid (the store then holds it), else 0 with
  // the store unchanged; a damaged entry is reported. save: 1 when written whole.
  int load(const char* archive);
  int save(const char* archive) const;

  int32_t capacity() const { return static_cast<int32_t>(items_.size()); }
  int32_t last_id() const { return last_id_; }
  const NEWS_RING& ring(int h) const { return rings_[h]; }
  const NEWS_ITEM& slot(int32_t index) const { return items_[index]; }

 private:
  NEWS_RING* ring_of(const STAFF* manager);
  const NEWS_RING* ring_of(const STAFF* manager) const;
  // The slot index of the item with the id in the ring, -1 when none.
  int32_t find_slot(const NEWS_RING& ring, int32_t id) const;
  // Slot indexes of the ring from the newest back to the oldest or the first empty slot.
  std::vector<int32_t> newest_first(const NEWS_RING& ring) const;
  bool grow_for(NEWS_RING& ring);
  // Runs the follow-up on a copy of the slot, for the manager's club and national side; the
  // answer reaches the stored copy through set_item_parameter.
  void follow_up_slot(int32_t slot, STAFF* manager, CLUB* side);
  // Stores the item for every active manager for whom `wants`(manager, target) holds.
  int post_to_active(NEWS_ITEM* item, uint8_t scope, bool (*wants)(const STAFF*, const void*),
                     const void* target);

  std::vector<NEWS_ITEM> items_;
  NEWS_RING rings_[16];
  int32_t last_id_ = 0;
};

// The game's news store; null while no game exists.
extern NEWS* news_store;
// Told of every item stored in a human manager's news (the headless run prints their headlines).
extern void (*news_added_observer)(const NEWS_ITEM& item, STAFF* manager);
