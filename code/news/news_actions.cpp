// The table of action rules by news type, registered by the modules that know the decision, and
// the action button, its weight and the computer's follow-up that read it.
#include "code/news/news_actions.h"

#include <unordered_map>

#include "code/news/news_item.h"
#include "framework/message_box.h"

namespace {
struct ACTION_RULE {
  NEWS_ACTION_CHECK check = nullptr;
  NEWS_FOLLOW_UP follow_up = nullptr;
};

std::unordered_map<int32_t, ACTION_RULE>& rules() {
  static std::unordered_map<int32_t, ACTION_RULE> table;
  return table;
}

const ACTION_RULE* rule_of(int32_t type_id) {
  auto found = rules().find(type_id);
  return found == rules().end() ? nullptr : &found->second;
}
}  // namespace

bool news_set_action(int32_t type_id, NEWS_ACTION_CHECK check, NEWS_FOLLOW_UP follow_up) {
  if (!news_type_category(type_id)) return false;
  rules()[type_id] = ACTION_RULE{check, follow_up};
  return true;
}

void news_clear_actions() { rules().clear(); }

uint8_t news_actions(const NEWS_ITEM* item, STAFF* reader, char* label, int label_size,
                     NEWS_ACTION_ROUTINE* routine) {
  if (!item || !reader || !label || label_size < NEWS_ACTION_LABEL_SIZE || !routine) {
    ERROR_REPORT();
    return NEWS_NO_ACTION;
  }
  label[0] = 0;
  *routine = nullptr;
  const ACTION_RULE* rule = rule_of(item->type_id);
  if (!rule || !rule->check) return NEWS_NO_ACTION;
  uint8_t weight = rule->check(*item, reader, label, label_size, routine);
  if (weight == NEWS_NO_ACTION) {
    label[0] = 0;
    *routine = nullptr;
  }
  return weight;
}

uint8_t news_action_weight(const NEWS_ITEM& item, STAFF* reader) {
  char label[NEWS_ACTION_LABEL_SIZE + 50];
  NEWS_ACTION_ROUTINE routine = nullptr;
  return news_actions(&item, reader, label, sizeof label, &routine);
}

void news_follow_up(NEWS_ITEM* item, STAFF* reader, CLUB* side) {
  if (!item || !reader) {
    ERROR_REPORT();
    return;
  }
  if (news_action_weight(*item, reader) != NEWS_ANSWER_REQUIRED) return;
  const ACTION_RULE* rule = rule_of(item->type_id);
  if (rule && rule->follow_up) rule->follow_up(*item, reader, side);
}
