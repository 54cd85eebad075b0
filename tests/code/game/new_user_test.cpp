// A new user at the window, on the small world: the whole game in a process of its own, driven by
// scripted clicks and keys. He starts a new game (or loads one) through the start screens, takes a
// club, leaves the game's first stop, plays on to a later day and quits with Exit Game; with no
// manager the game runs in demo mode. Each screen is saved as a PNG in $KZ_SCREENSHOT_DIR.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "code/awards/awards.h"
#include "code/careers/player_stats.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/database/people_names.h"
#include "code/fitness/ban_record.h"
#include "code/fitness/discipline_manager.h"
#include "code/fitness/fitness_services.h"
#include "code/comp/fix_man.h"
#include "code/comp/key_nation.h"
#include "code/comp/fixture.h"
#include "code/comp/friendly.h"
#include "code/game/game.h"
#include "code/game/hooks.h"
#include "code/game/intro.h"
#include "code/jobs/job_market.h"
#include "code/jobs/news.h"
#include "code/jobs/requests.h"
#include "code/database/club_questions.h"
#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "framework/area.h"
#include "framework/byte_list.h"
#include "framework/comp_text.h"
#include "framework/date.h"
#include "framework/display.h"
#include "framework/game_entry.h"
#include "framework/guio.h"
#include "code/managers/human_manager.h"
#include "code/match/match_eng.h"
#include "code/match/match_events.h"
#include "code/match_day/match_day.h"
#include "code/match_stats/match_record.h"
#include "code/media/media_manager.h"
#include "code/news/news.h"
#include "code/news/news_event_parts.h"
#include "code/news/news_item.h"
#include "code/news/news_text.h"
#include "code/scouts/scout_manager.h"
#include "code/ruling_bodies/ruling_body.h"
#include "code/screens/match/match_screens.h"
#include "code/screens/menubar/menubar.h"
#include "code/screens/staff/profile_screen.h"
#include "code/screens/tactics/parts.h"
#include "code/screens/tactics/screen_data.h"
#include "code/screens/tactics/tactics_screen.h"
#include "code/screens/training/parts.h"
#include "code/training/training_manager.h"
#include "framework/scrman.h"
#include "platform/input.h"
#include "tests/support/graphics_env.h"
#include "tests/support/scripted_user.h"
#include "tests/support/test_env.h"
#include "tests/support/world_fixture.h"

namespace {

namespace fs = std::filesystem;

constexpr int32_t CLUB_LINK = 2005;

// A data folder of links: the small world's tables, and the build's fonts, texts and tactics.
std::string make_data_folder(const test::TempFolder& folder) {
  const fs::path data = folder.file("data");
  fs::create_directory(data);
  const fs::path world = test::small_world_folder();
  for (const auto& entry : fs::directory_iterator(world)) fs::create_symlink(entry.path(), data / entry.path().filename());
  for (const auto& entry : fs::directory_iterator(test::sample_data_folder()))
    if (!fs::exists(data / entry.path().filename())) fs::create_symlink(entry.path(), data / entry.path().filename());
  return data.string();
}

// The game's folders: the data folder above, the build's pictures, and private folders for the
// rest; the current folder (where games are saved) is the private one too.
class NewUser : public ::testing::Test {
 protected:
  NewUser()
      : data_(make_data_folder(folder_)),
        data_key_("KZ3_DATA", data_.c_str()),
        fonts_("VQ_DATA", data_.c_str()),
        tactics_("KZ3_TACTICS", data_.c_str()),
        pictures_("KZ3_PICTURES", (std::string(KZ_GAME_DIR) + "/pictures").c_str()),
        prefs_("KZ3_PREFS", folder_.path().c_str()),
        history_("KZ3_HISTORY", folder_.path().c_str()),
        quick_start_("KZ3_QSTART", folder_.file("qstart").c_str()),
        settings_("KZ_SETTINGS", folder_.file("settings.cfg").c_str()),
        keyboard_("LC_ALL", "en_GB"),
        here_(folder_.path()) {}

  // A saved game of the small world without human managers, as a headless run leaves it.
  std::string headless_save() {
    const std::string setup = folder_.file("england.cfg"), save = folder_.file("headless.sav");
    test::write_file(setup, "FOREGROUND_LEAGUES=ENG\n");
    const std::vector<std::string> environment = {
        "KZ3_DATA=" + data_,   "VQ_DATA=" + data_, "KZ3_TACTICS=" + data_, "KZ3_PREFS=" + folder_.path(),
        "KZ3_QSTART=" + folder_.file("qstart"), "KZ_SETTINGS=" + folder_.file("settings.cfg"),
        "KZ_LOCK_FILE=" + folder_.file("headless.lock"), "KZ_HEADLESS=1"};
    std::string errors;
    EXPECT_EQ(test::run_program(test::game_program("kz0102"),
                                {"-nosound", "-seed", "7", "-autosetup", setup, "-autoplay", "1", "-save", save},
                                environment, &errors),
              0)
        << errors;
    return save;
  }

  test::TempFolder folder_;
  std::string data_;
  test::ScopedEnv data_key_, fonts_, tactics_, pictures_, prefs_, history_, quick_start_, settings_, keyboard_;
  test::ScopedFolder here_;
};

// The game's date at its first stop, and whether the game has moved a day past it.
struct FIRST_STOP {
  std::shared_ptr<DATE> date = std::make_shared<DATE>();
  std::function<bool()> reached() const {
    auto kept = date;
    return [kept] {
      if (!game_started || !test::screen_shows("Continue\nGame")) return false;
      *kept = current_date;
      return true;
    };
  }
  std::function<bool()> passed() const {
    auto kept = date;
    return [kept] { return kept->add_days(1) < current_date || kept->add_days(1) == current_date; };
  }
};

// From the Manager Status of a new manager (Enter Name on top): a name, the nationality, the first
// club of the list, its club screen's Take Control, Finish.
test::ScriptedUser& take_the_first_club(test::ScriptedUser& user) {
  return user.type("Dana")
      .key(platform::vk_tab, "Tab")
      .type("Fox")
      .click("Next")
      .click("Next")  // the nationality of the language
      .click_code(CLUB_LINK, "the first club")
      .click("Take Control")
      .click("Yes")
      .click("Finish");
}

// From the settings of the first start: a new game of the language's nation, and the first club.
test::ScriptedUser& start_at_the_first_club(test::ScriptedUser& user) {
  return take_the_first_club(user.click("Ok").click("Start New Game").click("Next"));
}

// Exit Game saves the game under a name and ends the program.
void exit_saving(test::ScriptedUser& user) {
  user.click("Game\nOptions")
      .click("Exit Game")
      .click("Yes")
      .type("dana")  // the name the game is saved under before it ends
      .click("Ok");
}

// A club taken, the first stop is left and the game plays on a day, then Exit Game.
// Whatever the day brings the manager that needs his answer (a deal his club's bid led to) is left
// to the computer, as while he is on holiday, so that the day passes whatever the world did.
void computer_answers_for_the_manager() {
  for (int h = 0; h < DB_HUMAN_MANAGERS; ++h)
    if (STAFF* m = human_manager_record(h); m && m->record_state == 1 && m->club && news_store)
      news_store->review_for_manager(m, m->club);
}

void take_a_club_play_on_and_exit(test::ScriptedUser& user) {
  FIRST_STOP stop;
  take_the_first_club(user)
      .wait("the first stop", stop.reached())
      .play_on("a day later",
               [passed = stop.passed()] {
                 computer_answers_for_the_manager();
                 return passed() && test::screen_shows("Continue\nGame");
               },
               {"Continue\nGame", "Continue"});
  exit_saving(user);
}

// Whether every open pop-up lies inside the screen, beside its button and not over it.
bool popups_beside_their_buttons() {
  const DISPLAY& d = *screen_manager.local_display;
  int open = 0;
  for (int16_t i = 0; i < d.area_count; ++i) {
    const AREA& a = d.area_table[i];
    if (!a.shown || !area_is_popup(a)) continue;
    const GUIO& button = d.object_table[a.parent];
    if (a.x1 < 0 || a.x2 > 799 || a.y1 < 0 || a.y2 > 599) return false;
    if (a.x2 >= button.x1 && a.x1 <= button.x2) return false;
    ++open;
  }
  return open > 0;
}

TEST_F(NewUser, StartsAGameTakesAClubPlaysOnAndExits) {
  test::ScriptedUser user("new_game");
  // The settings, shown at the first start: the auto save drop-down at the right opens to the
  // left of its button, and a choice is made in it twice.
  user.click("Never")
      .wait("the drop-down beside its button", popups_beside_their_buttons)
      .click("Every Year")
      .click("Every Year")
      .wait("the drop-down open again", popups_beside_their_buttons)
      .click("Never")
      .click("Ok")
      .click("Start New Game")
      .click("Next");  // the language's nation alone: the game is made
  take_a_club_play_on_and_exit(user);
  EXPECT_EXIT(user.play("-nosound -windowed -seed 7"), ::testing::ExitedWithCode(0), "");
  EXPECT_TRUE(fs::exists(folder_.file("dana.sav")));
}

TEST_F(NewUser, LoadsAGameWithoutManagersAndTakesAClub) {
  const std::string save = headless_save();
  // The headless run wrote the options: the start menu loads the game named by -load at once.
  test::ScriptedUser user("load");
  take_a_club_play_on_and_exit(user);
  EXPECT_EXIT(user.play("-nosound -windowed -seed 7 -load \"" + save + "\""), ::testing::ExitedWithCode(0), "");
}

bool intro_shows(const char* picture) {
  const char* shown = intro_picture_shown();
  return shown && std::string(shown) == picture;
}

// The program opens with the intro; a click on the logo passes over the presenter's card, and the
// last picture leads to the start menu.
TEST_F(NewUser, TheIntroOpensTheProgramAndAClickOnTheLogoSkipsToItsLastPicture) {
  test::ScriptedUser user("intro");
  user.wait("the logo", [] { return intro_shows("logo.rgn"); })
      .click_at(400, 300, "the logo")
      .wait("the last picture", [] {
        if (intro_shows("ardwell.rgn") || intro_shows("zadizuve.rgn")) {
          std::fprintf(stderr, "the presenter's card showed after the click on the logo\n");
          std::exit(4);
        }
        return intro_shows("ziv.rgn");
      })
      .click("Ok")  // the settings of the first start
      .click("Exit\nGame")
      .click("Yes");
  EXPECT_EXIT(user.play("-nosound -windowed -seed 7"), ::testing::ExitedWithCode(0), "");
}

// The clicks that take a match of his club through when one comes on the way: kick-off, the
// restart after half time, a tactics request (an injury, a sending-off) kept with Ok, and Continue
// Game at full time. Which days bring him a friendly is the pre-season's history.
std::vector<std::string> through_his_matches(std::vector<std::string> ways_on) {
  for (const char* way : {"Kick Off\nMatch", "Re-start\nMatch", "Resume\nMatch", "Ok"}) ways_on.emplace_back(way);
  return ways_on;
}
// The minutes his live match has lasted, -1 outside one: while it plays the script waits on.
int64_t his_match_minutes();

// While a match day plays in the background the user clicks: his manager's screen (his club's
// screen) comes up in the middle of the day, and Continue lets the
// day go on.
TEST_F(NewUser, AClickDuringAMatchDayShowsTheManagersScreenAndTheDayGoesOn) {
  auto busy = [] {
    return game_hooks.match_day_background_running() &&
           game_hooks.match_day_finished_count() + 2 < game_hooks.match_day_fixture_count();
  };
  auto interrupted = [] { return game_hooks.match_day_background_running() && test::screen_shows("Continue\nGame"); };
  auto after = std::make_shared<DATE>();
  test::ScriptedUser user("match_day_click");
  start_at_the_first_club(user)
      .click_while_busy("a match day plays in the background", busy)
      // The team check before his match is answered Yes: a captain who announced his retirement,
      // or one away on international duty, is left out of the side.
      .play_on("the manager's screen in the middle of a match day", interrupted, {"Continue\nGame", "Continue", "Yes"})
      .wait("the date of the day", [after] {
        *after = current_date;
        return true;
      })
      .click("Continue\nGame")
      // A match of his club on the way passes its team-selection check with Yes and is played out.
      .play_on("the day after", [after] { return after->add_days(1) < current_date && test::screen_shows("Continue\nGame"); },
               through_his_matches({"Continue\nGame", "Continue", "Yes"}), his_match_minutes);
  exit_saving(user);
  EXPECT_EXIT(user.play("-nosound -windowed -seed 7"), ::testing::ExitedWithCode(0), "");
}

// The manager the user made, and his club (null before he took one).
STAFF* the_manager() {
  for (int h = 0; h < DB_HUMAN_MANAGERS; ++h)
    if (STAFF* m = human_manager_record(h); m && m->record_state == 1) return m;
  return nullptr;
}
CLUB* his_club() { return the_manager() ? the_manager()->club : nullptr; }

bool his_match_day() {
  const CLUB* club = his_club();
  return club && match_day_data && match_day_data->club_plays_today(club, 1);
}

// His club plays a match of its league in the slot (not a friendly of the pre-season).
bool his_league_match_day() {
  const CLUB* club = his_club();
  if (!his_match_day() || !club->division) return false;
  for (int32_t i = 0; i < match_day_data->fixture_count(); ++i) {
    const FIXTURE& f = match_day_data->fixture(i).copy;
    if ((f.home == club || f.away == club) && f.comp == club->division) return true;
  }
  return false;
}

// The fixtures page of a group of the day: "Afternoon Fixtures", "Evening Results" and the like.
bool page_of(const char* word) {
  if (!match_day_data || !match_day_data->showing_fixtures() || !screen_manager.current_screen()) return false;
  for (const char* slot : {"Morning", "Afternoon", "Evening"})
    for (const char* plural : {"s", ""})
      if (test::screen_shows(std::string(slot) + " " + word + plural)) return true;
  return false;
}

// Whether the club's name is among the rows the fixture list shows (not scrolled away).
bool club_row_in_view(const CLUB* club) {
  const DISPLAY& d = *screen_manager.local_display;
  for (int16_t a = 0; a < d.area_count; ++a) {
    const AREA& area = d.area_table[a];
    if (!area.shown || area.columns != 9) continue;
    for (int i = 0; i < area.item_count; ++i)
      if (std::string(d.object_table[area.items[i]].text) == club->short_name && area_item_is_shown(area, i)) return true;
  }
  return false;
}

// The day's chooser of competition groups: the small button left of the title.
bool chooser_shown() {
  const DISPLAY& d = *screen_manager.local_display;
  for (int16_t i = 0; i < d.object_count; ++i)
    if (d.object_table[i].x1 == 105 && d.object_table[i].y1 == 15 && d.object_table[i].area == -1) return true;
  return false;
}

// His own fixtures page: his row in view, the chooser only with two groups or more; anything else
// ends the run.
bool his_fixtures_page() {
  if (!his_match_day() || !page_of("Fixture")) return false;
  if (!club_row_in_view(his_club())) return false;  // the first drawing may still be on its way
  if (chooser_shown() != (match_day_data->groups().size() >= 2)) {
    std::fprintf(stderr, "the chooser showed with %zu groups\n", match_day_data->groups().size());
    std::exit(5);
  }
  return true;
}

bool his_match_started() {
  const MENUBAR_STATE* state = the_manager() ? menubar_state(the_manager()) : nullptr;
  return state && state->watched_fixture && state->watched_fixture->engine;
}

// His live match: its record, and the object drawn with its top left at the point (null none).
const MATCH_RECORD* his_record() {
  const MENUBAR_STATE* state = the_manager() ? menubar_state(the_manager()) : nullptr;
  return state && state->watched_fixture ? state->watched_fixture->record : nullptr;
}
const GUIO* object_at(int x1, int y1) {
  const DISPLAY& d = *screen_manager.local_display;
  for (int16_t i = d.object_count - 1; i >= 0; --i)
    if (d.object_table[i].x1 == x1 && d.object_table[i].y1 == y1 && d.object_table[i].text[0]) return &d.object_table[i];
  return nullptr;
}
// The two score objects read the record's goals.
bool score_shown() {
  const MATCH_RECORD* r = his_record();
  const GUIO* home = object_at(399, 15);
  const GUIO* away = object_at(745, 15);
  return r && home && away && std::to_string(int{r->teams[0].goals}) == home->text &&
         std::to_string(int{r->teams[1].goals}) == away->text;
}
int64_t his_match_minutes() { return his_record() ? his_record()->length_minutes : -1; }
std::function<bool()> minute_reached(int minute) {
  return [minute] { return his_record() && his_record()->length_minutes >= minute; };
}
// The overview's commentary box shows an event's text.
bool commentary_shown() {
  const DISPLAY& d = *screen_manager.local_display;
  for (int16_t i = 0; i < d.object_count; ++i)
    if (d.object_table[i].x1 == 140 && d.object_table[i].x2 == 750 && d.object_table[i].text[0] &&
        std::string(d.object_table[i].text) != "Match Abandoned")
      return true;
  return false;
}

// A match day of his club: he pages the slot's fixtures (his own page first, his row in view),
// Continue Game brings the team-selection check, Yes his live match: he kicks off, follows the
// commentary, chooses Very Fast, pauses and resumes, restarts after half time and at full time continues; the
// results are paged the same way and the game goes on to the next day.
// From a new game at the first club to his live match before kick-off: he pages his match day's
// fixtures and passes the team-selection check with Yes; `after` keeps the date of his match. With
// `league` the match is his club's first of its league, and the friendlies before it are played out.
test::ScriptedUser& reach_his_match(test::ScriptedUser& user, const std::shared_ptr<DATE>& after, bool league = false) {
  const std::vector<std::string> ways_on = {"Submit", "Continue\nGame", "Respond", "Yes", "Ok"};
  return start_at_the_first_club(user)
      // The squad numbers asked of his club are submitted as they stand.
      .play_on("his match day's fixtures",
               league ? std::function<bool()>([] { return his_league_match_day() && his_fixtures_page(); })
                      : std::function<bool()>(his_fixtures_page),
               league ? through_his_matches(ways_on) : ways_on, his_match_minutes)
      .wait("the date of his match", [after] {
        *after = current_date;
        return true;
      })
      .play_on("the team-selection check", [] { return test::screen_shows("Please Confirm") && test::screen_shows("Yes"); },
               {"Continue\nGame"})
      .click("Yes")
      .wait("his match under way", his_match_started);
}

// From kick-off: even at Very Fast each event takes its time, so the script follows the match a
// quarter of an hour at a time to half time, the restart and full time; Continue Game, his results
// and the next day.
// A tactics request of the match (an injury, a sending-off) opens his side's tactics screen: he
// keeps them with Ok and the match goes on. With `reopen` he follows a result's score to the
// played match (on its Player Ratings), looks at its statistics and goes back to the results.
void play_out_his_match(test::ScriptedUser& user, const std::shared_ptr<DATE>& after, bool reopen = false) {
  // The substitutions he is asked for, and Yes when his side is given a new captain.
  const std::vector<std::string> requests = {"Ok", "Resume\nMatch", "Yes"};
  for (int minute : {15, 30}) user.play_on("minute " + std::to_string(minute), minute_reached(minute), requests);
  user.play_on("half time", [] { return test::screen_shows("Half Time") && test::screen_shows("Re-start\nMatch"); },
               requests)
      .click("Re-start\nMatch");
  for (int minute : {60, 75}) user.play_on("minute " + std::to_string(minute), minute_reached(minute), requests);
  user.play_on("full time",
               [] { return test::screen_shows("Full Time") && test::screen_shows("Continue\nGame") && score_shown(); },
               requests)
      .click("Continue\nGame")
      .wait("the results", [] { return his_match_day() && page_of("Result") && club_row_in_view(his_club()); });
  if (reopen) {
    user.click_code(2003, "a result's score")
        .wait("the played match on its Player Ratings",
              [] {
                const SCREEN* top = screen_manager.current_screen();
                return top && top->handle == match_screens_handle_result && test::screen_shows("Player Ratings") &&
                       top->cells[2].value == 6;
              })
        .click("Match Stats")
        .wait("its statistics", [] { return test::screen_shows("Shots On Goal"); })
        .click("Back")
        .wait("the results again", [] { return his_match_day() && page_of("Result"); });
  }
  user.play_on("the next day", [after] { return *after < current_date && test::screen_shows("Continue\nGame"); },
               {"Continue\nGame", "Yes"});
}

TEST_F(NewUser, PagesTheFixturesPassesTheTeamCheckAndReachesHisMatch) {
  auto after = std::make_shared<DATE>();
  test::ScriptedUser user("match_day_pages");
  reach_his_match(user, after, true)
      .click("Kick Off\nMatch")
      .wait("the commentary, and the League Table tab of a league match", [] {
        return commentary_shown() && test::screen_shows("League Table");
      })
      .click("Very Fast")
      .wait("his speed kept", [] { return human_manager_table->get_match_view_setting(the_manager()) == 20; })
      .click("Pause\nMatch")
      .click("Resume\nMatch")
      .click("Match Stats")
      .wait("the match's statistics", [] { return test::screen_shows("Shots On Goal"); })
      .click("Action Zones")
      .wait("the action zones", [] { return test::screen_shows("Overall"); })
      .click("Match Report")
      .click("Player Ratings")
      .click("Latest Scores")
      .wait("the other scores", [] { return test::screen_shows("1ST") || test::screen_shows("H/T"); })
      .click("League Table")
      .wait("the live table", [] { return test::screen_shows("Pts"); })
      .click("Match Overview");
  play_out_his_match(user, after, true);
  exit_saving(user);
  EXPECT_EXIT(user.play("-nosound -windowed -seed 7"), ::testing::ExitedWithCode(0), "");
}

// At the first stop the manager follows his nation's top division from the menu bar's Competitions
// menu: its table, then its results, fixtures and schedule in the view bar, and on to the league
// cup through the screen's competition chooser.
TEST_F(NewUser, FollowsACompetitionFromTheMenuBar) {
  FIRST_STOP stop;
  test::ScriptedUser user("competitions");
  start_at_the_first_club(user)
      .wait("the first stop", stop.reached())
      .click("Competitions")
      .point_at("England")
      .click("English Premier Division")
      .wait("the division's table", [] { return test::screen_shows("English Premier Division") && test::screen_shows("Pts"); })
      .click("Results")
      .wait("no results yet", [] { return test::screen_shows("No matches have been played."); })
      .click("Fixtures")
      .wait("the first fixtures", [] { return test::screen_shows("Date >>"); })
      .click("Schedule")
      .wait("the match days", [] { return test::screen_shows("Game 1"); })
      .click_at(112, 25, "the competition chooser")
      .click("English League Cup")
      .wait("the league cup's draw", [] { return test::screen_shows("English League Cup") && test::screen_shows("Draw"); })
      .click("Back")
      .wait("the division again", [] { return test::screen_shows("English Premier Division"); });
  exit_saving(user);
  EXPECT_EXIT(user.play("-nosound -windowed -seed 7"), ::testing::ExitedWithCode(0), "");
}

// At the first stop the manager looks at his division's statistics and history from the
// competition screen's view bar, and at the world rankings and the UEFA coefficients from the
// Competitions menu of the menu bar.
TEST_F(NewUser, LooksAtStatisticsHistoryRankingsAndCoefficients) {
  FIRST_STOP stop;
  test::ScriptedUser user("statistics");
  start_at_the_first_club(user)
      .wait("the first stop", stop.reached())
      .click("Competitions")
      .point_at("England")
      .click("English Premier Division")
      .wait("the division's table", [] { return test::screen_shows("Pts"); })
      .click("Team Stats")
      .wait("the clubs by form", [] { return test::screen_shows("Form"); })
      .click("Player Stats")
      .wait("the players by average rating", [] { return test::screen_shows("Average Rating"); })
      .click("History")
      .wait("the history's winners", [] { return test::screen_shows("Winners") && test::screen_shows("Runners-up"); })
      .click("Records")
      .wait("the all-time records", [] { return test::screen_shows("All Time") && test::screen_shows("Top Goalscorer"); })
      .click("Players")
      .wait("the top goalscorers season by season", [] { return test::screen_shows("Most Assists") || test::screen_shows("Top Goalscorer"); })
      .click("Competitions")
      .point_at("World Cup")
      .click("FIFA Rankings")
      .wait("the rankings", [] { return test::screen_shows("FIFA World Rankings"); })
      .click("Competitions")
      .point_at("European")
      .click("UEFA Coefficients")
      .wait("the coefficients", [] { return test::screen_shows("UEFA Coefficients") && test::screen_shows("Coef."); });
  exit_saving(user);
  EXPECT_EXIT(user.play("-nosound -windowed -seed 7"), ::testing::ExitedWithCode(0), "");
}

// A vote for an award of his division, put to the managers of its nation: at the first stop the
// award set is handed over as the awards subsystem would; the manager opens the division's
// Awards from the competition screen, its Nominations, and chooses a candidate, whose profile
// opens with his vote pending and its "Vote For Award" button; back on the nominations, Back
// leaves without a choice; chosen again, the button and Yes record his vote.
struct AWARD_VOTE {
  STAFF_COMP record{};
  NATION_AWARDS set;
  AWARD_MANAGER manager;
  STAFF* candidate = nullptr;
  std::string candidate_name;
};

// Installs the award (once) when the division runs; true then.
bool install_award(AWARD_VOTE& v) {
  if (v.candidate) return true;
  const int32_t id = named_index::ENGLISH_PREMIER_DIVISION;
  if (id < 0 || id >= db_comp_count || !the_manager() || !his_club()) return false;
  CLUB_COMP* division = &db_club_comps[id];
  std::snprintf(v.record.name, sizeof v.record.name, "%s", "Player of the Season");
  std::snprintf(v.record.short_name, sizeof v.record.short_name, "%s", "Player");
  AWARD& award = v.set.entries.emplace_back();
  award.kind = AWARD_KIND_YEAR;
  award.record = &v.record;
  award.comp = division;
  award.shortlist = std::make_unique<AWARD_SHORTLIST>();
  award.shortlist->nation = his_club()->nation;
  for (int32_t i = 0; i < db_staff_count && award.shortlist->candidates.size() < 3; ++i) {
    STAFF& s = db_staff[i];
    if (!s.player || !s.club || s.club->division != division) continue;
    award.shortlist->candidates.push_back({s.id, s.club->id});
    if (!v.candidate) v.candidate = &s;
  }
  if (!v.candidate) return false;
  char name[NAME_BUFFER_MINIMUM] = "";
  staff_name(v.candidate, name, sizeof name, 1);
  v.candidate_name = name;
  v.manager.set_awards(3, &v.set);
  award_manager_install(&v.manager);
  return true;
}

TEST_F(NewUser, ChoosesACandidateForHisDivisionsAward) {
  FIRST_STOP stop;
  auto vote = std::make_shared<AWARD_VOTE>();
  test::ScriptedUser user("award_vote");
  start_at_the_first_club(user)
      .wait("the first stop", [reached = stop.reached(), vote] { return reached() && install_award(*vote); })
      .click("Competitions")
      .point_at("England")
      .click("English Premier Division")
      .wait("the division's table", [] { return test::screen_shows("Pts"); })
      .click("Awards")
      .wait("the award", [] { return test::screen_shows("Player of the Season") && test::screen_shows("Nominations"); })
      .click("Nominations")
      .click_text([vote] { return vote->candidate_name; }, "the first candidate")
      .wait("his profile with the vote pending", [vote] {
        const int h = award_manager_index(the_manager());
        return h >= 0 && vote->manager.pending[h].candidate == vote->candidate &&
               game_hooks.award_vote_invitation(the_manager(), vote->candidate) == &vote->set.entries[0] &&
               test::screen_shows("Vote For Award");
      })
      .click("Back")
      .wait("the nominations again", [] { return test::screen_shows("Nominations") && !test::screen_shows("Vote For Award"); })
      .click("Back")
      .wait("the award, no vote pending", [vote] {
        const int h = award_manager_index(the_manager());
        return test::screen_shows("Player of the Season") && vote->manager.pending[h].candidate == nullptr;
      })
      .click("Nominations")
      .click_text([vote] { return vote->candidate_name; }, "the first candidate again")
      .click("Vote For Award")
      .click("Yes")
      .wait("his vote recorded", [vote] {
        return vote->set.entries[0].shortlist->get_vote(the_manager()) != -1 && !test::screen_shows("Vote For Award");
      });
  exit_saving(user);
  EXPECT_EXIT(user.play("-nosound -windowed -seed 7"), ::testing::ExitedWithCode(0), "");
}

// A club without a manager offers him its job: the offer stops the game on his news, its Respond
// button asks "Accept the position as manager of ... ?" and Yes makes him the club's manager. Then
// "Resign from Club" on the menu of his name asks "Resign as manager of ... ?" and Yes leaves him
// without a club.
struct OFFER_SEEN {
  CLUB* club = nullptr;
  std::string headline, question;
};

// The first other active club of his nation loses its manager quietly and offers him the job, as a
// vacancy does when its choice falls on him.
bool post_offer(OFFER_SEEN& seen) {
  STAFF* manager = the_manager();
  if (!manager || !manager->club || !current_manager_manager) return false;
  for (int32_t i = 0; i < db_club_count && !seen.club; ++i) {
    CLUB* c = &db_clubs[i];
    if (c != manager->club && c->nation == manager->club->nation && c->division && c->manager &&
        club_is_active(c) && !club_is_national_side(c))
      seen.club = c;
  }
  if (!seen.club) return false;
  current_manager_manager->remove_manager(seen.club, REMOVAL_SILENT, 0, false);
  jobs_offer_job_to_human(seen.club, manager);
  seen.headline = std::string(seen.club->short_name) + " offer you the position of manager";
  // The panel keeps the question mark with the club's name (a hard space, shown as '|').
  seen.question = std::string("Accept the position as manager of ") + seen.club->name + "|?";
  return true;
}

// Whether an object of the window's display shows a text that begins with the prefix.
bool shows_starting(const std::string& prefix) {
  const DISPLAY& d = *screen_manager.local_display;
  for (int16_t i = 0; i < d.object_count; ++i)
    if (std::string(d.object_table[i].text).rfind(prefix, 0) == 0) return true;
  return false;
}

// At the first stop the manager opens his club from his own menu ("<club> Squad"): its transfers
// of the season, General Info and the expenditure of his finances, the club's history, and back.
TEST_F(NewUser, OpensHisClubFromHisMenuAndGoesThroughItsPages) {
  FIRST_STOP stop;
  test::ScriptedUser user("club_screen");
  start_at_the_first_club(user)
      .wait("the first stop", stop.reached())
      .click("Dana\nFox")
      .click_text([] { return std::string(his_club()->short_name) + " Squad"; }, "his club's squad")
      .wait("his club's screen", [] { return test::screen_shows("Finances & Info") && test::screen_shows("Last Match"); })
      .click("Transfers")
      .wait("the season's players in", [] { return shows_starting("Players In - Season "); })
      .click("Finances & Info")
      .wait("the general information", [] { return test::screen_shows("Non-Playing Staff"); })
      .click("View")
      .click("Expenditure")
      .wait("the expenditure", [] { return test::screen_shows("Signing On Fees") && test::screen_shows("This Month"); })
      .click("History")
      .wait("the club's records", [] { return test::screen_shows("Highest League Position"); })
      .click("Back")
      .wait("his club's screen again", [] { return test::screen_shows("Signing On Fees"); });
  exit_saving(user);
  EXPECT_EXIT(user.play("-nosound -windowed -seed 7"), ::testing::ExitedWithCode(0), "");
}

// The name of the first player of his club's squad as the list views write it (style 1).
std::string his_first_player() {
  CLUB* club = his_club();
  if (!club) return "?";
  for (STAFF* p : club->squad)
    if (p && p->player) {
      char name[NAME_BUFFER_MINIMUM];
      staff_name(p, name, sizeof name, 1);
      return name;
    }
  return "?";
}

// At the first stop the manager opens his club's squad from his menu: the squad page with its
// selection row, the Contract view with its headings, a heading clicked, and a player's profile
// opened from his name.
TEST_F(NewUser, PicksHisSquadViewFromHisClubsSquadPageAndOpensAPlayer) {
  FIRST_STOP stop;
  test::ScriptedUser user("squad_page");
  start_at_the_first_club(user)
      .wait("the first stop", stop.reached())
      .click("Dana\nFox")
      .click_text([] { return std::string(his_club()->short_name) + " Squad"; }, "his club's squad")
      .wait("his squad page", [] { return test::screen_shows("Clear Squad") && test::screen_shows("SB1"); })
      .click("View")
      .click("Contract")
      .wait("the contract view", [] { return test::screen_shows("Contract Info") && test::screen_shows("Basic Wage"); })
      .click("Basic Wage")
      .click_text(his_first_player, "a player's name")
      .wait("his profile", [] { return test::screen_shows("Injuries & Bans"); });
  exit_saving(user);
  EXPECT_EXIT(user.play("-nosound -windowed -seed 7"), ::testing::ExitedWithCode(0), "");
}

// The text of his side's (or the other side's) tactics button on his live match.
std::string tactics_button(bool own) {
  const MENUBAR_STATE* state = the_manager() ? menubar_state(the_manager()) : nullptr;
  if (!state || !state->watched_fixture || !his_club()) return "?";
  const FIXTURE& f = state->watched_fixture->copy;
  const CLUB* club = own ? his_club() : (f.home == his_club() ? f.away : f.home);
  return std::string(club->short_name) + "\nTactics";
}
// The name of the formation his side plays in his running match.
const char* his_formation_in_play() {
  const MENUBAR_STATE* state = the_manager() ? menubar_state(the_manager()) : nullptr;
  const MATCH_DAY_FIXTURE* f = state ? state->watched_fixture : nullptr;
  if (!f || !f->engine || !his_club()) return "";
  return f->engine->formations[f->copy.home == his_club() ? 0 : 1].name;
}
// The working data of the tactics screen on top, null for another screen.
const TACTICS_SCREEN_DATA* tactics_on_top() {
  SCREEN* top = screen_manager.current_screen();
  if (!top || top->handle != tactics_screens_handle) return nullptr;
  return reinterpret_cast<const TACTICS_SCREEN_DATA*>(top->cells[0].value);
}
// The name of the formation it edits ("" for another screen).
std::string edited_formation() { return tactics_on_top() ? tactics_on_top()->current.formation.name : ""; }
// The path of one of his tactic files.
std::string his_tactic_file(const char* name) {
  const char* folder = human_manager_table ? human_manager_table->user_folder(FILES_TACTICS, the_manager()) : nullptr;
  return folder ? std::string(folder) + "/" + name : "";
}

// At the first stop the manager opens his club's Tactics tab: the editable dialog. He sets a
// default formation, saves it under his own name and applies it with Ok; opened again the dialog
// shows the formation he applied, and he reloads his file from the recent files.
TEST_F(NewUser, SetsSavesAppliesAndReloadsHisTacticsFromHisClubScreen) {
  FIRST_STOP stop;
  test::ScriptedUser user("club_tactics");
  start_at_the_first_club(user)
      .wait("the first stop", stop.reached())
      .click("Dana\nFox")
      .click_text([] { return std::string(his_club()->short_name) + " Squad"; }, "his club's squad")
      .wait("his club's screen", [] { return test::screen_shows("Finances & Info"); })
      .click("Tactics")
      .wait("his tactics dialog", [] {
        return test::screen_shows(std::string(his_club()->short_name) + " Tactics") && test::screen_shows("Edit");
      })
      .click("Tactics")
      .point_at("Set To Default")
      .click("4-4-2 Attacking")
      .wait("the default formation", [] { return edited_formation() == "4-4-2 Attacking"; })
      .click("Tactics")
      .click("Save As");
  for (int k = 0; k < 20; ++k) user.key(platform::vk_back, "Backspace");
  user.type("dana attack")
      .click("Ok")
      .wait("the file saved", [] { return std::filesystem::exists(his_tactic_file("dana attack.tct")); })
      .click("Ok")
      .wait("his club's screen again", [] { return test::screen_shows("Finances & Info"); })
      .click("Tactics")
      .wait("the formation he applied", [] { return edited_formation() == "dana attack" && test::screen_shows("dana attack"); })
      .click("Tactics")
      .click_text([] { return "1. " + his_tactic_file("dana attack.tct"); }, "his recent file")
      .wait("the file loaded", [] {
        const TACTICS_SCREEN_DATA* d = tactics_on_top();
        return d && d->current.changed && d->undo_available && edited_formation() == "dana attack";
      })
      .click("Ok")
      .wait("his club's screen again", [] { return test::screen_shows("Finances & Info"); });
  exit_saving(user);
  EXPECT_EXIT(user.play("-nosound -windowed -seed 7"), ::testing::ExitedWithCode(0), "");
}

// The number of his club's players whose training record puts them on his schedule n.
int players_on_his_schedule(int n) {
  CLUB* club = his_club();
  if (!club || !training_manager) return 0;
  int count = 0;
  for (STAFF* p : club->squad)
    if (const PLAYER_TRAINING* r = p ? training_manager->record(p) : nullptr; r && r->schedule == n) ++count;
  return count;
}
// The middle of a schedule tab of the training screen.
std::pair<int, int> schedule_tab(int n) {
  int x = 0, y = 0;
  test::object_centre(TRAINING_TAB, n, &x, &y);
  return {x, y};
}

// At the first stop the manager opens his club's Training tab: he drags a player from the Overview
// onto Fitness, renames Fitness and lightens its fitness work in the schedule editor, saves it as
// a file in his training folder and hands it all to the game with Ok.
TEST_F(NewUser, OrganisesHisClubsTrainingAndKeepsASchedule) {
  const std::string training = folder_.file("training");
  std::filesystem::create_directory(training);
  test::ScopedEnv training_key("KZ3_TRAINING", training.c_str());
  FIRST_STOP stop;
  test::ScriptedUser user("training");
  start_at_the_first_club(user)
      .wait("the first stop", stop.reached())
      .click("Dana\nFox")
      .click_text([] { return std::string(his_club()->short_name) + " Squad"; }, "his club's squad")
      .wait("his club's screen", [] { return test::screen_shows("Finances & Info"); })
      .click("Training")
      .wait("his training screen", [] {
        return test::screen_shows(std::string(his_club()->short_name) + " Training") && test::screen_shows("Coaches") &&
               test::screen_shows("Fitness (0)");
      })
      .drag_code(TRAINING_PLAYER, -1, [] { return schedule_tab(3); }, 0, "a player onto Fitness")
      .click("Fitness (1)")
      .click("Edit")
      .wait("the schedule editor", [] { return test::screen_shows("New Position") && test::screen_shows("Intensive"); })
      .click("Light");
  for (int k = 0; k < 12; ++k) user.key(platform::vk_back, "Backspace");
  user.type("Sprints")
      .key(platform::vk_return, "Return")
      .click("Ok")
      .wait("his own schedule", [] { return test::screen_shows("Sprints (1)"); })
      .click("Schedule")
      .click("Save As");
  for (int k = 0; k < 20; ++k) user.key(platform::vk_back, "Backspace");
  user.type("sprints")
      .click("Ok")
      .wait("the file saved", [training] { return std::filesystem::exists(training + "/sprints.tsh"); })
      .click("Ok")
      .wait("his club's screen again", [] {
        const TRAINING_SCHEDULE* s = training_manager->get_manager_schedule(the_manager(), 3);
        return test::screen_shows("Finances & Info") && players_on_his_schedule(3) == 1 &&
               std::string(s->name) == "Sprints" && s->intensity[TRAINING_FITNESS] == TRAINING_LIGHT;
      });
  exit_saving(user);
  EXPECT_EXIT(user.play("-nosound -windowed -seed 7"), ::testing::ExitedWithCode(0), "");
}

TEST_F(NewUser, AnswersAJobOfferFromHisNewsAndResignsFromTheMenu) {
  FIRST_STOP stop;
  auto seen = std::make_shared<OFFER_SEEN>();
  test::ScriptedUser user("job_offer");
  start_at_the_first_club(user)
      .wait("the first stop", stop.reached())
      .wait("the offer posted", [seen] { return post_offer(*seen); })
      .play_on("the offer on his news", [seen] { return test::screen_shows(seen->headline); },
               {"Continue\nGame", "Continue"})
      .click_text([seen] { return seen->headline; }, "the offer's row")
      .click("Respond")
      .wait("the question", [seen] { return test::screen_shows(seen->question); })
      .click("Yes")
      .wait("he manages the club", [seen] {
        STAFF* manager = the_manager();
        return manager && manager->club == seen->club && seen->club->manager == manager;
      })
      .click("Dana\nFox")
      .click("Resign from Club")
      .wait("the resignation question", [seen] {
        return test::screen_shows(std::string("Resign as manager of ") + seen->club->name + "|?");
      })
      .click("Yes")
      .wait("he has no club", [seen] {
        STAFF* manager = the_manager();
        return manager && !manager->club && seen->club->manager != manager;
      });
  exit_saving(user);
  EXPECT_EXIT(user.play("-nosound -windowed -seed 7"), ::testing::ExitedWithCode(0), "");
}

// The press questions his first player's loyalty: the question stops the game on his news, its
// Respond opens "Select Media Response", he criticises the player and Ok stores his answer in the
// item and in the press's story.
struct PRESS_SEEN {
  int32_t item = 0;
  STAFF* player = nullptr;
  std::string headline;
};

bool post_press_question(PRESS_SEEN& seen) {
  STAFF* manager = the_manager();
  CLUB* club = his_club();
  if (!manager || !club || !media_store || !news_store) return false;
  for (STAFF* p : club->squad)
    if (p && p->player && !seen.player) seen.player = p;
  if (!seen.player) return false;
  NEWS_ITEM item(3024);
  news_event::put_person(item, 0, seen.player);
  item.parameters[4] = club->id;
  item.parameters[9] = 1;  // his loyalty to the club
  for (int k = 11; k < 15; ++k) item.parameters[k] = -1;
  news_event::put_person(item, 23, manager);
  media_store->add_story(seen.player, club, 3024, 1, 0);
  news_store->post_to_club(&item, club);
  COMP_TEXT headline;
  if (!news_text(&item, manager, &headline, 0, 0) || !headline.text()) return false;
  seen.headline = headline.text();
  std::vector<NEWS_ITEM> items;
  news_store->list_items(manager, NEWS_ALL, items);
  for (const NEWS_ITEM& held : items)
    if (held.type_id == 3024 && test::copy_of(held.parameters[0]) == seen.player->id) seen.item = held.id;
  return seen.item != 0;
}

bool press_answer_stored(const PRESS_SEEN& seen) {
  NEWS_ITEM item;
  if (!news_store || !news_store->find_item(the_manager(), seen.item, &item)) return false;
  for (const STORY_RECORD& story : media_store->stories())
    if (story.person == seen.player->id && story.news_type == 3024 && story.response == 2)
      return test::copy_of(item.parameters[10]) == 2;
  return false;
}

TEST_F(NewUser, AnswersThePressFromHisNews) {
  FIRST_STOP stop;
  auto seen = std::make_shared<PRESS_SEEN>();
  test::ScriptedUser user("media_response");
  start_at_the_first_club(user)
      .wait("the first stop", stop.reached())
      .wait("the press's question posted", [seen] { return post_press_question(*seen); })
      .play_on("the question on his news", [seen] { return test::screen_shows(seen->headline); },
               {"Continue\nGame", "Continue"})
      .click_text([seen] { return seen->headline; }, "the question's row")
      .click("Respond")
      .wait("the dialog", [] { return test::screen_shows("Select Media Response") && test::screen_shows("No Comment"); })
      .click("Criticise Player")
      .click("Ok")
      .wait("his answer stored", [seen] { return press_answer_stored(*seen); })
      .wait("the dialog closed", [] { return !test::screen_shows("Select Media Response"); });
  exit_saving(user);
  EXPECT_EXIT(user.play("-nosound -windowed -seed 7"), ::testing::ExitedWithCode(0), "");
}

// The board turns down his request to expand the stadium: the answer on his news offers
// "Ultimatum", which asks him to confirm; Yes puts the demand to the board, which answers at once
// (the board's ultimatum date is today) and the news no longer offers the action.
TEST_F(NewUser, GivesHisBoardAnUltimatumFromItsRefusal) {
  FIRST_STOP stop;
  const std::string headline = "Board reaction to request to expand stadium";
  test::ScriptedUser user("ultimatum");
  start_at_the_first_club(user)
      .wait("the first stop", stop.reached())
      .wait("the refusal posted", [] {
        CLUB* club = his_club();
        if (!club || !current_manager_manager) return false;
        jobs_post_board_request_reply(club, BOARD_REQUEST_STADIUM, REQUEST_NO_MONEY);
        return true;
      })
      .play_on("the refusal on his news", [headline] { return test::screen_shows(headline); },
               {"Continue\nGame", "Continue"})
      .click_text([headline] { return headline; }, "the refusal's row")
      .click("Ultimatum")
      .wait("the question", [] { return test::screen_shows("Please Confirm"); })
      .click("Yes")
      .wait("the board has answered", [] {
        const MANAGER_CLUB_RECORD* r = current_manager_manager ? current_manager_manager->record(his_club()) : nullptr;
        return r && r->last_ultimatum == current_date;
      });
  exit_saving(user);
  EXPECT_EXIT(user.play("-nosound -windowed -seed 7"), ::testing::ExitedWithCode(0), "");
}

// A red-card ban of four matches on a player of his club reaches his news; its Appeal asks
// "Appeal against the 4 game ban that has been placed on ..." and Yes marks the item appealed: its
// text then tells of the appeal and Appeal is no longer offered. Two days later the association's
// verdict (6026) reaches his news and the ban is revoked or cut: his club stands high, the player
// is calm and professional, so the board grants it, revoking the ban or, when it does not, cutting
// a ban of more than three matches.
constexpr int APPEALED_MATCHES = 4;
struct BAN_SEEN {
  STAFF* player = nullptr;
  std::string headline, question;
  int32_t item = 0;
  int body = NO_BODY;
  DATE appealed;
};

bool post_ban(BAN_SEEN& seen) {
  CLUB* club = his_club();
  if (!club || !discipline_manager) return false;
  for (STAFF* p : club->squad)
    if (p && p->player && !seen.player) seen.player = p;
  if (!seen.player) return false;
  club->reputation = 9000;
  if (club->manager && club->manager->non_player) club->manager->non_player->current_reputation = 9000;
  seen.player->player->aggression = 1;
  seen.player->player->field_37 = 1;
  seen.player->professionalism = 20;
  BAN_RECORD ban;
  ban.matches = APPEALED_MATCHES;
  ban.days = MATCH_BAN;
  ban.start = current_date;
  ban.reason = BAN_RED_CARD;
  ban.count = 1;
  for (int n = 0; n < RULING_BODY_COUNT; ++n) {
    const RULING_BODY* body = discipline_manager->body(n);
    if (body && body->kind() == BODY_LEAGUE && club->nation && body->nation() == club->nation->id) ban.bodies[0] = body->number();
  }
  if (ban.bodies[0] == NO_BODY || !discipline_manager->add_ban(seen.player->id, ban)) return false;
  seen.body = ban.bodies[0];
  fitness_services.post_ban_news(seen.player, ban, nullptr);
  char name[120], first[60] = "";
  staff_name(seen.player, name, sizeof name, 5);
  seen.headline = std::string(name) + " banned for " + std::to_string(APPEALED_MATCHES) + " matches";
  // The panel breaks the line after the player's first name.
  std::snprintf(first, sizeof first, "%s", seen.player->first_name ? seen.player->first_name->text : "");
  seen.question = "Appeal against the " + std::to_string(APPEALED_MATCHES) + " game ban that has been placed on " + first;
  return true;
}

// The matches of the ban his league's body still holds on him, -1 when it holds none.
int ban_matches_held(const BAN_SEEN& seen) {
  RULING_BODY* body = discipline_manager ? discipline_manager->body(seen.body) : nullptr;
  const RULING_BODY_PLAYER* record = body ? body->get_player_record(seen.player->id, false) : nullptr;
  const BAN_RECORD* ban = record ? discipline_manager->ban(record->ban_index) : nullptr;
  return ban && !ban->free() ? ban->matches : -1;
}

// The verdict's item on his news (its verdict, -1 while there is none) and its date.
int appeal_verdict(const BAN_SEEN& seen, DATE* date = nullptr) {
  std::vector<NEWS_ITEM> items;
  STAFF* manager = the_manager();
  if (!manager || !news_store) return -1;
  news_store->list_items(manager, 0, items);
  for (const NEWS_ITEM& item : items) {
    const int32_t type = item.type_id, player = item.parameters[0], verdict = item.parameters[4];
    if (type != NEWS_BAN_APPEAL_VERDICT || player != seen.player->id) continue;
    if (date) *date = item.date;
    return verdict;
  }
  return -1;
}

// The id of his item with the headline's player, its appealed flag through `appealed`.
bool ban_item_appealed(const BAN_SEEN& seen) {
  std::vector<NEWS_ITEM> items;
  STAFF* manager = the_manager();
  if (!manager || !news_store) return false;
  news_store->list_items(manager, 0, items);
  for (const NEWS_ITEM& item : items) {
    const int32_t type = item.type_id, player = item.parameters[20], appealed = item.parameters[0];
    if (type == 2002 && player == seen.player->id) return appealed == 1;
  }
  return false;
}

TEST_F(NewUser, AppealsABanFromHisNewsAndHearsTheVerdictTwoDaysLater) {
  FIRST_STOP stop;
  auto seen = std::make_shared<BAN_SEEN>();
  test::ScriptedUser user("ban_appeal");
  start_at_the_first_club(user)
      .wait("the first stop", stop.reached())
      .wait("the ban posted", [seen] { return post_ban(*seen); })
      .play_on("the ban on his news", [seen] { return test::screen_shows(seen->headline); }, {"Continue\nGame", "Continue"})
      .click_text([seen] { return seen->headline; }, "the ban's row")
      .click("Appeal")
      .wait("the question", [seen] { return test::screen_shows(seen->question); })
      .click("Yes")
      .wait("the item appealed", [seen] {
        seen->appealed = current_date;
        return ban_item_appealed(*seen);
      })
      .wait("the appeal told", [] {
        return test::screen_shows("You have appealed against this decision, the Football Association") &&
               !test::screen_shows("Appeal");
      })
      .wait("no verdict before the second day", [seen] {
        return appeal_verdict(*seen) == -1 && ban_matches_held(*seen) == APPEALED_MATCHES;
      })
      .play_on("the verdict on his news", [seen] { return appeal_verdict(*seen) != -1; }, {"Continue\nGame", "Continue"})
      .wait("the verdict two days on, the ban revoked or cut", [seen] {
        DATE posted;
        const int verdict = appeal_verdict(*seen, &posted), held = ban_matches_held(*seen);
        return posted == seen->appealed.add_days(2) && verdict != 0 && (held == -1 || held < APPEALED_MATCHES);
      });
  exit_saving(user);
  EXPECT_EXIT(user.play("-nosound -windowed -seed 7"), ::testing::ExitedWithCode(0), "");
}

// Exit Game on the start menu's bar ends the program on Yes.
TEST_F(NewUser, ExitGameOnTheStartMenuEndsTheProgram) {
  test::ScriptedUser user("start_menu_exit");
  user.click("Ok").click("Exit\nGame").click("Yes");
  EXPECT_EXIT(user.play("-nosound -windowed -seed 7"), ::testing::ExitedWithCode(0), "");
}

// Without a manager the game runs by itself: its weekly stops show who plays and go on alone.
TEST_F(NewUser, WithoutManagersTheGameRunsInDemoMode) {
  FIRST_STOP stop;
  test::ScriptedUser user("demo");
  user.click("Ok")
      .click("Start New Game")
      .click("Next")
      .click("Cancel")  // no manager
      .click("Finish")
      .wait("the first stop", [&stop] {
        if (!game_started || !test::screen_shows("Manager Status")) return false;
        *stop.date = current_date;
        return true;
      })
      .wait("a later stop", [passed = stop.passed()] { return passed() && test::screen_shows("Manager Status"); })
      .click("Exit\nGame")
      .click("Yes");
  EXPECT_EXIT(user.play("-nosound -windowed -seed 7"), ::testing::ExitedWithCode(0), "");
}

// Before his match kicks off he opens his side's tactics from the live match's tactics button: the
// editable dialog with its menus; he picks the Passing view, saves the formation under a name of
// his own into his tactic folder and applies it with Ok. The other side's tactics open read only
// (Team Instructions, Back and Next, no menus), and Back returns to the match, which he then plays.
TEST_F(NewUser, ChangesHisTacticsAtHisMatchAndViewsTheOpponentsReadOnly) {
  auto after = std::make_shared<DATE>();
  test::ScriptedUser user("tactics");
  reach_his_match(user, after)
      .click_text([] { return tactics_button(true); }, "his tactics button")
      .wait("his tactics dialog", [] {
        return test::screen_shows(std::string(his_club()->short_name) + " Tactics") && test::screen_shows("Cancel") &&
               test::screen_shows("Edit");
      })
      .click("View")
      .click("Passing")
      .wait("the passing view", [] { return screen_manager.current_screen() && screen_manager.get_value(10) == 7; })
      .click("Tactics")
      .click("Save As");
  // The name offered is the formation's own (it came from a file): he types his own instead.
  for (int k = 0; k < 5; ++k) user.key(platform::vk_back, "Backspace");
  user.type("dana442")
      .click("Ok")
      .wait("the file saved", [] { return std::filesystem::exists(his_tactic_file("dana442.tct")); })
      .wait("his formation named after it", [] { return test::screen_shows("dana442"); })
      .click("Ok")
      .wait("the match again, his side playing the formation", [] {
        return test::screen_shows("Kick Off\nMatch") && std::string(his_formation_in_play()) == "dana442";
      })
      .click_text([] { return tactics_button(false); }, "the other side's tactics button")
      .wait("the other side's tactics, read only", [] {
        return test::screen_shows("Team Instructions") && test::screen_shows("Back") && !test::screen_shows("Edit") &&
               !test::screen_shows("Cancel");
      })
      .click("Back")
      .wait("the match again", [] { return test::screen_shows("Kick Off\nMatch"); })
      .click("Kick Off\nMatch")
      .click("Very Fast");
  play_out_his_match(user, after);
  exit_saving(user);
  EXPECT_EXIT(user.play("-nosound -windowed -seed 7"), ::testing::ExitedWithCode(0), "");
}

// His side in his running match: its engine and side index (null before the match has one).
KZ3_MATCH_ENGINE* his_engine(int* side) {
  const MENUBAR_STATE* state = the_manager() ? menubar_state(the_manager()) : nullptr;
  const MATCH_DAY_FIXTURE* f = state ? state->watched_fixture : nullptr;
  if (!f || !f->engine || !his_club()) return nullptr;
  *side = f->copy.home == his_club() ? 0 : 1;
  return f->engine;
}
// Whether his side's commentary holds the event.
bool his_commentary_has(int id) {
  int side = 0;
  const KZ3_MATCH_ENGINE* e = his_engine(&side);
  const MATCH_EVENT_HANDLER* h = e ? e->get_event_handler() : nullptr;
  for (int i = 0; h && i < h->list_count; ++i) {
    const MATCH_EVENT event = h->list[i];
    if ((event.id & 0x7FFF) == id && event.side == side) return true;
  }
  return false;
}
// The point in the middle of the tactics screen's object with the command and data.
std::function<std::pair<int, int>()> centre_of(int32_t code, intptr_t data) {
  return [code, data] {
    int x = 0, y = 0;
    test::object_centre(code, data, &x, &y);
    return std::make_pair(x, y);
  };
}

// Before kick-off the manager opens his tactics from the live match: he brings a substitute on by
// dragging his label onto a starter's, replaces him at once by another (one substitution), sets
// the team instructions and a player's marking in their dialogs, and confirms Ok. The match
// carries it out: the commentary announces it, one substitution is gone, and his side plays the
// edited shape.
TEST_F(NewUser, BringsOnASubstituteAndEditsHisInstructionsAtHisMatch) {
  auto after = std::make_shared<DATE>();
  auto left = std::make_shared<int>(-1);
  test::ScriptedUser user("substitutions");
  reach_his_match(user, after)
      .click_text([] { return tactics_button(true); }, "his tactics button")
      .wait("his tactics dialog with the match's players", [left] {
        int side = 0;
        const KZ3_MATCH_ENGINE* e = his_engine(&side);
        if (!tactics_on_top() || !tactics_on_top()->engine || !e) return false;
        *left = e->managers[side].substitutes_left;
        return *left > 0;
      })
      .drag_code(TACTICS_LABEL, 11, centre_of(TACTICS_LABEL, 5), 0, "a substitute onto a starter")
      .wait("one substitution", [] { return tactics_on_top() && tactics_on_top()->current.substitution_count == 1; })
      .drag_code(TACTICS_LABEL, 12, centre_of(TACTICS_LABEL, 11), 0, "another substitute onto him")
      .wait("still one substitution, the second substitute on", [] {
        const TACTICS_SCREEN_DATA* d = tactics_on_top();
        return d && d->current.substitution_count == 1 && d->current.coming_on[0] == 12 && d->current.going_off[0] == 5 &&
               d->current.players[11].formation_slot == TACTICS_SLOT_BENCH;
      })
      .click("Tactics")
      .click("Team Instructions")
      .wait("the team instructions", [] { return test::screen_shows("Men Behind Ball"); })
      .click("Attacking")
      .click("Ok")
      .wait("his tactics again", [] {
        return tactics_on_top() && (tactics_on_top()->current.formation.team_instructions & TEAM_MENTALITY_ATTACKING);
      })
      .click_at(
          [] {
            int x = 0, y = 0;
            test::object_centre(TACTICS_ROW, 0, &x, &y);
            return std::make_pair(433, y);  // the row's right end, clear of his name's link
          },
          "his goalkeeper's row")
      .wait("the player instructions", [] { return test::screen_shows("Try Through Balls"); })
      .click("Man")
      .wait("his marker of the direct opponent", [] { return test::screen_shows("Opposition"); })
      .click("Ok")
      .wait("his tactics with the marking", [] {
        return tactics_on_top() && (tactics_on_top()->current.formation.get_marking(0) & MARKING_MAN);
      })
      .click("Ok")
      .wait("the question", [] { return test::screen_shows("Please Confirm") && test::screen_shows("Yes"); })
      .click("Yes")
      .wait("the match carrying his changes out", [left] {
        int side = 0;
        const KZ3_MATCH_ENGINE* e = his_engine(&side);
        return e && !tactics_on_top() && test::screen_shows("Kick Off\nMatch") &&
               e->managers[side].substitutes_left == *left - 1 && his_commentary_has(8026) &&
               his_commentary_has(8027) && e->players[side][12].formation_slot >= 0 &&
               e->players[side][5].formation_slot == SLOT_SUBSTITUTED &&
               (e->formations[side].team_instructions & TEAM_MENTALITY_ATTACKING) &&
               (e->formations[side].get_marking(0) & MARKING_MAN);
      })
      .click("Kick Off\nMatch")
      .click("Very Fast");
  play_out_his_match(user, after);
  exit_saving(user);
  EXPECT_EXIT(user.play("-nosound -windowed -seed 7"), ::testing::ExitedWithCode(0), "");
}

}  // namespace

// At the first stop the manager's menu's History opens his own profile on its History tab, with
// his other tabs beside it.
TEST_F(NewUser, HisMenusHistoryOpensHisProfile) {
  test::ScriptedUser user("own_profile");
  FIRST_STOP stop;
  start_at_the_first_club(user)
      .wait("the first stop", stop.reached())
      .click("Dana\nFox")
      .click("History")
      .wait("his profile", [] {
        return test::screen_shows("Injuries & Bans") && test::screen_shows("Contract") &&
               !test::screen_shows("Profile");
      });
  exit_saving(user);
  EXPECT_EXIT(user.play("-nosound -windowed -seed 7"), ::testing::ExitedWithCode(0), "");
}

namespace {

// The friendly he is choosing an opponent for (null when none).
FRIENDLY_MATCH* his_open_friendly() { return friendly_comps && his_club() ? friendly_comps->current_entry(his_club()) : nullptr; }

// A club of his division free on the day, by its short name ("" when none).
std::string free_club_of_his_division(const DATE& day) {
  const CLUB* own = his_club();
  if (!own || !friendly_comps) return "";
  for (int32_t i = 0; i < db_club_count; ++i) {
    CLUB* c = &db_clubs[i];
    if (c == own || c->division != own->division || club_is_national_side(c)) continue;
    if (friendly_comps->is_club_free(day, c, FRIENDLY_COMPUTER) &&
        friendly_comps->check_date(c, day, nullptr, nullptr, nullptr, nullptr, 0, FRIENDLY_COMPUTER, 0) == DATE_USABLE)
      return c->short_name;
  }
  return "";
}

// Whether his calendar holds the friendly with the club about the day (the calendar may move it).
bool friendly_in_calendar(const DATE& day, const std::string& opponent) {
  if (!fixture_calendar || !his_club()) return false;
  BYTE_LIST list;
  fixture_calendar->collect_fixtures(day.subtract_days(7), day.add_days(7), his_club()->id, &list, FIX_ANY, FIX_ANY_STAGE, 1);
  for (const BYTE_LIST_NODE* n = list.head; n; n = n->next) {
    const auto* f = reinterpret_cast<const FIXTURE*>(n->data);
    if (FRIENDLY::is_self(f->comp) && f->away && opponent == f->away->short_name) return true;
  }
  return false;
}

}  // namespace

// At the first stop the manager arranges a home friendly on his club's Fixtures page: Arrange,
// Home Friendly, the first free date and Next bring him back to his club; from its chooser he
// opens a club of his division, which offers Invite Club, and confirms. The club answers at the
// next day's step, and the match is in his calendar and on his Fixtures page.
TEST_F(NewUser, ArrangesAHomeFriendlyFromHisClubScreenAndFindsItInHisFixtures) {
  FIRST_STOP stop;
  auto day = std::make_shared<DATE>();
  auto opponent = std::make_shared<std::string>();
  test::ScriptedUser user("club_friendly");
  start_at_the_first_club(user)
      .wait("the first stop", stop.reached())
      .click("Dana\nFox")
      .click_text([] { return std::string(his_club()->short_name) + " Squad"; }, "his club's squad")
      .wait("his club's screen", [] { return test::screen_shows("Finances & Info"); })
      .click("Fixtures")
      .wait("his fixtures", [] { return test::screen_shows("Arrange") && test::screen_shows("Cancel"); })
      .click("Arrange")
      .click("Home Friendly")
      .wait("the date list", [] { return test::screen_shows("Arrange Friendly At Home"); })
      .click("Date Available")
      .wait("the date selected", [] { return test::screen_shows("Date Selected"); })
      .click("Next")
      .wait("his club's screen with the friendly open", [day] {
        if (!his_open_friendly() || !test::screen_shows("Finances & Info")) return false;
        *day = his_open_friendly()->date;
        return true;
      })
      // A page without club names, so that the chooser's item is the only one.
      .click("Finances & Info")
      .wait("his finances", [] { return test::screen_shows("Non-Playing Staff"); })
      .click_at(112, 25, "the chooser of his division's clubs")
      .click_text([day, opponent] { return *opponent = free_club_of_his_division(*day); }, "a club free on the day")
      .wait("the club's screen", [] { return test::screen_shows("Invite Club"); })
      .click("Invite Club")
      .wait("the question", [] { return test::screen_shows("Invite For Friendly") && test::screen_shows("Yes"); })
      .click("Yes")
      .wait("the friendly proposed", [] { return !his_open_friendly() && !test::screen_shows("Invite Club"); })
      .click("Continue\nGame")
      .play_on("the club's answer", [day, opponent] { return friendly_in_calendar(*day, *opponent) && test::screen_shows("Continue\nGame"); },
               {"Continue\nGame", "Continue", "Yes"})
      .click("Dana\nFox")
      .click_text([] { return std::string(his_club()->short_name) + " Squad"; }, "his club's squad")
      .wait("his club's screen", [] { return test::screen_shows("Finances & Info"); })
      .click("Fixtures")
      .wait("the friendly on his Fixtures page", [opponent] { return test::screen_shows(*opponent) && test::screen_shows("Friendly"); });
  exit_saving(user);
  EXPECT_EXIT(user.play("-nosound -windowed -seed 7"), ::testing::ExitedWithCode(0), "");
}

// The text of the first object carrying the command whose data word passes the test ("?" for none).
std::string link_text(int32_t code, const std::function<bool(intptr_t)>& wanted) {
  const DISPLAY& d = *screen_manager.local_display;
  for (int16_t i = 0; i < d.object_count; ++i) {
    const GUIO& o = d.object_table[i];
    if (o.code == code && o.data && wanted(o.data)) return o.text;
  }
  return "?";
}
// Whether the data word is a person of the staff table, a player, or a club of the club table.
bool is_person(intptr_t data) {
  const auto* p = reinterpret_cast<const STAFF*>(data);
  return db_staff && p >= db_staff && p < db_staff + db_staff_count;
}
bool plays(intptr_t data) { return is_person(data) && reinterpret_cast<STAFF*>(data)->player != nullptr; }
// The name the league table shows of the first other club of his division.
std::string rival_in_the_table() {
  for (int32_t i = 0; i < db_club_count; ++i) {
    const CLUB& c = db_clubs[i];
    if (&c == his_club() || c.division != his_club()->division) continue;
    if (test::screen_shows(c.name)) return c.name;
    if (test::screen_shows(c.short_name)) return c.short_name;
  }
  return "?";
}
// The person whose profile is on top (null for another screen).
STAFF* profile_on_top() {
  SCREEN* top = screen_manager.current_screen();
  return top && top->handle == staff_screens_handle_profile ? reinterpret_cast<STAFF*>(top->cells[0].value) : nullptr;
}
bool profile_shown() { return profile_on_top() && test::screen_shows("Injuries & Bans") && test::screen_shows("Action"); }

// At the first stop the manager opens a player of his own from his club's statistics and
// takes the actions of its Action menu: the Discipline Player dialog, a nickname (then offered as
// "Edit Nickname"), a manager note, the physio's and a coach's report dialogs, the move to the
// reserves and back, the first comparison player (Compare with only him chosen
// shows the notice). Then he opens a rival's player through the league table and the rival's
// statistics, shortlists him, asks his scouts about him, sets him as the second player and
// compares the two.
TEST_F(NewUser, TakesTheActionsOfAPlayersProfileAndComparesTwoPlayers) {
  FIRST_STOP stop;
  test::ScriptedUser user("profile_actions");
  auto action = [&user](const std::string& entry) -> test::ScriptedUser& { return user.click("Action").click(entry); };
  auto compare_entry = [&user](const std::string& entry) -> test::ScriptedUser& {
    return user.click("Action").point_at("Compare Players").click(entry);
  };
  start_at_the_first_club(user)
      .wait("the first stop", stop.reached())
      .click("Dana\nFox")
      .click_text([] { return std::string(his_club()->short_name) + " Squad"; }, "his club's squad")
      .click("Finances & Info")
      .click("View")
      .click("Stats")
      .click_text([] { return link_text(2007, plays); }, "a player of his")
      .wait("the player's profile", profile_shown)
      .click("Action")
      .wait("his own player's actions", [] {
        return test::screen_shows("Discipline Player") && test::screen_shows("Set Nickname") &&
               !test::screen_shows("Approach To Buy");
      })
      .click("Discipline Player")
      .wait("the discipline dialog", [] { return test::screen_shows("Reason For Disciplinary Action:"); })
      .click("Cancel")
      .wait("the profile again", profile_shown);
  action("Set Nickname")
      .wait("the nickname dialog", [] { return test::screen_shows("Player Nickname"); })
      .type("Rocket")
      .key(platform::vk_return, "Return")  // the field hands the text over: Ok may now be pressed
      .click("Ok")
      .wait("his nickname kept", [] {
        return profile_on_top() && human_manager_table && human_manager_table->has_nickname(profile_on_top(), the_manager());
      })
      .click("Action")
      .wait("offered as Edit Nickname", [] { return test::screen_shows("Edit Nickname"); })
      .click("Create Manager Note")
      .wait("the note editor", [] { return test::screen_shows("Create Staff Note"); })
      .click("Cancel")
      .wait("the profile again", profile_shown);
  action("Request Physio Report")
      .wait("the physio dialog", [] {
        return !profile_on_top() && test::screen_shows("Request Physio Report") && test::screen_shows("Confirm") &&
               test::screen_shows("Cancel");
      })
      .click("Cancel")
      .wait("the profile again", profile_shown);
  action("Request Coach Report")
      .wait("the coach dialog", [] {
        return !profile_on_top() && test::screen_shows("Request Coach Report") && test::screen_shows("Confirm") &&
               test::screen_shows("Cancel");
      })
      .click("Cancel")
      .wait("the profile again", profile_shown);
  // The move's entry turns round once he has moved (his menu opened to see it, and closed).
  action("Relegate To Reserves")
      .click("Action")
      .wait("him in the reserves", [] { return test::screen_shows("Promote To Seniors"); })
      .click("Promote To Seniors")
      .click("Action")
      .wait("him back in the first team", [] { return test::screen_shows("Relegate To Reserves"); })
      .click("Action");
  compare_entry("Set as 1st player in comparison")
      .wait("the first player chosen", [] {
        return current_scout_manager && current_scout_manager->get_manager_pointer(1) == profile_on_top();
      });
  compare_entry("Compare two chosen players")
      .wait("the notice", [] { return test::screen_shows("Two players must be selected to compare against each other"); })
      .click("Okay")
      .wait("the profile again", profile_shown)
      .click("Competitions")
      .point_at("England")
      .click("English Premier Division")
      .wait("the division's table", [] { return test::screen_shows("Pts"); })
      .click_text(rival_in_the_table, "a rival club")
      .click("General Info")
      .click("View")
      .click("Stats")
      .click_text([] { return link_text(2007, plays); }, "a rival's player")
      .wait("the rival's player", profile_shown)
      .click("Action")
      .wait("a rival player's actions", [] {
        return test::screen_shows("Add To Shortlist") && test::screen_shows("Scout Player") &&
               !test::screen_shows("Discipline Player");
      })
      .click("Add To Shortlist")
      .wait("him shortlisted", [] { return current_scout_manager && current_scout_manager->is_on_shortlist(profile_on_top()); })
      .click("Action")
      .click("Scout Player")
      .wait("the scouts asked", [] {
        return test::screen_shows("Cannot have player scouted") || test::screen_shows("Already scouted") ||
               test::screen_shows("No");
      })
      .play_on("the profile again", profile_shown, {"Ok", "No"});
  compare_entry("Set as 2nd player in comparison")
      .wait("the second player chosen", [] {
        return current_scout_manager && current_scout_manager->get_manager_pointer(2) == profile_on_top();
      });
  compare_entry("Compare two chosen players")
      .wait("the comparison", [] { return test::screen_shows("Legend:") && test::screen_shows("Preferred Foot"); });
  exit_saving(user);
  EXPECT_EXIT(user.play("-nosound -windowed -seed 7"), ::testing::ExitedWithCode(0), "");
}

// The first player of his own club (as his squad page lists them) with earlier spells in his
// career table.
bool plays_with_a_career(intptr_t data) {
  if (!plays(data) || !player_stats_data) return false;
  const auto* p = reinterpret_cast<STAFF*>(data);
  return p->club == his_club() && player_stats_data->get_history(p).size() > 6;
}
// The middle of the profile's tab (code 17 with the tab as data).
std::pair<int, int> tab_at(int tab) {
  const DISPLAY& d = *screen_manager.local_display;
  for (int16_t i = 0; i < d.object_count; ++i) {
    const GUIO& o = d.object_table[i];
    if (o.code == PROFILE_TAB_CODE && o.data == tab) return {(o.x1 + o.x2) / 2, (o.y1 + o.y2) / 2};
  }
  return {-1, -1};
}
intptr_t profile_cell(int n) {
  SCREEN* top = screen_manager.current_screen();
  return top && top->handle == staff_screens_handle_profile ? top->cells[n].value : -1;
}

// At the first stop the manager opens a player of his from his club's squad page and pages
// through the profile's Contract, Transfer and History tabs: his terms with the squad status and
// the note, what the market knows of him, and his history's sections from the View menu (the
// playing career with its totals, whose chosen spell the statistics strip names, the second set of
// statistics, the achievements with their filter, the injuries).
TEST_F(NewUser, ReadsHisPlayersContractTransferAndHistoryTabs) {
  FIRST_STOP stop;
  test::ScriptedUser user("profile_tabs");
  start_at_the_first_club(user)
      .wait("the first stop", stop.reached())
      .click("Dana\nFox")
      .click_text([] { return std::string(his_club()->short_name) + " Squad"; }, "his club's squad")
      .wait("his squad page", [] { return test::screen_shows("Clear Squad"); })
      .click_text([] { return link_text(2007, plays_with_a_career); }, "a player of his with a career")
      .wait("the player's profile", profile_shown)
      .click_at([] { return tab_at(PROFILE_TAB_CONTRACT); }, "the Contract tab")
      .wait("his contract", [] {
        return test::screen_shows("Wages") && test::screen_shows("Squad Status") && test::screen_shows("Notes");
      })
      .click_at([] { return tab_at(PROFILE_TAB_TRANSFER); }, "the Transfer tab")
      .wait("his market situation", [] {
        return test::screen_shows("Availability") && test::screen_shows("Offers") && test::screen_shows("Interested");
      })
      .click_at([] { return tab_at(PROFILE_TAB_HISTORY); }, "the History tab")
      .wait("his playing career", [] { return test::screen_shows("Playing Career") && test::screen_shows("Total"); })
      .wait("the statistics strip naming his current spell", [] {
        char season[40] = "";
        key_nation_season_text(key_nation_season_year(his_club()), his_club(), season, sizeof season);
        return test::screen_shows(std::string(season) + " " + his_club()->short_name);
      })
      .click_code(PROFILE_CAREER_SECOND, "the second set")
      .wait("the second set", [] { return profile_cell(PROFILE_CELL_CAREER_SET) == 0; })
      .click("View")
      .click("Achievements")
      .wait("his achievements", [] { return test::screen_shows("Achievements") && test::screen_shows("Filter"); })
      .click("Filter")
      .click_code(PROFILE_HISTORY_FILTER, "the first filter not chosen")
      .wait("the filter chosen", [] { return profile_cell(PROFILE_CELL_HISTORY_FILTER) == 1; })
      .click("View")
      .click("Injuries")
      .wait("his injuries", [] { return profile_cell(PROFILE_CELL_SECTION) == PROFILE_SECTION_INJURIES; })
      .click_at([] { return tab_at(PROFILE_TAB_CONTRACT); }, "the Contract tab")
      .wait("his contract again", [] { return test::screen_shows("Squad Status"); });
  exit_saving(user);
  EXPECT_EXIT(user.play("-nosound -windowed -seed 7"), ::testing::ExitedWithCode(0), "");
}
