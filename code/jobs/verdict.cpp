// The board's verdict after a match of a human-run club (news 5004): the players the chairman
// holds responsible, the main sentence of the reaction table by result, grade, rivalry, tie and
// friendly, and the league run or blame sentence that may follow it.
#include <cstdio>
#include <cstring>
#include <vector>

#include "code/comp/comp_text_names.h"
#include "code/comp/comp_stats.h"
#include "code/comp/fixture.h"
#include "code/comp/friendly.h"
#include "code/comp/league.h"
#include "code/contracts/manager.h"
#include "code/contracts/staff_contract.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/people_names.h"
#include "code/database/preferences.h"
#include "code/database/record_utils.h"
#include "code/jobs/job_market.h"
#include "code/jobs/news.h"
#include "code/jobs/news_parts.h"
#include "code/jobs/util.h"
#include "code/match_stats/match_record.h"
#include "code/match_stats/match_stats.h"
#include "code/news/news.h"
#include "code/news/news_item.h"
#include "code/news/news_text.h"
#include "code/text/nation_adjectives.h"
#include "framework/comp_text.h"
#include "framework/game_entry.h"
#include "framework/lang_format.h"
#include "framework/random_margin.h"
#include "framework/utils.h"

namespace {

using jobs_news::ARG;
using jobs_news::TEXT_SIZE;

constexpr int32_t NEWS_BOARD_VERDICT = 5004;
constexpr int GRAMMAR_PLAIN = news_words::PLAIN_GRAMMAR;
constexpr int32_t LINK_CLUB = 2005;
constexpr int32_t LINK_MATCH = 2003;
constexpr int32_t LINK_PLAYER = 2011;
constexpr int NAME_STYLE_FULL = 1;

#define BOARD "<%s - Board string eg The Juventus board> "

struct REACTION_ROW {
  uint16_t words[4];
  const char* competition;
  const char* friendly;  // null: the competition text in a friendly too
};

constexpr REACTION_ROW REACTIONS[] = {
    {{0x0401, 0x0501}, BOARD "are disappointed with the performance shown against {}<%s - Club eg Torino>{} in the {}<%s - Competition eg Premier League>{}.",
     BOARD "are disappointed with the performance in the <%s - scoreline eg 2-1> friendly draw against {}<%s - Club eg Torino>{}."},
    {{0x0402, 0x0502}, BOARD "are disappointed with the level of performance shown against {}<%s - Club eg Torino>{} in the {}<%s - Competition eg Premier League>{}.",
     BOARD "are disappointed with the level of performance in the <%s - scoreline eg 2-1> friendly draw against {}<%s - Club eg Torino>{}."},
    {{0x0408, 0x0608, 0x04A0, 0x06A0}, BOARD "are very happy with the performance against {}<%s - Club eg Torino>{} in the {}<%s - Competition eg Premier League>{}.",
     BOARD "are very happy with the performance in the <%s - scoreline eg 2-1> friendly draw against {}<%s - Club eg Torino>{}."},
    {{0x0420, 0x0620}, BOARD "are pleased with the performance against {}<%s - Club eg Torino>{} in the {}<%s - Competition eg Premier League>{}.",
     BOARD "are pleased with the performance in the <%s - scoreline eg 2-1> friendly draw against {}<%s - Club eg Torino>{}."},
    {{0x0441, 0x0541}, BOARD "are very disappointed with the performance in the local derby against {}<%s - Club eg Torino>{} in the {}<%s - Competition eg Premier League>{}.",
     BOARD "are very disappointed with the performance in the <%s - scoreline eg 2-1> friendly derby against {}<%s - Club eg Torino>{}."},
    {{0x0442, 0x0542}, BOARD "are disappointed with the performance during the <%s - scoreline eg 2-2> local derby result against {}<%s - Club eg Torino>{} in the {}<%s - Competition eg Premier League>{}.",
     BOARD "are disappointed with the performance in the <%s - scoreline eg 2-2> friendly derby against {}<%s - Club eg Torino>{}."},
    {{0x0444, 0x0544}, BOARD "are a little disappointed by the performance in the <%s - scoreline eg 2-2> derby draw against {}<%s - Club eg Torino>{} in the {}<%s - Competition eg Premier League>{}.",
     BOARD "are a little disappointed by the performance in the <%s - scoreline eg 2-2> friendly derby against {}<%s - Club eg Torino>{}."},
    {{0x0448, 0x0648}, BOARD "are delighted with the performance in the derby against {}<%s - Club eg Torino>{} in the {}<%s - Competition eg Premier League>{}.",
     BOARD "are delighted with the performance in the <%s - scoreline eg 2-1> friendly draw against {}<%s - Club eg Torino>{}."},
    {{0x0450, 0x0650}, BOARD "are satisfied with the performance in the derby match against {}<%s - Club eg Torino>{} in the {}<%s - Competition eg Premier League>{}.",
     BOARD "are satisfied with the performance in the <%s - scoreline eg 2-1> friendly draw against rivals {}<%s - Club eg Torino>{}."},
    {{0x0460, 0x0660}, BOARD "are very pleased with the performance in the derby against {}<%s - Club eg Torino>{} in the {}<%s - Competition eg Premier League>{}.",
     BOARD "are very pleased with the performance in the <%s - scoreline eg 2-1> friendly draw against rivals {}<%s - Club eg Torino>{}."},
    {{0x0481, 0x0581}, BOARD "are somewhat disappointed with the performance against {}<%s - Club eg Torino>{} in the {}<%s - Competition eg Premier League>{}.",
     BOARD "are somewhat disappointed with the performance in the <%s - scoreline eg 2-1> friendly draw against {}<%s - Club eg Torino>{}."},
    {{0x0482, 0x0582}, BOARD "are disappointed with the performance in the match against {}<%s - Club eg Torino>{} in the {}<%s - Competition eg Premier League>{}.",
     BOARD "are disappointed with the performance in the <%s - scoreline eg 2-1> friendly draw against {}<%s - Club eg Torino>{}."},
    {{0x0484, 0x0584}, BOARD "are a little disappointed by the performance during the <%s - scoreline eg 2-2> draw with {}<%s - Club eg Torino>{} in the {}<%s - Competition eg Premier League>{}.",
     BOARD "are a little disappointed by the performance in the <%s - scoreline eg 2-2> friendly draw against {}<%s - Club eg Torino>{}."},
    {{0x0488, 0x0688}, BOARD "are delighted with the performance against {}<%s - Club eg Torino>{} in the {}<%s - Competition eg Premier League>{}.",
     BOARD "are delighted with the performance during the <%s - scoreline eg 2-1> draw with {}<%s - Club eg Torino>{}."},
    {{0x0808, 0x0A08}, BOARD "are absolutely delighted with the magnificent <%s - scoreline eg 2-1> {}<%s - Competition eg Premier League>{} victory over {}<%s - Club eg Torino>{}.",
     nullptr},
    {{0x0810, 0x0A10}, BOARD "are pleased with the <%s - scoreline eg 2-1> {}<%s - Competition eg Premier League>{} win against {}<%s - Club eg Torino>{}.",
     nullptr},
    {{0x0820, 0x0A20}, BOARD "are delighted with the excellent <%s - scoreline eg 2-1> {}<%s - Competition eg Premier League>{} victory over {}<%s - Club eg Torino>{}.",
     nullptr},
    {{0x0848, 0x0A48}, BOARD "are absolutely delighted with the magnificent <%s - scoreline eg 2-1> derby victory over {}<%s - Club eg Torino>{} in the {}<%s - Competition eg Premier League>{}.",
     BOARD "are absolutely delighted with the magnificent <%s - scoreline eg 2-1> derby victory over {}<%s - Club eg Torino>{}."},
    {{0x0850, 0x0A50}, BOARD "are pleased with the <%s - scoreline eg 2-1> derby victory over {}<%s - Club eg Torino>{} in the {}<%s - Competition eg Premier League>{}.",
     BOARD "are pleased with the <%s - scoreline eg 2-1> derby victory over {}<%s - Club eg Torino>{}."},
    {{0x0860, 0x0A60}, BOARD "are delighted with the excellent <%s - scoreline eg 2-1> derby victory over {}<%s - Club eg Torino>{} in the {}<%s - Competition eg Premier League>{}.",
     BOARD "are delighted with the excellent <%s - scoreline eg 2-1> derby victory over {}<%s - Club eg Torino>{}."},
    {{0x0888, 0x0A88}, BOARD "are absolutely delighted with the magnificent <%s - scoreline eg 2-1> victory over {}<%s - Club eg Torino>{} in the {}<%s - Competition eg Premier League>{}.",
     BOARD "are absolutely delighted with the magnificent <%s - scoreline eg 2-1> victory over {}<%s - Club eg Torino>{}."},
    {{0x0890, 0x0A90}, BOARD "are pleased with the <%s - scoreline eg 2-1> victory over {}<%s - Club eg Torino>{} in the {}<%s - Competition eg Premier League>{}.",
     BOARD "are pleased with the <%s - scoreline eg 2-1> friendly victory over {}<%s - Club eg Torino>{}."},
    {{0x08A0, 0x0AA0}, BOARD "are delighted with the excellent <%s - scoreline eg 2-1> victory over {}<%s - Club eg Torino>{} in the {}<%s - Competition eg Premier League>{}.",
     BOARD "are delighted with the excellent <%s - scoreline eg 2-1> victory over {}<%s - Club eg Torino>{}."},
    {{0x0948}, BOARD "are pleased with the magnificent <%s - scoreline eg 2-1> derby victory over {}<%s - Club eg Torino>{} despite the two-legged exit from the {}<%s - Competition eg Premier League>{}.",
     nullptr},
    {{0x0988}, BOARD "are pleased with the magnificent <%s - scoreline eg 2-1> victory over {}<%s - Club eg Torino>{} despite the two legged exit from the {}<%s - Competition eg Premier League>{}.",
     nullptr},
    {{0x1001, 0x1101}, BOARD "are upset at the manner of our <%s - scoreline eg 2-1> defeat against {}<%s - Club eg Torino>{} in the {}<%s - Competition eg Premier League>{}.",
     BOARD "are upset at the manner of our <%s - scoreline eg 2-1> defeat against {}<%s - Club eg Torino>{} in today's friendly."},
    {{0x1002, 0x1102}, BOARD "are unhappy with the performance shown in the <%s - scoreline eg 2-1> {}<%s - Competition eg Premier League>{} defeat against {}<%s - Club eg Torino>{}.",
     nullptr},
    {{0x1008}, BOARD "recognise the excellent team performance shown in losing <%s - scoreline eg 2-1> to {}<%s - Club eg Torino>{} in the {}<%s - Competition eg Premier League>{}.",
     BOARD "recognise the excellent team performance despite losing <%s - scoreline eg 2-1> to {}<%s - Club eg Torino>{} in today's friendly match."},
    {{0x1020, 0x1120}, BOARD "recognise the valiant team performance shown in losing <%s - scoreline eg 2-1> to {}<%s - Club eg Torino>{} in the {}<%s - Competition eg Premier League>{}.",
     BOARD "recognise the valiant team performance despite losing <%s - scoreline eg 2-1> to {}<%s - Club eg Torino>{} in today's friendly."},
    {{0x1041, 0x1141}, BOARD "are disgusted at the manner of our shambolic <%s - scoreline eg 2-1> derby defeat against {}<%s - Club eg Torino>{} in the {}<%s - Competition eg Premier League>{}.",
     BOARD "are disgusted at the manner of our lame <%s - scoreline eg 2-1> derby defeat at the hands of {}<%s - Club eg Torino>{} in today's friendly."},
    {{0x1042, 0x1142}, BOARD "are very unhappy with the performance in losing the derby <%s - scoreline eg 2-1> against {}<%s - Club eg Torino>{} in the {}<%s - Competition eg Premier League>{}.",
     BOARD "are very unhappy with the performance in losing the friendly derby <%s - scoreline eg 2-1> loss to rivals {}<%s - Club eg Torino>{} in today's friendly."},
    {{0x1044, 0x1144}, BOARD "are unhappy with the performance in losing the derby <%s - scoreline eg 2-1> against {}<%s - Club eg Torino>{} in the {}<%s - Competition eg Premier League>{}.",
     BOARD "are unhappy with the performance in losing the derby <%s - scoreline eg 2-1> against rivals {}<%s - Club eg Torino>{}."},
    {{0x1048, 0x1148}, BOARD "recognise the excellent team performance despite losing the derby <%s - scoreline eg 2-1> against {}<%s - Club eg Torino>{} in the {}<%s - Competition eg Premier League>{}.",
     BOARD "recognise the excellent team performance despite losing <%s - scoreline eg 2-1> against {}<%s - Club eg Torino>{}."},
    {{0x1060, 0x1160}, BOARD "recognise the fine team performance despite losing the derby <%s - scoreline eg 2-1> against {}<%s - Club eg Torino>{} in the {}<%s - Competition eg Premier League>{}.",
     BOARD "recognise the fine team performance despite losing the friendly derby <%s - scoreline eg 2-1> against rivals {}<%s - Club eg Torino>{}."},
    {{0x1081, 0x1181}, BOARD "are furious at the manner of our <%s - scoreline eg 2-1> capitulation against {}<%s - Club eg Torino>{} in the {}<%s - Competition eg Premier League>{}.",
     BOARD "are furious at the manner of our <%s - scoreline eg 2-1> capitulation against rivals {}<%s - Club eg Torino>{} in today's friendly."},
    {{0x1082, 0x1182}, BOARD "are very unhappy with the performance in losing <%s - scoreline eg 2-1> to rivals {}<%s - Club eg Torino>{} in the {}<%s - Competition eg Premier League>{}.",
     BOARD "are very unhappy with the performance in losing <%s - scoreline eg 2-1> loss at the hands of rivals {}<%s - Club eg Torino>{} in today's friendly."},
    {{0x1084, 0x1184}, BOARD "are unhappy with the performance in losing <%s - scoreline eg 2-1> to rivals {}<%s - Club eg Torino>{} in the {}<%s - Competition eg Premier League>{}.",
     BOARD "are unhappy with the performance in losing <%s - scoreline eg 2-1> to rivals {}<%s - Club eg Torino>{} in today's friendly."},
    {{0x1088, 0x1188}, BOARD "recognise the excellent team performance despite losing <%s - scoreline eg 2-1> to great rivals {}<%s - Club eg Torino>{} in the {}<%s - Competition eg Premier League>{}.",
     BOARD "recognise the excellent team performance despite losing <%s - scoreline eg 2-1> against rivals {}<%s - Club eg Torino>{}."},
    {{0x10A0, 0x11A0}, BOARD "recognise the fine team performance despite losing <%s - scoreline eg 2-1> to great rivals {}<%s - Club eg Torino>{} in the {}<%s - Competition eg Premier League>{}.",
     BOARD "recognise the fine team performance despite losing <%s - scoreline eg 2-1> against rivals {}<%s - Club eg Torino>{}."},
    {{0x1208}, BOARD "are delighted to have beaten {}<%s - Club eg Torino>{} over two legs in the {}<%s - Competition eg Premier League>{}.",
     nullptr},
    {{0x1220}, BOARD "are pleased with the two-legged win over {}<%s - Club eg Torino>{} in the {}<%s - Competition eg Premier League>{}.",
     nullptr},
    {{0x1248}, BOARD "are delighted with the excellent team performance shown in beating derby rivals {}<%s - Club eg Torino>{} over two legs in the {}<%s - Competition eg Premier League>{}.",
     nullptr},
    {{0x1260}, BOARD "are pleased with the two-legged derby victory over {}<%s - Club eg Torino>{} in the {}<%s - Competition eg Premier League>{}.",
     nullptr},
    {{0x1288}, BOARD "are delighted with the excellent team performance shown in beating {}<%s - Club eg Torino>{} over two legs in the {}<%s - Competition eg Premier League>{}.",
     nullptr},
    {{0x12A0}, BOARD "are pleased with the two-legged derby victory over rivals {}<%s - Club eg Torino>{} in the {}<%s - Competition eg Premier League>{}.",
     nullptr},
};

constexpr const char* DEFAULT_WIN =
    BOARD "are satisfied by the team's effort during the <%s - score eg 2-1> win against {}<%s - Club eg Torino>{} in "
          "the {}<%s - Competition eg Premier League>{}.";
constexpr const char* DEFAULT_DRAW =
    BOARD "are satisfied by the team's effort during the <%s - score eg 2-2> draw with {}<%s - Club eg Torino>{} in "
          "the {}<%s - Competition eg Premier League>{}.";
constexpr const char* DEFAULT_DEFEAT =
    BOARD "are satisfied by the team's effort despite our <%s - score eg 2-1> defeat against {}<%s - Club eg "
          "Torino>{} in the {}<%s - Competition eg Premier League>{}.";

const REACTION_ROW* row_of(uint16_t word) {
  for (const REACTION_ROW& row : REACTIONS)
    for (uint16_t w : row.words)
      if (w != 0 && w == word) return &row;
  return nullptr;
}

// The values of a reaction template in the order its placeholders stand: the board, the score,
// the opponent and the competition, each with the directives around it.
void fill_reaction(char* out, const char* key, const ARG& board, const ARG& score, const ARG& club, const ARG& comp) {
  ARG args[6];
  int n = 0;
  for (const char* at = std::strstr(key, "<%"); at && n < 6; at = std::strstr(at + 2, "<%")) {
    const char* end = std::strchr(at, '>');
    const std::string what(at, end ? static_cast<size_t>(end - at) : std::strlen(at));
    ARG a = what.find("Board string") != std::string::npos ? board
            : what.find("Club") != std::string::npos       ? club
            : what.find("Competition") != std::string::npos ? comp
                                                            : score;
    a.directives = (at - key >= 2 && at[-2] == '{' && at[-1] == '}') + (end && end[1] == '{');
    args[n++] = a;
  }
  jobs_news::fill_args(out, key, args, n);
}

struct NAMES {
  char board[TEXT_SIZE] = "";
  int board_grammar = GRAMMAR_PLAIN;
  TEXT_NAME opponent;
  TEXT_NAME comp;
};

void board_string(const CLUB* club, NAMES& names) {
  if (club_is_national_side(club)) {
    char adjective[101] = "";
    if (club->nation) nation_adjective(club->nation, adjective, sizeof adjective, 9);
    lang_format(names.board, TEXT_SIZE, "The {}<%s - nationality eg French>{} Football Association", GRAMMAR_PLAIN,
                GRAMMAR_PLAIN, adjective);
  } else {
    const TEXT_NAME name = club_text_name(const_cast<CLUB*>(club), true);
    lang_format(names.board, TEXT_SIZE, "The {}<%s - club name eg Juventus>{} board of directors", name.grammar,
                name.grammar, name.text);
  }
}

// The league run sentence, or null.
const char* run_sentence(const CLUB* club, const VERDICT_DETAILS& d) {
  const int X = d.expected, P = d.place, B = d.best;
  const MANAGER_CLUB_RECORD* r = current_manager_manager ? current_manager_manager->record(club) : nullptr;
  const uint16_t e = r ? r->expectations : 0;
  if (d.run == 2) return X - 4 < P && P <= X ? "We are very impressed with the way that the team is performing at the moment." : nullptr;
  if (d.run != -2 || X < B) return nullptr;
  if (P > X + 4) return "If this losing run isn't turned around soon we may have to look for a new manager.";
  if (P < X - 4) {
    LEAGUE* league = jobs::division_league(club);
    if (!club->division) return nullptr;
    if ((e & EXPECT_RELEGATION_BATTLE) && league && league->has_relegation() &&
        P > static_cast<int8_t>(league->team_count) - league->relegated_places)
      return "We are in danger of getting relegated unless results improve soon.";
    return "We are in danger of losing our good league position unless results improve soon.";
  }
  if (P <= X + 2) return nullptr;
  if (e & EXPECT_CONTINENTAL) return "We are worried that this run of defeats will deny us the chance to achieve European qualification.";
  if (e & EXPECT_TITLE) return "We are worried that this run of defeats will deny us the chance to win the championship.";
  if (e & EXPECT_PROMOTION) return "We are worried that this run of defeats will deny us the chance to achieve promotion.";
  if (e & EXPECT_PLAY_OFFS) return "We are worried that this run of defeats will deny us the chance to reach the play-offs.";
  if (e & EXPECT_RESPECTABLE) return "We are worried that this run of defeats will deny us the chance to achieve mid-table safety.";
  if (e & EXPECT_RELEGATION_BATTLE) return "We are worried that this run of defeats will cause us to be relegated.";
  return "We are worried that this run of defeats is jeopardising our previously comfortable league position.";
}

STAFF* staff_of(int32_t id) { return id >= 0 && id < db_staff_count ? &db_staff[id] : nullptr; }

bool contracted_to(const STAFF* p, const CLUB* club) {
  const STAFF_CONTRACT* k = current_contract_manager ? current_contract_manager->get_contract(p) : nullptr;
  return k && k->club_id == club->id;
}

}  // namespace

int jobs_player_match_verdict(const STAFF* person, int32_t match) {
  if (!person || !match_stats_data || match < 0) return 0;
  MATCH_RECORD record;
  if (!match_stats_data->read_match(match, &record)) return 0;
  for (const MATCH_RECORD_TEAM& team : record.teams)
    for (int i = 0; i < MATCH_RECORD_STARTERS; ++i) {
      const MATCH_RECORD_PLAYER& p = team.players[i];
      const int32_t id = p.staff_id;
      if (id != person->id) continue;
      const int rating = p.rating;
      return rating < 7 ? -1 : rating == 7 ? 0 : 1;
    }
  return 0;
}

void jobs_player_assessment_text(const VERDICT_DETAILS& d, char* out) {
  out[0] = 0;
  const STAFF* p = staff_of(d.ids[0]);
  if (d.won || !p) return;
  char name[200] = "";
  staff_name(p, name, sizeof name, NAME_STYLE_FULL);
  static constexpr const char* LINES[] = {
      "We believe that the inadequate performance of <%s - Staff Name>{} was one of the reasons for this loss.",
      "We feel that the poor performance of <%s - Staff Name>{} was one of the reasons for this loss.",
      "This match justified our view that <%s - Staff Name>{} shouldn't be in the squad.",
      "We blame <%s - Staff Name>{s} lack of effort for contributing to this loss."};
  lang_format(out, TEXT_SIZE, LINES[d.variant & 3], GRAMMAR_PLAIN, name);
}

int jobs_derby_reaction_text(const CLUB* club, const CLUB* opponent, CLUB_COMP* comp, uint16_t word,
                             const char* scoreline, const VERDICT_DETAILS& d, char* out) {
  out[0] = 0;
  if (!club || !opponent || !comp) return 0;
  NAMES names;
  board_string(club, names);
  names.opponent = club_text_name(const_cast<CLUB*>(opponent), true);
  names.comp = comp_text_name(comp, true);
  const ARG board = jobs_news::plain(names.board), score = jobs_news::plain(scoreline);
  const ARG opp = jobs_news::arg(names.opponent), competition = jobs_news::arg(names.comp);
  const REACTION_ROW* row = row_of(word);
  if (!row) {
    const char* key = (word & REACTION_WON) ? DEFAULT_WIN : (word & REACTION_DRAWN) ? DEFAULT_DRAW : DEFAULT_DEFEAT;
    fill_reaction(out, key, board, score, opp, competition);
    return 0;
  }
  const bool friendly = FRIENDLY::is_friendly_comp(comp);
  fill_reaction(out, friendly && row->friendly ? row->friendly : row->competition, board, score, opp, competition);
  char second[TEXT_SIZE] = "";
  const char* run = d.league ? run_sentence(club, d) : nullptr;
  if (run) lang_format(second, TEXT_SIZE, run);
  else if (word & (REACTION_WON | REACTION_LOST)) {
    VERDICT_DETAILS blame = d;
    blame.won = (word & REACTION_WON) ? 1 : 0;
    jobs_player_assessment_text(blame, second);
  }
  if (second[0]) {
    char main[TEXT_SIZE];
    std::memcpy(main, out, TEXT_SIZE);
    lang_format(out, TEXT_SIZE, "%s\n\n%s", main, second);
  }
  return 1;
}

int MANAGER_MANAGER::assess_derby_players(const FIXTURE* fixture, CLUB* club, int32_t match, int won,
                                          VERDICT_DETAILS* d) {
  for (int32_t& id : d->ids) id = -1;
  STAFF* chair = jobs::chairman(club);
  if (!club || !chair || club_is_national_side(club)) return 0;
  if (utils_random_margin(chair->non_player->interference, 10) < 0) return 0;
  d->run = d->expected = d->place = d->best = d->league = 0;
  if (fixture && fixture->comp && fixture->comp == club->division) {
    d->league = 1;
    const COMP_CLUB_STATS* s = jobs::division_stats(club);
    const MANAGER_CLUB_RECORD* r = record(club);
    if (s && r && s->games > 8) {
      d->best = s->progress[1];
      d->place = s->progress[0];
      d->expected = static_cast<int8_t>(r->expected_position & 0xFF);
      const RECORD_RUN_ENTRY wins = s->won_run, defeats = s->lost_run;
      d->run = wins.length == 2 ? 2 : defeats.length == 2 ? -2 : 0;
    }
  }
  STAFF* list[3] = {};
  uint8_t count = 0;
  if (won) staff_favoured_staff_list(chair, list, &count);
  else staff_disliked_staff_list(chair, list, &count);
  int kept = 0;
  for (int i = 0; i < count && i < 3; ++i) {
    STAFF* p = list[i];
    if (!p || !p->player || p->club_job != 11 || !contracted_to(p, club)) continue;
    if (won ? (p->age >= 36 || p->player->current_reputation <= club->reputation - 750)
            : p->player->current_reputation >= club->reputation)
      continue;
    if (jobs_player_match_verdict(p, match) != -1) continue;
    d->ids[kept++] = p->id;
  }
  if (MANAGER_CLUB_RECORD* r = kept ? record(club) : nullptr)
    r->board_confidence = static_cast<int16_t>(r->board_confidence + (won ? 10 : -10) * chair->ambition);
  return kept;
}

void MANAGER_MANAGER::post_derby_reaction(CLUB* club, CLUB* opponent, const FIXTURE* fixture, uint16_t word, int goals,
                                          int opponent_goals, int aggregate, int opponent_aggregate) {
  if (!club || !opponent || !fixture || !fixture->comp || !news_store) return;
  NEWS_ITEM item(NEWS_BOARD_VERDICT);
  item.parameters[0] = word;
  item.parameters[1] = club->id;
  item.parameters[2] = opponent->id;
  item.parameters[3] = goals;
  item.parameters[4] = opponent_goals;
  item.parameters[5] = aggregate;
  item.parameters[6] = opponent_aggregate;
  item.parameters[7] = fixture->match_number;
  const int won = goals > opponent_goals ? 1 : 0;
  VERDICT_DETAILS d;
  assess_derby_players(fixture, club, fixture->match_number, won, &d);
  for (int i = 0; i < 3; ++i) item.parameters[8 + i] = d.ids[i];
  item.parameters[11] = utils_random(4);
  item.parameters[12] = won;
  item.parameters[13] = d.run;
  item.parameters[14] = static_cast<int8_t>(d.expected);
  item.parameters[15] = d.place;
  item.parameters[16] = d.best;
  item.parameters[17] = d.league;
  RESULT_REF ref;
  if (record_fill_result(fixture, club, &ref)) {
    uint8_t cursor = 18;
    record_pack_result(&ref, &item, &cursor);
  }
  news_store->post_to_club(&item, club);
}

namespace {

const char* headline_key(uint16_t word) {
  if (word & REACTION_DERBY) {
    if (word & REACTION_GRADE_8) return "Board delighted at derby showing";
    if (word & REACTION_GRADE_20) return "Board happy at derby display";
    if (word & REACTION_GRADE_1) return "Board furious at derby display";
    if (word & REACTION_GRADE_2) return "Board unhappy with derby display";
    return "Board reaction to derby match";
  }
  if (word & REACTION_GRADE_8) return "Board delighted after {}<%s - Club Name (eg. Liverpool)>{} game";
  if (word & REACTION_GRADE_20) return "{}<%s - Club Name (eg. Liverpool)>{} match pleases board";
  if (word & REACTION_GRADE_1) return "Board fury at {}<%s - Club Name (eg. Everton)>{} performance";
  if ((word & REACTION_GRADE_2) && (word & REACTION_LOST)) return "Board unhappy after {}<%s - Club Name (eg. Liverpool)>{} defeat";
  return "Board reaction to {}<%s - Club Name (eg. Liverpool)>{} game";
}

int verdict_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  CLUB* club = jobs_news::club_param(item, 1);
  CLUB* opponent = jobs_news::club_param(item, 2);
  if (!club || !opponent) return 0;
  const auto word = static_cast<uint16_t>(item.parameters[0]);
  char text[TEXT_SIZE];
  TEXT_NAME own = club_text_name(club, false), other = club_text_name(opponent, false);
  if (!full) {
    const bool fury = !(word & REACTION_DERBY) && !(word & REACTION_GRADE_8) && !(word & REACTION_GRADE_20) &&
                      (word & REACTION_GRADE_1);
    jobs_news::fill(text, headline_key(word), {jobs_news::arg(fury ? own : other)});
    return jobs_news::finish(out, text, {&own, &other}, {}, 0);
  }
  RESULT_REF ref;
  uint8_t cursor = 18;
  record_unpack_result(&item, &cursor, &ref);
  CLUB_COMP* comp = comp_text_comp(ref.comp_id);
  const int goals = item.parameters[3], against = item.parameters[4];
  char score[40];
  lang_format(score, "<%d - goals>-<%d - opp goals>", goals > against ? goals : against, goals > against ? against : goals);
  VERDICT_DETAILS d;
  for (int i = 0; i < 3; ++i) d.ids[i] = item.parameters[8 + i];
  d.variant = item.parameters[11];
  d.won = item.parameters[12];
  d.run = item.parameters[13];
  d.expected = static_cast<int8_t>(item.parameters[14]);
  d.place = item.parameters[15];
  d.best = item.parameters[16];
  d.league = item.parameters[17];
  jobs_derby_reaction_text(club, opponent, comp, word, score, d, text);
  own = club_text_name(club, true);
  other = club_text_name(opponent, true);
  TEXT_NAME comp_name;
  if (comp) comp_name = comp_text_name(comp, true);
  out.set_text(text);
  comp_text_add_links(&out, {&own, &other});
  if (comp) comp_text_add_links(&out, {&comp_name});
  for (int32_t id : d.ids)
    if (STAFF* p = staff_of(id)) {
      char name[200] = "";
      staff_name(p, name, sizeof name, NAME_STYLE_FULL);
      out.add_link(name, LINK_PLAYER, p);
    }
  if (match_stats_data && match_stats_data->match_is_fixture(item.parameters[7], club->id, opponent->id, ref.date.day,
                                                             ref.date.year))
    out.add_link(score, LINK_MATCH, reinterpret_cast<void*>(static_cast<intptr_t>(item.parameters[7])));
  return 1;
}

}  // namespace

void jobs_register_verdict_texts() { news_set_text_builder(NEWS_BOARD_VERDICT, verdict_text); }
