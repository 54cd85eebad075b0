// The words the press stories share: how a story names its outlet for the reader, and the plain
// headline and text each media news type has until its own wording is registered.
#pragma once
#include <cstdint>

struct CLUB;
struct NATION;
struct STAFF;

// The outlet's own name when the reader is in the story club's country and the outlet is known;
// else a phrase for the type ("national newspaper"), with the nation's adjective when the reader
// is abroad. The phrase's gender into *gender (0 for a phrase, but 1 for a magazine in Norwegian).
void media_outlet_phrase(const CLUB* story_club, int type, int32_t id, const STAFF* reader, char* out, int size,
                         uint8_t* gender);
// The same for a story told by the press of a nation: its outlet is named only when the story's club
// has a nation (`named`).
void media_outlet_phrase_in(const NATION* nation, bool named, int type, int32_t id, const STAFF* reader, char* out,
                            int size, uint8_t* gender);

// The words of the press stories about a player: questioned (3024) and praised (3037).
void media_register_questioned_text();
void media_register_praise_text();
// The words of a club in the spotlight (3039).
void media_register_spotlight_text();
// The words of the supporters' and the board's reaction to the manager's answers (3040).
void media_register_media_reaction_text();

// Registers the plain texts of the media types that have no text builder yet.
void media_register_stand_in_texts();
