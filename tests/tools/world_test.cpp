// The world generator: the small world loads with every named index and playable squads, seeds
// repeat, leagues hold exact club counts, England's pyramid, geographic groups, and naming rules.
#include "tools/world/world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "code/database/named_indexes.h"
#include "code/database/database_load.h"
#include "code/database/db_files.h"
#include "code/database/db_names.h"
#include "code/database/db_stream.h"
#include "code/database/db_tables.h"
#include "tools/world/named.h"
#include "tools/world/world_model.h"
#include "tests/support/test_env.h"

namespace {

using world::WORLD;

const WORLD& small_world() {
    static WORLD w;
    static bool built = false;
    if (!built) {
        std::string error;
        EXPECT_TRUE(world::world_build({world::WORLD_SMALL, 2001}, w, error)) << error;
        built = true;
    }
    return w;
}

int comp_id(const WORLD& w, const std::string& key) {
    const world::NAMED_ENTRY* e = world::named_find(world::NAMED_COMP, key);
    int found = -1;
    for (size_t c = 0; c < w.comps.size(); ++c)
        for (const std::string& n : e->names)
            if (world::names_match(n, w.comps[c].name)) found = static_cast<int>(c);  // the last wins
    return found;
}

// The generated world loads with the game's loader, every link holds, every named index is
// found, and every club of a league has a squad it can play with.
TEST(World, SmallWorldLoadsWithEveryNamedIndexAndPlayableSquads) {
    test::TempFolder folder;
    std::string error;
    ASSERT_TRUE(world::world_generate({world::WORLD_SMALL, 2001}, folder.path(), error)) << error;
    EXPECT_EQ(test::read_file(folder.file("index.dat")).size(), 1483u);
    NAME_LANGUAGE_FILE names;
    ASSERT_TRUE(name_language_file_read(folder.file("eng.lng"), names));

    DB_INDEX index;
    ASSERT_TRUE(db_load_tables(*db_folder_location(folder.path()), &index));
    const WORLD& w = small_world();
    EXPECT_EQ(db_club_count, static_cast<int32_t>(w.clubs.size()));
    EXPECT_EQ(db_nation_club_count, 2 * db_nation_count);
    EXPECT_EQ(db_staff_count, static_cast<int32_t>(w.staff.size()));
    EXPECT_EQ(names.counts[NAME_LANGUAGE_FILE::CLUBS], db_club_count);
    EXPECT_EQ(names.counts[NAME_LANGUAGE_FILE::NATIONS], db_nation_count);

    // Every record's name at its position, in the order the load scans them.
    named_indexes_reset();
    for (int i = 0; i < db_colour_count; ++i) index_set_name(NAMED_COLOUR, db_colours[i].name, i);
    for (int i = 0; i < db_nation_count; ++i) index_set_nation(db_nations[i].name, i);
    for (int i = 0; i < db_comp_count; ++i) index_set_comp(db_club_comps[i].name, i);
    for (int i = 0; i < db_continent_count; ++i) index_set_name(NAMED_CONTINENT, db_continents[i].name, i);
    for (int i = 0; i < db_staff_comp_count; ++i) index_set_award(db_staff_comps[i].name, i);
    for (int i = 0; i < db_club_count; ++i) index_set_club(db_clubs[i].name, i);
    named_indexes_report_missing(nullptr);
    EXPECT_EQ(named_indexes_missing_count(), 0) << named_indexes_missing(0);
    EXPECT_EQ(db_clubs[named_index::MANCHESTER_UNITED].division, &db_club_comps[named_index::ENGLISH_PREMIER_DIVISION]);

    int ordinary = db_club_count - db_nation_club_count;
    int managerless = 0;
    for (int c = 0; c < ordinary; ++c) {
        const CLUB& club = db_clubs[c];
        ASSERT_NE(club.nation, nullptr) << club.name;
        ASSERT_NE(club.stadium, nullptr) << club.name;
        ASSERT_NE(club.stadium->city, nullptr) << club.name;
        ASSERT_NE(club.kit1_fore, nullptr) << club.name;
        if (!club.division) continue;
        int players = 0, keepers = 0;
        for (STAFF* s : club.squad) {
            if (!s) continue;
            ASSERT_NE(s->player, nullptr) << club.name;
            EXPECT_EQ(s->club, &club);
            ++players;
            keepers += s->player->goalkeeper == 20;
        }
        EXPECT_GE(players, 11) << club.name;
        EXPECT_GE(keepers, 1) << club.name;
        // A few league clubs start without a manager (a new game opens their vacancies).
        if (!club.manager) {
            ++managerless;
        } else {
            EXPECT_NE(club.manager->non_player, nullptr) << club.name;
        }
        // The chairman is quoted in transfer talk by his non-playing record.
        ASSERT_NE(club.chairman, nullptr) << club.name;
        EXPECT_NE(club.chairman->non_player, nullptr) << club.name;
    }
    EXPECT_EQ(managerless, 3);
    for (int s = 0; s < db_staff_count; ++s) {
        const STAFF& p = db_staff[s];
        ASSERT_NE(p.nation, nullptr);
        ASSERT_NE(p.first_name, nullptr);
        ASSERT_NE(p.preferences, nullptr);
        EXPECT_EQ(p.player != nullptr, (p.record_state & RECORD_PLAYER) != 0);
        EXPECT_EQ(p.non_player != nullptr, (p.record_state & RECORD_NON_PLAYER) != 0);
    }
    database_free();
}

TEST(World, SameSeedGivesTheSameBytesAndAnotherSeedAnotherWorld) {
    test::TempFolder a, b, c;
    std::string error;
    ASSERT_TRUE(world::world_generate({world::WORLD_SMALL, 7}, a.path(), error)) << error;
    ASSERT_TRUE(world::world_generate({world::WORLD_SMALL, 7}, b.path(), error)) << error;
    ASSERT_TRUE(world::world_generate({world::WORLD_SMALL, 8}, c.path(), error)) << error;
    for (const char* file : {"index.dat", "club.dat", "staff.dat", "nation.dat", "city.dat", "first_names.dat",
                             "club_comp_history.dat", "staff_history.dat"}) {
        SCOPED_TRACE(file);
        EXPECT_TRUE(test::read_file(a.file(file)) == test::read_file(b.file(file)));
    }
    EXPECT_TRUE(test::read_file(a.file("staff.dat")) != test::read_file(c.file("staff.dat")));
    EXPECT_TRUE(test::read_file(a.file("city.dat")) != test::read_file(c.file("city.dat")));
}

// Leagues hold exactly the clubs their competitions play with, stored the way the game reads them.
TEST(World, LeaguesHoldTheirExactClubCounts) {
    const WORLD& w = small_world();
    struct CASE {
        const char* division;
        const char* regional;  // null: any
        int count;
    };
    const CASE cases[] = {
        {"ENGLISH_PREMIER_DIVISION", nullptr, 20},          {"ENGLISH_CONFERENCE", nullptr, 22},
        {"ENGLISH_FIRST_DIVISION", nullptr, 24},            {"ENGLISH_SECOND_DIVISION", nullptr, 24},
        {"ENGLISH_THIRD_DIVISION", nullptr, 24},
        {"ITALIAN_SERIE_A", nullptr, 18},                   {"ITALIAN_SERIE_C2_C", nullptr, 18},
        {"GREEK_PREMIER_DIVISION", nullptr, 14},            {"CROATIAN_FIRST_DIVISION", nullptr, 16},
        {"AUSTRALIAN_NATIONAL_SOCCER_LEAGUE", nullptr, 14}, {"AMERICAN_MAJOR_LEAGUE", nullptr, 12},
        {"ARGENTINE_SECOND_DIVISION", nullptr, 25},         {"BELGIAN_THIRD_DIVISION", "BELGIAN_THIRD_DIVISION_A", 16},
        {"GERMAN_REGIONAL", "GERMAN_REGIONAL_DIVISION_SOUTH", 18},
        {"PORTUGUESE_SECOND_DIVISION_B_NORTH", nullptr, 20}, {"SPANISH_SECOND_DIVISION_B4", nullptr, 20},
        {"SWEDISH_SECOND_DIVISION_NORTH", nullptr, 12},     {"TURKISH_2__DIVISION_CATEGORY_B_G3", nullptr, 10},
        {"BRAZILIAN_NATIONAL_THIRD_DIVISION", nullptr, 56}, {"SCOTTISH_PREMIER_DIVISION", nullptr, 12},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.division);
        int division = comp_id(w, c.division);
        int regional = c.regional ? comp_id(w, c.regional) : -1;
        ASSERT_GE(division, 0);
        int n = 0;
        for (const world::W_CLUB& club : w.clubs)
            n += club.division == division && (regional < 0 || club.regional == regional);
        EXPECT_EQ(n, c.count);
    }
    // Brazil's state championships hold 154 clubs through their regional link.
    int state_clubs = 0;
    for (const world::W_CLUB& club : w.clubs)
        state_clubs += club.regional >= 0 && w.comps[club.regional].name.find("State Championship") != std::string::npos;
    EXPECT_EQ(state_clubs, 154);
}

// England's pyramid as its classes read it: below the conference at least three non-league
// divisions to refresh it from, every league club with its last division, and a history row of
// each division.
TEST(World, EnglandHasNonLeagueDivisionsAndHistories) {
    const WORLD& w = small_world();
    std::set<int> league;
    for (const char* name : {"ENGLISH_PREMIER_DIVISION", "ENGLISH_FIRST_DIVISION", "ENGLISH_SECOND_DIVISION",
                             "ENGLISH_THIRD_DIVISION", "ENGLISH_CONFERENCE", "A_LOWER_DIVISION"})
        league.insert(comp_id(w, name));
    int england = -1;
    for (size_t n = 0; n < w.nations.size(); ++n)
        if (w.nations[n].name == "England") england = static_cast<int>(n);
    ASSERT_GE(england, 0);
    std::set<int> non_league;
    int non_league_clubs = 0;
    for (int c = 0; c < w.ordinary_club_count; ++c) {
        const world::W_CLUB& club = w.clubs[c];
        if (club.nation != england || club.division < 0) continue;
        if (league.count(club.division)) {
            EXPECT_GE(club.last_division, 0) << club.name;
            continue;
        }
        non_league.insert(club.division);
        ++non_league_clubs;
    }
    EXPECT_GE(non_league.size(), 3u);
    EXPECT_GE(non_league_clubs, 38);
    for (const char* name : {"ENGLISH_PREMIER_DIVISION", "ENGLISH_FIRST_DIVISION", "ENGLISH_SECOND_DIVISION",
                             "ENGLISH_THIRD_DIVISION", "ENGLISH_CONFERENCE"}) {
        const int division = comp_id(w, name);
        bool history = false;
        for (const world::W_HISTORY& h : w.club_history) history |= h.comp == division && h.placed[0] >= 0;
        EXPECT_TRUE(history) << name;
    }
}

// Groups the game re-splits by latitude start out split the same way: every club of the
// southern group lies south of every club of the northern one.
// France's pyramid as its classes read it: 18, 20 and 20 clubs in the three leagues, 40 in the CFA
// and 30 in the lower division (the pools' groups), at least 94 French clubs of no division (the
// cup fills exactly 184 places below the second division in 2001), and a history of the first
// division and the cup for the super cup. The lower division is competition 0: no reader may take
// id 0 for none.
TEST(World, FranceHasItsPyramidPoolsAndClubsOfNoDivision) {
    const WORLD& w = small_world();
    int france = -1;
    for (size_t n = 0; n < w.nations.size(); ++n)
        if (w.nations[n].name == "France") france = static_cast<int>(n);
    ASSERT_GE(france, 0);
    const struct {
        const char* division;
        int count;
    } cases[] = {{"FRENCH_FIRST_DIVISION", 18}, {"FRENCH_SECOND_DIVISION", 20}, {"FRENCH_NATIONAL", 20},
                 {"FRENCH_CFA", 40},            {"FRENCH_LOWER_DIVISION", 30}};
    for (const auto& c : cases) {
        const int division = comp_id(w, c.division);
        int n = 0;
        for (const world::W_CLUB& club : w.clubs) n += club.division == division && club.nation == france;
        EXPECT_EQ(n, c.count) << c.division;
    }
    int without = 0;
    for (int c = 0; c < w.ordinary_club_count; ++c) without += w.clubs[c].nation == france && w.clubs[c].division < 0;
    EXPECT_GE(without, 94);
    EXPECT_EQ(comp_id(w, "FRENCH_LOWER_DIVISION"), 0);
    for (const char* name : {"FRENCH_FIRST_DIVISION", "FRENCH_CUP"}) {
        bool history = false;
        for (const world::W_HISTORY& h : w.club_history) history |= h.comp == comp_id(w, name) && h.placed[1] >= 0;
        EXPECT_TRUE(history) << name;
    }
}

TEST(World, GeographicGroupsMatchTheGamesSplits) {
    const WORLD& w = small_world();
    const std::pair<const char*, const char*> south_north[] = {
        {"BELGIAN_THIRD_DIVISION_A", "BELGIAN_THIRD_DIVISION_B"},
        {"CROATIAN_A2_A_DIVISION", "CROATIAN_A2_B_DIVISION"},
        {"FINNISH_FIRST_DIVISION_SOUTH", "FINNISH_FIRST_DIVISION_NORTH"},
        {"ITALIAN_SERIE_C1_B", "ITALIAN_SERIE_C1_A"},
        {"GERMAN_REGIONAL_DIVISION_SOUTH", "GERMAN_REGIONAL_DIVISION_NORTH"},
        {"NORWEGIAN_SECOND_DIVISION_GROUP_1", "NORWEGIAN_SECOND_DIVISION_GROUP_2"},
    };
    auto latitudes = [&](int comp) {
        std::vector<double> out;
        for (const world::W_CLUB& c : w.clubs)
            if (c.division == comp || c.regional == comp) out.push_back(w.cities[w.stadiums[c.stadium].city].latitude);
        return out;
    };
    for (const auto& pair : south_north) {
        SCOPED_TRACE(pair.first);
        std::vector<double> south = latitudes(comp_id(w, pair.first));
        std::vector<double> north = latitudes(comp_id(w, pair.second));
        ASSERT_FALSE(south.empty());
        ASSERT_FALSE(north.empty());
        EXPECT_LT(*std::max_element(south.begin(), south.end()), *std::min_element(north.begin(), north.end()));
    }
}

TEST(World, NationsCompetitionsAndNamesFollowTheGamesRules) {
    const WORLD& w = small_world();
    // Continents as the international competitions count them.
    std::map<std::string, int> per_continent;
    for (const world::W_NATION& n : w.nations)
        if (n.continent >= 0) ++per_continent[w.continents[n.continent].name];
    EXPECT_EQ(per_continent["Europe"], 51);
    EXPECT_EQ(per_continent["South America"], 10);
    EXPECT_EQ(per_continent["North America"], 35);
    EXPECT_EQ(per_continent["Oceania"], 12);
    EXPECT_GE(per_continent["Asia"], 44);
    EXPECT_GE(per_continent["Africa"], 50);
    EXPECT_EQ(w.nations[0].continent, -1);

    // A name shared by two indexes: the league record comes after its group record, so the
    // league's own index ends on it.
    int league = comp_id(w, "BELGIAN_THIRD_DIVISION");
    int group = comp_id(w, "BELGIAN_THIRD_DIVISION_A");
    EXPECT_GT(league, group);
    EXPECT_EQ(w.comps[league].name, "Belgian Third Division");
    // Competitions between national sides follow every club competition.
    EXPECT_GE(comp_id(w, "FIFA_WORLD_CUP"), w.club_comp_count);
    EXPECT_LT(comp_id(w, "ENGLISH_FA_CUP"), w.club_comp_count);

    // Name runs: one per nation, the common names start with the empty entry.
    ASSERT_FALSE(w.common_names.empty());
    EXPECT_EQ(w.common_names[0].text, "");
    std::map<int, int> runs;
    int last = -2;
    for (const world::W_NAME& n : w.first_names) {
        if (n.nation != last) ++runs[n.nation];
        last = n.nation;
    }
    for (const auto& r : runs) EXPECT_EQ(r.second, 1) << "nation " << r.first;

    // The human managers' options and the fog of war tell nations apart by their player counts
    // (below 400, below 1,000): the world has nations in each band.
    int bands[3] = {};
    for (const world::W_NATION& n : w.nations) ++bands[n.player_count < 400 ? 0 : n.player_count < 1000 ? 1 : 2];
    EXPECT_GT(bands[0], 0);
    EXPECT_GT(bands[1], 0);
    EXPECT_GT(bands[2], 0);
}

}  // namespace
