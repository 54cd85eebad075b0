// The named index lists walked by kind, a key's record name, and the named records a generated
// world still lacks.
#include "tools/world/named.h"

#include "code/database/named_index_list.h"

#include <set>

namespace world {

namespace {

#define KZ_WORLD_ENTRY(key, reported, ...) NAMED_ENTRY{#key, reported != 0, {__VA_ARGS__}},

const std::vector<NAMED_ENTRY> COLOURS = {KZ_COLOUR_INDEXES(KZ_WORLD_ENTRY)};
const std::vector<NAMED_ENTRY> CONTINENTS = {KZ_CONTINENT_INDEXES(KZ_WORLD_ENTRY)};
const std::vector<NAMED_ENTRY> NATIONS = {KZ_NATION_INDEXES(KZ_WORLD_ENTRY)};
const std::vector<NAMED_ENTRY> COMPS = {KZ_COMP_INDEXES(KZ_WORLD_ENTRY)};
const std::vector<NAMED_ENTRY> AWARDS = {KZ_AWARD_INDEXES(KZ_WORLD_ENTRY)};
const std::vector<NAMED_ENTRY> CLUBS = {KZ_CLUB_INDEXES(KZ_WORLD_ENTRY)};

char fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

const std::vector<NAMED_ENTRY>& named_list(NAMED_KIND kind) {
    switch (kind) {
    case NAMED_COLOUR: return COLOURS;
    case NAMED_CONTINENT: return CONTINENTS;
    case NAMED_NATION: return NATIONS;
    case NAMED_COMP: return COMPS;
    case NAMED_AWARD: return AWARDS;
    case NAMED_CLUB: break;
    }
    return CLUBS;
}

const NAMED_ENTRY* named_find(NAMED_KIND kind, const std::string& key) {
    for (const NAMED_ENTRY& e : named_list(kind))
        if (key == e.key) return &e;
    return nullptr;
}

bool names_match(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i])) return false;
    return true;
}

std::string named_record_name(NAMED_KIND kind, const std::string& key) {
    const NAMED_ENTRY* entry = named_find(kind, key);
    if (!entry || entry->names.empty()) return {};
    for (const std::string& name : entry->names) {
        bool shared = false;
        for (const NAMED_ENTRY& other : named_list(kind)) {
            if (&other == entry) continue;
            for (const std::string& n : other.names) shared = shared || names_match(n, name);
        }
        if (!shared) return name;
    }
    return entry->names.front();
}

std::vector<std::string> named_missing(NAMED_KIND kind, const std::vector<std::string>& record_names) {
    std::vector<std::string> missing;
    for (const NAMED_ENTRY& e : named_list(kind)) {
        if (!e.reported) continue;
        bool found = false;
        for (const std::string& name : e.names)
            for (const std::string& r : record_names) found = found || names_match(name, r);
        if (!found) missing.push_back(e.key);
    }
    return missing;
}

}  // namespace world
