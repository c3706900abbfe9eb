#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "util/Settings.h"

namespace Vantor {

// The ciphers of the save files and of the encrypted content inside asset bundles.
//
// Salted container (save files): bytes 0..15 the PBKDF2 salt and 16..31 the AES IV, with the bytes
// at the swap positions exchanged between the two; then the AES-128-CBC ciphertext (PKCS#7) of
// the content. The key is the first 16 bytes of PBKDF2-HMAC-SHA1 over the UTF-8 password.
//
// Fixed-password form (bundle content): no container; key and IV are bytes 0..15 and 16..31 of
// PBKDF2-HMAC-SHA1 over the password and the salt text.
class CryptoUtil {
 public:
  using Bytes = std::vector<std::uint8_t>;
  static constexpr int SaltByteSize = 16;
  static constexpr int BlockByteSize = 16;
  static constexpr int KeyByteSize = 16;

  static engine::Result<Bytes> Encrypt(std::span<const std::uint8_t> data, std::string_view password,
                                       int iterationCount, std::span<const int> swapPositionList);
  static engine::Result<Bytes> Decrypt(std::span<const std::uint8_t> container, std::string_view password,
                                       int iterationCount, std::span<const int> swapPositionList);

  static engine::Result<Bytes> Encrypt(std::span<const std::uint8_t> data, std::string_view password,
                                       std::string_view saltText, int iterationCount);
  static engine::Result<Bytes> Decrypt(std::span<const std::uint8_t> data, std::string_view password,
                                       std::string_view saltText, int iterationCount);

  // Exchanges byte p of first and second for each position p, in list order. Every position
  // must lie inside both (std::out_of_range otherwise).
  static void Transform(std::span<std::uint8_t> first, std::span<std::uint8_t> second,
                        std::span<const int> positions);

  // Tooling: encrypts a file with the fixed-password form into outputDirectory as its name plus
  // ".bytes", and back (the name without its last extension). Both answer the written path.
  static engine::Result<std::string> EncryptFile(const std::string& inputPath, const std::string& outputDirectory,
                                                 std::string_view password, std::string_view saltText,
                                                 int iterationCount);
  static engine::Result<std::string> DecryptFile(const std::string& inputPath, const std::string& outputDirectory,
                                                 std::string_view password, std::string_view saltText,
                                                 int iterationCount);

  // The 16-character password of the material: its table shuffled and sampled in unsigned 64-bit
  // arithmetic. Rebuilt on every use, never stored.
  static std::string BuildPassword(const PasswordMaterial& material);
};

}  // namespace Vantor
