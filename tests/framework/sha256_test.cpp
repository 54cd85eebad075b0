// SHA-256, HMAC and PBKDF2 against known vectors.
#include "framework/sha256.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

std::string hex(const uint8_t* bytes, size_t length = sha256_size) {
  static const char digits[] = "0123456789abcdef";
  std::string text;
  for (size_t i = 0; i < length; ++i) {
    text += digits[bytes[i] >> 4];
    text += digits[bytes[i] & 15];
  }
  return text;
}

TEST(Sha256, KnownDigests) {
  struct Case { std::string input; const char* digest; };
  const Case cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1000, 'a'), "41edece42d63e8d9bf515a9ba6932e1c20cbc9f5a5d134645adb5db1b9737ea3"},
  };
  for (const Case& c : cases) {
    uint8_t out[sha256_size];
    sha256(c.input.data(), c.input.size(), out);
    EXPECT_EQ(hex(out), c.digest) << c.input.size();
    // Taken in pieces of every length, across the 64-byte blocks, the digest is the same.
    for (size_t piece : {1, 7, 63, 64, 65, 333}) {
      SHA256 digest;
      for (size_t at = 0; at < c.input.size(); at += piece)
        digest.add(c.input.data() + at, std::min(piece, c.input.size() - at));
      digest.finish(out);
      EXPECT_EQ(hex(out), c.digest) << c.input.size() << " in pieces of " << piece;
    }
  }
}

TEST(Sha256, HmacVectors) {
  uint8_t out[sha256_size];
  std::string key(20, '\x0b');
  hmac_sha256(key.data(), key.size(), "Hi There", 8, out);
  EXPECT_EQ(hex(out), "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
  std::string data = "what do ya want for nothing?";
  hmac_sha256("Jefe", 4, data.data(), data.size(), out);
  EXPECT_EQ(hex(out), "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
  std::string long_key(131, '\xaa');  // longer than a block: hashed first
  std::string text = "Test Using Larger Than Block-Size Key - Hash Key First";
  hmac_sha256(long_key.data(), long_key.size(), text.data(), text.size(), out);
  EXPECT_EQ(hex(out), "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
}

// RFC 7914's vectors (two blocks of output, one and many rounds) and a password and salt longer
// than a block.
TEST(Sha256, Pbkdf2Vectors) {
  struct Case {
    std::string password, salt;
    uint32_t iterations;
    size_t length;
    const char* key;
  };
  const Case cases[] = {
      {"passwd", "salt", 1, 64,
       "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
       "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783"},
      {"Password", "NaCl", 80000, 64,
       "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
       "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d"},
      {"password", "salt", 4096, 32, "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a"},
      {std::string(100, 'p'), std::string(70, 's'), 3, 20, "3584195e1fd8367d0db04e5d443515cfb23a463b"},
  };
  for (const Case& c : cases) {
    uint8_t out[64];
    pbkdf2_hmac_sha256(c.password.data(), c.password.size(), c.salt.data(), c.salt.size(),
                       c.iterations, out, c.length);
    EXPECT_EQ(hex(out, c.length), c.key) << c.password;
  }
}

}  // namespace
