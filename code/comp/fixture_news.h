#pragma once
// The text of the fixture-moved news (type 1) that the fixture calendar queues: the headline and
// the full text, with the clash that moved the match or the international call-ups that did.

// Registers the text with the news (once the news texts are set up).
void fixture_news_register_texts();
