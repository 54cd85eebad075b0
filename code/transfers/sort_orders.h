// The orders the market keeps its records and lists in. Each answers whether a sorts before b and
// is a strict weak order (false for equal keys), for std::stable_sort and the binary searches.
#pragma once
#include <cstdint>

struct CLUB_FUTURE_TRANSFER;
struct FUTURE_TRANSFER;
struct PAST_TRANSFER;
struct WINDOW_DATE;
struct WORK_PERMIT;

// By person id; the records being removed (-1) after every other.
bool compare_work_permits(const WORK_PERMIT& a, const WORK_PERMIT& b);
// The search form: the permit sorts before a person id.
bool work_permit_before_id(const WORK_PERMIT& permit, int32_t id);
// By fee, highest first; of two equal fees a loan after a move of any other kind.
bool compare_past_transfers_by_fee(const PAST_TRANSFER& a, const PAST_TRANSFER& b);
// By date, earlier first.
bool compare_past_transfers_by_date(const PAST_TRANSFER& a, const PAST_TRANSFER& b);
bool compare_dates(const FUTURE_TRANSFER& a, const FUTURE_TRANSFER& b);
// By month, then day of the month.
bool compare_window_dates(const WINDOW_DATE* a, const WINDOW_DATE* b);
// By stage, then date, then the person's full name; a person missing from the staff table after
// those that are there.
bool compare_future_transfer_items(const CLUB_FUTURE_TRANSFER& a, const CLUB_FUTURE_TRANSFER& b);
