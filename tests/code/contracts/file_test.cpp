// contract.dat: a byte-identical round trip with a record of every kind, the size of an empty
// entry, the older 76-byte contracts converted, and damaged entries refused whole.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "code/database/staff_runtime.h"
#include "framework/game_entry.h"
#include "code/game/save_version.h"
#include "tests/code/contracts/contract_world.h"
#include "tests/support/test_env.h"

namespace {

using test::ContractTest;

class ContractFileTest : public ContractTest {
 protected:
  ContractFileTest() { save_version = SAVE_VERSION_CURRENT; }
  ~ContractFileTest() override { save_version = SAVE_VERSION_CURRENT; }

  // A manager holding a contract of each person 0-3, a promise, two decisions and one offer in
  // each list.
  void fill() {
    for (int p = 0; p < 4; ++p) give(p, p, current_date, current_date.add_days(100 * (p + 1)));
    contracts().contracts[2].set_clause(CLAUSE_RELEGATION);
    contracts().contracts[2].grievances = 0x10;
    contracts().squad_status_offers.push_back({1, 1, 20, current_date, 3});
    contracts().decision_dates.push_back({2, current_date.add_days(3), 2, 1});
    contracts().decision_dates.push_back({-1, current_date, 0, 3});
    contracts().current_decision = 1;
    CONTRACT_OFFER_RECORD offer{};
    offer.terms = contracts().contracts[0];
    offer.terms.club_id = 5;
    offer.offered = current_date;
    offer.offer_id = offer.transfer_id = offer.spare_record = -1;
    offer.job = 11;
    offer.active = 1;
    contracts().contract_offers.push_back(offer);
    offer.answer = 3;
    contracts().kept_offers.push_back(offer);
  }

  bool load(const std::vector<uint8_t>& bytes) {
    renew();
    return contracts().load_from_bytes(bytes.data(), bytes.size());
  }
};

TEST_F(ContractFileTest, ARoundTripKeepsEveryByte) {
  fill();
  const std::vector<uint8_t> bytes = contracts().save_bytes();
  ASSERT_TRUE(load(bytes));
  EXPECT_EQ(contracts().save_bytes(), bytes);
  EXPECT_EQ(contracts().current_decision, 1);
  EXPECT_EQ(contracts().contracts.size(), 4u);
  EXPECT_EQ(test::copy_of(contracts().contracts[2].grievances), 0x10);
  EXPECT_TRUE(test::take_message_boxes().empty());
}

// A transfer deal that falls through marks its contract offers withdrawn (answer 4): a game saved
// then loads; an answer past that is damage.
TEST_F(ContractFileTest, AnOfferWithdrawnWithItsDealLoadsAndAnUnknownAnswerIsRefused) {
  fill();
  contracts().contract_offers[0].answer = 4;
  const std::vector<uint8_t> withdrawn = contracts().save_bytes();
  ASSERT_TRUE(load(withdrawn));
  EXPECT_EQ(test::copy_of(contracts().contract_offers[0].answer), 4);
  EXPECT_EQ(contracts().save_bytes(), withdrawn);
  contracts().contract_offers[0].answer = 5;
  EXPECT_FALSE(load(contracts().save_bytes()));
  EXPECT_FALSE(test::take_message_boxes().empty());
}

TEST_F(ContractFileTest, AnEmptyManagerWithContractsHasTheStatedSize) {
  for (int p = 0; p < 3; ++p) give(p, 0, current_date, current_date.add_days(30));
  EXPECT_EQ(contracts().save_bytes().size(), 4u + 4 + 80 * 3 + 4 + 4 + 2 + 2 + 1);
}

TEST_F(ContractFileTest, OlderContractsOf76BytesAreConvertedAndOfferDatesMended) {
  fill();
  std::vector<uint8_t> bytes = contracts().save_bytes();
  // Rebuild the entry as a 254,002 save writes it: no flag word, the old grievance word after
  // the satisfaction, and no version byte.
  std::vector<uint8_t> old(bytes.begin(), bytes.begin() + 4 + 21 + 4);
  for (size_t i = 0; i < 4; ++i) {
    const uint8_t* c = &bytes[29 + 80 * i];
    old.insert(old.end(), c, c + 64);
    old.push_back(c[68]);
    old.insert(old.end(), {0xFF, 0xFF, 0xFF, 0xFF});
    old.insert(old.end(), c + 73, c + 80);
  }
  old.insert(old.end(), bytes.begin() + 29 + 320, bytes.end() - 1);
  // The open offer ends in 1999.
  const int16_t year = 1999;
  const size_t end_year = old.size() - 111 - 2 - 111 + offsetof(STAFF_CONTRACT, end_date) + 2;
  std::memcpy(&old[end_year], &year, 2);
  save_version = -254002;
  ASSERT_TRUE(load(old));
  EXPECT_EQ(test::copy_of(contracts().contracts[2].grievances), 0) << "the old grievance word is not carried over";
  EXPECT_EQ(contracts().contracts[2].flags, 0);
  EXPECT_EQ(contracts().contracts[2].release_clause[CLAUSE_RELEGATION], CLAUSE_AGREED);
  EXPECT_EQ(contracts().contracts[3].listing, LISTING_VALUE_REVIEW);
  ASSERT_EQ(contracts().contract_offers.size(), 1u);
  EXPECT_EQ(contracts().contract_offers[0].terms.end_date, DATE::from_day_month_year(1, 5, 2002));
}

TEST_F(ContractFileTest, ASaveBefore253953HasNoPromiseBlock) {
  fill();
  std::vector<uint8_t> bytes = contracts().save_bytes();
  bytes.erase(bytes.begin(), bytes.begin() + 4 + 21);
  save_version = -253952;
  // 80-byte records are read only after 254,002: an old save of this size is not the layout.
  ASSERT_FALSE(load(bytes));
  test::take_message_boxes();
}

TEST_F(ContractFileTest, DamagedEntriesAreRefusedWhole) {
  fill();
  const std::vector<uint8_t> good = contracts().save_bytes();
  auto put32 = [](std::vector<uint8_t>& b, size_t at, int32_t v) { std::memcpy(&b[at], &v, 4); };
  const size_t contracts_at = 4 + 21 + 4;
  const size_t decisions_count_at = contracts_at + 4 * 80;
  const size_t current_at = decisions_count_at + 4 + 2 * 14;
  struct CASE {
    const char* what;
    size_t at;
    int32_t value;
  } cases[] = {
      {"promise count beyond the bytes", 0, 1 << 30},
      {"negative promise count", 0, -1},
      {"promise of no person", 4, 99999},
      {"contract count beyond the bytes", contracts_at - 4, 1000},
      {"contract of a person beyond the table", contracts_at, 99999},
      {"contract of a club beyond the table", contracts_at + 4, 99999},
      {"decision count beyond the bytes", decisions_count_at, 50},
      {"decision of no person", decisions_count_at + 4, 70000},
      {"current decision beyond the list", current_at, 3},
      {"negative current decision", current_at, -1},
  };
  for (const CASE& c : cases) {
    std::vector<uint8_t> bad = good;
    put32(bad, c.at, c.value);
    EXPECT_FALSE(load(bad)) << c.what;
    EXPECT_TRUE(contracts().contracts.empty()) << c.what;
    EXPECT_FALSE(test::take_message_boxes().empty()) << c.what;
  }
  std::vector<uint8_t> trailing = good;
  trailing.push_back(0);
  EXPECT_FALSE(load(trailing)) << "bytes after the version";
  for (size_t cut = 1; cut < good.size() - 1; cut += 37) {
    std::vector<uint8_t> truncated(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut));
    EXPECT_FALSE(load(truncated)) << cut;
  }
  // A person's contract index beyond the contracts read.
  db_staff_runtime[30].main_contract = 4;
  EXPECT_FALSE(load(good));
  db_staff_runtime[30].main_contract = -1;
  test::take_message_boxes();
}

TEST_F(ContractFileTest, LoadingRepairsOwnersAndLoans) {
  fill();
  contracts().contracts[1].staff_id = 7;  // person 1's main contract names another
  const int32_t loan = contracts().get_free_staff_contract_space(true);
  contracts().contracts[static_cast<size_t>(loan)] = contracts().contracts[0];
  contracts().contracts[static_cast<size_t>(loan)].end_date = current_date.add_days(900);
  db_staff_runtime[0].loan_contract = loan;
  const std::vector<uint8_t> bytes = contracts().save_bytes();
  ASSERT_TRUE(load(bytes));
  EXPECT_EQ(contracts().contracts[1].staff_id, 1);
  EXPECT_EQ(contracts().get_loan_contract(&world_.person(0))->end_date, contracts().get_contract(&world_.person(0))->end_date);
}

}  // namespace
