// The named index list as data the generator can walk: per kind, each key with its names.
#pragma once

#include <string>
#include <vector>

namespace world {

enum NAMED_KIND { NAMED_COLOUR, NAMED_CONTINENT, NAMED_NATION, NAMED_COMP, NAMED_AWARD, NAMED_CLUB };

struct NAMED_ENTRY {
    const char* key;
    bool reported;
    std::vector<std::string> names;
};

const std::vector<NAMED_ENTRY>& named_list(NAMED_KIND kind);

// The entry of a key, or null.
const NAMED_ENTRY* named_find(NAMED_KIND kind, const std::string& key);

// The record name to write for a key: a name that no other index of the kind lists when it has
// one, else its first name (a record of that name then sets both indexes). Empty for a key
// without names or an unknown key.
std::string named_record_name(NAMED_KIND kind, const std::string& key);

// Names match byte for byte except that ASCII letters compare without case.
bool names_match(const std::string& a, const std::string& b);

// The keys of one kind that no record name of the list sets (reported keys only).
std::vector<std::string> named_missing(NAMED_KIND kind, const std::vector<std::string>& record_names);

}  // namespace world
