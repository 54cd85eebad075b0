// Tests of the personal remarks: the rules on hand-made snapshots, case by case and at their
// thresholds, and the filler on the sample world.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "code/screens/staff/remarks.h"

namespace {

std::vector<std::string> texts(const std::vector<PERSONAL_REMARK>& rows) {
  std::vector<std::string> out;
  for (const PERSONAL_REMARK& r : rows) out.push_back(r.text);
  return out;
}
std::vector<std::string> remarks(const REMARKS_SNAPSHOT& s) { return texts(staff_screens_remarks_rows(s)); }

// A contented first-team player of twenty-five at a mid-table club: every personal value 10, no
// concern, no grievance, nothing that makes any step speak.
REMARKS_SNAPSHOT quiet_player() {
  REMARKS_SNAPSHOT s;
  s.id = 21;
  s.age = 25;
  s.ambition = s.determination = s.loyalty = s.pressure = s.professionalism = s.temperament = 10;
  s.job = 11;
  s.joined = 400;
  s.has_player = true;
  s.ability = 100;
  s.potential = 110;
  s.reputation = 3000;
  s.world_reputation = 2000;
  s.has_contract = true;
  s.squad_status = 3;
  s.signed_days = 400;
  s.left_days = 700;
  s.club_id = 5;
  s.club_name = {"Carrow", 0};
  s.club_reputation = 5000;
  s.listed = true;  // keeps the contentment remarks quiet
  s.listed_by_club = true;
  s.has_dispute = false;
  return s;
}

using ROWS = std::vector<std::string>;

TEST(PersonalRemarks, WithoutContractOrAfterRetirement) {
  struct CASE {
    const char* name;
    void (*change)(REMARKS_SNAPSHOT&);
    ROWS rows;
  };
  const CASE cases[] = {
      {"no contract", [](REMARKS_SNAPSHOT& s) { s.has_contract = false; }, {"  -"}},
      {"retired, with the offer and international retirement first",
       [](REMARKS_SNAPSHOT& s) {
         s.retirement_state = 2;
         s.retired_internationals = true;
         s.considering_offer = true;
         s.offer_club = {"Falkirk Rovers", 0};
       },
       {"  Currently considering new contract offer from Falkirk Rovers", "  Retired from international football",
        "  Retired from professional football"}},
      {"international retirement needs a player record",
       [](REMARKS_SNAPSHOT& s) {
         s.retirement_state = 2;
         s.retired_internationals = true;
         s.has_player = false;
       },
       {"  Retired from professional football"}},
      {"retiring at 30 with both records",
       [](REMARKS_SNAPSHOT& s) {
         s.retirement_state = 1;
         s.age = 30;
         s.has_non_player = true;
       },
       {"  Retiring from the playing staff at the end of the season"}},
      {"retiring at 30, a player only",
       [](REMARKS_SNAPSHOT& s) {
         s.retirement_state = 1;
         s.age = 30;
       },
       {"  Retiring at the end of the season"}},
      {"retiring at 29",
       [](REMARKS_SNAPSHOT& s) {
         s.retirement_state = 1;
         s.age = 29;
       },
       {"  Believes he has no future in professional football"}},
  };
  for (const CASE& c : cases) {
    REMARKS_SNAPSHOT s = quiet_player();
    c.change(s);
    EXPECT_EQ(remarks(s), c.rows) << c.name;
  }
  REMARKS_SNAPSHOT s = quiet_player();
  s.considering_offer = true;
  s.offer_club = {"Falkirk Rovers", 0};
  s.has_contract = false;
  const auto rows = staff_screens_remarks_rows(s);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_TRUE(rows[0].label_colour);
  EXPECT_FALSE(rows[1].label_colour);
}

TEST(PersonalRemarks, NothingSaidIsUnknown) { EXPECT_EQ(remarks(quiet_player()), ROWS{"  Unknown"}); }

}  // namespace
