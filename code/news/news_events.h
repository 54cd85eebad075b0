#pragma once
// Shared news events: news that many modules raise but none of them owns. Each event is a trigger,
// which its raiser calls with the people and clubs concerned and which decides whether and to whom
// to post, and a text builder that news_text calls when the item is shown.
//   3015 trouble between a player and his manager, assistant or a team-mate
//   3016 a player unhappy with his role or his transfer listing
//   3018 two players settle their feud
//   3021 a player unhappy with training
//   3038 a player credits his manager for his form (newspaper)
//   3041 a player ecstatic after a win that ends a bad run (newspaper)
//   3042 a young player pleased with his first-team chance (newspaper)
//   3043 a player who won an award credits his manager (newspaper)
//   4029 a scout seen at the last match
//   4030 a club dismisses transfer talk
//   4033 the transfer system changes
//   4034 insurance money for a player who retires injured
//   5005 the assistant manager's training report
//   6028 the association fines a club for its disciplinary record
// A trigger posts nothing when a person, record or club it needs is missing, and returns whether
// it posted. Every club-bound event reaches only a human-run club.
#include <cstdint>

struct CLUB;
struct STAFF;
struct STAFF_COMP;

// Registers the fourteen text builders with news_set_text_builder.
void news_events_register_texts();

// ---- Transfers ----
// The scouting club's scout watched the player: posted to the player's club while the scouting
// club's season runs, the player is fit and in his club's selected team.
int news_scout_watching(STAFF* player, CLUB* scouting_club);
// The club (its chairman quoted by chance) dismisses talk of the player leaving; interested_club
// is a club id or -1. To every human manager for a player of world reputation over 8000, else to
// the clubs the transfers collect about him.
int news_transfer_speculation_dismissed(STAFF* player, CLUB* club, STAFF* chairman, int32_t interested_club);
// To every human manager: 0 the change is coming, 1 it is in force.
int news_transfer_system_change(int in_force);
// The club receives `amount` (base currency) for the player who retired injured.
int news_insurance_payout(CLUB* club, STAFF* player, int32_t amount);

// ---- Dressing room and training ----
// Kinds of news_player_pair_story: the other person is the player's manager, his assistant, or a
// team-mate or another member of staff.
constexpr int PAIR_WITH_MANAGER = 0;
constexpr int PAIR_WITH_ASSISTANT = 1;
constexpr int PAIR_WITH_TEAM_MATE = 2;
int news_player_pair_story(STAFF* player, STAFF* other, int kind);
int news_unhappy_with_role(STAFF* player, CLUB* club);
int news_feud_settled(STAFF* player, STAFF* other);
int news_unhappy_with_training(STAFF* player);
// The coach's report on the player, praise or concern, to the club given.
int news_training_report(STAFF* player, STAFF* coach, CLUB* club, bool praise);

// ---- Newspaper stories: each needs the player's nation and the club's nation, a stadium in a
// city and a manager ----
int news_player_thanks_manager(STAFF* player, CLUB* club);
int news_player_ecstatic(STAFF* player, CLUB* club, CLUB* opponent, int32_t matches_without_win);
int news_player_pleased_with_chance(STAFF* player, CLUB* club);
int news_club_staff_story(STAFF* player, CLUB* club, STAFF_COMP* award);

// ---- The association ----
// A discipline fine of the level (0 the first of a run) and amount: a repeated fine of a club of
// reputation over 4750 reaches every human manager of its nation, any other only the club.
int news_association_fine(CLUB* club, int level, int32_t amount);
