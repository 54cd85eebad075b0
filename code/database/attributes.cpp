// Player and staff attributes on the 1-20 scale, the fog of war over them, and morale steps.
#include "code/database/attributes.h"

#include <cstddef>

#include "code/database/db_people_records.h"
#include "code/database/game_services.h"
#include "code/managers/fog_of_war.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/utils.h"

namespace {

constexpr const char* SOURCE = "Database.cpp";
constexpr int NAME_LENGTH = 100;
// The record offset of an attribute kept in the STAFF record (Determination).
constexpr int IN_STAFF = -1;

// How an attribute byte becomes a 1-20 value.
enum ATTRIBUTE_KIND : uint8_t {
  STORED,        // the byte is the value
  INTRINSIC,     // converted with the current ability
  INTRINSIC_GK,  // converted with a tenth of the ability for a natural goalkeeper (rating 20)
  INTRINSIC_OUT  // converted with a tenth of the ability for an outfield player (rating under 15)
};

struct ATTRIBUTE_ENTRY {
  const char* full_name;
  const char* short_name;
  int offset;  // in the PLAYER or NON_PLAYER record, or IN_STAFF
  ATTRIBUTE_KIND kind;
};

#define PLAYER_BYTE(field) static_cast<int>(offsetof(PLAYER, field))
#define NON_PLAYER_BYTE(field) static_cast<int>(offsetof(NON_PLAYER, field))

// By code, from 1.
const ATTRIBUTE_ENTRY PLAYER_ATTRIBUTES[PLAYER_ATTRIBUTE_COUNT] = {
    {"Acceleration", "Acc", PLAYER_BYTE(acceleration), STORED},
    {"Aggression", "Agg", PLAYER_BYTE(aggression), STORED},
    {"Agility", "Agi", PLAYER_BYTE(agility), STORED},
    {"Anticipation", "Ant", PLAYER_BYTE(anticipation), INTRINSIC},
    {"Balance<%s - COMMENT - physical attribute>", "Bal", PLAYER_BYTE(balance), STORED},
    {"Bravery", "Bra", PLAYER_BYTE(bravery), STORED},
    {"Creativity", "Cre", PLAYER_BYTE(creativity), INTRINSIC_GK},
    {"Crossing", "Cro", PLAYER_BYTE(crossing), INTRINSIC_GK},
    {"Decisions", "Dec<%s - COMMENT - Decisions>", PLAYER_BYTE(decisions), INTRINSIC},
    {"Determination", "Det", IN_STAFF, STORED},
    {"Dribbling", "Dri", PLAYER_BYTE(dribbling), INTRINSIC_GK},
    {"Finishing", "Fin<%s - COMMENT - finishing>", PLAYER_BYTE(finishing), INTRINSIC_GK},
    {"Flair", "Fla", PLAYER_BYTE(flair), STORED},
    {"Handling", "Han", PLAYER_BYTE(handling), INTRINSIC_OUT},
    {"Heading", "Hea", PLAYER_BYTE(heading), INTRINSIC},
    {"Influence", "Inf", PLAYER_BYTE(influence), STORED},
    {"Jumping", "Jum", PLAYER_BYTE(jumping), STORED},
    {"Long Shots", "Lon<%s - COMMENT - Long shots>", PLAYER_BYTE(long_shots), INTRINSIC},
    {"Marking<%s - COMMENT - marking ability>", "Mar<%s - COMMENT - marking ability short name>",
     PLAYER_BYTE(marking), INTRINSIC_GK},
    {"Off The Ball", "Off<%s - COMMENT - off the ball movement>", PLAYER_BYTE(off_the_ball),
     INTRINSIC_GK},
    {"Pace", "Pac", PLAYER_BYTE(pace), STORED},
    {"Passing", "Pas", PLAYER_BYTE(passing), INTRINSIC},
    {"Positioning", "Pos", PLAYER_BYTE(positioning), INTRINSIC},
    {"Reflexes", "Ref<%s - COMMENT - reflexes>", PLAYER_BYTE(reflexes), INTRINSIC_OUT},
    {"Set Pieces", "Set<%s - COMMENT - set pieces>", PLAYER_BYTE(set_pieces), STORED},
    {"Stamina", "Sta", PLAYER_BYTE(stamina), STORED},
    {"Strength", "Str", PLAYER_BYTE(strength), STORED},
    {"Tackling", "Tac", PLAYER_BYTE(tackling), INTRINSIC},
    {"Teamwork", "Tea", PLAYER_BYTE(teamwork), STORED},
    {"Technique", "Tec", PLAYER_BYTE(technique), STORED},
    {"Work Rate", "Wor", PLAYER_BYTE(work_rate), STORED},
};

const ATTRIBUTE_ENTRY STAFF_ATTRIBUTES[STAFF_ATTRIBUTE_COUNT] = {
    {"Adaptability", "Ada", IN_STAFF, STORED},
    {"Coaching Goalkeepers", "CGk", NON_PLAYER_BYTE(coaching_goalkeepers), INTRINSIC},
    {"Coaching Outfield Players", "Coa", NON_PLAYER_BYTE(coaching_outfield), INTRINSIC},
    {"Determination", "Det", IN_STAFF, STORED},
    {"Judging Player Ability", "Jud", NON_PLAYER_BYTE(judging_ability), INTRINSIC},
    {"Judging Player Potential", "JPt", NON_PLAYER_BYTE(judging_potential), INTRINSIC},
    {"Level of Discipline", "Dis", NON_PLAYER_BYTE(discipline), STORED},
    {"Man Management", "Man<%s - COMMENT - man management>", NON_PLAYER_BYTE(man_management),
     INTRINSIC},
    {"Motivating", "Mot", NON_PLAYER_BYTE(motivating), INTRINSIC},
    {"Physiotherapy", "Phy", NON_PLAYER_BYTE(physiotherapy), INTRINSIC},
    {"Tactical Knowledge", "Tct", NON_PLAYER_BYTE(tactical_knowledge), INTRINSIC},
    {"Working With Youngsters", "Yng", NON_PLAYER_BYTE(youngsters), STORED},
};

#undef PLAYER_BYTE
#undef NON_PLAYER_BYTE

int attribute_name(const ATTRIBUTE_ENTRY* table, int count, int error_line, int8_t code,
                   char* out, int16_t length, int short_name) {
  if (code < 1 || code > count || !out || length < NAME_LENGTH) {
    error_report(SOURCE, error_line);
    return 0;
  }
  const ATTRIBUTE_ENTRY& entry = table[code - 1];
  lang_format(out, length, short_name ? entry.short_name : entry.full_name, "");
  return 1;
}

uint8_t record_byte(const void* record, int offset) {
  return static_cast<const uint8_t*>(record)[offset];
}

// Codes the fog of war never hides from a manager who knows a person at all.
bool always_known(int8_t code) {
  return code == ATTRIBUTE_ACCELERATION || code == ATTRIBUTE_JUMPING || code == ATTRIBUTE_PACE ||
         code == ATTRIBUTE_STAMINA || code == ATTRIBUTE_STRENGTH;
}

}  // namespace

uint8_t attribute_from_intrinsic(const NON_PLAYER* non_player, int8_t value) {
  return whole_intrinsic_to_rating(non_player ? non_player->current_ability : 0, value);
}

uint8_t player_attribute_from_intrinsic(const PLAYER* player, int8_t value) {
  return whole_intrinsic_to_rating(player ? player->current_ability : 0, value);
}

uint8_t player_attribute_from_intrinsic_reduced(const PLAYER* player, int8_t value) {
  return intrinsic_to_rating(player ? 0.1 * player->current_ability : 0.0, value);
}

int player_attribute_name(int8_t code, char* out, int16_t length, int short_name) {
  return attribute_name(PLAYER_ATTRIBUTES, PLAYER_ATTRIBUTE_COUNT, 18133, code, out, length,
                        short_name);
}

int staff_attribute_name(int8_t code, char* out, int16_t length, int short_name) {
  return attribute_name(STAFF_ATTRIBUTES, STAFF_ATTRIBUTE_COUNT, 18768, code, out, length,
                        short_name);
}

uint8_t player_attribute(const STAFF* person, const PLAYER* player, int8_t code) {
  if (!person || code < 1 || code > PLAYER_ATTRIBUTE_COUNT) {
    error_report(SOURCE, 18580);
    return 255;
  }
  if (!player) {
    error_report(SOURCE, 18587);
    return 255;
  }
  const ATTRIBUTE_ENTRY& entry = PLAYER_ATTRIBUTES[code - 1];
  if (entry.offset == IN_STAFF) return person->determination;
  uint8_t byte = record_byte(player, entry.offset);
  bool reduced = (entry.kind == INTRINSIC_GK && player->goalkeeper == 20) ||
                 (entry.kind == INTRINSIC_OUT && player->goalkeeper < 15);
  if (entry.kind == STORED) return byte;
  int8_t value = static_cast<int8_t>(byte);
  return reduced ? player_attribute_from_intrinsic_reduced(player, value)
                 : player_attribute_from_intrinsic(player, value);
}

uint8_t staff_player_attribute(const STAFF* person, int8_t code) {
  if (!person || code < 1 || code > PLAYER_ATTRIBUTE_COUNT) {
    error_report(SOURCE, 18350);
    return 255;
  }
  return player_attribute(person, person->player, code);
}

bool fog_attribute_known(const STAFF* viewer, const STAFF* subject, int8_t code) {
  if (!viewer || !subject || !fog_of_war_table || !attribute_masking) return true;
  const FOG_OF_WAR* fog = fog_of_war_for_manager(viewer);
  if (!fog) return true;
  uint8_t level = fog->knowledge_of(subject);
  if (level == KNOWLEDGE_FULL) return true;
  if (level != 1 && level != 2) return false;
  if (always_known(code)) return true;
  // A fixed subset per person: the rule turns on the subject's id.
  int r = subject->id % 4;
  int s = r == 0 ? 1 : r;
  if (level == 2) return (code + r) % 2 == 0 || (code + s) % 3 == 0;
  return (code + r) % 4 == 0 || (code + s) % 3 == 0;
}

uint8_t staff_player_attribute_seen(const STAFF* viewer, const STAFF* subject, int8_t code) {
  if (!subject || code < 1 || code > PLAYER_ATTRIBUTE_COUNT) {
    error_report(SOURCE, 18534);
    return 255;
  }
  if (attribute_masking && fog_of_war_for_manager(viewer) &&
      !fog_attribute_known(viewer, subject, code)) {
    return ATTRIBUTE_MASKED;
  }
  return player_attribute(subject, subject->player, code);
}

uint8_t non_player_attribute(const STAFF* person, const NON_PLAYER* non_player, int8_t code) {
  if (!person || code < 1 || code > STAFF_ATTRIBUTE_COUNT) {
    error_report(SOURCE, 18942);
    return 255;
  }
  if (!non_player) {
    error_report(SOURCE, 18949);
    return 255;
  }
  if (code == STAFF_ADAPTABILITY) return person->adaptability;
  if (code == STAFF_DETERMINATION) return person->determination;
  const ATTRIBUTE_ENTRY& entry = STAFF_ATTRIBUTES[code - 1];
  uint8_t byte = record_byte(non_player, entry.offset);
  if (entry.kind == STORED) return byte;
  return attribute_from_intrinsic(non_player, static_cast<int8_t>(byte));
}

uint8_t staff_attribute(const STAFF* person, int8_t code) {
  if (!person || code < 1 || code > STAFF_ATTRIBUTE_COUNT) {
    error_report(SOURCE, 18917);
    return 255;
  }
  return non_player_attribute(person, person->non_player, code);
}

int player_nudge_rating(STAFF* person, int8_t step, int stop_rises) {
  if (step == 0 || !person || !person->player) return 0;
  PLAYER& p = *person->player;
  int morale = p.morale;
  int t = morale + step;
  int value;
  if (step > 0) {
    // High morale resists a rise: the step is drawn from 0 up to its full size.
    value = t > 10 && utils_random(21) < t ? morale + utils_random(step + 1) : morale + step;
  } else {
    // Low morale in a strong character resists a fall; a bound of 0 draws nothing and answers 0.
    int d = (p.influence + person->pressure + person->determination) / 3;
    value = t < 10 && utils_random(d) > t ? morale + utils_random(step - 1) : morale + step;
  }
  value = value < 1 ? 1 : value > 20 ? 20 : value;
  // A player with a grievance gains nothing where the caller asks for that.
  if (stop_rises && step > 0 && value >= morale && game_services.club_contract_grievance &&
      game_services.club_contract_grievance(person, person->club) != 0) {
    value = morale;
  }
  p.morale = static_cast<uint8_t>(value);
  return value != morale;
}
