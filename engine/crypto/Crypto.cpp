/*
 * Wraps OpenSSL's AES-128-CBC, PBKDF2, SHA-256 and random generator in functions over byte spans.
 * Both AES directions run through one helper that differs only by a flag, and the SHA-256 digest
 * passes through the hex writer. No state is kept between calls, and operations that can fail
 * answer a Result with a short reason.
 */
#include "engine/crypto/Crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <memory>

namespace engine::crypto {

namespace {

constexpr std::size_t kBlock = 16;

// Lets unique_ptr free the context on every return path, the early failures included.
struct CipherContextDeleter {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

Result<Bytes> Aes128Cbc(bool encrypt, std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                        std::span<const std::uint8_t> in) {
  if (key.size() != kBlock || iv.size() != kBlock) return Fail("AES-128 needs a 16-byte key and IV");
  // Only decryption has a length rule: padding makes even an empty plaintext one full block, so a
  // valid ciphertext is never empty.
  if (!encrypt && (in.empty() || in.size() % kBlock != 0)) {
    return Fail("ciphertext of " + std::to_string(in.size()) + " bytes is not whole AES blocks");
  }
  std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter> ctx(EVP_CIPHER_CTX_new());
  if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
    return Fail("AES setup failed");
  }
  // Padding adds 1 to 16 bytes, so one extra block is enough: 20 bytes in become 32 out, within
  // the 36 reserved here.
  Bytes out(in.size() + kBlock);
  int written = 0;
  int last = 0;
  if (EVP_CipherUpdate(ctx.get(), out.data(), &written, in.data(), static_cast<int>(in.size())) != 1) {
    return Fail("AES failed");
  }
  // The final step writes the last block behind what the update wrote. When decrypting, it also
  // checks and strips the padding, so a wrong key usually fails here.
  if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1) {
    return Fail(encrypt ? "AES failed" : "bad padding");
  }
  // Cuts the buffer to the real output; a decrypted text is shorter than its ciphertext.
  out.resize(static_cast<std::size_t>(written + last));
  return out;
}

}  // namespace

Result<Bytes> Aes128CbcEncrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                               std::span<const std::uint8_t> plain) {
  return Aes128Cbc(true, key, iv, plain);
}

Result<Bytes> Aes128CbcDecrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                               std::span<const std::uint8_t> cipher) {
  return Aes128Cbc(false, key, iv, cipher);
}

Result<Bytes> Pbkdf2HmacSha1(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt,
                             int iterations, std::size_t length) {
  if (iterations < 1) return Fail("PBKDF2 needs at least one iteration");
  Bytes out(length);
  // OpenSSL wants a non-null password pointer even for an empty password.
  static const char kEmpty = 0;
  const char* pass = password.empty() ? &kEmpty : reinterpret_cast<const char*>(password.data());
  if (PKCS5_PBKDF2_HMAC_SHA1(pass, static_cast<int>(password.size()), salt.data(), static_cast<int>(salt.size()),
                             iterations, static_cast<int>(length), out.data()) != 1) {
    return Fail("PBKDF2 failed");
  }
  return out;
}

std::string ToHex(std::span<const std::uint8_t> bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(2 * bytes.size());
  for (std::uint8_t b : bytes) {
    // High nibble first: 0x3f becomes "3f".
    hex.push_back(kHex[b >> 4]);
    hex.push_back(kHex[b & 15]);
  }
  return hex;
}

std::string Sha256Hex(std::span<const std::uint8_t> data) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  unsigned int size = 0;
  EVP_Digest(data.data(), data.size(), digest, &size, EVP_sha256(), nullptr);
  return ToHex(std::span<const std::uint8_t>(digest, size));
}

Result<Bytes> RandomBytes(std::size_t count) {
  Bytes out(count);
  // A count of zero skips the generator and answers an empty buffer.
  if (count > 0 && RAND_bytes(out.data(), static_cast<int>(count)) != 1) return Fail("no secure random bytes");
  return out;
}

}  // namespace engine::crypto
