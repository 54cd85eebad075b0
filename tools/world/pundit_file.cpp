// The sample world's media outlets ("pundit.eng"): a daily, a Sunday paper, a website, a radio
// station and a magazine for every nation with clubs, and a local paper and radio station for every
// city with a club (the town of its own ground, also when it plays at another's).
#include <cstdio>
#include <set>
#include <string>

#include "tools/world/world.h"
#include "tools/world/world_model.h"

namespace world {

namespace {

struct OUTLET_FORM {
    const char* type;
    const char* before;
    const char* after;
};

constexpr OUTLET_FORM NATIONAL_FORMS[] = {{"NATIONAL_DAILY", "The ", " Herald"},
                                          {"NATIONAL_SUNDAY", "The ", " Sunday Post"},
                                          {"WEBSITE", "", " Football Online"},
                                          {"RADIO", "Radio ", " Sport"},
                                          {"MAGAZINE", "", " Football Monthly"}};
constexpr OUTLET_FORM LOCAL_FORMS[] = {{"LOCAL_DAILY", "The ", " Evening Echo"}, {"LOCAL_RADIO", "", " Sound"}};

}  // namespace

bool world_write_pundits(const WORLD& w, const std::string& folder, std::string& error) {
    std::set<int> nations, cities;
    const size_t ordinary = w.clubs.size() - 2 * w.nations.size();
    for (size_t i = 0; i < ordinary && i < w.clubs.size(); ++i) {
        const W_CLUB& c = w.clubs[i];
        if (c.nation >= 0) nations.insert(c.nation);
        // A club at another's ground keeps its own town's outlets.
        for (int ground : {c.stadium, c.second_stadium})
            if (ground >= 0 && w.stadiums[static_cast<size_t>(ground)].city >= 0)
                cities.insert(w.stadiums[static_cast<size_t>(ground)].city);
    }
    const std::string path = folder + "/pundit.eng";
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        error = "cannot write " + path;
        return false;
    }
    std::fprintf(file, "# Media outlets: \"gender\" \"name\" \"type\" [\"city\" for local outlets] \"nation\"\n");
    for (int n : nations) {
        const std::string& nation = w.nations[static_cast<size_t>(n)].name;
        for (const OUTLET_FORM& f : NATIONAL_FORMS)
            std::fprintf(file, "\"0\" \"%s%s%s\" \"%s\" \"%s\"\n", f.before, nation.c_str(), f.after, f.type, nation.c_str());
    }
    for (int c : cities) {
        const W_CITY& city = w.cities[static_cast<size_t>(c)];
        if (city.nation < 0) continue;
        const std::string& nation = w.nations[static_cast<size_t>(city.nation)].name;
        for (const OUTLET_FORM& f : LOCAL_FORMS)
            std::fprintf(file, "\"0\" \"%s%s%s\" \"%s\" \"%s\" \"%s\"\n", f.before, city.name.c_str(), f.after, f.type,
                         city.name.c_str(), nation.c_str());
    }
    const bool closed = std::fclose(file) == 0;
    if (!closed) error = "cannot write " + path;
    return closed;
}

}  // namespace world
