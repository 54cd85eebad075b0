// The headless run: days played without managers or screens, each slot's results printed (those played
// in full mode marked), the default nation's cups and divisions after the season turn, and the game
// saved when asked.
#include "code/game/headless_run.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "code/careers/virtual_staff.h"
#include "code/club/finance_report.h"
#include "code/comp/fixture.h"
#include "code/comp/comp_util.h"
#include "code/comp/cup.h"
#include "code/comp/friendly.h"
#include "code/comp/key_nation.h"
#include "code/comp/league.h"
#include "code/comp/tableless.h"
#include "code/database/club_names.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/people_names.h"
#include "code/fitness/discipline_manager.h"
#include "code/fitness/injury_manager.h"
#include "code/game/loop.h"
#include "code/game/save.h"
#include "code/game/human_stop.h"
#include "code/jobs/job_market.h"
#include "code/news/news.h"
#include "code/news/news_text.h"
#include "framework/comp_text.h"
#include "code/match_day/match_day.h"
#include "code/media/media_manager.h"
#include "code/match_stats/match_record.h"
#include "code/national/national_teams.h"
#include "code/game/start_arguments.h"
#include "code/transfers/market_records.h"
#include "code/transfers/observer.h"
#include "code/absences/conduct.h"
#include "code/fines/fine_manager.h"
#include "code/retirements/player_regen.h"
#include "code/training/training_manager.h"
#include "framework/game_entry.h"
#include "framework/zipdir.h"
#include "platform/text_encoding.h"

namespace {
constexpr int SEASON_DAY_LIMIT = 2 * 366;

// The game's texts are Windows-1252: the run prints them as UTF-8, as the message boxes do.
[[gnu::format(printf, 1, 2)]] void print(const char* format, ...) {
  char text[1000];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  std::fputs(platform::cp1252_to_utf8(text).c_str(), stdout);
}

// The word after "-autoplay" in the command line; empty when absent.
std::string autoplay_word() {
  const size_t at = command_line.find("-autoplay");
  if (at == std::string::npos) return "";
  size_t p = at + 9;
  while (p < command_line.size() && command_line[p] == ' ') ++p;
  const size_t end = command_line.find(' ', p);
  return command_line.substr(p, end == std::string::npos ? std::string::npos : end - p);
}

// The reserve matches and 'B' and Under-21 internationals played, and the friendlies (matches
// and tournaments), counted apart from the fixtures of the competitions with tables.
int64_t tableless_played = 0;
int64_t friendlies_played = 0;

// A result line; a match played in full mode (every move played out, as a watched match is) is
// marked "[full]", the others were played quick.
void print_result(const FIXTURE& f, const MATCH_RECORD* record) {
  const char* home = f.home ? f.home->name : "?";
  const char* away = f.away ? f.away->name : "?";
  if (f.home_goals == FIXTURE_POSTPONED || f.home_goals == FIXTURE_ABANDONED) {
    print("  %s v %s %s\n", home, away, f.home_goals == FIXTURE_POSTPONED ? "postponed" : "abandoned");
    return;
  }
  print("  %s %d-%d %s", home, f.home_goals, f.away_goals, away);
  if (f.home_penalties != FIXTURE_NOT_PLAYED) print(" (%d-%d pens)", f.home_penalties, f.away_penalties);
  if (record && record->mode == 0) print(" [full]");
  if (comp_is_tableless(f.comp)) {
    print(" (%s)", f.comp->name);
    ++tableless_played;
  } else if (FRIENDLY::is_friendly_comp(f.comp)) {
    print(" (%s)", f.comp->name);
    ++friendlies_played;
  }
  print("\n");
}

// A weekly or news stop would wait for managers that a headless run has not: it goes on, unless
// space is short, which ends the run.
bool headless_stop(GAME_LOOP_STATE&) { return !human_stop_space_low(); }

// The turn day of the default nation's group, or -1 when it has none.
int season_turn_day() {
  const int entry = key_nation_find_entry(key_nation_default_nation());
  return entry < 0 ? -1 : key_nation_table[entry].turn_day;
}

// The season of the default nation's group as its first competition counts it (0 without one): a
// game that starts in the weeks before the turn day meets a turn before its first season, which
// changes nothing, so a season is played once this has moved on.
int16_t group_season() {
  const int entry = key_nation_find_entry(key_nation_default_nation());
  if (entry < 0) return 0;
  const KEY_NATION& group = key_nation_table[entry];
  for (int32_t c = 0; group.comps && c < group.comp_count; ++c)
    if (group.comps[c]) return group.comps[c]->season;
  return 0;
}

// A cup after the turn: its season, clubs and last season's winner.
void print_cup(const CUP& cup) {
  char season[20];
  key_nation_comp_season_text(0, cup.comp_record, season, sizeof season);
  const CLUB* winner = comp_history_find(cup.comp_record, 0);
  print("%s %s: %d clubs, last season's winner %s\n", cup.comp_record->name, season, cup.team_count,
              winner ? winner->name : "none");
}

// Each division of the default nation's group after the turn: its season, clubs and the clubs that
// came up or went down.
void print_divisions() {
  const int entry = key_nation_find_entry(key_nation_default_nation());
  if (entry < 0) return;
  const KEY_NATION& group = key_nation_table[entry];
  for (int32_t c = 0; group.comps && c < group.comp_count; ++c) {
    if (const CUP* cup = cup_cast(group.comps[c]); cup && cup->comp_record) {
      print_cup(*cup);
      continue;
    }
    LEAGUE* league = league_cast(group.comps[c]);
    if (!league || !league->comp_record) continue;
    char season[20];
    key_nation_comp_season_text(0, league->comp_record, season, sizeof season);
    const CLUB* winner = comp_history_find(league->comp_record, 0);
    print("%s %s: %d clubs, last season's winner %s\n", league->comp_record->name, season, league->team_count,
                winner ? winner->name : "none");
    for (int i = 0; i < league->team_count; ++i) {
      const CLUB* club = league->table[i].club;
      if (club && club->last_division && club->last_division != league->comp_record)
        print("  new: %s (from %s)\n", club->name, club->last_division->name);
    }
  }
}

// The market's events of the run by kind; those that concern a club of the default nation are
// printed as they happen.
int64_t market_events[MARKET_EVENT_KINDS] = {};

const CLUB* club_at(int32_t id) { return id >= 0 && id < db_club_count ? &db_clubs[id] : nullptr; }
const char* club_name(int32_t id) {
  const CLUB* club = club_at(id);
  return club ? club->name : "no club";
}
bool in_foreground(int32_t club_id) {
  const CLUB* club = club_at(club_id);
  return club && club->nation && club->nation == key_nation_default_nation();
}

// A contract the person accepted: "Contract: <player> signs with <club> until <date>, <wage> a week".
void print_contract_signing(const MARKET_EVENT& e) {
  char person[NAME_BUFFER_MINIMUM] = "?";
  if (e.person_id >= 0 && e.person_id < db_staff_count) staff_name(&db_staff[e.person_id], person, sizeof person, 1);
  char until[64] = "";
  DATE::from_day_of_year(e.end_day, e.end_year).format_short(until, sizeof until, 255);
  print("  Contract: %s signs with %s until %s, %d a week\n", person, club_name(e.to_club), until, e.fee);
}

// The money of the run's deals between clubs (fees, instalments, clauses): what clubs paid and
// what clubs received, which match unless a payer or payee has no finance record; and what
// released people were paid.
int64_t fees_paid = 0, fees_received = 0, compensation_paid = 0;

void count_payment(const MARKET_EVENT& e) {
  if (e.reason == MONEY_SIGNING_FEE) return;
  if (e.reason == MONEY_COMPENSATION) {
    compensation_paid += e.fee;
    return;
  }
  if (e.from_club >= 0) fees_paid += e.fee;
  if (e.to_club >= 0) fees_received += e.fee;
}

// "Transfer: <player> <from> -> <to>, <fee> (loan/free/exchange)", or a release.
void print_move(const MARKET_EVENT& e, const char* person) {
  if (e.kind == MARKET_RELEASE) {
    print("  Released: %s by %s\n", person, club_name(e.from_club));
    return;
  }
  const char* how = e.reason == PAST_LOAN ? " (loan)" : e.reason == PAST_CONTRACT_END ? " (free)"
                    : e.reason == PAST_EXCHANGE ? " (exchange)" : "";
  print("  Transfer: %s %s -> %s, %d%s\n", person, club_name(e.from_club), club_name(e.to_club), e.fee, how);
}

void print_market_event(const MARKET_EVENT& e) {
  if (e.kind == MARKET_PAYMENT) {
    ++market_events[e.kind];
    count_payment(e);
    return;
  }
  // Contracts are counted for the foreground nation's clubs alone; only the signings of contract
  // offers are printed one by one.
  if (e.kind >= MARKET_CONTRACT_MADE) {
    if (!in_foreground(e.from_club)) return;
    ++market_events[e.kind];
    if (e.kind == MARKET_CONTRACT_SIGNED) print_contract_signing(e);
    return;
  }
  ++market_events[e.kind];
  if (!in_foreground(e.from_club) && !in_foreground(e.to_club)) return;
  char person[NAME_BUFFER_MINIMUM] = "?";
  if (e.person_id >= 0 && e.person_id < db_staff_count) staff_name(&db_staff[e.person_id], person, sizeof person, 1);
  switch (e.kind) {
    case MARKET_OFFER_STORED:
      print("  %s: %s for %s (%s), %d\n", e.loan ? "Loan request" : "Bid", club_name(e.to_club), person,
                  club_name(e.from_club), e.fee);
      break;
    case MARKET_OFFER_DECIDED:
      print("  Decided (state %d): %s for %s (%s)\n", e.state, club_name(e.to_club), person, club_name(e.from_club));
      break;
    case MARKET_MOVE:
    case MARKET_RELEASE:
      print_move(e, person);
      break;
    default:
      print("  Signed: %s by %s\n", person, club_name(e.to_club));
      break;
  }
}

void print_market_count() {
  print("Transfer market: %lld offers made, %lld decisions, %lld moves, %lld releases, %lld signings\n",
              static_cast<long long>(market_events[MARKET_OFFER_STORED]),
              static_cast<long long>(market_events[MARKET_OFFER_DECIDED]), static_cast<long long>(market_events[MARKET_MOVE]),
              static_cast<long long>(market_events[MARKET_RELEASE]), static_cast<long long>(market_events[MARKET_SIGNING]));
  print("Transfer money: fees paid %lld, received %lld; released people paid %lld\n", static_cast<long long>(fees_paid),
        static_cast<long long>(fees_received), static_cast<long long>(compensation_paid));
  std::printf("Contracts: %lld made, %lld turned rolling, %lld ended\n",
              static_cast<long long>(market_events[MARKET_CONTRACT_MADE]),
              static_cast<long long>(market_events[MARKET_CONTRACT_ROLLING]),
              static_cast<long long>(market_events[MARKET_CONTRACT_ENDED]));
  std::printf("Contract offers: %lld signed, %lld refused\n", static_cast<long long>(market_events[MARKET_CONTRACT_SIGNED]),
              static_cast<long long>(market_events[MARKET_CONTRACT_REFUSED]));
}

// The foreground nation's managers sacked, resigned and appointed, printed as they happen.
int64_t job_moves[JOB_EVENT_KINDS] = {};

void print_job_event(const JOB_EVENT& e) {
  if (!in_foreground(e.club)) return;
  ++job_moves[e.kind];
  char person[NAME_BUFFER_MINIMUM] = "?";
  if (e.person >= 0 && e.person < db_staff_count) staff_name(&db_staff[e.person], person, sizeof person, 1);
  static constexpr const char* WORDS[] = {"Sacked", "Resigned", "Left", "Appointed"};
  print("  %s: %s, manager of %s\n", WORDS[e.kind], person, club_name(e.club));
}

void print_job_count() {
  print("Managers: %lld sacked, %lld resigned, %lld appointed\n", static_cast<long long>(job_moves[JOB_SACKED]),
        static_cast<long long>(job_moves[JOB_RESIGNED]), static_cast<long long>(job_moves[JOB_APPOINTED]));
}

// The foreground nation's ground works and dividends of the season's end, as they are paid.
int64_t works_count = 0, works_money = 0, dividends_count = 0, dividends_money = 0;

void print_season_works(const CLUB* club, int kind, int64_t amount, int64_t value) {
  if (!club || !in_foreground(club->id)) return;
  static constexpr const char* WORDS[] = {"ground bought",   "safety work",       "training facilities to level",
                                          "under-soil heating", "retractable roof", "seated places added",
                                          "standing places added", "standing places seated", "ground criteria met, places",
                                          "dividend"};
  if (kind == SEASON_WORKS_DIVIDEND) {
    ++dividends_count;
    dividends_money += amount;
    print("  Dividend: %s pays %lld\n", club->name, static_cast<long long>(amount));
    return;
  }
  ++works_count;
  works_money += amount;
  const bool valued = kind == SEASON_WORKS_TRAINING || kind == SEASON_WORKS_ENLARGED || kind == SEASON_WORKS_STANDING ||
                      kind == SEASON_WORKS_SEATS || kind == SEASON_WORKS_GROUND_CRITERIA;
  if (valued)
    print("  Ground works: %s, %s %lld, costing %lld\n", club->name, WORDS[kind], static_cast<long long>(value),
          static_cast<long long>(amount));
  else
    print("  Ground works: %s, %s, costing %lld\n", club->name, WORDS[kind], static_cast<long long>(amount));
}

void print_season_works_count() {
  print("Ground works: %lld paid, %lld in all; dividends: %lld paid, %lld in all\n", static_cast<long long>(works_count),
        static_cast<long long>(works_money), static_cast<long long>(dividends_count),
        static_cast<long long>(dividends_money));
}

// The headline of every news item a human manager (on holiday) receives.
void print_headline(const NEWS_ITEM& item, STAFF* manager) {
  COMP_TEXT text;
  if (news_text(&item, manager, &text, 0, 1) && text.text()) print("  News: %s\n", text.text());
}

// The human managers who play on holiday (an auto set-up's ON_HOLIDAY=YES), as the run starts.
void print_holiday_managers() {
  for (int h = 0; h < DB_HUMAN_MANAGERS; ++h) {
    STAFF* manager = human_manager_record(h);
    if (!manager || manager->record_state == 0) continue;
    char name[NAME_BUFFER_MINIMUM] = "?";
    staff_name(manager, name, sizeof name, 1);
    print("On holiday: %s, manager of %s\n", name, manager->club ? manager->club->name : "no club");
  }
}

void print_slot(const DATE& date, int slot, int played) {
  char text[100];
  date.format_short_with_weekday(text, sizeof text, static_cast<uint8_t>(slot));
  print("%s: %d fixture%s played\n", text, played, played == 1 ? "" : "s");
}
// -save <file>: the game as it stands after the days played, as a saved game.
int save_after_play(const std::string& path) {
  char date[100];
  current_date.format_short_with_weekday(date, sizeof date, time_of_day);
  if (save_game_data(path.c_str(), ZIP_TYPE_SAVED_GAME)) {
    std::printf("Saved on %s to %s\n", platform::cp1252_to_utf8(date).c_str(), path.c_str());
    return 0;
  }
  std::printf("The game could not be saved to %s\n", path.c_str());  // the path as typed
  return 1;
}
// A side left short of players after the temporary players' second try, as it happens.
void print_short_side(const CLUB& side, int players) {
  print("  Short side: %s with %d players\n", side.name, players);
}

// The fixtures given the stand-in's result (a side below eleven players) during the run.
void print_stand_ins(int64_t before) {
  print("Stand-in results: %lld\n", static_cast<long long>(match_day_stand_in_count - before));
}

// The foreground nation's players out injured and banned as the run ends.
void print_injuries_and_bans() {
  const NATION* nation = key_nation_default_nation();
  const char* name = nation ? nation->name : "the world";
  if (injury_manager) {
    int count = 0, longest = 0;
    injury_manager->count_injuries(nation, &count, &longest);
    print("Injuries in %s: %d (longest %d days)\n", name, count, longest);
  }
  if (discipline_manager) {
    int count = 0, matches = 0;
    discipline_manager->count_bans(nation, &count, &matches);
    print("Bans in %s: %d (%d matches to serve)\n", name, count, matches);
  }
  if (training_manager) {
    const TRAINING_SUMMARY t = training_manager->summarise(nation);
    print("Training in %s: %d of %d clubs, %d players trained (levels %d up, %d down), week %d\n", name,
          t.clubs_trained, t.clubs, t.players_trained, t.levels_raised, t.levels_lowered, training_manager->week());
  }
}

// The foreground nation's careers: each event counted, the people in the game before and after.
int64_t career_events[CAREER_EVENT_KINDS] = {};

// The foreground nation's retirements and new players are printed as they happen.
void count_career_event(CAREER_EVENT_KIND kind, const STAFF* person, const CLUB* club) {
  const NATION* nation = key_nation_default_nation();
  if (!(club ? club->nation == nation : person && person->nation == nation)) return;
  ++career_events[kind];
  char name[NAME_BUFFER_MINIMUM] = "?";
  if (person) staff_name(person, name, sizeof name, 1);
  if (kind == CAREER_RETIREMENT_ANNOUNCED) {
    print("  Announces retirement: %s\n", name);
  } else if (kind == CAREER_RETIRED) {
    const bool announced = PLAYER_REGEN::get_retirement_state(person) == RETIREMENT_ANNOUNCED;
    print("  Retires: %s, %s\n", name, announced ? "announced" : "at once");
  } else if (kind == CAREER_NEW_PLAYER && person) {
    print("  New player: %s, %d\n", name, person->age);
  } else if (kind == CAREER_PROMOTED && club) {
    print("  Promoted: %s to %s\n", name, club->name);
  }
}

// The foreground nation's warnings and fines as they are decided, and their counts.
int64_t fines_given[2] = {};  // undeserved, deserved

void print_fine(const STAFF* player, const CLUB* club, int level, int reason, bool accepted) {
  if (!club || club->nation != key_nation_default_nation()) return;
  ++fines_given[accepted ? 1 : 0];
  char name[NAME_BUFFER_MINIMUM] = "?";
  staff_name(player, name, sizeof name, 1);
  char why[50];
  fine_reason_text(reason, why, sizeof why, true);
  static constexpr const char* LEVELS[] = {"an official warning", "a week's fine", "a two weeks' fine"};
  print("  Fined: %s (%s), %s for %s, %s\n", name, club->name, LEVELS[level - 1], why,
        accepted ? "accepted" : "resented");
}

// Everyone in the game: the people with a playing or a non-playing record and the retirees
// waiting to come back as new players (the human managers and the free spare records apart).
int32_t people_in_game() {
  int32_t count = 0;
  for (int32_t i = 0; i < db_staff_count - 16; ++i) {
    const STAFF& s = db_staff[i];
    if (s.player || s.non_player || PLAYER_REGEN::get_retirement_state(&s) == RETIREMENT_WAITING) ++count;
  }
  return count;
}

void print_careers(int32_t people_before) {
  const NATION* nation = key_nation_default_nation();
  const char* name = nation ? nation->name : "the world";
  const auto n = [](CAREER_EVENT_KIND kind) { return static_cast<long long>(career_events[kind]); };
  print("Absences in %s: %lld absent without leave, %lld missed training\n", name, n(CAREER_AWOL),
        n(CAREER_MISSED_TRAINING));
  print("Disputes in %s: %lld filed, %lld upheld\n", name, n(CAREER_DISPUTE), n(CAREER_DISPUTE_UPHELD));
  print("Fines in %s: %lld accepted, %lld resented\n", name, static_cast<long long>(fines_given[1]),
        static_cast<long long>(fines_given[0]));
  print("Careers in %s: %lld retirements announced, %lld retired, %lld new players, %lld youth promotions\n", name,
        n(CAREER_RETIREMENT_ANNOUNCED), n(CAREER_RETIRED), n(CAREER_NEW_PLAYER), n(CAREER_PROMOTED));
  print("People: %d before, %d after\n", people_before, people_in_game());
}

// The foreground nation's squads as they are picked, its clubs' fixtures moved for international
// duty, and at the end the caps won and the squads in force.
bool foreground_side(const CLUB* side) { return side && side->nation && side->nation == key_nation_default_nation(); }

void print_squad_picked(const CLUB* side, int level, const FIXTURE* fixture) {
  if (!foreground_side(side)) return;
  static constexpr const char* LEVELS[] = {"squad", "'B' squad", "Under 21 squad"};
  char date[100] = "";
  if (fixture) fixture_date(*fixture).format_short(date, sizeof date, 255);
  print("  National %s picked: %s, %d players%s%s\n", LEVELS[level], side->name,
        club_count_squad(side, NATIONAL_TEAMS::level_bit(level), false), fixture ? " for " : "", date);
}

void print_fixtures_moved(const CLUB* club, const DATE& date) {
  if (!in_foreground(club->id)) return;
  char text[100];
  date.format_short(text, sizeof text, 255);
  print("  Fixtures moved for international duty: %s around %s\n", club->name, text);
}

// The press's count: the clubs' interest in players it heard of and the transfer rumours it wrote.
struct PRESS_COUNTS {
  int64_t interests = 0, rumours = 0;
};
PRESS_COUNTS press_counts() {
  return media_store ? PRESS_COUNTS{media_store->interests_heard(), media_store->rumours_written()} : PRESS_COUNTS{};
}
void print_press(const PRESS_COUNTS& before) {
  const PRESS_COUNTS now = press_counts();
  print("Press: %lld transfer interests heard, %lld rumours written\n", static_cast<long long>(now.interests - before.interests),
        static_cast<long long>(now.rumours - before.rumours));
}

void print_national_teams(int64_t caps_before, int64_t moved_before, int64_t picked_before) {
  const NATIONAL_TEAMS* t = current_national_teams;
  if (!t) return;
  print("National teams: %lld squads picked, %lld caps won, %lld club fixture dates moved\n",
        static_cast<long long>(t->squads_picked - picked_before), static_cast<long long>(t->caps_won - caps_before),
        static_cast<long long>(t->fixtures_moved - moved_before));
  const NATION* nation = key_nation_default_nation();
  for (const CLUB* side : {nation ? nation_national_side(nation) : nullptr, nation ? nation_second_side(nation) : nullptr}) {
    if (!side) continue;
    char squad[CLUB_NAME_BUFFER_MINIMUM] = "";
    club_name(side, false, squad, sizeof squad, 3, true);
    print("%s squad:\n", squad);
    for (const STAFF* p : side->squad) {
      if (!p) continue;
      char name[NAME_BUFFER_MINIMUM] = "?";
      staff_name(p, name, sizeof name, 1);
      print("  %s (%s)%s, %d caps, %d goals\n", name, p->club ? p->club->name : "no club",
            (p->squad_flags & 0x08) ? " 'B'" : "", p->caps, p->international_goals);
    }
  }
}

}  // namespace

bool headless_autoplay_requested() { return command_line.find("-autoplay") != std::string::npos; }

int headless_autoplay_run() {
  const std::string word = autoplay_word();
  const bool season = word == "season";
  const int days = season ? SEASON_DAY_LIMIT : std::atoi(word.c_str());
  const int turn_day = season ? season_turn_day() : -1;
  const int16_t first_season = group_season();
  match_day_observer = print_result;
  market_observer = print_market_event;
  virtual_staff_short_side_observer = print_short_side;
  job_market_observer = print_job_event;
  season_works_observer = print_season_works;
  works_count = works_money = dividends_count = dividends_money = 0;
  news_added_observer = print_headline;
  national_squad_observer = print_squad_picked;
  national_moved_observer = print_fixtures_moved;
  const NATIONAL_TEAMS* nt = current_national_teams;
  const int64_t caps_before = nt ? nt->caps_won : 0, moved_before = nt ? nt->fixtures_moved : 0,
                picked_before = nt ? nt->squads_picked : 0;
  for (int64_t& count : job_moves) count = 0;
  const int64_t stand_ins_before = match_day_stand_in_count;
  for (int64_t& count : market_events) count = 0;
  for (int64_t& count : career_events) count = 0;
  career_event_observer = count_career_event;
  for (int64_t& count : fines_given) count = 0;
  fine_observer = print_fine;
  const int32_t people_before = people_in_game();
  const PRESS_COUNTS press_before = press_counts();
  print_holiday_managers();
  GAME_LOOP_STATE state;
  game_loop_begin(state);
  int64_t fixtures = 0;
  tableless_played = friendlies_played = 0;
  int slots = 0;
  int result = 0;
  bool turned = false;
  while (slots < days * 3 && !turned) {
    const DATE date = current_date;
    const int slot = time_of_day;
    const bool go_on = game_loop_pass(state, headless_stop);
    print_slot(date, slot, state.fixtures_played);
    fixtures += state.fixtures_played;
    ++slots;
    if (!go_on) {
      print("Stopped: free disk or memory below %d MB\n", HUMAN_STOP_LOW_MB);
      result = 1;
      break;
    }
    turned = season && slot == 2 && date.day == turn_day && slots > 3 && group_season() != first_season;
  }
  match_day_observer = nullptr;
  market_observer = nullptr;
  virtual_staff_short_side_observer = nullptr;
  job_market_observer = nullptr;
  season_works_observer = nullptr;
  news_added_observer = nullptr;
  career_event_observer = nullptr;
  fine_observer = nullptr;
  national_squad_observer = nullptr;
  national_moved_observer = nullptr;
  if (turned) {
    print_divisions();
    finance_print_top_divisions(print);
  }
  print("Played %d days, %d time slots, %lld fixtures\n", slots / 3, slots,
              static_cast<long long>(fixtures - tableless_played - friendlies_played));
  print("Reserve and accompanying matches: %lld\n", static_cast<long long>(tableless_played));
  print("Friendlies: %lld\n", static_cast<long long>(friendlies_played));
  print_market_count();
  print_job_count();
  print_season_works_count();
  print_stand_ins(stand_ins_before);
  print_injuries_and_bans();
  print_careers(people_before);
  print_press(press_before);
  print_national_teams(caps_before, moved_before, picked_before);
  std::string save_path;
  if (result == 0 && start_argument_take("-save", save_path)) result = save_after_play(save_path);
  std::fflush(stdout);
  return result;
}

int headless_autoplay_no_game() {
  std::fprintf(stderr, "-autoplay: no game was built or loaded (give -autosetup <file> or -load <file>)\n");
  return 1;
}
