// The pieces every transfer news type uses: storing people and exchange lists, posting to the
// clubs concerned, and reading cells back as checked records, names, money, dates and templates.
#include <array>
#include <cstring>
#include <utility>

#include "code/club/cash.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/people_names.h"
#include "code/news/news.h"
#include "code/news/news_item.h"
#include "code/news/news_text.h"
#include "code/transfers/lookups.h"
#include "code/transfers/manager.h"
#include "code/transfers/market_services.h"
#include "code/transfers/transfer_news.h"
#include "framework/comp_text.h"
#include "framework/lang_format.h"
#include "framework/utils_text.h"

namespace transfer_news {

namespace {
constexpr int CASH_WORDS = CASH_FULL_FORM | CASH_COARSE_STEPS;
constexpr int MOST_DIRECTIVES = 12;
constexpr int MOST_ARGS = 8;

int32_t name_id(const NAME_ENTRY* entry) { return entry ? entry->id : -1; }

using CALL = void (*)(char*, size_t, const char*, const int*, const char* const*);

template <size_t... I, size_t... J>
void call_with(char* out, size_t size, const char* words, const int* g, const char* const* s,
               std::index_sequence<I...>, std::index_sequence<J...>) {
  lang_format(out, size, words, g[I]..., s[J]...);
}

template <size_t D, size_t S>
void call(char* out, size_t size, const char* words, const int* g, const char* const* s) {
  call_with(out, size, words, g, s, std::make_index_sequence<D>{}, std::make_index_sequence<S>{});
}

template <size_t D, size_t... S>
constexpr std::array<CALL, MOST_ARGS + 1> row(std::index_sequence<S...>) {
  return {&call<D, S>...};
}

template <size_t... D>
constexpr std::array<std::array<CALL, MOST_ARGS + 1>, MOST_DIRECTIVES + 1> table(std::index_sequence<D...>) {
  return {row<D>(std::make_index_sequence<MOST_ARGS + 1>{})...};
}

constexpr auto calls = table(std::make_index_sequence<MOST_DIRECTIVES + 1>{});

// The same for a template whose placeholder P is a number: the texts before it, the number, then
// the texts after it (S placeholders in all).
constexpr int MOST_NUMBER_DIRECTIVES = 8;
constexpr int MOST_NUMBER_ARGS = 6;
using NUMBER_CALL = void (*)(char*, size_t, const char*, const int*, const char* const*, int32_t);

template <size_t P, size_t... I, size_t... B, size_t... A>
void call_number_with(char* out, size_t size, const char* words, const int* g, const char* const* s, int32_t n,
                      std::index_sequence<I...>, std::index_sequence<B...>, std::index_sequence<A...>) {
  lang_format(out, size, words, g[I]..., s[B]..., static_cast<int>(n), s[P + 1 + A]...);
}

template <size_t D, size_t P, size_t S>
void call_number(char* out, size_t size, const char* words, const int* g, const char* const* s, int32_t n) {
  call_number_with<P>(out, size, words, g, s, n, std::make_index_sequence<D>{}, std::make_index_sequence<P>{},
                      std::make_index_sequence<S - P - 1>{});
}

// Index P * MOST_NUMBER_ARGS + S - 1 for 0 <= P < S <= MOST_NUMBER_ARGS; null for P >= S.
template <size_t D, size_t... K>
constexpr std::array<NUMBER_CALL, MOST_NUMBER_ARGS * MOST_NUMBER_ARGS> number_row(std::index_sequence<K...>) {
  constexpr size_t W = MOST_NUMBER_ARGS;
  return {((K / W) < (K % W + 1) ? &call_number<D, (K / W) < (K % W + 1) ? K / W : 0, K % W + 1> : nullptr)...};
}

template <size_t... D>
constexpr std::array<std::array<NUMBER_CALL, MOST_NUMBER_ARGS * MOST_NUMBER_ARGS>, MOST_NUMBER_DIRECTIVES + 1>
number_table(std::index_sequence<D...>) {
  return {number_row<D>(std::make_index_sequence<MOST_NUMBER_ARGS * MOST_NUMBER_ARGS>{})...};
}

constexpr auto number_calls = number_table(std::make_index_sequence<MOST_NUMBER_DIRECTIVES + 1>{});

void cut_copy(char* out, size_t size, const char* text) {
  const char* from = text ? text : "";
  const size_t n = strnlen(from, size - 1);
  std::memcpy(out, from, n);
  out[n] = 0;
}
}  // namespace

// ---- posting ----

void put_person(NEWS_ITEM& item, int k, const STAFF* person) {
  item.parameters[k] = person ? person->id : -1;
  item.parameters[k + 1] = person ? name_id(person->first_name) : -1;
  item.parameters[k + 2] = person ? name_id(person->second_name) : -1;
  item.parameters[k + 3] = person ? name_id(person->common_name) : -1;
}

int32_t current_club_id(const STAFF* person) {
  return person && market_services.contract_club ? market_services.contract_club(person) : -1;
}

int32_t club_id(const CLUB* club) { return club ? club->id : -1; }

int post_to_club(NEWS_ITEM& item, CLUB* club) {
  return news_store && club ? news_store->post_to_club(&item, club) : 0;
}

int post_to_clubs(NEWS_ITEM& item, CLUB* const* clubs, int count) {
  int posted = 0;
  for (int i = 0; i < count; ++i) posted += post_to_club(item, clubs[i]);
  return posted;
}

int post_to_offer_clubs(NEWS_ITEM& item, const TRANSFER_OFFER& offer, int flags) {
  if (!the_market()) return 0;
  CLUB* clubs[RECIPIENTS] = {};
  const int n = the_market()->get_offer_news_clubs(offer, flags, clubs, RECIPIENTS);
  return post_to_clubs(item, clubs, n);
}

bool has_words(int32_t type) { return news_store && news_text_builder_set(type); }

int put_exchange_players(NEWS_ITEM& item, const TRANSFER_OFFER& offer, int count_cell, int k) {
  item.parameters[count_cell] = static_cast<int32_t>(offer.exchange_players.size());
  int stored = 0;
  for (const EXCHANGE_ENTRY& e : offer.exchange_players) {
    if (stored == 3) break;
    const int32_t id = e.staff_id;
    put_person(item, k + 4 * stored, market::staff_of(id));
    if (!market::staff_of(id)) item.parameters[k + 4 * stored] = id;
    ++stored;
  }
  return k + 4 * stored;
}

// ---- reading ----

int32_t CELLS::at(int k) const { return item_.parameters[k]; }

CLUB* CELLS::club(int k) {
  const int32_t id = at(k);
  if (id < 0 || id >= db_club_count || !db_clubs) {
    bad_ = true;
    return nullptr;
  }
  return &db_clubs[id];
}

CLUB* CELLS::optional_club(int k) { return at(k) == -1 ? nullptr : club(k); }

PERSON person_at(const NEWS_ITEM& item, int k, int style) {
  PERSON person;
  const int32_t id = item.parameters[k], first = item.parameters[k + 1], second = item.parameters[k + 2],
                common = item.parameters[k + 3];
  name_from_indexes(first, second, common, person.text, sizeof person.text, style, id);
  if (id >= 0 && id < db_staff_count && db_staff && staff_name_matches(&db_staff[id], first, second, common, nullptr))
    person.record = &db_staff[id];
  return person;
}

PERSON person_now(STAFF* person, int style) {
  PERSON out;
  if (person && staff_name(person, out.text, sizeof out.text, style)) out.record = person;
  return out;
}

TEXT_NAME club_name(CLUB* club, bool full) { return club ? club_text_name(club, full) : TEXT_NAME{}; }

MONEY::MONEY(int64_t amount) { cash_format(text, sizeof text, cash_convert(amount, CASH_WORDS), CASH_WORDS); }

DATE_WORDS::DATE_WORDS(const NEWS_ITEM& item, int day_k, int year_k, bool weekday) {
  const int32_t day = item.parameters[day_k], year = item.parameters[year_k];
  if (day < 0 || day > 366 || year < 0 || year > 65535) return;
  DATE date;
  date.day = static_cast<int16_t>(day);
  date.year = static_cast<int16_t>(year);
  if (weekday) date.format_long_with_weekday(text, sizeof text, 255);
  else date.format_long(text, sizeof text, 255);
}

NUMBER_WORDS::NUMBER_WORDS(int32_t n) { utils_number_words(static_cast<uint32_t>(n < 0 ? 0 : n), text, sizeof text, 1); }

PLAYER_LIST::PLAYER_LIST(const NEWS_ITEM& item, int32_t count, int k) {
  stored = count < 0 ? 0 : count > 3 ? 3 : count;
  for (int i = 0; i < stored; ++i) names[i] = person_at(item, k + 4 * i, FULL_STYLE);
  if (count == 1) {
    cut_copy(text, sizeof text, names[0].text);
  } else if (count == 2) {
    say(text, sizeof text, "<%s - Player name 1> and <%s - Player name 2>", {arg(names[0]), arg(names[1])});
  } else if (count == 3) {
    say(text, sizeof text, "<%s - Player name 1>, <%s - Player name 2> and <%s - Player name 3>",
        {arg(names[0]), arg(names[1]), arg(names[2])});
  } else if (count > 3) {
    NUMBER_WORDS words(count);
    say(text, sizeof text, "<%s - number> players", {arg(words.text)});
  }
}

ARG arg(const TEXT_NAME& name) { return {name.text, static_cast<uint8_t>(name.grammar)}; }
ARG arg(const PERSON& person, int grammar) { return {person.text, grammar}; }
ARG arg(const char* text, int grammar) { return {text ? text : "", grammar}; }
ARG number_arg(int32_t n) { return {"", PLAIN, true, n}; }

void (*template_seen)(const char* words) = nullptr;

void say(char* out, size_t size, const char* words, std::initializer_list<ARG> args) {
  if (template_seen) template_seen(words);
  int grammar[MOST_DIRECTIVES] = {};
  const char* texts[MOST_ARGS] = {};
  size_t directives = 0, placeholders = 0;
  const ARG* list = args.begin();
  for (const char* c = words; *c; ++c) {
    if (*c == '<' && c[1] == '%') {
      const char* end = std::strchr(c, '>');
      if (!end) break;
      ++placeholders;
      c = end;
    } else if (*c == '{' || *c == '[') {
      const char* end = std::strchr(c, *c == '{' ? '}' : ']');
      if (!end) break;
      // Against the next placeholder when one follows at once, else the one just closed.
      size_t owner = end[1] == '<' ? placeholders : placeholders - 1;
      if (directives < MOST_DIRECTIVES)
        grammar[directives] = owner < args.size() ? list[owner].grammar : PLAIN;
      ++directives;
      c = end;
    }
  }
  if (placeholders != args.size() || directives > MOST_DIRECTIVES || placeholders > MOST_ARGS) {
    out[0] = 0;
    return;
  }
  size_t number_at = placeholders, numbers = 0;
  for (size_t i = 0; i < placeholders; ++i) {
    texts[i] = list[i].text;
    if (list[i].is_number) number_at = i, ++numbers;
  }
  if (numbers == 0) {
    calls[directives][placeholders](out, size, words, grammar, texts);
    return;
  }
  if (numbers > 1 || directives > MOST_NUMBER_DIRECTIVES || placeholders > MOST_NUMBER_ARGS) {
    out[0] = 0;
    return;
  }
  number_calls[directives][number_at * MOST_NUMBER_ARGS + placeholders - 1](out, size, words, grammar, texts,
                                                                            list[number_at].number);
}

void WORDS::first(const char* words, std::initializer_list<ARG> args) {
  char text[TEXT_SIZE];
  say(text, sizeof text, words, args);
  out_.set_text(text);
}

void WORDS::then(const char* words, std::initializer_list<ARG> args) {
  char text[TEXT_SIZE];
  say(text, sizeof text, words, args);
  if (text[0]) out_.append_text(text);
}

void WORDS::link(const TEXT_NAME& club) {
  if (club.link && club.text[0]) out_.add_link(club.text, club.link, club.record);
}

void WORDS::link(const PERSON& person) { link_person_always(person, person.record); }

void WORDS::link_person_always(const PERSON& person, STAFF* record) {
  if (!record || !person.text[0]) return;
  char text[LINK_TEXT_SIZE + 1];
  cut_copy(text, sizeof text, person.text);
  out_.add_link(text, LINK_PERSON, record);
}

bool plain_headline(COMP_TEXT& out, const NEWS_ITEM& item, int k, int full, const char* words) {
  if (full) return false;
  const PERSON person = person_at(item, k, HEADLINE_STYLE);
  WORDS w(out);
  w.first(words, {arg(person)});
  w.link(person);
  return true;
}

// ---- the live offer and the reader ----

TRANSFER_MANAGER* the_market() { return current_transfer_manager; }

const TRANSFER_OFFER* live_offer(int32_t slot, int32_t transfer_id) {
  const TRANSFER_OFFER* offer = the_market() ? the_market()->get_offer_slot(slot) : nullptr;
  return offer && offer->transfer_id == transfer_id ? offer : nullptr;
}

void store_cell(const NEWS_ITEM& item, const STAFF* reader, int k, int32_t value) {
  NEWS_ITEM stored;
  if (news_store && reader && item.id != 0 && news_store->find_item(reader, item.id, &stored))
    news_store->set_item_parameter(reader, item.id, k, value);
}

bool reader_manages(const STAFF* reader, const CLUB* club) { return reader && club && club->manager == reader; }
bool reader_club_is(const STAFF* reader, const CLUB* club) { return reader && club && reader->club == club; }

}  // namespace transfer_news

void transfer_news_register_texts() {
  transfer_news_register_bid_texts();
  transfer_news_register_answer_texts();
  transfer_news_register_stall_texts();
  transfer_news_register_deal_texts();
  transfer_news_register_loan_texts();
  transfer_news_register_permit_texts();
}
