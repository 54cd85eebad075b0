#pragma once
// The action rules of every news type that can ask for an answer or offer an action: the button
// of the news screen and the computer's answer for a manager who cannot give it. The rules read
// the world through news_services (code/news/news_services.h); the modules above the news fill in
// those entries rather than register rules of their own.
#include <cstdint>

// Registers every rule with news_set_action (done once when the game starts; tests after
// news_clear_actions).
void news_register_actions();

// The parameter whose byte stays 0 until the manager answers a media question of the type, -1 for
// another type.
int news_media_answer_parameter(int32_t type_id);
