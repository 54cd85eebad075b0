#pragma once
// The repair of inconsistent people after a database load.

// Makes every person (not the human managers, not the free spare records) consistent with his
// club, nations, jobs and data: people of extinct clubs become unattached, reserve managers
// become assistants, jobs that need playing or non-playing data the person lacks are dropped,
// missing nations and names are filled in. A new game (`new_game`) also takes people with
// non-playing data out of national jobs other than manager.
void repair_people(bool new_game);
