// The personal remarks' rules: from one snapshot of a person's values to his remark rows, in
// their fixed order (here the remarks without a contract and those on his club and career). Pure:
// the same snapshot always gives the same rows.
#include "code/screens/staff/remarks_parts.h"

namespace {

constexpr uint32_t G_BIGGER_CLUB = 0x1, G_LEFT_OUT = 0x4, G_FIRST_TEAM = 0x10, G_NATION = 0x20;
constexpr uint32_t G_NOT_ALLOWED_TO_TALK = 0x80, G_NEW_CHALLENGE = 0x100, G_WANTS_TO_LEAVE = 0x10000;
constexpr uint32_t G_HOMESICK = 0x20000, G_MOVE_BITS = 0x10181;

// Steps 1 to 4: true when the remarks end there.
bool before_contract(REMARK_ROWS& r) {
  const REMARKS_SNAPSHOT& s = r.s;
  if (s.considering_offer)
    r.say_named("  Currently considering new contract offer from {}<%s - Club Name(e.g.Falkirk)>{}", s.offer_club)
        .label_colour = true;
  if (s.has_player && s.retired_internationals) r.say("  Retired from international football");
  if (s.retirement_state == 2) {
    r.say("  Retired from professional football");
    return true;
  }
  if (s.retirement_state == 1) {
    if (s.age > 29)
      r.say(s.has_player && s.has_non_player ? "  Retiring from the playing staff at the end of the season"
                                             : "  Retiring at the end of the season");
    else
      r.say("  Believes he has no future in professional football");
    return true;
  }
  if (!s.has_contract) {
    r.say("  -");
    return true;
  }
  return false;
}

void university_and_dispute(REMARK_ROWS& r) {
  const REMARKS_SNAPSHOT& s = r.s;
  if (s.builtin_name && r.pa_over(100) && s.age >= 18 && s.age <= 21)
    r.say("  Wants to finish his university course before moving clubs");
  if (s.dispute_manager && s.has_dispute && s.dispute_at_club)
    r.say("  Is attempting to leave the club under the 'Sporting Just Cause' clause");
}

void interest(REMARK_ROWS& r) {
  const REMARKS_SNAPSHOT& s = r.s;
  if (!s.has_player || s.listed || s.agreed_transfer || s.interested_clubs < 1 || s.joined <= 150) return;
  if (r.has_g(G_BIGGER_CLUB | G_NEW_CHALLENGE))
    r.say("  Is hoping to impress the visiting scouts");
  else if (!r.has_g(G_LEFT_OUT | G_FIRST_TEAM) && s.club_reputation >= 4250)
    return;
  else if (s.ambition > 15 && s.loyalty < 6)
    r.say("  Is hoping to impress the visiting scouts");
  else if (s.pressure <= 5)
    r.say("  Feels pressured by the interest being shown in him");
  else if (s.club_reputation < 4250 && s.ambition >= 16 && s.pressure >= 16)
    r.say("  Flattered by the interest being shown in him");
}

// The admired team-mate's rules 2 to 11 (rule 1 and a missing contract are settled first).
const char* admired_template(const REMARK_ROWS& r) {
  const REMARKS_SNAPSHOT& s = r.s;
  const REMARK_ADMIRED& a = s.admired;
  const int krep = s.club_reputation;
  if (a.age >= 35 && a.contract_standing < 20)
    return a.professionalism > 15 && a.leadership > 15
               ? "  Thinks <%s - Admired Staff name> is a good influence on youngsters at the club"
               : "  Thinks <%s - Admired Staff name>{s} experience is useful to the team";
  if (a.age <= 20) {
    if (a.listed) return "  Thinks <%s - Admired Staff Name> should be given the chance to develop as a player";
    if (a.caps > 0 || (a.reputation > 3750 && a.reputation > krep - 750))
      return "  Thinks <%s - Admired Player> is a talented player";
    return "  Thinks <%s - Admired Staff Name> is a hot prospect";
  }
  if (a.listed) return "  Thinks the club should retain the services of <%s - Admired Staff Name>{}";
  if (s.age < 24 && s.pressure > 10 && a.same_position) return "  Thinks he can learn a lot from <%s - Admired Staff Name>";
  if (a.contract_missed >= 3 && a.contract_standing < 50)
    return "  Thinks that <%s - Admired Staff Name> should play a more important role at the club";
  if ((a.age > 28 || (a.age > 24 && a.caps > 10)) && a.reputation > 7250 && s.age < 25 && a.contract_standing > 0 &&
      a.contract_played > 0 && s.standing < 0 && r.rep_under(4750)) {
    if (s.played_run != 0) return "  Honoured to be playing alongside <%s - Admired Staff Name>";
    if (a.same_squad_flags) return "  Honoured to be training alongside <%s - Admired Staff Name>";
    return "  Honoured to be at the same club as <%s - Admired Staff Name>";
  }
  if (a.age <= 28 && a.reputation > 7250 && krep < 6750) return "  Hopes the club can hang onto <%s - Admired Player>";
  if (s.has_player && a.age > 26 && a.contract_standing > 0 && a.leadership > 15 && a.reputation > 3750 &&
      (a.reputation > krep - 1250 || a.world_reputation > 5750) && s.leadership < 14)
    return "  Thinks <%s - Admired Player> is an inspired leader";
  return a.contract_standing > 20 ? "  Thinks <%s - Admired Player> is an essential squad member"
                                  : "  Thinks <%s - Admired Player> has a lot to offer the club";
}

void admired_team_mate(REMARK_ROWS& r) {
  const REMARKS_SNAPSHOT& s = r.s;
  const REMARK_ADMIRED& a = s.admired;
  if (s.has_loan_contract || s.listed || s.agreed_transfer || r.has_g(G_MOVE_BITS)) return;
  if (!a.exists || !a.has_player) return;
  PERSONAL_REMARK* row;
  if (s.has_nation && a.same_first_nation && r.has_g(G_NATION | G_HOMESICK))
    row = &r.say("  Is finding the presence of fellow {}<%s - Nationality (eg. Norwegian)>{} player <%s - Admired "
                 "Staff Name>{} helpful",
                 s.nationality.grammar, s.nationality.grammar, 0, s.nationality.text.c_str(), a.name.c_str());
  else if (!a.has_contract)
    row = &r.say("  Thinks the club should try everything possible to renew <%s - Admired Staff Name>{s} contract", 0,
                 a.name.c_str());
  else {
    const char* t = admired_template(r);
    const bool directive = std::string(t).find('{') != std::string::npos;
    row = directive ? &r.say(t, 0, a.name.c_str()) : &r.say_name(t, a.name);
  }
  row->link_staff_id = a.id;
}

void sold_players(REMARK_ROWS& r) {
  const REMARKS_SNAPSHOT& s = r.s;
  if (r.has_g(0x40000000)) {
    if (!s.sold_youngster.empty())
      r.say_name(s.pressure > 5 ? "  Is disappointed that the club sold promising youngster <%s - Youngster Name>"
                                : "  Thinks selling youngster <%s - Youngster Name> was a very short-sighted move",
                 s.sold_youngster);
    else
      r.say(s.pressure > 5 ? "  Is disappointed that the club sold one of its most promising youngsters"
                           : "  Is upset by the sale of one of the club's most promising youngsters");
  }
  if (!r.has_g(0x20000000)) return;
  static const char* const named[4] = {
      "  Believes the club will never turn things around while they sell players like <%s - Star Player Name>",
      "  Disappointed by the sale of <%s - Star Player Name>",
      "  Is unhappy at the sale of <%s - Star Player Name>",
      "  Thinks the club's lack of ambition is shown by the sale of <%s - Star Player Name>"};
  static const char* const unnamed[4] = {
      "  Believes the club will never turn things around while they sell their best players",
      "  Hopes the club can hold onto its star players in the future",
      "  Is unhappy at the sale of one of the club's star players",
      "  Thinks the club's lack of ambition is shown by the sale of its star players"};
  const int row = s.trend < -1 ? (s.loyalty < 16 ? 0 : 1) : (s.ambition < 16 || s.loyalty > 5 ? 2 : 3);
  if (!s.sold_star.empty())
    r.say_name(named[row], s.sold_star);
  else
    r.say(unnamed[row]);
}

void new_contract_and_place(REMARK_ROWS& r) {
  const REMARKS_SNAPSHOT& s = r.s;
  if (s.joined > 300 && s.signed_days < 30 && r.content() && s.loyalty > 15)
    r.say("  Is pleased to have signed a new contract");
  else if (s.grievances == 0 && s.joined > 180 && s.signed_days < 30 && s.loyalty > 10 && s.professionalism > 10)
    r.say("  Is very happy with his new contract");
  if (!s.has_player) return;
  if (r.has_f(0x200)) r.say("  Feels there is too much competition for a first team place");
  if (r.has_f(0x80000000)) {
    const char* title = s.position_title.c_str();
    if (!s.signed_rival.empty())
      r.say(s.pressure > 5 ? "  Is unhappy that the manager has signed rival {}<%s - Player Position (eg. Striker)>{} "
                             "<%s - Rival Name>{}"
                           : "  Is upset that his manager has signed rival {}<%s - Position>{} <%s - Rival Name>{}",
            0, 0, 0, title, s.signed_rival.c_str());
    else
      r.say(s.pressure > 5 ? "  Is unhappy that the manager has signed another {}<%s - Player Position (eg. Striker)>{}"
                           : "  Is upset that his manager has signed a rival {}<%s - Position>{}",
            0, 0, title);
  }
  if (r.has_f(0x800)) r.say("  Worried by rumours that the club is signing a replacement for him");
}

void harmony_and_depth(REMARK_ROWS& r) {
  const REMARKS_SNAPSHOT& s = r.s;
  if (s.has_player && s.joined > 30 && r.has_f(0x4))
    r.say(s.pressure <= 5    ? "  Worried by the lack of harmony at the club"
          : s.pressure <= 15 ? "  Dismayed by the lack of harmony at the club"
                             : "  Disappointed by the lack of harmony at the club");
  else if (s.has_player && s.grievances == 0 && !s.listed && s.unrest == 0 && s.professionalism > 14)
    r.say("  Thinks that the club has a good dressing room atmosphere");
  if (!r.has_f(0x400)) return;
  if (s.trend > 2)
    r.say(s.in_season ? "  Feels the club needs more squad depth to sustain its league form"
                      : "  Feels the club needs more squad depth");
  else
    r.say(s.club_reputation <= 5750 ? "  Is worried by the lack of competition for places in the team"
                                    : "  Believes the club needs more squad depth");
}

const char* league_position_template(const REMARK_ROWS& r) {
  const REMARKS_SNAPSHOT& s = r.s;
  const bool top = r.expected() < 4, high = r.projected() < 8 && top;
  const bool regular = r.status_in(1, 3);
  if (s.pressure > 10 && s.loyalty < 6 && r.rep_over(5750) && s.club_reputation < 6250 && regular)
    return "  Feels he is too good for the club";
  if (s.pressure <= 5 && s.loyalty <= 5 && r.rep_over(5750))
    return "  Worried that the club's poor league position will affect his reputation";
  if (high && s.ambition > 10) return "  Thinks the club should be topping the table";
  if (r.defeats() >= 3 && s.loyalty >= 16)
    return high ? "  Thinks the club should be topping the table" : "  Is ashamed of the team's recent dismal league form";
  if (s.loyalty < 6 && (r.projected() > 8 || !top) && regular) return "  Disappointed by the club's poor league position";
  if (s.injured || r.wins() > 0 || s.loyalty < 16 || s.pressure < 11 || s.standing < 11 || s.form > 29 ||
      (s.squad_status != 1 && s.squad_status != 2))
    return "  Thinks the club is underachieving";
  return "  Admits he is partially responsible for the team's slump in form";
}

void league_position(REMARK_ROWS& r) {
  const REMARKS_SNAPSHOT& s = r.s;
  if (s.has_player && s.trend < -1 && r.has_f(0x10)) r.say(league_position_template(r));
  if (!r.has_f(0x10) && s.games >= 6 && s.has_player && s.trend < -2 && s.loyalty > 10 && s.professionalism > 10)
    r.say(s.pressure < 16 ? "  Will strive to help the club improve it's league position"
                          : "  Feels the team has more potential than it is showing");
}

void new_manager(REMARK_ROWS& r) {
  const REMARKS_SNAPSHOT& s = r.s;
  if (!r.has_g(0x10000000) || !s.has_manager) return;
  const int mrep = s.manager_reputation, krep = s.club_reputation;
  if (s.manager_days >= 90)
    r.say("  Has lost confidence in his manager's ability");
  else if (s.manager_has_non_player && s.trend < 0 && mrep < krep - 750 && s.loyalty < 10)
    r.say("  Not convinced the club's new manager can turn the club around");
  else if (s.manager_has_non_player && mrep < krep - 1250)
    r.say("  Worried by his manager's lack of experience at this level");
  else
    r.say("  Waiting to see how the club's new manager changes things");
}

void success_or_style(REMARK_ROWS& r) {
  const REMARKS_SNAPSHOT& s = r.s;
  const double avg = s.average_rating;
  if (s.grievances == 0 && s.standing >= 26 && s.has_player && s.trend >= 3 && s.loyalty >= 11) {
    if (s.joined <= 29)
      r.say("  Is pleased to have joined a successful club");
    else if (s.joined <= 89)
      r.say("  Is pleased to be at a successful club");
    else if (s.appearances > 5 && s.played_run < 2)
      r.say("  Is happy to see the club performing well in the league");
    else if (s.appearances > 5 && s.rating > avg + 0.25)
      r.say("  Enjoys the team's style of play");
    else
      r.say(s.played_run > 1 && s.loyalty > 15 ? "  Is proud of the clubs league position"
                                               : "  Is happy to see the club performing well in the league");
  } else if (s.standing > 25 && s.loyalty < 10 && s.pressure < 10 && s.ambition > 15 && s.professionalism < 6 &&
             s.has_player && s.forward_rating == 20 && r.rep_over(4750) && r.rep_over(s.club_reputation - 750) &&
             s.appearances > 5 && s.played_run > 1 && avg - 0.35 > s.rating) {
    r.say("  Doesn't like the team's style of play");
  }
}

void valuation(REMARK_ROWS& r) {
  const REMARKS_SNAPSHOT& s = r.s;
  if (!r.has_f(0x8) || s.agreed_transfer) return;
  if (r.has_g(G_MOVE_BITS)) {
    if (s.temperament > 4 || s.professionalism > 14)
      r.say(s.professionalism >= 16 ? "  Is disappointed by the clubs unrealistic valuation of him"
            : s.pressure > 4        ? "  Thinks the clubs valuation of him is unrealistic"
                                    : "  Is upset by the clubs unrealistic valuation of him");
    else
      r.say("  Is outraged by the clubs unrealistic valuation of him");
  } else if (s.age < 19) {
    if (s.pressure <= 5) r.say("  Feels pressured by the clubs high valuation of him");
  } else {
    r.say(s.pressure > 5 ? "  Thinks the clubs valuation of him is unrealistic"
                         : "  Feels pressured by the clubs high valuation of him");
  }
}

void finances_and_style(REMARK_ROWS& r) {
  const REMARKS_SNAPSHOT& s = r.s;
  if (r.has_g(0x400000)) {
    if (s.ambition >= 16 && s.age >= 22 && (s.squad_status == 1 || s.squad_status == 2) && r.ca_over(s.loyalty + 100) &&
        r.rep_over(3250))
      r.say("  Doesn't think a club in this financial state can fulfil his ambitions");
    else if (s.satisfaction < -75 && s.pressure < 10)
      r.say("  Unsettled by the financial upheaval");
    else if (s.pressure > 5)
      r.say(s.unhappy ? "  Wants to join a club that has a more secure financial position"
                      : "  Concerned about the financial stability of the club");
    else
      r.say("  Worried by the club's financial plight");
  }
  if (r.has_f(0x1000))
    r.say(s.agreed_transfer                          ? "  Hopes he is joining a club which respects his style of play"
          : s.free_transfer || s.listed_by_request ? "  Wants to join a club which respects his style of play"
                                                   : "  Thinks the manager should accept his style of play");
}

// Listed by the club against his wishes.
void listed_against_wishes(REMARK_ROWS& r) {
  const REMARKS_SNAPSHOT& s = r.s;
  const int rated = s.rated_status;
  if (s.squad_status == 0 || s.squad_status == 8 || rated == 5 || rated == 6) {
    r.say(s.ambition > 15                         ? "  Believes he can force his way back into the manager's plans"
          : s.pressure < 10 && s.loyalty > 15 ? "  Doesn't want to leave the club"
                                              : "  Disappointed at being transfer listed");
    return;
  }
  if (s.joined > 650 && s.loyalty > 15 && s.professionalism > 10) r.say("  Doesn't want to leave the club");
  if (s.loyalty >= 11 && s.temperament >= 11 && s.professionalism >= 11)
    r.say("  Shocked at being transfer listed");
  else if (s.temperament <= 5)
    r.say("  Angry at being transfer listed");
  else if (s.ambition > 10 && rated == 1)
    r.say("  Thinks he is too good to be transfer listed");
  else if (s.pressure < 6 && rated == 1)
    r.say("  Surprised at being transfer listed");
  else
    r.say("  Disappointed at being transfer listed");
}

void transfer_listing(REMARK_ROWS& r) {
  const REMARKS_SNAPSHOT& s = r.s;
  if (s.listed_by_club && !s.free_transfer && !s.agreed_transfer && s.grievances == 0 && !s.unhappy) {
    listed_against_wishes(r);
  } else if ((s.listed_by_club || s.listed_by_request) && s.loyalty < 6 && s.professionalism < 10 &&
             r.has_g(G_BIGGER_CLUB)) {
    r.say(s.loyalty == 1 && s.ambition >= 16 && s.temperament <= 9 ? "  Looking forward to moving to a better club"
          : s.ambition > 15 && s.temperament < 6                   ? "  Looking forward to moving clubs"
                                                                   : "  Pleased at being transfer listed");
  } else if (s.listed_by_request && s.grievances == 0 && !s.unhappy) {
    if (!s.agreed_transfer)
      r.say("  Would now like to stay at the club");
    else
      r.say(s.pressure <= 9   ? "  Nervous about his forthcoming transfer"
            : s.loyalty < 11 ? "  Feels it is a shame he has to leave the club"
                             : "  Feels he is leaving a great club");
  }
}

void agent_and_ambition(REMARK_ROWS& r) {
  const REMARKS_SNAPSHOT& s = r.s;
  const int krep = s.club_reputation;
  if (!s.free_transfer && s.has_player && s.left_days < 210 && s.loyalty < 6 && s.professionalism < 10 && s.age < 32 &&
      r.rep_over(krep) && r.rep_over(4250))
    r.say("  Has been told by his agent that it is time to move on");
  if (krep < 4750 && s.has_player && s.age < 26 && s.potential + 2 * s.ambition > 120 && s.loyalty < 6 &&
      s.professionalism < 10 && s.ambition > 10)
    r.say(s.squad_status == 7 ? "  Thinks his manager is misjudging his ability"
                              : "  Thinks this club is a stepping stone towards his future");
}

void absence_and_lost_place(REMARK_ROWS& r) {
  const REMARKS_SNAPSHOT& s = r.s;
  if (s.awol) r.say("  Absent without permission");
  if (!s.has_player || s.awol || s.missed_run <= s.loyalty / 5 + 1 || !r.status_in(1, 2) || s.age < 21 || s.age > 33 ||
      s.injured)
    return;
  if (s.professionalism < 11 || s.work_rate < 11) {
    if (s.professionalism <= 5 && s.temperament <= 9) r.say("  Upset at losing his place in the team");
  } else if (s.loyalty > 10 && s.age > 28 && r.rep_over(5250) && s.club_reputation > 6750) {
    r.say("  Wants to be more involved in the first team");
  } else {
    r.say(s.unhappy ? "  Eager to move in order to find regular first team football"
                    : "  Is willing to fight for his place in the team");
  }
}

void pay(REMARK_ROWS& r) {
  const REMARKS_SNAPSHOT& s = r.s;
  if (s.national_side || !r.has_g(0x1000000)) return;
  if (s.has_finance && 0.9 * s.top_wage < s.wage)
    r.say("  Feels he deserves to be paid more");
  else if (s.loyalty < 10 && s.professionalism < 5 && r.wrep_over(4750))
    r.say("  Feels that his pay must be on a par with the highest at the club if he is to stay");
  else
    r.say(s.ambition < 16 || s.loyalty > 5 ? "  Feels his pay should match the top players at the club"
                                           : "  Demands that his pay matches the top players at the club");
}

void home_and_leaving(REMARK_ROWS& r) {
  const REMARKS_SNAPSHOT& s = r.s;
  if (r.has_g(G_HOMESICK)) {
    if (s.age < 33 || !s.has_nation)
      r.say("  Is homesick ");
    else
      r.say_named("  Wants to end career in {}<%s - Home Nation (eg. England)>{}", s.home_nation);
  }
  if (r.has_g(G_WANTS_TO_LEAVE) && !s.agreed_transfer)
    r.say(s.professionalism > 9 || s.temperament > 4 ? "  Wants to be transfer listed "
                                                     : "  Wants to leave the club immediately");
  if (r.has_g(0x80000)) r.say("  Feels he has no support from his manager");
  if (r.has_g(0x4000))
    r.say(s.temperament < 6 && s.ambition > 10 && r.ca_over(s.professionalism + 90 - s.ambition) &&
                  r.rep_over(s.club_reputation)
              ? "  Expects a more important role in the team"
              : "  Feels he deserves a more important role in the team");
}

}  // namespace

void remarks_club_and_career(REMARK_ROWS& r) {
  university_and_dispute(r);
  interest(r);
  admired_team_mate(r);
  sold_players(r);
  new_contract_and_place(r);
  harmony_and_depth(r);
  league_position(r);
  new_manager(r);
  success_or_style(r);
  valuation(r);
  finances_and_style(r);
  transfer_listing(r);
  agent_and_ambition(r);
  absence_and_lost_place(r);
  pay(r);
  home_and_leaving(r);
}

std::vector<PERSONAL_REMARK> staff_screens_remarks_rows(const REMARKS_SNAPSHOT& s) {
  REMARK_ROWS r(s);
  if (before_contract(r)) return r.rows;
  remarks_club_and_career(r);
  remarks_people_and_future(r);
  if (r.silent()) r.say("  Unknown<%s - COMMENT - Unknown>");
  return r.rows;
}
