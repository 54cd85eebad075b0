// The History tab's pieces shared by its page, the playing career table and the statistics strip:
// the filters, the paging of long lists, the career table's rows and their texts.
#pragma once
#include <cstddef>
#include <cstdint>

struct CAREER_TOTALS;
struct HISTORY_ROW;
struct STAFF;

// The achievements filter (cell 14).
constexpr int PROFILE_FILTER_ALL = 0;
constexpr int PROFILE_FILTER_COMPETITIONS = 1;
constexpr int PROFILE_FILTER_AWARDS = 2;
constexpr int PROFILE_FILTER_TRANSFERS = 4;
constexpr int PROFILE_FILTER_JOBS = 8;

// Lists of up to this many entries scroll; longer ones are paged.
constexpr int PROFILE_UNPAGED_MOST = 100;
// The most career spells one page of the table shows: a display holds at most 1,199 objects, the
// menu bar and the rest of the profile take several hundred, and a spell takes 14.
constexpr int PROFILE_CAREER_PAGE_SPELLS = 40;

// Which entries of a list a page shows: a list of more than `unpaged_most` entries is paged and
// shows `lines` entries of page `page` (kept within 1 and the page count), others every entry.
struct PROFILE_LIST_PAGE {
  bool paged = false;
  int pages = 1;
  int page = 1;
  int first = 0, last = 0;  // the entries [first, last) in the order listed
};
PROFILE_LIST_PAGE profile_history_page(int entries, int lines, int page, int unpaged_most = PROFILE_UNPAGED_MOST);

// The career table of the profile screen (cells 6 and 7): its rows, null without one.
const HISTORY_ROW* profile_career_rows(int* rows);
// Whether a spell's row has detailed figures: not one marked without them (a negative rating
// sum), nor a past season imported with its games and goals alone (games without minutes).
bool profile_career_detailed(const HISTORY_ROW& row);
// The fee column of a spell: the fee, "<fee> p/x", "Exch", "Bos", "Free", "Loan" or nothing.
void profile_career_fee_text(const HISTORY_ROW& row, char* out, size_t size);
// The spell's row added into the totals: appearances and goals always, the other figures only
// for a spell with detailed figures.
void profile_career_add(CAREER_TOTALS& totals, const HISTORY_ROW& row);
// One statistic of a spell's row, and of the totals (the average rating over the detailed spells'
// appearances only, `undetailed` being the appearances of the others).
void profile_career_stat_text(const HISTORY_ROW& row, int kind, char* out, int size);
void profile_career_total_text(const CAREER_TOTALS& totals, int undetailed, int kind, char* out, int size);

// The draw's lists and sections: the offers for the person (cell 3) when there is none, the History
// sections that do not apply to him taken out of cell 5, and his career table (cells 6 and 7) on
// the History tab's Playing Career when there is none yet.
void staff_screens_prepare_profile_lists(const STAFF* person, int tab);

// The Playing Career section from `top` to `bottom` (its page control at `page_top`); the list
// area.
int16_t staff_screens_draw_playing_career(const STAFF* person, int32_t page_top, int32_t top, int32_t bottom);
