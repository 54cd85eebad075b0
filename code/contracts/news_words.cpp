// The pieces the contract news texts share: reasons joined into one phrase, the profile link of a
// person, stored staff ids read back, and the registration of every contract news type's words.
#include "code/contracts/news_words.h"

#include <cstring>

#include "code/database/db_tables.h"
#include "framework/comp_text.h"

namespace contract_news {

namespace {
// As much of the text as fits, always terminated.
void copy_cut(char* out, size_t size, const char* text) {
  const size_t n = strnlen(text, size - 1);
  std::memcpy(out, text, n);
  out[n] = 0;
}
}  // namespace

void TWO_REASONS::add(const char* reason) {
  if (count == 0) {
    copy_cut(text, sizeof text, reason);
  } else if (count == 1) {
    char first[sizeof text];
    std::memcpy(first, text, sizeof first);
    transfer_news::say(text, sizeof text, "<%s - Reason 1> and <%s - Reason 2>",
                       {transfer_news::arg(first), transfer_news::arg(reason)});
  } else {
    return;
  }
  ++count;
}

void link_person(COMP_TEXT& out, const transfer_news::PERSON& person, int32_t code) {
  if (!person.record || !person.text[0]) return;
  char text[transfer_news::LINK_TEXT_SIZE + 1];
  copy_cut(text, sizeof text, person.text);
  out.add_link(text, code, person.record);
}

STAFF* staff_at(int32_t id) { return id >= 0 && id < db_staff_count && db_staff ? &db_staff[id] : nullptr; }

}  // namespace contract_news

void contract_news_register_texts() {
  contract_news_register_answer_texts();
  contract_news_register_end_texts();
  contract_news_register_loan_texts();
  contract_news_register_listing_texts();
  contract_news_register_request_texts();
}
