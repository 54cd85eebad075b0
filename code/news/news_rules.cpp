// Registers the action rules of every news type, each family's from its own file, and the reply
// to a message between managers.
#include "code/news/news_rules.h"

#include "code/news/news_actions.h"
#include "code/news/news_rule_helpers.h"
#include "code/news/news_screen.h"

namespace {
constexpr int32_t NEWS_MESSAGE = 5000;

// A message between managers can always be answered.
uint8_t message_check(const NEWS_ITEM&, STAFF*, char* label, int size, NEWS_ACTION_ROUTINE* routine) {
  return news_rule::option("Reply", news_reply_action, label, size, routine);
}
}  // namespace

void news_register_actions() {
  news_register_competition_rules();
  news_register_contract_rules();
  news_register_transfer_rules();
  news_set_action(NEWS_MESSAGE, message_check, nullptr);
}
