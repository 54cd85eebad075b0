// The supporters' reaction to how their manager handled the press (3040): the rules for a player
// out of favour, a rift, complaints about the team and praise of a player, then the season talk
// and the player stories by the strength of the reaction and the manager's answer; the headlines.
#include <cstring>

#include "code/media/media_reaction_text.h"

namespace media {

namespace {

using S = MEDIA_REACTION_TEXT;

// A player out of favour (story code 3).
void out_of_favour(S& s) {
  const bool n = s.negative();
  switch (s.response) {
    case 0:
      if (n)
        s.main_is(
            "A spokesman for the {}<%s - Club Name eg Arsenal>{} supporters club has indicated that he feels manager <%s - Manager Name> is losing the respect of his team.\n\nHe indicated that if the manager isn't willing to support his players, then he can't expect them to motivate themselves on his behalf.",
            s.club(), s.manager());
      else
        s.main_is(
            "A spokesman for the {}<%s - Club Name eg Arsenal>{} supporters club has said that manager <%s - Manager Name> is scared to admit that <%s - Player Name> is no longer part of his plans.",
            s.club(), s.manager(), s.subject());
      return;
    case 1:
      s.main_is(
          n ? "{}<%s - Club Name eg Arsenal>{} fans seem unconvinced by their managers' defense of the <%s - Player Name>.\n\nThey feel that the player is not good enough to stay at the club."
            : "{}<%s - Club Name eg Arsenal>{} fans are reassured that <%s - Player Name> still features in their manager's plans.",
          s.club(), s.subject());
      return;
    default:
      s.main_is(
          n ? "{}<%s - Club Name eg Arsenal>{} fans are shocked that <%s - Player Name> no longer features in their manager's plans.\n\nThey feel that the player still has much to contribute to the club."
            : "{}<%s - Club Name eg Arsenal>{} fans are pleased that <%s - Player Name> no longer features in their manager's plans.\n\nThey feel that the manager will easily replace him.",
          s.club(), s.subject());
  }
}

// A rift between the player and the club (story code 33).
void rift(S& s) {
  if (s.negative() && !s.disliked()) {
    s.main_is(
        "The {}<%s - Club Name (eg. Arsenal)>{} fans have expressed their dissapointment at <%s - Player Name>{s} recent outburst.",
        s.club(), s.subject());
  } else if (s.negative()) {
    s.main_is(
        "The {}<%s - Club Name (eg. Arsenal)>{} fans have expressed their disgust at <%s - Player Name>{s} recent outburst.",
        s.club(), s.subject());
  } else {
    s.main_is(
        "The {}<%s - Club Name (eg. Arsenal)>{} fans have expressed their disgust at <%s - Player Name>{s} recent outburst.\n\nThey feel that he should stop looking for excuses for his poor form.",
        s.club(), s.subject());
  }
}

// The supporters' complaints about the team (story codes 60 and 61).
void complaints(S& s) {
  const bool n = s.negative();
  switch (s.response) {
    case 0:
      if (n)
        s.main_is(
            "{}<%s - Club Name eg Arsenal>{}  Fans have indicated that they feel their manager is out of touch with the average fan, after their complaints about recent match performances went unanswered.",
            s.club());
      else
        s.main_is(
            "{}<%s - Club Name eg Arsenal>{} fans have indicated that they feel manager <%s - Manager Name> is out of touch with the average fan, after their complaints about recent match performances went unanswered.",
            s.club(), s.manager());
      return;
    case 1:
      if (n)
        s.main_is(
            "{}<%s - Club Name eg Arsenal>{} fans seem unconvinced by their manager's defence of the squad.\n\nThey feel that wholesale changes are needed if the club is to improve.",
            s.club());
      else
        s.main_is(
            "{}<%s - Club Name eg Arsenal>{} fans have expressed their appreciation of manager <%s - Manager Name>{s} reassurances.\n\nThey believe that the team will improve in the next match.",
            s.club(), s.manager());
      return;
    default:
      s.main_is(
          n ? "{}<%s - Club Name eg Arsenal>{} fans are fed up with manager <%s - Manager Name>{s} constant excuses for the team's poor displays."
            : "{}<%s - Club Name eg Arsenal>{} fans have expressed their appreciation that manager <%s - Manager Name>{} has admitted he is also frustrated by the players recent poor displays.\n\nThey agree that if things don't improve changes should be made.",
          s.club(), s.manager());
  }
}

const char* praised_at_a_low(const S& s) {
  if (s.response != 1) {
    if (s.work_rate() >= 16 && s.personal(91) >= 11)
      return "The {}<%s - Club Name (eg. Arsenal)>{} fans are upset at your lack of praise for <%s - Player Name>{s} hard work.";
    return "The {}<%s - Club Name (eg. Arsenal)>{} fans are worried that your lack of praise for <%s - Player Name>{} will lead to him seeking a move elsewhere.";
  }
  constexpr const char* LAZIER =
      "The {}<%s - Club Name (eg. Arsenal)>{} fans are worried that your praise of <%s - Player Name> will make him a lazier player.";
  if (s.disliked()) {
    if (s.work_rate() < 6)
      return "The {}<%s - Club Name (eg. Arsenal)>{} fans are surprised at your praise of <%s - Player Name>{}.\n\nThey feel that he could work a lot harder for the team.";
    if ((s.personal(90) < 10 || s.personal(91) < 10) && s.aggression() > 15)
      return "The {}<%s - Club Name (eg. Arsenal)>{} fans are surprised at your praise of <%s - Player Name>{}.\n\nThey feel that he is too unstable to be relied upon.";
    if (s.personal(91) == 1)
      return "The {}<%s - Club Name (eg. Arsenal)>{} fans are surprised at your praise of <%s - Player Name>{}.\n\nThey feel that praising such an unprofessional player sets a bad example to the rest of the squad.";
    return LAZIER;
  }
  if (s.club_reputation() < 4250 && s.work_rate() > 15)
    return "The {}<%s - Club Name (eg. Arsenal)>{} fans are worried that your praise of <%s - Player Name> will lead to him being poached by a larger club.";
  return LAZIER;
}

const char* praised_at_a_high(const S& s) {
  if (s.response == 0)
    return "The {}<%s - Club Name (eg. Arsenal)>{} fans are pleased with your non-reaction to the recent praise of <%s - Player Name>{}.";
  if (s.response == 1) {
    switch (s.code) {
      case 45:
      case 48:
        return "The {}<%s - Club Name (eg. Arsenal)>{} fans are pleased that you found time to acknowledge <%s - Player Name>{s} contribution to the club.\n\nThey believe that he is a player the club should definitely try and hold onto.";
      case 46:
        return "The {}<%s - Club Name (eg. Arsenal)>{} fans are pleased that you found time to acknowledge <%s - Player Name>{s} ability.\n\nThey believe that he can succeed at the highest level and that {}<%s - Club Name (eg. Arsenal)>{} should definitely try and hold onto him.";
      case 49:
        return "The {}<%s - Club Name (eg. Arsenal)>{} fans are pleased that you found time to acknowledge <%s - Player Name>{s} talent.\n\nThey are proud that {}<%s - Club Name (eg. Arsenal)>{} have such a talented player.";
      case 50:
        return "The {}<%s - Club Name (eg. Arsenal)>{} fans are pleased that you found time to acknowledge <%s - Player Name>{s} great start to his career at the club.\n\nThey hope that he will go on to become a {}<%s - Club Name (eg. Arsenal)>{} legend.";
      case 42:
        return "The {}<%s - Club Name (eg. Arsenal)>{} fans are pleased that you found time to acknowledge <%s - Player Name>{s} obvious potential.\n\nMany young fans are already wearing his name on their shirts.";
      case 41:
      case 44:
        return "The {}<%s - Club Name (eg. Arsenal)>{} fans are pleased that you found time to acknowledge <%s - Player Name>{s} obvious talent.\n\nThey believe that he should be called up to the international squad.";
      default:
        return "The {}<%s - Club Name (eg. Arsenal)>{} fans are pleased that you found time to acknowledge <%s - Player Name>{s} contribution to the club.";
    }
  }
  if (s.code == 41 || s.code == 44)
    return "The {}<%s - Club Name (eg. Arsenal)>{} fans are pleased with your cautious reaction to recent praise of <%s - Player Name>{}.\n\nThey feel that the player is not yet ready for the pressure of international football.";
  if (s.code == 42)
    return "The {}<%s - Club Name (eg. Arsenal)>{} fans are pleased with your cautious reaction to recent praise of <%s - Player Name>{}.\n\nThey feel that the player is not yet ready for continued media interest.";
  if (s.disliked())
    return "The {}<%s - Club Name (eg. Arsenal)>{} fans are pleased with your cautious reaction to recent praise of <%s - Player Name>{}.\n\nThey feel that the player is vastly over-rated by the media.";
  if (s.personal(87) < 16 || s.personal(89) >= 6) {
    if (s.personal(90) >= 6)
      return "The {}<%s - Club Name (eg. Arsenal)>{} fans are pleased with your cautious reaction to recent praise of <%s - Player Name>{}.";
    return "The {}<%s - Club Name (eg. Arsenal)>{} fans are pleased with your cautious reaction to recent praise of <%s - Player Name>{}.\n\nThey feel that your words of wisdom will divert media attention away from him.";
  }
  return "The {}<%s - Club Name (eg. Arsenal)>{} fans are pleased with your cautious reaction to recent praise of <%s - Player Name>{}.\n\nThey feel that your words of wisdom will keep his attention on the club.";
}

// The season's talk: by level (5 down to 2) and answer (no comment, optimism, caution).
void season_talk(S& s) {
  const int r = s.response;
  switch (s.level) {
    case 5:
      if (r == 0)
        s.main_is(
            "{An}<%s - Club Name eg Arsenal>{} fans spokesman has hit out at manager <%s - Manager Name>{s} lack of reaction to media speculation.",
            s.club(), s.manager());
      else if (r == 1)
        s.main_is(
            "{An}<%s - Club Name eg Arsenal>{} fans spokesman has mocked boss <%s - Manager Name>{s} 'unrealistic' expectations for the season.\n\nHe said that <%s - Manager Name> should be aware of the supporters' concern about the club's on field performances.",
            s.club(), s.manager(), s.manager_surname());
      else
        s.main_is(
            "{An}<%s - Club Name eg Arsenal>{} fans spokesman has slammed manager <%s - Manager Name>{s} lack of optimism.\n\nHe said that <%s - Manager Name> should realise that failure will not be tolerated.",
            s.club(), s.manager(), s.manager_surname());
      return;
    case 3:
      if (r == 0)
        s.main_is(
            "{}<%s - Club Name eg Arsenal>{} fans are reassured by manager <%s - Manager Name>{s} unwillingness to be drawn regarding his side's fortunes.",
            s.club(), s.manager());
      else if (r == 1)
        s.main_is(
            s.survival_talk
                ? "{}<%s - Club Name eg Arsenal>{} boss <%s - Manager Name>{s} confidence in his side's chances of surviving relegation appears to have found favour amongst the club's supporters, according to an opinion poll in a local paper."
                : "{}<%s - Club Name eg Arsenal>{} boss <%s - Manager Name>{s} confidence in his side's chances of success this season appears to have found favour amongst the club's supporters after a radio phone in revealed much admiration for his conduct.",
            s.club(), s.manager());
      else
        s.main_is(
            "{}<%s - Club Name eg Arsenal>{} manager <%s - Manager Name>{s} caution regarding his side's fortunes appears to have found favour amongst many supporters, according to an opinion poll in a local paper.",
            s.club(), s.manager());
      return;
    case 2:
      if (r == 0)
        s.main_is(
            "{}<%s - Club Name eg Arsenal>{} fans are believed to be delighted by manager <%s - Manager Name>{s} unwillingness to be drawn regarding his side's fortunes.",
            s.club(), s.manager());
      else if (r == 1)
        s.main_is(
            s.survival_talk
                ? "{}<%s - Club Name eg Arsenal>{} boss <%s - Manager Name>{s} confidence in his side's chances of surviving relegation has delighted a majority of the club's supporters."
                : "{}<%s - Club Name eg Arsenal>{} boss <%s - Manager Name>{s} confidence in his side's chances of success this season has found much favour amongst the club's supporters.",
            s.club(), s.manager());
      else
        s.main_is(
            "{}<%s - Club Name eg Arsenal>{} manager <%s - Manager Name>{s} caution regarding his side's fortunes has found much favour amongst the vast majority of the club's supporters.",
            s.club(), s.manager());
      return;
    default:  // 4, and any other negative level
      if (r == 0)
        s.main_is(
            s.survival_talk
                ? "{}<%s - Club Name eg Arsenal>{} fans are apparently concerned after manager <%s - Manager Name>{} refused to be drawn on his side's chances of survival this season."
                : "{}<%s - Club Name eg Arsenal>{} fans are apparently concerned after manager <%s - Manager Name>{} refused to be drawn on his side's chances of success this season.",
            s.club(), s.manager());
      else if (r == 1)
        s.main_is(
            "{An}<%s - Club Name eg Arsenal>{} fans spokesman has said that manager <%s - Manager Name>{s} expectations must be backed up with results.",
            s.club(), s.manager());
      else
        s.main_is(
            "{An}<%s - Club Name eg Arsenal>{} fans spokesman is disappointed at manager <%s - Manager Name>{s} lack of optimism.\n\nHe said that <%s - Manager Name> should show more belief in his players.",
            s.club(), s.manager(), s.manager_surname());
  }
}

// A player story's three texts in a cell: for form stories, conduct stories and his loyalty
// (code 1). Each takes the club, the manager and the player (a template reads those it names).
struct CELL {
  const char* form;
  const char* conduct;
  const char* loyalty;
};

constexpr const char* ECHOED_DISAPPOINTMENT =
    "{An}<%s - Club Name eg Arsenal>{} fan club representative has echoed the supporters' disappointment in <%s - Staff Name>{}, following the recent revelations about his inability to settle in the area.";
constexpr const char* SLAMMED_IN_THE_LIGHT =
    "{An}<%s - Club Name eg Arsenal>{} fans spokesman has slammed manager <%s - Manager Name>{s} lack of support for <%s - Staff Name>{} in the light of recent events.";
constexpr const char* PLEASED_AT_LACK =
    "{}<%s - Club Name eg Arsenal>{} fans are pleased at manager <%s - Manager Name>{s} lack of support for <%s - Staff Name>{} in the light of his recent performances.";
constexpr const char* MOST_PLEASED =
    "Most {}<%s - Club Name eg Arsenal>{} supporters are pleased at manager <%s - Manager Name>{s} lack of support for <%s - Staff Name>{} in the light of recent events.";
constexpr const char* BACKING_DESPITE_REVELATIONS =
    "{An}<%s - Club Name eg Arsenal>{} fan club representative has said that the supporters are backing <%s - Staff Name>{} despite the recent revelations about his inability to settle in the area.";
constexpr const char* HIGH_PROFILE_PERFORMANCES =
    "A high-profile {}<%s - Club Name eg Arsenal>{} supporter has said that manager <%s - Manager Name>{s} defence of <%s - Staff Name>{s} recent performances went down well with the fans.";
constexpr const char* HIGH_PROFILE_ACTIONS =
    "A high-profile {}<%s - Club Name eg Arsenal>{} supporter has said that manager <%s - Manager Name>{s} defence of <%s - Staff Name>{s} recent actions went down well with the fans.";

CELL player_cell(const S& s) {
  const bool even = s.even_draw;
  switch (s.level) {
    case 5:
      if (s.response == 0)
        return {
            "A spokesman for the {}<%s - Club Name eg Arsenal>{} supporters' club has criticised manager <%s - Manager Name>{s} lack of support for <%s - Staff Name>{}.",
            SLAMMED_IN_THE_LIGHT, SLAMMED_IN_THE_LIGHT};
      if (s.response == 2)
        return {
            "A spokesman for the {}<%s - Club Name eg Arsenal>{} supporters' club has criticised manager <%s - Manager Name>{s} lack of support for <%s - Staff Name>{}.\n\nHe said that the supporters are behind the player and that <%s - Manager Name> did himself no favours with his comments.",
            SLAMMED_IN_THE_LIGHT, ECHOED_DISAPPOINTMENT};
      if (even)
        return {
            s.spokeswoman()
                ? "{An}<%s - Club Name eg Arsenal>{} supporters' club spokeswoman has hit out at manager <%s - Manager Name>{} over his defence of <%s - Staff Name>{s} recent performances."
                : "{An}<%s - Club Name eg Arsenal>{} supporters' club spokesman has hit out at manager <%s - Manager Name>{} over his defence of <%s - Staff Name>{s} recent performances.",
            "{An}<%s - Club Name eg Arsenal>{} fan club representative has described manager <%s - Manager Name>{s} defence of <%s - Staff Name>{s} recent actions as 'a disgrace'.",
            ECHOED_DISAPPOINTMENT};
      return {
          "{}<%s - Club Name eg Arsenal>{} supporters are extremely distressed by manager <%s - Manager Name>{s} defence of <%s - Staff Name>{s} recent performances.",
          "{}<%s - Club Name eg Arsenal>{} supporters are extremely distressed by manager <%s - Manager Name>{s} defence of <%s - Staff Name>{s} recent actions.",
          ECHOED_DISAPPOINTMENT};
    case 3:
      if (s.response == 0) return {PLEASED_AT_LACK, MOST_PLEASED, BACKING_DESPITE_REVELATIONS};
      if (s.response == 2)
        return {
            "{}<%s - Club Name eg Arsenal>{} supporters are said to be pleased at manager <%s - Manager Name>{s} lack of support for <%s - Staff Name>{} in the light of his recent performances.",
            nullptr, BACKING_DESPITE_REVELATIONS};
      return {
          "{}<%s - Club Name eg Arsenal>{} fans are pleased at manager <%s - Manager Name>{s} defence of <%s - Staff Name>{s} recent performances.",
          s.code == 82 ? HIGH_PROFILE_PERFORMANCES : HIGH_PROFILE_ACTIONS,
          "{An}<%s - Club Name eg Arsenal>{} fan club representative has said that the supporters are backing <%s - Staff Name>{} despite press speculation about his inability to settle in the area."};
    case 2:
      if (s.response == 0) return {PLEASED_AT_LACK, MOST_PLEASED, MOST_PLEASED};
      if (s.response == 2)
        return {
            "{}<%s - Club Name eg Arsenal>{} supporters are said to be delighted by manager <%s - Manager Name>{s} lack of support for <%s - Staff Name>{} in the light of his recent performances.",
            "The vast majority of {}<%s - Club Name eg Arsenal>{} fans are said to be backing <%s - Manager Name>{s} criticism of <%s - Staff Name>{} in the light of recent events.",
            "{An}<%s - Club Name eg Arsenal>{} fan club representative has echoed the fans' support for <%s - Staff Name>{} despite the recent revelations about his inability to settle in the area."};
      return {
          "{}<%s - Club Name eg Arsenal>{} fans are delighted by manager <%s - Manager Name>{s} defence of <%s - Staff Name>{s} recent performances.",
          s.code == 82 ? HIGH_PROFILE_PERFORMANCES : HIGH_PROFILE_ACTIONS,
          "{An}<%s - Club Name eg Arsenal>{} fan club representative has echoed the supporters' backing of <%s - Staff Name>{} despite press speculation about his inability to settle in the area."};
    default:  // 4, and any other negative level
      if (s.response == 0)
        return {
            "A spokesman for the {}<%s - Club Name eg Arsenal>{} supporters' club has questioned manager <%s - Manager Name>{s} lack of support for <%s - Staff Name>{}.",
            "{An}<%s - Club Name eg Arsenal>{} fans spokesman has questioned manager <%s - Manager Name>{s} lack of support for <%s - Staff Name>{} in the light of recent events.",
            ECHOED_DISAPPOINTMENT};
      if (s.response == 2)
        return {
            "A spokesman for the {}<%s - Club Name eg Arsenal>{} supporters' club has questioned manager <%s - Manager Name>{s} lack of support for <%s - Staff Name>{}.\n\nHe said that <%s - Manager Name> should be seen to support his players in public.",
            "{An}<%s - Club Name eg Arsenal>{} fans spokesman has questioned the lack of support for <%s - Staff Name>{} in the light of recent events.",
            ECHOED_DISAPPOINTMENT};
      if (even)
        return {
            s.spokeswoman()
                ? "A spokeswoman for the {}<%s - Club Name eg Arsenal>{} supporters' club has criticised manager <%s - Manager Name>{} after his defence of <%s - Staff Name>{s} recent performances."
                : "A spokesman for the {}<%s - Club Name eg Arsenal>{} supporters' club has criticised manager <%s - Manager Name>{} after his defence of <%s - Staff Name>{s} recent performances.",
            "{An}<%s - Club Name eg Arsenal>{} fan club representative has questioned manager <%s - Manager Name>{s} defence of <%s - Staff Name>{s} recent actions.",
            ECHOED_DISAPPOINTMENT};
      return {
          "{}<%s - Club Name eg Arsenal>{} supporters are somewhat disappointed by manager <%s - Manager Name>{s} defence of <%s - Staff Name>{s} recent performances.",
          "{}<%s - Club Name eg Arsenal>{} supporters are disillusioned by manager <%s - Manager Name>{s} defence of <%s - Staff Name>{s} recent actions.",
          "{}<%s - Club Name eg Arsenal>{} supporters are disillusioned by manager <%s - Manager Name>{s} defence of <%s - Staff Name>{s} recent actions."};
  }
}

void player_story(S& s) {
  const CELL cell = player_cell(s);
  if (s.code == 1) {
    s.main_is(cell.loyalty, s.club(), s.subject());
    return;
  }
  const char* key = s.conduct ? cell.conduct : cell.form;
  if (!key) {
    // The telephone poll behind the manager's criticism.
    s.main_is(
        "A telephone poll has shown that <%d - number eg 70> percent of {}<%s - Club Name eg Arsenal>{} fans are backing <%s - Manager Name>{s} criticism of <%s - Staff Name>{} in the light of recent events.",
        s.confidence % 20 + 65, s.club(), s.manager(), s.subject());
    return;
  }
  // The second paragraph of a level-5 and level-4 criticism names the manager by his surname; a
  // spokesman may not name the manager at all.
  if (std::strstr(key, "Manager Name"))
    s.main_is(key, s.club(), s.manager(), s.subject(), s.manager_surname());
  else
    s.main_is(key, s.club(), s.subject());
}

}  // namespace

void fans_reaction_text(MEDIA_REACTION_TEXT& s) {
  if (s.code == 3) {
    out_of_favour(s);
  } else if (s.code == 33) {
    rift(s);
  } else if (s.code == 60 || s.code == 61) {
    complaints(s);
  } else if (s.praise() && s.has_subject) {
    const char* key = s.negative() ? praised_at_a_low(s) : praised_at_a_high(s);
    s.main_is(key, s.club(), s.subject(), s.club());
  } else if (s.season_talk) {
    season_talk(s);
  } else {
    player_story(s);
  }
}

const char* fans_reaction_headline(const MEDIA_REACTION_TEXT& s) {
  const int r = s.response;
  const bool n = s.negative();
  if (s.praise() && s.has_subject) {
    if (n)
      return r == 1 ? "Fans worried by your praise of <%s - Player Name>"
                    : "Fans surprised by your handling of the media";
    if (r == 0) return "Fans pleased by your handling of the media";
    return r == 1 ? "Fans pleased by your praise of <%s - Player Name>{}"
                  : "Fans pleased by firm handling of <%s - Player Name>{}";
  }
  if (s.code == 1)
    return s.level == 5 ? "Fans' concern over <%s - Staff Name>{}" : "Fans' happy with <%s - Staff Name>{}";
  if (s.code == 60 || s.code == 61) {
    if (r == 0) return "Fans complain about manager silence";
    if (n) return r == 1 ? "Fans remain unconvinced" : "Fans worried about club future";
    return r == 1 ? "Fans reassured by manager" : "Fans want changes";
  }
  const bool season = s.season_talk;
  switch (s.level) {
    case 5:
      if (season)
        return r == 0   ? "Fans fury at silence"
               : r == 1 ? "Fans mystified by manager verdict"
                        : "Supporters angered by manager pessimism";
      return r == 0   ? "Fans' concern over <%s - Staff Name>{}"
             : r == 1 ? "Fans slam <%s - Staff Name>"
                      : "Fans leap to <%s - Staff Name>{s} defence";
    case 3:
      if (season) return r == 2 ? "Fans satisfied by manager caution" : "Manager optimism pleases fans";
      if (r != 1) return "<%s - Staff Name>{} verdict gets fans' backing";
      if (s.code == 82) return "Fans pleased your defence of <%s - Staff Name>{}";
      if (s.code == 33) return "Fans disgusted by <%s - Staff Name>{s} behaviour";
      return "Fans pleased by <%s - Staff Name>{} praise";
    case 2:
      if (season) return r == 2 ? "Fans delighted by manager caution" : "Manager optimism delights supporters";
      if (s.code == 33) return "Fans disgusted by <%s - Staff Name>{s} behaviour";
      return r == 1 ? "Fans pay tribute to <%s - Staff Name>{}" : "Fans delighted by <%s - Staff Name>{} criticism";
    default:
      if (season)
        return r == 0   ? "Fans frustrated by manager silence"
               : r == 1 ? "Fans slam bizarre manager verdict"
                        : "Supporters frustrated by manager pessimism";
      return r == 0   ? "Fans' concern over <%s - Staff Name>{}"
             : r == 1 ? "Fans unhappy with <%s - Staff Name>{}"
                      : "Fans defend <%s - Staff Name>{}";
  }
}

}  // namespace media
