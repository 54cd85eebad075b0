// The club pyramids of the league nations: for each nation, its divisions in table order, each
// with its club count, how its clubs are stored, and the clubs the game knows by name.
#pragma once

#include <vector>

namespace world {

// A group of clubs stored alike. division and regional are competition keys, or names of
// competitions the world invents for the nation ("+" prefix); a null division stores no division,
// and "*" adopts the nation's clubs that have no regional group yet (in table order) before it
// makes new clubs of no division. Named clubs are club keys, or
// literal names ("=" prefix). A club stored in a group with a latitude or longitude band has its
// town inside that band, so the game's own regional splits agree with the stored groups.
struct DIV {
    const char* division;
    int count;
    const char* regional = nullptr;
    int rep_high = 5000, rep_low = 1000;  // reputation of the first and the last club
    int professional = 1;
    double lat_low = 0, lat_high = 0, lon_low = 0, lon_high = 0;
    std::vector<const char*> named = {};
    std::vector<const char*> towns = {};
    int promoted = 0;  // clubs of this group that came up from the next league last season
    int squad = 0;     // players per club: 0 the preset's default, -1 none
};

struct PYRAMID {
    const char* nation;  // nation key
    std::vector<DIV> divisions;
};

const std::vector<PYRAMID>& league_pyramids();
// Groups of clubs made after every other club of the leagues (so that the clubs before them stay
// as they were): each nation's groups, built as its pyramid's are.
const std::vector<PYRAMID>& pyramid_additions();

// Named clubs of nations without a pyramid: nation key, club key (listed first in their nation).
struct NAMED_ABROAD {
    const char* nation;
    const char* club;
};
const std::vector<NAMED_ABROAD>& named_clubs_abroad();

}  // namespace world
