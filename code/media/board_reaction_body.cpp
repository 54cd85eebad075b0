// The board's reaction to how its manager handled the press (3040): the rules for a rift, a player
// not settling and praise of a player, then the season talk and the player stories by the strength
// of the reaction, the answer and the reader, in the chairman's words when he speaks; the headlines.
#include <cstring>

#include "code/media/media_reaction_text.h"

namespace media {

namespace {

using S = MEDIA_REACTION_TEXT;

// A rift between the player and the club (story code 33).
void rift(S& s) {
  const bool two = s.response == 2;
  if (s.negative() && !two) {
    if (s.chairman_speaks)
      s.main_is(
          "Chairman <%s - Chairman Name> is disappointed by the your defense of <%s - Staff Name>{} following his outburst to the press.",
          s.chairman(), s.subject());
    else
      s.main_is(
          "The board are disappointed by your defence of <%s - Staff Name>{} following his outburst to the press.",
          s.subject_surname());
    return;
  }
  if (s.negative()) {
    if (s.chairman_speaks)
      s.main_is(
          "Chairman <%s - Chairman Name> is disappointed by <%s - Staff Name>{s} recent outburst.\n\n<%s - Chairman Name> believes that your reaction will only encourage further media speculation.",
          s.chairman(), s.subject(), s.chairman_surname());
    else
      s.main_is(
          "The board are disappointed by <%s - Staff Name>{s} recent outburst about his relationship with you.\n\nThey feel that you have encouraged further media speculation with your comments, and are worried that this may disrupt morale at the club.",
          s.subject_surname());
    return;
  }
  if (s.chairman_speaks)
    s.main_is(
        two ? "Chairman <%s - Chairman Name> is disappointed by <%s - Staff Name>{s} recent outburst.\n\n<%s - Chairman Name> believes that you were right to admit that the player is unhappy at the club."
            : "Chairman <%s - Chairman Name> is disappointed by <%s - Staff Name>{s} recent outburst.\n\n<%s - Chairman Name> believes that you are handling the situation correctly.",
        s.chairman(), s.subject(), s.chairman_surname());
  else
    s.main_is(
        two ? "The board are disappointed by <%s - Staff Name>{s} recent outburst.\n\nThey believe that you were right to admit that the player is unhappy at the club."
            : "The board are disappointed by <%s - Staff Name>{s} recent outburst.\n\nThey believe that you are handling the situation correctly.",
        s.subject_surname());
}

// The player's loyalty: rumours that he is not settling in the area (story code 1).
void not_settling(S& s) {
  if (!s.chairman_speaks) {
    s.main_is(
        s.negative()
            ? "The board are worried by the rumours that <%s - Staff Name>{} is not settling in the area."
            : "The board is worried by the rumours that <%s - Staff Name>{} is not settling in the area.\n\nThey are happy with the way you have handled the media attention however.",
        s.subject_surname());
    return;
  }
  if (s.negative() && s.response != 2)
    s.main_is(
        "Chairman <%s - Chairman Name> is disappointed by the rumours that <%s - Staff Name>{} is not settling in the area.",
        s.chairman(), s.subject());
  else if (s.negative())
    s.main_is(
        "Chairman <%s - Chairman Name> is disappointed by the rumours that <%s - Staff Name>{} is not settling in the area.\n\n<%s - Chairman Name> feels that your comments have only made the situation worse.",
        s.chairman(), s.subject(), s.chairman_surname());
  else
    s.main_is(
        "Chairman <%s - Chairman Name> is disappointed by the rumours that <%s - Staff Name>{} is not settling in the area.\n\n<%s - Chairman Name> is pleased with the way you have handled the media attention however.",
        s.chairman(), s.subject(), s.chairman_surname());
}

// Praise of a player (story codes 40-59).
void praise(S& s) {
  if (s.response == 0) {
    s.main_is(
        s.negative()
            ? "The Board have indicated that they are worried that if you continue to ignore the media, they may turn on you."
            : "The board are pleased that you have not pandered to the media.",
        s.club());
    return;
  }
  if (s.negative()) {
    if (s.response == 1)
      s.to_manager(
          "Chairman <%s - Chairman Name> is disappointed by your handling of the media.\n\nHe feels that <%s - Staff Name>{} may become over-confident as a result.",
          "The board are worried that the media's praise may make <%s - Staff Name>{} over-confident.");
    else if (s.chairman_speaks)
      s.main_is(
          "Chairman <%s - Chairman Name> is worried by your handling of the media.\n\nHe feels that playing down the praise of <%s - Staff Name>{} may have dented the player's self-belief.",
          s.chairman(), s.subject());
    else
      s.main_is(
          "The board are a little worried by your handling of <%s - Staff Name>{}.\n\nThey feel that <%s - Staff Name>{} deserved more credit for his recent performances.",
          s.subject_surname(), s.subject_surname());
    return;
  }
  if (s.response == 2) {
    if (s.chairman_speaks)
      s.main_is(
          "Chairman <%s - Chairman Name> has indicated that he is pleased by your handling of the media.\n\nHe feels that your words of wisdom will prevent <%s - Player Name>{} from getting over-confident.",
          s.chairman_surname(), s.subject_surname());
    else
      s.main_is(
          "The board are pleased by your handling of the media.\n\nThey feel that your words of wisdom will prevent <%s - Player Name>{} from getting over-confident.",
          s.subject_surname());
    return;
  }
  const char* chairman_form =
      "Chairman <%s - Chairman Name> is pleased by your handling of the media.\n\nHe believes that building up <%s - Staff Name>{} will improve the confidence of the player.";
  if (s.flags[SENIOR_PLAYER] && s.flags[PROFESSIONAL])
    chairman_form =
        "Chairman <%s - Chairman Name> is pleased by your handling of the media.\n\nHe believes that <%s - Staff Name>{} is a role model for the younger players at the club.";
  else if (s.flags[IN_FORM] && s.flags[LOYAL] && s.flags[PROFESSIONAL])
    chairman_form =
        "Chairman <%s - Chairman Name> is pleased by your handling of the media.\n\nHe feels that <%s - Staff Name>{} should be commended for his performances, his attitude and his loyalty to the club.";
  s.to_manager(chairman_form, "The board are pleased by the media's recognition of <%s - Staff Name>{s} ability.");
}

// ---- season talk ----

// A cell of the season's talk: the chairman's and the board's texts (one text: no chairman's form).
struct FORMS {
  const char* chairman;
  const char* board;
};

// Texts to the manager, by level and answer.
FORMS season_to_manager(const S& s) {
  const int r = s.response;
  const bool survival = s.survival_talk;
  switch (s.level) {
    case 9:
    case 5:
      if (r == 1)
        return {
            "Chairman <%s - Chairman Name> is concerned that you are giving the supporters false hopes for the season.\n\nHe feels that you should be more guarded in your statements to the media.",
            "The board of directors are concerned that you are giving the supporters false hopes for the season.\n\nThey feel that you should be more guarded in your statements to the media."};
      if (s.level == 9)
        return r == 0
                   ? FORMS{"Chairman <%s - Chairman Name> is surprised by your lack of comment regarding the club's fortunes.\n\nHe feels that both supporters and players need stronger leadership.",
                           "The board of directors are surprised by your lack of comment regarding the club's fortunes.\n\nThey feel that both supporters and players need stronger leadership."}
                   : FORMS{
                         "Chairman <%s - Chairman Name> is surprised by your lack of optimism regarding the club's fortunes.\n\nHe feels that you should show the club in a more positive light.",
                         "The board of directors are surprised by your lack of optimism regarding the club's fortunes."};
      return r == 0
                 ? FORMS{"Chairman <%s - Chairman Name> is angered by your lack of comment regarding the club's fortunes.\n\nHe feels that both supporters and players require stronger leadership at such an important time for the club.",
                         "The board of directors are distressed by your lack of comment regarding the club's fortunes.\n\nThey feel that both supporters and players require stronger leadership at such an important time for the club."}
                 : FORMS{
                       "Chairman <%s - Chairman Name> is angered by your lack of optimism regarding the club's fortunes.",
                       "The board of directors are distressed by your lack of optimism regarding the club's fortunes."};
    case 3:
      if (r == 0)
        return {
            nullptr,
            "The board of directors are reassured by your unwillingness to comment on the club's chances of success this season."};
      if (r == 1)
        return survival
                   ? FORMS{"Chairman <%s - Chairman Name> is pleased at your confidence in the club's chances of staying up this season.",
                           "The board of directors are pleased at your confidence in our chances of staying up this season."}
                   : FORMS{
                         "Chairman <%s - Chairman Name> is pleased at your confidence in the club's chances of success this season.",
                         "The board of directors are pleased at your confidence in our chances of success this season."};
      return survival
                 ? FORMS{"Chairman <%s - Chairman Name> is glad that you are not over-confident about the club's chances of staying up this season.",
                         "The board of directors are glad that you are not over-confident about our chances of staying up this season."}
                 : FORMS{
                       "Chairman <%s - Chairman Name> is glad that you are not over-confident about the club's chances of success this season.",
                       "The board of directors are glad that you are not over-confident about our chances of success this season."};
    case 2:
      if (r == 0)
        return {
            nullptr,
            "The board of directors are delighted at your unwillingness to comment on the club's chances this season."};
      if (r == 1)
        return {"Chairman <%s - Chairman Name> is delighted with your optimism regarding the club's future.",
                "The board of directors are delighted with your optimism regarding the club's fortunes."};
      return {
          survival
              ? "Chairman <%s - Chairman Name> approves of your caution regarding the club's fortunes.\n\nHe believes that complacency is the worst enemy in the fight for survival."
              : "Chairman <%s - Chairman Name> approves of your caution regarding the club's fortunes.\n\nHe believes that complacency is the worst enemy in the quest for glory.",
          "The board of directors are very pleased at your caution regarding the club's fortunes."};
    default:  // 4
      if (r == 0)
        return {nullptr,
                "The board of directors are a little surprised by your lack of comment regarding the club's fortunes."};
      if (r == 1)
        return {
            "Chairman <%s - Chairman Name> is a little concerned that you are giving the supporters false hopes for the season.",
            "The board of directors are a little concerned that you are giving the supporters false hopes for the season with your statements regarding the club's fortunes.\n\nThey hope you can live up to the promises that you are making through the media."};
      return {
          "Chairman <%s - Chairman Name> is surprised by your lack of optimism regarding the club's fortunes.\n\nHe hopes that your words may spur the team on.",
          "The board of directors are surprised by your lack of optimism regarding the club's fortunes.\n\nThey hope that your words may spur the team on."};
  }
}

// Texts about the club for any other reader, by level and answer (club, chairman, manager; a second
// paragraph names the chairman, then the manager, by surname).
FORMS season_reported(const S& s) {
  const int r = s.response;
  const bool survival = s.survival_talk;
  switch (s.level) {
    case 9:
    case 5:
      if (r == 1)
        return {
            "{}<%s - Club Name eg Arsenal>{} chairman <%s - Chairman Name> is believed to be concerned that manager <%s - Manager Name> is giving the supporters false hopes for the season.",
            "The {}<%s - Club Name eg Arsenal>{} board of directors are believed to be concerned that manager <%s - Manager Name> is giving the supporters false hopes for the season."};
      if (s.level == 9)
        return r == 0
                   ? FORMS{"{}<%s - Club Name eg Arsenal>{} chairman <%s - Chairman Name> is believed to be surprised by manager <%s - Manager Name>{s} silence regarding his side's fortunes.",
                           "The {}<%s - Club Name eg Arsenal>{} board of directors are believed to be surprised by manager <%s - Manager Name>{s} lack of comment regarding his side's fortunes."}
                   : FORMS{
                         "{}<%s - Club Name eg Arsenal>{} chairman <%s - Chairman Name> is believed to be surprised by manager <%s - Manager Name>{s} lack of optimism regarding his side's fortunes.",
                         "The {}<%s - Club Name eg Arsenal>{} board of directors are believed to be surprised by manager <%s - Manager Name>{s} lack of optimism regarding his side's fortunes."};
      return r == 0
                 ? FORMS{"{}<%s - Club Name eg Arsenal>{} chairman <%s - Chairman Name> is believed to be very upset by manager <%s - Manager Name>{s} silence regarding his side's fortunes.",
                         "The {}<%s - Club Name eg Arsenal>{} board of directors are believed to be distressed by manager <%s - Manager Name>{s} lack of comment regarding his side's fortunes."}
                 : FORMS{
                       "{}<%s - Club Name eg Arsenal>{} chairman <%s - Chairman Name> is believed to be disillusioned by manager <%s - Manager Name>{s} lack of optimism regarding his side's fortunes.",
                       "The {}<%s - Club Name eg Arsenal>{} board of directors are believed to be distressed by manager <%s - Manager Name>{s} lack of optimism regarding his side's fortunes."};
    case 3:
      if (r == 0)
        return {
            "{}<%s - Club Name eg Arsenal>{} chairman <%s - Chairman Name> is believed to support manager <%s - Manager Name>{s} unwillingness to be drawn regarding his side's fortunes.",
            "The {}<%s - Club Name eg Arsenal>{} board of directors are believed to be reassured by manager <%s - Manager Name>{s} unwillingness to be drawn regarding his side's fortunes."};
      if (r == 1)
        return {
            nullptr,
            "The {}<%s - Club Name eg Arsenal>{} board of directors are believed to be encouraged by manager <%s - Manager Name>{s} optimism regarding his side's fortunes."};
      return {
          "{}<%s - Club Name eg Arsenal>{} chairman <%s - Chairman Name> is believed to be pleased at manager <%s - Manager Name>{s} caution regarding his side's fortunes.",
          "The {}<%s - Club Name eg Arsenal>{} board of directors are believed to be pleased at manager <%s - Manager Name>{s} caution regarding his side's fortunes."};
    case 2:
      if (r == 0)
        return {
            nullptr,
            "The {}<%s - Club Name eg Arsenal>{} board of directors are believed to be delighted by manager <%s - Manager Name>{s} unwillingness to be drawn regarding his side's fortunes."};
      if (r == 1)
        return {
            survival
                ? "{}<%s - Club Name eg Arsenal>{} chairman <%s - Chairman Name> is believed to be delighted with manager <%s - Manager Name>{s} optimism regarding his side's fortunes.\n\n<%s - Chairman Name> said that he took comfort from the manager's belief that the side can beat the drop."
                : "{}<%s - Club Name eg Arsenal>{} chairman <%s - Chairman Name> is believed to be delighted with manager <%s - Manager Name>{s} optimism regarding his side's fortunes.\n\n<%s - Chairman Name> said that he has every confidence in <%s - Manager Name>.",
            "The {}<%s - Club Name eg Arsenal>{} board of directors are believed to be delighted with manager <%s - Manager Name>{s} optimism regarding his side's fortunes."};
      return {
          survival
              ? "{}<%s - Club Name eg Arsenal>{} chairman <%s - Chairman Name> is believed to be very pleased at manager <%s - Manager Name>{s} caution regarding his side's fortunes.\n\nHe believes that complacency is the worst enemy in the fight for survival."
              : "{}<%s - Club Name eg Arsenal>{} chairman <%s - Chairman Name> is believed to be very pleased at manager <%s - Manager Name>{s} caution regarding his side's fortunes.\n\nHe believes that complacency is the worst enemy in the quest for glory.",
          "The {}<%s - Club Name eg Arsenal>{} board of directors are believed to be very pleased at manager <%s - Manager Name>{s} caution regarding his side's fortunes."};
    default:  // 4
      if (r == 0)
        return {
            nullptr,
            "The {}<%s - Club Name eg Arsenal>{} board of directors are believed to be a little surprised by manager <%s - Manager Name>{s} lack of comment regarding his side's fortunes."};
      if (r == 1)
        return {
            "{}<%s - Club Name eg Arsenal>{} chairman <%s - Chairman Name> is believed to be a little concerned that manager <%s - Manager Name> is giving the supporters false hopes for the season.",
            "The {}<%s - Club Name eg Arsenal>{} board of directors are believed to be a little concerned that manager <%s - Manager Name> is giving the supporters false hopes for the season."};
      return {
          "{}<%s - Club Name eg Arsenal>{} chairman <%s - Chairman Name> is believed to be surprised by manager <%s - Manager Name>{s} lack of optimism.\n\n<%s - Chairman Name> hopes that the words are designed to motivate the players.",
          "The {}<%s - Club Name eg Arsenal>{} board of directors are believed to be surprised by manager <%s - Manager Name>{s} lack of optimism."};
  }
}

void season_talk(S& s) {
  if (s.reader_is_manager) {
    const FORMS f = season_to_manager(s);
    if (s.chairman_speaks && f.chairman)
      s.main_is(f.chairman, s.chairman());
    else
      s.main_is(f.board, s.club());
    return;
  }
  const FORMS f = season_reported(s);
  if (s.chairman_speaks && f.chairman)
    s.main_is(f.chairman, s.club(), s.chairman(), s.manager(), s.chairman_surname(), s.manager_surname());
  else
    s.main_is(f.board, s.club(), s.manager());
}

// ---- player stories ----

// A cell of the player stories: the chairman's and the board's texts for form and conduct stories.
struct CELL {
  FORMS form;
  FORMS conduct;
};

CELL player_to_manager(const S& s) {
  const int r = s.response;
  switch (s.level) {
    case 9:
    case 5: {
      const bool nine = s.level == 9;
      const FORMS no_comment_form = {
          nullptr,
          nine
              ? "The board of directors are somewhat surprised by your lack of support for <%s - Staff Name>{} in the light of his recent performances."
              : "The board of directors are extremely distressed by your lack of support for <%s - Staff Name>{} in the light of his recent performances."};
      const FORMS no_comment_conduct = {
          nullptr,
          nine
              ? "The board of directors are somewhat surprised by your lack of support for <%s - Staff Name>{} in the light of recent events."
              : "The board of directors are extremely distressed by your lack of support for <%s - Staff Name>{} in the light of recent events."};
      if (r == 0) return {no_comment_form, no_comment_conduct};
      if (r == 2) {
        const char* somewhat =
            "Chairman <%s - Chairman Name> is somewhat surprised at your lack of support for <%s - Staff Name>{} in the light of his recent performances.\n\nHe realises that you may be doing this to help motivate the player however.";
        FORMS form = {
            nine
                ? somewhat
                : "Chairman <%s - Chairman Name> is extremely disappointed by your lack of support for <%s - Staff Name>{} in the light of his recent performances.",
            no_comment_form.board};
        if (s.code == 7) {
          form = {
              "Chairman <%s - Chairman Name> is surprised at your admission that <%s - Staff Name>{} requires a rest.\n\nHe realises that you may be doing this to help motivate the player however.",
              "The board of directors are surprised at your admission that <%s - Staff Name>{} requires a rest.\n\nThey realise that you may be doing this to help motivate the player however."};
        } else if (s.code == 6) {
          const char* talent =
              nine
                  ? "Chairman <%s - Chairman Name> is surprised at your lack of support for <%s - Staff Name>{}.\n\nHe feels that the player is a special talent who deserves your backing."
                  : "Chairman <%s - Chairman Name> is extremely disappointed by your lack of support for <%s - Staff Name>{}.\n\nHe feels that the player is a special talent who deserves your backing.";
          const char* plain =
              nine ? "Chairman <%s - Chairman Name> is surprised at your lack of support for <%s - Staff Name>{}."
                   : somewhat;
          form = {
              s.flags[GREAT_ABILITY] ? talent : plain,
              nine ? "The board of directors are surprised at your lack of support for <%s - Staff Name>{}."
                   : "The board of directors are somewhat surprised at your lack of support for <%s - Staff Name>{}."};
        }
        return {
            form,
            {nine
                 ? "Chairman <%s - Chairman Name> is somewhat surprised at your criticism of <%s - Staff Name>{} in the light of recent events."
                 : "Chairman <%s - Chairman Name> is extremely angry at your criticism of <%s - Staff Name>{} in the light of recent events.",
             no_comment_conduct.board}};
      }
      if (!nine)
        return {
            {"Chairman <%s - Chairman Name> is extremely disappointed by your defence of <%s - Staff Name>{s} recent performances.",
             "The board of directors are extremely distressed by your defence of <%s - Staff Name>{s} recent performances."},
            {"Chairman <%s - Chairman Name> is extremely disappointed by your defence of <%s - Staff Name>{s} recent actions.",
             "The board of directors are extremely distressed by your defence of <%s - Staff Name>{s} recent actions."}};
      return {
          {s.code == 9
               ? "Chairman <%s - Chairman Name> has backed your defence of <%s - Staff Name>{s} recent performances, although he is privately surprised by it.\n\nHe reminds you that the club has invested heavily in the player."
               : "Chairman <%s - Chairman Name> has backed your defence of <%s - Staff Name>{s} recent performances, although he is privately surprised by it.",
           "The board of directors have stood by your defence of <%s - Staff Name>{s} recent performances, although they are privately surprised by it."},
          {s.code == 8
               ? "Chairman <%s - Chairman Name> is a little surprised by your defence of <%s - Staff Name>{s} recent actions.\n\nHe feels that the wages footballers earn demand more effort in training."
               : "Chairman <%s - Chairman Name> is a little surprised by your defence of <%s - Staff Name>{s} recent actions.",
           s.code == 8
               ? "The board of directors are a little surprised by your defence of <%s - Staff Name>{s} recent actions.\n\nThey feel that the wages footballers earn demand more effort in training."
               : "The board of directors are a little surprised by your defence of <%s - Staff Name>{s} recent actions."}};
    }
    case 3:
      if (r == 0)
        return {
            {nullptr,
             "The board of directors are unperturbed by your lack of support for <%s - Staff Name>{} in the light of his recent performances."},
            {nullptr,
             "The board of directors are unperturbed by your lack of response regarding <%s - Staff Name>{}.\n\nThey feel that the matter is best dealt with behind closed doors."}};
      if (r == 2)
        return {
            {"Chairman <%s - Chairman Name> feels that your criticism of <%s - Staff Name>{} in the light of his recent performances was understandable.",
             "The board of directors feel that your criticism of <%s - Staff Name>{} in the light of his recent performances was understandable."},
            {"Chairman <%s - Chairman Name> feels that your reaction to <%s - Staff Name>{s} recent actions was justified.",
             "The board of directors feel that your reaction to <%s - Staff Name>{s} recent actions was justified."}};
      return {
          {"Chairman <%s - Chairman Name> is pleased by your defence of <%s - Staff Name>{s} recent performances.\n\nHe said that the player would benefit from your backing and that your actions reflected well on the club as a whole.",
           s.even_draw
               ? "We are pleased by your public backing of <%s - Staff Name>{} and feel confident that the player will repay the club for your praise in the future."
               : "The board of directors are pleased by your defence of <%s - Staff Name>{s} recent performances.\n\nThey feel that such displays of loyalty will bear fruit in the future."},
          {nullptr, "The board of directors are pleased at your defence of <%s - Staff Name>{s} recent actions."}};
    case 2:
      if (r == 0)
        return {
            {nullptr,
             "The board of directors are happy at your lack of support for <%s - Staff Name>{} in the light of his recent performances."},
            {nullptr,
             "The board of directors are happy at your lack of support for <%s - Staff Name>{} in the light of recent events."}};
      if (r == 2)
        return {
            {"Chairman <%s - Chairman Name> feels that your criticism of <%s - Staff Name>{} in the light of his recent performances was entirely justified.",
             "The board of directors are in agreement that your criticism of <%s - Staff Name>{} in the light of his recent performances was entirely justified."},
            {"Chairman <%s - Chairman Name> is extremely pleased about your reaction to <%s - Staff Name>{s} recent actions.",
             "The board of directors are pleased by your reaction to <%s - Staff Name>{s} recent actions."}};
      return {
          {"Chairman <%s - Chairman Name> is delighted by your defence of <%s - Staff Name>{s} recent performances.",
           "The board of directors are delighted by your defence of <%s - Staff Name>{s} recent performances."},
          {"Chairman <%s - Chairman Name> is delighted at your defence of <%s - Staff Name>{s} recent actions.",
           "The board of directors are delighted at your defence of <%s - Staff Name>{s} recent actions."}};
    default:  // 4
      if (r == 0)
        return {
            {"Chairman <%s - Chairman Name> is surprised at your lack of support for <%s - Staff Name>{} in the light of his recent performances.",
             "The board of directors are surprised at your lack of support for <%s - Staff Name>{} in the light of his recent performances."},
            {"Chairman <%s - Chairman Name> is surprised at your lack of support for <%s - Staff Name>{} in the light of recent events.",
             "The board of directors are surprised at your lack of support for <%s - Staff Name>{} in the light of recent events."}};
      if (r == 2)
        return {
            {"Chairman <%s - Chairman Name> is upset by your lack of support for <%s - Staff Name>{} in the light of his recent performances.",
             "The board of directors are upset by your refusal to back <%s - Staff Name>{} in the light of his recent performances."},
            {"Chairman <%s - Chairman Name> is upset by your refusal to back <%s - Staff Name>{} in the light of recent events.",
             "The board of directors are upset by your lack of support for <%s - Staff Name>{} in the light of recent events."}};
      return {
          {"Chairman <%s - Chairman Name> is somewhat disappointed by your defence of <%s - Staff Name>{s} recent performances.",
           "The board of directors are somewhat disappointed by your defence of <%s - Staff Name>{s} recent performances."},
          {"Chairman <%s - Chairman Name> is somewhat disappointed by your defence of <%s - Staff Name>{s} recent actions.",
           "The board of directors are somewhat disappointed by your defence of <%s - Staff Name>{s} recent actions."}};
  }
}

CELL player_reported(const S& s) {
  const int r = s.response;
  switch (s.level) {
    case 9:
    case 5: {
      const bool nine = s.level == 9;
      if (r == 0)
        return {
            {nullptr,
             nine
                 ? "The {}<%s - Club Name eg Arsenal>{} board of directors are believed to be surprised by manager <%s - Manager Name>{s} lack of appreciation for <%s - Staff Name>{s} recent performances."
                 : "The {}<%s - Club Name eg Arsenal>{} board of directors are believed to be extremely distressed by manager <%s - Manager Name>{s} lack of appreciation for <%s - Staff Name>{s} recent performances."},
            {nullptr,
             nine
                 ? "The {}<%s - Club Name eg Arsenal>{} board of directors are believed to be surprised by manager <%s - Manager Name>{s} criticism of <%s - Staff Name>{} in the light of recent events."
                 : "The {}<%s - Club Name eg Arsenal>{} board of directors are believed to be extremely distressed by manager <%s - Manager Name>{s} criticism of <%s - Staff Name>{} in the light of recent events."}};
      if (r == 2 && nine) {
        const FORMS conduct =
            s.code == 3
                ? FORMS{"{}<%s - Club Name eg Arsenal>{} chairman <%s - Chairman Name> is believed to be surprised that manager <%s - Manager Name> has said that <%s - Staff Name>{s} career at {}<%s - Club Name eg Arsenal>{} is effectively over.",
                        "The {}<%s - Club Name eg Arsenal>{} board of directors are believed to be surprised that manager <%s - Manager Name> has said that <%s - Staff Name>{s} career at {}<%s - Club Name eg Arsenal>{} is effectively over."}
                : FORMS{
                      "{}<%s - Club Name eg Arsenal>{} chairman <%s - Chairman Name> is believed to be surprised by manager <%s - Manager Name>{s} lack of support for <%s - Staff Name>{} in the light of recent events.",
                      "The {}<%s - Club Name eg Arsenal>{} board of directors are believed to be surprised by manager <%s - Manager Name>{s} lack of support for <%s - Staff Name>{} in the light of recent events."};
        return {
            {"{}<%s - Club Name eg Arsenal>{} chairman <%s - Chairman Name> is believed to be slightly surprised by manager <%s - Manager Name>{s} lack of support for <%s - Staff Name>{}.",
             "The {}<%s - Club Name eg Arsenal>{} board of directors are believed to be surprised by manager <%s - Manager Name>{s} lack of support for <%s - Staff Name>{} in the light of his recent performances."},
            conduct};
      }
      if (r == 2)
        return {
            {"{}<%s - Club Name eg Arsenal>{} chairman <%s - Chairman Name> is believed to be extremely distressed by manager <%s - Manager Name>{s} lack of support for <%s - Staff Name>{} in the light of his recent performances.",
             "The {}<%s - Club Name eg Arsenal>{} board of directors are believed to be extremely distressed by manager <%s - Manager Name>{s} lack of support for <%s - Staff Name>{} in the light of his recent performances."},
            {"{}<%s - Club Name eg Arsenal>{} chairman <%s - Chairman Name> is believed to be extremely distressed by manager <%s - Manager Name>{s} lack of support for <%s - Staff Name>{} in the light of recent events.",
             "The {}<%s - Club Name eg Arsenal>{} board of directors are believed to be extremely distressed by manager <%s - Manager Name>{s} lack of support for <%s - Staff Name>{} in the light of recent events."}};
      if (nine)
        return {
            {"{}<%s - Club Name eg Arsenal>{} chairman <%s - Chairman Name> backs <%s - Manager Name>{s} defence of <%s - Staff Name>{s} recent performances.",
             "The {}<%s - Club Name eg Arsenal>{} board of directors back manager <%s - Manager Name>{s} defence of <%s - Staff Name>{s} recent performances."},
            {"{}<%s - Club Name eg Arsenal>{} chairman <%s - Chairman Name> backs <%s - Manager Name>{s} defence of <%s - Staff Name>{s} recent actions.",
             "The {}<%s - Club Name eg Arsenal>{} board of directors back manager <%s - Manager Name>{s} defence of <%s - Staff Name>{s} recent actions."}};
      return {
          {"{}<%s - Club Name eg Arsenal>{} chairman <%s - Chairman Name> is believed to be extremely distressed by manager <%s - Manager Name>{s} defence of <%s - Staff Name>{s} recent performances.",
           "The {}<%s - Club Name eg Arsenal>{} board of directors are believed to be extremely distressed by manager <%s - Manager Name>{s} defence of <%s - Staff Name>{s} recent performances."},
          {"{}<%s - Club Name eg Arsenal>{} chairman <%s - Chairman Name> is believed to be extremely distressed by manager <%s - Manager Name>{s} defence of <%s - Staff Name>{s} recent actions.",
           "The {}<%s - Club Name eg Arsenal>{} board of directors are believed to be extremely distressed by manager <%s - Manager Name>{s} defence of <%s - Staff Name>{s} recent actions."}};
    }
    case 3:
      if (r == 0)
        return {
            {nullptr,
             "The {}<%s - Club Name eg Arsenal>{} board of directors are believed to be pleased at manager <%s - Manager Name>{s} lack of support for <%s - Staff Name>{} in the light of his recent performances."},
            {nullptr,
             "The {}<%s - Club Name eg Arsenal>{} board of directors are said to back manager <%s - Manager Name>{s} criticism of <%s - Staff Name>{} in the light of recent events."}};
      if (r == 2)
        return {
            {nullptr,
             "The {}<%s - Club Name eg Arsenal>{} board of directors are believed to be standing by manager <%s - Manager Name>{s} lack of support for <%s - Staff Name>{} in the light of his recent performances."},
            {"{}<%s - Club Name eg Arsenal>{} chairman <%s - Chairman Name> is believed to back manager <%s - Manager Name>{s} criticism of <%s - Staff Name>{} in the light of recent events.",
             "The {}<%s - Club Name eg Arsenal>{} board of directors are believed to back manager <%s - Manager Name>{s} criticism of <%s - Staff Name>{} in the light of recent events."}};
      return {
          {s.confidence >= 7501
               ? "{}<%s - Club Name eg Arsenal>{} chairman <%s - Chairman Name> is believed to admire manager <%s - Manager Name>{s} defence of <%s - Staff Name>{s} recent performances.\n\n<%s - Chairman Name> said that such unity can only be good for the club."
               : "{}<%s - Club Name eg Arsenal>{} chairman <%s - Chairman Name> is believed to admire manager <%s - Manager Name>{s} defence of <%s - Staff Name>{s} recent performances.",
           "The {}<%s - Club Name eg Arsenal>{} board of directors are believed to be pleased by manager <%s - Manager Name>{s} defence of <%s - Staff Name>{s} recent performances."},
          {nullptr,
           "The {}<%s - Club Name eg Arsenal>{} board of directors are believed to be pleased by manager <%s - Manager Name>{s} defence of <%s - Staff Name>{s} recent actions."}};
    case 2:
      if (r == 0)
        return {
            {nullptr,
             "The {}<%s - Club Name eg Arsenal>{} board of directors are believed to be pleased at manager <%s - Manager Name>{s} lack of support for <%s - Staff Name>{} in the light of his recent performances."},
            {"{}<%s - Club Name eg Arsenal>{} chairman <%s - Chairman Name> has praised manager <%s - Manager Name>{s} criticism of <%s - Staff Name>{} in the light of recent events.\n\n<%s - Chairman Name> added that any other player would face the same treatment.",
             "The {}<%s - Club Name eg Arsenal>{} board of directors are believed to be pleased at manager <%s - Manager Name>{s} lack of support for <%s - Staff Name>{} in the light of recent events."}};
      if (r == 2)
        return {
            {"{}<%s - Club Name eg Arsenal>{} chairman <%s - Chairman Name> is believed to stand by manager <%s - Manager Name>{s} lack of support for <%s - Staff Name>{} in the light of his recent performances.",
             "The {}<%s - Club Name eg Arsenal>{} board of directors are believed to be standing by manager <%s - Manager Name>{s} lack of support for <%s - Staff Name>{} in the light of his recent performances."},
            {nullptr,
             "The {}<%s - Club Name eg Arsenal>{} board of directors are believed to back manager <%s - Manager Name>{s} criticism of <%s - Staff Name>{} in the light of recent events."}};
      return {
          {"{}<%s - Club Name eg Arsenal>{} chairman <%s - Chairman Name> is believed to be delighted by manager <%s - Manager Name>{s} defence of <%s - Staff Name>{s} recent performances.",
           "The {}<%s - Club Name eg Arsenal>{} board of directors are believed to be delighted by manager <%s - Manager Name>{s} defence of <%s - Staff Name>{s} recent performances."},
          {"{}<%s - Club Name eg Arsenal>{} chairman <%s - Chairman Name> is believed to be delighted by manager <%s - Manager Name>{s} defence of <%s - Staff Name>{s} recent actions.",
           "The {}<%s - Club Name eg Arsenal>{} board of directors are believed to be delighted by manager <%s - Manager Name>{s} defence of <%s - Staff Name>{s} recent actions."}};
    default:  // 4
      if (r == 0)
        return {
            {nullptr,
             "The {}<%s - Club Name eg Arsenal>{} board of directors are believed to be disappointed by manager <%s - Manager Name>{s} lack of support for <%s - Staff Name>{}."},
            {nullptr,
             "The {}<%s - Club Name eg Arsenal>{} board of directors are believed to be somewhat surprised by manager <%s - Manager Name>{s} lack of support for <%s - Staff Name>{}."}};
      if (r == 2)
        return {
            {"{}<%s - Club Name eg Arsenal>{} chairman <%s - Chairman Name> is believed to be upset by manager <%s - Manager Name>{s} lack of support for <%s - Staff Name>{} in the light of his recent performances.",
             "The {}<%s - Club Name eg Arsenal>{} board of directors are believed to be upset by manager <%s - Manager Name>{s} lack of support for <%s - Staff Name>{} in the light of his recent performances."},
            {"{}<%s - Club Name eg Arsenal>{} chairman <%s - Chairman Name> is believed to be upset by manager <%s - Manager Name>{s} lack of support for <%s - Staff Name>{} in the light of recent events.",
             "The {}<%s - Club Name eg Arsenal>{} board of directors are believed to be upset by manager <%s - Manager Name>{s} lack of support for <%s - Staff Name>{} in the light of recent events."}};
      return {
          {"{}<%s - Club Name eg Arsenal>{} chairman <%s - Chairman Name> is believed to be somewhat disappointed by manager <%s - Manager Name>{s} defence of <%s - Staff Name>{s} recent performances.",
           "The {}<%s - Club Name eg Arsenal>{} board of directors are believed to be somewhat disappointed by manager <%s - Manager Name>{s} defence of <%s - Staff Name>{s} recent performances."},
          {"{}<%s - Club Name eg Arsenal>{} chairman <%s - Chairman Name> is believed to be somewhat disappointed by manager <%s - Manager Name>{s} defence of <%s - Staff Name>{s} recent actions.",
           "The {}<%s - Club Name eg Arsenal>{} board of directors are believed to be somewhat disappointed by manager <%s - Manager Name>{s} defence of <%s - Staff Name>{s} recent actions."}};
  }
}

void player_story(S& s) {
  if (s.reader_is_manager) {
    const CELL cell = player_to_manager(s);
    const FORMS f = s.conduct ? cell.conduct : cell.form;
    s.to_manager(f.chairman, f.board);
    return;
  }
  const CELL cell = player_reported(s);
  const FORMS f = s.conduct ? cell.conduct : cell.form;
  // A second paragraph names the chairman by his surname; a player's career is at the club again.
  if (s.chairman_speaks && f.chairman && std::strstr(f.chairman, "career at"))
    s.main_is(f.chairman, s.club(), s.chairman(), s.manager(), s.subject(), s.club());
  else if (s.chairman_speaks && f.chairman)
    s.main_is(f.chairman, s.club(), s.chairman(), s.manager(), s.subject(), s.chairman_surname());
  else
    s.main_is(f.board, s.club(), s.manager(), s.subject(), s.club());
}

}  // namespace

void board_reaction_text(MEDIA_REACTION_TEXT& s) {
  if (s.code == 33) {
    rift(s);
  } else if (s.code == 1) {
    not_settling(s);
  } else if (s.praise()) {
    praise(s);
  } else if (s.season_talk) {
    season_talk(s);
  } else {
    player_story(s);
  }
}

const char* board_reaction_headline(const MEDIA_REACTION_TEXT& s) {
  const int r = s.response;
  const bool c = s.chairman_speaks;
  if (s.code == 1)
    return s.level == 9 || s.level == 5 ? "Board concerned by <%s - Staff Name>{} revelations"
                                        : "Board confident of <%s - Staff Name>{s} loyalty";
  if (s.praise() && s.has_subject) {
    if (s.negative())
      return c ? "<%s - Chairman Name> concerned by your handling of the media"
               : "Board concerned by your handling of the media";
    if (r == 0) return "Board pleased that you aren't pandering to the media";
    if (c) return "<%s - Chairman Name> pleased by your handling of the media";
    return r == 1 ? "Board pleased by media recognition of <%s - Staff Name>{}"
                  : "Board pleased by your handling of <%s - Staff Name>";
  }
  const bool season = s.season_talk;
  switch (s.level) {
    case 9:
      if (season) {
        if (r == 0)
          return c ? "<%s - Chairman Name> surprised by <%s - Manager Name>{s} silence"
                   : "Board surprised by <%s - Manager Name>{s} silence";
        return c ? "<%s - Chairman Name> surprised by <%s - Manager Name>{s} verdict"
                 : "Board surprised by manager's verdict";
      }
      if (r == 0) return "Board surprised by comments about <%s - Staff Name>";
      if (r == 1) return c ? "<%s - Chairman Name> backs manager" : "Board back <%s - Staff Name>";
      return c ? "<%s - Chairman Name> surprised by attack on <%s - Staff Name>"
               : "Board surprised by comments about <%s - Staff Name>";
    case 5:
      if (season) {
        if (r == 0)
          return c ? "<%s - Chairman Name> fury at <%s - Manager Name>{} silence"
                   : "Board fury at <%s - Manager Name>{} silence";
        return c ? "<%s - Chairman Name> fury at <%s - Manager Name>{} verdict" : "Board fury at manager verdict";
      }
      if (r == 0) return "Board concern over <%s - Staff Name>{}";
      if (r == 1) return c ? "<%s - Chairman Name> slams manager" : "Board slam <%s - Staff Name>";
      return c ? "<%s - Chairman Name> leaps to <%s - Staff Name>{s} defence"
               : "Board leap to <%s - Staff Name>{s} defence";
    case 3:
      if (season) {
        if (r == 0) return "Board happy with <%s Manager Name>{} silence";
        if (r == 1)
          return c ? "<%s Chairman Name> happy with manager optimism" : "Board happy with <%s Manager Name>{} optimism";
        return c ? "<%s Chairman Name> backs up manager caution" : "Board back up <%s Manager Name>{} caution";
      }
      if (r == 1)
        return c ? "<%s - Chairman Name> stands by manager over <%s - Staff Name>"
                 : "Board fine with <%s - Staff Name>{} backing";
      return c ? "<%s - Staff Name>{} verdict gets <%s Chairman Name>{} support"
               : "<%s - Staff Name>{} verdict gets boardroom support";
    case 2:
      if (season) {
        if (r == 0) return "Board happy with <%s - Manager Name>{} silence";
        if (r == 1) return c ? "Manager optimism delights <%s - Chairman Name>" : "Manager optimism delights board";
        return c ? "<%s - Chairman Name> delighted by cautious <%s Manager Name>{}"
                 : "Board delighted by manager caution";
      }
      if (c) return "<%s - Chairman Name> stands by manager over <%s - Staff Name>";
      return r == 1 ? "Board delighted with <%s - Staff Name> backing" : "Board happy at <%s - Staff Name> verdict";
    default:  // 4
      if (season) {
        if (r == 0) return "Board disappointed by manager silence";
        if (r == 1)
          return c ? "<%s - Chairman Name> mystified by <%s - Manager Name>{} reaction"
                   : "Board disappointed by manager verdict";
        return c ? "<%s - Chairman Name> disappointed by <%s - Manager Name>{} reaction"
                 : "Board disappointed by manager verdict";
      }
      if (r == 0) return "Board concern over <%s - Staff Name>{}";
      if (r == 1)
        return c ? "<%s - Chairman Name> unhappy with <%s - Manager Name>" : "Board unhappy with <%s - Staff Name>";
      return c ? "<%s - Chairman Name> defends <%s - Staff Name>" : "Board defend <%s - Staff Name>";
  }
}

}  // namespace media
