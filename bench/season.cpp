// One season of the full sample world played headless, as `-autoplay season` plays it (England in
// the foreground); prints the processor time of the set-up, a day, a match day, the people passes,
// the injuries (with every player's daily fitness decay, which the people update asks for player
// by player) and the bans, the clubs' money and the grounds, the transfer slots, the contract
// pass, the players' statistics and temporary players (a match day and a day), the languages learnt,
// the spells closed by moves, the training and the competitions' daily steps by class, the fixtures
// played and those left to the stand-in's result, the quick and full matches the engine played,
// peak memory, each speed aim and whether it was met; and the set-up's phases
// (KZ_BENCH_SETUP_ONLY=1 stops after them, for a profile of the set-up alone).
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <ctime>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <typeinfo>
#include <utility>

#include "code/club/finance_services.h"
#include "code/comp/comp.h"
#include "code/comp/key_nation.h"
#include "code/comp/comp_services.h"
#include "code/comp/league_services.h"
#include "code/comp/fixture.h"
#include "code/database/database_load.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/game/loop.h"
#include "code/game/modules.h"
#include "code/game/steps.h"
#include "code/retirements/player_regen.h"
#include "code/jobs/job_market.h"
#include "code/national/national_teams.h"
#include "code/news/news_services.h"
#include "code/people/people_services.h"
#include "code/match/match_events.h"
#include "code/match/match_services.h"
#include "code/match_day/match_day.h"
#include "code/match_day/simulated_stats.h"
#include "code/transfers/market_services.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"
#include "code/contracts/manager.h"
#include "platform/files.h"
#include "platform/system.h"
#include "tools/world/world.h"

namespace {

constexpr int DAY_LIMIT = 2 * 366;

// The processor clock less what its own readings have cost so far. A reading is a system call of
// about a microsecond, and the bench reads the clock around thousands of calls a day inside the
// passes it times (the club appearances and interested clubs inside the people update, the
// statistics and temporary players inside a match day): each reading is counted at one empty
// interval of a pair (cpu_clock_cost, measured before the season's timers are put in), so an
// interval between two readings of this clock leaves out the readings made inside it as well as
// its own two, and no line counts the bench's timers of another.
double cpu_clock_cost = 0;
double cpu_readings_cost = 0;
double cpu_seconds() {
  const double now = static_cast<double>(std::clock()) / CLOCKS_PER_SEC - cpu_readings_cost;
  cpu_readings_cost += cpu_clock_cost;
  return now;
}

bool go_on(GAME_LOOP_STATE&) { return true; }

// The Evening passes of people and the press's Morning pass, timed apart: each entry of the daily
// loop is wrapped.
struct TIMED_STEP {
  const char* name;
  void (*GAME_DAY_STEPS::*entry)();
  void (*step)();
  double seconds;
};
TIMED_STEP people_steps[] = {
    {"people update", &GAME_DAY_STEPS::people_daily_update, nullptr, 0},
    {"squad morale", &GAME_DAY_STEPS::squad_morale_update, nullptr, 0},
    {"squad relationships", &GAME_DAY_STEPS::squad_relationships_update, nullptr, 0},
    {"absence trigger", &GAME_DAY_STEPS::awol_trigger_update, nullptr, 0},
    {"nation ratings", &GAME_DAY_STEPS::nation_ratings_update, nullptr, 0},
    {"absences", &GAME_DAY_STEPS::awol_daily_update, nullptr, 0},
    {"disputes", &GAME_DAY_STEPS::dispute_process_day, nullptr, 0},
    {"fines", &GAME_DAY_STEPS::fine_process_day, nullptr, 0},
    {"scouts", &GAME_DAY_STEPS::scout_process_day, nullptr, 0},
    {"media expiry", &GAME_DAY_STEPS::media_expire_stories, nullptr, 0},
    {"media rumours", &GAME_DAY_STEPS::media_transfer_rumours, nullptr, 0},
};
// The press's two Morning passes are the last two rows.
constexpr size_t MEDIA_EXPIRY_STEP = std::size(people_steps) - 2;
constexpr size_t MEDIA_RUMOURS_STEP = std::size(people_steps) - 1;

template <int I>
void timed() {
  const double start = cpu_seconds();
  people_steps[I].step();
  people_steps[I].seconds += cpu_seconds() - start;
}

template <int... I>
void time_people_steps(std::integer_sequence<int, I...>) {
  ((people_steps[I].step = game_day_steps.*(people_steps[I].entry), game_day_steps.*(people_steps[I].entry) = timed<I>),
   ...);
}

// The shortlists' candidate tables as one line: the Evening re-rank and the rebuild of every 30th
// day.
double shortlist_seconds = 0;
void (*game_rank_candidates)() = nullptr;
void (*game_rebuild_candidates)(int) = nullptr;
void time_shortlists() {
  GAME_DAY_STEPS& s = game_day_steps;
  game_rank_candidates = s.shortlist_refresh_valuations;
  game_rebuild_candidates = s.shortlist_update_shortlists;
  s.shortlist_refresh_valuations = [] {
    const double start = cpu_seconds();
    game_rank_candidates();
    shortlist_seconds += cpu_seconds() - start;
  };
  s.shortlist_update_shortlists = [](int flag) {
    const double start = cpu_seconds();
    game_rebuild_candidates(flag);
    shortlist_seconds += cpu_seconds() - start;
  };
}

// The computer clubs' Morning planning as one line, from the first club's counter to the press's
// rumours that follow the pass (timing each of the ~4,100 clubs would cost more than the pass),
// and the interest in available players asked for by the people's update and the contracts.
double market_planning_seconds = 0, pass_start = 0, interest_seconds = 0;
bool pass_open = false;
int64_t interest_calls = 0;
void (*game_daily_club)(CLUB*) = nullptr;
void (*game_rumours)() = nullptr;
void (*game_people_interest)(STAFF*, int) = nullptr;
void time_interest(void (*original)(STAFF*, int), STAFF* person, int force) {
  const double start = cpu_seconds();
  original(person, force);
  interest_seconds += cpu_seconds() - start;
  ++interest_calls;
}
void time_planning() {
  GAME_DAY_STEPS& s = game_day_steps;
  game_daily_club = s.shortlist_daily_club;
  game_rumours = s.media_transfer_rumours;
  s.shortlist_daily_club = [](CLUB* club) {
    if (!pass_open) {
      pass_open = true;
      pass_start = cpu_seconds();
    }
    game_daily_club(club);
  };
  s.media_transfer_rumours = [] {
    if (pass_open) market_planning_seconds += cpu_seconds() - pass_start;
    pass_open = false;
    game_rumours();
  };
  game_people_interest = people_services.count_interested_clubs;
  if (game_people_interest)
    people_services.count_interested_clubs = [](STAFF* p, int force) { time_interest(game_people_interest, p, force); };
}

// The careers' Evening steps (retirements, new players and the planning days) as one line; the
// hand-out of spare non-player records to new coaches, whose candidate search scans the staff, on
// a line of its own.
double careers_seconds = 0, coach_seconds = 0, retire_seconds = 0, planning_seconds = 0;
void (*game_retirements)() = nullptr;
void (*game_planning)() = nullptr;

// The posts a retiring manager leaves go to the job market, whose work on them (the candidates
// rated for the vacancy) is counted apart.
double job_market_seconds = 0;
bool in_careers = false;
void (*game_remove_manager)(CLUB*, int, int, int) = nullptr;
void (*game_add_job_vacancy)(CLUB*) = nullptr;

void timed_careers(void (*step)()) {
  const double start = cpu_seconds(), market_before = job_market_seconds;
  in_careers = true;
  step();
  in_careers = false;
  careers_seconds += cpu_seconds() - start - (job_market_seconds - market_before);
}

template <typename CALL>
void job_market_call(CALL call) {
  if (!in_careers) return call();
  const double start = cpu_seconds();
  call();
  job_market_seconds += cpu_seconds() - start;
}

void time_careers() {
  GAME_DAY_STEPS& s = game_day_steps;
  game_remove_manager = league_services.remove_manager;
  game_add_job_vacancy = league_services.add_job_vacancy;
  if (game_remove_manager)
    league_services.remove_manager = [](CLUB* club, int kind, int reason, int flags) {
      job_market_call([&] { game_remove_manager(club, kind, reason, flags); });
    };
  if (game_add_job_vacancy)
    league_services.add_job_vacancy = [](CLUB* club) { job_market_call([&] { game_add_job_vacancy(club); }); };
  game_retirements = s.regen_process_retirements;
  game_planning = s.regen_plan_retirements;
  s.regen_process_retirements = [] {
    const double before = careers_seconds;
    timed_careers(game_retirements);
    retire_seconds += careers_seconds - before;
  };
  s.regen_plan_retirements = [] {
    const double before = careers_seconds;
    timed_careers(game_planning);
    planning_seconds += careers_seconds - before;
  };
  s.regen_process_regens = [] {
    if (!player_regen_data) return;
    timed_careers([] { player_regen_data->process_new_players(); });
    const double start = cpu_seconds();
    player_regen_data->hand_out_coach_records();
    coach_seconds += cpu_seconds() - start;
  };
}

// The injuries' daily pass and the fitness decay the people update asks for each player. The
// decay is a few nanoseconds a player, less than a clock reading, and runs inside the people
// update with its records in the cache: one call in DECAY_SAMPLE is timed with the monotonic clock,
// less the clock's own cost, and the mean of the samples counts for every call. A sample longer
// than a slice of the processor given to another program is left out.
constexpr int DECAY_SAMPLE = 64;
constexpr double PREEMPTED = 2e-6;
void (*injury_step)() = nullptr;
void (*fitness_decay)(int32_t) = nullptr;
double injury_seconds = 0;
double clock_cost = 0;  // seconds a pair of readings takes with nothing between them
int64_t decay_calls = 0;
int64_t decay_samples = 0;
double decay_sample_seconds = 0;

void timed_injuries() {
  const double start = cpu_seconds();
  injury_step();
  injury_seconds += cpu_seconds() - start;
}

double between(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
  return std::chrono::duration<double>(b - a).count();
}

void sampled_decay(int32_t id) {
  if (++decay_calls % DECAY_SAMPLE != 0) return fitness_decay(id);
  const auto start = std::chrono::steady_clock::now();
  fitness_decay(id);
  const double taken = between(start, std::chrono::steady_clock::now());
  if (taken > PREEMPTED) return;
  decay_sample_seconds += std::max(0.0, taken - clock_cost);
  ++decay_samples;
}

// The processor time of the injuries a day: the daily pass and every decay call.
double injury_seconds_a_day(int days) {
  const double decay = decay_samples > 0 ? decay_sample_seconds / decay_samples * decay_calls : 0.0;
  return days > 0 ? (injury_seconds + decay) / days : 0.0;
}

void measure_clock_cost() {
  constexpr int PAIRS = 100000;
  double total = 0;
  for (int i = 0; i < PAIRS; ++i) {
    const auto a = std::chrono::steady_clock::now();
    total += between(a, std::chrono::steady_clock::now());
  }
  clock_cost = total / PAIRS;
}

// The bans' daily pass.
void (*bans_step)(const DATE&) = nullptr;
double bans_seconds = 0;

void timed_bans(const DATE& date) {
  const double start = cpu_seconds();
  bans_step(date);
  bans_seconds += cpu_seconds() - start;
}

void time_injuries_and_bans() {
  GAME_DAY_STEPS& s = game_day_steps;
  injury_step = s.injury_daily_update;
  s.injury_daily_update = timed_injuries;
  fitness_decay = people_services.fitness_level_decay;
  people_services.fitness_level_decay = sampled_decay;
  measure_clock_cost();
  bans_step = s.discipline_process_body_bans;
  s.discipline_process_body_bans = timed_bans;
}

// The statistics' after-match step, the temporary players lent and taken back, and the languages
// learnt, each timed through its service entry. They are called for every fixture, often enough
// that the two clock readings around each call would weigh in their line and in the pass around
// it: the processor clock leaves out what its readings cost (see cpu_seconds).
struct TIMED_SERVICE {
  const char* name;
  double seconds;
  int64_t calls;
};
TIMED_SERVICE player_statistics{"player statistics", 0, 0};
TIMED_SERVICE temporary_players{"temporary players", 0, 0};
TIMED_SERVICE languages{"languages", 0, 0};
TIMED_SERVICE match_bonuses{"match bonuses", 0, 0};
TIMED_SERVICE match_reactions{"match reactions", 0, 0};
// A player's appearances for a club, asked by the people update's praise, a match's debut and the
// reactions to it (inside those lines).
TIMED_SERVICE club_appearances{"club appearances", 0, 0};
// An idle club's players counted before the matches behind the scenes are paired (not in the
// temporary players' line: its walk keeps the answers the fill of such a match counts from).
TIMED_SERVICE idle_club_counts{"idle clubs' counts", 0, 0};
// The end of a group's season closing every spell of its players into their history chains.
TIMED_SERVICE spells_closed{"statistics' season ends", 0, 0};
// A moving player's spell closed into his history chain, asked by the transfers and the contracts
// (inside the lines of the passes that move players).
TIMED_SERVICE spells_moved{"spells closed by moves", 0, 0};
// The week counter's daily step and every player's training brought up to date before he plays:
// over a million calls of well under a microsecond each, below what the processor clock can time,
// so they are timed with the steady clock (the game runs on one thread), less its own readings.
TIMED_SERVICE training{"training", 0, 0};
double steady_clock_cost = 0;  // seconds a pair of steady-clock readings adds to what it times

double steady_seconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Times a call too short for the processor clock into `service` by the steady clock; its readings
// are taken off by steady_service_seconds.
template <typename CALL>
void time_steady(TIMED_SERVICE& service, CALL call) {
  const double start = steady_seconds();
  call();
  service.seconds += steady_seconds() - start;
  ++service.calls;
}

double steady_service_seconds(const TIMED_SERVICE& service) {
  return std::max(0.0, service.seconds - steady_clock_cost * static_cast<double>(service.calls));
}

// What a pair of readings adds to the interval it bounds: the mean of empty intervals. Only the end
// of the first reading and the start of the second fall between the two instants read, about half
// of what the two calls take, so the whole time of a loop of pairs would take off too much (twice
// as much where the processor clock is a system call).
template <double (*CLOCK)()>
double empty_interval_seconds(int pairs) {
  double sum = 0;
  for (int i = 0; i < pairs; ++i) {
    const double start = CLOCK();
    sum += CLOCK() - start;
  }
  return sum / pairs;
}

template <typename CALL>
void time_into(TIMED_SERVICE& service, CALL call) {
  const double start = cpu_seconds();
  call();
  service.seconds += cpu_seconds() - start;
  ++service.calls;
}

// A service's processor seconds (the clock leaves out the readings around its calls).
double service_seconds(const TIMED_SERVICE& service) { return std::max(0.0, service.seconds); }

// The press's stories, told from match day, the people update, the competitions, the finances and
// the transfers: each of their entries is timed (inside the line of the pass that tells them).
TIMED_SERVICE media_stories{"media stories", 0, 0};

template <int N, typename... A>
void time_media_entry(void (*&entry)(A...)) {
  static void (*original)(A...) = nullptr;
  if (!entry) return;
  original = entry;
  entry = [](A... a) { time_into(media_stories, [&] { original(a...); }); };
}

void time_media() {
  time_media_entry<0>(people_services.complaint_story);
  time_media_entry<1>(people_services.praise_story);
  time_media_entry<2>(people_services.wants_games_story);
  time_media_entry<3>(match_day_services.complaint_story);
  time_media_entry<4>(match_day_services.praise_story);
  time_media_entry<5>(match_day_services.report_incident);
  time_media_entry<6>(match_day_services.report_clash);
  time_media_entry<7>(match_day_services.pundit_reaction);
  time_media_entry<8>(comp_services.run_ended_story);
  time_media_entry<9>(finance_services.crisis_story);
  time_media_entry<10>(market_services.transfer_reaction);
  time_media_entry<11>(market_services.add_transfer_interest);
}

MATCH_DAY_AFTER_STEP game_player_stats = nullptr;
MATCH_DAY_AFTER_STEP game_match_bonuses = nullptr;
MATCH_DAY_AFTER_STEP game_match_reactions = nullptr;

// The season's ground works and dividends, club by club on the days the seasons end: the
// processor time and the days they ran on.
void (*game_season_works)(CLUB*, CLUB_FINANCE*) = nullptr;
double season_works_seconds = 0;
std::set<std::pair<int, int>> season_works_days;
void (*game_lend)(FIXTURE*, int, int) = nullptr;
void (*game_take_back)(FIXTURE*) = nullptr;
// The match day's asks ahead for the next sides' lending, a few prefetches a call: timed with the
// steady clock (far cheaper to read than the processor clock), less its readings, and counted in
// the temporary players' line, whose work they do ahead of time.
void (*game_lend_ahead)(const CLUB*, int) = nullptr;
TIMED_SERVICE lend_ahead{"temporary players' asks ahead", 0, 0};
void (*game_learn_language)(STAFF*, int, bool) = nullptr;
void (*game_update_training)(STAFF*) = nullptr;
void (*game_training_day)(const DATE&) = nullptr;
int32_t (*game_people_appearances)(const STAFF*, const CLUB*) = nullptr;
int32_t (*game_match_appearances)(const STAFF*, const CLUB*) = nullptr;
int (*game_idle_club_players)(CLUB*) = nullptr;
void (*game_close_spells)(int group) = nullptr;
void (*game_close_club_spell)(STAFF*, int32_t, bool, bool, int32_t, bool) = nullptr;

void time_services() {
  MATCH_DAY_SERVICES& s = match_day_services;
  game_player_stats = s.player_stats;
  game_match_bonuses = s.pay_match_bonuses;
  game_match_reactions = s.managers;
  game_season_works = finance_services.season_club_step;
  game_lend = s.add_virtual_players;
  game_lend_ahead = s.lend_ahead;
  game_take_back = s.remove_virtual_players;
  game_learn_language = people_services.learn_language;
  game_update_training = match_services.update_player_training;
  game_training_day = game_day_steps.training_daily_update;
  game_people_appearances = people_services.club_appearances;
  game_match_appearances = match_services.club_appearances;
  game_idle_club_players = s.idle_club_players;
  game_close_spells = league_services.player_stats_close_season;
  game_close_club_spell = market_services.close_club_spell;
  cpu_clock_cost = empty_interval_seconds<cpu_seconds>(20000);
  steady_clock_cost = empty_interval_seconds<steady_seconds>(200000);
  match_services.update_player_training = [](STAFF* person) { time_steady(training, [&] { game_update_training(person); }); };
  game_day_steps.training_daily_update = [](const DATE& date) { time_steady(training, [&] { game_training_day(date); }); };
  s.player_stats = [](FIXTURE* f, MATCH_RECORD* r) { time_into(player_statistics, [&] { game_player_stats(f, r); }); };
  s.pay_match_bonuses = [](FIXTURE* f, MATCH_RECORD* r) { time_into(match_bonuses, [&] { game_match_bonuses(f, r); }); };
  s.managers = [](FIXTURE* f, MATCH_RECORD* r) { time_into(match_reactions, [&] { game_match_reactions(f, r); }); };
  finance_services.season_club_step = [](CLUB* club, CLUB_FINANCE* record) {
    const double start = cpu_seconds();
    game_season_works(club, record);
    season_works_seconds += cpu_seconds() - start;
    season_works_days.insert({current_date.year, current_date.day});
  };
  s.add_virtual_players = [](FIXTURE* f, int block, int retry) {
    time_into(temporary_players, [&] { game_lend(f, block, retry); });
  };
  s.remove_virtual_players = [](FIXTURE* f) { time_into(temporary_players, [&] { game_take_back(f); }); };
  s.lend_ahead = [](const CLUB* side, int stage) { time_steady(lend_ahead, [&] { game_lend_ahead(side, stage); }); };
  people_services.learn_language = [](STAFF* person, int language, bool start) {
    time_into(languages, [&] { game_learn_language(person, language, start); });
  };
  people_services.club_appearances = [](const STAFF* person, const CLUB* club) {
    int32_t count = 0;
    time_into(club_appearances, [&] { count = game_people_appearances(person, club); });
    return count;
  };
  s.idle_club_players = [](CLUB* club) {
    int players = 0;
    time_into(idle_club_counts, [&] { players = game_idle_club_players(club); });
    return players;
  };
  match_services.club_appearances = [](const STAFF* person, const CLUB* club) {
    int32_t count = 0;
    time_into(club_appearances, [&] { count = game_match_appearances(person, club); });
    return count;
  };
  if (game_close_spells)
    league_services.player_stats_close_season = [](int group) { time_into(spells_closed, [&] { game_close_spells(group); }); };
  market_services.close_club_spell = [](STAFF* person, int32_t fee, bool exchange, bool free, int32_t to, bool end) {
    time_into(spells_moved, [&] { game_close_club_spell(person, fee, exchange, free, to, end); });
  };
}

// The Evening passes of the clubs' money and of the grounds, each timed the same way.
struct TIMED_DATE_STEP {
  const char* name;
  void (*GAME_DAY_STEPS::*entry)(const DATE&);
  void (*step)(const DATE&);
  double seconds;
};
TIMED_DATE_STEP date_steps[] = {
    {"finance", &GAME_DAY_STEPS::finance_process_day, nullptr, 0},
    {"stadium", &GAME_DAY_STEPS::stadium_process_day, nullptr, 0},
    {"national teams", &GAME_DAY_STEPS::national_teams_process_day, nullptr, 0},
};
constexpr size_t NATIONAL_TEAMS_STEP = 2;

template <int I>
void timed_date(const DATE& date) {
  const double start = cpu_seconds();
  date_steps[I].step(date);
  date_steps[I].seconds += cpu_seconds() - start;
}

template <int... I>
void time_date_steps(std::integer_sequence<int, I...>) {
  ((date_steps[I].step = game_day_steps.*(date_steps[I].entry), game_day_steps.*(date_steps[I].entry) = timed_date<I>),
   ...);
}

// The national teams' pool rebuilds (a scan of the staff, three times a year): one measured
// after the season, and taken off the daily step's line, which then shows the days' own work.
double pool_rebuild_seconds() {
  NATIONAL_TEAMS* teams = current_national_teams;
  if (!teams) return 0;
  const double start = cpu_seconds();
  teams->build_player_pools();
  return cpu_seconds() - start;
}

// The managers' daily pass (reviews, departures and appointments with the vacancies they open).
void (*game_manager_day)() = nullptr;
double manager_seconds = 0;
void timed_manager_day() {
  const double start = cpu_seconds();
  game_manager_day();
  manager_seconds += cpu_seconds() - start;
}

// The vacancies of the season, and the processor time of opening one (the staff scan and the
// rumour's draws), measured after the season on the first active clubs of England.
void print_vacancies() {
  MANAGER_MANAGER* market = current_manager_manager;
  if (!market) return;
  const int64_t season = market->vacancies_opened;
  const size_t moves = market->pending_moves.size();
  int opened = 0;
  const double start = cpu_seconds();
  for (int32_t i = 0; i < db_club_count && opened < 20; ++i) {
    CLUB* club = &db_clubs[i];
    if (club->nation != default_nation || !club->division || club->reputation < 4000) continue;
    market->add_job_vacancy(club, nullptr);
    ++opened;
  }
  const double each = opened > 0 ? 1000.0 * (cpu_seconds() - start) / opened : 0.0;
  market->pending_moves.resize(moves);
  std::printf("vacancies: %lld opened in the season, %.3f ms processor time each\n", static_cast<long long>(season),
              each);
}

// The match days of the season: the slots with matches and their processor time.
int (*game_match_day)(const DATE&, int, int) = nullptr;
double match_day_seconds = 0;
int match_days = 0;

int timed_match_day(const DATE& date, int slot, int show) {
  const double start = cpu_seconds();
  const int played = game_match_day(date, slot, show);
  if (played > 0) {
    match_day_seconds += cpu_seconds() - start;
    ++match_days;
  }
  return played;
}

// The transfer market's step of every time slot, timed.
void (*game_transfer_slot)(const DATE&, int) = nullptr;
double transfer_seconds = 0;

void (*game_contract_slot)(const DATE&, int, int) = nullptr;
double contract_seconds = 0;
// The pass's time on odd days (computer clubs' players valued again) and the count of those days.
double contract_odd_seconds = 0;
int contract_odd_days = 0;
// The Evening's share (its walk over the people) and the people its index passed by.
double contract_evening_seconds = 0;
int64_t contract_passed_by = 0;
// The Evening's walk over the people alone, on odd and even days (the decisions of the slot,
// with the target searches after refused terms, left out), and the walks of each kind.
double contract_walk_seconds[2] = {};
int contract_walks[2] = {};
double contract_walk_start = 0;
bool contract_walk_odd = false;
void time_contract_walk(bool starts) {
  if (starts) {
    contract_walk_start = cpu_seconds();
    return;
  }
  contract_walk_seconds[contract_walk_odd] += cpu_seconds() - contract_walk_start;
  ++contract_walks[contract_walk_odd];
}
void timed_contract_slot(const DATE& date, int slot, int flag) {
  contract_walk_odd = date.day % 2 == 1;
  const double start = cpu_seconds();
  game_contract_slot(date, slot, flag);
  const double spent = cpu_seconds() - start;
  contract_seconds += spent;
  if (date.day % 2 == 1) contract_odd_seconds += spent;
  if (date.day % 2 == 1 && slot == 2) ++contract_odd_days;
  if (slot == 2) contract_evening_seconds += spent;
  if (slot == 2 && current_contract_manager) contract_passed_by += current_contract_manager->passed_by;
}

void timed_transfer_slot(const DATE& date, int slot) {
  const double start = cpu_seconds();
  game_transfer_slot(date, slot);
  transfer_seconds += cpu_seconds() - start;
}

// The competitions' daily steps by class: the processor time and the competitions seen.
struct CLASS_STEPS {
  double seconds = 0;
  std::set<const COMP*> comps;
};
std::map<std::string, CLASS_STEPS> class_steps;
bool (*game_comp_process_day)(COMP*, const DATE&, int) = nullptr;

// The class's own name from the compiler's mangled one: "<length><name>", or for a class in a
// namespace (an unnamed one too) "N<length><name>...E", whose last part is the class.
std::string class_name(const COMP& comp) {
  const std::string mangled = typeid(comp).name();
  size_t at = mangled.size() > 0 && mangled[0] == 'N' ? 1 : 0;
  std::string last = mangled;
  while (at < mangled.size() && mangled[at] >= '0' && mangled[at] <= '9') {
    size_t length = 0;
    while (at < mangled.size() && mangled[at] >= '0' && mangled[at] <= '9') length = length * 10 + size_t(mangled[at++] - '0');
    last = mangled.substr(at, length);
    at += length;
  }
  return last;
}

// The line of a competition's class, its name worked out once a class: the calls that follow
// make no name of their own, so the timed steps allocate nothing the game does not.
CLASS_STEPS& steps_of_class(const COMP& comp) {
  static std::map<const std::type_info*, CLASS_STEPS*> named;
  CLASS_STEPS*& steps = named[&typeid(comp)];
  if (!steps) steps = &class_steps[class_name(comp)];
  return *steps;
}

bool timed_comp_process_day(COMP* comp, const DATE& date, int flag) {
  const double start = cpu_seconds();
  const bool result = game_comp_process_day(comp, date, flag);
  CLASS_STEPS& steps = steps_of_class(*comp);
  steps.seconds += cpu_seconds() - start;
  steps.comps.insert(comp);
  return result;
}

// The idle clubs' matches behind the scenes, the Evening pass after the officials' day marks (the
// run-in does not play it): its processor time and matches (the pass's squad counts, lending and
// after-match steps inside, which their own lines count too).
double simulated_seconds = 0;
int64_t simulated_matches = 0;
void (*game_simulated_day)() = nullptr;

void timed_simulated_day() {
  const double start = cpu_seconds();
  game_simulated_day();
  simulated_seconds += cpu_seconds() - start;
  if (simulated_stats_data) simulated_matches += simulated_stats_data->matches_played();
}

void time_simulated_days() {
  game_simulated_day = game_day_steps.simulated_stats_play_day;
  game_day_steps.simulated_stats_play_day = timed_simulated_day;
}

// The set-up's phases: the new game up to its run-in (the cut, the run-time tables, the people and
// the module rows), the run-in's days (their match days and contract pass apart) and the clubs'
// squad assessment and shortlists that close it. The run-in starts at the first player set-up
// the new game applies.
struct SETUP_PHASES {
  double start = 0, run_in_start = -1, assessment_start = 0;
  double match_days = 0, contracts = 0, assessment = 0;
  int slots = 0;
  int64_t matches = 0;
};
SETUP_PHASES setup_phases;
void (*game_setup_apply)(int) = nullptr;
int (*game_setup_match_day)(const DATE&, int, int) = nullptr;
void (*game_setup_contracts)(const DATE&, int, int) = nullptr;
void (*game_setup_assessment)() = nullptr;

void time_setup_phases() {
  GAME_DAY_STEPS& s = game_day_steps;
  game_setup_apply = s.player_setup_apply;
  game_setup_match_day = s.match_day_play;
  game_setup_contracts = s.contract_process_time_slot;
  game_setup_assessment = s.shortlist_assess_squads;
  s.player_setup_apply = [](int mask) {
    if (setup_phases.run_in_start < 0) setup_phases.run_in_start = cpu_seconds();
    game_setup_apply(mask);
  };
  s.match_day_play = [](const DATE& date, int slot, int show) {
    const double start = cpu_seconds();
    const int64_t quick = match_day_quick_match_count, full = match_day_full_match_count;
    const int played = game_setup_match_day(date, slot, show);
    setup_phases.match_days += cpu_seconds() - start;
    setup_phases.matches += match_day_quick_match_count - quick + match_day_full_match_count - full;
    ++setup_phases.slots;
    return played;
  };
  s.contract_process_time_slot = [](const DATE& date, int slot, int flag) {
    const double start = cpu_seconds();
    game_setup_contracts(date, slot, flag);
    setup_phases.contracts += cpu_seconds() - start;
  };
  s.shortlist_assess_squads = [] {
    setup_phases.assessment_start = cpu_seconds();
    game_setup_assessment();
    setup_phases.assessment = cpu_seconds() - setup_phases.assessment_start;
  };
}

void untime_setup_phases() {
  GAME_DAY_STEPS& s = game_day_steps;
  s.player_setup_apply = game_setup_apply;
  s.match_day_play = game_setup_match_day;
  s.contract_process_time_slot = game_setup_contracts;
  s.shortlist_assess_squads = game_setup_assessment;
}

void print_setup_phases(double load) {
  const SETUP_PHASES& p = setup_phases;
  std::printf("set-up: database load %.2f s, new game to its run-in %.2f s, run-in %.2f s (%d days: match days %.2f s, "
              "%lld matches; contract pass %.2f s), squad assessment and shortlists %.2f s\n",
              load, p.run_in_start - p.start, p.assessment_start - p.run_in_start, p.slots / 3, p.match_days,
              static_cast<long long>(p.matches), p.contracts, p.assessment);
}

// Every nation in the background, England in the foreground as the default nation.
bool select_nations() {
  const int32_t england = named_index::ENGLAND;
  if (england < 0 || england >= db_nation_count) return false;
  for (int32_t n = 0; n < db_nation_count; ++n) db_nations[n].flags = 1;
  db_nations[england].flags = 2;
  default_nation = &db_nations[england];
  return true;
}

// One speed aim and whether this run met it: a figure in processor time against its most.
bool print_aim(const char* what, double value, double most, const char* unit) {
  const bool met = value <= most;
  std::printf("aim: %s %.2f %s or less: %.2f %s, %s\n", what, most, unit, value, unit, met ? "met" : "not met");
  return met;
}

// The season's speed aims: the set-up, a whole season's days (only when the run played them all)
// and the contract pass's day.
void print_aims(double setup, double season, int days, bool whole_season, double contract_seconds) {
  int aims = 0, met = 0;
  auto aim = [&](const char* what, double value, double most, const char* unit) {
    ++aims;
    met += print_aim(what, value, most, unit) ? 1 : 0;
  };
  aim("the set-up in", setup, 1.5, "s");
  if (whole_season) aim("a season's days in", season, 12.0, "s");
  if (days > 0) aim("the contract pass in", 1000.0 * contract_seconds / days, 2.0, "ms a day");
  std::printf("aims: %d of %d met\n", met, aims);
}

// Whether the season played ran until England's group turned it (not cut short by KZ_BENCH_DAYS).
bool season_turned = false;

// Plays until England's group has turned its season; the days played and the fixtures.
int play_season(int64_t* fixtures) {
  const int entry = key_nation_find_entry(default_nation);
  const int turn_day = entry < 0 ? -1 : key_nation_table[entry].turn_day;
  game_match_day = game_day_steps.match_day_play;
  game_day_steps.match_day_play = timed_match_day;
  game_transfer_slot = game_day_steps.transfer_process_time_slot;
  game_day_steps.transfer_process_time_slot = timed_transfer_slot;
  game_contract_slot = game_day_steps.contract_process_time_slot;
  game_day_steps.contract_process_time_slot = timed_contract_slot;
  game_manager_day = game_day_steps.manager_process_day;
  game_day_steps.manager_process_day = timed_manager_day;
  game_comp_process_day = game_day_steps.comp_process_day;
  game_day_steps.comp_process_day = timed_comp_process_day;
  // KZ_BENCH_DAYS=N: stop after N days (a quicker look at the daily passes).
  const char* days_text = platform::get_env("KZ_BENCH_DAYS");
  const int day_limit = days_text && std::atoi(days_text) > 0 ? std::min(std::atoi(days_text), DAY_LIMIT) : DAY_LIMIT;
  GAME_LOOP_STATE state;
  game_loop_begin(state);
  int slots = 0;
  bool turned = false;
  for (; !turned && slots < day_limit * 3; ++slots) {
    const DATE date = current_date;
    const int slot = time_of_day;
    game_loop_pass(state, go_on);
    *fixtures += state.fixtures_played;
    turned = slot == 2 && date.day == turn_day && slots > 3;
  }
  season_turned = turned;
  game_day_steps.match_day_play = game_match_day;
  game_day_steps.transfer_process_time_slot = game_transfer_slot;
  game_day_steps.contract_process_time_slot = game_contract_slot;
  game_day_steps.manager_process_day = game_manager_day;
  game_day_steps.comp_process_day = game_comp_process_day;
  return slots / 3;
}

// The folder of the full sample world to play: KZ_BENCH_WORLD's when set, else one made now. The
// game's set-up runs in a process that made no world, and making one leaves the heap as the set-up
// would never find it: so the bench makes the world, then starts itself afresh on it, and the new
// process removes the world at its end. Empty when the world cannot be made.
std::string world_folder(bool& made_here) {
  const char* given = platform::get_env("KZ_BENCH_WORLD");
  made_here = platform::env_switch_on("KZ_BENCH_WORLD_MADE");
  if (given && given[0]) return given;
  std::string root = platform::make_temp_folder("kzbench-season-");
  std::string error;
  if (root.empty() || !world::world_generate({world::WORLD_FULL, 2001}, root, error)) {
    std::printf("sample world: %s\n", error.empty() ? "no folder for it" : error.c_str());
    if (!root.empty()) platform::remove_tree(root);
    return {};
  }
  made_here = true;
  // Under valgrind (its preload named in LD_PRELOAD) the program cannot start itself afresh: it
  // plays on in this process.
  const char* preload = platform::get_env("LD_PRELOAD");
  if (preload && std::strstr(preload, "vgpreload")) return root;
  platform::set_env("KZ_BENCH_WORLD", root.c_str());
  platform::set_env("KZ_BENCH_WORLD_MADE", "1");
  std::fflush(stdout);
  platform::restart_process();
  return root;  // the restart failed: the set-up runs on in this process
}

}  // namespace

int main(int argc, char** argv) {
  message_box_set_headless(true);
  platform::remember_command_line(argc, argv);
  bool made_here = false;
  const std::string root = world_folder(made_here);
  const std::string& data = root;
  const std::string work = root.empty() ? std::string() : platform::make_temp_folder("kzbench-season-work-");
  if (root.empty() || work.empty()) {
    if (made_here) platform::remove_tree(root);
    return 1;
  }
  // The commentary comes from the build's data folder, the world from its own.
  platform::set_env("KZ3_DATA", KZ_GAME_DATA_FOLDER);
  MATCH_EVENT_HANDLER::read_config();
  platform::set_env("KZ3_DATA", data.c_str());
  platform::set_env("KZ3_TACTICS", data.c_str());
  platform::set_env("KZ3_TEMP", work.c_str());
  current_date = DATE::from_day_month_year(1, 0, 2001);
  // The game, the world and the working folder go when the run ends.
  auto finish = [&] {
    free_game(1);
    platform::remove_tree(work);
    if (made_here) platform::remove_tree(root);
    return 0;
  };
  const double setup_start = cpu_seconds();
  time_setup_phases();
  const bool loaded = database_load_from_folder(data.c_str());
  setup_phases.start = cpu_seconds();
  if (!loaded || !select_nations() || new_game(0) != 1) {
    std::printf("the full sample world did not make a game\n");
    finish();
    return 1;
  }
  const double setup = cpu_seconds() - setup_start;
  untime_setup_phases();
  // KZ_BENCH_SETUP_ONLY=1: stop after the set-up (for a profile of it alone).
  const char* setup_only = platform::get_env("KZ_BENCH_SETUP_ONLY");
  if (setup_only && setup_only[0] == '1') {
    std::printf("set-up (database load and new game): %.2f s processor time\n", setup);
    print_setup_phases(setup_phases.start - setup_start);
    print_aims(setup, 0, 0, false, 0);
    return finish();
  }
  // KZ_BENCH_CONTRACT_CHECK=1: the contract pass's index is checked all season (slower, not timed).
  const char* check = platform::get_env("KZ_BENCH_CONTRACT_CHECK");
  if (check && check[0] == '1' && current_contract_manager) current_contract_manager->check_index = true;
  if (current_contract_manager) current_contract_manager->walk_told = time_contract_walk;
  int64_t fixtures = 0;
  time_people_steps(std::make_integer_sequence<int, std::size(people_steps)>{});
  time_injuries_and_bans();
  time_careers();
  time_shortlists();
  time_services();
  time_planning();
  time_media();
  time_simulated_days();
  const int64_t stand_ins_before = match_day_stand_in_count;
  const int64_t quick_before = match_day_quick_match_count, full_before = match_day_full_match_count;
  time_date_steps(std::make_integer_sequence<int, std::size(date_steps)>{});
  const int64_t rebuilds_before = current_national_teams ? current_national_teams->pool_rebuilds : 0;
  const double season_start = cpu_seconds();
  const int days = play_season(&fixtures);
  const double season = cpu_seconds() - season_start;
  std::printf("set-up (database load and new game): %.2f s processor time\n", setup);
  print_setup_phases(setup_phases.start - setup_start);
  std::printf("season: %d days, %.2f ms processor time a day, %lld fixtures played, %lld left to the stand-in\n", days,
              days > 0 ? 1000.0 * season / days : 0.0, static_cast<long long>(fixtures),
              static_cast<long long>(match_day_stand_in_count - stand_ins_before));
  std::printf("matches: %lld quick, %lld full\n", static_cast<long long>(match_day_quick_match_count - quick_before),
              static_cast<long long>(match_day_full_match_count - full_before));
  for (const TIMED_STEP& step : people_steps)
    std::printf("%s: %.3f ms processor time a day\n", step.name, days > 0 ? 1000.0 * step.seconds / days : 0.0);
  const double media = people_steps[MEDIA_EXPIRY_STEP].seconds + people_steps[MEDIA_RUMOURS_STEP].seconds +
                       service_seconds(media_stories);
  std::printf("media: %.3f ms processor time a day (expiry, rumours and %lld stories asked for)\n",
              days > 0 ? 1000.0 * media / days : 0.0, static_cast<long long>(media_stories.calls));
  std::printf("careers: %.3f ms processor time a day\n", days > 0 ? 1000.0 * careers_seconds / days : 0.0);
  std::printf("shortlist tables: %.3f ms processor time a day\n", days > 0 ? 1000.0 * shortlist_seconds / days : 0.0);
  std::printf("transfer planning: %.3f ms processor time a day\n", days > 0 ? 1000.0 * market_planning_seconds / days : 0.0);
  std::printf("interested clubs: %lld calls, %.3f ms processor time a day\n", static_cast<long long>(interest_calls),
              days > 0 ? 1000.0 * interest_seconds / days : 0.0);
  std::printf("careers, coach hand-out (staff scans): %.3f ms processor time a day\n",
              days > 0 ? 1000.0 * coach_seconds / days : 0.0);
  std::printf("careers, managers' posts handed to the job market: %.3f ms processor time a day\n",
              days > 0 ? 1000.0 * job_market_seconds / days : 0.0);
  std::printf("careers: retirement days %.3f, planning %.3f, new players %.3f ms processor time a day\n",
              days > 0 ? 1000.0 * retire_seconds / days : 0.0, days > 0 ? 1000.0 * planning_seconds / days : 0.0,
              days > 0 ? 1000.0 * (careers_seconds - retire_seconds - planning_seconds) / days : 0.0);
  std::printf("injuries: %.3f ms processor time a day\n", 1000.0 * injury_seconds_a_day(days));
  std::printf("bans: %.3f ms processor time a day\n", days > 0 ? 1000.0 * bans_seconds / days : 0.0);
  const int64_t rebuilds = current_national_teams ? current_national_teams->pool_rebuilds - rebuilds_before : 0;
  const double rebuild = pool_rebuild_seconds();
  date_steps[NATIONAL_TEAMS_STEP].seconds -= static_cast<double>(rebuilds) * rebuild;
  for (const TIMED_DATE_STEP& step : date_steps)
    std::printf("%s: %.3f ms processor time a day\n", step.name, days > 0 ? 1000.0 * step.seconds / days : 0.0);
  std::printf("national teams' pool rebuilds: %lld in the season, %.2f ms processor time each\n",
              static_cast<long long>(rebuilds), 1000.0 * rebuild);
  std::printf("transfer market slots: %.3f ms processor time a day\n", days > 0 ? 1000.0 * transfer_seconds / days : 0.0);
  std::printf("contract pass: %.3f ms processor time a day\n", days > 0 ? 1000.0 * contract_seconds / days : 0.0);
  const int even_days = days - contract_odd_days;
  std::printf("contract pass by day: %.3f ms an even day, %.3f ms an odd day\n",
              even_days > 0 ? 1000.0 * (contract_seconds - contract_odd_seconds) / even_days : 0.0,
              contract_odd_days > 0 ? 1000.0 * contract_odd_seconds / contract_odd_days : 0.0);
  std::printf("contract pass, Evening slot: %.3f ms a day; %lld people passed by an Evening of %d\n",
              days > 0 ? 1000.0 * contract_evening_seconds / days : 0.0,
              static_cast<long long>(days > 0 ? contract_passed_by / days : 0), db_staff_count);
  auto walk_ms = [](int odd) {
    return contract_walks[odd] > 0 ? 1000.0 * contract_walk_seconds[odd] / contract_walks[odd] : 0.0;
  };
  std::printf("contract pass, Evening walk: %.3f ms an odd day, %.3f ms an even day, %.3f ms a day\n", walk_ms(1),
              walk_ms(0), days > 0 ? 1000.0 * (contract_walk_seconds[0] + contract_walk_seconds[1]) / days : 0.0);
  if (current_contract_manager && current_contract_manager->check_index)
    std::printf("contract index check: %lld disagreements\n", static_cast<long long>(current_contract_manager->index_mismatches));
  std::printf("managers: %.3f ms processor time a day\n", days > 0 ? 1000.0 * manager_seconds / days : 0.0);
  print_vacancies();
  for (const auto& [name, steps] : class_steps) {
    const double per_day = days > 0 ? 1000.0 * steps.seconds / days : 0.0;
    const size_t count = steps.comps.size();
    std::printf("competition daily steps, %s: %.3f ms processor time a day (%zu competitions, %.4f ms each)\n",
                name.c_str(), per_day, count, count > 0 ? per_day / static_cast<double>(count) : 0.0);
  }
  const double asks_ahead = steady_service_seconds(lend_ahead);
  std::printf("%s: %.3f ms a day by the steady clock (%lld calls), in the temporary players' line below\n",
              lend_ahead.name, days > 0 ? 1000.0 * asks_ahead / days : 0.0, static_cast<long long>(lend_ahead.calls));
  temporary_players.seconds += asks_ahead;
  for (const TIMED_SERVICE* service : {&player_statistics, &temporary_players, &match_bonuses})
    std::printf("%s: %.3f ms processor time a match day, %.3f ms a day (%lld calls)\n", service->name,
                match_days > 0 ? 1000.0 * service_seconds(*service) / match_days : 0.0,
                days > 0 ? 1000.0 * service_seconds(*service) / days : 0.0, static_cast<long long>(service->calls));
  std::printf("match reactions: %.4f ms processor time a played match (%lld matches)\n",
              match_reactions.calls > 0 ? 1000.0 * service_seconds(match_reactions) / match_reactions.calls : 0.0,
              static_cast<long long>(match_reactions.calls));
  std::printf("season works: %.3f ms processor time on each of %zu days\n",
              season_works_days.empty() ? 0.0 : 1000.0 * season_works_seconds / season_works_days.size(),
              season_works_days.size());
  std::printf("%s: %.3f ms processor time a day\n", languages.name,
              days > 0 ? 1000.0 * service_seconds(languages) / days : 0.0);
  for (const TIMED_SERVICE* service : {&club_appearances, &idle_club_counts})
    std::printf("%s: %.3f ms processor time a day (%lld calls)\n", service->name,
                days > 0 ? 1000.0 * service_seconds(*service) / days : 0.0, static_cast<long long>(service->calls));
  std::printf("%s: %.3f ms processor time a day (%lld calls)\n", spells_moved.name,
              days > 0 ? 1000.0 * service_seconds(spells_moved) / days : 0.0, static_cast<long long>(spells_moved.calls));
  std::printf("%s: %lld in the season, %.3f ms processor time each\n", spells_closed.name,
              static_cast<long long>(spells_closed.calls),
              spells_closed.calls > 0 ? 1000.0 * service_seconds(spells_closed) / static_cast<double>(spells_closed.calls) : 0.0);
  const double training_seconds = steady_service_seconds(training);
  std::printf("%s: %.3f ms a day by the steady clock (%lld calls, %.3f us of readings a pair taken off)\n",
              training.name, days > 0 ? 1000.0 * training_seconds / days : 0.0,
              static_cast<long long>(training.calls), 1e6 * steady_clock_cost);
  std::printf("processor clock readings taken off every line: %.2f us each\n", 1e6 * cpu_clock_cost);
  std::printf("simulated statistics: %.3f ms processor time a day (%lld matches)\n",
              days > 0 ? 1000.0 * simulated_seconds / days : 0.0, static_cast<long long>(simulated_matches));
  std::printf("match days: %d time slots with matches, %.2f ms processor time each\n", match_days,
              match_days > 0 ? 1000.0 * match_day_seconds / match_days : 0.0);
  std::printf("peak memory: %.1f MB\n", static_cast<double>(platform::peak_process_memory_bytes()) / (1024.0 * 1024.0));
  print_aims(setup, season, days, season_turned, contract_seconds);
  return finish();
}
