// The lists of named indexes: each kind's full list of distinct keys, names that fit a record,
// nameless indexes and names shared by two indexes.
#include "code/database/named_index_list.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

struct ListEntry {
    std::string key;
    int reported;
    std::vector<std::string> names;
};

#define KZ_TEST_ENTRY(key, reported, ...) ListEntry{#key, reported, {__VA_ARGS__}},

std::vector<ListEntry> colours() { return {KZ_COLOUR_INDEXES(KZ_TEST_ENTRY)}; }
std::vector<ListEntry> continents() { return {KZ_CONTINENT_INDEXES(KZ_TEST_ENTRY)}; }
std::vector<ListEntry> nations() { return {KZ_NATION_INDEXES(KZ_TEST_ENTRY)}; }
std::vector<ListEntry> comps() { return {KZ_COMP_INDEXES(KZ_TEST_ENTRY)}; }
std::vector<ListEntry> awards() { return {KZ_AWARD_INDEXES(KZ_TEST_ENTRY)}; }
std::vector<ListEntry> clubs() { return {KZ_CLUB_INDEXES(KZ_TEST_ENTRY)}; }

struct KindCase {
    const char* kind;
    std::vector<ListEntry> (*list)();
    size_t count;
    size_t reported;
};

// Each kind holds its full list, keys are distinct, and every index but the nameless ones has a
// name a record can carry (fits the 51-byte name fields).
TEST(NamedIndexList, KindsHaveTheirFullListsOfDistinctKeys) {
    const KindCase cases[] = {
        {"colour", colours, 34, 29},  {"continent", continents, 6, 6}, {"nation", nations, 210, 209},
        {"comp", comps, 299, 292},    {"award", awards, 409, 407},     {"club", clubs, 313, 308},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.kind);
        std::vector<ListEntry> list = c.list();
        EXPECT_EQ(list.size(), c.count);
        size_t reported = 0;
        std::set<std::string> keys;
        for (const ListEntry& e : list) {
            reported += e.reported;
            EXPECT_TRUE(keys.insert(e.key).second) << e.key;
            for (const std::string& name : e.names) {
                EXPECT_FALSE(name.empty()) << e.key;
                EXPECT_LT(name.size(), 51u) << e.key;
            }
        }
        EXPECT_EQ(reported, c.reported);
    }
}

TEST(NamedIndexList, NamelessIndexesAndSharedNames) {
    auto names_of = [](const std::vector<ListEntry>& list, const std::string& key) {
        for (const ListEntry& e : list)
            if (e.key == key) return e.names;
        ADD_FAILURE() << key;
        return std::vector<std::string>{};
    };
    EXPECT_TRUE(names_of(nations(), "BURMA").empty());
    EXPECT_TRUE(names_of(comps(), "TURKISH_FIRST_DIVISION").empty());
    EXPECT_TRUE(names_of(comps(), "TURKISH_SECOND_DIVISION").empty());
    // One record name sets two indexes; accents are Windows-1252 bytes.
    EXPECT_EQ(names_of(clubs(), "C_D__LOGRO_ES"), names_of(clubs(), "C_D__LOGRONES"));
    EXPECT_EQ(names_of(clubs(), "C_D__LOGRO_ES").front(), "C.D. Logro\xf1" "\xe9" "s");
    EXPECT_EQ(names_of(comps(), "BELGIAN_FOURTH_DIVISION_A").front(), "Belgian Fourth Division  A");
}

}  // namespace
