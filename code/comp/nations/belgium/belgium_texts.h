// The fate texts of Belgium's divisions (each a language key).
#pragma once

inline constexpr const char* BEL_TEXT_PROMOTED_HEADLINE = "{}<%s - Team Name(e.g.Brighton)>{} win promotion";
inline constexpr const char* BEL_TEXT_MISSED_HEADLINE = "{}<%s - Team Name(e.g.Brighton)>{} miss out on promotion";
inline constexpr const char* BEL_TEXT_TOPPED_PLAYOFF_GROUP =
    "{}<%s - Team Name(e.g.Brighton)>{} have finished top of the {}<%s - Competition(e.g.Scottish First Division)>{} "
    "playoff group.";
inline constexpr const char* BEL_TEXT_MISSED_PLAYOFF_GROUP =
    "{}<%s - Team Name(e.g.Brighton)>{} have failed to finish top of the {}<%s - Competition(e.g.Scottish First "
    "Division)>{} playoff group.";
inline constexpr const char* BEL_TEXT_TITLE_HEADLINE =
    "{}<%s - Team Name (e.g. Falkirk)>{} win {}<%s - Competition Name(e.g.First Division)>{}";
inline constexpr const char* BEL_TEXT_STAYED_UP_HEADLINE = "{}<%s - Team Name(e.g.Brighton)>{} avoid relegation";
inline constexpr const char* BEL_TEXT_PLAYOFF_RELEGATED_HEADLINE = "{}<%s - Team Name(e.g.Falkirk)>{} relegated";
inline constexpr const char* BEL_TEXT_RELEGATED_HEADLINE = "{}<%s - Team Name(e.g.Brighton)>{} relegated";

// Every fate template above.
inline constexpr const char* BELGIUM_FATE_TEMPLATES[] = {
    BEL_TEXT_PROMOTED_HEADLINE,  BEL_TEXT_MISSED_HEADLINE,    BEL_TEXT_TOPPED_PLAYOFF_GROUP,
    BEL_TEXT_MISSED_PLAYOFF_GROUP, BEL_TEXT_TITLE_HEADLINE,   BEL_TEXT_STAYED_UP_HEADLINE,
    BEL_TEXT_PLAYOFF_RELEGATED_HEADLINE, BEL_TEXT_RELEGATED_HEADLINE,
};
