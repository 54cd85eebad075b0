// The prize money, TV money and refused promotion news of every competition, and the texts of
// those items and of the fate news.
#include "code/comp/comp_news.h"

#include "code/club/cash.h"
#include "code/comp/comp.h"
#include "code/comp/comp_names.h"
#include "code/comp/comp_stats.h"
#include "code/comp/comp_table.h"
#include "code/comp/comp_text_names.h"
#include "code/comp/fixture.h"
#include "code/comp/key_nation.h"
#include "code/database/db_world_records.h"
#include "code/database/record_utils.h"
#include "code/news/news.h"
#include "code/news/news_text.h"
#include "framework/comp_text.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/utils_text.h"

namespace {

constexpr int TEXT_SIZE = 2000;
constexpr int CASH_SIZE = 50;
constexpr int PRIZE_NEWS_REPUTATION_FACTOR = 50;

bool club_won(const FIXTURE* fixture, const CLUB* club) {
  bool home = club->id == fixture->home_id;
  if ((home ? fixture->home_outcome : fixture->away_outcome) != 0) return true;
  uint8_t own = home ? fixture->home_aggregate : fixture->away_aggregate;
  uint8_t other = home ? fixture->away_aggregate : fixture->home_aggregate;
  if (own != 255 && other != 255 && own > other) return true;
  RESULT_REF result;
  bool played = fixture->home_goals < FIXTURE_ABANDONED;
  return played && record_fill_result(fixture, club, &result) && result.goals_for > result.goals_against;
}

struct MONEY {
  static constexpr int FLAGS = CASH_FULL_FORM | CASH_COARSE_STEPS;
  char text[CASH_SIZE];
  explicit MONEY(int32_t amount) { cash_format(text, CASH_SIZE, cash_convert(amount, FLAGS), FLAGS); }
};

// ---- Texts ----

// The running competition of parameter 1 writes the text. A club's fate (12) without it is an
// error; a tie's fate (16) of a competition that has ended simply has no text.
int fate_news_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  COMP* comp = comp_table_get(item.get_parameter(1));
  if (!comp) {
    if (item.type_id != NEWS_TIE_FATE) ERROR_REPORT();
    return 0;
  }
  return comp->fate_text(item, full, &out);
}

// The full text of prize money: what it was awarded for.
void prize_full_text(const NEWS_ITEM& item, const TEXT_NAME& club, const char* cash, COMP_TEXT& out) {
  char text[TEXT_SIZE];
  CLUB_COMP* record = comp_text_comp(item.get_parameter(0));
  TEXT_NAME comp = comp_text_name(record, true);
  int position = item.get_parameter(3) & 0xFF;
  auto round_code = static_cast<int16_t>(item.get_parameter(4));
  int reason = item.get_parameter(7) & 0xFF;
  TEXT_NAME opponent = club_text_name(comp_text_club(item.get_parameter(5)), true);
  int8_t g = club.grammar, c = comp.grammar, o = opponent.grammar;
  if (position > 0) {
    lang_format(text,
                "{}<%s - Club Name(e.g.Falkirk)>{} have been awarded <%s - Cash(e.g.10,000,000)> for finishing "
                "<%s - Position(e.g.3rd)> in the {}<%s - Competition Name(e.g.Scottish Premier Division)>{}.",
                g, g, c, c, club.text, cash, utils_ordinal_text(static_cast<uint32_t>(position), 0), comp.text);
  } else if (round_code != 0) {
    TEXT_NAME round = comp_text_name(record, true);
    comp_full_name(record, 0, round_code, COMP_NAME_LONG, round.text, sizeof round.text);
    round.grammar = comp_name_grammar(record, 0, round_code, 1);
    lang_format(text,
                "{}<%s - Club Name(e.g.Falkirk)>{} have been awarded <%s - Cash(e.g.10,000,000)> for qualifying for "
                "the {}<%s - Round Name(e.g.European Cup Quarter Finals)>{}.",
                g, g, round.grammar, round.grammar, club.text, cash, round.text);
    comp = round;
  } else if (reason == PRIZE_FOR_WINNING) {
    lang_format(text,
                "{}<%s - Club Name 1(e.g.Falkirk)>{} have been awarded <%s - Cash(e.g.10,000,000)> for winning the "
                "{}<%s - Competition Name(e.g.Scottish Premier Division)>{}.",
                g, g, c, c, club.text, cash, comp.text);
  } else if (reason == PRIZE_FOR_RUNNERS_UP) {
    lang_format(text,
                "{}<%s - Club Name 1(e.g.Falkirk)>{} have been awarded <%s - Cash(e.g.10,000,000)> for being "
                "runners-up in the {}<%s - Competition Name(e.g.Scottish Premier Division)>{}.",
                g, g, c, c, club.text, cash, comp.text);
  } else if (opponent.record) {
    const char* won = "{}<%s - Club Name 1(e.g.Falkirk)>{} have been awarded <%s - Cash(e.g.10,000,000)> for their win "
                      "against {}<%s - Club Name 2(e.g.Hearts)>{} in the {}<%s - Competition Name(e.g.Scottish "
                      "Premier Division)>{}.";
    const char* drew = "{}<%s - Club Name 1(e.g.Falkirk)>{} have been awarded <%s - Cash(e.g.10,000,000)> for their "
                       "draw against {}<%s - Club Name 2(e.g.Hearts)>{} in the {}<%s - Competition Name(e.g.Scottish "
                       "Premier Division)>{}.";
    lang_format(text, item.get_parameter(6) ? won : drew, g, g, o, o, c, c, club.text, cash, opponent.text, comp.text);
  } else {
    return;  // nothing to say it was for
  }
  comp_text_set(&out, text, &club, &comp, &opponent);
}

// The club and the amount of a money item, each taken from its parameter; valid() is false (error
// box) without the club.
struct MONEY_NEWS {
  TEXT_NAME club;
  MONEY cash;
  MONEY_NEWS(const NEWS_ITEM& item, int club_parameter, int amount_parameter, int full)
      : club(club_text_name(comp_text_club(item.get_parameter(static_cast<int8_t>(club_parameter))), full != 0)),
        cash(item.get_parameter(static_cast<int8_t>(amount_parameter))) {}
  bool valid() const {
    if (!club.record) ERROR_REPORT();
    return club.record != nullptr;
  }
  // The headline: the club and the amount.
  int headline(const char* words, COMP_TEXT& out) const {
    char text[TEXT_SIZE];
    lang_format(text, words, club.grammar, club.grammar, club.text, cash.text);
    comp_text_set(&out, text, &club);
    return 1;
  }
};

int prize_news_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  MONEY_NEWS money(item, 2, 1, full);
  if (!money.valid()) return 0;
  if (!full) return money.headline("{}<%s - Club Name(e.g.Falkirk)>{} awarded <%s - Cash(e.g.\xA3" "10,000,000)>", out);  // £
  prize_full_text(item, money.club, money.cash.text, out);
  return 1;
}

int tv_money_news_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  MONEY_NEWS money(item, 0, 2, full);
  if (!money.valid()) return 0;
  if (!full) return money.headline("{}<%s - Club Name(e.g.Falkirk)>{} given <%s - Cash(e.g.\xA3" "10,000,000)>", out);  // £
  const TEXT_NAME& name = money.club;
  char text[TEXT_SIZE];
  TEXT_NAME comp = comp_text_name(comp_text_comp(item.get_parameter(1)), true);
  char season[20];
  key_nation_season_text(item.get_parameter(3), static_cast<CLUB*>(name.record), season, sizeof season);
  lang_format(text,
              "{}<%s - Club Name(e.g.Falkirk)>{} have received <%s - Cash(e.g.10,000,000)> for {}<%s - "
              "Competition(e.g.Premier Division)>{} TV rights for the <%s - year string(e.g.1998, 1998/99)> season.",
              name.grammar, name.grammar, comp.grammar, comp.grammar, name.text, money.cash.text, comp.text, season);
  comp_text_set(&out, text, &name, &comp);
  return 1;
}

int promotion_refused_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  TEXT_NAME club = club_text_name(comp_text_club(item.get_parameter(1)), full != 0);
  TEXT_NAME comp = comp_text_name(comp_text_comp(item.get_parameter(0)), full != 0);
  TEXT_NAME other_club = club_text_name(comp_text_club(item.get_parameter(2)), true);
  TEXT_NAME other_comp = comp_text_name(comp_text_comp(item.get_parameter(3)), true);
  if (!club.record) {
    ERROR_REPORT();
    return 0;
  }
  int8_t g = club.grammar, c = comp.grammar;
  char text[TEXT_SIZE];
  int reason = item.get_parameter(4);
  if (reason == REFUSED_FIRST_TEAM_RELEGATED && full) {
    lang_format(text,
                "{}<%s - Club 1(e.g.Barcelona B)>{} have been relegated from the {}<%s - Competition 1(e.g.Spanish "
                "Second Division)>{} due to {}<%s - Club 2(e.g.Barcelona)>{} being relegated from the {}<%s - "
                "Competition 2(e.g.First Division)>{}.",
                g, g, c, c, other_club.grammar, other_club.grammar, other_comp.grammar, other_comp.grammar, club.text,
                comp.text, other_club.text, other_comp.text);
  } else if (reason == REFUSED_FIRST_TEAM_RELEGATED) {
    lang_format(text,
                "{}<%s - Club(e.g.Barcelona B)>{} relegated from {}<%s - Competition(e.g.Spanish Second "
                "Division)>{}",
                g, g, c, c, club.text, comp.text);
  } else if (reason == REFUSED_STADIUM && full) {
    lang_format(text,
                "The promotion of {}<%s - Club 1(e.g.Kingstonian)>{} to the {}<%s - Competition(e.g.English Third "
                "Division)>{} has been cancelled their stadium does not meet the required capacity.",
                g, g, c, c, club.text, comp.text);
  } else if (reason == REFUSED_STADIUM) {
    lang_format(text, "{}<%s - Club(e.g.Kingstonian)>{} not promoted", g, g, club.text);
  } else {
    return 1;  // no text for another reason
  }
  comp_text_set(&out, text, &club, &comp, &other_club, &other_comp);
  return 1;
}

}  // namespace

int comp_prize_news(COMP* comp, CLUB* club, int32_t amount, uint8_t position, int16_t round_code,
                    const FIXTURE* fixture, uint8_t reason) {
  if (!comp || !club || !news_store) return 0;
  if (!NEWS::club_gets_news(club) || amount < PRIZE_NEWS_REPUTATION_FACTOR * club->reputation) return 0;
  NEWS_ITEM item(NEWS_PRIZE_MONEY);
  item.set_parameter(0, comp->comp_id());
  item.set_parameter(1, amount);
  item.set_parameter(2, club->id);
  item.set_parameter(3, position);
  item.set_parameter(4, round_code);
  int32_t other = -1;
  if (fixture) other = club->id == fixture->home_id ? fixture->away_id : fixture->home_id;
  item.set_parameter(5, other);
  item.set_parameter(6, fixture && club_won(fixture, club) ? 1 : 0);
  item.set_parameter(7, reason);
  return news_store->post_to_club(&item, club);
}

int comp_tv_money_news(COMP* comp, CLUB* club, int32_t amount) {
  if (!comp || !club || !news_store || !NEWS::club_gets_news(club)) return 0;
  NEWS_ITEM item(NEWS_TV_MONEY);
  item.set_parameter(0, club->id);
  item.set_parameter(1, comp->comp_id());
  item.set_parameter(2, amount);
  item.set_parameter(3, comp->season);
  return news_store->post_to_club(&item, club);
}

int comp_promotion_refused_news(COMP* comp, COMP* other_comp, CLUB* club, CLUB* other_club, uint8_t reason) {
  return comp_promotion_refused_news_of(comp ? comp->comp_record : nullptr, other_comp ? other_comp->comp_record : nullptr,
                                        club, other_club, reason);
}

int comp_promotion_refused_news_of(CLUB_COMP* record, CLUB_COMP* other_record, CLUB* club, CLUB* other_club,
                                   uint8_t reason) {
  if (!club) {
    ERROR_REPORT();
    return 0;
  }
  if (!record || !news_store) return 0;
  NEWS_ITEM item(NEWS_PROMOTION_REFUSED);
  item.set_parameter(0, record->id);
  item.set_parameter(1, club->id);
  item.set_parameter(2, other_club ? other_club->id : -1);
  item.set_parameter(3, other_record ? other_record->id : -1);
  item.set_parameter(4, reason);
  news_store->post_to_competition(&item, record);
  if (other_record) news_store->post_to_competition(&item, other_record);
  return 1;
}

void comp_news_register_texts() {
  news_set_text_builder(NEWS_COMP_FATE, fate_news_text);
  news_set_text_builder(NEWS_TIE_FATE, fate_news_text);
  news_set_text_builder(NEWS_PRIZE_MONEY, prize_news_text);
  news_set_text_builder(NEWS_TV_MONEY, tv_money_news_text);
  news_set_text_builder(NEWS_PROMOTION_REFUSED, promotion_refused_text);
  comp_record_news_register_text();
}
