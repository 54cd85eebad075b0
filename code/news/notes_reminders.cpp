// The reminders of the managers' notes: each Evening the notes whose reminder falls on the day are
// posted to their managers as diary entries from the club secretary (type 5011), and the item's
// words are made when it is read.
//   5011  0 the person's staff id, 1 the reason, 2-4 his first, second and common name ids (-1
//         none) as they were when the item was made
#include <cstdio>

#include "code/comp/comp_stats.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/people_names.h"
#include "code/news/news.h"
#include "code/news/news_item.h"
#include "code/news/news_text.h"
#include "code/news/notes.h"
#include "framework/comp_text.h"
#include "framework/game_entry.h"
#include "framework/lang_format.h"

namespace {

constexpr int NAME_SIZE = 300;
constexpr int TEXT_SIZE = 1000;
constexpr int HEADLINE_SIZE = 100;
constexpr int NAME_STYLE = 1;
constexpr int NAME_GRAMMAR = 100;
constexpr int32_t LINK_PERSON_PROFILE = 2011;  // the person's profile

int32_t name_id(const NAME_ENTRY* entry) { return entry ? entry->id : -1; }

bool in_staff_table(int32_t id) { return db_staff && id >= 0 && id < db_staff_count; }

// The full text by reason: the template and whether it takes a grammar value before the name.
struct REMINDER_WORDS {
  const char* words;
  bool grammar;
};
REMINDER_WORDS reminder_words(int32_t reason) {
  switch (reason) {
    case NOTE_REASON_PROMISING_YOUNGSTER:
      return {"The club secretary has made an entry in your diary indicating that you wanted to ensure that you "
              "had made a decision about the future of <%s - Staff Name>{} by the end of today.",
              true};
    case NOTE_REASON_TRANSFER_PROSPECT:
      return {"The club secretary has made an entry in your diary indicating that you should make a decision about "
              "potential transfer prospect <%s - Staff Name> today.",
              false};
    case NOTE_REASON_CONTRACT_RENEWAL:
      return {"The club secretary has made an entry in your diary to remind you about renewing <%s - Staff "
              "Name>{s} contract today.",
              true};
    case NOTE_REASON_SQUAD_MEMBER:
      return {"The club secretary has made an entry in your diary indicating that you wanted to be reminded about "
              "dealing with <%s - Staff Name>{} today.",
              true};
    default:
      return {"The club secretary has made an entry in your diary to remind you to contact <%s - Staff Name> "
              "today.",
              false};
  }
}

}  // namespace

void NOTES::daily_reminders() {
  for (int slot = 0; slot < NOTES_SLOTS; ++slot) {
    for (const BYTE_LIST_NODE* node = notes_[slot].head; node; node = node->next) {
      const auto* note = reinterpret_cast<const NOTE*>(node->data);
      if (comp_date_equal(note->reminder, current_date)) post_reminder(slot, note);
    }
  }
}

bool NOTES::post_reminder(int slot, const NOTE* note) {
  STAFF* manager = notes_slot_manager(slot);
  if (!manager || !note || !in_staff_table(note->person) || !news_store) return false;
  const STAFF& person = db_staff[note->person];
  NEWS_ITEM item(NEWS_NOTE_REMINDER, 0);
  item.parameters[0] = note->person;
  item.parameters[1] = note->reason;
  item.parameters[2] = name_id(person.first_name);
  item.parameters[3] = name_id(person.second_name);
  item.parameters[4] = name_id(person.common_name);
  return news_store->add(&item, manager) == 1;
}

// A person id outside the staff table (a damaged save) names the person from the stored name ids
// alone, as staff record 0 would be named, and carries no link.
int notes_reminder_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  const int32_t id = item.parameters[0], reason = item.parameters[1];
  const int32_t first = item.parameters[2], second = item.parameters[3], common = item.parameters[4];
  const bool known = in_staff_table(id);
  char name[NAME_SIZE] = "";
  name_from_indexes(first, second, common, name, sizeof name, NAME_STYLE, known ? id : 0);
  if (!full) {
    char headline[HEADLINE_SIZE] = "";
    notes_reason_name(headline, sizeof headline, reason, NOTE_REASON_HEADLINE);
    out.set_text(headline);
    return 1;
  }
  const REMINDER_WORDS words = reminder_words(reason);
  char text[TEXT_SIZE];
  if (words.grammar) lang_format(text, words.words, NAME_GRAMMAR, name);
  else lang_format(text, words.words, name);
  out.set_text(text);
  STAFF* person = known ? &db_staff[id] : nullptr;
  if (person && name[0] && staff_name_matches(person, first, second, common, nullptr)) {
    out.add_link(name, LINK_PERSON_PROFILE, person);
  }
  return 1;
}

void notes_register_texts() { news_set_text_builder(NEWS_NOTE_REMINDER, notes_reminder_text); }
