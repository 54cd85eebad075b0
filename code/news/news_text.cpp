// The words of a news item: the table of text builders by type id that the modules register, the
// messages between managers and the records headline, and the dispatch by type.
#include "code/news/news_text.h"

#include <algorithm>
#include <iterator>

#include "code/database/db_tables.h"
#include "code/database/people_names.h"
#include "code/news/news.h"
#include "code/news/news_item.h"
#include "framework/comp_text.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"

namespace {
constexpr int32_t NEWS_MESSAGE = 5000;
constexpr int32_t NEWS_COMP_RECORDS = 1001;
constexpr int32_t LAST_TYPE = 6032;
constexpr int SCRATCH_SIZE = 2000;

// Type ids that have a text, as ranges of the routing table.
struct TYPE_RANGE {
  int32_t first, last;
};
constexpr TYPE_RANGE routed_types[] = {
    {1, 13},      {16, 44},     {46, 47},     {1000, 1001}, {2000, 2003}, {3000, 3024},
    {3033, 3046}, {3048, 3050}, {4000, 4009}, {4011, 4035}, {5000, 5012}, {6000, 6020},
    {6022, 6026}, {6028, 6032}};

NEWS_TEXT_BUILDER builders[LAST_TYPE + 1];

// Message between managers: parameter 0 the sender's staff id, 1 private flag, 2 the id of the
// answered item (0 none), the words from parameter 3 on.
void message_headline(const NEWS_ITEM& item, COMP_TEXT& out) {
  char name[200] = "";
  int32_t sender = item.parameters[0];
  if (sender >= 0 && sender < db_staff_count) staff_name(&db_staff[sender], name, sizeof name, 1);
  char text[SCRATCH_SIZE];
  if (item.parameters[1]) {
    lang_format(text, "Private message from <%s - manager name>", name);
  } else {
    lang_format(text, "Public message from <%s - manager name>", name);
  }
  out.set_text(text);
}

void message_full_text(const NEWS_ITEM& item, const STAFF* reader, int no_quote, COMP_TEXT& out) {
  out.set_text("");
  NEWS_ITEM answered;
  if (item.parameters[2] && !no_quote && news_store &&
      news_store->find_item(nullptr, item.parameters[2], &answered)) {
    // Only one level is quoted: the answered item is described without its own quotation.
    COMP_TEXT quoted;
    news_text(&answered, reader, &quoted, 1, 1);
    out.append_text("> ");
    out.append_text(quoted.text() ? quoted.text() : "");
    out.append_text("\n>\n");
  }
  char words[SCRATCH_SIZE];
  item.get_text_parameter(3, words, sizeof words);
  out.append_text(words);
}

int records_headline(const NEWS_ITEM& item, COMP_TEXT& out) {
  int32_t comp = item.parameters[0];
  if (comp < 0 || comp >= db_comp_count) {
    ERROR_REPORT();
    return 0;
  }
  CLUB_COMP& record = db_club_comps[comp];
  char text[SCRATCH_SIZE];
  lang_format(text, "New {}<%s - competition name>{} record", record.short_name_gender,
              record.short_name_gender, record.short_name);
  out.set_text(text);
  out.add_link(record.short_name, LINK_COMPETITION, &record);
  return 1;
}
}  // namespace

bool news_type_has_text(int32_t type_id) {
  for (const TYPE_RANGE& range : routed_types) {
    if (type_id >= range.first && type_id <= range.last) return true;
  }
  return false;
}

bool news_set_text_builder(int32_t type_id, NEWS_TEXT_BUILDER builder) {
  if (!news_type_has_text(type_id) || type_id == NEWS_MESSAGE) return false;
  builders[type_id] = builder;
  return true;
}

bool news_text_builder_set(int32_t type_id) {
  return type_id >= 0 && type_id <= LAST_TYPE && builders[type_id] != nullptr;
}

void news_clear_text_builders() { std::fill(std::begin(builders), std::end(builders), nullptr); }

int news_text(const NEWS_ITEM* item, const STAFF* reader, COMP_TEXT* out, int full, int no_quote) {
  if (!item || !reader || !out) {
    ERROR_REPORT();
    return 0;
  }
  out->clear();
  int32_t type = item->type_id;
  if (type == NEWS_MESSAGE) {
    if (full) {
      message_full_text(*item, reader, no_quote, *out);
    } else {
      message_headline(*item, *out);
    }
    return 1;
  }
  if (type == NEWS_COMP_RECORDS && !full) return records_headline(*item, *out);
  if (!news_type_has_text(type) || !builders[type]) {
    ERROR_REPORT();
    return 0;
  }
  if (builders[type](*item, reader, full, *out)) return 1;
  out->clear();
  return 0;
}
