// Writes a built world: fills the game's own record tables from it and stores them with the
// game's table writers, then writes the English name-language file.
#include "tools/world/world.h"

#include "code/database/db_files.h"
#include "code/database/db_names.h"
#include "code/database/db_stream.h"
#include "code/database/db_tables.h"
#include "tools/world/world_model.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>

namespace world {

namespace {

// The database files: the tables the updater knows each get their file; players, non-players
// and preferences share the staff file, each at its own offset.
const std::pair<const char*, int32_t> DIRECTORY[DB_DIRECTORY_ENTRIES] = {
    {"club.dat", DB_TYPE_CLUBS},
    {"nat_club.dat", DB_TYPE_NATIONAL_SIDES},
    {"colour.dat", DB_TYPE_COLOURS},
    {"continent.dat", DB_TYPE_CONTINENTS},
    {"nation.dat", DB_TYPE_NATIONS},
    {"stadium.dat", DB_TYPE_STADIUMS},
    {"staff.dat", DB_TYPE_STAFF},
    {"staff.dat", DB_TYPE_NON_PLAYERS},
    {"staff.dat", DB_TYPE_PLAYERS},
    {"staff.dat", DB_TYPE_PREFERENCES},
    {"officials.dat", DB_TYPE_OFFICIALS},
    {"staff_comp.dat", DB_TYPE_STAFF_COMPS},
    {"club_comp.dat", DB_TYPE_CLUB_COMPS},
    {"first_names.dat", DB_TYPE_FIRST_NAMES},
    {"second_names.dat", DB_TYPE_SECOND_NAMES},
    {"common_names.dat", DB_TYPE_COMMON_NAMES},
    {"nation_comp.dat", DB_TYPE_NATION_COMPS},
    {"staff_history.dat", DB_TYPE_STAFF_HISTORY},
    {"staff_comp_history.dat", DB_TYPE_STAFF_COMP_HISTORY},
    {"club_comp_history.dat", DB_TYPE_CLUB_COMP_HISTORY},
    {"nation_comp_history.dat", DB_TYPE_NATION_COMP_HISTORY},
    {"city.dat", DB_TYPE_CITIES},
};

template <size_t N>
void copy_text(char (&field)[N], const std::string& text) {
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

template <typename T>
T* at(T* table, int index) {
    return index < 0 ? nullptr : table + index;
}

DATE date_of(const W_DATE& d) { return DATE::from_day_of_year(static_cast<int16_t>(d.day), d.year); }

void fill_places(const WORLD& w) {
    for (size_t i = 0; i < w.colours.size(); ++i) {
        COLOUR& r = db_colours[i];
        r.id = static_cast<int32_t>(i);
        copy_text(r.name, w.colours[i].name);
        r.red = w.colours[i].red;
        r.green = w.colours[i].green;
        r.blue = w.colours[i].blue;
    }
    for (size_t i = 0; i < w.continents.size(); ++i) {
        const W_CONTINENT& c = w.continents[i];
        CONTINENT& r = db_continents[i];
        r.id = static_cast<int32_t>(i);
        copy_text(r.name, c.name);
        copy_text(r.abbreviation, c.abbreviation);
        copy_text(r.second_name, c.second_name);
        copy_text(r.long_name, c.long_name);
        copy_text(r.third_name, c.third_name);
        std::memcpy(r.field_190, &c.ranking_weight, 8);  // the ranking weight
    }
    for (size_t i = 0; i < w.cities.size(); ++i) {
        const W_CITY& c = w.cities[i];
        CITY& r = db_cities[i];
        r.id = static_cast<int32_t>(i);
        copy_text(r.name, c.name);
        r.nation = at(db_nations, c.nation);
        r.coord1 = c.latitude;
        r.coord2 = c.longitude;
        int32_t region = c.weather_region;  // the weather region index
        std::memcpy(r.field_51, &region, 4);
    }
    for (size_t i = 0; i < w.stadiums.size(); ++i) {
        const W_STADIUM& s = w.stadiums[i];
        STADIUM& r = db_stadiums[i];
        r.id = static_cast<int32_t>(i);
        copy_text(r.name, s.name);
        r.city = at(db_cities, s.city);
        r.capacity = s.capacity;
        r.seated_capacity = s.seated;
        r.expansion_capacity = s.expansion;
        r.nearby_stadium = at(db_stadiums, s.nearby);
        r.retractable_roof = s.roof;
        r.undersoil_heating = s.heating;
    }
    for (size_t i = 0; i < w.nations.size(); ++i) {
        const W_NATION& n = w.nations[i];
        NATION& r = db_nations[i];
        r.id = static_cast<int32_t>(i);
        copy_text(r.name, n.name);
        copy_text(r.short_name, n.short_name);
        copy_text(r.abbreviation, n.code);
        copy_text(r.nationality, n.nationality);
        r.continent = at(db_continents, n.continent);
        r.field_117 = static_cast<uint8_t>(n.zone);
        r.national_character = static_cast<uint8_t>(n.region);
        r.main_language = static_cast<uint8_t>(n.language);
        r.second_language = static_cast<uint8_t>(n.second_language);
        r.third_language = static_cast<uint8_t>(n.third_language);
        r.capital = at(db_cities, n.capital);
        r.field_126 = static_cast<uint8_t>(n.tier);
        // Tour destinations: the well-off nations of some standing welcome touring clubs.
        r.field_132 = static_cast<uint8_t>(n.tier == 1 ? 1 : 3);
        r.field_134 = static_cast<int16_t>(n.level + 10);
        r.eu_status = static_cast<uint8_t>(n.eu);
        r.national_stadium = at(db_stadiums, n.stadium);
        r.standing = static_cast<int8_t>(n.standing);
        r.player_count = n.player_count;
        r.reputation_level = static_cast<int16_t>((n.level * 500 - n.level) / 256 * 256 + n.level);
        for (int k = 0; k < 6; ++k) r.colours[k] = at(db_colours, n.colours[k]);
        std::memcpy(r.field_168, &n.ranking_base, 8);  // the ranking base
        for (int k = 0; k < 6; ++k) r.ratings[k] = n.ratings[k];
        std::memcpy(r.field_224, n.coefficients.data(), 48);  // the European coefficients
        for (int k = 0; k < 3; ++k) r.rival_nations[k] = at(db_nations, n.rivals[k]);
        r.flags = 0;
    }
}

void fill_comps(const WORLD& w) {
    for (size_t i = 0; i < w.comps.size(); ++i) {
        const W_COMP& c = w.comps[i];
        CLUB_COMP& r = db_club_comps[i];
        r.id = static_cast<int32_t>(i);
        copy_text(r.name, c.name);
        copy_text(r.short_name, c.short_name);
        copy_text(r.abbreviation, c.abbreviation);
        r.continent = at(db_continents, c.continent);
        r.nation = at(db_nations, c.nation);
        r.colour1 = at(db_colours, c.colour1);
        r.colour2 = at(db_colours, c.colour2);
        r.reputation = static_cast<int16_t>(c.reputation);
    }
    for (size_t i = 0; i < w.awards.size(); ++i) {
        const W_AWARD& a = w.awards[i];
        STAFF_COMP& r = db_staff_comps[i];
        r.id = static_cast<int32_t>(i);
        copy_text(r.name, a.name);
        copy_text(r.short_name, a.short_name);
        r.continent = at(db_continents, a.continent);
        r.nation = at(db_nations, a.nation);
        r.colour1 = at(db_colours, a.colour1);
        r.colour2 = at(db_colours, a.colour2);
    }
    auto fill_history = [&](const std::vector<W_HISTORY>& rows, COMP_HISTORY* out) {
        for (size_t i = 0; i < rows.size(); ++i) {
            COMP_HISTORY& r = out[i];
            r.id = static_cast<int32_t>(&r - db_club_comp_history);
            r.comp = at(db_club_comps, rows[i].comp);
            r.season = static_cast<int16_t>(rows[i].season);
            r.first_placed = at(db_clubs, rows[i].placed[0]);
            r.second_placed = at(db_clubs, rows[i].placed[1]);
            r.third_placed = at(db_clubs, rows[i].placed[2]);
            r.fourth_placed = at(db_clubs, rows[i].placed[3]);
        }
    };
    fill_history(w.club_history, db_club_comp_history);
    fill_history(w.nation_history, db_nation_comp_history);
}

void fill_clubs(const WORLD& w) {
    for (size_t i = 0; i < w.clubs.size(); ++i) {
        const W_CLUB& c = w.clubs[i];
        CLUB& r = db_clubs[i];
        r.id = static_cast<int32_t>(i);
        copy_text(r.name, c.name);
        copy_text(r.short_name, c.short_name);
        r.nation = at(db_nations, c.nation);
        r.division = at(db_club_comps, c.division);
        r.last_division = at(db_club_comps, c.last_division);
        r.last_position = static_cast<uint8_t>(c.last_position);
        r.regional_division = at(db_club_comps, c.regional);
        r.professional_status = static_cast<uint8_t>(c.professional);
        r.stadium = at(db_stadiums, c.stadium);
        r.owns_stadium = c.owns_stadium;
        r.second_stadium = at(db_stadiums, c.second_stadium);
        r.field_114 = 255;  // no preferred weekday
        r.attendance = c.attendance;
        r.minimum_attendance = c.minimum_attendance;
        r.maximum_attendance = c.maximum_attendance;
        r.training_facilities = static_cast<uint8_t>(c.training);
        r.reputation = static_cast<int16_t>(c.reputation);
        r.balance = c.balance;
        r.public_company = c.public_company ? 1 : 0;
        COLOUR** kits[] = {&r.kit1_fore, &r.kit1_back, &r.kit2_fore, &r.kit2_back, &r.kit3_fore, &r.kit3_back};
        for (int k = 0; k < 6; ++k) *kits[k] = at(db_colours, c.kits[k]);
        for (int k = 0; k < 3; ++k) r.rival_clubs[k] = at(db_clubs, c.rivals[k]);
        r.chairman = at(db_staff, c.chairman);
        for (int k = 0; k < 3; ++k) r.directors[k] = at(db_staff, c.directors[k]);
        r.manager = at(db_staff, c.manager);
        r.assistant_manager = at(db_staff, c.assistant);
        for (int k = 0; k < 50; ++k) r.squad[k] = at(db_staff, c.squad[k]);
        for (int k = 0; k < 5; ++k) r.coaches[k] = at(db_staff, c.coaches[k]);
        for (int k = 0; k < 7; ++k) r.scouts[k] = at(db_staff, c.scouts[k]);
        for (int k = 0; k < 3; ++k) r.physios[k] = at(db_staff, c.physios[k]);
        r.continental_comp = -1;
    }
}

void fill_names(const std::vector<W_NAME>& names, NAME_ENTRY* out) {
    for (size_t i = 0; i < names.size(); ++i) {
        copy_text(out[i].text, names[i].text);
        out[i].id = static_cast<int32_t>(i);
        out[i].nation = names[i].nation;
        out[i].popularity = static_cast<uint8_t>(names[i].popularity);
    }
}

void fill_people(const WORLD& w) {
    fill_names(w.first_names, db_first_names);
    fill_names(w.second_names, db_second_names);
    fill_names(w.common_names, db_common_names);
    for (size_t i = 0; i < w.players.size(); ++i) {
        const W_PLAYER& p = w.players[i];
        PLAYER& r = db_players[i];
        r.id = static_cast<int32_t>(i);
        r.squad_number = static_cast<int8_t>(p.squad_number);
        r.current_ability = static_cast<int16_t>(p.current_ability);
        r.potential_ability = static_cast<int16_t>(p.potential_ability);
        r.home_reputation = static_cast<int16_t>(p.home_reputation);
        r.current_reputation = static_cast<int16_t>(p.current_reputation);
        r.world_reputation = static_cast<int16_t>(p.world_reputation);
        static_assert(offsetof(PLAYER, free_role) - offsetof(PLAYER, goalkeeper) == 11);
        static_assert(offsetof(PLAYER, work_rate) - offsetof(PLAYER, acceleration) == 41);
        std::memcpy(&r.goalkeeper, p.positions.data(), 12);
        std::memcpy(&r.acceleration, p.attributes.data(), 42);
        r.morale = p.morale;
    }
    for (size_t i = 0; i < w.non_players.size(); ++i) {
        const W_NON_PLAYER& p = w.non_players[i];
        NON_PLAYER& r = db_non_players[i];
        r.id = static_cast<int32_t>(i);
        r.current_ability = static_cast<int16_t>(p.current_ability);
        r.potential_ability = static_cast<int16_t>(p.potential_ability);
        r.home_reputation = static_cast<int16_t>(p.home_reputation);
        r.current_reputation = static_cast<int16_t>(p.current_reputation);
        r.world_reputation = static_cast<int16_t>(p.world_reputation);
        static_assert(offsetof(NON_PLAYER, youngsters) - offsetof(NON_PLAYER, attacking) == 20);
        std::memcpy(&r.attacking, p.attributes.data(), 21);
        for (STAFF*& link : r.staff_links) link = nullptr;
        r.preferred_formation = static_cast<uint8_t>(p.preferred_formation);
    }
    for (size_t i = 0; i < w.preferences.size(); ++i) {
        const W_PREFERENCES& p = w.preferences[i];
        STAFF_PREFERENCES& r = db_staff_preferences[i];
        r.id = static_cast<int32_t>(i);
        for (int k = 0; k < 3; ++k) {
            r.favoured_clubs[k] = at(db_clubs, p.favoured_clubs[k]);
            r.disliked_clubs[k] = at(db_clubs, p.disliked_clubs[k]);
            r.favoured_staff[k] = at(db_staff, p.favoured_staff[k]);
            r.disliked_staff[k] = at(db_staff, p.disliked_staff[k]);
        }
    }
    for (size_t i = 0; i < w.staff.size(); ++i) {
        const W_PERSON& p = w.staff[i];
        STAFF& r = db_staff[i];
        r.id = static_cast<int32_t>(i);
        r.first_name = at(db_first_names, p.first_name);
        r.second_name = at(db_second_names, p.second_name);
        r.common_name = at(db_common_names, p.common_name);
        r.birth_date = date_of(p.birth);
        r.age = static_cast<int16_t>(p.birth.year);  // the files hold the year of birth
        r.nation = at(db_nations, p.nation);
        r.second_nation = at(db_nations, p.second_nation);
        r.caps = static_cast<uint8_t>(p.caps);
        r.international_goals = static_cast<uint8_t>(p.goals);
        r.national_side = at(db_clubs, p.national_side);
        r.national_job = static_cast<int8_t>(p.national_job);
        r.national_joined = date_of(p.national_joined);
        r.national_contract_end = date_of(p.national_contract_end);
        r.club = at(db_clubs, p.club);
        r.club_job = static_cast<int8_t>(p.club_job);
        r.club_joined = date_of(p.club_joined);
        r.club_contract_end = date_of(p.club_contract_end);
        r.wage = p.wage;
        r.value = p.value;
        uint8_t* personal[] = {&r.adaptability, &r.ambition, &r.determination, &r.loyalty,
                               &r.pressure, &r.professionalism, &r.field_92, &r.temperament};
        for (int k = 0; k < 8; ++k) *personal[k] = p.personal[k];
        r.squad_flags = static_cast<uint8_t>(p.squad_flags);
        r.record_state = p.player >= 0 && p.non_player >= 0 ? RECORD_BOTH : p.player >= 0 ? RECORD_PLAYER : RECORD_NON_PLAYER;
        r.player = at(db_players, p.player);
        r.preferences = at(db_staff_preferences, p.preferences);
        r.non_player = at(db_non_players, p.non_player);
    }
    for (size_t i = 0; i < w.officials.size(); ++i) {
        const W_OFFICIAL& o = w.officials[i];
        OFFICIAL& r = db_officials[i];
        r.id = static_cast<int32_t>(i);
        r.first_name = at(db_first_names, o.first_name);
        r.second_name = at(db_second_names, o.second_name);
        r.birth_date = date_of(o.birth);
        r.field_20 = static_cast<int16_t>(o.birth.year);
        r.nation = at(db_nations, o.nation);
        r.city = at(db_cities, o.city);
        r.field_30 = static_cast<int16_t>(o.current_ability);
        r.field_32 = static_cast<int16_t>(o.potential_ability);
        r.field_34 = static_cast<int16_t>(o.reputation);
        r.field_36 = o.attributes[0];
        r.ability = o.attributes[1];
        std::memcpy(r.field_38, &o.attributes[2], 5);
    }
    for (size_t i = 0; i < w.staff_history.size(); ++i) {
        const W_STAFF_HISTORY& h = w.staff_history[i];
        STAFF_HISTORY& r = db_staff_history[i];
        r.id = static_cast<int32_t>(i);
        r.staff = at(db_staff, h.staff);
        r.field_8 = static_cast<int16_t>(h.year);  // the season's year
        r.club = at(db_clubs, h.club);
        r.field_14 = h.on_loan;
        r.appearances = static_cast<uint8_t>(h.appearances);
        r.goals = static_cast<uint8_t>(h.goals);
    }
}

DB_TABLE_SIZES sizes_of(const WORLD& w) {
    DB_TABLE_SIZES s;
    auto n = [](const auto& v) { return static_cast<int32_t>(v.size()); };
    s.continents = n(w.continents);
    s.nations = n(w.nations);
    s.cities = n(w.cities);
    s.stadiums = n(w.stadiums);
    s.colours = n(w.colours);
    s.clubs = w.ordinary_club_count;
    s.national_sides = n(w.clubs) - w.ordinary_club_count;
    s.club_comps = w.club_comp_count;
    s.nation_comps = n(w.comps) - w.club_comp_count;
    s.spare_comps = 0;
    s.staff_comps = n(w.awards);
    s.club_comp_history = n(w.club_history);
    s.nation_comp_history = n(w.nation_history);
    s.staff_comp_history = 0;
    s.staff_history = n(w.staff_history);
    s.staff = n(w.staff);
    s.players = n(w.players);
    s.non_players = n(w.non_players);
    s.preferences = n(w.preferences);
    s.officials = n(w.officials);
    s.first_names = n(w.first_names);
    s.second_names = n(w.second_names);
    s.common_names = n(w.common_names);
    return s;
}

}  // namespace

bool world_write(const WORLD& w, const std::string& folder, std::string& error) {
    if (!db_tables_allocate(sizes_of(w))) {
        error = "out of memory for the tables";
        return false;
    }
    fill_places(w);
    fill_comps(w);
    fill_clubs(w);
    fill_people(w);
    DB_INDEX index;
    for (int slot = 0; slot < DB_DIRECTORY_ENTRIES; ++slot) {
        copy_text(index.directory[slot].file_name, DIRECTORY[slot].first);
        index.directory[slot].type = DIRECTORY[slot].second;
    }
    std::unique_ptr<DB_LOCATION> location = db_folder_location(folder);
    bool ok = location && db_write_tables(*location, index);
    // The English names of every named record, for the name overlay of translated games.
    NAME_LANGUAGE_FILE names;
    name_language_file_from_tables(names);
    ok = ok && name_language_file_write(folder + "/" + database_language_file_name(0), names);
    db_tables_free();
    if (!ok) error = "cannot write the database files in " + folder;
    return ok;
}

bool world_generate(const WORLD_OPTIONS& options, const std::string& folder, std::string& error) {
    WORLD w;
    return world_build(options, w, error) && world_write(w, folder, error) &&
           world_write_tactics(folder, error) && world_write_weather(folder, error) &&
           world_write_player_setup(w, folder, error) && world_write_pundits(w, folder, error);
}

}  // namespace world
