// The personal remarks' later rules: his team-mates, his manager, his contract, his position, the
// media, the pressure on him and his future at the club.
#include "code/screens/staff/remarks_parts.h"

namespace {

constexpr int DISLIKED_BUTTON = 2011, CLUB_BUTTON = 2005, CLARIFICATION_BUTTON = 5;
constexpr uint32_t G_BIGGER_CLUB = 0x1, G_CONTRACT = 0x2, G_FIRST_TEAM = 0x10, G_POSITION = 0x2000000;
constexpr uint32_t G_DISLIKES_TEAM_MATE = 0x800, G_DISLIKES_MANAGER = 0x2000;
constexpr int JOB_PLAYER = 11, JOB_PLAYER_MANAGER = 12, JOB_PLAYER_ASSISTANT = 13, JOB_PLAYER_COACH = 15;
constexpr int JOB_MANAGER = 5;

bool playing_job(int job) {
  return job == JOB_PLAYER || job == JOB_PLAYER_MANAGER || job == JOB_PLAYER_ASSISTANT || job == JOB_PLAYER_COACH;
}

// The second row after a disliked team-mate whom his club has listed.
void glad_to_see_him_go(REMARK_ROWS& r, const REMARK_DISLIKED& d) {
  const REMARKS_SNAPSHOT& s = r.s;
  if (!d.listed_by_club) return;
  PERSONAL_REMARK* row;
  if (s.temperament <= 5 && s.professionalism <= 9)
    row = &r.say_name("  Will be glad to see the back of <%s - Disliked Staff name>", d.name);
  else if (s.id % 3 != 0)
    row = &r.say_name("  Is glad to see the manager taking action against <%s - Disliked Staff name>", d.name);
  else
    row = &r.say("  Thinks that <%s - Disliked Staff name>{} leaving the club will restore dressing-room harmony", 0,
                 d.name.c_str());
  r.button(*row, DISLIKED_BUTTON, d.id);
}

const char* disliked_template(const REMARKS_SNAPSHOT& s, const REMARK_DISLIKED& d) {
  if (!d.has_player) return "  Dislikes <%s - Disliked Staff name>";
  if (s.professionalism >= 16 && d.professionalism <= 5)
    return "  Thinks <%s - Disliked Staff name> is a disruptive influence on the team";
  const bool better = 100 - s.ambition < d.ability;
  if (d.ambition > 15 && d.professionalism < 6)
    return (d.goalkeeper == 20 || d.teamwork > 5) && better ? "  Feels <%s - Disliked Staff name> is arrogant"
                                                            : "  Dislikes <%s - Disliked Staff name>";
  return better ? "  Feels <%s - Disliked Staff name> is selfish and arrogant"
                : "  Feels <%s - Disliked Staff name> is a selfish player";
}

const char* irritating_template(const REMARKS_SNAPSHOT& s, const REMARK_DISLIKED& d) {
  if (!d.has_player) return "  Irritated by <%s - Disliked Staff name>";
  return s.professionalism >= 16 && d.professionalism <= 5 && d.age <= 23
             ? "  Thinks <%s - Disliked Staff name> is immature"
             : "  Hopes <%s - Disliked Staff name> will learn from his mistakes";
}

// Steps 35 and 37: the disliked list, players of his club only (disliked) or anyone there.
void team_mates(REMARK_ROWS& r, bool disliked) {
  const REMARKS_SNAPSHOT& s = r.s;
  if (s.disliked_count <= 0) {
    r.say("  Unsettled").one_row = true;
    return;
  }
  for (int i = 0; i < s.disliked_count && i < 3; ++i) {
    const REMARK_DISLIKED& d = s.disliked[i];
    if (!d.at_his_club || (disliked && d.job != JOB_PLAYER)) continue;
    r.button(r.say_name(disliked ? disliked_template(s, d) : irritating_template(s, d), d.name), DISLIKED_BUTTON, d.id);
    glad_to_see_him_go(r, d);
  }
}

void dislikes(REMARK_ROWS& r) {
  const REMARKS_SNAPSHOT& s = r.s;
  const bool settled_in = s.joined > s.id % 7 + 4;
  if (r.has_g(G_DISLIKES_TEAM_MATE) && settled_in) team_mates(r, true);
  if (r.has_g(0x1000) && s.has_assistant) r.say("  Dislikes the club's Assistant Manager");
  if (r.has_f(0x1) && !r.has_g(G_DISLIKES_TEAM_MATE) && settled_in) team_mates(r, false);
  if (s.nations_differ_in_referees && r.has_f(0x20))
    r.say_named("  Feels that referees in {}<%s - Nation Name (eg. England)>{} are victimising him", s.club_nation);
}

void pride(REMARK_ROWS& r) {
  const REMARKS_SNAPSHOT& s = r.s;
  if (r.content() && s.loyalty > 15 && s.favours_club)
    r.button(r.say_named(s.played_run != 0 ? "  Proud to be playing at {}<%s - Club Name Short (eg. Brighton)>{}"
                                           : "  Proud to be at {}<%s - Club Name Short (eg. Brighton)>{}",
                         s.club_name),
             CLUB_BUTTON, s.club_id);
  if (!r.content() || s.job == JOB_MANAGER || s.job == JOB_PLAYER_ASSISTANT || s.job == JOB_PLAYER_COACH) return;
  if (s.loyalty < 16 || s.professionalism < 16 || !s.has_manager || !s.manager_has_non_player || !s.manager_object ||
      s.confidence <= 6250 || s.trend <= 0 || s.standing <= 0)
    return;
  if (s.age < 20 && r.wins() > 0 && s.manager_reputation > 7250)
    r.say_name("  Thinks <%s - Manager Name> is a tactical genius", s.manager_name);
  else if (s.favours_manager)
    r.say_name(s.played_run != 0 && s.ambition > 15 ? "  Proud to be playing for <%s - Manager Name>"
                                                    : "  Hopes that <%s - Manager Name> will remain manager for a very long time",
               s.manager_name);
  else
    r.say_name("  Thinks <%s - Manager Name> is extremely competent", s.manager_name);
}

void dislikes_manager(REMARK_ROWS& r) {
  const REMARKS_SNAPSHOT& s = r.s;
  if (!r.has_g(G_DISLIKES_MANAGER)) return;
  if (s.has_manager && s.manager_has_non_player && s.temperament < 5 && s.manager_object && s.confidence <= 4249) {
    if (s.manager_tactics < 10)
      r.say("  Thinks the manager is tactically incompetant");
    else
      r.say(s.manager_selection > 9 ? "  Dislikes the club's Manager" : "  Thinks the manager's team selection is poor");
  } else {
    r.say("  Dislikes the club's Manager");
  }
}

void squad_rotation(REMARK_ROWS& r) {
  const REMARKS_SNAPSHOT& s = r.s;
  const int status = s.squad_status, rated = s.rated_status;
  const bool second_or_third = status == 2 || status == 3;
  if (r.has_g(G_BIGGER_CLUB) || s.listed_by_club || rated >= status || status == 0 || status == 8) return;
  if ((status == 3 && !(s.ambition > 12 && s.professionalism < 15 && s.temperament < 15)) || rated == 5 || rated == 6)
    return;
  if (rated == 1 && r.rep_over(3250) && s.professionalism < 10 && s.temperament < 6)
    r.say("  Believes he is indispensable to the club");
  else if (status == 3 && s.missed_run >= 2)
    r.say("  Is not happy with the squad rotation system");
  else if (s.professionalism > 14 && r.rep_over(4750) && !second_or_third && s.wage < 10000)
    r.say("  Hopes the manager will re-assess his value to the team");
  else if (s.professionalism < 6 && r.rep_over(3750) && s.wage < 10000)
    r.say("  Believes the manager should acknowledge his contribution to the team");
  else if (s.pressure <= 9 && r.rep_over(4250) && !second_or_third && s.wage < 10000)
    r.say("  Believes he is more important to the team than the manager indicates");
}

void manager_under_pressure(REMARK_ROWS& r) {
  const REMARKS_SNAPSHOT& s = r.s;
  if (!s.has_manager || !s.manager_object) return;
  if (s.favours_manager && s.grievances == 0 && s.loyalty > 10 && s.confidence < 4000)
    r.say_name("  Is unhappy at rumours that <%s - Manager Name> may leave the club", s.manager_name);
  if (!r.content() || !s.has_player || s.confidence >= 4250 || s.loyalty <= 15) return;
  if (s.trend < 0)
    r.say("  Is sure his manager will turn the club around");
  else
    r.say_name(r.rep_over(s.club_reputation + 1250) && s.ambition > 10 && s.professionalism < 10
                   ? "  Thinks the board would be foolish to dismiss <%s - Manager Name>"
                   : "  Thinks the board would be wrong to dismiss <%s - Manager Name>",
               s.manager_name);
}

// Step 45 when he wants a better contract among other things: thoughts of moving.
void thinking_of_moving(REMARK_ROWS& r) {
  const REMARKS_SNAPSHOT& s = r.s;
  if (s.part_time && !r.has_g(G_BIGGER_CLUB) && s.ambition > 15 && s.loyalty < 15 && r.pa_over(80 - s.ambition) &&
      s.age < 25)
    r.say(s.loyalty > 9           ? "  Would like the opportunity to turn professional"
          : s.professionalism > 9 ? "  Wants to turn professional"
                                  : "  Feels he should be a professional player");
  const char* thinking = "  Thinking of moving clubs";
  const char* instructed = "  Has instructed his agent to look for a more suitable club to join";
  if (s.has_player && s.loyalty > 10 && r.rep_over(4250) && r.rep_over(s.club_reputation - 275)) {
    if (s.professionalism > 5 && s.joined > 400)
      r.say("  Thinks his loyalty to the club should be rewarded");
    else if (s.has_manager && s.temperament > 4)
      r.say(thinking);
    else if (s.has_manager && s.manager_object && s.confidence < 4000)
      r.say("  Hopes that a manager who appreciates his contribution takes over the club soon");
    else
      r.say(s.temperament < 5 && r.rep_over(4500) ? instructed : thinking);
  } else if (s.temperament > 5 || s.professionalism > 9) {
    r.say(thinking);
  } else {
    r.say(s.loyalty < 10 && r.rep_over(4500) ? instructed : thinking);
  }
}

const char* bigger_club_template(const REMARK_ROWS& r) {
  const REMARKS_SNAPSHOT& s = r.s;
  if (r.rep_over(4500) && s.professionalism < 10 && s.temperament < 5)
    return s.out_offer ? "  Relieved to be moving to a bigger club soon" : "  Wants to move to a bigger club as soon as possible";
  if (s.out_offer)
    return s.out_bid && s.out_bidder_reputation > s.club_reputation + 750 ? "  Looking forward to his big move"
                                                                          : "  Looking forward to moving clubs";
  return s.age > 27 || s.professionalism < 16 ? "  Wants to move to a bigger club"
                                              : "  Feels that he needs to leave to further his career";
}

const char* contract_template(const REMARK_ROWS& r) {
  const REMARKS_SNAPSHOT& s = r.s;
  const char* agent = "  His agent believes he can get a better contract elsewhere";
  const bool only_contract = s.grievances == G_CONTRACT;
  if (s.loyalty < 10 && s.professionalism < 5 && r.wrep_over(4750)) return agent;
  if (s.temperament <= 4 && r.rep_over(4750)) return "  Wants to be paid what he deserves";
  if (s.agreed_transfer)
    return s.loyalty <= 5 && s.professionalism <= 9 ? "  Glad to be moving clubs"
           : s.loyalty < 16                         ? "  Looking to the future"
                                                    : "  Sad to be leaving the club";
  if (s.dislikes_club && s.age < 32)
    return s.loyalty <= 9 && s.professionalism <= 9 ? agent
           : only_contract                          ? "  Considering moving clubs at the end of his contract"
                                                    : "  Considering his options";
  if ((s.age > 32 && s.left_days < 90) || (s.satisfaction > 25 && only_contract && s.left_days < s.loyalty * 10 + 125))
    return "  Would like to extend his contract";
  return s.loyalty < 11 || s.professionalism < 11 ? "  Wants a new contract" : "  Would like to negotiate a new contract";
}

void moving_and_contract(REMARK_ROWS& r) {
  const REMARKS_SNAPSHOT& s = r.s;
  if (r.has_g(G_CONTRACT) && (s.grievances & ~G_CONTRACT) != 0 && !s.agreed_transfer) {
    thinking_of_moving(r);
    return;
  }
  if (r.has_g(G_BIGGER_CLUB)) r.say(bigger_club_template(r));
  if (r.has_g(G_CONTRACT)) r.say(contract_template(r));
}

void position(REMARK_ROWS& r) {
  const REMARKS_SNAPSHOT& s = r.s;
  if (!s.has_player || s.listed) return;
  const char* title = s.position_title.c_str();
  if (r.has_g(G_POSITION)) {
    const char* wants = "  Wants to play as a <%s - tactical position (eg. Defender)>";
    if (s.joined > 59)
      r.say(s.temperament > 5 || s.professionalism > 5
                ? wants
                : "  Wants to move to a club where he can play as a <%s - Playing position (eg. Winger)>",
            title);
    else
      r.say(s.temperament > 5 ? wants
                              : "  Wouldn't have joined the club if he'd known he wouldn't play as a <%s - Playing "
                                "position (eg. Striker)>",
            title);
    if (s.professionalism < 6 && s.pressure > 10 && s.age > 20 && r.rep_over(5750) && !r.has_g(G_DISLIKES_MANAGER))
      r.say("  Thinks the manager is tactically inept");
  } else if (r.has_f(0x40)) {
    r.say(s.professionalism < 6 ? "  Would like to play as a <%s - tactical position (eg. Defender)>"
                                : "  Feels his best position is playing as a <%s - Playing position (eg. Winger)>",
          title);
  }
}

void trust_and_selection(REMARK_ROWS& r) {
  const REMARKS_SNAPSHOT& s = r.s;
  if (r.has_g(0x8000000)) r.say("  Feels he can no longer trust his manager");
  if (r.has_f(0x100))
    r.say(s.temperament <= 5            ? "  Angry that the manager is not putting players in their strongest position"
          : s.professionalism < 11 ? "  Upset that the manager doesn't field players in their strongest position"
                                   : "  Thinks the team would perform better if players were in their strongest positions");
  if (r.has_f(0x80)) r.say("  Feels the manager doesn't listen to his players");
  if (r.has_g(0x4000000)) {
    const int st = s.squad_status;
    const bool fringe = st != 0 && st != 1 && st != 2 && st != 7 && st != 8;
    r.say(s.ambition > 15 && s.age > 23 && s.standing < 0 && fringe ? "  Wants to be more than just a fringe player"
                                                                    : "  Unhappy at being substituted");
  }
}

void treatment(REMARK_ROWS& r) {
  const REMARKS_SNAPSHOT& s = r.s;
  if (r.has_g(0x200)) {
    if (s.joined <= 13)
      r.say("  Feels he was brought to the club under false pretences");
    else if (s.joined <= 59)
      r.say("  Feels he made the wrong decision in joining the club");
    else if (s.pressure <= 5 && s.professionalism <= 14)
      r.say("  Feels he has been victimised by his manager");
    else if (s.loyalty >= 6 && s.professionalism <= 10 && s.temperament <= 10 && s.age >= 25 && s.has_player &&
             s.leadership > 8 && r.rep_over(4500))
      r.say("  Feels he should be treated with more respect");
    else
      r.say("  Feels he has been treated unfairly");
  }
  if (r.has_g(0x400))
    r.say(s.temperament >= 11 && s.pressure >= 11 ? "  Believes the manager should be more patient with his staff"
          : s.pressure > 4 || s.professionalism > 9
              ? "  Unhappy at treatment of teammate"
              : "  Believes the manager's treatment of players is affecting the team morale");
  if (r.has_g(0x800000) && !s.agreed_transfer)
    r.say(s.listed ? "  Feels he cannot trust the manager as he is obstructing his leaving the club"
                   : "  Feels the manager is obstructing any chance of his leaving the club");
}

void left_out(REMARK_ROWS& r) {
  const REMARKS_SNAPSHOT& s = r.s;
  if (!r.has_g(0x4)) return;
  const int krep = s.club_reputation;
  if (s.agreed_transfer && s.pressure < 10 && r.rep_over(3750) && r.rep_over(krep - 750))
    r.say("  Thinks the manager is leaving him out of the team because he's leaving the club");
  else if (r.rep_over(3750) && r.rep_over(krep) && s.professionalism < 15)
    r.say(s.temperament <= 5 ? "  Is angry that his manager doesn't consider him to be a first team regular"
          : s.ambition < 11  ? "  Feels he should be a first team regular"
          : s.id % 3 != 0    ? "  Is shocked that his manager doesn't treat him as a first team regular"
                             : "  Is shocked that his manager doesn't consider him to be a first team regular");
  else
    r.say("  Feels he should be a first team regular");
}

const char* media_story_template(const REMARKS_SNAPSHOT& s) {
  if (s.story_code == 8) return "  Feels the media have been overly critical of him";
  if (s.story_code == 19 || (s.loyalty <= 15 && s.professionalism <= 10)) return "  Has vented his feelings publicly";
  return "  Feels he has been misquoted by the media";
}

const char* media_template(const REMARKS_SNAPSHOT& s) {
  if (s.story_code != 0) return media_story_template(s);
  const int loy = s.loyalty;
  const bool settled = s.joined > 89;
  if (s.club_dislikes_him) {
    if (loy >= 16) return settled ? "  Wants to prove the supporters wrong" : "  Wants to win over the supporters";
    if (loy <= 4) return settled ? "  Has had enough of the fans' treatment of him" : "  Is fed up with the sniping from a minority of fans";
    if (!settled) return "  Hopes the supporters will give him a chance";
    return s.grievances == 0x40000 ? "  Wants the supporters to give him another chance"
                                   : "  Wants to move to a club with more appreciative supporters";
  }
  if (s.club_favours_him) {
    if (!settled)
      return loy >= 16  ? "  Cares only about what the supporters think of him"
             : loy <= 4 ? "  Dislikes the media criticism he has recieved"
                        : "  Wants to prove the media wrong for the fans";
    if (loy >= 16 && s.pressure > 5) return "  Cares only about what the supporters think of him";
    if (s.pressure <= 5) return "  Just wants the media to leave him alone";
    return loy <= 4 ? "  Unhappy with the media criticism he has recieved" : "  Aims to prove the media wrong for the fans";
  }
  return s.club_reputation <= 5000 ? "  Feels the local media have been overly critical of him"
                                   : "  Feels the media have been overly critical of him";
}

void media_and_manager(REMARK_ROWS& r) {
  const REMARKS_SNAPSHOT& s = r.s;
  if (s.has_player && r.has_g(0x40000)) r.say(media_template(s));
  if (r.has_g(0x100))
    r.say(s.agreed_transfer ? "  Is looking forward to a new challenge" : "  Wants a new challenge");
  if (s.has_manager && r.has_g(0x8)) r.say("  Unhappy with his manager");
}

// Step 59's remark after PLD 1 or less; *unsettled set when G exactly 0x10 puts "  Unsettled" first.
const char* waiting_template(const REMARK_ROWS& r, bool* unsettled) {
  const REMARKS_SNAPSHOT& s = r.s;
  const int krep = s.club_reputation;
  if (r.rep_over(6250) && r.rep_over(krep - 1250) && s.ambition > 10 && s.professionalism < 6)
    return "  Feels his reputation should guarantee his place in the first team";
  if (!(s.ambition > 14 && r.rep_under(krep))) return "  Wants first team football";
  if (s.professionalism < 6 && s.loyalty < 6 && r.pa_over(s.ambition + s.id % 8 + 100)) {
    *unsettled = true;
    return "  May look elsewhere if he doesn't get first team football soon";
  }
  if (s.professionalism > 14 || s.age > 22) {
    *unsettled = true;
    return r.has_g(G_BIGGER_CLUB | 0x100) ? "  Fed up waiting for a chance in the first team"
                                          : "  Trying to force his way into the first team";
  }
  if (s.determination > 9 || s.pressure > 5) {
    if (s.pressure <= 10 && s.loyalty <= 10) return "  Feels he is ready for first team football";
    return s.satisfaction < 1 ? "  Unsettled" : "  Is happy to wait for his chance in the team";
  }
  return "  Worried about his future at the club";
}

// After PLD 2 or more; *before the extra remark that G exactly 0x10 puts first (none: null).
const char* back_in_team_template(const REMARK_ROWS& r, const char** before) {
  const REMARKS_SNAPSHOT& s = r.s;
  *before = "  Unsettled";
  if (r.has_g(0x6046008) || s.listed) return "  Isn't convinced that he will stay in the managers plans";
  if (s.professionalism < 11 || s.pressure < 11)
    return s.pressure > 5 ? "  Hopes to stay in the managers plans" : "  Is worried that he may be dropped from the team again";
  *before = "  Wants a long run in the first team";
  return "  Is glad to be back in the team";
}

void first_team_football(REMARK_ROWS& r) {
  const REMARKS_SNAPSHOT& s = r.s;
  if (!r.has_g(G_FIRST_TEAM)) return;
  if (r.rep_over(4250) && s.loyalty < 6 && s.professionalism < 6 && r.ca_over(80) && s.manager_object &&
      s.confidence < 4250)
    r.say("  Hopes the club's next manager will appreciate his talent more");
  const char* before = nullptr;
  const char* remark;
  if (s.played_run <= 1) {
    bool unsettled = false;
    remark = waiting_template(r, &unsettled);
    if (unsettled) before = "  Unsettled";
  } else {
    remark = back_in_team_template(r, &before);
  }
  if (before && s.grievances == G_FIRST_TEAM) r.say(before);
  r.say(remark);
}

void nation_and_problems(REMARK_ROWS& r) {
  const REMARKS_SNAPSHOT& s = r.s;
  if (r.has_g(0x20) && s.club_has_nation) {
    if (s.joined >= 721)
      r.say("  Feels it is time to move on");
    else if (s.temperament > 5 || s.professionalism > 14)
      r.say_named("  Finding it hard to adjust to the {}<%s - Nationality( eg Italian )>{} lifestyle", s.club_nationality);
    else
      r.say_named("  Feels he may have made a mistake in moving to {}<%s - Nation( eg England )>{}", s.club_nation);
  }
  if (r.has_g(0x40))
    r.say(s.pressure <= 4 && s.professionalism <= 5 && s.temperament <= 9 && r.wrep_over(4250)
              ? "  Is being treated for depression"
              : "  Has personal problems");
  if (r.has_g(0x200000))
    r.say(s.pressure > 5 ? "  Is unhappy about his team-mate's remarks" : "  Feels hurt by his team-mate's remarks");
  if (s.story_kind2 && s.pressure > 15 && s.temperament < 6 && r.rep_over(3750) && s.age > 18 && r.status_in(1, 2))
    r.say(s.professionalism > 9 ? "  Upset with his manager's handling of the media"
                                : "  Outraged by his manager's handling of the media");
  if (r.has_f(0x2)) r.say("  Worried by the lack of managerial discipline");
  if (s.has_player && s.satisfaction < -25 && s.work_rate < 10 && s.professionalism < 10 &&
      r.rep_over(s.club_reputation + 250))
    r.say("  Is having trouble motivating himself");
}

void jaded(REMARK_ROWS& r) {
  const REMARKS_SNAPSHOT& s = r.s;
  if (s.language != LANGUAGE_ENGLISH) return;
  r.say((s.played_run <= 4 && s.standing < 76) || s.age > 26 ? "  Jaded" : "  Feels the club relies upon him too much");
}

void pressure_and_training(REMARK_ROWS& r) {
  const REMARKS_SNAPSHOT& s = r.s;
  if (r.has_g(0x100000)) {
    if (s.age <= 22 && s.pressure <= 9 && s.professionalism <= 5)
      r.say("  Is having trouble handling the pressure of first team football");
    else if (s.has_player && s.age < 23 && s.professionalism > 15 && s.stamina < 15)
      r.say("  Feels that he needs to be rested");
    else if (s.age < 31) {
      if (s.pressure > 5 || r.has_g(0x20181))
        jaded(r);
      else
        r.say("  Worried about his future at the club");
    } else if (s.pressure > 5) {
      jaded(r);
    } else {
      r.say("  Believes that he is past his peak");
    }
  }
  if (r.has_g(0x8000))
    r.say(s.pressure > 9 || s.professionalism > 9 || s.age > 23 ? "  Unhappy with training"
                                                               : "  Feels his training regime is harming his development");
}

// Step 68 with an agreed future transfer.
void agreed_future(REMARK_ROWS& r) {
  const REMARKS_SNAPSHOT& s = r.s;
  const int pro = s.professionalism, pre = s.pressure, loy = s.loyalty;
  const bool loan = s.loan_listed, young = s.age < 24, regular = r.status_in(1, 4);
  const char* unknown = "  Unknown<%s - COMMENT - unknown future>";
  if (s.has_dispute || s.grievances != 0) return;
  if (s.satisfaction >= -50 - loy) {
    if (loan && young)
      r.say(pro > 15 && pre > 10 && r.rep_under(3250) && !regular ? "  Hoping to gain first team experience from going on loan"
            : loy < 6 && pro < 10 && r.ca_over(pro - s.ambition + 100) ? "  Not sure what he will gain by going on loan"
                                                                        : "  Unsure");
    else if (loan)
      r.say(pro < 10 && s.ambition > 15 && r.ca_over(pro - s.ambition + 100) && r.rep_over(3250)
                ? "  Feels a player of his ability shouldn't be listed for loan"
            : pro < 10 && s.temperament < 10 ? "  Disappointed at being listed for loan"
                                             : unknown);
    else if (pre < 5 && s.age < 23)
      r.say("  Feels insecure<%s - COMMENT - Insecure future>");
    else if (loy < 5 && s.age > 31)
      r.say("  Jaded<%s - COMMENT - Jaded opinion on situation>");
    else if (pre < 10 && r.rep_under(3250) && r.rep_under(s.club_reputation + 250) && s.left_days < pre + 30)
      r.say(s.age > 20 ? "  Would like to extend his contract<%s - COMMENT - Insecure future>"
                       : "  Feels insecure<%s - COMMENT - Insecure future>");
    else
      r.say(r.silent() ? unknown : "  Unsettled<%s - COMMENT - Unsettled>");
    return;
  }
  if (loan && young)
    r.say(pro > 15 && pre > 10       ? "  Hoping to gain first team experience from going on loan"
          : loy < 6 && pro < 10 ? "  Not sure what he will gain by going on loan"
                                : "  Unsure");
  else if (loan)
    r.say(pro < 10 && s.ambition > 15 && r.rep_over(3250) ? "  Feels a player of his ability shouldn't be listed for loan"
          : pro < 10 && s.temperament < 10                 ? "  Upset at being listed for loan"
                                                           : unknown);
  else
    r.say("  Unsure");
}

// Contentment remark 2: he favours his manager.
void favours_manager(REMARK_ROWS& r) {
  const REMARKS_SNAPSHOT& s = r.s;
  const int krep = s.club_reputation;
  const char* enthusiastic = "  Enthusiastic about his future at the club";
  if (s.has_player && s.loyalty > 15 && !s.listed && r.rep_over(krep - 750) && r.ca_over(100 - s.ambition) && krep < 4750)
    r.say("  Wants to help the club fulfill its potential");
  if (s.has_player && !s.story_kind2 && (r.rep_under(3250) || r.rep_under(krep)) && s.age < 24) {
    if (!s.listed) {
      r.say("  Thinks his manager will help him develop as a player");
      r.say(enthusiastic);
    } else if (!s.listed_by_club) {
      r.say(enthusiastic);
    } else if (s.ambition >= 16) {
      r.say("  Determined to prove his manager wrong");
    } else if (s.age <= 18 && s.reputation <= 2499 && s.ambition <= 5) {
      r.say("  Believes his ambition for a professional career is over");
    } else if (s.manager_days > 600 && s.age < 28 && s.joined > 600 && s.temperament < 6 && s.aggression > 15) {
      r.say("  Is angry that his mentor has abandoned him");
    } else if (s.professionalism >= 16) {
      r.say_named("  Realises that his career at {}<%s - Club Name (eg. Everton)>{} is over", s.club_name);
    }
    return;
  }
  if (s.listed_by_club && s.age < 19 && s.ambition > 15 && r.rep_under(2500))
    r.say("  Convinced he will still make it as a professional");
  else if (!s.listed_by_club)
    r.say(enthusiastic);
}

const char* favoured_club_template(const REMARKS_SNAPSHOT& s) {
  const int st = s.squad_status;
  if (s.job == JOB_PLAYER_MANAGER) return "  Happy in his role as player-manager";
  if (s.job == JOB_PLAYER && s.has_player && s.has_non_player && s.age > 32)
    return "  Would like to remain at the club after his playing career is over";
  if (s.age <= 24) return "  Enthusiastic about his future at the club";
  if (!playing_job(s.job)) return "  Is enjoying life at the club";
  if (s.joined <= 29) return "  Wants to impress his new manager";
  if (st == 1 || (st == 2 && s.standing > 25 && s.joined > 45)) return "  Is enjoying playing for the club";
  if (st == 3) return s.missed_run > 1 ? "  Happy to stay at the club" : "  Is enjoying playing for the club";
  return s.age > 30 ? "  Happy to stay at the club" : "  Content to stay at the club";
}

void contentment(REMARK_ROWS& r) {
  const REMARKS_SNAPSHOT& s = r.s;
  const int krep = s.club_reputation;
  if (s.pressure < 6 && s.age < 24 && !s.listed && r.rep_under(3250) && r.rep_under(krep + 250) &&
      s.left_days < 200 - s.pressure)
    r.say("  Anxious to sign a new contract");
  if (s.has_manager && s.favours_manager) favours_manager(r);
  if (s.loan_listed && s.age < 24 && r.rep_under(4250) && s.professionalism > 15 && s.pressure > 10 && !r.status_in(1, 4))
    r.say("  Hoping to gain first team experience from going on loan");
  if (s.listed || s.has_dispute) {
    if (r.silent()) r.say("  Unknown");
  } else if (s.favours_club && s.loyalty > 5) {
    r.say(favoured_club_template(s));
  } else if (s.concerns != 0) {
    r.say(s.loyalty > 5 ? "  Willing to stay at the club"
          : s.professionalism > 9 ? "  Willing to stay at the club currently"
                                  : "  Considering his options");
  } else if (s.loyalty > 15 && s.satisfaction > 25 && r.rep_under(krep) && s.age < 25) {
    r.say("  Happy to commit his future to the club");
  } else if (s.loyalty < 5 && s.professionalism < 5 && r.rep_over(4250) && r.rep_over(krep - 1500) && s.age < 31) {
    r.say("  Happy with conditions at the club currently");
  } else {
    r.say("  Happy to stay at the club");
  }
}

void future(REMARK_ROWS& r) {
  const REMARKS_SNAPSHOT& s = r.s;
  if (s.agreed_transfer) {
    agreed_future(r);
    return;
  }
  if (r.has_g(0x80))
    r.say(s.temperament <= 5 && s.professionalism <= 14 ? "  Is angry about not being allowed to move clubs"
          : s.professionalism >= 15                      ? "  Is frustrated at not being allowed to move clubs"
                                                         : "  Is unhappy at not being allowed to move clubs");
  if (s.free_transfer) {
    r.say("  Leaving the club under the Bosman ruling on {}<%s - date>", 0, s.end_date.c_str());
  } else if (s.squad_status == 0 && s.job == JOB_PLAYER) {
    PERSONAL_REMARK& row = r.say("  Wants clarification on his future");
    if ((s.viewer_controls_own_club && !s.has_loan_contract) || s.viewer_controls_club)
      r.button(row, CLARIFICATION_BUTTON, 0);
  } else if (s.grievances == 0 && s.satisfaction >= -s.loyalty && !s.listed_by_request) {
    contentment(r);
  }
}

void boasting(REMARK_ROWS& r) {
  const REMARKS_SNAPSHOT& s = r.s;
  const int krep = s.club_reputation;
  if (s.has_player && !s.out_offer && s.ambition > 15 && s.loyalty < 6 && s.professionalism < 6 && krep < 5750 &&
      r.rep_over(3250) && r.rep_over(krep + 750))
    r.say("  Sure he will soon move to a bigger club<%s - COMMENT - Boasting about moving to a bigger club>");
}

}  // namespace

void remarks_people_and_future(REMARK_ROWS& r) {
  dislikes(r);
  pride(r);
  dislikes_manager(r);
  squad_rotation(r);
  manager_under_pressure(r);
  moving_and_contract(r);
  position(r);
  trust_and_selection(r);
  treatment(r);
  left_out(r);
  media_and_manager(r);
  first_team_football(r);
  nation_and_problems(r);
  pressure_and_training(r);
  future(r);
  boasting(r);
}
