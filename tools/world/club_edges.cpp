// Club records that show the rarer sides of a club's details: a club playing at a ground another
// club owns, and training-facility bytes at the ends of their range. Set on named clubs after every
// random draw, so the rest of the world is byte for byte as it was.
#include "tools/world/builder.h"

namespace world {

namespace {

W_CLUB* club_named(BUILD& b, const std::string& name) {
    for (int c = 0; c < b.world.ordinary_club_count; ++c)
        if (b.world.clubs[static_cast<size_t>(c)].name == name) return &b.world.clubs[static_cast<size_t>(c)];
    return nullptr;
}

W_CLUB* club_of_key(BUILD& b, const char* key) {
    auto found = b.club_by_key.find(key);
    return found == b.club_by_key.end() ? nullptr : &b.world.clubs[static_cast<size_t>(found->second)];
}

}  // namespace

void share_ground(W_CLUB& club, const W_CLUB& owner) {
    club.second_stadium = club.stadium;
    club.stadium = owner.stadium;
    club.owns_stadium = false;
}

bool build_club_edges(BUILD& b) {
    W_CLUB* palace = club_of_key(b, "CRYSTAL_PALACE");
    W_CLUB* wimbleford = club_named(b, "Wimbleford Athletic");
    W_CLUB* brightwell = club_named(b, "Brightwell Rovers");
    if (!palace || !wimbleford || !brightwell) {
        b.error = "the clubs of the ground and training examples are missing";
        return false;
    }
    // Wimbleford Athletic plays at Crystal Palace's ground (the game takes it for a tenant by its
    // name), keeping its own ground for its reserves.
    share_ground(*wimbleford, *palace);
    palace->training = 16;     // the top band: a youth academy
    wimbleford->training = 1;  // the lowest level
    brightwell->training = 0;  // none given: a new game sets it from the reputation
    return true;
}

}  // namespace world
