// The national teams' news types, the figure words of a match report and the text builders.
#pragma once
#include <cstdint>

struct MATCH_RECORD_PLAYER;

constexpr int32_t NEWS_SQUAD_SELECTED = 29;
constexpr int32_t NEWS_SELECT_REQUEST = 30;
constexpr int32_t NEWS_PLAYER_REMOVED = 32;
constexpr int32_t NEWS_CALL_UP = 33;
constexpr int32_t NEWS_REPLACEMENT_NEEDED = 34;
constexpr int32_t NEWS_MATCH_REPORT = 36;
constexpr int32_t NEWS_QUALIFIERS = 44;
// The value a match report stores after its players.
constexpr int32_t REPORT_MARKER = 270569;

// What a player did in a match, as the match report's figure word holds it.
constexpr int FIGURE_MISSED_PENALTY = 0x01;
constexpr int FIGURE_ONE_GOAL = 0x02;
constexpr int FIGURE_SENT_OFF = 0x04;
constexpr int FIGURE_TWO_GOALS = 0x08;
constexpr int FIGURE_MAN_OF_THE_MATCH = 0x10;
constexpr int FIGURE_HAT_TRICK = 0x20;
constexpr int FIGURE_HATFUL = 0x40;  // four to eight goals
int national_figure_word(const MATCH_RECORD_PLAYER& row, bool man_of_the_match);

// Registers the builders of the seven types with the news.
void national_news_register_texts();
