// Competition and award records: every named one, and the leagues the pyramids invent.
#include "tools/world/builder.h"

#include "tools/world/named.h"
#include "tools/world/pyramids.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace world {

namespace {

// Competitions between national sides (the nation competition table).
const char* const NATIONAL_TEAM_COMPS[] = {
    "FIFA_WORLD_CUP", "WORLD_CUP_OCEANIA_QUALIFYING_SECTION", "WORLD_CUP_CONCACAF_QUALIFYING_SECTION",
    "WORLD_CUP_ASIAN_QUALIFYING_SECTION", "WORLD_CUP_SOUTH_AMERICAN_QUALIFYING_SECTION",
    "WORLD_CUP_AFRICAN_QUALIFYING_SECTION", "WORLD_CUP_EUROPEAN_QUALIFYING_SECTION",
    "EUROPEAN_FOOTBALL_CHAMPIONSHIP", "EUROPEAN_CHAMPIONSHIP_QUALIFYING", "COPA_AMERICA",
    "AFRICAN_CUP_OF_NATIONS", "ASIAN_CUP", "ASIAN_CUP_QUALIFYING", "OCEANIA_NATIONS_CUP", "CONFEDERATIONS_CUP",
    "FOOTBALL_TOURNAMENT_OF_THE_OLYMPIC_GAMES", "FOOTBALL_TOURNAMENT_OF_THE_ASIAN_GAMES", "_B__INTERNATIONAL",
    "UNDER_21_INTERNATIONAL",
};

// Record names chosen among an index's aliases.
const std::pair<const char*, const char*> PREFERRED_NAMES[] = {
    {"EUROPEAN_CHAMPIONS_CUP", "European Champions Cup"},
    {"CROATIAN_A2_A_DIVISION", "croatian a2/a division"},
    {"CROATIAN_A2_B_DIVISION", "croatian a2/b division"},
};

// Name prefixes (lower case) that tie a competition or award to a nation or a continent.
const std::pair<const char*, const char*> NATION_PREFIXES[] = {
    {"northern irish", "NORTHERN_IRELAND"}, {"northern ireland", "NORTHERN_IRELAND"},
    {"n. irish", "NORTHERN_IRELAND"},       {"irish", "REPUBLIC_OF_IRELAND"},
    {"english", "ENGLAND"},                 {"scottish", "SCOTLAND"},
    {"welsh", "WALES"},                     {"french", "FRANCE"},
    {"german", "GERMANY"},                  {"dutch", "HOLLAND"},
    {"italian", "ITALY"},                   {"spanish", "SPAIN"},
    {"portuguese", "PORTUGAL"},             {"belgian", "BELGIUM"},
    {"danish", "DENMARK"},                  {"swedish", "SWEDEN"},
    {"norwegian", "NORWAY"},                {"finnish", "FINLAND"},
    {"greek", "GREECE"},                    {"turkish", "TURKEY"},
    {"russian", "RUSSIA"},                  {"polish", "POLAND"},
    {"croatian", "CROATIA"},                {"japanese", "JAPAN"},
    {"brazilian", "BRAZIL"},                {"argentine", "ARGENTINA"},
    {"argentinian", "ARGENTINA"},           {"australian", "AUSTRALIA"},
    {"american", "UNITED_STATES"},          {"us ", "UNITED_STATES"},
    {"mls", "UNITED_STATES"},
};

const std::pair<const char*, const char*> CONTINENT_PREFIXES[] = {
    {"south american", "SOUTH_AMERICA"}, {"conmebol", "SOUTH_AMERICA"}, {"european", "EUROPE"},
    {"uefa", "EUROPE"},                  {"inter-toto", "EUROPE"},      {"concacaf", "NORTH_AMERICA"},
    {"asian", "ASIA"},                   {"african", "AFRICA"},         {"oceania", "OCEANIA"},
};

std::string lower(const std::string& s) {
    std::string out = s;
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool starts_with(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

std::string abbreviate(const std::string& name) {
    std::string out;
    bool word_start = true;
    for (char c : name) {
        unsigned char u = static_cast<unsigned char>(c);
        if (word_start && std::isalnum(u) && out.size() < 3) out += static_cast<char>(std::toupper(u));
        word_start = c == ' ' || c == '-' || c == '/';
    }
    while (out.size() < 3) out += 'X';
    return out;
}

void tie_to_place(BUILD& b, const std::string& name, int& nation, int& continent) {
    std::string l = lower(name);
    for (const auto& p : NATION_PREFIXES)
        if (starts_with(l, p.first)) {
            nation = b.nation(p.second);
            return;
        }
    for (const auto& p : CONTINENT_PREFIXES)
        if (starts_with(l, p.first)) {
            continent = b.continent_by_key[p.second];
            return;
        }
}

bool is_national_team_comp(const std::string& key) {
    for (const char* k : NATIONAL_TEAM_COMPS)
        if (key == k) return true;
    return false;
}

std::string record_name(NAMED_KIND kind, const std::string& key) {
    for (const auto& p : PREFERRED_NAMES)
        if (key == p.first) return p.second;
    return named_record_name(kind, key);
}

int add_comp(BUILD& b, const std::string& name, bool national_teams) {
    W_COMP c;
    c.name = name.substr(0, 50);
    c.short_name = name.substr(0, 25);
    c.abbreviation = abbreviate(name);
    c.national_teams = national_teams;
    if (!national_teams) tie_to_place(b, name, c.nation, c.continent);
    if (c.nation >= 0) {
        c.colour1 = b.world.nations[c.nation].colours[0];
        c.colour2 = b.world.nations[c.nation].colours[1];
    } else {
        c.colour1 = b.colour("COLOUR_BLUE_3");
        c.colour2 = b.colour("COLOUR_WHITE");
    }
    c.reputation = 10;
    b.world.comps.push_back(c);
    int id = static_cast<int>(b.world.comps.size()) - 1;
    // Every index whose names hold this record's name now points here (the last record wins).
    for (const NAMED_ENTRY& e : named_list(NAMED_COMP))
        for (const std::string& n : e.names)
            if (names_match(n, c.name)) b.comp_by_key[e.key] = id;
    b.comp_by_key[c.name] = id;
    return id;
}

void add_named_comps(BUILD& b, bool national_teams) {
    std::vector<std::string> written;
    for (const NAMED_ENTRY& e : named_list(NAMED_COMP)) {
        if (is_national_team_comp(e.key) != national_teams) continue;
        std::string name = record_name(NAMED_COMP, e.key);
        if (name.empty() || std::find(written.begin(), written.end(), name) != written.end()) continue;
        written.push_back(name);
        add_comp(b, name, national_teams);
    }
}

// League reputations fall strictly down each pyramid from a top that follows the nation's level.
void rate_pyramid_leagues(BUILD& b) {
    for (const PYRAMID& p : league_pyramids()) {
        int nation = b.nation(p.nation);
        int rep = std::clamp(b.world.nations[nation].level + 2, 14, 20);
        std::vector<int> rated;
        for (const DIV& d : p.divisions) {
            for (const char* key : {d.division, d.regional}) {
                if (!key || std::strcmp(key, "*") == 0) continue;
                int c = b.comp(key[0] == '+' ? key + 1 : key);
                if (c < 0 || std::find(rated.begin(), rated.end(), c) != rated.end()) continue;
                if (b.world.comps[c].nation < 0) continue;  // a generic record shared by many nations
                b.world.comps[c].reputation = std::max(1, rep);
                rated.push_back(c);
            }
            rep -= 2;
        }
    }
}

struct REPUTATION_ROW {
    const char* key;
    int reputation;
};

const REPUTATION_ROW FIXED_REPUTATIONS[] = {
    {"EUROPEAN_CHAMPIONS_CUP", 20},           {"UEFA_CUP", 18},
    {"INTER_TOTO_CUP", 12},                   {"EUROPEAN_SUPER_CUP", 17},
    {"EUROPEAN_CUP_WINNERS_CUP", 16},         {"SOUTH_AMERICAN_COPA_LIBERTADORES", 19},
    {"SOUTH_AMERICAN_COPA_MERCOSUR", 16},     {"WORLD_CLUB_CUP", 20},
    {"FIFA_CLUB_WORLD_CHAMPIONSHIP", 20},     {"CONCACAF_CHAMPIONS_CUP", 14},
    {"ASIAN_CHAMPIONS_CUP", 13},              {"ASIAN_CUP_WINNERS_CUP", 12},
    {"OCEANIA_CLUB_CHAMPIONSHIP", 10},        {"FIFA_WORLD_CUP", 20},
    {"EUROPEAN_FOOTBALL_CHAMPIONSHIP", 19},   {"COPA_AMERICA", 18},
    {"CONFEDERATIONS_CUP", 17},               {"AFRICAN_CUP_OF_NATIONS", 16},
    {"ASIAN_CUP", 15},                        {"OCEANIA_NATIONS_CUP", 12},
    {"FOOTBALL_TOURNAMENT_OF_THE_OLYMPIC_GAMES", 16},
    {"FRIENDLY", 5},                          {"RESERVE", 3},
    {"A_LOWER_DIVISION", 2},                  {"A_PREMIER_DIVISION", 12},
};

}  // namespace

bool build_comps(BUILD& b) {
    WORLD& w = b.world;
    add_named_comps(b, false);
    // Leagues that only the pyramids know.
    for (const PYRAMID& p : league_pyramids())
        for (const DIV& d : p.divisions)
            for (const char* key : {d.division, d.regional})
                if (key && key[0] == '+' && b.comp(key + 1) < 0) add_comp(b, key + 1, false);
    // Every other nation with a continent keeps one league record, so its clubs have a last
    // division and position for the continental seedings.
    std::vector<bool> has_pyramid(w.nations.size(), false);
    b.home_league.assign(w.nations.size(), -1);
    for (const PYRAMID& p : league_pyramids()) has_pyramid[b.nation(p.nation)] = true;
    for (size_t n = 0; n < w.nations.size(); ++n) {
        if (has_pyramid[n] || w.nations[n].continent < 0) continue;
        std::string name = w.nations[n].nationality + " League";
        if (b.comp(name) >= 0) name = w.nations[n].name + " League";
        int id = add_comp(b, name, false);
        b.home_league[n] = id;
        w.comps[id].nation = static_cast<int>(n);
        w.comps[id].colour1 = w.nations[n].colours[0];
        w.comps[id].colour2 = w.nations[n].colours[1];
    }
    w.club_comp_count = static_cast<int>(w.comps.size());
    add_named_comps(b, true);

    // Cups and other national competitions: a little below the nation's top league.
    for (W_COMP& c : w.comps) {
        if (c.nation >= 0) c.reputation = std::clamp(w.nations[c.nation].level - 2, 1, 18);
        else if (c.continent >= 0) c.reputation = 12;
        else c.reputation = c.national_teams ? 10 : 8;
    }
    for (size_t n = 0; n < w.nations.size(); ++n)
        if (b.home_league[n] >= 0) w.comps[b.home_league[n]].reputation = std::clamp(w.nations[n].level, 1, 14);
    rate_pyramid_leagues(b);
    for (const REPUTATION_ROW& r : FIXED_REPUTATIONS)
        if (b.comp(r.key) >= 0) w.comps[b.comp(r.key)].reputation = r.reputation;

    // Awards.
    std::vector<std::string> written;
    for (const NAMED_ENTRY& e : named_list(NAMED_AWARD)) {
        std::string name = record_name(NAMED_AWARD, e.key);
        if (name.empty() || std::find(written.begin(), written.end(), name) != written.end()) continue;
        written.push_back(name);
        W_AWARD a;
        a.name = name.substr(0, 50);
        a.short_name = name.substr(0, 25);
        tie_to_place(b, name, a.nation, a.continent);
        a.colour1 = a.nation >= 0 ? w.nations[a.nation].colours[0] : b.colour("COLOUR_GOLD");
        a.colour2 = a.nation >= 0 ? w.nations[a.nation].colours[1] : b.colour("COLOUR_BLACK");
        w.awards.push_back(a);
    }
    return true;
}

}  // namespace world
