#pragma once
// SQUAD_MANAGER: squad numbers and the European squad registration. Competitions whose rules ask
// for squad numbers (COMP::flags 0x2) need every player of their clubs to wear a number from 1 to
// 50: computer-run clubs are numbered automatically, a newly signed player gets a number that
// suits his position, and human managers are asked for their numbers (news 24). The European
// club competitions ask clubs to register a limited list of players for each phase (news 25 to
// human managers; computer-run clubs are registered here).
//
// A squad number lives in the player's contract with his club (or loan club; the club's linked
// club counts as the club): 1..50 a number at a human-run club, -1..-50 one given automatically,
// 0 none. A person beyond the staff count (a temporary player) keeps it in his PLAYER record. The
// registration state lives in STAFF::registration_state: 0 not registered, 2 registered, 1 and 4
// registered and taken off by a proposal; bits 0x08 and 0x10 keep a player off the list.
//
// The object's only state is the year the European registration last started, saved as
// "squad_manager.dat" (one int32).
#include <cstdint>

class COMP;
class COMP_TEXT;
struct CLUB;
struct CLUB_COMP;
struct NEWS_ITEM;
struct STAFF;

constexpr int32_t NEWS_SQUAD_NUMBERS = 24;
constexpr int32_t NEWS_SQUAD_REGISTRATION = 25;
constexpr int SQUAD_NUMBER_MOST = 50;
// Registration states.
constexpr uint8_t REGISTRATION_PROPOSED = 1;
constexpr uint8_t REGISTRATION_REGISTERED = 2;
constexpr uint8_t REGISTRATION_TAKEN_OFF = 4;
constexpr uint8_t REGISTRATION_BARRED = 0x08 | 0x10;

class SQUAD_MANAGER {
 public:
  // With an archive the year is read from its "squad_manager.dat".
  explicit SQUAD_MANAGER(const char* archive);
  // 1, or 0 with the error box (the year is then 0) for a missing or short entry.
  int load(const char* archive);
  // 1, or 0 with the error box when the entry cannot be written.
  int save(const char* archive) const;

  // New game: numbers the clubs of every club division that uses squad numbers.
  void number_all_squads();
  // Numbers the squads of the competition's clubs; a human-run club (unless `as_computer`) is
  // asked for its list instead. With `use_database` each player first takes the number of his
  // PLAYER record.
  void number_comp_squads(COMP* comp, bool use_database, bool as_computer);
  // The automatic numbering of one club; with `renumber` players keep the numbers they have.
  void number_squad(CLUB* club, bool renumber);
  // Numbers the players of the club's places 1-50 (null entries empty): a number that suits the
  // place is kept (any number with `renumber`), a player without one takes his place's number
  // when free, the rest get one by position; numbers are then stored positive for a human-run
  // club, negative for a computer-run one.
  void number_places(CLUB* club, STAFF* const* places, bool renumber);
  // Gives a player without a number one that suits his position; false only for a null player.
  bool assign_number(CLUB* club, STAFF* player);

  // Runs a European registration phase (1 qualifying, 2 next phase, 3 later stages).
  void registration_phase(int phase);
  // Registers the club's players for a phase (with `proposal` as a proposal); the number now
  // registered.
  int register_squad(CLUB* club, int phase, bool proposal);

  int32_t year() const { return year_; }

 private:
  int32_t year_ = 0;
};

// The game's squad manager, null while no game exists.
extern SQUAD_MANAGER* squad_manager;

// The signed squad number of the player at the club (0 none).
int squad_player_number(const STAFF* player, const CLUB* club);
// Stores the number (-50..50) in the player's contract with the club; a number outside shows the
// error box and changes nothing (false).
bool squad_set_number(STAFF* player, const CLUB* club, int number);
// Whether the club's division, and the competition when given, use squad numbers; a null club
// shows the error box and gives false; a competition that is not running gives false.
bool squad_uses_numbers(const CLUB* club, const CLUB_COMP* comp);
// Whether the running competition of the record uses squad numbers (false for none).
bool squad_comp_uses_numbers(const CLUB_COMP* record);

// News 24 and 25 to the club's human manager.
void squad_post_numbers_request(CLUB* club);
void squad_post_registration_request(CLUB* club, const CLUB_COMP* comp, int phase);
// Their texts (the headline with full 0).
int squad_news_numbers_request(const NEWS_ITEM& item, int full, COMP_TEXT& out);
int squad_news_registration_request(const NEWS_ITEM& item, int full, COMP_TEXT& out);

// The module row's steps: built fresh (a new game then numbers every squad) or from the archive;
// saved; freed.
bool squad_manager_create(const char* archive);
int squad_manager_save(const char* archive);
void squad_manager_free();
// Puts the squad manager's entries into the leagues' and the news' services and its texts into
// the news texts (once, at start-up).
void squad_manager_register_services();
