#pragma once
// What the database asks of the game's managers that are built above it: the human managers
// (nicknames, who is locked out or on holiday, which sides they run), the contracts, the player
// statistics, the training and the national teams. Those managers fill in `game_services` when they
// are created and clear their entries when they go; while an entry is empty the database answers as
// in a world without that manager: no nickname, no human manager locked out or on holiday, none
// running reserve matters or second national sides, no contract, nobody who played for a club he
// has left, no training recorded, Under-21 second national sides, no options object to switch the
// language of.
#include <cstdint>

class FILE_LLIST;
struct CLUB;
struct DATE;
struct FIXTURE;
struct NATION;
struct SQUAD_RULE;
struct PLAYER;
struct STAFF;
class TRANSFER_RULES;

// What every player's eligibility for one fixture reads besides the player, looked up once for a
// squad: the fixture, whether a national side plays it, and the rules that govern it (null none).
struct FIXTURE_ELIGIBILITY {
  const FIXTURE* fixture = nullptr;
  bool national_side = false;
  TRANSFER_RULES* rules = nullptr;
};

struct GAME_SERVICES {
  // The nickname that the human manager whose screen is being served has given the person, or
  // null (no manager served, no nickname).
  const char* (*served_nickname)(const STAFF* person) = nullptr;
  // Whether human manager h (0-15, staff id - (staff count - 16)) is locked out of the game, or
  // away on holiday.
  bool (*manager_locked_out)(int h) = nullptr;
  bool (*manager_on_holiday)(int h) = nullptr;
  // Whether human manager h decides his club's reserve matters too, and whether he decides for
  // his nation's second side too (the option as it can be used: false for a small nation).
  bool (*manager_controls_reserve_team)(int h) = nullptr;
  bool (*manager_controls_all_national_teams)(int h) = nullptr;

  // The years since the person last played for the club: 0 while he is there, else the current
  // year minus his last season there; -1 when he never did.
  int (*years_since_played_for)(const STAFF* person, const CLUB* club) = nullptr;

  // The club of the person's main contract, or -1 when he has none.
  int32_t (*main_contract_club)(const STAFF* person) = nullptr;
  // The start date of the person's main contract; false when he has none.
  bool (*main_contract_start)(const STAFF* person, DATE* start) = nullptr;
  // Whether the person is on loan (has a loan contract with the club he is lent to).
  bool (*has_loan_contract)(const STAFF* person) = nullptr;
  // Counts a league appearance on the person's main contract when he has one and is not on loan:
  // what has_loan_contract and the people's main_contract answer together, from one look at the
  // contract store; null without the contracts.
  void (*count_contract_appearance)(const STAFF* person) = nullptr;
  // Asks for the contract in a slot of the contract store (a run-time record's main or loan
  // contract index) to be fetched into the cache ahead of its use (a hint only); null without the
  // contracts.
  void (*prefetch_contract)(int32_t slot) = nullptr;
  // The last byte of the person's main or loan contract with the club (also through the club's
  // linked club): squad status in the high four bits, a signed value plus 10 in the low four; -1
  // when he has no contract with it.
  int (*club_contract_last_byte)(const STAFF* person, const CLUB* club) = nullptr;
  // The status flags byte of the person's main or loan contract with the club (also through the
  // club's linked club): 0x1 transfer listed by the club, 0x2 listed for loan, 0x8 listed at his
  // own request; -1 when he has no contract with it.
  int (*club_contract_flags)(const STAFF* person, const CLUB* club) = nullptr;
  // The grievance word of the person's main or loan contract with the club (also through the
  // club's linked club); 0 when he has no contract with it.
  uint32_t (*club_contract_grievance)(const STAFF* person, const CLUB* club) = nullptr;

  // The sum of the player's last five match ratings, kept in a signed byte; 0 (no form) without
  // the player statistics.
  int (*player_form)(const PLAYER* player) = nullptr;
  // The person's skill 0..10 in a language at the club; without the player statistics everyone
  // speaks every language (10).
  int (*language_skill)(const STAFF* person, const CLUB* club, int language) = nullptr;
  // The person's current injury: the days he still needs to recover and the length in days
  // recorded when it began; false (not injured) without the injuries.
  bool (*current_injury)(const STAFF* person, int* recovery_days, int* length_days) = nullptr;
  // The person's work permit record: the games he has played and missed under it; false (no
  // permit) without the transfers.
  bool (*work_permit_games)(const STAFF* person, int* played, int* missed) = nullptr;
  // Whether the person needs a work permit at the club; with `rule_only` whether the club's
  // nation applies the permit rule to him at all. False without the transfers.
  bool (*needs_work_permit)(const STAFF* person, const CLUB* club, bool rule_only) = nullptr;
  // The nation's ranking matches between two months (month 0-11, year); 0 until the international
  // competitions count them.
  int (*ranking_match_count)(const NATION* nation, int first_month, int first_year, int last_month,
                             int last_year) = nullptr;

  // Whether the person is suspended for the competition (comp id); false without the discipline.
  bool (*is_suspended)(const STAFF* person, int32_t comp_id) = nullptr;
  // Asks for the discipline record of a staff id to be fetched into the cache ahead of the
  // question (a hint only); null without the discipline.
  void (*prefetch_discipline)(int32_t staff_id) = nullptr;
  // is_suspended's answer for each of `count` people (none null) in turn, into `suspended`:
  // the competition is looked up once for them all. Null without the discipline.
  void (*suspensions)(STAFF* const* people, int count, int32_t comp_id, bool* suspended) = nullptr;
  // Whether the person is away with a national squad on the date, as the club that asks for him
  // sees it (none: any club; a national side's own players are never away from it); false
  // without the national teams.
  bool (*away_with_national_squad)(const STAFF* person, const DATE& date, const CLUB* asking) = nullptr;
  // The same question for each of `count` places (a null place is skipped), answered into
  // `away`: the calendar is asked once for each national side and squad among them. Null
  // without the national teams.
  void (*away_with_national_squads)(STAFF* const* people, int count, const DATE& date, const CLUB* asking,
                                    bool* away) = nullptr;
  // Whether the person may not play in the fixture (registration, cup-tied); false (eligible)
  // without the transfers.
  bool (*ineligible_for_fixture)(const STAFF* person, const FIXTURE* fixture) = nullptr;
  // Why the person may not play in the fixture: 1 cup-tied, 2 ineligible, 3 a trialist, 4 a second
  // club in the competition, 5-7 signed after the deadline of 31st August, 30th September or 31st
  // January, 8 not registered for European competitions, 9 absent without leave, 10 and 11 a loan
  // clause for the competition or the match; 0 when he may play. Null until the transfer rules
  // exist (the team-selection check then takes ineligible_for_fixture's answer as 2).
  int (*eligibility_code)(const STAFF* person, const FIXTURE* fixture) = nullptr;

  // Whether the match squad (starters then substitutes, `size` entries) breaks the nationality
  // or age rule of the fixture's competition; the rule and its counts through `rule`. False
  // (no rule) without the transfers.
  bool (*squad_rule_breach)(const CLUB* club, const FIXTURE* fixture, STAFF* const* squad, int size,
                            SQUAD_RULE* rule) = nullptr;

  // The training: restore 0 takes the player's recorded training changes off his attributes and
  // remembers them, restore 1 puts the remembered changes back.
  void (*apply_training_changes)(STAFF* player, int restore) = nullptr;

  // Whether the side is one of the two all-star sides of the national teams (none without them).
  bool (*is_all_star_side)(const CLUB* side) = nullptr;

  // Whether the nation's second side is an Under-23 side (else Under-21).
  bool (*second_side_is_under_23)(int32_t nation) = nullptr;

  // ---- player statistics, fitness and injuries (a filled entry means the module exists) ----
  // One statistic of the player in a scope (2 League, 6 Senior Club); kinds as the statistics
  // keep them (1 appearances, 2 goals, 5 assists, 7 team goals conceded, 10 yellow and 11 red
  // cards, 13 pass completion, 14 tackles, 15 dribbles and 21 shots per game, 16 shots on target,
  // 17 average rating, 20 points per game, 22 minutes). Without the statistics no player has a
  // row: kind 20 answers the fallback, every other kind 0.
  float (*player_stat_value)(const PLAYER* player, int scope, int kind, float fallback) = nullptr;
  // The game-wide mean match rating; 6.8 without the statistics (or without ratings).
  float (*player_mean_rating)() = nullptr;
  // The signed fitness-level counter of a staff id; 0 without the injuries.
  int (*fitness_level)(int32_t staff_id) = nullptr;
  // 2 while the person is out injured, 1 while recovering, else 0 (also without the injuries).
  int (*injury_state)(const STAFF* person) = nullptr;
  // What injury_state would answer, worked out without bringing his fitness up to date (nothing
  // drawn or written): for screens, which must not change the game. Null without the injuries.
  int (*injury_state_seen)(const STAFF* person) = nullptr;
  // Asks for the fitness record of a staff id to be fetched into the cache ahead of the question
  // (a hint only); null without the injuries.
  void (*prefetch_fitness)(int32_t staff_id) = nullptr;
  // injury_state's answer for each of `count` people (none null) in turn, into `states`, each
  // brought up to date in that order as injury_state brings him. Null without the injuries, and
  // while a scope answers injury_state as screens see it.
  void (*injury_states)(STAFF* const* people, int count, int* states) = nullptr;
  // Whether the person's fitness record is already brought up to date today, so that asking for
  // his condition, fitness or injury changes nothing (and draws nothing); true without the
  // injuries, which keep no record to bring up to date.
  bool (*fitness_up_to_date)(const STAFF* person) = nullptr;
  // The working file of the injury histories, which an injury that ends is added to: a daily pass
  // that brings many players' fitness up to date keeps it open while it runs. Null without the
  // injuries.
  FILE_LLIST* (*injury_histories)() = nullptr;
  // The working file of the players' career histories, which a player's spell is added to when he
  // moves: a pass that may move many players keeps it open while it runs. Null without the
  // statistics.
  FILE_LLIST* (*career_histories)() = nullptr;
  // Whether the person is part of an agreed transfer that completes later; without the transfers
  // there is no transfer manager and nobody is.
  bool (*has_agreed_future_transfer)(const STAFF* person) = nullptr;
  // The person's club or national side was set or cleared (the transfers' planning reads his record
  // again).
  void (*staff_club_changed)(const STAFF* person) = nullptr;
  // The person's contracts were set, changed or cleared (by id; the transfers' planning reads his
  // record again).
  void (*staff_contract_changed)(int32_t staff_id) = nullptr;
  // The person's reputations were written, or the club's (the transfers' planning reads his record,
  // or those of the club's squad whose facts the change leaves behind, again).
  void (*staff_reputations_changed)(const STAFF* person) = nullptr;
  void (*club_reputation_changed)(const CLUB* club) = nullptr;
  // Told when something the contract pass reads of a person changed outside the contracts (his
  // club job, a player's loyalty): its next Evening looks at him in full. Nothing without the
  // contracts.
  void (*contract_standing_changed)(const STAFF* person) = nullptr;

  // The options' language switch: the loader falls back to English (0) when the names of the
  // game's language are not available.
  void (*set_game_language)(int language) = nullptr;

  // Whether players of a squad may not play in a fixture, as ineligible_for_fixture answers each:
  // what their answers share is looked up once for the fixture, then each player is answered
  // (while the rules and the fixture's competition stay as they were).
  FIXTURE_ELIGIBILITY (*eligibility_for_fixture)(const FIXTURE* fixture) = nullptr;
  bool (*ineligible_under)(const FIXTURE_ELIGIBILITY& eligibility, const STAFF* person) = nullptr;
};
extern GAME_SERVICES game_services;

// Whether a side's decisions belong to a human manager. The manager tested is `manager`, else the
// side's own manager (chosen on the first side that has one). The side passes when its manager is
// that one, one of the 16 human records, and either `ignore_availability` is set or he is neither
// locked out nor on holiday. A passing side answers true for first-team matters (`first_team` 1)
// or with `force` given; else a national side only when he decides for all national sides, a club
// only when he decides its reserve matters. A second national side that does not pass asks its
// main side, as a matter that is not the first team's (so only the control-all-national-teams
// option or `force` lets it follow the main side's manager); one without a main side is an error.
bool human_controls_club(const CLUB* side, int ignore_availability, int first_team,
                         const STAFF* manager = nullptr, const void* force = nullptr);
// The same test for the manager of the current player slot, except that every national side of
// his passes whatever his option, and a second side asks its main side with `first_team` as given.
bool slot_manager_controls_club(const CLUB* side, int ignore_availability, int first_team);

// The neutral answers of the statistics, fitness, injury and transfer entries above.
float staff_stat_value(const PLAYER* player, int scope, int kind, float fallback);
float staff_mean_rating();
int staff_fitness_level(int32_t staff_id);
int staff_injury_state(const STAFF* person);
int staff_injury_state_seen(const STAFF* person);
// injury_state and is_suspended (for the competition) of each of `count` people (none null), in
// turn: through the batch entries where the modules give them, else asked one by one (a missing
// entry answering 0 and false).
void staff_injury_states(STAFF* const* people, int count, int* states);
void staff_suspensions(STAFF* const* people, int count, int32_t comp_id, bool* suspended);
// The injury histories' working file; null without the injuries.
FILE_LLIST* staff_injury_histories();
// The career histories' working file; null without the statistics.
FILE_LLIST* staff_career_histories();
// Whether each of `count` places is away with a national squad (see `away_with_national_squads`),
// asked one by one when only the single question is answered; all false without either.
void staff_away_with_national_squads(STAFF* const* people, int count, const DATE& date, const CLUB* asking,
                                     bool* away);
bool staff_fitness_up_to_date(const STAFF* person);
bool staff_has_agreed_future_transfer(const STAFF* person);
void staff_contract_standing_changed(const STAFF* person);
// Tells staff_club_changed of the person: his club, national side, job, caps or nation changed.
void staff_club_standing_changed(const STAFF* person);

// The years since the person last played for the club (see `years_since_played_for`); without the
// player statistics: 0 while he is at the club, else -1 (never).
int staff_years_since_played_for(const STAFF* person, const CLUB* club);
