#pragma once
// The nine major national-team tournaments: the finals of the World Cup, the Olympic Games, the
// European Championship, the Copa America, the African Cup of Nations, the Asian Cup, the Oceania
// Nations Cup, the Asian Games and the Confederations Cup.
struct CLUB_COMP;

// True for one of the nine; false for any other competition and for none.
bool is_major_international_tournament(const CLUB_COMP* comp);
