// The verdict sentence of a coach's report (news 5009): one template chosen by how long the player
// has been at his club, his age band, the coach's present and future verdicts, whether he is
// leaving and his staff id, each written around the words that carry the verdict.
#include "code/club/coach_report.h"

namespace {
// The names a template takes, in its order.
constexpr int COACH_PLAYER = 0, PLAYER_COACH = 1, COACH_PLAYER_CLUB = 2, COACH_PLAYER_PLAYER = 3;

#define FEELS(words) "<%s - Coach Name (eg. ...)> feels that <%s - Player Name (eg. ...)> " words
#define REPORT(words) "<%s - Coach Name (eg. ...)> has filed his report on <%s - Player Name (eg. ...)>.\n\n" words
#define CUSTOM(words) words

constexpr const char* IN_ALLOWING =
    CUSTOM("<%s - Coach Name (eg. ...)> does not rate <%s - Player Name (eg. ...)> and feels that you were right in allowing this player to leave the club.");
constexpr const char* IN_PLACING =
    CUSTOM("<%s - Coach Name (eg. ...)> does not rate <%s - Player Name (eg. ...)> and feels that you were right in placing this player on the transfer list.");
constexpr const char* HEAVILY =
    CUSTOM("<%s - Coach Name (eg. ...)> rates <%s - Player Name (eg. ...)> highly and feels he will feature heavily in the club's drive for success.");
constexpr const char* SQUAD_PLAYER = CUSTOM("<%s - Coach Name (eg. ...)> regards <%s - Player Name (eg. ...)> as a useful squad player.");
constexpr const char* VERY_GOOD = FEELS("has all the attributes required to become a very good player indeed.");
constexpr const char* DECENT = FEELS("is a decent member of our squad.");
constexpr const char* NO_INVESTMENT = FEELS("is not showing enough potential to be considered a sound long term investment.");
constexpr const char* RIGHT_TO_LEAVE = REPORT("He feels you made the right decision in allowing the player to leave the club.");
constexpr const char* RIGHT_TO_LIST = REPORT("He feels you made the right decision when you transfer-listed the player.");
constexpr const char* RIGHT_ALLOWING =
    REPORT("He feels that you have made the right decision in allowing the player to leave the club.");
constexpr const char* RIGHT_AVAILABLE =
    REPORT("He feels that you have made the right decision in making the player available for transfer.");
constexpr const char* RIGHT_PLACING =
    REPORT("He feels that you have made the right decision in placing the player on the transfer list.");
constexpr const char* VERSATILE = FEELS("is a versatile member of our squad.");
constexpr const char* USEFUL = FEELS("is a useful member of our squad.");
constexpr const char* OVER_RATED_INCONSISTENT =
    CUSTOM("<%s - Coach Name (eg. ...)> thinks that <%s - Player Name (eg. ...)> is over-rated and will never be a consistant performer at this level.");
constexpr const char* FRINGE_LEAVING =
    CUSTOM("<%s - Coach Name (eg. ...)> never felt that <%s - Player Name (eg. ...)> would develop into anything more than a fringe player at the club.");

struct CHOICE {
  const char* words;
  int order;
};
CHOICE c(const char* words, int order = COACH_PLAYER) { return {words, order}; }

bool any(uint16_t word, uint16_t bits) { return (word & bits) != 0; }

CHOICE established_without_v1(const COACH_VERDICT& v, bool leaving) {
  const uint16_t V = v.present;
  if (any(V, 0x08))
    return c(leaving ? REPORT("He feels it is very unfortunate that the player is leaving the club.")
                     : FEELS("has his best years ahead of him and we must strive to keep him at the club."));
  if (any(V, 0x04))
    return c(leaving ? REPORT("He is sad to see players of his quality leaving the club.") : HEAVILY);
  if (any(V, 0x02))
    return c(any(V, 0x100) ? FEELS("is over-rated and is not good enough to hold down a regular first team place.")
                           : CUSTOM("<%s - Coach Name (eg. ...)> feels that while <%s - Player Name (eg. ...)> is an established player, he doesn't think he's good enough to hold down a regular first team place."));
  return c(leaving ? REPORT("He feels you can easily replace the player when he leaves the club however.")
                   : FEELS("is an established player who adds depth to the first team squad."));
}

CHOICE established_with_v1(const COACH_VERDICT& v, bool leaving) {
  if (leaving) return c(IN_ALLOWING);
  if (any(v.present, 0x40)) return c(IN_PLACING);
  return c(FEELS("isn't of a good enough standard to remain at the club."));
}

CHOICE long_stay_youngster(const COACH_VERDICT& v, bool leaving, int32_t id) {
  const uint16_t V = v.present, F = v.future;
  if (!any(F, 0x01)) {
    if (any(V, 0x02 | 0x04 | 0x08)) {
      if (any(V, 0x100) && leaving) return c(FEELS("is a player of great potential.\n\nHe is dismayed to see him leaving the club."));
      if (any(V, 0x100))
        return c(FEELS("is a player of great potential.\n\nHowever he warns that over-exposing <%s - Player Name (eg. ...)> at such a young age could harm his development."),
                 COACH_PLAYER_PLAYER);
      if (leaving) return c(FEELS("is a player with great skill."));
      return c(FEELS("is already showing his worth to the club despite his young age."));
    }
    if (!any(F, 0x08)) {
      if (leaving) return c(FEELS("was showing signs of developing into a quality player."));
      if (id % 2 == 0) return c(FEELS("is showing signs of developing into a quality player."));
      return c(CUSTOM("The report of <%s - Coach Name (eg. ...)> states that <%s - Player Name (eg. ...)> has the makings of a fine player."));
    }
    if (leaving) return c(FEELS("could have turned out to be a key player for the club."));
    if (id % 3 == 0) return c(FEELS("could turn out to be a key player for the club in the future."));
    if (id % 3 == 1)
      return c(CUSTOM("<%s - Coach Name (eg. ...)> has high hopes for <%s - Player Name (eg. ...)>, who he feels will play an integral part in the club's future."));
    return c(FEELS("is a fine young player of who will be of great value to the club in the future."));
  }
  if (any(V, 0x40))
    return c(leaving ? CUSTOM("<%s - Coach Name (eg. ...)> does not believe that <%s - Player Name (eg. ...)> is good enough to succeed at this level.\n\nHe feels that you have made the correct decision in allowing him to leave.")
                     : CUSTOM("<%s - Coach Name (eg. ...)> does not believe that <%s - Player Name (eg. ...)> is good enough to succeed at this level.\n\nHe feels that you have made the correct decision in placing him on the transfer list."));
  switch (id % 4) {
    case 0: return c(FEELS("has what it takes to develop into a quality first team player."));
    case 1: return c(FEELS("lacks the ability to be a considered a long term prospect for this club."));
    case 2: return c(FEELS("has had enough time to prove himself at <%s - Club Name (eg. ...)>."), COACH_PLAYER_CLUB);
    default: return c(FEELS("lacks the ability to succeed at this level."));
  }
}

CHOICE long_stay_young(const COACH_VERDICT& v, bool leaving) {
  const uint16_t V = v.present, F = v.future;
  if (any(V, 0x10))
    return c(CUSTOM("<%s - Coach Name (eg. ...)> reports that <%s - Player Name (eg. ...)> requires more working with before he can give a full assessment."));
  if (any(V, 0x04 | 0x08))
    return c(FEELS("has firmly established his credentials as a member of the first-team despite his relatively young age."));
  if (!any(F, 0x01)) {
    if (any(F, 0x02)) {
      if (leaving) return c(FRINGE_LEAVING);
      if (any(V, 0x20 | 0x100)) return c(FEELS("doesn't deserve his place in the first team."));
      return c(CUSTOM("<%s - Coach Name (eg. ...)> doesn't believe that <%s - Player Name (eg. ...)> will develop into anything more than a fringe player at the club."));
    }
    if (any(V, 0x100))
      return c(leaving ? FRINGE_LEAVING : FEELS("has been put into the first team too quickly and needs time to develop."));
    if (leaving) return c(REPORT("He is disappointed to see him leaving the club."));
    if (any(F, 0x04)) return c(FEELS("is one to watch in the coming years."));
    if (!any(F, 0x08)) return c(FEELS("is showing signs of developing into a quality player."));
    return c(FEELS("is an outstanding prospect for the club."));
  }
  if (leaving) return c(IN_ALLOWING);
  if (any(V, 0x40)) return c(IN_PLACING);
  return c(CUSTOM("<%s - Coach Name (eg. ...)> feels that unless <%s - Player Name (eg. ...)> shows signs of improvement in the near future it may be time for him to move on."));
}

CHOICE long_stay_veteran(const COACH_VERDICT& v, bool leaving) {
  const uint16_t V = v.present, F = v.future;
  if (any(V, 0x10)) return c(CUSTOM("<%s - Coach Name (eg. ...)> reckons that he needs more time to assess <%s - Player Name (eg. ...)>."));
  if (any(V, 0x01)) {
    if (leaving) return c(REPORT("He feels that you are right in letting the player move on."));
    return c(any(V, 0x80) ? FEELS("is no longer a vital member of the team.") : FEELS("is no longer a worthy member of the team."));
  }
  if (any(V, 0x02)) {
    if (leaving) return c(REPORT("He feels that you are right in letting the player move on."));
    if (any(F, 0x20) || any(V, 0x100)) return c(FEELS("is starting to show his age."));
    if (any(V, 0x40)) return c(REPORT("He feels that you have made the right decision in transfer listing the player."));
    return c(REPORT("He recommends that you seriously consider the player's future at the club."));
  }
  if (any(V, 0x04 | 0x08))
    return c(leaving ? REPORT("He thinks it is a shame the player is leaving the club.")
                     : CUSTOM("<%s - Coach Name (eg. ...)> feels that <%s - Player Name (eg. ...)> is a veteran who would be very hard to replace."));
  if (!any(F, 0x01))
    return c(leaving ? FEELS("is still an useful member of the first team.")
                     : FEELS("is a useful member of the first-team and adds depth to the squad."));
  if (leaving)
    return c(FEELS("is still an essential member of the first team.\n\nHe feels you may regret allowing the player to leave the club."));
  if (any(V, 0x40)) return c(REPORT("He is surprised by your decision to transfer list the player."));
  return c(REPORT("It would be extremely beneficial to the club if this player was allowed to see out the remainder of his career with us."));
}

CHOICE long_stay_senior(const COACH_VERDICT& v, bool leaving, bool capped) {
  const uint16_t V = v.present;
  if (!capped && any(V, 0x10))
    return c(FEELS("has not been around long enough for him to gauge an opinion on him fully."));
  if (any(V, 0x01)) return established_with_v1(v, leaving);
  if (capped) return established_without_v1(v, leaving);
  if (any(V, 0x08))
    return c(leaving ? REPORT("It is unfortunate that he is leaving the club.")
                     : FEELS("has the best years ahead of him and we must strive to keep him at the club."));
  if (any(V, 0x04)) return c(leaving ? REPORT("He feels that the player will sorely missed when he leaves the club.") : HEAVILY);
  if (any(V, 0x02))
    return c(any(V, 0x100)
                 ? CUSTOM("<%s - Coach Name (eg. ...)> feels that <%s - Player Name (eg. ...)> is an over-rated player, he doesn't think he's good enough to hold down a regular first team place.")
                 : CUSTOM("<%s - Coach Name (eg. ...)> feels that while <%s - Player Name (eg. ...)> is a useful player, he doesn't think he's good enough to hold down a regular first team place."));
  return c(FEELS("is a solid member of the first-team and adds depth to the squad."));
}

CHOICE new_youngster_f1(const COACH_VERDICT& v, bool leaving) {
  if (leaving) return c(RIGHT_TO_LEAVE);
  if (any(v.present, 0x40)) return c(RIGHT_TO_LIST);
  return c(NO_INVESTMENT);
}

CHOICE new_arrival(const COACH_VERDICT& v, bool leaving, int band, int32_t id) {
  const uint16_t V = v.present, F = v.future;
  switch (band) {
    case 1:
      if (any(V, 0x10))
        return c(CUSTOM("<%s - Coach Name (eg. ...)> notes that <%s - Player Name (eg. ...)> is a recent signing and he cannot yet judge him."));
      if (any(V, 0x04 | 0x08))
        return c(leaving ? CUSTOM("<%s - Coach Name (eg. ...)> is sad to see <%s - Player Name (eg. ...)> leave the club.")
                         : CUSTOM("<%s - Coach Name (eg. ...)> is delighted to have <%s - Player Name (eg. ...)> at the club, as he is a player who has a great future at this club."));
      if (!any(F, 0x01)) {
        if (!any(F, 0x08)) return c(DECENT);
        if (leaving)
          return c(FEELS("is a player of great potential and that you may regret allowing him to leave the club."));
        return c(FEELS("should be nurtured carefully in order for the club to harness his fantastic ability."));
      }
      return new_youngster_f1(v, leaving);
    case 2:
      if (any(V, 0x10))
        return c(CUSTOM("<%s - Coach Name (eg. ...)> has only recently started working with <%s - Player Name (eg. ...)> and is unable to file a comprehensive report on the player just yet."));
      if (any(V, 0x04 | 0x08)) return c(CUSTOM("<%s - Coach Name (eg. ...)> thinks we have a talented youngster in <%s - Player Name (eg. ...)>."));
      if (any(F, 0x02))
        return c(any(V, 0x100) ? FEELS("is over-rated and will never be able to sustain a place in the side.")
                               : CUSTOM("<%s - Coach Name (eg. ...)> believes that recent signing <%s - Player Name (eg. ...)> will never be more than a squad player."));
      if (!any(F, 0x01))
        return c(any(F, 0x04 | 0x08) ? FEELS("is showing all the qualities required of a possible great player.")
                                     : FEELS("is an average member of our squad."));
      return new_youngster_f1(v, leaving);
    case 4:
      if (any(V, 0x10))
        return c(CUSTOM("Veteran <%s - Player Name (eg. ...)> has only just arrived and <%s - Coach Name (eg. ...)> cannot yet judge him."), PLAYER_COACH);
      if (any(V, 0x01)) {
        if (leaving) return c(REPORT("He feels you were correct to allow the player to leave the club."));
        if (any(V, 0x40)) return c(REPORT("He feels you were correct to transfer list the player."));
        return c(CUSTOM("<%s - Coach Name (eg. ...)> feels experienced <%s - Player Name (eg. ...)> is no longer good enough for the side."));
      }
      if (any(V, 0x02)) {
        if (leaving) return c(REPORT("He feels you were correct to allow this player to leave the club."));
        if (any(V, 0x40)) return c(REPORT("He feels you were correct to place this player on the transfer list."));
        return c(FEELS("will struggle to hold down a place in the side at such a late stage in his career."));
      }
      if (any(V, 0x04 | 0x08))
        return c(CUSTOM("<%s - Coach Name (eg. ...)> feels that <%s - Player Name (eg. ...)> is a player whose sheer presence can only have a positive effect on the squad."));
      if (!any(F, 0x01)) return c(FEELS("is an experienced and useful squad player."));
      if (leaving) return c(REPORT("He believes that you were correct to allow this player to leave the club."));
      if (any(V, 0x40)) return c(REPORT("He believes that you were correct to place this player on the transfer list."));
      return c(CUSTOM("<%s - Coach Name (eg. ...)> feels that <%s - Player Name (eg. ...)> is past his best and it may now be time to think about relieving him of his contract with us."));
    case 16:
      if (any(F, 0x01)) {
        if (leaving) return c(RIGHT_ALLOWING);
        if (any(V, 0x40)) return c(RIGHT_AVAILABLE);
        return c(FEELS("is not good enough to play for <%s - Club Name (eg. ...)>."), COACH_PLAYER_CLUB);
      }
      if (any(V, 0x01)) {
        if (leaving)
          return c(FEELS("lacks the quality to hold down a regular place in the side.\n\nHe feels that you were correct in allowing this player to leave the club."));
        if (any(V, 0x40)) return c(REPORT("He feels that you were correct in transfer listing the player."));
        return c(FEELS("lacks the quality to hold down a regular place in the side."));
      }
      if (any(V, 0x02)) {
        if (leaving) return c(REPORT("He agrees with your decision to allow the player to leave the club."));
        if (any(V, 0x40) && id % 3 == 0) return c(FEELS("lacks enough quality to hold down a regular place in the side."));
        if (any(V, 0x40)) return c(REPORT("He agrees with your decision to place the player on the transfer list."));
        if (any(V, 0x100)) return c(FEELS("should not be holding down a regular place in the side."));
        return c(FEELS("will struggle to hold a regular place in the side."));
      }
      if (any(V, 0x04 | 0x08)) return c(CUSTOM("<%s - Coach Name (eg. ...)> is happy that <%s - Player Name (eg. ...)> has settled in well at the club."));
      return c(SQUAD_PLAYER);
    default:  // 8
      if (any(V, 0x10))
        return c(CUSTOM("<%s - Coach Name (eg. ...)> has just started working with <%s - Player Name (eg. ...)> and is feels it would be unfair to comment on the player at such an early stage."));
      if (any(V, 0x01)) {
        if (leaving)
          return c(FEELS("does not have enough quality to hold down a regular place in the side.\n\nHe feels that you were correct in allowing this player to leave the club."));
        if (any(V, 0x40)) return c(REPORT("He feels that you were correct in transfer listing the player."));
        return c(FEELS("does not have enough quality to hold down a regular place in the side."));
      }
      if (any(V, 0x02)) {
        if (leaving) return c(REPORT("He agrees with your decision to allow the player to leave the club."));
        if (any(V, 0x100) && !any(V, 0x40)) return c(FEELS("is over-rated and will struggle to hold down a place in the side."));
        if (!any(V, 0x40)) return c(FEELS("will struggle to hold down a place in the side."));
        if (id % 3 == 0) return c(REPORT("He would recommend holding onto the player in order to lend depth to the squad however."));
        return c(REPORT("He agrees with your decision to place the player on the transfer list."));
      }
      if (any(V, 0x04 | 0x08)) return c(FEELS("is having a fine season so far."));
      if (any(F, 0x01)) {
        if (leaving) return c(RIGHT_ALLOWING);
        if (!any(V, 0x40)) return c(FEELS("is not good enough to be a part of this club."));
        return c(RIGHT_AVAILABLE);
      }
      if (any(F, 0x04 | 0x08)) return c(VERY_GOOD);
      return c(SQUAD_PLAYER);
  }
}

CHOICE settled(const COACH_VERDICT& v, int band) {
  const uint16_t V = v.present, F = v.future;
  switch (band) {
    case 1:
      if (any(V, 0x10)) return c(FEELS("has not been at the club long enough to be able to pass comment."));
      if (any(V, 0x02) && any(F, 0x04 | 0x08))
        return c(any(F, 0x04) ? FEELS("is showing a great deal of potential.")
                              : CUSTOM("<%s - Coach Name (eg. ...)> notes that <%s - Player Name (eg. ...)> has not featured heavily in the side recently but still has a bright future."));
      if (any(V, 0x04 | 0x08))
        return c(CUSTOM("<%s - Coach Name (eg. ...)> is very pleased with <%s - Player Name (eg. ...)>, as he is certainly a player who has a great future at the club."));
      if (!any(F, 0x01)) {
        if (any(F, 0x04 | 0x10)) return c(VERY_GOOD);
        if (any(F, 0x08))
          return c(CUSTOM("<%s - Coach Name (eg. ...)> rates <%s - Player Name (eg. ...)> as a player who should be given the time to develop his fantastic ability."));
        if (any(V, 0x100))
          return c(CUSTOM("<%s - Coach Name (eg. ...)> reckons that <%s - Player Name (eg. ...)> is over-rated and will never be a consistant performer at this level."));
        if (any(V, 0x01))
          return c(any(V, 0x40) ? FEELS("may never improve beyond his current level.\n\nHe feels that you have made the right decision in placing the player on the transfer list.")
                                : FEELS("may never improve beyond his current level.\n\nHe believes that the player should be considered as a possible candidate for the transfer list."));
        return c(DECENT);
      }
      return c(any(V, 0x40) ? REPORT("He feels that you made the correct decision in transfer listing the player.") : NO_INVESTMENT);
    case 2:
      if (any(V, 0x10))
        return c(CUSTOM("At this present time, <%s - Coach Name (eg. ...)> does not feel he knows <%s - Player Name (eg. ...)> well enough to judge him."));
      if (any(V, 0x02) && any(F, 0x04 | 0x08 | 0x100))
        return c(any(V, 0x100) ? CUSTOM("<%s - Coach Name (eg. ...)> feels that <%s - Player Name (eg. ...)> is a player whom he regards as one to watch for the future.")
                               : FEELS("has shown a great deal of potential."));
      if (any(V, 0x04 | 0x08))
        return c(CUSTOM("<%s - Coach Name (eg. ...)> has high hopes for <%s - Player Name (eg. ...)>. He sees the youngster as a key part of the club's future."));
      if (any(F, 0x01)) {
        if (any(V, 0x40)) return c(CUSTOM("<%s - Coach Name (eg. ...)> does not feel that young <%s - Player Name (eg. ...)> has a future at the club."));
        if (!any(V, 0x100))
          return c(CUSTOM("<%s - Coach Name (eg. ...)> does not believe that <%s - Player Name (eg. ...)> is good enough to remain at this club."));
        return c(CUSTOM("<%s - Coach Name (eg. ...)> feels you are over-rating young <%s - Player Name (eg. ...)>."));
      }
      if (any(F, 0x100))
        return c(CUSTOM("<%s - Coach Name (eg. ...)> believes that with a combination of hard-work and good luck <%s - Player Name (eg. ...)> could make the grade."));
      if (any(F, 0x04 | 0x10)) return c(FEELS("is capable of becoming a class act for this club."));
      if (!any(F, 0x08)) {
        if (any(V, 0x01) && any(V, 0x40)) return c(REPORT("He feels you have made the right decision in placing the player on the transfer list."));
        if (any(V, 0x01)) return c(REPORT("He thinks you should consider placing this player on the transfer list."));
        if (!any(V, 0x100)) return c(any(F, 0x80) ? VERSATILE : USEFUL);
        return c(OVER_RATED_INCONSISTENT);
      }
      return c(CUSTOM("<%s - Coach Name (eg. ...)> wants you to keep a firm eye on <%s - Player Name (eg. ...)>, who has a bright future."));
    case 4:
      if (any(V, 0x10))
        return c(CUSTOM("Presently, <%s - Coach Name (eg. ...)> does not know <%s - Player Name (eg. ...)> well enough to comment."));
      if (any(V, 0x01)) {
        if (any(V, 0x40))
          return c(CUSTOM("<%s - Coach Name (eg. ...)> feels that <%s - Player Name (eg. ...)> is past his best. Because of this he thinks you are correct to transfer list the player."));
        return c(any(V, 0x80) ? FEELS("is no longer of any use as a player.") : FEELS("is no longer of any use and should be asked to leave the club."));
      }
      if (any(V, 0x02) && any(F, 0x04 | 0x08)) {
        if (any(V, 0x20) && any(V, 0x40))
          return c(REPORT("He would however recommend retaining the players services in order to lend depth to the squad."));
        if (any(V, 0x20)) return c(FEELS("has seen better days and should not be so active in the first team."));
        return c(FEELS("has a lot more to offer the team than we are currently allowing him."));
      }
      if (any(V, 0x04 | 0x08)) return c(CUSTOM("<%s - Coach Name (eg. ...)> is a big fan of veteran <%s - Player Name (eg. ...)>."));
      return c(CUSTOM("<%s - Coach Name (eg. ...)> regards <%s - Player Name (eg. ...)> as a player whose experience is an asset to the club."));
    default:  // 8 and 16
      if (any(V, 0x10) && band == 8)
        return c(CUSTOM("<%s - Coach Name (eg. ...)> will reserve judgement on <%s - Player Name (eg. ...)> until he been with us a little longer."));
      if (any(V, 0x01)) return c(any(V, 0x40) ? RIGHT_PLACING : REPORT("He believes this player should be placed on the transfer list."));
      if (any(V, 0x02) && any(F, 0x04 | 0x08)) return c(FEELS("is capable of fighting for a place in the first team."));
      if (any(V, 0x08))
        return c(CUSTOM("<%s - Coach Name (eg. ...)> rates <%s - Player Name (eg. ...)> highly. He is confident that the player will be a great success at the club."));
      if (any(V, 0x04) && any(F, 0x80))
        return c(CUSTOM("<%s - Coach Name (eg. ...)> feels that <%s - Player Name (eg. ...)>'s versatility is an invaluable asset for the club."));
      if (any(V, 0x04)) return c(FEELS("is playing an important role for the club."));
      if (!any(F, 0x01)) {
        if (!any(F, 0x08)) return c(any(F, 0x80) ? VERSATILE : USEFUL);
        return c(FEELS("must start to fulfil his potential soon."));
      }
      return c(any(V, 0x40) ? REPORT("He feels you are correct in making this player available for transfer.")
                            : FEELS("has developed as far as possible and can get no better."));
  }
}
}  // namespace

const char* coach_verdict_template(const COACH_VERDICT& v, int* order) {
  CHOICE choice{nullptr, COACH_PLAYER};
  const bool leaving = v.leaving;
  if (v.absent) {
    choice = c("%s reminds you that %s is not reporting for training currently.\n\nHe feels that any player with this sort of attitude should be transferred elsewhere as soon as possible.");
  } else if (any(v.future, 0x40)) {
    const uint16_t V = v.present, F = v.future;
    if (any(F, 0x01)) choice = c(FEELS("lacks the quality to succeed at this level.\n\nHe feels there is no point in pursuing our interest in this player."));
    else if ((v.age_band == 1 || v.age_band == 2) && any(V, 0x01)) choice = c(FEELS("still has a lot to learn, but has the potential to succeed at the club."));
    else if (v.age_band == 1 || v.age_band == 2) choice = c(FEELS("is a very talented youngster with a great future ahead of him."));
    else if (any(V, 0x01 | 0x02)) choice = c(FEELS("is no better than our current crop of players."));
    else choice = c(FEELS("is a talented individual who should become a permanent member of our squad, should the opportunity arise."));
  } else if (v.stay_band == 1) {
    switch (v.age_band) {
      case 1: choice = long_stay_youngster(v, leaving, v.player_id); break;
      case 2: choice = long_stay_young(v, leaving); break;
      case 4: choice = long_stay_veteran(v, leaving); break;
      case 16: choice = long_stay_senior(v, leaving, true); break;
      default: choice = long_stay_senior(v, leaving, false); break;
    }
  } else if (v.stay_band == 2) {
    choice = new_arrival(v, leaving, v.age_band, v.player_id);
  } else {
    choice = settled(v, v.age_band);
  }
  if (order) *order = choice.order;
  return choice.words;
}
