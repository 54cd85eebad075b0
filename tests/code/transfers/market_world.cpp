// The market tests' fixture: the small world with its players, a market of its own and its events.
#include "tests/code/transfers/market_world.h"

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/game/steps.h"
#include "code/transfers/market_services.h"
#include "code/transfers/shortlists.h"
#include "framework/game_entry.h"
#include "tests/code/transfers/market_images.h"
#include "tests/support/test_env.h"

namespace test {

std::vector<MARKET_EVENT> MarketTest::told_;

MarketTest::MarketTest(const SmallWorld::Sizes& sizes) : world_(sizes) {
  market_services_reset();
  // The offers' steps are tested with the bidder wanting the player (2.75) at his value.
  shortlist_short_answers.rating = [](const CLUB*, const STAFF*) { return 2.75; };
  shortlist_short_answers.fee = [](const CLUB*, const STAFF* p) { return p ? p->value : 0; };
  current_date = DATE::from_day_month_year(1, 6, 2001);
  time_of_day = 0;
  place_market_players(world_);
  renew_market();
  told_.clear();
  market_observer = [](const MARKET_EVENT& e) { told_.push_back(e); };
  take_message_boxes();
}

MarketTest::~MarketTest() {
  shortlist_short_answers = {};
  market_observer = nullptr;
  current_transfer_manager = nullptr;
  market_.reset();
  for (int i = 0; i < TRANSFER_RULES_COUNT; ++i) transfer_rules_set_creator(i, nullptr);
  market_services_reset();
  current_date = DATE::from_day_month_year(1, 0, 2001);
  time_of_day = 0;
  take_message_boxes();
}

void MarketTest::renew_market() {
  current_transfer_manager = nullptr;
  market_ = std::make_unique<TRANSFER_MANAGER>();
  market_->start_new_game();
  current_transfer_manager = market_.get();
}

int32_t MarketTest::bid(int person, int club, int32_t fee) {
  TRANSFER_OFFER offer;
  EXPECT_TRUE(offer.init_plain_offer(&world_.person(person), &world_.club(club), fee));
  return market_->add_transfer_offer(offer, nullptr);
}

void MarketTest::run_until(const DATE& date, int slot) {
  for (int guard = 0; guard < 3 * 800; ++guard) {
    DATE day = market_->current_day();
    int tod = market_->current_tod();
    if (day.year == 0) {
      day = current_date;
      tod = time_of_day;
    }
    if (date < day || (day == date && tod > slot)) return;
    current_date = day;
    time_of_day = static_cast<uint8_t>(tod);
    market_->process_time_slot(day, tod);
  }
  ADD_FAILURE() << "run_until did not reach the date";
}

std::vector<MARKET_EVENT> MarketTest::events(MARKET_EVENT_KIND kind) const {
  std::vector<MARKET_EVENT> out;
  for (const MARKET_EVENT& e : told_)
    if (e.kind == kind) out.push_back(e);
  return out;
}

}  // namespace test
