// Name families: the invented given names, surnames, towns and club name patterns of the people
// and places of one language area. Every generated name is made here, so no real person is
// named on purpose.
#pragma once

#include <string>
#include <vector>

namespace world {

class RNG;

struct NAME_FAMILY {
    const char* id;
    std::vector<const char*> given;        // plain given names, the most popular of a nation
    std::vector<const char*> given_start;  // parts of made-up given names
    std::vector<const char*> given_end;
    std::vector<const char*> surname_start;  // a surname is a start, now and then a middle, and an end
    std::vector<const char*> surname_mid;
    std::vector<const char*> surname_end;
    std::vector<const char*> town_start;
    std::vector<const char*> town_end;
    std::vector<const char*> club_patterns;  // "%s" is the town
};

const NAME_FAMILY& name_family(const std::string& id);

// A given name made of two parts (the plain ones are taken from the list itself).
std::string family_made_up_given_name(const NAME_FAMILY& f, RNG& rng);
std::string family_surname(const NAME_FAMILY& f, RNG& rng);
std::string family_town(const NAME_FAMILY& f, RNG& rng);
std::string family_club_name(const NAME_FAMILY& f, const std::string& town, RNG& rng);

}  // namespace world
