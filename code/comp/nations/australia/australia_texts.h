// The fate texts of Australia's league (each a language key).
#pragma once

inline constexpr const char* AUS_TEXT_FINALS = "{}<%s - Team Name>{} have qualified for the later stages of the {}<%s - Competition>{}.";
inline constexpr const char* AUS_TEXT_FINALS_HEADLINE = "{}<%s - Team Name>{} qualify for playoffs";
inline constexpr const char* AUS_TEXT_PRELIMINARY_FINAL_HEADLINE = "{}<%s - Team Name)>{} qualify for preliminary final";
inline constexpr const char* AUS_TEXT_GRAND_FINAL_HEADLINE = "{}<%s - Team Name)>{} qualify for grand final";
inline constexpr const char* AUS_TEXT_WINNERS_HEADLINE = "{}<%s - Team Name)>{} win {}<%s Competition Name>{}";

// Every fate template above.
inline constexpr const char* AUSTRALIA_FATE_TEMPLATES[] = {
    AUS_TEXT_FINALS, AUS_TEXT_FINALS_HEADLINE, AUS_TEXT_PRELIMINARY_FINAL_HEADLINE, AUS_TEXT_GRAND_FINAL_HEADLINE,
    AUS_TEXT_WINNERS_HEADLINE,
};
