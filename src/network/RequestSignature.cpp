/*
 * Builds the request signature as a chain of hashes, each fed by the one before.
 */
#include "network/RequestSignature.h"

#include "engine/crypto/Crypto.h"

namespace Vantor {

std::string SignRequest(std::string_view serverPath, std::string_view bodyText, std::string_view constant,
                        int rounds) {
  std::string text;
  text.reserve(1 + serverPath.size() + bodyText.size());
  text.append("/").append(serverPath).append(bodyText);
  for (int i = 0; i < rounds; ++i) {
    // From the second round on, text is the previous 64-character digest; zero rounds return the
    // plain text.
    text.append(constant);
    text = engine::crypto::Sha256Hex(text);
  }
  return text;
}

}  // namespace Vantor
