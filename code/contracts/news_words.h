// What the contract news texts share beyond the market's news pieces: reasons joined into one
// phrase, the person link of the contract-end news, the reader's club, and registering the words.
#pragma once
#include <cstddef>
#include <cstdint>

#include "code/transfers/transfer_news.h"

class COMP_TEXT;
struct CLUB;
struct NEWS_ITEM;
struct STAFF;

namespace contract_news {

constexpr int32_t LINK_PERSON_PROFILE = 2010;  // a person link that opens his profile elsewhere
constexpr int REASONS_SIZE = 600;

// Up to two reasons as one phrase: the first as it stands, or "<1> and <2>"; empty for none.
struct TWO_REASONS {
  char text[REASONS_SIZE] = "";
  int count = 0;
  void add(const char* reason);
};

// Links the person of the item with the code while his names still match.
void link_person(COMP_TEXT& out, const transfer_news::PERSON& person, int32_t code);
// The staff record of a stored id (null outside the table), whoever it names now.
STAFF* staff_at(int32_t id);
// Stores up to three of the clubs expected to chase a listed player (the same club twice at the
// head counts once) and the own-request flag after them; the number n stored.
int store_chasing_clubs(NEWS_ITEM& item, CLUB* const* clubs, int count, bool own_request);

}  // namespace contract_news

// Registers the words of the contract news types.
void contract_news_register_texts();
void contract_news_register_answer_texts();
void contract_news_register_end_texts();
void contract_news_register_loan_texts();
void contract_news_register_listing_texts();
void contract_news_register_request_texts();
