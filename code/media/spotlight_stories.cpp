// The stories of a club in the spotlight (3039), one function a situation: the template chosen by
// variant, by who speaks (a person by his club and job, a former player, or the press), by whether
// the reader is in the club's country and by whether the club holds the competition.
#include "code/media/spotlight_text.h"

namespace media {

namespace {

using S = SPOTLIGHT_TEXT;

// A story naming the club and its division, in its home form or, for a reader abroad, with the
// club's country (its name or adjective) before the club.
void home_or_abroad(S& s, const char* home, const char* abroad, const WORD& country) {
  if (s.own_nation)
    s.story_is(home, s.club(), s.division());
  else
    s.story_is(abroad, country, s.club(), s.division());
}
// The same with the country last.
void home_or_abroad_after_division(S& s, const char* home, const char* abroad, const WORD& country) {
  if (s.own_nation)
    s.story_is(home, s.club(), s.division());
  else
    s.story_is(abroad, s.club(), s.division(), country);
}
// The same with the country after the club.
void home_or_abroad_after_club(S& s, const char* home, const char* abroad, const WORD& country) {
  if (s.own_nation)
    s.story_is(home, s.club(), s.division());
  else
    s.story_is(abroad, s.club(), country, s.division());
}

// A story about the club and its division told by the featured person, by his club and job or
// as a former player; `press` tells it when nobody speaks.
template <typename PRESS>
void by_speaker(S& s, const char* club_job, const char* former, PRESS press) {
  if (s.speaker == SPEAKER_CLUB_JOB)
    s.story_is(club_job, s.speaker_club(), s.speaker_job(), s.person(), s.club(), s.division());
  else if (s.speaker == SPEAKER_FORMER)
    s.story_is(former, s.person(), s.club(), s.division());
  else
    press();
}

void supporters_losing_patience(S& s) {
  switch (s.variant) {
    case 0:
      s.story_is(
          "{}<%s - Club Name (eg. Everton)>{} supporters are losing patience after recent results and murmurs of discontent have been heard on the terraces during the last match.",
          s.club());
      return;
    case 1:
      s.story_is(
          "A spokesman for the {}<%s - Club Name (eg. Everton)>{} supporters' club has said that the fans will keep up their criticism of the team until results improve.",
          s.club());
      return;
    default:
      if (s.own_nation)
        s.story_is(
            "An opinion poll in a local paper has revealed that most {}<%s - Club Name (eg. Everton)>{} supporters are losing patience with the team's recent results.",
            s.club());
      else
        s.story_is(
            "An opinion poll in {an}<%s - nationality eg Italian>{} newspaper has revealed that most {}<%s - Club Name (eg. Everton)>{} supporters are losing patience with the team's recent results.",
            s.adjective(23), s.club());
  }
}

// Four wordings, each for a draw or a defeat, with or without the stage of the result.
void supporters_anger(S& s) {
  const char* keys[4][4] = {
      {"{}<%s - Club Name (eg. Everton)>{} were booed and jeered by their own supporters towards the end of the <%s - score (eg 4-0)> {}<%s - stage (eg semi final)>{} defeat at the hands of {}<%s - opposition team (eg Wigan)>{}.",
       "{}<%s - Club Name (eg. Everton)>{} were booed and jeered by their own supporters towards the end of the <%s - score (eg 4-0)> defeat at the hands of {}<%s - opposition team (eg Wigan)>{}.",
       "{}<%s - Club Name (eg. Everton)>{} were booed and jeered by their own supporters towards the end of the <%s - score (eg 1-1)> {}<%s - stage (eg semi final)>{} draw with {}<%s - opposition team (eg Wigan)>{}.",
       "{}<%s - Club Name (eg. Everton)>{} were booed and jeered by their own supporters towards the end of the <%s - score (eg 1-1)> draw with {}<%s - opposition team (eg Wigan)>{}."},
      {"{An}<%s - media type eg Norwegian magazine>{} reported that {}<%s - Club Name (eg. Everton)>{s} <%s - score (eg 4-0)> {}<%s - stage (eg semi final)>{} defeat at the hands of {}<%s - opposition team (eg Wigan)>{} was followed by an angry demonstration by their own supporters.",
       "{An}<%s - media type eg Norwegian magazine>{} reported that {}<%s - Club Name (eg. Everton)>{s} <%s - score (eg 4-0)> defeat at the hands of {}<%s - opposition team (eg Wigan)>{} was followed by an angry demonstration by their own supporters.",
       "{An}<%s - media type eg Norwegian magazine>{} reported that {}<%s - Club Name (eg. Everton)>{s} <%s - score (eg 1-1)> {}<%s - stage (eg semi final)>{} draw with {}<%s - opposition team (eg Wigan)>{} was followed by an angry demonstration by their own supporters.",
       "{An}<%s - media type eg Norwegian magazine>{} reported that {}<%s - Club Name (eg. Everton)>{s} <%s - score (eg 1-1)> draw with {}<%s - opposition team (eg Wigan)>{} was followed by an angry demonstration by their own supporters."},
      {"Furious {}<%s - Club Name (eg. Everton)>{} fans made no secret of their anger after the <%s - score (eg 4-0)> {}<%s - stage (eg semi final)>{} defeat at the hands of {}<%s - opposition team (eg Wigan)>{}, according to {an}<%s - media type eg Italian magazine>{}.",
       "Furious {}<%s - Club Name (eg. Everton)>{} fans made no secret of their anger after the <%s - score (eg 4-0)> defeat at the hands of {}<%s - opposition team (eg Wigan)>{}, according to {an}<%s - media type eg Italian magazine>{}.",
       "Furious {}<%s - Club Name (eg. Everton)>{} fans made no secret of their anger after the <%s - score (eg 1-1)> {}<%s - stage (eg semi final)>{} draw with {}<%s - opposition team (eg Wigan)>{}, according to {an}<%s - media type eg Italian magazine>{}.",
       "Furious {}<%s - Club Name (eg. Everton)>{} fans made no secret of their anger after the <%s - score (eg 1-1)> draw with {}<%s - opposition team (eg Wigan)>{}, according to {an}<%s - media type eg Italian magazine>{}."},
      {"Unhappy {}<%s - Club Name (eg. Everton)>{} supporters vented their feelings after the <%s - score (eg 4-0)> {}<%s - stage (eg semi final)>{} defeat at the hands of {}<%s - opposition team (eg Wigan)>{}.",
       "Unhappy {}<%s - Club Name (eg. Everton)>{} supporters made clear their feelings after the <%s - score (eg 4-0)> defeat at the hands of {}<%s - opposition team (eg Wigan)>{}.",
       "Unhappy {}<%s - Club Name (eg. Everton)>{} supporters vented their feelings after the <%s - score (eg 1-1)> {}<%s - stage (eg semi final)>{} draw with {}<%s - opposition team (eg Wigan)>{}.",
       "Unhappy {}<%s - Club Name (eg. Everton)>{} supporters made clear their feelings after the <%s - score (eg 1-1)> draw with {}<%s - opposition team (eg Wigan)>{}."}};
  const int v = s.variant < 0 || s.variant > 3 ? 3 : s.variant;
  const char* key = keys[v][(s.defeat() ? 0 : 2) + (s.has_stage() ? 0 : 1)];
  // The media type opens the second wording and closes the third; the others leave it unread.
  if (v == 1 && s.has_stage())
    s.story_is(key, s.media_type(), s.club(), s.score(), s.stage(), s.opponent());
  else if (v == 1)
    s.story_is(key, s.media_type(), s.club(), s.score(), s.opponent());
  else if (s.has_stage())
    s.story_is(key, s.club(), s.score(), s.stage(), s.opponent(), s.media_type());
  else
    s.story_is(key, s.club(), s.score(), s.opponent(), s.media_type());
}

void relegation_slump(S& s) {
  switch (s.variant) {
    case 0:
      home_or_abroad_after_club(
          s,
          "{}<%s - Club Name (eg. Everton)>{} are deep in the relegation mire according to the media, after yet another defeat left them struggling at the foot of the {}<%s - Club Division (eg. English Premiership)>{}.",
          "{}<%s - Club Name (eg. Everton)>{} are deep in the relegation mire according to the {}<%s - nationality eg Italian>{} media, after yet another defeat left them struggling at the foot of the {}<%s - Club Division (eg. English Premiership)>{}.",
          s.adjective(28));
      return;
    case 1:
      home_or_abroad(
          s,
          "A media pundit has claimed that it will take a miracle for {}<%s - Club Name (eg. Everton)>{} to avoid relegation from the {}<%s - Club Division (eg. English Premiership)>{} this season.",
          "{An}<%s - nationality eg Italian>{} media pundit has claimed that it will take a miracle for {}<%s - Club Name (eg. Everton)>{} to avoid relegation from the {}<%s - Club Division (eg. English Premiership)>{} this season.",
          s.adjective(31));
      return;
    default:
      s.story_is(
          "After despondent {}<%s - Club Name (eg. Everton)>{} slumped to yet another defeat one media pundit claimed that the team was playing as if relegation from the {}<%s - Club Division (eg. English Premiership)>{} was already a foregone conclusion.",
          s.club(), s.division());
  }
}

void struggling(S& s) {
  switch (s.variant) {
    case 0:
      by_speaker(
          s,
          "{}<%s - club eg Arsenal>{} {}<%s job eg manager>{} <%s - name> has predicted that {}<%s - Club Name (eg. Everton)>{} may find it hard to escape relegation from the {}<%s - Club Division (eg. English Premiership)>{} at the end of the season.",
          "Former player <%s - name> has predicted that {}<%s - Club Name (eg. Everton)>{} may find it hard to escape relegation from the {}<%s - Club Division (eg. English Premiership)>{} at the end of the season.",
          [&] {
            home_or_abroad(
                s,
                "The media have predicted that {}<%s - Club Name (eg. Everton)>{} may find it hard to escape relegation from the {}<%s - Club Division (eg. English Premiership)>{} at the end of the season.",
                "The {}<%s - nationality eg Italian>{} media have predicted that {}<%s - Club Name (eg. Everton)>{} may find it hard to escape relegation from the {}<%s - Club Division (eg. English Premiership)>{} at the end of the season.",
                s.adjective(28));
          });
      return;
    case 1:
      home_or_abroad_after_club(
          s,
          "{}<%s - Club Name (eg. Everton)>{} are desperate for points and the media believe that only a miracle will keep them in the {}<%s - Club Division (eg. English Premiership)>{} this season.",
          "{}<%s - Club Name (eg. Everton)>{} are desperate for points and the {}<%s - nationality eg Italian>{} media believe that only a miracle will keep them in the {}<%s - Club Division (eg. English Premiership)>{} this season.",
          s.adjective(28));
      return;
    default:
      home_or_abroad(
          s,
          "One media pundit has claimed that a lack of quality in the squad makes {}<%s - Club Name (eg. Everton)>{} prime candidates for the drop from the {}<%s - Club Division (eg. English Premiership)>{}.",
          "The media in {}<%s - nation eg Italy>{} have claimed that a lack of quality in the squad makes {}<%s - Club Name (eg. Everton)>{} prime candidates for the drop from the {}<%s - Club Division (eg. English Premiership)>{}.",
          s.nation());
  }
}

void promotion_collapsing(S& s) {
  if (s.variant != 0) {
    s.story_is(
        "The media are claiming that {}<%s - Club Name (eg. Everton)>{s} bid for promotion from the {}<%s - Club Division (eg. English Premiership)>{} is stuttering to a halt after a run of bad results.",
        s.club(), s.division());
    return;
  }
  by_speaker(
      s,
      "{}<%s - club eg Arsenal>{} {}<%s job eg manager>{} <%s - name> has said that {}<%s - Club Name (eg. Everton)>{s} chances of promotion from the {}<%s - Club Division (eg. English Premiership)>{} are in danger after a run of poor results.",
      "Former player <%s - name> has said that {}<%s - Club Name (eg. Everton)>{s} chances of promotion from the {}<%s - Club Division (eg. English Premiership)>{} are in danger after a run of poor results.",
      [&] {
        s.story_is(
            "There is intense media speculation that {}<%s - Club Name (eg. Everton)>{s} chances of promotion from the {}<%s - Club Division (eg. English Premiership)>{} are in danger after a run of poor results.",
            s.club(), s.division());
      });
}

void title_bid_under_pressure(S& s) {
  switch (s.variant) {
    case 0:
      if (s.speaker == SPEAKER_CLUB_JOB)
        s.story_is(
            "{}<%s - club eg Arsenal>{} {}<%s job eg manager>{} <%s - name> believes that {}<%s - Club Name (eg. Everton)>{} are feeling the pressure and are in danger of blowing their chances of winning the {}<%s - Club Division (eg. English Premiership)>{}.",
            s.speaker_club(), s.speaker_job(), s.person(), s.club(), s.division());
      else if (s.speaker == SPEAKER_FORMER)
        s.story_is(
            "Former player <%s - name> believes that the {}<%s - Club Name (eg. Everton)>{} players are feeling the pressure at the top of the {}<%s - Club Division (eg. English Premiership)>{}.\n\n<%s - Staff Short Name> said that the side needed to find their form again quickly if they were to stay in the race.",
            s.person(), s.club(), s.division(), s.person_short());
      else
        home_or_abroad(
            s,
            "There is intense media speculation that {}<%s - Club Name (eg. Everton)>{} are feeling the pressure and are in danger of blowing their chances of winning the {}<%s - Club Division (eg. English Premiership)>{}.",
            "There is intense speculation in {}<%s nation eg Italy>{} that {}<%s - Club Name (eg. Everton)>{} are feeling the pressure and are in danger of blowing their chances of winning the {}<%s - Club Division (eg. English Premiership)>{}.",
            s.nation());
      return;
    case 1:
      home_or_abroad(
          s,
          "There is intense media speculation that {}<%s - Club Name (eg. Everton)>{} are beginning to feel the pressure at the top of the {}<%s - Club Division (eg. English Premiership)>{} and are in need of a win to get themselves back on track.",
          "There is intense speculation in {}<%s nation eg Italy>{} that {}<%s - Club Name (eg. Everton)>{} are beginning to feel the pressure at the top of the {}<%s - Club Division (eg. English Premiership)>{} and are in need of a win to get themselves back on track.",
          s.nation());
      return;
    default:
      home_or_abroad(
          s,
          s.holder
              ? "The media are claiming that {}<%s - Club Name (eg. Everton)>{s} bid to retain the {}<%s - Club Division (eg. English Premiership)>{} title is stuttering after a run of disappointing results."
              : "The media are claiming that {}<%s - Club Name (eg. Everton)>{s} bid for the {}<%s - Club Division (eg. English Premiership)>{} title is stuttering after a run of disappointing results.",
          s.holder
              ? "The {}<%s - nationality eg Italian>{} media are claiming that {}<%s - Club Name (eg. Everton)>{s} bid to retain the {}<%s - Club Division (eg. English Premiership)>{} title is stuttering after a run of disappointing results."
              : "The {}<%s - nationality eg Italian>{} media are claiming that {}<%s - Club Name (eg. Everton)>{s} bid for the {}<%s - Club Division (eg. English Premiership)>{} title is stuttering after a run of disappointing results.",
          s.adjective(28));
  }
}

void title_written_off(S& s) {
  if (s.variant != 0) {
    home_or_abroad_after_division(
        s,
        s.holder
            ? "Reigning champions {}<%s - Club Name (eg. Everton)>{} are not considered to be contenders for the {}<%s - Club Division (eg. English Premiership)>{} by sections of the media this coming season."
            : "{}<%s - Club Name (eg. Everton)>{} are not considered to be contenders for the {}<%s - Club Division (eg. English Premiership)>{} by sections of the media this coming season.",
        s.holder
            ? "Reigning champions {}<%s - Club Name (eg. Everton)>{} are not considered to be contenders for the {}<%s - Club Division (eg. English Premiership)>{} by sections of the {}<%s - nationality eg Italian>{} media this coming season."
            : "{}<%s - Club Name (eg. Everton)>{} are not considered to be contenders for the {}<%s - Club Division (eg. English Premiership)>{} by sections of the {}<%s - nationality eg Italian>{} media this coming season.",
        s.adjective(28));
    return;
  }
  if (s.speaker == SPEAKER_CLUB_JOB && s.holder)
    s.story_is(
        "{}<%s - club eg Arsenal>{} {}<%s job eg manager>{} <%s - name> has doubts over {}<%s - Club Name (eg. Everton)>{s} ability to retain the {}<%s - Club Division (eg. English Premiership)>{} this season.",
        s.speaker_club(), s.speaker_job(), s.person(), s.club(), s.division());
  else
    by_speaker(
        s,
        "{}<%s - club eg Arsenal>{} {}<%s job eg manager>{} <%s - name> has doubts over {}<%s - Club Name (eg. Everton)>{s} ability to win the {}<%s - Club Division (eg. English Premiership)>{} this season.",
        "Former player <%s - name> has written off {}<%s - Club Name (eg. Everton)>{s} chances of winning the {}<%s - Club Division (eg. English Premiership)>{} this season.",
        [&] {
          home_or_abroad(
              s,
              s.holder
                  ? "Several national newspapers have written off {}<%s - Club Name (eg. Everton)>{s} chances of retaining the {}<%s - Club Division (eg. English Premiership)>{} this season."
                  : "Several national newspapers have written off {}<%s - Club Name (eg. Everton)>{s} chances of challenging for the {}<%s - Club Division (eg. English Premiership)>{} this season.",
              s.holder
                  ? "Several {}<%s - nationality eg Italian>{} newspapers have written off {}<%s - Club Name (eg. Everton)>{s} chances of retaining the {}<%s - Club Division (eg. English Premiership)>{} this season."
                  : "Several {}<%s - nationality eg Italian>{} newspapers have written off {}<%s - Club Name (eg. Everton)>{s} chances of challenging for the {}<%s - Club Division (eg. English Premiership)>{} this season.",
              s.adjective(27));
        });
}

void boring_side(S& s) {
  switch (s.variant) {
    case 0:
      by_speaker(
          s,
          "{}<%s - club eg Arsenal>{} {}<%s job eg manager>{} <%s - name> has described {}<%s - Club Name (eg. Everton)>{} as one of the least adventurous sides in the {}<%s - Club Division (eg. English Premiership)>{}.",
          "Former player <%s - name> has described {}<%s - Club Name (eg. Everton)>{} as the most 'boring' side in the {}<%s - Club Division (eg. English Premiership)>{}.",
          [&] {
            if (s.own_nation)
              s.story_is(
                  "{}<%s - Club Name (eg. Everton)>{} have been written off by the media as a 'boring' mid-table side under manager <%s - manager name>{}.",
                  s.club(), s.manager());
            else
              s.story_is(
                  "{}<%s - Club Name (eg. Everton)>{} have been written off by the {}<%s - nationality eg Italian>{} media as a 'boring' mid-table side under manager <%s - manager name>{}.",
                  s.club(), s.adjective(28), s.manager());
          });
      return;
    case 1:
      if (s.own_nation)
        s.story_is(
            "The performances of {}<%s - Club Name (eg. Everton)>{} have been written off as mediocre by the press this season.",
            s.club());
      else
        s.story_is(
            "The performances of {}<%s - Club Name (eg. Everton)>{} have been written off as mediocre by the {}<%s - nationality eg Italian>{} press this season.",
            s.club(), s.adjective(28));
      return;
    default:
      if (s.own_nation)
        s.story_is(
            "{}<%s - Club Name (eg. Everton)>{s} current side has been labelled 'dull' by a former manager of the club.\n\nHe claimed that supporters are turning away from the club in droves as they tire of mid-table mediocrity.",
            s.club());
      else
        s.story_is(
            "In {}<%s nation eg Italy>{}, {}<%s - Club Name (eg. Everton)>{s} current side has been labelled 'dull' by a former manager of the club.\n\nHe claimed that supporters are turning away from the club in droves as they tire of mid-table mediocrity.",
            s.nation(), s.club());
  }
}

// The national side written off for a tournament: by who speaks, where it is played, and whether
// it holds the trophy.
void side_written_off(S& s) {
  if (s.variant != 0) {
    const char* keys[4][2] = {
        {"{}<%s - Country Name (eg. England)>{} are not generally considered to be contenders for the forthcoming {}<%s - Competition (eg. World Cup)>{} by the media.",
         "Reigning champions {}<%s - Country Name (eg. England)>{} are not generally considered to be contenders for the forthcoming {}<%s - Competition (eg. World Cup)>{} by the media."},
        {"Hosts {}<%s - Country Name (eg. England)>{} are not generally considered to be contenders for the forthcoming {}<%s - Competition (eg. World Cup)>{} by the media.",
         "Reigning champions and hosts {}<%s - Country Name (eg. England)>{} are not generally considered to be contenders for the forthcoming {}<%s - Competition (eg. World Cup)>{} by the media."},
        {"{}<%s - Country Name (eg. England)>{} are not generally considered to be contenders for the forthcoming {}<%s - Competition (eg. World Cup)>{} in {}<%s - Country Name (eg. Sweden)>{} by the media.",
         "Reigning champions {}<%s - Country Name (eg. England)>{} are not generally considered to be contenders for the forthcoming {}<%s - Competition (eg. World Cup)>{} in {}<%s - Country Name (eg. Sweden)>{} by the media."},
        {"{}<%s - Country Name (eg. England)>{} are not generally considered to be contenders for the forthcoming {}<%s - Competition (eg. World Cup)>{} in {}<%s - Country Name (eg. Sweden)>{} and {}<%s - Country Name (eg. Norway)>{} by the media.",
         "Reigning champions {}<%s - Country Name (eg. England)>{} are not generally considered to be contenders for the forthcoming {}<%s - Competition (eg. World Cup)>{} in {}<%s - Country Name (eg. Sweden)>{} and {}<%s - Country Name (eg. Norway)>{} by the media."}};
    s.story_is(keys[s.hosting][s.holder ? 1 : 0], s.club(), s.division(), s.host(0), s.host(1));
    return;
  }
  // [speaker][hosting][holder]
  const char* keys
      [3][4]
      [2] = {{{"{}<%s - club eg Arsenal>{} {}<%s job eg manager>{} <%s - name> has written off {}<%s - Country Name (eg. England)>{s} chances of challenging for the forthcoming {}<%s - Competition (eg. World Cup)>{}.",
               "{}<%s - club eg Arsenal>{} {}<%s job eg manager>{} <%s - name> has written off {}<%s - Country Name (eg. England)>{s} chances of retaining the forthcoming {}<%s - Competition (eg. World Cup)>{}."},
              {"{}<%s - club eg Arsenal>{} {}<%s job eg manager>{} <%s - name> has written off {}<%s - Country Name (eg. England)>{s} chances of challenging for the {}<%s - Competition (eg. World Cup)>{} on their own soil.",
               "{}<%s - club eg Arsenal>{} {}<%s job eg manager>{} <%s - name> has written off {}<%s - Country Name (eg. England)>{s} chances of retaining the {}<%s - Competition (eg. World Cup)>{} on their own soil."},
              {"{}<%s - club eg Arsenal>{} {}<%s job eg manager>{} <%s - name> has written off {}<%s - Country Name (eg. England)>{s} chances of challenging for the {}<%s - Competition (eg. World Cup)>{} in {}<%s - Country Name (eg. Sweden)>{}.",
               "{}<%s - club eg Arsenal>{} {}<%s job eg manager>{} <%s - name> has written off {}<%s - Country Name (eg. England)>{s} chances of retaining the {}<%s - Competition (eg. World Cup)>{} in {}<%s - Country Name (eg. Sweden)>{}."},
              {"{}<%s - club eg Arsenal>{} {}<%s job eg manager>{} <%s - name> has written off {}<%s - Country Name (eg. England)>{s} chances of challenging for the {}<%s - Competition (eg. World Cup)>{} in {}<%s - Country Name (eg. Sweden)>{} and {}<%s - Country Name (eg. Norway)>{}.",
               "{}<%s - club eg Arsenal>{} {}<%s job eg manager>{} <%s - name> has written off {}<%s - Country Name (eg. England)>{s} chances of retaining the {}<%s - Competition (eg. World Cup)>{} in {}<%s - Country Name (eg. Sweden)>{} and {}<%s - Country Name (eg. Norway)>{}."}},
             {{"Former international star <%s - name> has written off {}<%s - Country Name (eg. England)>{s} chances of winning the forthcoming {}<%s - Competition (eg. World Cup)>{}.",
               "Former international star <%s - name> has written off {}<%s - Country Name (eg. England)>{s} chances of retaining the forthcoming {}<%s - Competition (eg. World Cup)>{}."},
              {"Former international star <%s - name> has written off {}<%s - Country Name (eg. England)>{s} chances of winning the {}<%s - Competition (eg. World Cup)>{} on their own soil.",
               "Former international star <%s - name> has written off {}<%s - Country Name (eg. England)>{s} chances of retaining the {}<%s - Competition (eg. World Cup)>{} on their own soil."},
              {"Former international star <%s - name> has written off {}<%s - Country Name (eg. England)>{s} chances of winning the {}<%s - Competition (eg. World Cup)>{} in {}<%s - Country Name (eg. Sweden)>{}.",
               "Former international star <%s - name> has written off {}<%s - Country Name (eg. England)>{s} chances of retaining the {}<%s - Competition (eg. World Cup)>{} in {}<%s - Country Name (eg. Sweden)>{}."},
              {"Former international star <%s - name> has written off {}<%s - Country Name (eg. England)>{s} chances of winning the {}<%s - Competition (eg. World Cup)>{} in {}<%s - Country Name (eg. Sweden)>{} and {}<%s - Country Name (eg. Norway)>{}.", "Former international star <%s - name> has written off {}<%s - Country Name (eg. England)>{s} chances of retaining the {}<%s - Competition (eg. World Cup)>{} in {}<%s - Country Name (eg. Sweden)>{} and {}<%s - Country Name (eg. Norway)>{}."}},
             {{"Several national newspapers have written off {}<%s - Country Name (eg. England)>{s} chances of challenging for the forthcoming {}<%s - Competition (eg. World Cup)>{}.",
               "Several national newspapers have written off {}<%s - Country Name (eg. England)>{s} chances of retaining the forthcoming {}<%s - Competition (eg. World Cup)>{}."},
              {"Several national newspapers have written off {}<%s - Country Name (eg. England)>{s} chances of challenging for the {}<%s - Competition (eg. World Cup)>{} on their own soil.",
               "Several national newspapers have written off {}<%s - Country Name (eg. England)>{s} chances of retaining the {}<%s - Competition (eg. World Cup)>{} on their own soil."},
              {"Several national newspapers have written off {}<%s - Country Name (eg. England)>{s} chances of challenging for the {}<%s - Competition (eg. World Cup)>{} in {}<%s - Country Name (eg. Sweden)>{}.",
               "Several national newspapers have written off {}<%s - Country Name (eg. England)>{s} chances of retaining the {}<%s - Competition (eg. World Cup)>{} in {}<%s - Country Name (eg. Sweden)>{}."},
              {"Several national newspapers have written off {}<%s - Country Name (eg. England)>{s} chances of challenging for the {}<%s - Competition (eg. World Cup)>{} in {}<%s - Country Name (eg. Sweden)>{} and {}<%s - Country Name (eg. Norway)>{}.",
               "Several national newspapers have written off {}<%s - Country Name (eg. England)>{s} chances of retaining the {}<%s - Competition (eg. World Cup)>{} in {}<%s - Country Name (eg. Sweden)>{} and {}<%s - Country Name (eg. Norway)>{}."}}};
  const char* key = keys[s.speaker][s.hosting][s.holder ? 1 : 0];
  if (s.speaker == SPEAKER_CLUB_JOB)
    s.story_is(key, s.speaker_club(), s.speaker_job(), s.person(), s.club(), s.division(), s.host(0), s.host(1));
  else if (s.speaker == SPEAKER_FORMER)
    s.story_is(key, s.person(), s.club(), s.division(), s.host(0), s.host(1));
  else
    s.story_is(key, s.club(), s.division(), s.host(0), s.host(1));
}

const char* run_ended_key(int variant, bool person, SCORE_WORDING w) {
  const char* keys[3][2]
                  [3] = {
                      {{"{}<%s - Club Name (eg. Everton)>{s} unbeaten run of <%d number (eg 7)> games has come to an end after being beaten <%s - score (eg 2-0)> by {}<%s - opposition team (eg Wigan)>{}.",
                        "{}<%s - Club Name (eg. Everton)>{s} unbeaten run of <%d number (eg 7)> games has come to an end after a thrilling <%s - score (eg 4-3)> defeat by {}<%s - opposition team (eg Wigan)>{}.",
                        "{}<%s - Club Name (eg. Everton)>{s} unbeaten run of <%d number (eg 7)> games has come to an end after being trounced <%s - score (eg 4-0)> by {}<%s - opposition team (eg Wigan)>{}."},
                       {"{}<%s - Club Name (eg. Everton)>{s} unbeaten run of <%d number (eg 7)> games has come to an end after being beaten <%s - score (eg 2-0)> by {an}<%s - player name> inspired {}<%s - opposition team (eg Wigan)>{}.",
                        "{}<%s - Club Name (eg. Everton)>{s} unbeaten run of <%d number (eg 7)> games has come to an end in thrilling fashion after being beaten <%s - score (eg 4-3)> by {an}<%s - player name> inspired {}<%s - opposition team (eg Wigan)>{}.",
                        "{}<%s - Club Name (eg. Everton)>{s} unbeaten run of <%d number (eg 7)> games has come to an end after being hammered <%s - score (eg 4-0)> by {an}<%s - player name> inspired {}<%s - opposition team (eg Wigan)>{}."}},
                      {{"After going <%d number (eg 7)> games unbeaten, {}<%s - Club Name (eg. Everton)>{} have finally lost as {}<%s - opposition team (eg Wigan)>{} overcame them <%s - score (eg 2-0)>.",
                        "After going <%d number (eg 7)> games unbeaten, {}<%s - Club Name (eg. Everton)>{} have finally lost as {}<%s - opposition team (eg Wigan)>{} overcame them in a <%s - score (eg 4-3)> thriller.",
                        "After going <%d number (eg 7)> games unbeaten, {}<%s - Club Name (eg. Everton)>{} have finally lost as {}<%s - opposition team (eg Wigan)>{} trounced them <%s - score (eg 4-0)>."},
                       {"After going <%d number (eg 7)> games unbeaten, {}<%s - Club Name (eg. Everton)>{} have finally lost as {}<%s - opposition team (eg Wigan)>{} overcame them <%s - score (eg 2-0)>.\n\n{}<%s - opposition team 2(eg Wigan)>{s} victory was inspired by a fine performance from <%s - player name>.", "After going <%d number (eg 7)> games unbeaten, {}<%s - Club Name (eg. Everton)>{} have finally lost as {}<%s - opposition team (eg Wigan)>{} overcame them in a <%s - score (eg 4-3)> thriller.\n\n{}<%s - opposition team 2(eg Wigan)>{s} victory was inspired by a fine performance from <%s - player name>.", "After going <%d number (eg 7)> games unbeaten, {}<%s - Club Name (eg. Everton)>{} have finally lost as {}<%s - opposition team (eg Wigan)>{} trounced them <%s - score (eg 4-0)>.\n\n{}<%s - opposition team 2(eg Wigan)>{s} victory was inspired by a fine performance from <%s - player name>."}},
                      {{"{}<%s - Club Name (eg. Everton)>{s} <%d number (eg 7)> game unbeaten run has finally come to an end after a <%s - score (eg 2-0)> defeat at the hands of {}<%s - opposition team (eg Wigan)>{}.",
                        "{}<%s - Club Name (eg. Everton)>{s} <%d number (eg 7)> game unbeaten run has finally come to an end after a thrilling <%s - score (eg 4-3)> defeat at the hands of {}<%s - opposition team (eg Wigan)>{}.",
                        "{}<%s - Club Name (eg. Everton)>{s} <%d number (eg 7)> game unbeaten run has finally come to an end after a convincing <%s - score (eg 4-0)> defeat at the hands of {}<%s - opposition team (eg Wigan)>{}."},
                       {"{}<%s - Club Name (eg. Everton)>{s} <%d number (eg 7)> game unbeaten run has finally come to an end after a <%s - score (eg 2-0)> defeat at the hands of {}<%s - opposition team (eg Wigan)>{}, for whom <%s - player name> put in a fine individual performance.",
                        "{}<%s - Club Name (eg. Everton)>{s} <%d number (eg 7)> game unbeaten run has finally come to an end after a thrilling <%s - score (eg 4-3)> defeat at the hands of {}<%s - opposition team (eg Wigan)>{}, for whom <%s - player name> put in a fine individual performance.", "{}<%s - Club Name (eg. Everton)>{s} <%d number (eg 7)> game unbeaten run has finally come to an end after a <%s - score (eg 4-0)> hammering by {}<%s - opposition team (eg Wigan)>{}, for whom <%s - player name> put in a fine individual performance."}}};
  const int v = variant < 0 || variant > 2 ? 2 : variant;
  return keys[v][person ? 1 : 0][w];
}

void unbeaten_run_ended(S& s) {
  if (!s.has_result) return;
  const char* key = run_ended_key(s.variant, s.has_person, s.wording());
  switch (s.variant) {
    case 0:
      if (s.has_person)
        s.story_is(key, s.club(), s.run, s.score(), s.person(), s.opponent());
      else
        s.story_is(key, s.club(), s.run, s.score(), s.opponent());
      return;
    case 1:
      s.story_is(key, s.run, s.club(), s.opponent(), s.score(), s.opponent(), s.person());
      return;
    default:
      s.story_is(key, s.club(), s.run, s.score(), s.opponent(), s.person());
  }
}

void winless_run_ended(S& s) {
  if (!s.has_result) return;
  switch (s.variant) {
    case 0:
      if (s.has_person)
        s.story_is(
            "{}<%s - Club Name (eg. Everton)>{s} run of <%d number (eg 7)> games without a win has finally ended with a <%s - score (eg 2-0)> victory over {}<%s - opposition team (eg Wigan)>{}.\n\nMan of the match <%s - Player Name> said the players were looking forward to building on the victory in the next match.",
            s.club(), s.run, s.score(), s.opponent(), s.person());
      else
        s.story_is(
            "{}<%s - Club Name (eg. Everton)>{s} run of <%d number (eg 7)> games without a win has finally ended with a <%s - score (eg 2-0)> victory over {}<%s - opposition team (eg Wigan)>{}.",
            s.club(), s.run, s.score(), s.opponent());
      return;
    case 1:
      if (s.has_person)
        s.story_is(
            "Man of the match <%s - Player Name> inspired {}<%s - Club Name (eg. Everton)>{} to a <%s - score (eg 2-0)> win over {}<%s - opposition team (eg Wigan)>{}, halting a run of <%d number (eg 7)> games without a win.",
            s.person(), s.club(), s.score(), s.opponent(), s.run);
      else
        s.story_is(
            "{}<%s - Club Name (eg. Everton)>{} have halted a run of <%d number (eg 7)> games without a win with a <%s - score (eg 2-0)> defeat of {}<%s - opposition team (eg Wigan)>{}.",
            s.club(), s.run, s.score(), s.opponent());
      return;
    default:
      if (s.has_person)
        s.story_is(
            "{}<%s - Club Name (eg. Everton)>{} defeated {}<%s - opposition team (eg Wigan)>{} <%s - score (eg 4-0)> to halt a run of <%d number (eg 7)> games without a win.\n\n<%s - Player Name> was instrumental in their long awaited victory.",
            s.club(), s.opponent(), s.score(), s.run, s.person());
      else
        s.story_is(
            "{}<%s - Club Name (eg. Everton)>{} defeated {}<%s - opposition team (eg Wigan)>{} <%s - score (eg 4-0)> to halt a run of <%d number (eg 7)> games without a win.",
            s.club(), s.opponent(), s.score(), s.run);
  }
}

void striker_starved(S& s) {
  switch (s.variant) {
    case 0:
      if (s.own_nation)
        s.story_is(
            "{}<%s - Club Name (eg. Everton)>{} have been accused by the media of failing to create sufficient goal-scoring opportunities for striker <%s - Player name>.",
            s.club(), s.person());
      else
        s.story_is(
            "{}<%s - Club Name (eg. Everton)>{} have been accused by the {}<%s - nationality eg Italian>{} media of failing to create sufficient goal-scoring opportunities for striker <%s - Player name>.",
            s.club(), s.adjective(28), s.person());
      return;
    case 1:
      if (s.own_nation)
        s.story_is(
            "A media pundit has accused the {}<%s - Club Name (eg. Everton)>{} midfield of starving striker <%s - Player name> of service.\n\n<%s - Player Short Name> has struggled for goals as a result of the lack of chances created for him.",
            s.club(), s.person(), s.person_short());
      else
        s.story_is(
            "A media pundit in {}<%s Nation eg Italy>{} has accused the {}<%s - Club Name (eg. Everton)>{} midfield of starving striker <%s - Player name> of service.\n\n<%s - Player Short Name> has struggled for goals as a result of the lack of chances created for him.",
            s.nation(), s.club(), s.person(), s.person_short());
      return;
    default:
      if (s.own_nation)
        s.story_is(
            "Striker <%s - Player name> will struggle for goals unless {}<%s - Club Name (eg. Everton)>{} create more chances for him, according to a newspaper article.\n\n<%s - Player Short Name> has seen little of the ball in recent matches.",
            s.person(), s.club(), s.person_short());
      else
        s.story_is(
            "Striker <%s - Player name> will struggle for goals unless {}<%s - Club Name (eg. Everton)>{} create more chances for him, according to {an}<%s - nationality eg Italian>{} newspaper article.\n\n<%s - Player Short Name> has seen little of the ball in recent matches.",
            s.person(), s.club(), s.adjective(30), s.person_short());
  }
}

// The national side tipped for a tournament.
void side_tipped(S& s) {
  const int h = s.hosting;
  if (s.variant == 0) {
    // [speaker][hosting][holder]
    const char* keys
        [3][4]
        [2] = {{{"{}<%s - club eg Arsenal>{} {}<%s job eg manager>{} <%s - name> believes that {}<%s - Country Name (eg. England)>{} are in with an excellent chance of winning the forthcoming {}<%s - Competition (eg. World Cup)>{}.",
                 "{}<%s - club eg Arsenal>{} {}<%s job eg manager>{} <%s - name> believes that {}<%s - Country Name (eg. England)>{} are in with an excellent chance of retaining the forthcoming {}<%s - Competition (eg. World Cup)>{}."},
                {"{}<%s - club eg Arsenal>{} {}<%s job eg manager>{} <%s - name> believes that hosts {}<%s - Country Name (eg. England)>{} are in with an excellent chance of winning the {}<%s - Competition (eg. World Cup)>{}.",
                 "{}<%s - club eg Arsenal>{} {}<%s job eg manager>{} <%s - name> believes that hosts {}<%s - Country Name (eg. England)>{} are in with an excellent chance of retaining the {}<%s - Competition (eg. World Cup)>{}."},
                {"{}<%s - club eg Arsenal>{} {}<%s job eg manager>{} <%s - name> believes that {}<%s - Country Name (eg. England)>{} are in with an excellent chance of winning the {}<%s - Competition (eg. World Cup)>{} in {}<%s - Country Name (eg. Sweden)>{}.",
                 "{}<%s - club eg Arsenal>{} {}<%s job eg manager>{} <%s - name> believes that {}<%s - Country Name (eg. England)>{} are in with an excellent chance of retaining the {}<%s - Competition (eg. World Cup)>{} in {}<%s - Country Name (eg. Sweden)>{}."},
                {"{}<%s - club eg Arsenal>{} {}<%s job eg manager>{} <%s - name> believes that {}<%s - Country Name (eg. England)>{} are in with an excellent chance of winning the {}<%s - Competition (eg. World Cup)>{} in {}<%s - Country Name (eg. Sweden)>{} and {}<%s - Country Name (eg. Norway)>{}.",
                 "{}<%s - club eg Arsenal>{} {}<%s job eg manager>{} <%s - name> believes that {}<%s - Country Name (eg. England)>{} are in with an excellent chance of retaining the {}<%s - Competition (eg. World Cup)>{} in {}<%s - Country Name (eg. Sweden)>{} and {}<%s - Country Name (eg. Norway)>{}."}},
               {{"Former international star <%s - name> believes that {}<%s - Country Name (eg. England)>{} are in with an excellent chance of winning the forthcoming {}<%s - Competition (eg. World Cup)>{}.",
                 "Former international star <%s - name> believes that {}<%s - Country Name (eg. England)>{} are in with an excellent chance of retaining the forthcoming {}<%s - Competition (eg. World Cup)>{}."},
                {"Former international star <%s - name> believes that hosts {}<%s - Country Name (eg. England)>{} are in with an excellent chance of winning the {}<%s - Competition (eg. World Cup)>{}.",
                 "Former international star <%s - name> believes that hosts {}<%s - Country Name (eg. England)>{} are in with an excellent chance of retaining the {}<%s - Competition (eg. World Cup)>{}."},
                {"Former international star <%s - name> believes that {}<%s - Country Name (eg. England)>{} are in with an excellent chance of winning the {}<%s - Competition (eg. World Cup)>{} in {}<%s - Country Name (eg. Sweden)>{}.", "Former international star <%s - name> believes that {}<%s - Country Name (eg. England)>{} are in with an excellent chance of retaining the {}<%s - Competition (eg. World Cup)>{} in {}<%s - Country Name (eg. Sweden)>{}."},
                {"Former international star <%s - name> believes that {}<%s - Country Name (eg. England)>{} are in with an excellent chance of winning the {}<%s - Competition (eg. World Cup)>{} in {}<%s - Country Name (eg. Sweden)>{} and {}<%s - Country Name (eg. Norway)>{}.",
                 "Former international star <%s - name> believes that {}<%s - Country Name (eg. England)>{} are in with an excellent chance of retaining the {}<%s - Competition (eg. World Cup)>{} in {}<%s - Country Name (eg. Sweden)>{} and {}<%s - Country Name (eg. Norway)>{}."}},
               {{"The media are suggesting that {}<%s - Country Name (eg. England)>{} are in with an excellent chance of winning the forthcoming {}<%s - Competition (eg. World Cup)>{}.",
                 "The media are suggesting that {}<%s - Country Name (eg. England)>{} are in with an excellent chance of retaining the forthcoming {}<%s - Competition (eg. World Cup)>{}."},
                {"The media are suggesting that hosts {}<%s - Country Name (eg. England)>{} are in with an excellent chance of winning the {}<%s - Competition (eg. World Cup)>{}.",
                 "The media are suggesting that hosts {}<%s - Country Name (eg. England)>{} are in with an excellent chance of retaining the {}<%s - Competition (eg. World Cup)>{}."},
                {"The media are suggesting that {}<%s - Country Name (eg. England)>{} are in with an excellent chance of winning the {}<%s - Competition (eg. World Cup)>{} in {}<%s - Country Name (eg. Sweden)>{}.",
                 "The media are suggesting that {}<%s - Country Name (eg. England)>{} are in with an excellent chance of retaining the {}<%s - Competition (eg. World Cup)>{} in {}<%s - Country Name (eg. Sweden)>{}."},
                {"The media are suggesting that {}<%s - Country Name (eg. England)>{} are in with an excellent chance of winning the {}<%s - Competition (eg. World Cup)>{} in {}<%s - Country Name (eg. Sweden)>{} and {}<%s - Country Name (eg. Norway)>{}.",
                 "The media are suggesting that {}<%s - Country Name (eg. England)>{} are in with an excellent chance of retaining the {}<%s - Competition (eg. World Cup)>{} in {}<%s - Country Name (eg. Sweden)>{} and {}<%s - Country Name (eg. Norway)>{}."}}};
    const char* key = keys[s.speaker][h][s.holder ? 1 : 0];
    if (s.speaker == SPEAKER_CLUB_JOB)
      s.story_is(key, s.speaker_club(), s.speaker_job(), s.person(), s.club(), s.division(), s.host(0), s.host(1));
    else if (s.speaker == SPEAKER_FORMER)
      s.story_is(key, s.person(), s.club(), s.division(), s.host(0), s.host(1));
    else
      s.story_is(key, s.club(), s.division(), s.host(0), s.host(1));
    return;
  }
  if (s.variant == 1) {
    if (!s.holder) {
      s.story_is(
          h == HOSTING_AT_HOME
              ? "Host country {}<%s - Country Name (eg. England)>{} are being touted as potential {}<%s - Competition (eg. World Cup)>{} winners by the media."
              : "{}<%s - Country Name (eg. England)>{} are being touted as potential {}<%s - Competition (eg. World Cup)>{} winners by the media.",
          s.club(), s.division());
      return;
    }
    const char* keys[4] = {
        "{}<%s - Country Name (eg. England)>{} are being touted as likely {}<%s - Competition (eg. World Cup)>{} winners by the media.\n\nThe holders are bidding to retain the trophy when the tournament kicks off.",
        "{}<%s - Country Name (eg. England)>{} are being touted as likely {}<%s - Competition (eg. World Cup)>{} winners by the media.\n\nThe holders are bidding to retain the trophy in front of their own fans.",
        "{}<%s - Country Name (eg. England)>{} are being touted as likely {}<%s - Competition (eg. World Cup)>{} winners by the media.\n\nThe holders are bidding to retain the trophy when the tournament kicks off in {}<%s - Country Name (eg. Sweden)>{}.",
        "{}<%s - Country Name (eg. England)>{} are being touted as likely {}<%s - Competition (eg. World Cup)>{} winners by the media.\n\nThe holders are bidding to retain the trophy when the tournament kicks off in {}<%s - Country Name (eg. Sweden)>{} and {}<%s - Country Name (eg. Norway)>{}."};
    s.story_is(keys[h], s.club(), s.division(), s.host(0), s.host(1));
    return;
  }
  if (s.holder) {
    s.story_is(
        h == HOSTING_AT_HOME
            ? "{}<%s - Country Name (eg. England)>{s} forthcoming {}<%s - Competition (eg. World Cup)>{} campaign is set to end in glory, according to {an}<%s - media type eg newspaper>{} today.\n\nThe holders are expected to make the most of their home advantage."
            : "{}<%s - Country Name (eg. England)>{s} forthcoming {}<%s - Competition (eg. World Cup)>{} campaign is set to end in glory, according to {an}<%s - media type eg newspaper>{} today.\n\nThe holders are said to have a squad strong enough to keep the trophy.",
        s.club(), s.division(), s.media_type());
    return;
  }
  const char* keys[4] = {
      "{}<%s - Country Name (eg. England)>{s} {}<%s - Competition (eg. World Cup)>{} campaign is set to end in glory, according to {an}<%s - media type eg newspaper>{} today.\n\nThe side is thought to be the strongest the country has produced for many years.",
      "{}<%s - Country Name (eg. England)>{s} {}<%s - Competition (eg. World Cup)>{} campaign on their own soil is set to end in glory, according to {an}<%s - media type eg newspaper>{} today.\n\nThe side is thought to be the strongest the country has produced for many years.",
      "{}<%s - Country Name (eg. England)>{s} {}<%s - Competition (eg. World Cup)>{} campaign in {}<%s - Country Name (eg. Sweden)>{} is set to end in glory, according to {an}<%s - media type eg newspaper>{} today.\n\nThe side is thought to be the strongest the country has produced for many years.",
      "{}<%s - Country Name (eg. England)>{s} {}<%s - Competition (eg. World Cup)>{} campaign in {}<%s - Country Name (eg. Sweden)>{} and {}<%s - Country Name (eg. Norway)>{} is set to end in glory, according to {an}<%s - media type eg newspaper>{} today.\n\nThe side is thought to be the strongest the country has produced for many years."};
  if (h == HOSTING_ONE)
    s.story_is(keys[h], s.club(), s.division(), s.host(0), s.media_type());
  else if (h == HOSTING_TWO)
    s.story_is(keys[h], s.club(), s.division(), s.host(0), s.host(1), s.media_type());
  else
    s.story_is(keys[h], s.club(), s.division(), s.media_type());
}

void big_spending(S& s) {
  switch (s.variant) {
    case 0:
      if (s.has_person && s.holder)
        s.story_is(
            "After spending <%s - cash eg $10000000> on new players including <%s - player name>, {}<%s - Club Name (eg. Everton)>{} are expected to retain the {}<%s - Club Division (eg. English Premiership)>{} title this season.",
            s.cash(), s.person(), s.club(), s.division());
      else if (s.has_person)
        s.story_is(
            "After spending <%s - cash eg $10000000> on new players including <%s - player name>, {}<%s - Club Name (eg. Everton)>{} are expected to challenge for the {}<%s - Club Division (eg. English Premiership)>{} title this season.",
            s.cash(), s.person(), s.club(), s.division());
      else if (s.holder)
        s.story_is(
            "After spending <%s - cash eg $10000000> on new players, {}<%s - Club Name (eg. Everton)>{} are expected to retain the {}<%s - Club Division (eg. English Premiership)>{} title this season.",
            s.cash(), s.club(), s.division());
      else
        s.story_is(
            "After spending <%s - cash eg $10000000> on new players, {}<%s - Club Name (eg. Everton)>{} are expected to challenge for the {}<%s - Club Division (eg. English Premiership)>{} title this season.",
            s.cash(), s.club(), s.division());
      return;
    case 1:
      if (s.has_person)
        s.story_is(
            "{}<%s - Club Name (eg. Everton)>{} fans are expecting immediate success after manager <%s - Manager Name> spent <%s - cash eg $10000000> in the close season bringing players such as <%s - player name> to the club.",
            s.club(), s.manager(), s.cash(), s.person());
      else
        s.story_is(
            "{}<%s - Club Name (eg. Everton)>{} fans are expecting immediate success after the club has spent <%s - cash eg $10000000> on new players recently.",
            s.club(), s.cash());
      return;
    default:
      if (s.own_nation && s.has_person)
        s.story_is(
            "The media are expecting {}<%s - Club Name (eg. Everton)>{} to challenge on all fronts this season after spending <%s - cash eg $10000000> on new faces such as <%s - player name>.",
            s.club(), s.cash(), s.person());
      else if (s.own_nation)
        s.story_is(
            "The media are expecting {}<%s - Club Name (eg. Everton)>{} to challenge on all fronts this season after spending <%s - cash eg $10000000> on new players.",
            s.club(), s.cash());
      else if (s.has_person)
        s.story_is(
            "The media in {}<%s nation eg Italy>{} are expecting {}<%s - Club Name (eg. Everton)>{} to challenge on all fronts this season after spending <%s - cash eg $10000000> on new faces such as <%s - player name>.",
            s.nation(), s.club(), s.cash(), s.person());
      else
        s.story_is(
            "The media in {}<%s nation eg Italy>{} are expecting {}<%s - Club Name (eg. Everton)>{} to challenge on all fronts this season after spending <%s - cash eg $10000000> on new players.",
            s.nation(), s.club(), s.cash());
  }
}

void continental_ambitions(S& s) {
  switch (s.variant) {
    case 0: {
      // [speaker or the press at home or abroad][holder]
      const char* keys[4][2] = {
          {"{}<%s - club eg Arsenal>{} {}<%s job eg manager>{} <%s - name> claims that {}<%s - Club Name (eg. Everton)>{} are equipped to win the {}<%s - Club Comp (eg. Champions League)>{} this season.",
           "{}<%s - club eg Arsenal>{} {}<%s job eg manager>{} <%s - name> claims that {}<%s - Club Name (eg. Everton)>{} are equipped to retain the {}<%s - Club Comp (eg. Champions League)>{} this season."},
          {"Former player <%s - name> has claimed that {}<%s - Club Name (eg. Everton)>{} are equipped to win the {}<%s - Club Comp (eg. Champions League)>{} this season.",
           "Former player <%s - name> has claimed that {}<%s - Club Name (eg. Everton)>{} are equipped to retain the {}<%s - Club Comp (eg. Champions League)>{} this season."},
          {"The media are suggesting that {}<%s - Club Name (eg. Everton)>{} are equipped to win the {}<%s - Club Comp (eg. Champions League)>{} this season.",
           "The media are suggesting that {}<%s - Club Name (eg. Everton)>{} are equipped to retain the {}<%s - Club Comp (eg. Champions League)>{} this season."},
          {"The media in {}<%s nation eg Italy>{} are suggesting that {}<%s - Club Name (eg. Everton)>{} are equipped to win the {}<%s - Club Comp (eg. Champions League)>{} this season.",
           "The media in {}<%s nation eg Italy>{} are suggesting that {}<%s - Club Name (eg. Everton)>{} are equipped to retain the {}<%s - Club Comp (eg. Champions League)>{} this season."}};
      const int h = s.holder ? 1 : 0;
      if (s.speaker == SPEAKER_CLUB_JOB)
        s.story_is(keys[0][h], s.speaker_club(), s.speaker_job(), s.person(), s.club(), s.division());
      else if (s.speaker == SPEAKER_FORMER)
        s.story_is(keys[1][h], s.person(), s.club(), s.division());
      else if (s.own_nation)
        s.story_is(keys[2][h], s.club(), s.division());
      else
        s.story_is(keys[3][h], s.nation(), s.club(), s.division());
      return;
    }
    case 1:
      home_or_abroad_after_division(
          s,
          s.holder
              ? "{}<%s - Club Name (eg. Everton)>{} are being touted as likely {}<%s - Club Comp (eg. Champions League)>{} winners by the media.\n\nThe club are bidding to retain the trophy they won last season."
              : "{}<%s - Club Name (eg. Everton)>{} are being touted as potential {}<%s - Club Comp (eg. Champions League)>{} winners by the media.",
          s.holder
              ? "{}<%s - Club Name (eg. Everton)>{} are being tipped as likely {}<%s - Club Comp (eg. Champions League)>{} winners by the {}<%s - nationality eg Italian>{} media.\n\nThe club are bidding to retain the trophy they won last season."
              : "{}<%s - Club Name (eg. Everton)>{} are being touted as potential {}<%s - Club Comp (eg. Champions League)>{} winners by the {}<%s - nationality eg Italian>{} media.",
          s.adjective(28));
      return;
    default:
      s.story_is(
          s.holder
              ? "{}<%s - Club Name (eg. Everton)>{s} {}<%s - Club Comp (eg. Champions League)>{} campaign is set to end in glory, according to {an}<%s - media type eg newspaper>{} today.\n\nThe side is expected to bring the trophy back to {}<%s - nation eg Italy>{} yet again."
              : "{}<%s - Club Name (eg. Everton)>{s} {}<%s - Club Comp (eg. Champions League)>{} campaign is set to end in glory, according to {an}<%s - media type eg newspaper>{} today.\n\nThe side is expected to bring the trophy back to {}<%s - nation eg Italy>{}.",
          s.club(), s.division(), s.media_type(), s.nation());
  }
}

void tipped_for_title(S& s) {
  if (s.variant != 0) {
    if (s.own_nation)
      s.story_is(
          s.holder
              ? "{}<%s - Club Name (eg. Everton)>{} are considered favourites by many inside the media to retain the {}<%s - Club Division (eg. English Premiership)>{} this season."
              : "{}<%s - Club Name (eg. Everton)>{} are considered favourites by many inside the media to win the {}<%s - Club Division (eg. English Premiership)>{} this season.",
          s.club(), s.division());
    else
      s.story_is(
          s.holder
              ? "{}<%s - Club Name (eg. Everton)>{} are considered favourites by many inside the {}<%s - nationality eg Italian>{} media to retain the {}<%s - Club Division (eg. English Premiership)>{} this season."
              : "{}<%s - Club Name (eg. Everton)>{} are considered favourites by many inside the {}<%s - nationality eg Italian>{} media to win the {}<%s - Club Division (eg. English Premiership)>{} this season.",
          s.club(), s.adjective(28), s.division());
    return;
  }
  const bool h = s.holder;
  if (s.speaker == SPEAKER_CLUB_JOB)
    s.story_is(
        h ? "{}<%s - club eg Arsenal>{} {}<%s job eg manager>{} <%s - name> has predicted that {}<%s - Club Name (eg. Everton)>{} will retain the {}<%s - Club Division (eg. English Premiership)>{} this season."
          : "{}<%s - club eg Arsenal>{} {}<%s job eg manager>{} <%s - name> has said that {}<%s - Club Name (eg. Everton)>{} are favourites to win the {}<%s - Club Division (eg. English Premiership)>{} this season.",
        s.speaker_club(), s.speaker_job(), s.person(), s.club(), s.division());
  else if (s.speaker == SPEAKER_FORMER)
    s.story_is(
        h ? "Former player <%s - name> has predicted that {}<%s - Club Name (eg. Everton)>{} will retain the {}<%s - Club Division (eg. English Premiership)>{} this season."
          : "Former player <%s - name> has said that {}<%s - Club Name (eg. Everton)>{} are favourites to win the {}<%s - Club Division (eg. English Premiership)>{} this season.",
        s.person(), s.club(), s.division());
  else if (s.own_nation)
    s.story_is(
        h ? "Several national newspapers have tipped {}<%s - Club Name (eg. Everton)>{} to retain the {}<%s - Club Division (eg. English Premiership)>{} this season."
          : "Several national newspapers have tipped {}<%s - Club Name (eg. Everton)>{} to win the {}<%s - Club Division (eg. English Premiership)>{} this season.",
        s.club(), s.division());
  else
    s.story_is(
        h ? "Several {}<%s - nationality eg Italian>{} newspapers have tipped {}<%s - Club Name (eg. Everton)>{} to retain the {}<%s - Club Division (eg. English Premiership)>{} this season."
          : "Several {}<%s - nationality eg Italian>{} newspapers have tipped {}<%s - Club Name (eg. Everton)>{} to win the {}<%s - Club Division (eg. English Premiership)>{} this season.",
        s.adjective(27), s.club(), s.division());
}

void winning_run(S& s) {
  switch (s.variant) {
    case 0:
      if (s.own_nation)
        s.story_is(
            s.holder
                ? "The press are running out of superlatives to describe last year's champions {}<%s - Club Name (eg. Everton)>{} as their winning run in the {}<%s - Club Division (eg. English Premiership)>{} continues."
                : "The press are running out of superlatives to describe {}<%s - Club Name (eg. Everton)>{} as their winning run in the {}<%s - Club Division (eg. English Premiership)>{} continues.",
            s.club(), s.division());
      else
        s.story_is(
            s.holder
                ? "The {}<%s - nationality eg Italian>{} press are running out of superlatives to describe reigning champions {}<%s - Club Name (eg. Everton)>{} as their winning run in the {}<%s - Club Division (eg. English Premiership)>{} continues."
                : "The {}<%s - nationality eg Italian>{} press are running out of superlatives to describe {}<%s - Club Name (eg. Everton)>{} as their winning run in the {}<%s - Club Division (eg. English Premiership)>{} continues.",
            s.adjective(28), s.club(), s.division());
      return;
    case 1:
      s.story_is(
          s.holder
              ? "{}<%s - Club Name (eg. Everton)>{s} current form is giving their supporters real hope that the side can retain their title this season.\n\nRadio phone-ins have been full of praise for manager <%s - Manager Name>{}."
              : "{}<%s - Club Name (eg. Everton)>{s} current form is giving their supporters real hope that the side can push for honours this season.\n\nRadio phone-ins have been full of praise for manager <%s - Manager Name>{}.",
          s.club(), s.manager());
      return;
    case 2:
      if (s.own_nation)
        s.story_is(
            "As {}<%s - Club Name (eg. Everton)>{} continue to set the {}<%s - Club Division (eg. English Premiership)>{} alight, several respected pundits are predicting that a season of glory is in the offing.",
            s.club(), s.division());
      else
        s.story_is(
            "As {}<%s - Club Name (eg. Everton)>{} continue to set the {}<%s - Club Division (eg. English Premiership)>{} alight, various pundits in {}<%s nation eg Italy>{} are predicting that a season of glory is in the offing.",
            s.club(), s.division(), s.nation());
      return;
    default:
      if (s.own_nation)
        s.story_is(
            s.holder
                ? "{}<%s - Club Name (eg. Everton)>{} are keeping up their winning ways and the media believe nothing can stop them in their bid for another successful season."
                : "{}<%s - Club Name (eg. Everton)>{} are keeping up their winning ways and the media believe nothing can stop them in their bid for a successful season.",
            s.club());
      else
        s.story_is(
            s.holder
                ? "{}<%s - Club Name (eg. Everton)>{} are keeping up their winning ways and the {}<%s - nationality eg Italian>{} media believe nothing can stop them in their bid for yet another successful season."
                : "{}<%s - Club Name (eg. Everton)>{} are keeping up their winning ways and the {}<%s - nationality eg Italian>{} media believe nothing can stop them in their bid for a successful season.",
            s.club(), s.adjective(28));
  }
}

void tipped_for_promotion(S& s) {
  switch (s.variant) {
    case 0:
      by_speaker(
          s,
          "{}<%s - club eg Arsenal>{} {}<%s job eg manager>{} <%s - name> has predicted that {}<%s - Club Name (eg. Everton)>{} will win promotion from the {}<%s - Club Division (eg. English Premiership)>{} this season.",
          "Former player <%s - name> has predicted that {}<%s - Club Name (eg. Everton)>{} will gain promotion from the {}<%s - Club Division (eg. English Premiership)>{} this season.",
          [&] {
            home_or_abroad(
                s,
                "There is intense media speculation as to whether {}<%s - Club Name (eg. Everton)>{} can be stopped in their bid for promotion from the {}<%s - Club Division (eg. English Premiership)>{}.",
                "There is intense speculation in {}<%s nation eg Italy>{} as to whether {}<%s - Club Name (eg. Everton)>{} can be stopped in their bid for promotion from the {}<%s - Club Division (eg. English Premiership)>{}.",
                s.nation());
          });
      return;
    case 1:
      home_or_abroad(
          s,
          "The media are predicting that {}<%s - Club Name (eg. Everton)>{} will be successful in their bid to win promotion from the {}<%s - Club Division (eg. English Premiership)>{} this season.",
          "The media in {}<%s nation eg Italy>{} are predicting that {}<%s - Club Name (eg. Everton)>{} will be successful in their bid to win promotion from the {}<%s - Club Division (eg. English Premiership)>{} this season.",
          s.nation());
      return;
    default:
      home_or_abroad(
          s,
          "The media appear convinced that {}<%s - Club Name (eg. Everton)>{} can go on to win promotion from the {}<%s - Club Division (eg. English Premiership)>{} this season.",
          "The {}<%s - nationality eg Italian>{} media appear convinced that {}<%s - Club Name (eg. Everton)>{} can go on to win promotion from the {}<%s - Club Division (eg. English Premiership)>{} this season.",
          s.adjective(28));
  }
}

void climbing_to_safety(S& s) {
  switch (s.variant) {
    case 0:
      by_speaker(
          s,
          "{}<%s - club eg Arsenal>{} {}<%s job eg manager>{} <%s - name> has predicted that {}<%s - Club Name (eg. Everton)>{} will escape relegation from the {}<%s - Club Division (eg. English Premiership)>{} this season.",
          "Former player <%s - name> has predicted that {}<%s - Club Name (eg. Everton)>{} will avoid relegation from the {}<%s - Club Division (eg. English Premiership)>{} this season.",
          [&] {
            if (s.own_nation)
              s.story_is(
                  "There is intense media speculation that {}<%s - Club Name (eg. Everton)>{} can escape relegation this season as their results continue to improve.",
                  s.club());
            else
              s.story_is(
                  "There is intense speculation in {}<%s nation eg Italy>{} that {}<%s - Club Name (eg. Everton)>{} can escape relegation this season as their results continue to improve.",
                  s.nation(), s.club());
          });
      return;
    case 1:
      home_or_abroad(
          s,
          "The media are predicting that {}<%s - Club Name (eg. Everton)>{} will be successful in their bid to escape relegation from the {}<%s - Club Division (eg. English Premiership)>{} this season.",
          "The media in {}<%s nation eg Italy>{} are predicting that {}<%s - Club Name (eg. Everton)>{} will be successful in their bid to escape relegation from the {}<%s - Club Division (eg. English Premiership)>{} this season.",
          s.nation());
      return;
    default:
      home_or_abroad(
          s,
          "The media appear convinced that {}<%s - Club Name (eg. Everton)>{} can go on to escape relegation from the {}<%s - Club Division (eg. English Premiership)>{} this season.",
          "The {}<%s - nationality eg Italian>{} media appear convinced that {}<%s - Club Name (eg. Everton)>{} can go on to escape relegation from the {}<%s - Club Division (eg. English Premiership)>{} this season.",
          s.adjective(28));
  }
}

// The newspapers asking the manager whether his side are challengers: him directly, or naming him.
void newspapers_ask(S& s, const char* to_manager, const char* at_home, const char* abroad) {
  if (s.viewer_is_manager)
    s.story_is(to_manager, s.club());
  else if (s.own_nation)
    s.story_is(at_home, s.manager(), s.club());
  else
    s.story_is(abroad, s.adjective(27), s.manager(), s.club());
}

void outsiders_for_title(S& s) {
  switch (s.variant) {
    case 0:
      home_or_abroad(
          s,
          "There is intense media speculation as to whether {}<%s - Club Name (eg. Everton)>{} can mount an unlikely challenge for the {}<%s - Club Division (eg. English Premiership)>{} title this season.",
          "There is intense speculation in {}<%s nation eg Italy>{} as to whether {}<%s - Club Name (eg. Everton)>{} can mount an unlikely challenge for the {}<%s - Club Division (eg. English Premiership)>{} title this season.",
          s.nation());
      return;
    case 1:
      newspapers_ask(
          s,
          "The newspapers are desperate to know whether you believe the current {}<%s - Club Name (eg. Everton)>{} side can honestly live up to the tag 'title challengers'.",
          "The newspapers are desperate to know whether manager <%s - Manager Name> believes the current {}<%s - Club Name (eg. Everton)>{} side can honestly live up to the tag 'title challengers'.",
          "The {}<%s - nationality eg Italian>{} newspapers are desperate to know whether manager <%s - Manager Name> believes the current {}<%s - Club Name (eg. Everton)>{} side can honestly live up to the tag 'title challengers'.");
      return;
    default:
      home_or_abroad(
          s,
          "The media appear dubious about {}<%s - Club Name (eg. Everton)>{s} chances of mounting a serious challenge for the {}<%s - Club Division (eg. English Premiership)>{} title.",
          "The {}<%s - nationality eg Italian>{} media appear dubious about {}<%s - Club Name (eg. Everton)>{s} chances of mounting a serious challenge for the {}<%s - Club Division (eg. English Premiership)>{} title.",
          s.adjective(28));
  }
}

void lasting_the_pace(S& s) {
  const bool h = s.holder;
  switch (s.variant) {
    case 0:
      if (s.speaker == SPEAKER_CLUB_JOB)
        s.story_is(
            h ? "{}<%s - club eg Arsenal>{} {}<%s job eg manager>{} <%s - name> has said that {}<%s - Club Name (eg. Everton)>{} are likely to retain the {}<%s - Club Division (eg. English Premiership)>{} this season."
              : "{}<%s - club eg Arsenal>{} {}<%s job eg manager>{} <%s - name> has said that {}<%s - Club Name (eg. Everton)>{} cannot be stopped from winning the {}<%s - Club Division (eg. English Premiership)>{} this season.",
            s.speaker_club(), s.speaker_job(), s.person(), s.club(), s.division());
      else if (s.speaker == SPEAKER_FORMER)
        s.story_is(
            "Former player <%s - name> has said that {}<%s - Club Name (eg. Everton)>{} cannot be stopped from winning the {}<%s - Club Division (eg. English Premiership)>{} this season.",
            s.person(), s.club(), s.division());
      else if (s.own_nation)
        s.story_is(
            h ? "There is intense media speculation as to whether {}<%s - Club Name (eg. Everton)>{} can be stopped in their bid to retain the {}<%s - Club Division (eg. English Premiership)>{} title."
              : "There is intense media speculation as to whether {}<%s - Club Name (eg. Everton)>{} can be stopped in their bid to win the {}<%s - Club Division (eg. English Premiership)>{} title.",
            s.club(), s.division());
      else
        s.story_is(
            h ? "There is intense speculation in {}<%s nation eg Italy>{} as to whether {}<%s - Club Name (eg. Everton)>{} can be stopped in their bid to retain the {}<%s - Club Division (eg. English Premiership)>{} title."
              : "There is intense speculation in {}<%s nation eg Italy>{} as to whether {}<%s - Club Name (eg. Everton)>{} can be stopped in their bid to win the {}<%s - Club Division (eg. English Premiership)>{} title.",
            s.nation(), s.club(), s.division());
      return;
    case 1:
      if (s.own_nation)
        s.story_is(
            h ? "{}<%s - Club Name (eg. Everton)>{s} relentless winning form continues and the media believe nothing will stand in their way of retaining the {}<%s - Club Division (eg. English Premiership)>{} title."
              : "{}<%s - Club Name (eg. Everton)>{s} winning form continues and the media believe nothing will stand in their way of winning the {}<%s - Club Division (eg. English Premiership)>{} title.",
            s.club(), s.division());
      else
        s.story_is(
            h ? "{}<%s - Club Name (eg. Everton)>{s} relentless winning form continues and the {}<%s - nationality eg Italian>{} media believe nothing will stand in their way of retaining the {}<%s - Club Division (eg. English Premiership)>{} title."
              : "{}<%s - Club Name (eg. Everton)>{s} winning form continues and the {}<%s - nationality eg Italian>{} media believe nothing will stand in their way of winning the {}<%s - Club Division (eg. English Premiership)>{} title.",
            s.club(), s.adjective(28), s.division());
      return;
    default:
      if (s.own_nation)
        s.story_is(
            h ? "The media appear convinced that {}<%s - Club Name (eg. Everton)>{} can continue their current run of good form and go on to retain the {}<%s - Club Division (eg. English Premiership)>{} this season."
              : "The media appear convinced that {}<%s - Club Name (eg. Everton)>{} can continue their current run of good form and go on to win the {}<%s - Club Division (eg. English Premiership)>{} this season.",
            s.club(), s.division());
      else
        s.story_is(
            h ? "The {}<%s - nationality eg Italian>{} media appear convinced that {}<%s - Club Name (eg. Everton)>{} can continue their current run of good form and go on to retain the {}<%s - Club Division (eg. English Premiership)>{} this season."
              : "The {}<%s - nationality eg Italian>{} media appear convinced that {}<%s - Club Name (eg. Everton)>{} can continue their current run of good form and go on to win the {}<%s - Club Division (eg. English Premiership)>{} this season.",
            s.adjective(28), s.club(), s.division());
  }
}

void title_challenge(S& s) {
  const bool h = s.holder;
  switch (s.variant) {
    case 0:
      if (s.own_nation)
        s.story_is(
            h ? "There is intense media speculation as to whether {}<%s - Club Name (eg. Everton)>{} can maintain their current form and retain the {}<%s - Club Division (eg. English Premiership)>{} title."
              : "There is intense media speculation as to whether {}<%s - Club Name (eg. Everton)>{} can maintain their current form and mount a realistic challenge for the {}<%s - Club Division (eg. English Premiership)>{} title.",
            s.club(), s.division());
      else
        s.story_is(
            h ? "There is intense speculation in {}<%s nation eg Italy>{} as to whether {}<%s - Club Name (eg. Everton)>{} can maintain their current form and retain the {}<%s - Club Division (eg. English Premiership)>{} title."
              : "There is intense speculation in {}<%s nation eg Italy>{} as to whether {}<%s - Club Name (eg. Everton)>{} can maintain their current form and mount a realistic challenge for the {}<%s - Club Division (eg. English Premiership)>{} title.",
            s.nation(), s.club(), s.division());
      return;
    case 1:
      newspapers_ask(
          s,
          "The newspapers are desperate to know whether you believe the current {}<%s - Club Name (eg. Everton)>{} side can realistically live up to the tag 'title challengers'.",
          "The newspapers are desperate to know whether manager <%s - Manager Name> believes the current {}<%s - Club Name (eg. Everton)>{} side can realistically live up to the tag 'title challengers'.",
          "The {}<%s - nationality eg Italian>{} newspapers are desperate to know whether manager <%s - Manager Name> believes the current {}<%s - Club Name (eg. Everton)>{} side can realistically live up to the tag 'title challengers'.");
      return;
    default:
      if (s.own_nation)
        s.story_is(
            h ? "Media opinion is divided as to whether holders {}<%s - Club Name (eg. Everton)>{} can continue their current run of good form and mount a serious title challenge."
              : "Media opinion is divided as to whether {}<%s - Club Name (eg. Everton)>{} can continue their current run of good form and mount a serious title challenge.",
            s.club());
      else
        s.story_is(
            h ? "Media opinion is divided in {}<%s nation eg Italy>{} as to whether holders {}<%s - Club Name (eg. Everton)>{} can continue their current run of good form and mount a serious title challenge."
              : "Media opinion is divided in {}<%s nation eg Italy>{} as to whether {}<%s - Club Name (eg. Everton)>{} can continue their current run of good form and mount a serious title challenge.",
            s.nation(), s.club());
  }
}

}  // namespace

void SPOTLIGHT_TEXT::write_story() {
  story[0] = 0;
  switch (code) {
    case 60:
      supporters_losing_patience(*this);
      return;
    case 61:
      if (has_result) supporters_anger(*this);
      return;
    case 62:
      relegation_slump(*this);
      return;
    case 63:
      struggling(*this);
      return;
    case 64:
      promotion_collapsing(*this);
      return;
    case 65:
      title_bid_under_pressure(*this);
      return;
    case 66:
      title_written_off(*this);
      return;
    case 67:
      boring_side(*this);
      return;
    case 68:
      side_written_off(*this);
      return;
    case 80:
      unbeaten_run_ended(*this);
      return;
    case 81:
      winless_run_ended(*this);
      return;
    case 82:
      striker_starved(*this);
      return;
    case 90:
      side_tipped(*this);
      return;
    case 91:
      big_spending(*this);
      return;
    case 92:
      continental_ambitions(*this);
      return;
    case 93:
      tipped_for_title(*this);
      return;
    case 94:
      winning_run(*this);
      return;
    case 95:
      tipped_for_promotion(*this);
      return;
    case 96:
      climbing_to_safety(*this);
      return;
    case 97:
      outsiders_for_title(*this);
      return;
    case 98:
      lasting_the_pace(*this);
      return;
    case 99:
      title_challenge(*this);
      return;
    default:
      story_is("The press has turned its attention to {}<%s - Club Name (eg. Everton)>{} this week.", club());
  }
}

}  // namespace media
