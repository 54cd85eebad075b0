// Registers the texts the news writes itself: fixtures, friendlies, events and injuries.
#include "code/news/news_inline_texts.h"

void news_register_inline_texts() {
  news_register_fixture_texts();
  news_register_friendly_texts();
  news_register_event_texts();
  news_register_injury_text();
}
