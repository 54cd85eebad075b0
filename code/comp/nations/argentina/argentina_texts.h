#pragma once
// The fate texts of Argentina's divisions (each a language key).

inline constexpr const char* ARG_TEXT_AVERAGE_RELEGATION =
    "{}<%s - Club Name(e.g.Boca Juniors)>{} have been relegated from the {}<%s - Competition Name(e.g.Argentine "
    "Premier Division)>{} as a result of their poor average of points over the last three seasons.";
inline constexpr const char* ARG_TEXT_QUALIFIED =
    "{}<%s - Club Name(e.g.Boca Juniors)>{} have qualified for the Second Promotion quarter finals of the {}<%s - "
    "Competition Name(e.g.Argentine Second Division)>{}.";
inline constexpr const char* ARG_TEXT_QUALIFIED_HEADLINE =
    "{}<%s - Club Name(e.g.Boca Juniors)>{} qualify for Second Promotion";
// The space before the full stop is the text's own.
inline constexpr const char* ARG_TEXT_RELEGATED =
    "{}<%s - Club Name(e.g.Boca Juniors)>{} have been relegated from the {}<%s - Competition Name(e.g.Argentine "
    "Premier Division)>{} .";
inline constexpr const char* ARG_TEXT_RELEGATED_HEADLINE = "{}<%s - Club Name(e.g.Boca Juniors)>{} relegated";
inline constexpr const char* ARG_TEXT_PROMOTED =
    "{}<%s - Club Name(e.g.Grampus Eight)>{} have won promotion to the {}<%s - Competition Name(e.g.Argentine Premier "
    "Division)>{}.";
inline constexpr const char* ARG_TEXT_PROMOTED_HEADLINE = "{}<%s - Club Name(e.g.Boca Juniors)>{} win promotion";
inline constexpr const char* ARG_TEXT_FINAL_LOST =
    "{}<%s - Club Name(e.g.Grampus Eight)>{} have lost in the Second Promotion final of the {}<%s - Competition "
    "Name(e.g.Argentine Premier Division)>{} but will enter the Third Promotion playoff.";
inline constexpr const char* ARG_TEXT_FINAL_LOST_HEADLINE =
    "{}<%s - Club Name(e.g.Boca Juniors)>{} qualify for Third Promotion";
inline constexpr const char* ARG_TEXT_STAYED_UP_HEADLINE = "{}<%s - Team Name(e.g.Brighton)>{} avoid relegation";
inline constexpr const char* ARG_TEXT_WENT_DOWN_HEADLINE = "{}<%s - Team Name(e.g.Brighton)>{} relegated";
inline constexpr const char* ARG_TEXT_MISSED_HEADLINE = "{}<%s - Team Name(e.g.Brighton)>{} miss out on promotion";

// Every fate template above.
inline constexpr const char* ARGENTINA_FATE_TEMPLATES[] = {
    ARG_TEXT_AVERAGE_RELEGATION, ARG_TEXT_QUALIFIED,          ARG_TEXT_QUALIFIED_HEADLINE,
    ARG_TEXT_RELEGATED,          ARG_TEXT_RELEGATED_HEADLINE, ARG_TEXT_PROMOTED,
    ARG_TEXT_PROMOTED_HEADLINE,  ARG_TEXT_FINAL_LOST,         ARG_TEXT_FINAL_LOST_HEADLINE,
    ARG_TEXT_STAYED_UP_HEADLINE, ARG_TEXT_WENT_DOWN_HEADLINE, ARG_TEXT_MISSED_HEADLINE,
};
