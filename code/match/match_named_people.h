#pragma once
// Two people of the football world whom the commentary knows by name: a home manager who takes a
// poor score calmly on the touchline, and a player whose goals in a watched match bring a remark
// of their own. The sample world's generator gives its world both, so that the remarks can occur.

// The full name (first and second name) of the calm home manager.
constexpr char CALM_HOME_MANAGER_NAME[] = "Osric Pendlebury";
// The surname of the crowd's favourite scorer.
constexpr char FAVOURITE_SCORER_SURNAME[] = "Quillfeather";
