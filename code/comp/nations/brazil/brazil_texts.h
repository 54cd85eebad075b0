// The fate texts of Brazil's competitions (each a language key).
#pragma once

inline constexpr const char* BRA_TEXT_SEMI_FINALS =
    "{}<%s - Team Name(e.g.Falkirk)>{} have qualified for the {}<%s - Competition Name(e.g.First Division)>{} semi "
    "finals.";
inline constexpr const char* BRA_TEXT_SEMI_FINALS_HEADLINE = "{}<%s - Team Name(e.g.Falkirk)>{} qualify for semi finals";
inline constexpr const char* BRA_TEXT_CHAMPIONS =
    "{}<%s - Team Name(e.g.Falkirk)>{} have won the {}<%s - Competition Name(e.g.First Division)>{} championship.";
inline constexpr const char* BRA_TEXT_GROUP_PHASE = "{}<%s - Team Name(e.g.Ajax)>{} through to group phase";
inline constexpr const char* BRA_TEXT_SEMI_FINAL = "{}<%s - Team Name(e.g.Ajax)>{} through to semi final";
// The national divisions: the first division's play-off starts with the semi finals.
inline constexpr const char* BRA_TEXT_PLAYOFF =
    "{}<%s Team Name>{} have qualified for the semi final of the {}<%s - First Division>{}.";
inline constexpr const char* BRA_TEXT_PLAYOFF_HEADLINE = "{}<%s Team Name>{} qualify for semi final";
inline constexpr const char* BRA_TEXT_PLAYOFF_WON = "{}<%s Team Name>{} win {}<%s - Competition>{}";
inline constexpr const char* BRA_TEXT_PLAYOFF_LOST = "{}<%s Team Name>{} lose in {}<%s - Competition>{} final";
inline constexpr const char* BRA_TEXT_SECOND_ROUND =
    "{}<%s Team Name>{} have qualified for the second round of the {}<%s - Premier Division>{}.";
inline constexpr const char* BRA_TEXT_SECOND_ROUND_HEADLINE = "{}<%s Team Name>{} qualify for second round";
inline constexpr const char* BRA_TEXT_THIRD_WON = "{}<%s - Team Name(e.g.Brighton)>{} win {}<%s - Competition>{}";

// Every fate template above.
inline constexpr const char* BRAZIL_FATE_TEMPLATES[] = {BRA_TEXT_SEMI_FINALS, BRA_TEXT_SEMI_FINALS_HEADLINE,
                                                        BRA_TEXT_CHAMPIONS, BRA_TEXT_GROUP_PHASE,
                                                        BRA_TEXT_SEMI_FINAL, BRA_TEXT_PLAYOFF,
                                                        BRA_TEXT_PLAYOFF_HEADLINE, BRA_TEXT_PLAYOFF_WON,
                                                        BRA_TEXT_PLAYOFF_LOST, BRA_TEXT_SECOND_ROUND,
                                                        BRA_TEXT_SECOND_ROUND_HEADLINE, BRA_TEXT_THIRD_WON};
