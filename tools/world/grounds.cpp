// Grounds of the leagues that set ground criteria: every club of such a league plays at a ground
// that meets them, so promotion by the rule can happen. The conference's weaker clubs are kept
// below the third division's figures on purpose, so its champion is sometimes refused promotion.
#include "tools/world/builder.h"

#include <algorithm>

namespace world {

namespace {

// Places and seated places a club's ground offers at least. share is the percentage of the
// league's clubs (the strongest, first in table order) that meet them; the others are kept below.
struct GROUND_RULE {
    const char* division;
    int capacity, seated;
    int share;
};

const GROUND_RULE GROUND_RULES[] = {
    {"ENGLISH_PREMIER_DIVISION", 10000, 10000, 100},
    // The first and second divisions' clubs came up through the third division.
    {"ENGLISH_FIRST_DIVISION", 6000, 1000, 100},
    {"ENGLISH_SECOND_DIVISION", 6000, 1000, 100},
    {"ENGLISH_THIRD_DIVISION", 6000, 1000, 100},
    {"ENGLISH_CONFERENCE", 1000, 600, 100},
    // The conference's candidates for promotion already meet the third division's figures.
    {"ENGLISH_CONFERENCE", 6000, 1000, 60},
    {"SCOTTISH_PREMIER_DIVISION", 10000, 10000, 100},
};

void raise_ground(BUILD& b, W_STADIUM& s, const GROUND_RULE& rule) {
    s.capacity = std::max(s.capacity, rule.capacity + b.rng.below(rule.capacity / 2));
    s.seated = std::clamp(std::max(s.seated, rule.seated + b.rng.below(rule.seated / 2 + 1)), 0, s.capacity);
    s.expansion = std::max(s.expansion, s.capacity);
}

// A ground kept below the figures: fewer places, or too few seats.
void keep_below(BUILD& b, W_STADIUM& s, const GROUND_RULE& rule) {
    if (s.capacity < rule.capacity || s.seated < rule.seated) return;
    if (b.rng.chance(2)) s.capacity = rule.capacity - 500 - b.rng.below(rule.capacity / 3);
    else s.seated = rule.seated / 2 + b.rng.below(rule.seated / 3);
    s.seated = std::min(s.seated, s.capacity);
}

}  // namespace

void meet_ground_rules(BUILD& b) {
    WORLD& w = b.world;
    for (const GROUND_RULE& rule : GROUND_RULES) {
        int division = b.comp(rule.division);
        std::vector<int> clubs;
        for (int c = 0; c < w.ordinary_club_count; ++c)
            if (w.clubs[c].division == division) clubs.push_back(c);
        int meeting = static_cast<int>(clubs.size()) * rule.share / 100;
        for (int k = 0; k < static_cast<int>(clubs.size()); ++k) {
            W_STADIUM& s = w.stadiums[w.clubs[clubs[k]].stadium];
            if (k < meeting) raise_ground(b, s, rule);
            else keep_below(b, s, rule);
        }
    }
}

}  // namespace world
