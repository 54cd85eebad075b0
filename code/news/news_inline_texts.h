#pragma once
// The texts the news writes itself (the others come from the modules that post the items): the
// competition news of fixtures and draws, friendlies, tournament hosts, play-off places, league
// reshuffles, the Inter-toto place and the cup bye, and the injury news.
//   1   match re-arranged: 0 home, 1 away, 2 competition, 3/4 stage and round code, 5/6 new date
//       (day, year), 7 club of the clashing match or -1, 8 its opponent, 9 its competition,
//       12/13 the former date
//   3   match televised: 0 home, 1 away, 2 competition, 3/4 stage and round, 5 former day,
//       7 former time slot, 8/9 new date, 10 new time slot
//   4   host bids: 0 competition, 1 year, 2 nation, 3 its joint-bid partner or -1, 4 and 6 nations
//   5   host chosen: 0 competition, 1 year, 2 host nation or -1, 3 co-host or -1
//   6   friendly proposal: 0 home, 1 away, 2 proposing club, 3/4 date, 5 state (3 accepted,
//       4 rejected, else open)
//   7   friendly answered: 0, 1 clubs, 2 proposing club, 3/4 date, 5 state
//   8   friendly cancelled: 0, 1 clubs, 2/3 date
//   9   tournament invitation: 0 inviting club, 1 invited club, 2 tournament number, 3 state,
//       5/6 date
//   10  tournament invitation answered: 0 inviting, 1 invited, 2/3 date, 4 state, 5 number
//   11  tournament cancelled: 0 organiser, 1/2 date
//   13  fixture list: 0 competition, 1 club, 2 first year of the season, then three games of
//       four parameters from 3: day, year, opponent, home flag
//   17, 18  play-off place over a third or a quarter of the season: 0 club, 1 part, 2 competition
//   19  leagues reshuffled: 0 club, 1 competition
//   20  cup pairing: 0 competition, 1/2 stage and round, 3, 4 clubs, 5 two legs, 6 stadium or -1,
//       7/8 date
//   21  group draw: 0 competition, 1 group code, 2 club, 3/4 date group matches start (year 0
//       none), 5 number of other clubs, 6 on those clubs
//   22  Inter-toto invitation: 0 answered, 1 club, 3 applied; 23 Inter-toto place: 0 club
//   38  possible opponents: 0 competition, 1/2 stage and round, 3 club, 4 the other possible club
//       of its side or -1, 5 club, 6 the other possible opponent or -1
//   39  draw today: 0 competition, 1/2 stage and round, 3 club, 7 general flag
//   40  the FA Cup bye: 0 answer (2 accepted, 3 rejected)
//   2000 injury, illness, treatment or leave: see code/news/news_injury_text.cpp
// Parameter ids are untrusted: an id that names no record reports the error and gives no text.

// Registers all of them with news_set_text_builder.
void news_register_inline_texts();

// The groups, each in its own file.
void news_register_fixture_texts();   // 1, 3, 13, 20, 21, 38, 39
void news_register_friendly_texts();  // 6-11
void news_register_event_texts();     // 4, 5, 17, 18, 19, 22, 23, 40
void news_register_injury_text();     // 2000
