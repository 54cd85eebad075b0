// The two premiums of an asking price that depend on the seller's standing in the world: the
// leading clubs' premium on a wanted or shortlisted player, and the youth premium on a promising
// young one.
#pragma once
#include <cstdint>

struct CLUB;
struct STAFF;
struct STAFF_CONTRACT;

struct ASKING_PRICE {
  const CLUB* seller;
  const CLUB* buyer;  // may be null
  const STAFF* person;
  const STAFF_CONTRACT* k0;  // his contract with the seller
  double t;        // his value to the seller
  double k;        // the price so far
  int o;           // his judged ability
  int g;           // his standing as the price reads it
  int status;      // the contract's squad status
  bool entry;      // the seller keeps a renewal entry for him
  uint16_t bits;   // the reasons so far
};

// Whether a buyer's reputation stands well above the seller's: the youth premium of a disloyal
// youngster is cut for such a buyer. The only fact of a buyer the price reads when the seller
// minds nothing else about it.
inline bool buyer_well_above(int32_t buyer_reputation, int32_t seller_reputation) {
  return buyer_reputation > seller_reputation + 750;
}

// Step by step: the leading clubs' premium (or the blend towards his value), then the youth
// premium; each leaves the price in `a.k`.
void leading_club_premium(ASKING_PRICE& a);
void youth_premium(ASKING_PRICE& a);
