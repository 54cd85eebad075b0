#pragma once
// AWOL_MANAGER: the players who stay away from their club. One flag byte per staff record (bit 0
// absent without leave, bit 1 missed training) and three dated lists: the absentees with their
// return dates, the missed training sessions and the coaches' fitness worries. Reviewed every
// Evening; saved as the entry "awol.dat". One instance per game (`awol_manager`, null before).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/date.h"

struct CLUB;
struct STAFF;

#pragma pack(push, 1)
struct AWOL_ENTRY {
  int32_t staff_id;
  DATE return_date;
};
static_assert(sizeof(AWOL_ENTRY) == 12, "an absentee is stored as 12 bytes");

struct ABSENCE_ENTRY {
  int32_t staff_id;
  DATE started;
  uint8_t kind;  // ABSENCE_MISSED_TRAINING or ABSENCE_FITNESS_WORRY: which review rule applies
};
static_assert(sizeof(ABSENCE_ENTRY) == 13, "a missed session is stored as 13 bytes");

struct FITNESS_WORRY_ENTRY {
  int32_t staff_id;
  int32_t club_id;
  DATE entered;
  uint8_t kind;
};
static_assert(sizeof(FITNESS_WORRY_ENTRY) == 17, "a fitness worry is stored as 17 bytes");
#pragma pack(pop)

// The kind bytes: a missed session is reviewed by the team-mates' rule, a fitness worry by the
// player's own character.
constexpr uint8_t ABSENCE_MISSED_TRAINING = 0;
constexpr uint8_t ABSENCE_FITNESS_WORRY = 1;

// The kinds of send_awol.
constexpr int AWOL_PLAIN = 0;
constexpr int AWOL_REFUSED_MOVE = 1;
constexpr int AWOL_AFTER_LEAVE = 4;

// The news kinds of 3013.
constexpr int AWOL_NEWS_RETURNED = 0;
constexpr int AWOL_NEWS_ABSENT = 1;
constexpr int AWOL_NEWS_TRANSFER_ROW = 2;
constexpr int AWOL_NEWS_LEAVE = 4;

constexpr uint8_t AWOL_BIT = 0x01;
constexpr uint8_t ABSENT_BIT = 0x02;

constexpr const char* AWOL_ENTRY_NAME = "awol.dat";
// Saves up to this version have no fitness worries.
constexpr int64_t AWOL_NO_WORRIES_VERSION = 253957;

class AWOL_MANAGER {
 public:
  // With an archive reads "awol.dat"; without one (or when that fails) every flag is clear for the
  // staff table and the lists are empty.
  explicit AWOL_MANAGER(const char* archive);

  // ---- awol_file.cpp ----
  // True when the entry was read whole and checked against the staff table; otherwise nothing of
  // it is kept (and a damaged entry is reported to the load).
  bool load_from_disk(const char* archive);
  bool read_entry(const uint8_t* bytes, size_t size, int64_t version);
  bool save_to_disk(const char* archive) const;
  std::vector<uint8_t> save_bytes() const;

  // ---- queries ----
  // Bit 0 of the player; unless `test_only`, an absentee without a main contract is released first.
  bool is_awol(STAFF* player, bool test_only = false);
  // Bit 1 of the player; a player without a main contract is released first.
  bool is_missing_training(STAFF* player);
  bool has_fitness_worry(const STAFF* player) const;

  // ---- events ----
  // Sends the player absent (club: the one he wanted to join after a refused move, or none).
  void send_awol(STAFF* player, CLUB* club, int kind);
  void end_awol(STAFF* player);
  void end_absence(STAFF* player);
  void miss_training(STAFF* player);
  void fitness_worry(STAFF* player, CLUB* club);

  // ---- the Evening ----
  void daily_update();

  const std::vector<uint8_t>& flags() const { return flags_; }
  const std::vector<AWOL_ENTRY>& absentees() const { return awol_; }
  const std::vector<ABSENCE_ENTRY>& absences() const { return absences_; }
  const std::vector<FITNESS_WORRY_ENTRY>& worries() const { return worries_; }
  // The events of the game so far (for the headless run's counts).
  int32_t sent_count = 0;
  int32_t missed_count = 0;

 private:
  uint8_t* flag_of(const STAFF* player);
  void return_from_awol(const AWOL_ENTRY& entry);
  void review_absence(const ABSENCE_ENTRY& entry);
  bool review_worry(const FITNESS_WORRY_ENTRY& entry);
  void team_mates_react(STAFF& absent, CLUB& club);
  // The club's manager fines the player when `decides` holds for his discipline byte.
  void manager_fines(STAFF& player, CLUB* club, bool strict);

  std::vector<uint8_t> flags_;
  std::vector<AWOL_ENTRY> awol_;
  std::vector<ABSENCE_ENTRY> absences_;
  std::vector<FITNESS_WORRY_ENTRY> worries_;
};

extern AWOL_MANAGER* awol_manager;

// The module row.
bool awol_create(const char* archive);
int awol_save(const char* archive);
void awol_free();

// A personal value lowered by chance 1/v: one less when above 1 and a draw below it is 0.
void lower_by_chance(uint8_t& value);

// ---- awol_news.cpp ----
void awol_post_awol_news(STAFF* player, CLUB* club, int news_kind, int days);
void awol_post_missed_training_news(STAFF* player, CLUB* club);
void awol_post_fitness_worry_news(STAFF* player, CLUB* club, STAFF* coach);
void awol_register_texts();
