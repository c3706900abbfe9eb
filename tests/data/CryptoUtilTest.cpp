/*
 * Checks the encryption helpers at three levels: byte arrays, files and the built password.
 * Results are not only read back by the matching decrypt call but also rebuilt from PBKDF2 and AES
 * primitives, and in one test by the openssl command line tool, so a change made alike to both
 * directions still shows. The file and tool tests work inside a TempDir.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/CryptoUtil.h"
#include "engine/crypto/Crypto.h"
#include "engine/testing/EngineFixture.h"
#include "util/Settings.h"

using Vantor::CryptoUtil;
using Bytes = std::vector<std::uint8_t>;
namespace crypto = engine::crypto;

namespace {

Bytes Of(std::string_view text) { return Bytes(text.begin(), text.end()); }

std::string Hex(const Bytes& bytes) { return engine::crypto::ToHex(bytes); }

}  // namespace

// Each listed position is an index into both arrays, and the bytes there change places: at
// position 3, a[3] goes from 3 to 103. The two value ranges do not overlap, so a byte's origin can
// be told from its value. Swapping is its own inverse, which is why a second call with the same
// list restores both arrays.
TEST(CryptoUtil, TransformExchangesExactlyTheListedBytes) {
  Bytes a(16), b(16);
  for (int i = 0; i < 16; ++i) {
    a[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    b[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(100 + i);
  }
  Bytes a0 = a, b0 = b;
  const int positions[] = {0, 3, 8, 13, 14};
  CryptoUtil::Transform(a, b, positions);
  for (int i = 0; i < 16; ++i) {
    bool swapped = i == 0 || i == 3 || i == 8 || i == 13 || i == 14;
    EXPECT_EQ(a[static_cast<std::size_t>(i)], swapped ? b0[static_cast<std::size_t>(i)] : a0[static_cast<std::size_t>(i)]);
  }
  CryptoUtil::Transform(a, b, positions);
  EXPECT_EQ(a, a0);
  EXPECT_EQ(b, b0);
  CryptoUtil::Transform(a, b, {});
  EXPECT_EQ(a, a0);
  // Valid positions for 16 bytes end at 15, so 16 is the first one refused.
  const int outside[] = {16};
  EXPECT_THROW(CryptoUtil::Transform(a, b, outside), std::out_of_range);
}

TEST(CryptoUtil, ContainerWithAndWithoutSwaps) {
  const Bytes content = Of("the player's state");
  const int positions[] = {1, 2, 5, 9, 15};
  // Without swaps the header is the plain salt and IV: derive and decrypt by hand.
  auto plain = CryptoUtil::Encrypt(content, "pw", 30, {});
  ASSERT_TRUE(plain);
  // The container holds 16 bytes of salt, 16 bytes of IV, then the ciphertext. The salt and the
  // password give the 16-byte AES key in 30 rounds.
  Bytes salt(plain->begin(), plain->begin() + 16), iv(plain->begin() + 16, plain->begin() + 32);
  auto key = crypto::Pbkdf2HmacSha1(crypto::AsBytes("pw"), salt, 30, 16);
  EXPECT_EQ(*crypto::Aes128CbcDecrypt(*key, iv, Bytes(plain->begin() + 32, plain->end())), content);

  // With swaps, exchanging those five pairs back gives the salt and IV that work.
  auto swapped = CryptoUtil::Encrypt(content, "pw", 30, positions);
  ASSERT_TRUE(swapped);
  Bytes s(swapped->begin(), swapped->begin() + 16), v(swapped->begin() + 16, swapped->begin() + 32);
  Bytes body(swapped->begin() + 32, swapped->end());
  auto asStored = crypto::Aes128CbcDecrypt(*crypto::Pbkdf2HmacSha1(crypto::AsBytes("pw"), s, 30, 16), v, body);
  // Decrypting with the swapped header may fail on the padding or, by chance, end in valid padding
  // with other bytes. Both outcomes are accepted; only the true content is not.
  EXPECT_TRUE(!asStored || *asStored != content);
  CryptoUtil::Transform(s, v, positions);
  EXPECT_EQ(*crypto::Aes128CbcDecrypt(*crypto::Pbkdf2HmacSha1(crypto::AsBytes("pw"), s, 30, 16), v, body), content);
  EXPECT_EQ(*CryptoUtil::Decrypt(*swapped, "pw", 30, positions), content);

  // Transform throws on a bad position, but Encrypt and Decrypt turn the same mistake into a
  // failed result.
  const int bad[] = {16};
  EXPECT_FALSE(CryptoUtil::Encrypt(content, "pw", 30, bad));
  EXPECT_FALSE(CryptoUtil::Decrypt(*swapped, "pw", 30, bad));
  // 31 bytes are one short of the salt and IV, so there is no complete header to read.
  EXPECT_FALSE(CryptoUtil::Decrypt(Bytes(31, 0), "pw", 30, positions));
}

// In this form salt and IV are not stored: both sides derive 32 bytes from the password and salt
// they are given, so the ciphertext alone is what the tool has to read.
TEST(CryptoUtil, FixedPasswordFormMatchesTheOpensslTool) {
  const Bytes content = Of("bundle content \x01\x02");
  auto cipher = CryptoUtil::Encrypt(content, "bundle-pass", "bundle-salt", 20);
  ASSERT_TRUE(cipher);
  EXPECT_EQ(*CryptoUtil::Decrypt(*cipher, "bundle-pass", "bundle-salt", 20), content);
  EXPECT_FALSE(CryptoUtil::Decrypt(*cipher, "bundle-pass", "other-salt", 20));

  // Key and IV are PBKDF2 bytes 0..15 and 16..31.
  auto derived = crypto::Pbkdf2HmacSha1(crypto::AsBytes("bundle-pass"), crypto::AsBytes("bundle-salt"), 20, 32);
  ASSERT_TRUE(derived);
  engine::testing::TempDir dir;
  std::string in = dir.path() + "/cipher";
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before openssl opens it.
  std::ofstream(in, std::ios::binary).write(reinterpret_cast<const char*>(cipher->data()),
                                             static_cast<std::streamsize>(cipher->size()));
  // With -K and -iv the tool takes the hex values as they are and derives nothing itself. It must
  // be on the PATH for this test to pass.
  std::string command = "openssl enc -d -aes-128-cbc -K " + Hex(Bytes(derived->begin(), derived->begin() + 16)) +
                        " -iv " + Hex(Bytes(derived->begin() + 16, derived->end())) + " -in '" + in + "'";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char buf[256];
  std::size_t n;
  while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
  // pclose waits for the tool and gives its exit status, so a failed decryption shows here even if
  // some output arrived.
  EXPECT_EQ(pclose(pipe), 0);
  EXPECT_EQ(out, std::string(content.begin(), content.end()));
}

TEST(CryptoUtil, EncryptFileAndBack) {
  engine::testing::TempDir dir;
  std::string source = dir.path() + "/card_01.png";
  std::ofstream(source, std::ios::binary) << "image bytes";
  auto encrypted = CryptoUtil::EncryptFile(source, dir.path() + "/out", "p", "s", 20);
  ASSERT_TRUE(encrypted) << encrypted.error();
  // Encrypting appends ".bytes" to the full name, and decrypting drops that last extension again,
  // which leaves "card_01.png". The output folders do not exist beforehand.
  EXPECT_EQ(std::filesystem::path(*encrypted), std::filesystem::path(dir.path()) / "out" / "card_01.png.bytes");
  auto decrypted = CryptoUtil::DecryptFile(*encrypted, dir.path() + "/back", "p", "s", 20);
  ASSERT_TRUE(decrypted) << decrypted.error();
  EXPECT_EQ(std::filesystem::path(*decrypted), std::filesystem::path(dir.path()) / "back" / "card_01.png");
  std::ifstream back(*decrypted, std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(back)), std::istreambuf_iterator<char>()), "image bytes");

  // The source is 11 bytes of plain text, which is no whole number of 16-byte AES blocks.
  EXPECT_FALSE(CryptoUtil::DecryptFile(source, dir.path(), "p", "s", 20));
  EXPECT_FALSE(CryptoUtil::EncryptFile(dir.path() + "/missing", dir.path(), "p", "s", 20));
  // A name without extension decrypted into its own folder would overwrite itself.
  std::string bare = dir.path() + "/bare";
  // The ciphertext is a proper one, so the refusal below is due to the path and not to the
  // content.
  auto bareCipher = CryptoUtil::Encrypt(Of("x"), "p", "s", 20);
  std::ofstream(bare, std::ios::binary).write(reinterpret_cast<const char*>(bareCipher->data()),
                                               static_cast<std::streamsize>(bareCipher->size()));
  EXPECT_FALSE(CryptoUtil::DecryptFile(bare, dir.path(), "p", "s", 20));
}

TEST(CryptoUtil, PasswordIsSixteenCharactersOfTheTableAndDependsOnEveryConstant) {
  Vantor::PasswordMaterial m = Vantor::Settings{}.savePassword;
  std::string password = CryptoUtil::BuildPassword(m);
  ASSERT_EQ(password.size(), 16u);
  for (char c : password) EXPECT_NE(m.table.find(c), std::string::npos);
  EXPECT_EQ(CryptoUtil::BuildPassword(m), password);
  // Each round changes one field and leaves the rest as they were. A field added to
  // PasswordMaterial needs its own number here and a higher bound, or it goes untested.
  for (int which = 0; which < 4; ++which) {
    Vantor::PasswordMaterial changed = m;
    // Exchanging two characters keeps the table's length, so BuildPassword accepts it and only the
    // order differs.
    if (which == 0) std::swap(changed.table[0], changed.table[61]);
    if (which == 1) changed.multiplier += 2;
    if (which == 2) changed.shuffleMask ^= 0xff;
    if (which == 3) changed.pickMask ^= 0xff;
    EXPECT_NE(CryptoUtil::BuildPassword(changed), password) << which;
  }
  Vantor::PasswordMaterial shortTable = m;
  // One character fewer than the default table is enough to be refused.
  shortTable.table.pop_back();
  EXPECT_THROW(CryptoUtil::BuildPassword(shortTable), std::invalid_argument);
}
