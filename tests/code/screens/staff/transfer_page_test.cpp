// The profile's Transfer page on the small world: the offer texts and the language lists, the rows
// of a rival's player (full name only with a common name or a nickname, availability, languages,
// offers, interested clubs, remarks), which offers the viewer sees and what clicking them does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/db_tables.h"
#include "code/database/sort_orders.h"
#include "code/managers/human_manager.h"
#include "code/scouts/scout_manager.h"
#include "code/screens/staff/profile_screen.h"
#include "code/screens/staff/profile_texts.h"
#include "code/transfers/manager.h"
#include "code/transfers/offer.h"
#include "framework/display.h"
#include "framework/guio.h"
#include "framework/scrman.h"
#include "tests/code/screens/staff/profile_fixture.h"
#include "tests/support/test_env.h"

namespace {
SCREEN_MANAGER& sm() { return screen_manager; }

TEST(TransferTexts, OffersByFeeExchangeAndDealAndTheJoinedLanguages) {
  const struct {
    bool only_name;
    int32_t fee;
    bool exchange, loan, without_fee;
    const char* start;
    bool loan_or_free;
  } cases[] = {{true, 500000, false, false, false, "  Rovers", false},
               {false, 500000, true, false, false, " part-exchange", false},
               {false, 0, true, false, false, "  Rovers - part-exchange", false},
               {false, 0, false, true, false, "  Rovers - loan offer", true},
               {false, 0, false, false, false, "  Rovers - free transfer", true},
               {false, 500000, false, false, true, "  Rovers - free transfer", true},
               {false, 500000, false, false, false, "  Rovers - ", false}};
  for (const auto& k : cases) {
    PROFILE_OFFER_ROW row;
    row.bidder = "Rovers";
    row.only_name = k.only_name;
    row.fee = k.fee;
    row.exchange = k.exchange;
    row.loan = k.loan;
    row.without_fee = k.without_fee;
    char text[200];
    EXPECT_EQ(profile_offer_text(row, text, sizeof text), k.loan_or_free) << k.start;
    const std::string t = text;
    if (k.start[0] == ' ' && k.start[1] == 'p')
      EXPECT_EQ(t.substr(t.size() - 14), k.start) << t;
    else if (k.only_name || k.loan_or_free || k.fee == 0)
      EXPECT_EQ(t, k.start);
    else
      EXPECT_EQ(t.rfind(k.start, 0), 0u) << t;
  }
  char text[300];
  const std::string a = language_name(1), b = language_name(2), c = language_name(3);
  profile_language_list({1}, text, sizeof text);
  EXPECT_EQ(std::string(text), "  " + a);
  profile_language_list({1, 2}, text, sizeof text);
  EXPECT_EQ(std::string(text), "  " + a + " and " + b);
  profile_language_list({1, 2, 3}, text, sizeof text);
  EXPECT_EQ(std::string(text), "  " + a + ", " + b + " and " + c);
}

class TransferPage : public test::ProfileScreenTest {
 protected:
  void open(STAFF* p) {
    ASSERT_TRUE(follow(2011, p));
    ASSERT_EQ(cell(PROFILE_CELL_TAB), PROFILE_TAB_TRANSFER);
    draw();
    area_ = static_cast<int16_t>(cell(PROFILE_CELL_OFFER_AREA));
    ASSERT_GE(area_, 0);
  }
  // The row of the first label that reads so, -1 none; the value cell's object on a row.
  int row_of(const std::string& label) { return label_row(area_, label); }
  const GUIO* value_at(int row) {
    const int16_t i = object_at(area_, 1, row);
    return i >= 0 ? sm().display().object(i) : nullptr;
  }
  std::string value_of(const std::string& label) {
    const GUIO* o = value_at(row_of(label));
    return o ? o->text : "?";
  }
  // A bid for the person from the club, stored in the market; its slot.
  int32_t bid(STAFF* p, CLUB* from, int32_t fee, bool loan) {
    TRANSFER_OFFER offer;
    if (loan ? !offer.init_loan_offer(p, from) : !offer.init_plain_offer(p, from, fee)) return -1;
    offer.public_offer = 0;
    return current_transfer_manager->add_transfer_offer(offer, nullptr);
  }
  CLUB* other_club(const CLUB* not_this) {
    for (int32_t c = 0; c < db_club_count; ++c)
      if (&db_clubs[c] != club_ && &db_clubs[c] != not_this && db_clubs[c].division == club_->division) return &db_clubs[c];
    return nullptr;
  }
  STAFF* own_player() {
    for (STAFF* p : club_->squad)
      if (p && p->player && p->club_job == JOB_PLAYER) return p;
    return nullptr;
  }
  int16_t area_ = -1;
};

TEST_F(TransferPage, ARivalsPlayerFromAvailabilityToTheFillerAndHisFullNameWithANickname) {
  STAFF* p = league_player();
  ASSERT_NE(p, nullptr);
  p->common_name = nullptr;
  if (human_manager_table) human_manager_table->remove_nickname(p, manager_);
  open(p);
  EXPECT_EQ(row_of("  Availability"), 0) << "no common name, no nickname: no Full Name row";
  EXPECT_EQ(value_of("  Availability"), "  Unknown");
  EXPECT_GE(row_of("  Value"), 0);
  EXPECT_EQ(value_at(row_of("  Value"))->code, 0) << "a rival's value is plain text";
  EXPECT_GE(row_of("  Fluent Languages"), 0);
  EXPECT_EQ(value_of("  Offers"), "  None");
  EXPECT_GE(row_of("  Interested"), 0);
  EXPECT_GT(row_of("  Interested"), row_of("  Offers"));
  // Every row the band holds is filled.
  const std::vector<std::string> labels = column(area_, 0);
  EXPECT_EQ(labels.back(), "");

  ASSERT_NE(human_manager_table, nullptr);
  ASSERT_TRUE(human_manager_table->add_nickname(p, "Rocket", manager_));
  open(p);
  EXPECT_EQ(row_of("  Full Name"), 0);
  EXPECT_EQ(row_of("  Availability"), 1);
}

TEST_F(TransferPage, TheViewerSeesHisOwnBidsAndShortlistedPlayersBidsAndALoanForHisPlayerOpensTheBidder) {
  STAFF* p = league_player();
  ASSERT_NE(p, nullptr);
  CLUB* rival = other_club(p->club);
  ASSERT_NE(rival, nullptr);
  // A rival's private bid: hidden from the viewer.
  ASSERT_GE(bid(p, rival, 400000, false), 0);
  open(p);
  EXPECT_EQ(value_of("  Offers"), "  None");

  // On his short list the bid shows with the club's name alone, a link to the club.
  ASSERT_NE(current_scout_manager, nullptr);
  current_scout_manager->add_to_shortlist(p, manager_);
  open(p);
  const GUIO* row = value_at(row_of("  Offers"));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(std::string(row->text), "  " + std::string(rival->short_name));
  EXPECT_EQ(row->code, 2005);
  EXPECT_EQ(row->data, reinterpret_cast<intptr_t>(rival));

  // His own club's bid shows its fee and carries the offer action.
  const int32_t own = bid(p, club_, 600000, false);
  ASSERT_GE(own, 0);
  open(p);
  bool found = false;
  for (int r = row_of("  Offers"); r >= 0 && r < row_of("  Interested"); ++r)
    if (const GUIO* o = value_at(r); o && o->code == 14) {
      found = true;
      EXPECT_EQ(o->data, own);
      EXPECT_EQ(std::string(o->text).rfind("  " + std::string(club_->short_name) + " - ", 0), 0u) << o->text;
    }
  EXPECT_TRUE(found) << "his bid with the offer action";

  // A loan offer for a player of his own opens the bidding club, not an offer action.
  STAFF* mine = own_player();
  ASSERT_NE(mine, nullptr);
  ASSERT_GE(bid(mine, rival, 0, true), 0);
  open(mine);
  const GUIO* loan = value_at(row_of("  Offers"));
  ASSERT_NE(loan, nullptr);
  EXPECT_EQ(std::string(loan->text), "  " + std::string(rival->short_name) + " - loan offer");
  EXPECT_EQ(loan->code, 2005);
  EXPECT_EQ(value_at(row_of("  Value"))->code, 5) << "his own player's value is a button";
}

TEST_F(TransferPage, TheBoardAndHumanManagersAreRefused) {
  for (STAFF* person : {club_->chairman, manager_}) {
    ASSERT_NE(person, nullptr);
    ASSERT_TRUE(follow(2007, person));
    sm().set_value(PROFILE_CELL_TAB, PROFILE_TAB_TRANSFER);
    draw();
    EXPECT_TRUE(shows("There is no transfer information available."));
  }
}

TEST_F(TransferPage, ASecondNationLinksItsSideAndTheThreeClausesListTheirFees) {
  STAFF* p = league_player();
  ASSERT_NE(p, nullptr);
  CLUB* seller = other_club(p->club);
  ASSERT_NE(seller, nullptr);
  // A second nation equal to the first gives no row; another one links its national side.
  p->second_nation = p->nation;
  open(p);
  EXPECT_EQ(row_of("  Second Nationality"), -1);
  EXPECT_EQ(row_of("  Potential Fees"), -1) << "no clause, no fees";
  NATION* other = nullptr;
  for (int32_t n = 0; n < db_nation_count && !other; ++n)
    if (&db_nations[n] != p->nation && nation_national_side(&db_nations[n])) other = &db_nations[n];
  ASSERT_NE(other, nullptr);
  p->second_nation = other;

  TRANSFER_MANAGER& market = *current_transfer_manager;
  market.add_next_sale_percentage(NEXT_SALE_CLAUSE{25, p->club->id, seller->id, p->id});
  market.add_first_team_appearance_money(APPEARANCE_CLAUSE{p->id, 1000000, 20, seller->id});
  market.add_international_team_appearance_money(APPEARANCE_CLAUSE{p->id, 500000, 1, seller->id});
  open(p);
  const GUIO* nation = value_at(row_of("  Second Nationality"));
  ASSERT_NE(nation, nullptr);
  EXPECT_EQ(nation->code, 2005);
  EXPECT_EQ(nation->data, reinterpret_cast<intptr_t>(nation_national_side(other)));
  const int fees = row_of("  Potential Fees");
  ASSERT_GE(fees, 0);
  EXPECT_EQ(std::string(value_at(fees)->text), "  25% of next transfer fee");
  const std::string league = value_at(fees + 1)->text, caps = value_at(fees + 2)->text;
  EXPECT_NE(league.find(" after 20 league appearances ("), std::string::npos) << league;
  EXPECT_NE(league.find(" so far)"), std::string::npos) << league;
  EXPECT_NE(caps.find(" after first international cap"), std::string::npos) << caps;
}

TEST_F(TransferPage, AnAgreedFutureTransferNamesItsClubAndAMissingRecordIsReportedOnceAScreen) {
  STAFF* p = league_player();
  ASSERT_NE(p, nullptr);
  CLUB* buyer = other_club(p->club);
  ASSERT_NE(buyer, nullptr);
  const int32_t slot = bid(p, buyer, 700000, false);
  ASSERT_GE(slot, 0);
  TRANSFER_OFFER* offer = current_transfer_manager->get_offer_slot(slot);
  ASSERT_NE(offer, nullptr);
  current_transfer_manager->add_future_transfer(*offer, current_date.add_days(30));
  open(p);
  const GUIO* row = value_at(row_of("  Offers"));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(std::string(row->text).rfind("  " + std::string(buyer->short_name) + " - transfer arranged for ", 0), 0u)
      << row->text;
  EXPECT_EQ(row->code, 2005);

  // The offer stays agreed but its record is gone: one error box however often the page is drawn.
  current_transfer_manager->complete_due_future_transfers();  // nothing due yet
  test::take_message_boxes();
  const_cast<std::vector<FUTURE_TRANSFER>&>(current_transfer_manager->future_transfers()).clear();
  open(p);
  draw();
  draw();
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
  EXPECT_EQ(value_of("  Offers"), "  None") << "no row for the missing transfer";
}

}  // namespace
