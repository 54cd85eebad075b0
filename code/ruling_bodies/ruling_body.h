#pragma once
// RULING_BODY: one disciplinary authority of the football world (the world body, a continental
// body, or a nation's league or cup body). A body keeps a record of every player it has booked or
// banned, turns the cards of its competitions' fixtures into bookings and bans through its card
// rule, counts the matches banned players sit out, queues bans that begin on a later day, answers
// whether a player's ban covers a fixture, writes his status line, and clears its counts at a new
// season. The bans themselves are BAN_RECORDs of the discipline manager; a body keeps only the
// index of a player's current ban. Its records and queue travel in "discipline.dat".
#include <cstddef>
#include <cstdint>
#include <vector>

#include "code/comp/fixture_record.h"
#include "code/fitness/ban_record.h"

class DISCIPLINE_MANAGER;
struct CLUB;
struct CLUB_COMP;
struct ENTRY_IN;
struct ENTRY_OUT;
struct FIXTURE;
struct MATCH_RECORD;
struct MATCH_RECORD_PLAYER;
struct STAFF;

#pragma pack(push, 1)
struct RULING_BODY_PLAYER {
  int32_t staff_id;  // -1 a free slot
  uint8_t bookings;  // the card rule's running count
  uint8_t dismissals;
  int16_t ban_index;  // his current ban in the discipline manager's table, -1 none
  int16_t points;
  uint8_t history[3];  // the card rule's history bits
  uint8_t flags;       // a new season keeps bits 6-7
};
static_assert(sizeof(RULING_BODY_PLAYER) == 14, "a body's player record is stored as 14 bytes");

struct QUEUED_BAN {
  BAN_RECORD ban;
  DATE due;  // the day on which the ban is applied
  int32_t staff_id;
  FIXTURE_RECORD fixture;  // the fixture of the offence; its links are rebuilt from its ids
  uint8_t applied;
};
static_assert(sizeof(QUEUED_BAN) == 112, "a queued ban is stored as 112 bytes");
#pragma pack(pop)

// Body kinds (the slot of a player's link).
enum RULING_BODY_KIND : uint8_t { BODY_LEAGUE = 0, BODY_CUP = 1, BODY_CONTINENTAL = 2, BODY_WORLD = 3 };

class RULING_BODY {
 public:
  // A body of the kind and number; nation and continent are record indexes (-1 none) and family
  // the numbers of the nation's league and cup bodies, the continent's and the world's (255 none).
  RULING_BODY(uint8_t kind, uint8_t number, int8_t severity, int32_t nation, int32_t continent,
              const uint8_t family[BODY_SLOTS]);
  virtual ~RULING_BODY() = default;
  RULING_BODY(const RULING_BODY&) = delete;
  RULING_BODY& operator=(const RULING_BODY&) = delete;

  // ---- the body's block of "discipline.dat" (code/ruling_bodies/ruling_body_file.cpp) ----
  // Reads the records and the queue; false (nothing kept) for a short or unsound block.
  bool load_from_disk(ENTRY_IN& in);
  void save_to_disk(ENTRY_OUT& out) const;

  // ---- the operations each class may change ----
  virtual void new_season();
  virtual void apply_due_bans(const DATE& today);
  // The booking rule for one player's match entry.
  virtual void card_rule(const MATCH_RECORD_PLAYER& entry, const FIXTURE& fixture) = 0;
  virtual int check_points_ban(int32_t staff_id, const FIXTURE& fixture);
  virtual void body_name(char* buffer, int size, int form) const = 0;
  // Whether the player's next booking brings a ban, and its length (days 255 for a match ban).
  virtual int next_booking_is_ban(RULING_BODY_PLAYER& record, uint8_t* matches, uint8_t* days,
                                  const CLUB_COMP* division);

  // ---- the body's work ----
  void process_fixture(const FIXTURE& fixture, const MATCH_RECORD& record, bool home, bool away, bool count_served);
  RULING_BODY_PLAYER* get_player_record(int32_t staff_id, bool create);
  void attach_ban(int32_t staff_id, int16_t ban_index);
  void detach_ban(int32_t staff_id);
  bool is_banned_for_fixture(const STAFF& player, bool global_only, int extra_matches, const FIXTURE* fixture);
  int status_text(const STAFF& player, char* out, int size);
  int booking_warning(int32_t staff_id, uint8_t* matches, uint8_t* days, const CLUB_COMP* division);
  // A serious offence's ban (codes 9-12) of the entry's second or only card; 1 when one results.
  int serious_offence_ban(QUEUED_BAN& out, const MATCH_RECORD_PLAYER& entry, bool as_matches) const;
  void compact_records();
  void reset_bookings(const CLUB* club);
  void remove_queued_bans(int32_t staff_id);
  // His record here is released (staff id -1); the next compaction removes it.
  void release_player(int32_t staff_id);
  void queue_ban(const QUEUED_BAN& entry) { queue_.push_back(entry); }

  // The discipline manager that owns the body and keeps its players' links and bans.
  void set_owner(DISCIPLINE_MANAGER* owner) { owner_ = owner; }

  uint8_t kind() const { return kind_; }
  uint8_t number() const { return number_; }
  int8_t severity() const { return severity_; }
  int32_t nation() const { return nation_; }
  int32_t continent() const { return continent_; }
  const uint8_t* family() const { return family_; }
  int32_t record_count() const { return static_cast<int32_t>(records_.size()); }
  const RULING_BODY_PLAYER* record_at(int32_t index) const;
  const std::vector<QUEUED_BAN>& queue() const { return queue_; }
  // Whether every record's ban index lies below the ban count (a loaded game's cross-check).
  bool bans_below(int32_t ban_count) const;

 protected:
  // The entry passes to the card rule: not an empty entry, a substitute who stayed on the bench,
  // nor a player taken over by the assault ban or on a contract of type 5.
  bool judged(const MATCH_RECORD_PLAYER& entry, const FIXTURE& fixture, bool friendlyish, bool reserve);
  void serve_matches(const FIXTURE& fixture, bool home, bool away);
  // Renews the player's link to a record index (in his parked copy when that names this body).
  void set_link(int32_t staff_id, int32_t index);
  // The count of the club's unplayed fixtures from the day to the fixture's date in competitions of
  // the fixture's body.
  int fixtures_ahead(const STAFF& player, const DATE& from, const FIXTURE& fixture) const;

  DISCIPLINE_MANAGER* owner_ = nullptr;
  uint8_t kind_;
  uint8_t number_;
  int8_t severity_;
  int32_t nation_;
  int32_t continent_;
  uint8_t family_[BODY_SLOTS];
  std::vector<QUEUED_BAN> queue_;
  std::vector<RULING_BODY_PLAYER> records_;
};

// The 42 bodies by number: each class's slot, nation or continent and the condition on which it
// is built (code/ruling_bodies/bodies.cpp). Null where the body is not built in this game.
RULING_BODY* ruling_body_create(int number);
// Whether the body is built in this game (its nation's competitions are played, or always).
bool ruling_body_built(int number);
