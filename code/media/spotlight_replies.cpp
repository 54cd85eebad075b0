// The manager's public reply to a club in the spotlight (3039): one sentence for the stance he
// took, "You have ..." for the manager himself and naming him for every other reader.
#include "code/media/spotlight_text.h"

namespace media {

namespace {

// The sentences of a situation: to the manager and about him, for the bold and the modest answer.
struct REPLIES {
  int code;
  const char* you_bold;
  const char* you_modest;
  const char* his_bold;
  const char* his_modest;
};

constexpr REPLIES REPLY_TABLE[] = {
    {60, "You have said that you believe the side has been unlucky and that results will soon improve.",
     "You have admitted that you are very disappointed with the side's recent performances.",
     "Manager <%s - Manager Name> said that he believes the side has been unlucky and that results will soon improve.",
     "Manager <%s - Manager Name> admitted that he is very disappointed with the side's recent performances."},
    {61, "You have said that your players are dedicated to the club and that they will bounce back.",
     "You have said that some of your players do not deserve to wear the club colours and that changes will be made.",
     "Manager <%s - Manager Name> said that he expects better luck in the next match.",
     "Manager <%s - Manager Name> said that some of his players do not deserve to wear the club colours and that changes will be made."},
    {63, "You have said that you believe your players have the ability to get the club out of trouble.",
     "You have admitted that your side is unlilkely to escape the drop this year.",
     "Manager <%s - Manager Name> said that he believes that his players have the ability to get out of trouble by the end of the season.",
     "Manager <%s - Manager Name> admitted that his side is unlikely to escape the drop this year."},
    {64, "You have said that you are confident your side will last the pace in the promotion race.",
     "You have denied that your side was ready to challenge for promotion anyway.",
     "Manager <%s - Manager Name> said that he is confident his side will last the pace in the promotion race.",
     "Manager <%s - Manager Name> denied that his side was ready to challenge for promotion anyway."},
    {65, "You have said that you are confident your side will last the pace at the top.",
     "You have admitted that you knew all along that your side was not ready to challenge for the title.",
     "Manager <%s - Manager Name> said that he is confident his side will last the pace at the top.",
     "Manager <%s - Manager Name> admitted that he knew all along that his side was not ready to challenge for the title."},
    {66, "You have said that you are confident your side can challenge for the title.",
     "You have said that you have no expectations for the coming season.",
     "Manager <%s - Manager Name> said that he is confident his side can challenge for the title.",
     "Manager <%s - Manager Name> said that he has no expectations for the coming season."},
    {67, "You have said that your side is still developing.", "You have admitted that your side needs to improve.",
     "Manager <%s - Manager Name> said that his side is still developing.",
     "Manager <%s - Manager Name> admitted that his side needs to improve."},
    {68, "You have said that you are confident in your players' ability to do well in the tournament.",
     "You have said that you have no expectations for the coming tournament.",
     "Manager <%s - Manager Name> said that he believes his side can mount a challenge in the tournament.",
     "Manager <%s - Manager Name> said that he has no expectations for the coming tournament."},
    {82, "You have denied that your side is responsible and laid the blame on the striker himself.",
     "You have agreed that your side is to blame for the striker's lack of chances.",
     "Manager <%s - Manager Name> denied that his side is responsible and laid the blame on the striker himself.",
     "Manager <%s - Manager Name> agreed that his side is to blame for the striker's lack of chances."},
    {90, "You have said that you are confident of winning the tournament.",
     "You have denied that your side is ready to win the tournament.",
     "Manager <%s - Manager Name> said that he expects his side to be in the frame at the end of the tournament.",
     "Manager <%s - Manager Name> denied that his side are favourites for the tournament."},
    {91, "You have said that you expect your side to be challenging at the end of the season.",
     "You have said that your new side needs time to gel.",
     "Manager <%s - Manager Name> said that he expects his side to be challenging at the end of the season.",
     "Manager <%s - Manager Name> said that his new side needs time to gel."},
    {93, "You have said that you are aiming for the title this coming season.",
     "You have said that talk of the title is ridiculous before the season has begun.",
     "Manager <%s - Manager Name> said that he is aiming for the title this coming season.",
     "Manager <%s - Manager Name> said that talk of the title is ridiculous before the season has begun."},
    {95, "You have said that you are confident of securing promotion.",
     "You have denied that your side are certainties for promotion.",
     "Manager <%s - Manager Name> said that he is confident of securing promotion.",
     "Manager <%s - Manager Name> denied that his side are certainties for promotion."},
    {96, "You have said that your side is at last showing its true qualities.",
     "You have warned that your side is still in danger of relegation.",
     "Manager <%s - Manager Name> said that his side is at last showing its true qualities.",
     "Manager <%s - Manager Name> warned that his side is still in danger of relegation."},
    {97, "You have said that you are quietly confident of your side's ability.",
     "You have denied that your side is ready to challenge for the title.",
     "Manager <%s - Manager Name> said that he is quietly confident of his side's ability.",
     "Manager <%s - Manager Name> denied that his side is ready to challenge for the title."},
    {98, "You have said that you are confident of winning the title.",
     "You have said that talk of the title is premature.",
     "Manager <%s - Manager Name> said that his side will win the championship this season.",
     "Manager <%s - Manager Name> said that talk of the title is premature."},
    {99, "You have said that you expect to be in the running for the title.",
     "You have denied that your side is ready to challenge for the title.",
     "Manager <%s - Manager Name> said that he expects to be in the running for the title.", nullptr},
};

const REPLIES* replies_of(int code) {
  for (const REPLIES& r : REPLY_TABLE)
    if (r.code == code) return &r;
  return nullptr;
}

// The continental reply names the continent, and "again" for the holders.
void continental_reply(SPOTLIGHT_TEXT& s, bool bold) {
  const char* key;
  if (s.viewer_is_manager) {
    key =
        bold ? (s.holder ? "You have said that it is your ambition to conquer {}<%s - continent eg Europe>{} again."
                         : "You have said that it is your ambition to conquer {}<%s - continent eg Europe>{}.")
             : (s.holder ? "You have denied that your side is equipped to conquer {}<%s - continent eg Europe>{} again."
                         : "You have denied that your side is ready to conquer {}<%s - continent eg Europe>{}.");
    s.reply_is(key, s.continent());
    return;
  }
  key =
      bold
          ? (s.holder
                 ? "Manager <%s - Manager Name> said that it is his ambition to conquer {}<%s - continent eg Europe>{} again."
                 : "Manager <%s - Manager Name> said that it is his ambition to conquer {}<%s - continent eg Europe>{}.")
          : (s.holder
                 ? "Manager <%s - Manager Name> denied that his side is equipped to conquer {}<%s - continent eg Europe>{} again."
                 : "Manager <%s - Manager Name> denied that his side is ready to conquer {}<%s - continent eg Europe>{}.");
  s.reply_is(key, s.manager(), s.continent());
}

// The sentence about the manager where his character changes it: bold and cautious managers
// speak differently of a tournament and of a title challenge; the holders speak of keeping it.
const char* his_sentence(const SPOTLIGHT_TEXT& s, const REPLIES& r, bool bold) {
  if (s.code == 90 && bold && s.bold_manager)
    return "Manager <%s - Manager Name> said that he is confident of winning the tournament.";
  if (s.code == 99 && bold && s.bold_manager)
    return "Manager <%s - Manager Name> said that he is confident of winning the championship this season.";
  if (s.code == 99 && !bold) {
    if (s.bold_manager)
      return "Manager <%s - Manager Name> said that his side is not ready this season, but that next season is a different matter.";
    if (s.cautious_manager)
      return "Manager <%s - Manager Name> said that his side is still developing and not ready to take centre stage.";
    return nullptr;
  }
  return bold ? r.his_bold : r.his_modest;
}

}  // namespace

void spotlight_reply_sentence(SPOTLIGHT_TEXT& s, bool bold) {
  if (s.code == 92) {
    continental_reply(s, bold);
    return;
  }
  const REPLIES* r = replies_of(s.code);
  if (!r) return;
  if (s.viewer_is_manager) {
    if (s.code == 98 && bold && s.holder) {
      s.reply_is("You have said that you are confident of retaining the title.");
      return;
    }
    s.reply_is(bold ? r->you_bold : r->you_modest);
    return;
  }
  const char* key = his_sentence(s, *r, bold);
  if (key) s.reply_is(key, s.manager());
}

}  // namespace media
