#pragma once
// The short texts the screens show of a player's injuries: his current injury, the time until he
// is back, and the match line of an entry of his injury history.
struct INJURY_RECORD;
struct STAFF;
class COMP_TEXT;

// His current injury's name in the form (injury_name_text), or "None" when he is not injured.
// Nothing is written for a person beyond the records; no person gives the error box.
void injury_current_text(STAFF* person, char* buffer, int length, int form);
// The time until light or full training in words (time_length_text in the phrase form); an empty
// text and 0 when he is not injured.
int injury_time_left_text(STAFF* person, char* buffer, int length, bool to_full_training, int form);
// "Injured in <club>'s 3-2 win over <opponent>" and the like, with club and match links.
void injury_history_match_text(const INJURY_RECORD& entry, COMP_TEXT& out);
