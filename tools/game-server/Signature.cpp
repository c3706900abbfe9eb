/*
 * Recomputes the signature a request should carry and compares it with the one received.
 */
#include "tools/game-server/Signature.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <stdexcept>

namespace Vantor::GameServer {

std::string ExpectedSignature(std::string_view signedText, std::string_view constant, int rounds) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text(signedText);
  for (int round = 0; round < rounds; ++round) {
    // From the second round on, the hash covers the previous digest's 64 hex characters plus the
    // constant, not its 32 raw bytes. Zero rounds return signedText unchanged.
    text.append(constant);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr) != 1)
      throw std::runtime_error("game-server: SHA-256 failed");
    text.clear();
    for (unsigned int i = 0; i < length; ++i) {
      text.push_back(kHex[digest[i] >> 4]);
      text.push_back(kHex[digest[i] & 0xf]);
    }
  }
  return text;
}

bool SignatureMatches(std::string_view received, std::string_view expected) {
  // CRYPTO_memcmp reads the same length from both sides, so the sizes must be compared first.
  return received.size() == expected.size() && CRYPTO_memcmp(received.data(), expected.data(), expected.size()) == 0;
}

}  // namespace Vantor::GameServer
