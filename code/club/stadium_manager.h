// Where every fixture is played and how many watch it: the bookings of grounds used as neutral
// venues (one neutral match a ground a day), the candidate host grounds sorted for quick search by
// nation, continent or size, the scripted closure and reopening of England's national stadium, the
// venue rules of the competitions and the crowd of a match. Its state travels as the working file
// Stadium.tmp.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/date.h"

struct CITY;
struct CLUB;
struct CONTINENT;
struct FIXTURE;
struct NATION;
struct STADIUM;

#pragma pack(push, 1)
// A neutral venue booked for a date (12 bytes, also its file form).
struct STADIUM_BOOKING {
  int32_t stadium_id;
  DATE date;
};
#pragma pack(pop)
static_assert(sizeof(STADIUM_BOOKING) == 12, "a booking is stored as 12 bytes");

// A candidate host ground (16 bytes in the file, the stadium as its id, -1 none).
struct HOST_STADIUM {
  int32_t nation_id;
  int32_t continent_id;
  int32_t national;  // 1: its nation's national stadium
  STADIUM* stadium;
};

// A match's crowd: the total and the home and away supporters.
struct ATTENDANCE {
  int32_t total;
  int32_t home;
  int32_t away;
};

// The orders of the host list.
constexpr int8_t HOSTS_BY_NATION = 1;
constexpr int8_t HOSTS_BY_CONTINENT = 2;
constexpr int8_t HOSTS_BY_CAPACITY = 3;

// Venue rules (modes) of the competitions' schedules.
constexpr int32_t VENUE_HOME = 0;
constexpr int32_t VENUE_NONE = 1;
constexpr int32_t VENUE_OTHER_GROUNDS = 0x02;  // scoring: only grounds that are no national stadium
constexpr int32_t VENUE_NATIONAL = 0x04;       // the nation's national stadium
constexpr int32_t VENUE_TRAVEL = 0x08;         // scoring by the clubs' travel
constexpr int32_t VENUE_FIXED = 0x10;          // the stadium given by id
constexpr int32_t VENUE_CROWD = 0x20;          // scoring by the expected crowd
constexpr int32_t VENUE_POSITIONS = 0x7FC0;    // position classes 0x40 << k, k = 0-8
constexpr int32_t VENUE_MONACO = 0x8000;

constexpr const char* STADIUM_FILE_NAME = "Stadium.tmp";
// Saves from this version (by magnitude) carry the closed English national stadium.
constexpr int64_t STADIUM_CLOSED_ID_VERSION = 253993;

class STADIUM_MANAGER {
 public:
  // Reads Stadium.tmp from the working folder; when there is none (a new game) or it is unsound
  // (error box), the nations' second sides lose their grounds and the host list is built.
  STADIUM_MANAGER();
  STADIUM_MANAGER(const STADIUM_MANAGER&) = delete;
  STADIUM_MANAGER& operator=(const STADIUM_MANAGER&) = delete;

  // Stadium.tmp in the working folder: 1, or 0 after the error box.
  int save() const;
  // The file's bytes, and reading them back (false, state unchanged, for unsound bytes).
  std::vector<uint8_t> save_bytes() const;
  bool load_bytes(const uint8_t* data, size_t size);

  // The day: the host list on 1 January, England's national stadium, the 30-day booking sweep.
  void process_day(const DATE& date);
  // Gives the fixture its venue and neutral flag by the venue rule (and the stadium id of a fixed
  // venue, -1 none), booking neutral grounds; the venue or null.
  STADIUM* set_fixture_venue(int32_t mode, FIXTURE* fixture, int32_t stadium_id);
  // The crowd of the fixture, into `out` when given; 15,000 without a fixture.
  int32_t attendance(const FIXTURE* fixture, ATTENDANCE* out);

  // Steps of the venue rules.
  STADIUM* choose_host_stadium(int32_t mode, const CONTINENT* continent, const NATION* nation, const DATE& date,
                               const CLUB* home, const CLUB* away, const FIXTURE* fixture);
  int64_t score_venue(const STADIUM* stadium, int32_t mode, const CLUB* home, const CLUB* away,
                      const FIXTURE* fixture) const;
  bool is_free(const STADIUM* stadium, const DATE& date) const;
  bool book(const STADIUM* stadium, const DATE& date);
  void build_host_list();

  int32_t booking_count() const { return static_cast<int32_t>(bookings_.size()); }
  const STADIUM_BOOKING& booking(int32_t i) const { return bookings_[static_cast<size_t>(i)]; }
  int32_t host_count() const { return static_cast<int32_t>(hosts_.size()); }
  const HOST_STADIUM& host(int32_t i) const { return hosts_[static_cast<size_t>(i)]; }
  int8_t host_order() const { return host_order_; }

 private:
  bool load();
  void sort_hosts(int8_t order);
  // The first host entry of the nation (or continent) in that order, or the count.
  size_t first_host_of(int8_t order, int32_t id);
  void sweep_bookings();
  STADIUM* neutral_venue(int32_t mode, FIXTURE* fixture, int32_t stadium_id);

  std::vector<STADIUM_BOOKING> bookings_;
  int32_t booking_capacity_ = 0;
  std::vector<HOST_STADIUM> hosts_;
  int32_t host_capacity_ = 0;
  int8_t host_order_ = 0;
};

extern STADIUM_MANAGER* current_stadium_manager;
// England's national stadium while it is closed for rebuilding (-1 when it is not).
extern int32_t closed_english_stadium;

// The straight-line distance of two cities' coordinates.
double stadium_city_distance(const CITY* a, const CITY* b);
// How readily supporters travel from city v to a match at city u with interest x (0.03-1).
double stadium_travel_factor(const FIXTURE* fixture, const CITY* u, const CITY* v, double interest);
