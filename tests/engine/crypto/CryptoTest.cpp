/*
 * Checks the hash, key derivation, AES-CBC and random functions against published answers, round
 * trips and bad input. Results are compared as lowercase hex through Hex, and FromHex turns hex
 * test vectors into bytes. The functions that can fail return a result that is tested before its
 * value is read.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/crypto/Crypto.h"

namespace crypto = engine::crypto;

namespace {

std::string Hex(const crypto::Bytes& bytes) { return engine::crypto::ToHex(bytes); }

// Reads two digits per byte; an odd last digit is dropped, and std::stoi throws if a pair does not
// begin with a hex digit.
crypto::Bytes FromHex(const std::string& hex) {
  crypto::Bytes out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return out;
}

}  // namespace

TEST(Crypto, Sha256KnownAnswers) {
  EXPECT_EQ(crypto::Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(crypto::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Crypto, Pbkdf2HmacSha1KnownAnswers) {
  // RFC 6070.
  const struct {
    int iterations;
    const char* hex;
  } cases[] = {
      {1, "0c60c80f961f0e71f3a9b524af6012062fe037a6"},
      {2, "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957"},
      {4096, "4b007901b765489abead49d926f721d065a429c1"},
  };
  for (const auto& c : cases) {
    auto key = crypto::Pbkdf2HmacSha1(crypto::AsBytes("password"), crypto::AsBytes("salt"), c.iterations, 20);
    ASSERT_TRUE(key);
    EXPECT_EQ(Hex(*key), c.hex);
  }
  // 25 bytes are more than one 20-byte SHA-1 output, so this case needs a second derived block,
  // cut to 5 bytes.
  auto longer = crypto::Pbkdf2HmacSha1(crypto::AsBytes("passwordPASSWORDpassword"),
                                       crypto::AsBytes("saltSALTsaltSALTsaltSALTsaltSALTsalt"), 4096, 25);
  ASSERT_TRUE(longer);
  EXPECT_EQ(Hex(*longer), "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038");
  // Zero iterations are refused with an error.
  EXPECT_FALSE(crypto::Pbkdf2HmacSha1(crypto::AsBytes("p"), crypto::AsBytes("s"), 0, 16));
}

TEST(Crypto, AesCbcKnownAnswerAndPadding) {
  // NIST SP 800-38A, F.2.1, first block; PKCS#7 then adds a whole block of padding.
  auto key = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
  auto iv = FromHex("000102030405060708090a0b0c0d0e0f");
  auto plain = FromHex("6bc1bee22e409f96e93d7e117393172a");
  auto cipher = crypto::Aes128CbcEncrypt(key, iv, plain);
  ASSERT_TRUE(cipher);
  ASSERT_EQ(cipher->size(), 32u);
  // 32 hex digits are the first 16-byte block, the only one the published vector covers.
  EXPECT_EQ(Hex(*cipher).substr(0, 32), "7649abac8119b246cee98e9b12e9197d");
  auto back = crypto::Aes128CbcDecrypt(key, iv, *cipher);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, plain);

  for (std::size_t n : {0u, 1u, 15u, 16u, 17u}) {
    crypto::Bytes data(n, 7);
    auto c = crypto::Aes128CbcEncrypt(key, iv, data);
    ASSERT_TRUE(c);
    // Padding adds 1 to 16 bytes: 0 and 15 bytes give 16, while 16 and 17 give 32.
    EXPECT_EQ(c->size(), (n / 16 + 1) * 16);
    EXPECT_EQ(*crypto::Aes128CbcDecrypt(key, iv, *c), data);
  }
}

TEST(Crypto, AesRejectsBadInput) {
  crypto::Bytes key(16, 1), iv(16, 2);
  auto cipher = *crypto::Aes128CbcEncrypt(key, iv, crypto::AsBytes("some content"));
  EXPECT_FALSE(crypto::Aes128CbcDecrypt(key, iv, {}));
  // One byte short, so the length is no multiple of the block size.
  EXPECT_FALSE(crypto::Aes128CbcDecrypt(key, iv, crypto::Bytes(cipher.begin(), cipher.end() - 1)));
  crypto::Bytes wrongKey(16, 9);
  // A wrong key almost always leaves padding that does not check out; this one does not.
  auto wrong = crypto::Aes128CbcDecrypt(wrongKey, iv, cipher);
  ASSERT_FALSE(wrong);
  EXPECT_EQ(wrong.error(), "bad padding");
  // Key and IV must both be exactly 16 bytes; 15 and 17 stand for either side.
  EXPECT_FALSE(crypto::Aes128CbcEncrypt(crypto::Bytes(15, 1), iv, cipher));
  EXPECT_FALSE(crypto::Aes128CbcDecrypt(key, crypto::Bytes(17, 1), cipher));
}

TEST(Crypto, RandomBytesDiffer) {
  auto a = crypto::RandomBytes(16);
  auto b = crypto::RandomBytes(16);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->size(), 16u);
  // Two equal draws of 128 random bits are too unlikely to make this fail by chance.
  EXPECT_NE(*a, *b);
  // Asking for no bytes is a success with an empty result.
  EXPECT_TRUE(crypto::RandomBytes(0)->empty());
}
