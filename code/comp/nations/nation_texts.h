// The one way the national classes write a fate text of their own: a template with the item's
// club and, when given, the competition, both as links.
#pragma once
class COMP_TEXT;
struct CLUB_COMP;
struct NEWS_ITEM;

// The template written with the item's club (its long name when `long_name`, else its short
// name) and, when given, the competition (the grammar bytes of the club twice, of the competition
// twice, then the two names). 1, or 0 (error box) when the item names no club.
int nation_fate_text(const NEWS_ITEM& item, const char* text, bool long_name, CLUB_COMP* competition, COMP_TEXT* out);

// What a fate item (a league's or a tie's) tells: the stage index (a league fate names it, a tie
// fate's fixture carries it), the fate code and the value the class's record_fate returned.
int nation_fate_stage(const NEWS_ITEM& item);
int nation_fate_code(const NEWS_ITEM& item);
int nation_fate_context(const NEWS_ITEM& item);
