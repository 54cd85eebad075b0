// The board's words on its manager: the confidence report (the manager's early days, then a text
// by the club's money, trend, confidence and run, with the ultimatum and supporters' paragraphs),
// its view of the squad, its expectations for the season and the club's current run.
#include "code/jobs/reports.h"

#include <cstring>
#include <string>

#include "code/comp/comp_stats.h"
#include "code/comp/comp_text_names.h"
#include "code/comp/league.h"
#include "code/contracts/manager.h"
#include "code/contracts/staff_contract.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/database/people_names.h"
#include "code/database/preferences.h"
#include "code/jobs/job_market.h"
#include "code/jobs/news_parts.h"
#include "code/jobs/util.h"
#include "code/text/nation_adjectives.h"
#include "framework/game_entry.h"
#include "framework/lang_format.h"

namespace {

using jobs_news::arg;
using jobs_news::fill;
using jobs_news::plain;
using jobs_news::TEXT_SIZE;

constexpr int RUN_DAYS = 9;
constexpr int GRAMMAR_PLAIN = 100;
constexpr const char* DIRECTORS = "The {}<%s - Club name(e.g.Juventus)>{} directors ";

const char* finance_paragraph(int state, int band) {
  switch (state) {
    case 1: return "\n\nThe club's financial status is secure.";
    case 2: return "\n\nThe club's financial status is excellent.";
    case -1:
      return band == 6 ? "\n\nThey are keen to point out that the club's financial situation could be better."
                       : "\n\nHowever, they are keen to point out that the club's financial situation could be better.";
    case -2: return "\n\nUnfortunately, the club's financial status is cause for concern.";
    default: return "";
  }
}

// The early days' sentence after the directors by band, with the run's rules.
const char* early_text(int band, int state, int run) {
  static constexpr const char* TEXTS[] = {
      "are unhappy at your poor start but believe the future is bright under your leadership.",
      "are a little disappointed at your shaky start but believe the future is bright under your leadership.",
      "are hoping for a long and successful era with you at the helm.",
      "are confident of a long and successful era with you at the helm.",
      "are encouraged at the start you have made as manager.",
      "have been impressed by the start you have made as manager.",
      "have been delighted by the start you have made as manager."};
  constexpr const char* SURE = "are sure that the club will have a long and successful era with you at the helm.";
  constexpr const char* CONFIDENT =
      "are confident that the club will have a long and successful era with you at the helm.";
  const bool winning = run == RUN_WINNING, unbeaten = run == RUN_UNBEATEN;
  if (state == -2 && band >= 4) {
    if (winning) return TEXTS[band];
    if (run == RUN_LOSING || run == RUN_WINLESS) return TEXTS[2];
    return band == 5 ? CONFIDENT : SURE;
  }
  if (band >= 4) return winning || unbeaten ? TEXTS[band] : TEXTS[2];
  if (band <= 1 && (state == 1 || state == 2) && winning) return TEXTS[2];
  return TEXTS[band];
}

// ---- Day 60 on: one template for each state, trend, band and run, made of its parts ----

const char* judgement(int band, int trend) {
  const bool soft = trend >= 2;
  switch (band) {
    case 0: return "are extremely unhappy with your performance as a whole.";
    case 1: return "are very unhappy with your performance as manager";
    case 2: return soft ? "are a little disappointed with your performance as manager." : "are disappointed with your performance as manager";
    case 3: return soft ? "are generally satisfied with your performance as manager." : "are satisfied with your general performance as manager";
    case 4: return soft ? "are quite pleased with your general performance as manager." : "are pleased with your general performance as manager";
    case 5: return soft ? "are very happy with your general performance as manager." : "are very pleased with your general performance as manager";
    default: return "are delighted with your general performance as manager";
  }
}

// The league clause by trend: joined to a judgement without its full stop, or a sentence of its own.
const char* league_clause(int trend, bool joined, bool recovering) {
  if (recovering && trend <= 2)
    return joined ? ", although we have noted that recently our poor league performances have begun to improve."
                  : " We have noted that recently our poor league performances have begun to improve.";
  switch (trend) {
    case 0:
      return joined ? ", particularly our dreadful league performances."
                    : " They are extremely concerned about our dreadful league performances.";
    case 1: return joined ? ", particularly our poor league performances." : " They are concerned about our poor league performances.";
    case 2:
      return joined ? ", particularly our sub-standard league performances."
                    : " They are concerned about our sub-standard league performances.";
    default:
      return joined ? " and are confident of a swift improvement in our league form."
                    : " They are confident of a swift improvement in our league form.";
  }
}

const char* run_part(int run) {
  switch (run) {
    case RUN_LOSING: return " We have now lost <%d - Number of games lost in a row> games in a row.";
    case RUN_WINLESS: return " It has been <%d - Number of games wihtout win in a row> games since our last victory.";
    case RUN_WINNING: return " However the teams run of <%d - Number of games won in a row> victories gives the board hope.";
    case RUN_UNBEATEN:
      return " However the teams <%d - Number of games not lost in a row> game unbeaten run gives the board hope.";
    default: return "";
  }
}

const char* finance_part(int state) {
  switch (state) {
    case 2: return " The club's financial status is extremely healthy.";
    case 1: return " The club's financial status is extremely secure.";
    case -1: return " However, the club's financial situation could be better.";
    case -2: return " Unfortunately, the club's financial situation is a cause for great concern.";
    default: return "";
  }
}

std::string subject(int state, int band, int trend, int run) {
  const bool rich = state == 1 || state == 2;
  const bool despite = rich && (band <= 2 || (band == 3 && trend == 1 && (run == RUN_WINNING || run == RUN_UNBEATEN)));
  if (!despite) return DIRECTORS;
  return state == 2 ? "Despite the club's healthy financial state, the {}<%s - Club name(e.g.Juventus)>{} directors "
                    : "Despite the club's secure financial state, the {}<%s - Club name(e.g.Juventus)>{} directors ";
}

// The confidence report's text written from its record and the club (the ultimatum and supporters'
// paragraph apart).
void main_report(CLUB* club, int days, int band, int trend, char* out) {
  const int state = jobs::financial_state(club);
  int run = RUN_NONE, length = 0;
  jobs_run_category(club, &run, &length);
  const TEXT_NAME name = club_text_name(club, true);
  char main[TEXT_SIZE], paragraph[TEXT_SIZE];
  if (days < 60) {
    fill(main, jobs_early_days_template(days < 30 ? -1 : band, state, run).c_str(), {arg(name)});
    lang_format(paragraph, TEXT_SIZE, finance_paragraph(state, days < 30 ? 0 : band));
    lang_format(out, TEXT_SIZE, "%s%s", main, paragraph);
    return;
  }
  if (state < -2 || state > 2) {
    lang_format(out, TEXT_SIZE, "UNKNOWN FINANCIAL STATE ... ");
    return;
  }
  const std::string key = jobs_report_template(state, trend, band, run);
  lang_format(out, TEXT_SIZE, key.c_str(), name.grammar, name.grammar, name.text, length);
}

}  // namespace

// One named string, returned as it is: returning the sum of a temporary moves that sum, and the
// optimiser, inlining the move into a caller, warns of a copy out of the short-string buffer on a
// path that cannot be taken (the text is longer than that buffer).
std::string jobs_early_days_template(int band, int state, int run) {
  std::string key = DIRECTORS;
  key += band < 0 ? "are looking forward to a long and successful era under your management."
                  : early_text(band, state, run);
  return key;
}

void jobs_run_category(const CLUB* club, int* category, int* length) {
  *category = RUN_NONE;
  *length = 0;
  const COMP_CLUB_STATS* s = jobs::division_stats(club);
  if (!s) return;
  const RECORD_RUN_ENTRY runs[] = {s->won_run, s->lost_run, s->winless_run, s->unbeaten_run};
  const int categories[] = {RUN_WINNING, RUN_LOSING, RUN_WINLESS, RUN_UNBEATEN};
  for (int i = 0; i < 4; ++i)
    if (runs[i].length >= 2 && current_date.days_since(runs[i].latest) <= RUN_DAYS) {
      *category = categories[i];
      *length = runs[i].length;
      return;
    }
}

std::string jobs_report_template(int state, int trend, int band, int run) {
  trend = trend > 3 ? 3 : trend < 0 ? 0 : trend;
  if ((state == 1 || state == 2) && trend == 3) run = RUN_NONE;
  const char* judged = judgement(band, trend);
  const bool joined = judged[std::strlen(judged) - 1] != '.';
  std::string t = subject(state, band, trend, run) + judged +
                  league_clause(trend, joined, run == RUN_WINNING || run == RUN_UNBEATEN) + run_part(run) +
                  finance_part(state);
  return t;
}

void jobs_confidence_report(CLUB* club, int days, char* out) {
  out[0] = 0;
  MANAGER_CLUB_RECORD* r = current_manager_manager ? current_manager_manager->record(club) : nullptr;
  if (!club || !r) return;
  const int conf = r->board_confidence;
  char report[TEXT_SIZE] = "";
  if (club_is_national_side(club)) {
    char adjective[101] = "Didovuzivian";
    if (club->nation) nation_adjective(club->nation, adjective, sizeof adjective, 9);
    const char* key =
        conf > 9500   ? "The {}<%s - Nationality (eg. English)>{} Football Association are delighted with your performance as manager."
        : conf > 8500 ? "The {}<%s - Nationality (eg. English)>{} Football Association are very pleased with your performance as manager."
        : conf > 6500 ? "The {}<%s - Nationality (eg. English)>{} Football Association are pleased with your performance as manager."
        : conf > 4275 ? "The {}<%s - Nationality (eg. English)>{} Football Association are satisfied with your performance as manager."
        : conf > 3500 ? "The {}<%s - Nationality (eg. English)>{} Football Association are unsatisfied with your performance as manager."
                      : "The {}<%s - Nationality (eg. English)>{} Football Association are very disappointed with your performance as manager.";
    lang_format(report, TEXT_SIZE, key, GRAMMAR_PLAIN, GRAMMAR_PLAIN, adjective);
  } else {
    main_report(club, days, current_manager_manager->confidence_band(club), current_manager_manager->trend_band(club),
                report);
    if (days < 30) {
      std::memcpy(out, report, TEXT_SIZE);
      return;
    }
  }
  const TEXT_NAME name = club_text_name(club, true);
  const int32_t since = current_date.days_since(r->last_ultimatum);
  if (since < 120 && conf < 6500) {
    if (conf > 4275) {
      char text[TEXT_SIZE];
      fill(text,
           "The {}<%s - Club name(e.g.Juventus)>{} board are somewhat unsatisfied with your performance as manager, "
           "especially in light of your recent arrogance towards the board.",
           {arg(name)});
      if (r->supporter_mood > 1500)
        lang_format(out, TEXT_SIZE, "%s%s", text,
                    lang_format(report, TEXT_SIZE,
                                "\n\nThe board have indicated that the fans' enthusiastic support of you is all that is "
                                "convincing them to retain you as manager."));
      else
        std::memcpy(out, text, TEXT_SIZE);
      return;
    }
    if (conf > 3500) {
      fill(out,
           r->supporter_mood > 1500
               ? "The {}<%s - Club name(e.g.Juventus)>{} board are disappointed with your performance as manager, "
                 "especially in light of your recent arrogance towards the board.\n\nThe board have indicated that if "
                 "wasn't for the enthusiastic support of the club's fans they would be reviewing your position at the "
                 "club."
               : "The {}<%s - Club name(e.g.Juventus)>{} board are somewhat disappointed with your performance as "
                 "manager, especially in light of your recent arrogance towards the board.",
           {arg(name)});
      return;
    }
    std::memcpy(out, report, TEXT_SIZE);
    return;
  }
  const int mood = r->supporter_mood;
  const char* supporters = nullptr;
  if (mood < -750) {
    if (conf < 3750)
      supporters = "If things don't improve then we may have to start listening to those supporters who have been "
                   "calling for your resignation.";
    else if (conf < 5500)
      supporters = "Please ignore those supporters who have been calling for your resignation.\n\nYou have our total "
                   "confidence and support.";
  } else if (mood <= -501) {
    supporters = "We are sad to see that our fans' enthusiastic support for the team appears to be waning.";
  } else if (mood > 1500) {
    supporters = "We are pleased to see that you have built a rapport with the fans.";
  }
  if (!supporters) {
    std::memcpy(out, report, TEXT_SIZE);
    return;
  }
  char paragraph[TEXT_SIZE];
  lang_format(paragraph, TEXT_SIZE, supporters);
  lang_format(out, TEXT_SIZE, "%s\n\n%s", report, paragraph);
}

namespace {

// ---- the squad ----

bool agreed_move(const STAFF* p) {
  return game_services.has_agreed_future_transfer && game_services.has_agreed_future_transfer(p);
}

bool unwanted(const STAFF* p, const CLUB* club) {
  if (!p || !p->player || p->club != club || p->club_job != 11) return false;
  if (p->player->current_reputation >= club->reputation || agreed_move(p)) return false;
  const STAFF_CONTRACT* k = current_contract_manager ? current_contract_manager->get_club_contract(p, club) : nullptr;
  return !(k && ((k->listing & LISTED_BY_CLUB) || k->leaving));
}

std::string name_of(const STAFF* p) {
  char text[200] = "";
  staff_name(p, text, sizeof text, 1);
  return text;
}

void clause(char* out, const char* key, const STAFF* const* people, int n) {
  const std::string a = n > 0 ? name_of(people[0]) : "", b = n > 1 ? name_of(people[1]) : "",
                    c = n > 2 ? name_of(people[2]) : "";
  lang_format(out, TEXT_SIZE, key, a.c_str(), b.c_str(), c.c_str());
}

}  // namespace

int jobs_squad_view(char* out, CLUB* club, int32_t* ids) {
  out[0] = 0;
  STAFF* chair = jobs::chairman(club);
  if (!club || !chair || club_is_national_side(club)) return 0;
  const int s = club_count_squad(club, 0, false), C = club->reputation;
  bool large = s > 14 && ((C < 2000 && s > 30) || (C < 3250 && s > 45));
  const bool small = s <= 14;
  const int state = jobs::financial_state(club);
  bool trouble = false;
  if (state == -2) {
    trouble = true;
    if (C < 3500 && s > 40) large = true;
  } else if (state == -1) {
    trouble = true;
  } else {
    large = false;
  }
  STAFF* favoured[3] = {};
  STAFF* disliked[3] = {};
  uint8_t nf = 0, nd = 0;
  staff_favoured_staff_list(chair, favoured, &nf);
  staff_disliked_staff_list(chair, disliked, &nd);
  const STAFF* unwanted_list[3] = {};
  const STAFF* valued[3] = {};
  const STAFF* useful[3] = {};
  int nu = 0, nv = 0, na = 0;
  for (int i = 0; i < nd && nu < 3; ++i)
    if (unwanted(disliked[i], club)) unwanted_list[nu++] = disliked[i];
  for (int i = 0; i < nf; ++i) {
    const STAFF* p = favoured[i];
    if (!p || !p->player) continue;
    const int rep = p->player->current_reputation;
    if (p->club == club && p->age < 36 && rep > C - 750) {
      if (nv < 3) valued[nv++] = p;
    } else if (rep > 4500 && rep > C - 750 && rep < C + 750 && p->age < 35) {
      if (na < 3) useful[na++] = p;
    }
  }
  char clauses[4][TEXT_SIZE];
  int n = 0;
  static constexpr const char* USEFUL[] = {
      "<%s - Staff Name> would be a useful addition to the squad",
      "signing <%s - Staff Name> and <%s - Staff Name> would enhance our team",
      "<%s - Staff Name>, <%s - Staff Name> and <%s - Staff Name> would make the basis of a successful team"};
  static constexpr const char* UNWANTED[] = {
      "<%s - Staff Name> shouldn't be a member of our squad",
      "<%s - Staff Name> and <%s - Staff Name> don't deserve to wear the club colours",
      "<%s - Staff Name>, <%s - Staff Name> and <%s - Staff Name> don't deserve to be at the club"};
  if (na > 0) clause(clauses[n++], USEFUL[na - 1], useful, na);
  if (nv == 1)
    clause(clauses[n++],
           jobs::days_in_post(valued[0], club) > 29 ? "<%s - Staff Name> is an invaluable member of the team"
                                                    : "<%s - Staff Name> will achieve great things at the club",
           valued, 1);
  else if (nv > 1)
    clause(clauses[n++],
           nv == 2 ? "<%s - Staff Name> and <%s - Staff Name> are valuable members of the squad"
                   : "<%s - Staff Name>, <%s - Staff Name> and <%s - Staff Name> are valuable members of the squad",
           valued, nv);
  if (nu > 0) {
    char base[TEXT_SIZE], tail[TEXT_SIZE] = "";
    clause(base, UNWANTED[nu - 1], unwanted_list, nu);
    if (large && trouble)
      lang_format(tail, TEXT_SIZE,
                  nu == 1 ? ", considering the drain that your large squad is placing on club resources we feel that he "
                            "should be released as soon as possible"
                          : ", considering the drain that your oversized squad is placing on the club these players "
                            "should be released immediately");
    else if (large)
      lang_format(tail, TEXT_SIZE, ", there also are concerns about a club of our stature supporting such a large squad");
    else if (small)
      lang_format(tail, TEXT_SIZE,
                  nu == 1   ? ", however considering how few players are currently in the squad we can understand your "
                              "reluctance to release him"
                  : nu == 2 ? ", however considering the shortage of players at the club we can understand your "
                              "retaining their services"
                            : ", however considering how few players are in the squad it isn't feasible to release them");
    lang_format(clauses[n++], TEXT_SIZE, "%s%s", base, tail);
  }
  static constexpr const char* FRAMES[] = {
      "The board believe that <%s - reason for liking / disliking player 1>.",
      "The board believe <%s - reason for liking / disliking player 1>, it is also considered that <%s - reason for "
      "liking / disliking player 2>.",
      "The board believe <%s - reason for liking / disliking player 1> and <%s - reason for liking / disliking player "
      "2>, it is also considered that <%s - reason for liking / disliking player 3>.",
      "The board believe <%s - reason for liking / disliking player 1> and <%s - reason for liking / disliking player "
      "2>, it is also considered that <%s - reason for liking / disliking player 3> and <%s - reason for liking / "
      "disliking player 4>."};
  if (n > 0) lang_format(out, TEXT_SIZE, FRAMES[n - 1], clauses[0], clauses[1], clauses[2], clauses[3]);
  const char* extra = nullptr;
  if (trouble && large && nu == 0) {
    extra = n == 0   ? "The board is concerned about a club of our stature supporting such a large squad."
            : n == 2 ? "\n\nThere also are concerns about a club of our stature supporting such a large squad."
            : n == 4 ? "\n\nWe feel that the club is currently overstaffed and recommend that you reduce the size of the club squad."
                     : "\n\nWe feel that the club cannot sustain such a large squad of players and the dead-wood should be "
                       "removed from the squad list.";
  } else if (small && nu == 0) {
    extra = n == 0 ? "The board feels that the club requires a greater squad depth to achieve success."
                   : "\n\nWe feel that the club requires a greater squad depth to achieve success.";
  }
  if (extra) {
    char words[TEXT_SIZE], text[TEXT_SIZE];
    lang_format(words, TEXT_SIZE, extra);
    std::memcpy(text, out, TEXT_SIZE);
    lang_format(out, TEXT_SIZE, "%s%s", text, words);
  }
  const STAFF* named[9];
  int count = 0;
  for (int i = 0; i < na; ++i) named[count++] = useful[i];
  for (int i = 0; i < nv; ++i) named[count++] = valued[i];
  for (int i = 0; i < nu; ++i) named[count++] = unwanted_list[i];
  if (ids)
    for (int i = 0; i < count; ++i) ids[i] = named[i]->id;
  return count;
}

std::string jobs_expectations_template(uint16_t b, bool europe, bool promotion) {
  const bool finances = b & 0x0800;
  std::string rest;
  if (b & EXPECT_CONTINENTAL) {
    if (b & EXPECT_GLORY)
      rest = europe ? "success in Europe and an excellent league position at the end of the season."
                    : "success in Continental competition and an excellent league position at the end of the season.";
    else if (!(b & EXPECT_CUP))
      rest = finances ? (europe ? "European qualification and an improvement in the club's finances."
                                : "Continental qualification and an improvement in the club's finances.")
                      : (europe ? "European qualification." : "Continental qualification.");
    else
      rest = europe ? "success both domestically and in Europe." : "success both domestically and on the Continent.";
    if (finances && ((b & EXPECT_GLORY) || (b & EXPECT_CUP)))
      rest += "\n\nThey also expect an improvement in the club's financial situation.";
  } else if (b & EXPECT_TITLE) {
    if ((b & EXPECT_GLORY) || (b & EXPECT_CUP)) rest = "great success in every area this season.";
    else if (promotion) rest = "the club to mount a serious promotion challenge this season.";
    else rest = "the club to mount a serious Championship challenge this season.";
    if (finances) rest += "\n\nThey also expect an improvement in the club's financial situation.";
  } else {
    struct GOAL {
      uint16_t bit;
      const char *plain, *cup, *glory;
      bool drops_club;  // the forms that drop "the club " with the finance wish
    };
    static constexpr GOAL GOALS[] = {
        {EXPECT_PROMOTION, "the team to achieve promotion this season.",
         "the team to achieve promotion and enjoy a successful cup run this season.",
         "the team to achieve promotion and achieve European success this season.", false},
        {EXPECT_PLAY_OFFS, "the club to reach the playoffs this season.",
         "the club to reach the playoffs and enjoy a successful cup run this season.",
         "the club to reach the playoffs and achieve European success this season.", true},
        {EXPECT_RESPECTABLE, "the club to attain a respectable league position this season.",
         "the club to achieve cup success and attain a respectable league position this season.",
         "the club to achieve European success and attain a respectable league position this season.", false},
        {EXPECT_AVOID_RELEGATION, "the club to stay clear of relegation this season.",
         "the club to achieve cup success and stay clear of relegation this season.",
         "the club to achieve European success and stay clear of relegation this season.", false},
        {EXPECT_RELEGATION_BATTLE, "the club to battle bravely against relegation this season.",
         "the club to achieve cup success and battle bravely against relegation this season.",
         "the club to achieve European success and battle bravely against relegation this season.", false}};
    const GOAL* goal = nullptr;
    for (const GOAL& g : GOALS)
      if (b & g.bit) {
        goal = &g;
        break;
      }
    if (!goal) {
      rest = "you to improve the club's squad during this season.";
    } else {
      const bool glory = b & EXPECT_GLORY, cup = !glory && (b & EXPECT_CUP);
      rest = glory ? goal->glory : cup ? goal->cup : goal->plain;
      const bool drop = finances && (goal->drops_club || (cup && goal->bit != EXPECT_PROMOTION));
      if (drop && rest.rfind("the club ", 0) == 0) rest = rest.substr(9);
      if (finances) rest += "\n\nThey also expect you to improve the club's financial situation.";
    }
  }
  return std::string(DIRECTORS) + "expect " + rest;
}

void jobs_expectations_text(CLUB* club, uint16_t bits, char* out) {
  out[0] = 0;
  if (!club) return;
  const bool europe = club->nation && club->nation->continent && club->nation->continent->id == named_index::EUROPE;
  LEAGUE* league = jobs::division_league(club);
  const TEXT_NAME name = club_text_name(club, true);
  fill(out, jobs_expectations_template(bits, europe, league && league->has_promotion()).c_str(), {arg(name)});
}
