// The shared pieces of the job market's news texts (code/jobs/news_parts.h).
#include "code/jobs/news_parts.h"

#include "code/database/db_people_records.h"
#include "code/jobs/util.h"
#include "code/news/news.h"
#include "code/news/news_item.h"
#include "framework/lang_format.h"

namespace jobs_news {

namespace {
constexpr int GRAMMAR_PERSON = news_words::PLAIN_GRAMMAR;
int32_t name_id(const NAME_ENTRY* entry) { return entry ? entry->id : -1; }
}  // namespace

ARG arg(const TEXT_NAME& name, int directives) { return {name.text, name.grammar, directives}; }
ARG arg(const PERSON_TEXT& person, int directives) { return {person.text, GRAMMAR_PERSON, directives}; }

void fill(char* out, const char* key, std::initializer_list<ARG> args) {
  fill_args(out, key, args.begin(), static_cast<int>(args.size()));
}

void fill_args(char* out, const char* key, const ARG* args, int count) {
  int g[12] = {};
  const char* s[6] = {"", "", "", "", "", ""};
  int ng = 0, ns = 0;
  for (int i = 0; i < count; ++i) {
    const ARG& a = args[i];
    for (int d = 0; d < a.directives && ng < 12; ++d) g[ng++] = a.grammar;
    if (ns < 6) s[ns++] = a.text;
  }
#define KZ_TEXTS s[0], s[1], s[2], s[3], s[4], s[5]
  switch (ng) {
    case 0: lang_format(out, TEXT_SIZE, key, KZ_TEXTS); break;
    case 1: lang_format(out, TEXT_SIZE, key, g[0], KZ_TEXTS); break;
    case 2: lang_format(out, TEXT_SIZE, key, g[0], g[1], KZ_TEXTS); break;
    case 3: lang_format(out, TEXT_SIZE, key, g[0], g[1], g[2], KZ_TEXTS); break;
    case 4: lang_format(out, TEXT_SIZE, key, g[0], g[1], g[2], g[3], KZ_TEXTS); break;
    case 5: lang_format(out, TEXT_SIZE, key, g[0], g[1], g[2], g[3], g[4], KZ_TEXTS); break;
    case 6: lang_format(out, TEXT_SIZE, key, g[0], g[1], g[2], g[3], g[4], g[5], KZ_TEXTS); break;
    case 7: lang_format(out, TEXT_SIZE, key, g[0], g[1], g[2], g[3], g[4], g[5], g[6], KZ_TEXTS); break;
    case 8: lang_format(out, TEXT_SIZE, key, g[0], g[1], g[2], g[3], g[4], g[5], g[6], g[7], KZ_TEXTS); break;
    case 9: lang_format(out, TEXT_SIZE, key, g[0], g[1], g[2], g[3], g[4], g[5], g[6], g[7], g[8], KZ_TEXTS); break;
    default:
      lang_format(out, TEXT_SIZE, key, g[0], g[1], g[2], g[3], g[4], g[5], g[6], g[7], g[8], g[9], KZ_TEXTS);
      break;
  }
#undef KZ_TEXTS
}

void join(char* out, std::initializer_list<const char*> parts) {
  size_t used = 0;
  for (const char* part : parts)
    for (const char* c = part; *c && used + 1 < static_cast<size_t>(TEXT_SIZE); ++c) out[used++] = *c;
  out[used] = 0;
}

int finish(COMP_TEXT& out, const char* text, std::initializer_list<const TEXT_NAME*> names,
           std::initializer_list<const PERSON_TEXT*> people, int32_t person_link) {
  news_event::set_text(out, text, names, people, person_link);
  return 1;
}

CLUB* club_param(const NEWS_ITEM& item, int k) { return comp_text_club(item.parameters[k]); }

ARG plain(const char* text, int directives) { return {text, GRAMMAR_PERSON, directives}; }

void put_name_ids(NEWS_ITEM& item, int k, const STAFF* person) {
  item.parameters[k] = person ? name_id(person->first_name) : -1;
  item.parameters[k + 1] = person ? name_id(person->second_name) : -1;
  item.parameters[k + 2] = person ? name_id(person->common_name) : -1;
}

bool gated() { return jobs::before_start() || !news_store; }

}  // namespace jobs_news
