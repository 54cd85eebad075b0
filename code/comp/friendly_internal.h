#pragma once
// What the friendlies' files share: the news they post, the calendar and club questions they ask.
#include <cstdint>

struct CLUB;
struct DATE;
struct FIXTURE;
struct FRIENDLY_MATCH;
struct FRIENDLY_TOURNAMENT;
struct NATION;

namespace friendly_detail {

// The news items (nothing without a news store).
// 6 and 7: a friendly proposed to the invited club, or answered to the asker.
void post_match_news(int type, CLUB* to, const FRIENDLY_MATCH& match);
// 8: a friendly fixture cancelled.
void post_cancelled_news(CLUB* to, const FIXTURE& fixture);
// 9: a tournament invitation to a human-run club; 10: an invited club's answer to the host;
// 11: a tournament cancelled.
void post_invitation_news(const FRIENDLY_TOURNAMENT& tournament, CLUB* invited);
void post_answer_news(const FRIENDLY_TOURNAMENT& tournament, CLUB* invited, int answer);
void post_tournament_cancelled_news(CLUB* to, const FRIENDLY_TOURNAMENT& tournament);

// Whether a human manager decides for the club.
bool human_club(const CLUB* club);
// Whether the club's news goes to a human manager.
bool gets_news(const CLUB* club);
// Whether the club is entered in the Inter-toto Cup.
bool in_intertoto(const CLUB* club);
// The straight-line distance between the cities of the clubs' grounds; false when either has none.
bool city_distance(const CLUB* a, const CLUB* b, double* distance);
// The reputation test of an invitation: the invited club accepts when its reputation divided by
// the weight is at most the other's, or exceeds the other's by at most 600 times the weight.
bool accepts(int invited_reputation, int other_reputation, double weight);
// The weight's factors for clubs of different nations' affinities and continents.
double nation_factors(const NATION* a, const NATION* b);
// Whether the club's stadium is already used on the date.
bool stadium_busy(const CLUB* club, const DATE& date);

}  // namespace friendly_detail

// The entries of the news and the fixture calendar that the friendlies answer, filled while the
// object exists.
void friendly_fill_services();
void friendly_clear_services();
