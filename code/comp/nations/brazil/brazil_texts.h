#pragma once
// The fate texts of Brazil's competitions (each a language key).

inline constexpr const char* BRA_TEXT_SEMI_FINALS =
    "{}<%s - Team Name(e.g.Falkirk)>{} have qualified for the {}<%s - Competition Name(e.g.First Division)>{} semi "
    "finals.";
inline constexpr const char* BRA_TEXT_SEMI_FINALS_HEADLINE = "{}<%s - Team Name(e.g.Falkirk)>{} qualify for semi finals";
inline constexpr const char* BRA_TEXT_CHAMPIONS =
    "{}<%s - Team Name(e.g.Falkirk)>{} have won the {}<%s - Competition Name(e.g.First Division)>{} championship.";
inline constexpr const char* BRA_TEXT_GROUP_PHASE = "{}<%s - Team Name(e.g.Ajax)>{} through to group phase";
inline constexpr const char* BRA_TEXT_SEMI_FINAL = "{}<%s - Team Name(e.g.Ajax)>{} through to semi final";

// Every fate template above.
inline constexpr const char* BRAZIL_FATE_TEMPLATES[] = {BRA_TEXT_SEMI_FINALS, BRA_TEXT_SEMI_FINALS_HEADLINE,
                                                        BRA_TEXT_CHAMPIONS, BRA_TEXT_GROUP_PHASE,
                                                        BRA_TEXT_SEMI_FINAL};
