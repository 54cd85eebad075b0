#pragma once
// Text matching shared by the searches, the find screens and the news filter.

// Whether the fragment occurs in the text, letters compared without regard to case and accents
// (in Swedish accented letters stay letters of their own). The empty fragment occurs in every
// text. A missing argument is reported and gives false.
bool search_text_contains(const char* text, const char* fragment);
