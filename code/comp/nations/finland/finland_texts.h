// The fate texts of Finland's first division (each a language key).
#pragma once

inline constexpr const char* FIN_TEXT_PLAYOFFS =
    "{}<%s Team Name>{} have qualified for the promotion playoffs of the {}<%s - Premier Division>{}.";
inline constexpr const char* FIN_TEXT_PLAYOFFS_HEADLINE = "{}<%s Team Name>{} qualify for playoffs";
inline constexpr const char* FIN_TEXT_STAYED_UP_HEADLINE = "{}<%s - Team Name(e.g.Brighton)>{} avoid relegation";
inline constexpr const char* FIN_TEXT_RELEGATED_HEADLINE = "{}<%s - Team Name(e.g.Brighton)>{} relegated";
inline constexpr const char* FIN_TEXT_PROMOTED_HEADLINE = "{}<%s - Team Name(e.g.Brighton)>{} win promotion";

// Every fate template above.
inline constexpr const char* FINLAND_FATE_TEMPLATES[] = {
    FIN_TEXT_PLAYOFFS,           FIN_TEXT_PLAYOFFS_HEADLINE, FIN_TEXT_STAYED_UP_HEADLINE,
    FIN_TEXT_RELEGATED_HEADLINE, FIN_TEXT_PROMOTED_HEADLINE,
};
