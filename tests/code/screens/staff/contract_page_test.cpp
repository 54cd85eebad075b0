// The profile's Contract page on the small world: the kind of contract by its type byte, the work
// permit's figures, the rows of the manager's own player and of a rival's, the start and the
// protected period under the new transfer system, a loan's restrictions, and who is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "code/contracts/manager.h"
#include "code/contracts/staff_contract.h"
#include "code/database/club_staff.h"
#include "code/database/database_load.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/game/loop.h"
#include "code/news/notes.h"
#include "code/screens/staff/profile_rows.h"
#include "code/screens/staff/profile_screen.h"
#include "code/screens/staff/profile_texts.h"
#include "framework/guio.h"
#include "framework/scrman.h"
#include "tests/code/screens/staff/profile_fixture.h"
#include "tests/support/test_env.h"

namespace {
SCREEN_MANAGER& sm() { return screen_manager; }

class ContractPage : public test::ProfileScreenTest {
 protected:
  // The manager's own first outfield player.
  STAFF* own_player() {
    for (STAFF* p : club_->squad)
      if (p && p->player && p->club_job == JOB_PLAYER && p->player->goalkeeper != 20) return p;
    return nullptr;
  }
  STAFF_CONTRACT* contract_of(STAFF* p) { return current_contract_manager->get_contract(p); }
  // Opens the person's Contract tab, draws it and reads its two columns.
  void open(STAFF* p) {
    ASSERT_TRUE(follow(2010, p));
    ASSERT_EQ(cell(PROFILE_CELL_TAB), PROFILE_TAB_CONTRACT);
    draw();
    area_ = area_of("  Wages");
    ASSERT_GE(area_, 0);
    labels_ = column(area_, 0);
    values_ = column(area_, 1);
  }
  // The row of the page's label (-1 when it is not shown) and the value column's text on it.
  int row_of(const std::string& label) { return label_row(area_, label); }
  std::string value_of(const std::string& label) {
    const int row = row_of(label);
    if (row < 0) return "?";
    return static_cast<size_t>(row) < values_.size() ? values_[static_cast<size_t>(row)] : "";
  }
  int16_t area_ = -1;
  std::vector<std::string> labels_, values_;
};

TEST(ContractTexts, TheKindOfContractByItsTypeByteAndTheWorkPermitsFigures) {
  const struct {
    int type;
    const char* expected;
  } kinds[] = {{-1, "  N/A"},
               {130, "  Part Time Contract"},
               {66, "  Full Time Contract"},
               {2, "  Full Time Contract"},
               {3, "  N/A"},
               {4, "  N/A"},
               {9, "  Full Time<%s - COMMENT - contract type>"},
               {0x80 | 9, "  Part Time Contract"},
               {0, "  Invalid Contract Type"},
               {0x80, "  Invalid Contract Type"},
               {1, "  Full Time Monthly Contract"},
               {0x81, "  Part Time Monthly Contract"},
               {5, "  Full Time Trial Contract"},
               {6, "  Full Time Loan Contract"},
               {0x87, "  Part Time Loan Contract"}};
  for (const auto& k : kinds) EXPECT_EQ(std::string(profile_contract_type_template(k.type)), k.expected) << k.type;

  const struct {
    int played, missed;
    const char* expected;
  } permits[] = {{45, 15, "  45 games played, 15 games missed (75%)"},
                 {2, 1, "  2 games played, 1 game missed (66%)"},
                 {0, 0, "  0 games played, 0 games missed (0%)"},
                 {1, 1, "  1 game played, 1 game missed (50%)"},
                 {1, 3, "  1 game played, 3 games missed (25%)"}};
  for (const auto& w : permits) {
    char text[200];
    profile_work_permit_text(w.played, w.missed, text, sizeof text);
    EXPECT_EQ(std::string(text), w.expected) << w.played << "/" << w.missed;
  }
}

TEST_F(ContractPage, HisOwnPlayersTermsInOrderWithSquadStatusBonusesClausesAndHisNote) {
  STAFF* p = own_player();
  ASSERT_NE(p, nullptr);
  STAFF_CONTRACT* c = contract_of(p);
  ASSERT_NE(c, nullptr);
  c->set_type(CONTRACT_FIXED);
  c->type = static_cast<uint8_t>(c->type & ~CONTRACT_PART_TIME);
  c->goal_bonus = 0;  // a bonus of 0 is listed
  c->assist_bonus = -1;
  c->clean_sheet_bonus = 500;
  for (int k = 0; k < CLAUSE_KINDS; ++k) c->release_clause[k] = 0;
  c->release_clause[CLAUSE_RELEGATION] = CLAUSE_ACTIVATED;
  c->release_clause[CLAUSE_NON_PROMOTION] = CLAUSE_AGREED;
  c->set_squad_status(2);
  ASSERT_NE(notes_store, nullptr);
  notes_store->add_note(manager_, p, "Watch his knee", NOTE_NO_REMINDER, NOTE_REASON_NONE);
  open(p);

  const std::vector<std::string> expected = {"  Type", "  Wages", "  Expires", "  Squad Status", "  Bonuses", "",
                                             "  Clauses", "", "  Notes"};
  // Started and Protected stand only under the new transfer system.
  std::vector<std::string> without_system;
  for (int r = 0; r <= row_of("  Notes"); ++r)
    if (labels_[static_cast<size_t>(r)] != "  Started" && labels_[static_cast<size_t>(r)] != "  Protected")
      without_system.push_back(labels_[static_cast<size_t>(r)]);
  EXPECT_EQ(without_system, expected);
  EXPECT_EQ(value_of("  Type"), "  Full Time Contract");
  const int bonuses = row_of("  Bonuses");
  ASSERT_GE(bonuses, 0);
  EXPECT_NE(values_[static_cast<size_t>(bonuses)].find("Goal Bonus"), std::string::npos);
  EXPECT_NE(values_[static_cast<size_t>(bonuses) + 1].find("Clean Sheet Bonus"), std::string::npos);
  const int clauses = row_of("  Clauses");
  EXPECT_EQ(values_[static_cast<size_t>(clauses)].rfind("  Non Promotion Release Clause (", 0), 0u);
  EXPECT_EQ(values_[static_cast<size_t>(clauses) + 1].rfind("  Relegation Release Clause (", 0), 0u);
  EXPECT_EQ(sm().display().object(object_at(area_, 1, clauses + 1))->text_colour, profile_alert_colour());
  EXPECT_EQ(sm().display().object(object_at(area_, 1, clauses))->text_colour, profile_value_colour());

  const GUIO* status = sm().display().object(object_at(area_, 1, row_of("  Squad Status")));
  EXPECT_EQ(status->code, 5) << "the squad status is a button";
  const GUIO* note = sm().display().object(object_at(area_, 1, row_of("  Notes")));
  EXPECT_EQ(note->code, 44);
  EXPECT_NE(std::string(note->text).find("Watch his knee"), std::string::npos);
  // Every row below the last item is an empty pair.
  for (size_t r = static_cast<size_t>(row_of("  Notes")) + 1; r < labels_.size(); ++r) EXPECT_EQ(labels_[r], "");
}

TEST_F(ContractPage, ARivalsPlayerHasNoSquadStatusAndANoteButtonWithADash) {
  STAFF* p = league_player();
  ASSERT_NE(p, nullptr);
  STAFF_CONTRACT* c = contract_of(p);
  ASSERT_NE(c, nullptr);
  c->goal_bonus = c->assist_bonus = c->clean_sheet_bonus = -1;
  for (int k = 0; k < CLAUSE_KINDS; ++k) c->release_clause[k] = 0;
  open(p);
  EXPECT_EQ(row_of("  Squad Status"), -1);
  EXPECT_EQ(value_of("  Bonuses"), "  None");
  EXPECT_EQ(value_of("  Clauses"), "  None");
  EXPECT_EQ(value_of("  Notes"), "  - ");
  EXPECT_EQ(sm().display().object(object_at(area_, 1, row_of("  Notes")))->code, 44);
}

TEST_F(ContractPage, StartAndProtectionUnderTheNewTransferSystem) {
  STAFF* p = own_player();
  ASSERT_NE(p, nullptr);
  STAFF_CONTRACT* c = contract_of(p);
  ASSERT_NE(c, nullptr);
  c->set_type(CONTRACT_FIXED);
  const uint8_t in_force = transfer_system_change_in_force;
  const DATE change = transfer_system_change;
  transfer_system_change_in_force = 1;
  transfer_system_change = current_date.subtract_days(1500);

  // Signed on the change date or before it: the sentence (the earlier one is still protected).
  for (int before : {0, 1}) {
    c->start_date = transfer_system_change.subtract_days(before);
    open(p);
    EXPECT_EQ(value_of("  Started"), "  Signed before new transfer system came into force");
    if (before) {
      EXPECT_EQ(value_of("  Protected"), "  Yes");
    }
  }

  // Two and a half years ago: protected at 27 when he signed, not at 28 (two years then).
  const DATE start = current_date.subtract_days(913);
  c->start_date = start;
  const DATE born = p->birth_date;
  struct CASE {
    int age_at_start;
    const char* protection;
  } cases[] = {{27, "  Yes"}, {28, "  No (At least 2 years since start of contract)"}};
  for (const CASE& k : cases) {
    p->birth_date = DATE::from_day_of_year(start.day, start.year - k.age_at_start);
    open(p);
    char date[60];
    start.format_numeric(date, sizeof date, 255);
    EXPECT_EQ(value_of("  Started"), "  " + std::string(date));
    EXPECT_EQ(value_of("  Protected"), k.protection) << k.age_at_start;
  }
  p->birth_date = born;

  transfer_system_change_in_force = 0;
  open(p);
  EXPECT_EQ(row_of("  Started"), -1);
  EXPECT_EQ(row_of("  Protected"), -1);
  transfer_system_change_in_force = in_force;
  transfer_system_change = change;
}

TEST_F(ContractPage, ALoanShowsItsClubAndEachRestriction) {
  STAFF* p = league_player();
  ASSERT_NE(p, nullptr);
  const STAFF_CONTRACT* main = contract_of(p);
  ASSERT_NE(main, nullptr);
  const CLUB* owner = p->club;
  struct CASE {
    uint8_t cups, own_club;
    int lines;
  } cases[] = {{1, 1, 1}, {0, 0, 3}, {1, 0, 2}};
  for (const CASE& k : cases) {
    STAFF_CONTRACT loan{};
    ASSERT_TRUE(loan.make_loan(p, club_, current_date.add_days(90), 50, k.cups, k.own_club));
    ASSERT_TRUE(current_contract_manager->start_loan(loan));
    open(p);
    const int row = row_of("  Loan Details");
    ASSERT_GE(row, 0) << ::testing::PrintToString(labels_) << ::testing::PrintToString(values_);
    EXPECT_TRUE(shows_part("  On loan from " + std::string(owner->short_name) + " until ")) << "his club, then the date";
    EXPECT_EQ(shows_part("  Cannot play in matches against "), k.own_club == 0);
    EXPECT_EQ(row_of("  Bonuses"), row + k.lines) << int{k.cups} << int{k.own_club};
    EXPECT_EQ(shows("  Cannot play in cup matches"), k.cups == 0);
    current_contract_manager->end_loan(p);
  }
}

TEST_F(ContractPage, WithoutAContractTheNoneTextsAndTheBoardAndHumanManagersAreRefused) {
  STAFF* p = league_player();
  ASSERT_NE(p, nullptr);
  current_contract_manager->release_contract(p);
  ASSERT_EQ(contract_of(p), nullptr);
  open(p);
  EXPECT_EQ(value_of("  Type"), "  N/A");
  EXPECT_EQ(value_of("  Wages"), "  -");
  EXPECT_EQ(value_of("  Expires"), "  -");
  EXPECT_EQ(value_of("  Bonuses"), "  None");
  EXPECT_EQ(value_of("  Clauses"), "  None");
  EXPECT_EQ(row_of("  Squad Status"), -1);
  EXPECT_EQ(row_of("  Work Permit"), -1);

  // A direct draw for persons the tab is not offered to shows the panel alone.
  STAFF* chairman = club_->chairman;
  ASSERT_NE(chairman, nullptr);
  for (STAFF* person : {chairman, manager_}) {
    ASSERT_TRUE(follow(2007, person) || follow(2010, person));
    sm().set_value(PROFILE_CELL_TAB, PROFILE_TAB_CONTRACT);
    draw();
    EXPECT_TRUE(shows("There is no contract information available."));
    EXPECT_EQ(area_of("  Wages"), -1);
  }
}

}  // namespace
