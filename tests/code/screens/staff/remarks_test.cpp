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
// concern, no grievance, a little dissatisfied, so that no step speaks.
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
  s.satisfaction = -50;  // below -LOY: no contentment remark
  s.rated_status = 3;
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

// A table of changes to the quiet player and the rows they give.
struct CASE {
  const char* name;
  void (*change)(REMARKS_SNAPSHOT&);
  ROWS rows;
};
void expect_cases(const REMARKS_SNAPSHOT& base, const CASE* cases, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    REMARKS_SNAPSHOT s = base;
    cases[i].change(s);
    EXPECT_EQ(remarks(s), cases[i].rows) << cases[i].name;
  }
}
template <size_t N>
void expect_cases(const REMARKS_SNAPSHOT& base, const CASE (&cases)[N]) {
  expect_cases(base, cases, N);
}

TEST(PersonalRemarks, EdgeCases) {
  const CASE cases[] = {
      {"8 games: the league values count as 0, so the club should be top",
       [](REMARKS_SNAPSHOT& s) {
         s.games = 8, s.expected = 10, s.projected = 15, s.trend = -2, s.concerns = 0x10, s.ambition = 11;
       },
       {"  Thinks the club should be topping the table"}},
      {"9 games: the league values count",
       [](REMARKS_SNAPSHOT& s) {
         s.games = 9, s.expected = 10, s.projected = 15, s.trend = -2, s.concerns = 0x10, s.ambition = 11;
       },
       {"  Thinks the club is underachieving"}},
      {"G exactly 0x10 back in the team: two rows",
       [](REMARKS_SNAPSHOT& s) { s.grievances = 0x10, s.played_run = 2, s.professionalism = s.pressure = 11; },
       {"  Wants a long run in the first team", "  Is glad to be back in the team"}},
      {"G 0x10 with another bit: no extra row",
       [](REMARKS_SNAPSHOT& s) {
         s.grievances = 0x10 | 0x1000, s.played_run = 2, s.professionalism = s.pressure = 11;
       },
       {"  Is glad to be back in the team"}},
      {"three disliked team-mates elsewhere say nothing",
       [](REMARKS_SNAPSHOT& s) {
         s.grievances = 0x800, s.disliked_count = 3;
         for (REMARK_DISLIKED& d : s.disliked) d.id = 40, d.name = "Any Body", d.job = 11, d.at_his_club = false;
       },
       {"  Unknown"}},
      {"an empty dislike list", [](REMARKS_SNAPSHOT& s) { s.grievances = 0x800; }, {"  Unsettled"}},
      {"a jaded player in language 0", [](REMARKS_SNAPSHOT& s) { s.grievances = 0x100000, s.age = 27; }, {"  Jaded"}},
      {"a jaded player in language 2",
       [](REMARKS_SNAPSHOT& s) { s.grievances = 0x100000, s.age = 27, s.language = 2; },
       {"  Unknown"}},
      {"a better contract alone: the contract rules", [](REMARKS_SNAPSHOT& s) { s.grievances = 0x2; },
       {"  Wants a new contract"}},
      {"a better contract among other grievances: the moving rules",
       [](REMARKS_SNAPSHOT& s) { s.grievances = 0x2 | 0x20000; },
       {"  Is homesick ", "  Thinking of moving clubs"}},
      {"staff without a player record: the player rules fail",
       [](REMARKS_SNAPSHOT& s) {
         s.has_player = false, s.reputation = 9000, s.world_reputation = 9000, s.ability = 190, s.ambition = 11;
         s.concerns = 0x200 | 0x800, s.grievances = 0x4 | 0x40000;
       },
       {"  Feels he should be a first team regular"}},
      {"the same with a player record",
       [](REMARKS_SNAPSHOT& s) {
         s.reputation = 9000, s.world_reputation = 9000, s.ability = 190, s.ambition = 11;
         s.concerns = 0x200 | 0x800, s.grievances = 0x4 | 0x40000;
       },
       {"  Feels there is too much competition for a first team place",
        "  Worried by rumours that the club is signing a replacement for him",
        "  Is shocked that his manager doesn't consider him to be a first team regular",
        "  Feels the local media have been overly critical of him"}},
  };
  expect_cases(quiet_player(), cases);
  REMARKS_SNAPSHOT s = quiet_player();
  s.grievances = 0x800;
  EXPECT_TRUE(staff_screens_remarks_rows(s)[0].one_row);
}

REMARKS_SNAPSHOT with_admired(int age, int standing) {
  REMARKS_SNAPSHOT s = quiet_player();
  REMARK_ADMIRED& a = s.admired;
  a.exists = a.has_player = a.has_contract = true;
  a.id = 77;
  a.name = "Jon Brack";
  a.age = age;
  a.contract_standing = standing;
  a.reputation = 3000;
  return s;
}

TEST(PersonalRemarks, AdmiredTeamMateAtItsBoundaries) {
  const CASE cases[] = {
      {"no rule: a lot to offer", [](REMARKS_SNAPSHOT&) {}, {"  Thinks Jon Brack has a lot to offer the club"}},
      {"standing 21: essential", [](REMARKS_SNAPSHOT& s) { s.admired.contract_standing = 21; },
       {"  Thinks Jon Brack is an essential squad member"}},
      {"35 with standing 19: experience",
       [](REMARKS_SNAPSHOT& s) { s.admired.age = 35, s.admired.contract_standing = 19; },
       {"  Thinks Jon Brack experience is useful to the team"}},  // no language: "{s}" adds nothing
      {"35 with standing 20", [](REMARKS_SNAPSHOT& s) { s.admired.age = 35, s.admired.contract_standing = 20; },
       {"  Thinks Jon Brack has a lot to offer the club"}},
      {"34 with standing 19", [](REMARKS_SNAPSHOT& s) { s.admired.age = 34, s.admired.contract_standing = 19; },
       {"  Thinks Jon Brack has a lot to offer the club"}},
      {"35 and a leader: good influence",
       [](REMARKS_SNAPSHOT& s) {
         s.admired.age = 35, s.admired.contract_standing = 0, s.admired.professionalism = 16, s.admired.leadership = 16;
       },
       {"  Thinks Jon Brack is a good influence on youngsters at the club"}},
      {"35 without a contract with the club: renew",
       [](REMARKS_SNAPSHOT& s) { s.admired.age = 35, s.admired.has_contract = false; },
       {"  Thinks the club should try everything possible to renew Jon Brack contract"}},
      {"20: hot prospect", [](REMARKS_SNAPSHOT& s) { s.admired.age = 20; },
       {"  Thinks Jon Brack is a hot prospect"}},
      {"20 with reputation 3751: talented",
       [](REMARKS_SNAPSHOT& s) { s.admired.age = 20, s.admired.reputation = 3751, s.club_reputation = 4500; },
       {"  Thinks Jon Brack is a talented player"}},
      {"20 with reputation 3750", [](REMARKS_SNAPSHOT& s) { s.admired.age = 20, s.admired.reputation = 3750; },
       {"  Thinks Jon Brack is a hot prospect"}},
      {"21 listed: retain", [](REMARKS_SNAPSHOT& s) { s.admired.age = 21, s.admired.listed = true; },
       {"  Thinks the club should retain the services of Jon Brack"}},
      {"missed 3 with standing 49", [](REMARKS_SNAPSHOT& s) { s.admired.contract_missed = 3, s.admired.contract_standing = 49; },
       {"  Thinks that Jon Brack should play a more important role at the club"}},
      {"missed 2", [](REMARKS_SNAPSHOT& s) { s.admired.contract_missed = 2; },
       {"  Thinks Jon Brack has a lot to offer the club"}},
      {"star at a smaller club: hang onto",
       [](REMARKS_SNAPSHOT& s) { s.admired.age = 28, s.admired.reputation = 7251, s.club_reputation = 6749; },
       {"  Hopes the club can hang onto Jon Brack"}},
      {"star at a club of 6750",
       [](REMARKS_SNAPSHOT& s) { s.admired.age = 28, s.admired.reputation = 7251, s.club_reputation = 6750; },
       {"  Thinks Jon Brack has a lot to offer the club"}},
      {"fellow national when homesick",
       [](REMARKS_SNAPSHOT& s) {
         s.has_nation = s.admired.same_first_nation = true, s.nationality = {"Norwegian", 0};
         s.grievances = 0x20;
       },
       {"  Is finding the presence of fellow Norwegian player Jon Brack helpful"}},
      {"no admired remark when he wants to move",
       [](REMARKS_SNAPSHOT& s) { s.grievances = 0x1; }, {"  Wants to move to a bigger club"}},
  };
  expect_cases(with_admired(30, 10), cases);
  EXPECT_EQ(staff_screens_remarks_rows(with_admired(30, 10))[0].link_staff_id, 77);
}

TEST(PersonalRemarks, SoldStarAtItsBoundaries) {
  const CASE cases[] = {
      {"trend -2, loyalty 15", [](REMARKS_SNAPSHOT& s) { s.trend = -2, s.loyalty = 15; },
       {"  Believes the club will never turn things around while they sell players like Gorr"}},
      {"trend -2, loyalty 16", [](REMARKS_SNAPSHOT& s) { s.trend = -2, s.loyalty = 16; },
       {"  Disappointed by the sale of Gorr"}},
      {"trend -1, ambition 16, loyalty 5", [](REMARKS_SNAPSHOT& s) { s.trend = -1, s.ambition = 16, s.loyalty = 5; },
       {"  Thinks the club's lack of ambition is shown by the sale of Gorr"}},
      {"trend -1, ambition 16, loyalty 6", [](REMARKS_SNAPSHOT& s) { s.trend = -1, s.ambition = 16, s.loyalty = 6; },
       {"  Is unhappy at the sale of Gorr"}},
      {"trend -2 without the star's name", [](REMARKS_SNAPSHOT& s) { s.trend = -2, s.loyalty = 16, s.sold_star.clear(); },
       {"  Hopes the club can hold onto its star players in the future"}},
      {"trend 0 without the star's name", [](REMARKS_SNAPSHOT& s) { s.sold_star.clear(); },
       {"  Is unhappy at the sale of one of the club's star players"}},
  };
  REMARKS_SNAPSHOT base = quiet_player();
  base.grievances = 0x20000000;
  base.sold_star = "Gorr";
  expect_cases(base, cases);
}

TEST(PersonalRemarks, FirstTeamFootballAtItsBoundaries) {
  const CASE cases[] = {
      {"reputation 6251: guaranteed",
       [](REMARKS_SNAPSHOT& s) { s.reputation = 6251, s.club_reputation = 7000, s.ambition = 11, s.professionalism = 5; },
       {"  Feels his reputation should guarantee his place in the first team"}},
      {"reputation 6250",
       [](REMARKS_SNAPSHOT& s) { s.reputation = 6250, s.club_reputation = 7000, s.ambition = 11, s.professionalism = 5; },
       {"  Wants first team football"}},
      {"potential one past ambition + ID mod 8 + 100",
       [](REMARKS_SNAPSHOT& s) { s.ambition = 15, s.professionalism = 5, s.loyalty = 5, s.potential = 121; },
       {"  Unsettled", "  May look elsewhere if he doesn't get first team football soon"}},
      {"potential at ambition + ID mod 8 + 100",
       [](REMARKS_SNAPSHOT& s) { s.ambition = 15, s.professionalism = 5, s.loyalty = 5, s.potential = 120; },
       {"  Unsettled", "  Trying to force his way into the first team"}},
      {"age 22, determined, pressure and loyalty 10: ready",
       [](REMARKS_SNAPSHOT& s) { s.ambition = 15, s.age = 22; },
       {"  Feels he is ready for first team football"}},
      {"age 22, pressure 11, satisfaction 0: unsettled",
       [](REMARKS_SNAPSHOT& s) { s.ambition = 15, s.age = 22, s.pressure = 11, s.satisfaction = 0; },
       {"  Unsettled"}},
      {"age 22, pressure 11, satisfaction 1: happy to wait",
       [](REMARKS_SNAPSHOT& s) { s.ambition = 15, s.age = 22, s.pressure = 11, s.satisfaction = 1; },
       {"  Is happy to wait for his chance in the team"}},
      {"played 2, pressure 10", [](REMARKS_SNAPSHOT& s) { s.played_run = 2; },
       {"  Unsettled", "  Hopes to stay in the managers plans"}},
      {"played 2, pressure 5", [](REMARKS_SNAPSHOT& s) { s.played_run = 2, s.pressure = 5; },
       {"  Unsettled", "  Is worried that he may be dropped from the team again"}},
      {"played 2 with a listed grievance", [](REMARKS_SNAPSHOT& s) { s.played_run = 2, s.grievances |= 0x8; },
       {"  Isn't convinced that he will stay in the managers plans"}},
      {"confidence 4249: the next manager",
       [](REMARKS_SNAPSHOT& s) {
         s.reputation = 4251, s.loyalty = s.professionalism = 5, s.ability = 81, s.manager_object = true, s.confidence = 4249;
       },
       {"  Hopes the club's next manager will appreciate his talent more", "  Wants first team football"}},
      {"confidence 4250",
       [](REMARKS_SNAPSHOT& s) {
         s.reputation = 4251, s.loyalty = s.professionalism = 5, s.ability = 81, s.manager_object = true, s.confidence = 4250;
       },
       {"  Wants first team football"}},
  };
  REMARKS_SNAPSHOT base = quiet_player();
  base.grievances = 0x10;
  expect_cases(base, cases);
}

TEST(PersonalRemarks, PressureAtItsBoundaries) {
  const CASE cases[] = {
      {"22, pressure 9, professionalism 5", [](REMARKS_SNAPSHOT& s) { s.age = 22, s.pressure = 9, s.professionalism = 5; },
       {"  Is having trouble handling the pressure of first team football"}},
      {"23, pressure 9, professionalism 5", [](REMARKS_SNAPSHOT& s) { s.age = 23, s.pressure = 9, s.professionalism = 5; },
       {"  Jaded"}},
      {"22, professionalism 16, stamina 14", [](REMARKS_SNAPSHOT& s) { s.age = 22, s.professionalism = 16, s.stamina = 14; },
       {"  Feels that he needs to be rested"}},
      {"22, professionalism 16, stamina 15, played 5",
       [](REMARKS_SNAPSHOT& s) { s.age = 22, s.professionalism = 16, s.stamina = 15, s.played_run = 5; },
       {"  Feels the club relies upon him too much"}},
      {"30, pressure 5", [](REMARKS_SNAPSHOT& s) { s.age = 30, s.pressure = 5; }, {"  Worried about his future at the club"}},
      {"31, pressure 5", [](REMARKS_SNAPSHOT& s) { s.age = 31, s.pressure = 5; }, {"  Believes that he is past his peak"}},
      {"31, pressure 6", [](REMARKS_SNAPSHOT& s) { s.age = 31, s.pressure = 6; }, {"  Jaded"}},
  };
  REMARKS_SNAPSHOT base = quiet_player();
  base.grievances = 0x100000;
  expect_cases(base, cases);
}

TEST(PersonalRemarks, FutureAtItsBoundaries) {
  const CASE agreed[] = {
      {"pressure 4 at 22: insecure", [](REMARKS_SNAPSHOT& s) { s.pressure = 4, s.age = 22; }, {"  Feels insecure"}},
      {"pressure 5 at 22", [](REMARKS_SNAPSHOT& s) { s.pressure = 5, s.age = 22; }, {"  Unknown"}},
      {"contract left under pressure + 30", [](REMARKS_SNAPSHOT& s) { s.pressure = 9, s.left_days = 38; },
       {"  Would like to extend his contract"}},
      {"contract left at pressure + 30", [](REMARKS_SNAPSHOT& s) { s.pressure = 9, s.left_days = 39; }, {"  Unknown"}},
      {"satisfaction at -50 - loyalty", [](REMARKS_SNAPSHOT& s) { s.satisfaction = -60; }, {"  Unknown"}},
      {"satisfaction one under", [](REMARKS_SNAPSHOT& s) { s.satisfaction = -61; }, {"  Unsure"}},
      {"young on loan, not a squad regular",
       [](REMARKS_SNAPSHOT& s) { s.loan_listed = true, s.age = 23, s.professionalism = 16, s.pressure = 11, s.squad_status = 5, s.unrest = 1; },
       {"  Hoping to gain first team experience from going on loan"}},
      {"young on loan, a backup",
       [](REMARKS_SNAPSHOT& s) { s.loan_listed = true, s.age = 23, s.professionalism = 16, s.pressure = 11, s.squad_status = 4, s.unrest = 1; },
       {"  Unsure"}},
      {"a grievance: nothing from his future", [](REMARKS_SNAPSHOT& s) { s.grievances = 0x200000; },
       {"  Is unhappy about his team-mate's remarks"}},
      {"after another remark: unsettled", [](REMARKS_SNAPSHOT& s) { s.concerns = 0x80; },
       {"  Feels the manager doesn't listen to his players", "  Unsettled"}},
  };
  REMARKS_SNAPSHOT base = quiet_player();
  base.agreed_transfer = true;
  base.satisfaction = 0;
  expect_cases(base, agreed);

  const CASE staying[] = {
      {"free transfer", [](REMARKS_SNAPSHOT& s) { s.free_transfer = true, s.end_date = "30.6.01"; },
       {"  Leaving the club under the Bosman ruling on 30.6.01"}},
      {"contented: happy to stay", [](REMARKS_SNAPSHOT& s) { s.satisfaction = -10; }, {"  Happy to stay at the club"}},
      {"satisfaction one under -loyalty", [](REMARKS_SNAPSHOT& s) { s.satisfaction = -11; }, {"  Unknown"}},
      {"favours his club", [](REMARKS_SNAPSHOT& s) { s.satisfaction = 0, s.favours_club = true; },
       {"  Is enjoying playing for the club"}},
      {"not allowed to talk to clubs",
       [](REMARKS_SNAPSHOT& s) { s.grievances = 0x80, s.temperament = 5; },
       {"  Is angry about not being allowed to move clubs"}},
      {"favours his manager when young",
       [](REMARKS_SNAPSHOT& s) { s.satisfaction = 0, s.age = 21, s.has_manager = s.favours_manager = true; },
       {"  Thinks his manager will help him develop as a player", "  Enthusiastic about his future at the club",
        "  Happy to stay at the club"}},
  };
  expect_cases(quiet_player(), staying);
}

TEST(PersonalRemarks, ButtonsOfTheirRows) {
  REMARKS_SNAPSHOT s = quiet_player();
  s.squad_status = 0;
  s.rated_status = 0;
  s.viewer_controls_club = true;
  auto rows = staff_screens_remarks_rows(s);
  ASSERT_EQ(texts(rows), ROWS{"  Wants clarification on his future"});
  EXPECT_EQ(rows[0].button_code, 5);
  s.viewer_controls_club = false;
  s.viewer_controls_own_club = true;
  s.has_loan_contract = true;
  EXPECT_EQ(staff_screens_remarks_rows(s)[0].button_code, 0);

  s = quiet_player();
  s.loyalty = 16;
  s.favours_club = true;
  s.played_run = 1;
  rows = staff_screens_remarks_rows(s);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[0].text, "  Proud to be playing at Carrow");
  EXPECT_EQ(rows[0].button_code, 2005);
  EXPECT_EQ(rows[0].button_data, 5);

  s = quiet_player();
  s.grievances = 0x800;
  s.temperament = 5;
  s.professionalism = 9;
  s.disliked_count = 2;
  s.disliked[0] = REMARK_DISLIKED{};
  s.disliked[0].id = 41, s.disliked[0].name = "Ned Marl", s.disliked[0].job = 11, s.disliked[0].at_his_club = true;
  s.disliked[0].listed_by_club = true;
  s.disliked[1] = s.disliked[0];
  s.disliked[1].id = 42, s.disliked[1].job = 5, s.disliked[1].name = "Coach Pell";
  rows = staff_screens_remarks_rows(s);
  ASSERT_EQ(texts(rows), (ROWS{"  Dislikes Ned Marl", "  Will be glad to see the back of Ned Marl"}));
  for (const PERSONAL_REMARK& r : rows) {
    EXPECT_EQ(r.button_code, 2011);
    EXPECT_EQ(r.button_data, 41);
    EXPECT_TRUE(r.one_row);
  }
}

}  // namespace
