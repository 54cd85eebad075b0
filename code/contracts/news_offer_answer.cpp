// The words of a person's answer to a contract or trial offer (news 3000): accepted, rejected or
// open to talks, the deal's length and worth, the reasons he gave and the reader's view of it.
//   3000  0-3 the person, 4 the club, 5 the answer, 6-7 the end date, 8-9 the deal, 10 the
//         contract type, 11 a staff job, 12 the reason bits, 13-16 the club's manager, 17 the
//         speculation code, 18 the format mark, 19 R, 20 renewal, 21 job, 22 wage, 23 signing
//         fee, 24-25 the start date, 26 career, 27 rebel
#include <cstdint>

#include "code/contracts/news_words.h"
#include "code/database/db_people_records.h"
#include "code/news/news_item.h"
#include "code/news/news_text.h"
#include "framework/comp_text.h"
#include "framework/message_box.h"

using namespace transfer_news;
using contract_news::REASONS_SIZE;

namespace {

constexpr int32_t OFFER_ANSWER_NEWS = 3000;
constexpr int32_t FORMAT_MARK = 270569;
constexpr int32_t TRIAL = 5;
constexpr int32_t PLAYER_JOB = 11;
constexpr int32_t SOON = 999;        // his contract ends within three months
constexpr int32_t THIS_YEAR = 1000;  // within a year
constexpr int32_t WANTS_AWAY = 0x04;
constexpr int32_t LOVES_CLUB = 0x08;
constexpr int32_t ADMIRES_MANAGER = 0x40;
constexpr int32_t DISLIKES_MANAGER = 0x100;
constexpr int64_t MILLION = 1000000;

// The deal as the cells give it: its length in days and years, its worth rounded for the press.
struct DEAL {
  int32_t days = 0;
  int32_t years = 0;
  int64_t value = 0;
};

DEAL deal_of(const NEWS_ITEM& item) {
  DEAL d;
  const int64_t days = (int64_t{item.parameters[7]} - item.parameters[25]) * 365 + item.parameters[6] - item.parameters[24];
  d.days = static_cast<int32_t>(days);
  d.years = static_cast<int32_t>(static_cast<double>(days) * 0.0027397260273972603 + 0.5);
  int64_t v = int64_t{item.parameters[23]} + (days / 7) * int64_t{item.parameters[22]};
  if (v > 3 * MILLION - 1) v -= v % MILLION;
  else if (v > MILLION) v -= v % (MILLION / 2);
  d.value = v;
  return d;
}

// Everything one reading of the item needs.
struct ANSWER {
  CLUB* club = nullptr;
  TEXT_NAME short_club, long_club;
  PERSON person, short_person, manager;
  bool has_manager = false;
  int32_t answer = 0, type = 0, bits = 0, code = 0, r = 0, id = 0, wage = 0;
  bool older = false, renewal = false, career = false, rebel = false, reader_club = false;
  DEAL deal;
  DATE_WORDS date;
  explicit ANSWER(const NEWS_ITEM& item) : date(item, 6, 7, true) {}
  bool big() const { return deal.value > (int64_t{r} + 1) * MILLION; }
};

bool read_answer(const NEWS_ITEM& item, const STAFF* reader, ANSWER& a) {
  CELLS cells(item);
  a.club = cells.club(4);
  if (!cells.ok()) return false;
  a.short_club = club_name(a.club, false);
  a.long_club = club_name(a.club, true);
  a.person = person_at(item, 0, FULL_STYLE);
  a.short_person = person_at(item, 0, HEADLINE_STYLE);
  a.has_manager = item.parameters[13] >= 0;
  if (a.has_manager) a.manager = person_at(item, 13, FULL_STYLE);
  a.answer = item.parameters[5];
  a.type = item.parameters[10];
  a.bits = item.parameters[12];
  a.code = item.parameters[17];
  a.older = item.parameters[18] != FORMAT_MARK;
  a.r = item.parameters[19];
  a.renewal = item.parameters[20] != 0;
  a.id = item.parameters[0];
  a.wage = item.parameters[22];
  a.career = item.parameters[26] != 0;
  a.rebel = item.parameters[27] != 0;
  a.deal = deal_of(item);
  a.reader_club = reader_club_is(reader, a.club);
  return true;
}

int age_of(int32_t id) {
  const STAFF* s = contract_news::staff_at(id);
  return s ? s->age : 0;
}

// ---- the body ----

void accepted_with_reasons(const ANSWER& a, const contract_news::TWO_REASONS& reasons, WORDS& w) {
  const ARG p = arg(a.person), s = arg(a.short_club), l = arg(a.long_club), n = number_arg(a.deal.years),
            why = arg(reasons.text), date = arg(a.date.text);
  const MONEY m(a.deal.value);
  const ARG v = arg(m.text);
  const bool love_alone = (a.bits & LOVES_CLUB) && reasons.count == 1;
  if (a.career && (a.bits & ADMIRES_MANAGER) && a.has_manager) {
    if (a.big())
      w.first("<%s - Player Name> has signalled his intention to see out his career with {}<%s - Club name>{} by signing a new <%d - years eg 4> year contract worth <%s - contract value eg $1000000>.\n\nHe <%s - reasons for happiness>.",
              {p, s, n, v, why});
    else
      w.first("<%s - Player Name> has signalled his intention to see out his career at {}<%s - Club name>{} by signing a contract that will expire on {}<%s - date>.\n\nHe <%s - reasons for happiness>.",
              {p, s, date, why});
  } else if (a.career) {
    if (a.big() && a.rebel)
      w.first("After some negotiation, <%s - Player Name> has signalled his intention to see out his career with {}<%s - Club name>{} by signing a new <%d - years eg 4> year contract worth <%s - contract value eg $1000000>.",
              {p, s, n, v});
    else if (a.big())
      w.first("<%s - Player Name> has signalled his intention to see out his career with {}<%s - Club name>{} by signing a new <%d - years eg 4> year contract worth <%s - contract value eg $1000000>.",
              {p, s, n, v});
    else
      w.first("<%s - Player Name> has signalled his ambition to see out his career with {}<%s - Club name>{} by signing a contract until {}<%s - date>.",
              {p, s, date});
  } else if (love_alone && a.r == 1) {
    if (a.deal.value <= MILLION && a.renewal)
      w.first("{}<%s - Club name>{s} <%s - Player Name> has put pen to paper on a new <%d - years eg 4> year contract.\n\nHe stated that his love for the club was the main reason behind him signing the new deal.",
              {l, p, n});
    else if (a.deal.value <= MILLION)
      w.first("<%s - Player Name> is delighted to have put pen to paper on a <%d - years eg 4> year deal with {}<%s - Club name>{}.",
              {p, n, l});
    else if (a.renewal && a.rebel)
      w.first("{}<%s - Club name>{s} <%s - Player Name> has ended speculation about his future by putting pen to paper on a lucrative <%d - years eg 4> year contract worth <%s - cash eg $1000000>.\n\n<%s - Player Name> stated that his love for the club was the main reason behind him signing the new deal.",
              {l, p, n, v, arg(a.short_person)});
    else if (a.renewal)
      w.first("{}<%s - Club name>{s} <%s - Player Name> has put pen to paper on a lucrative <%d - years eg 4> year contract worth <%s - cash eg $1000000>.\n\n<%s - Player Name> stated that his love for the club was the main reason behind him signing the new deal.",
              {l, p, n, v, arg(a.short_person)});
    else
      w.first("<%s - Player Name> has put pen to paper on a <%d - years eg 4> year contract at {}<%s - Club name>{} worth around <%s - cash eg $1000000>.\n\nHe indicated that he was delighted to be signing for the club of his dreams.",
              {p, n, l, v});
  } else if (love_alone && a.r == 2) {
    if (a.renewal && a.rebel && a.deal.years == 1)
      w.first("{}<%s - Club name 1>{} have sealed a new deal that will keep a delighted <%s - Player Name> at the club for a further year.\n\n<%s - Player Name>{s} future had been in some doubt after he rejected {}<%s - Club name 2>{s} previous offer.",
              {l, p, arg(a.short_person), l});
    else if (a.renewal && a.rebel)
      w.first("{}<%s - Club name 1>{} have sealed a new deal that will keep a delighted <%s - Player Name> at the club for a further <%d - years eg 4> years.\n\n<%s - Player Name>{s} future had been in some doubt after he rejected {}<%s - Club name 2>{s} previous offer.",
              {l, p, n, arg(a.short_person), l});
    else if (a.renewal && a.deal.years == 1)
      w.first("{}<%s - Club name>{} have sealed a new deal that will keep a delighted <%s - Player Name> at the club for a further year.",
              {l, p});
    else if (a.renewal)
      w.first("{}<%s - Club name>{} have sealed a new deal that will keep a delighted <%s - Player Name> at the club for a further <%d - years eg 4> years.",
              {l, p, n});
    else if (a.id % 10 != 0 || a.wage < 8000)
      w.first("A delighted <%s - Player Name> has agreed to sign a <%d - years eg 4> year contract with {}<%s - Club name>{}.",
              {p, n, l});
    else
      w.first("<%s - Player Name>{s} agent said the player was 'over the moon' after he signed a <%d - years eg 4> year contract at {}<%s - Club name>{}.",
              {p, n, l});
  } else if (love_alone) {
    if (a.renewal)
      w.first("<%s - Player Name> is delighted to have signed a new contract with {}<%s - Club name>{}.\n\nThe contract will expire on {}<%s - date>.",
              {p, l, date});
    else
      w.first("<%s - Player Name> is delighted to have agreed personal terms with {}<%s - Club name>{}.\n\nThe contract will expire on {}<%s - date>.",
              {p, l, date});
  } else if (a.rebel && a.wage >= 5000) {
    w.first("Contract rebel <%s - Player Name> has finally agreed a <%d - years eg 4> year deal with {}<%s - Club name>{}.\n\nHe <%s - reasons for happiness>.",
            {p, n, l, why});
  } else {
    w.first("<%s - Player Name> has signed a new contract with {}<%s - Club name>{}.\n\nHe <%s - reasons for happiness>.",
            {p, l, why});
  }
}

void accepted_without_reasons(const ANSWER& a, WORDS& w) {
  const ARG p = arg(a.person), s = arg(a.short_club), n = number_arg(a.deal.years), date = arg(a.date.text);
  const MONEY m(a.deal.value);
  const ARG v = arg(m.text);
  const bool lower = a.r < a.id % 3;
  if (a.career && a.renewal)
    w.first("<%s - Player Name> has signalled his intention to see out his career with {}<%s - Club name>{} by signing a contract until {}<%s - date>.",
            {p, s, date});
  else if (a.renewal && a.big() && lower)
    w.first("{}<%s - Club name>{s} <%s - Player Name> has put pen to paper on a lucrative <%d - years eg 4> year deal worth <%s - contract value eg $1000000>.",
            {s, p, n, v});
  else if (a.renewal && a.big())
    w.first("<%s - Player Name> has pledged his future to {}<%s - Club name>{} by signing a new <%d - years eg 4> year contract worth <%s - contract value eg $1000000>.",
            {p, s, n, v});
  else if (a.renewal)
    w.first("<%s - Player Name> has signed a new contract with {}<%s - Club name>{}.\n\nThe deal will keep him at the club until {}<%s - date>.",
            {p, s, date});
  else if (a.big() && lower)
    w.first("<%s - Player Name> has agreed to sign a lucrative <%d - years eg 4> year contract at {}<%s - Club name>{} worth <%s - contract value eg $1000000>.",
            {p, n, s, v});
  else if (a.big())
    w.first("<%s - Player Name> has agreed to join {}<%s - Club name>{} on a <%d - years eg 4> year contract worth <%s - contract value eg $1000000>.",
            {p, s, n, v});
  else
    w.first("<%s - Player Name> has agreed a contract with {}<%s - Club name>{}.\n\nThe contract will run until {}<%s - date>.",
            {p, s, date});
}

void accepted(const ANSWER& a, WORDS& w) {
  if (a.type == TRIAL) {
    w.first("<%s - Player Name> has accepted the offer of a trial with {}<%s - Club name>{}.\n\nThe trial will end on {}<%s - date>.",
            {arg(a.person), arg(a.short_club), arg(a.date.text)});
    return;
  }
  contract_news::TWO_REASONS reasons;
  if (a.bits & LOVES_CLUB) {
    reasons.add("stated his love for the club");
    if ((a.bits & ADMIRES_MANAGER) && a.has_manager) {
      char admires[REASONS_SIZE];
      say(admires, sizeof admires, "revealed his admiration for manager <%s - staff name>", {arg(a.manager)});
      reasons.add(admires);
    }
  } else if ((a.bits & ADMIRES_MANAGER) && age_of(a.id) < 24 && a.has_manager) {
    char belief[REASONS_SIZE];
    say(belief, sizeof belief, "revealed his belief that <%s - staff name> will help his career flourish", {arg(a.manager)});
    reasons.add(belief);
  }
  if (a.older)
    w.first("<%s - Player Name> has signed a new contract with {}<%s - Club name>{}.\n\nThe deal will keep him at the club until {}<%s - date>.",
            {arg(a.person), arg(a.short_club), arg(a.date.text)});
  else if (reasons.count > 0)
    accepted_with_reasons(a, reasons, w);
  else
    accepted_without_reasons(a, w);
}

void rejected(const ANSWER& a, WORDS& w) {
  const ARG p = arg(a.person), l = arg(a.long_club);
  if (a.type == TRIAL) {
    w.first("<%s - Player Name> has rejected the offer of a trial with {}<%s - Club name>{}.", {p, arg(a.short_club)});
    return;
  }
  contract_news::TWO_REASONS reasons;
  if ((a.bits & DISLIKES_MANAGER) && a.has_manager) {
    char boss[REASONS_SIZE];
    say(boss, sizeof boss, "revealed that he is unhappy with his boss <%s - staff name>", {arg(a.manager)});
    reasons.add(boss);
  }
  if (a.bits & WANTS_AWAY) reasons.add("wishes to get away from the club as soon as possible");
  const ARG why = arg(reasons.text);
  const bool none = reasons.count == 0;
  const int32_t code = a.reader_club ? 0 : a.code;
  if (code == SOON && none)
    w.first("<%s - Player Name> has increased speculation about his future by rejecting {}<%s - Club name>{s} offer of a new contract.", {p, l});
  else if (code == SOON)
    w.first("<%s - Player Name> has increased speculation about his future by rejecting {}<%s - Club name>{s} offer of a new contract.\n\nHe <%s - reasons for unhappiness>.",
            {p, l, why});
  else if (code == THIS_YEAR && none)
    w.first("<%s - Player Name>{s} future at {}<%s - Club name>{} is in doubt after he rejected their latest contract offer.", {p, l});
  else if (code == THIS_YEAR)
    w.first("<%s - Player Name>{s} future at {}<%s - Club name>{} is in doubt after he rejected their latest contract offer.\n\nHe <%s - reasons for unhappiness>.",
            {p, l, why});
  else if (none)
    w.first("<%s - Player Name> has rejected {}<%s - Club name>{s} offer of a new contract.", {p, l});
  else
    w.first("<%s - Player Name> has rejected {}<%s - Club name>{s} offer of a new contract.\n\nHe <%s - reasons for unhappiness>.", {p, l, why});
}

// ---- the headline ----

// False for an answer the item cannot hold (the error is reported, no text).
bool headline(const ANSWER& a, int32_t job, WORDS& w) {
  const ARG p = arg(a.short_person), s = arg(a.short_club), n = number_arg(a.deal.years);
  const bool player_renewal = job == PLAYER_JOB && a.renewal;
  if (a.answer == 1 || a.answer == 3) {
    if (a.type == TRIAL) w.first("<%s - Staff Name> rejects trial offer", {p});
    else if (a.older) w.first("<%s - Staff Name> rejects contract offer", {p});
    else if (player_renewal && a.rebel) w.first("Contract rebel <%s - Staff Name> turns down latest offer", {p});
    else if (player_renewal && a.r == 1) w.first("<%s - Staff Name> rejects new <%d - no of years eg 4> year {}<%s - Club eg Juve>{} deal", {p, n, s});
    else if (player_renewal && a.r == 2) w.first("<%s - Staff Name> snubs new deal", {p});
    else if (player_renewal) w.first("<%s - Staff Name> turns down latest {}<%s - Club eg Juve>{} deal", {p, s});
    else if (a.reader_club) w.first("<%s - Staff Name> rejects contract offer", {p});
    else w.first("<%s - Staff Name> rejects {}<%s - Club eg Juve>{} offer", {p, s});
    return true;
  }
  if (a.answer != 2) {
    ERROR_REPORT();
    return false;
  }
  if (a.type == TRIAL) w.first("<%s - Staff Name> accepts trial offer", {p});
  else if (a.older) w.first("<%s - Staff Name> accepts contract offer", {p});
  else if (player_renewal && a.r == 1) w.first("<%s - Staff Name> signs new <%d - no of years eg 4> year {}<%s - Club eg Juve>{} deal", {p, n, s});
  else if (player_renewal && a.r == 2) w.first("{}<%s - Club eg Juve>{} tie up <%s - Staff Name> contract", {s, p});
  else if (player_renewal) w.first("<%s - Staff Name> signs new {}<%s - Club eg Juve>{} deal", {p, s});
  else if (a.reader_club) w.first("<%s - Staff Name> accepts contract offer", {p});
  else w.first("<%s - Staff Name> accepts {}<%s - Club eg Juve>{} offer", {p, s});
  return true;
}

void link_all(const ANSWER& a, COMP_TEXT& out) {
  WORDS w(out);
  w.link(a.short_club);
  w.link(a.person);
  w.link(a.short_person);
  if (a.has_manager) w.link(a.manager);
}

int offer_answer_text(const NEWS_ITEM& item, const STAFF* reader, int full, COMP_TEXT& out) {
  ANSWER a(item);
  if (!read_answer(item, reader, a)) return 1;
  WORDS w(out);
  if (full) {
    if (a.answer == 2) accepted(a, w);
    else if (a.answer == 1) rejected(a, w);
    else if (a.answer == 3)
      w.first("<%s - Player Name> has rejected {}<%s - Club name>{s} offer of a new contract.\n\nHowever, he is willing to negotiate the terms.",
              {arg(a.person), arg(a.short_club)});
  } else if (!headline(a, item.parameters[21], w)) {
    return 1;
  }
  link_all(a, out);
  return 1;
}

}  // namespace

void contract_news_register_answer_texts() { news_set_text_builder(OFFER_ANSWER_NEWS, offer_answer_text); }
