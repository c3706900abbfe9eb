#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace engine::crypto {

using Bytes = std::vector<std::uint8_t>;

inline std::span<const std::uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// AES-128 in CBC mode with PKCS#7 padding; key and IV are 16 bytes each. Decrypting answers an
// error for a ciphertext that is empty or not whole blocks, and for bad padding.
Result<Bytes> Aes128CbcEncrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                               std::span<const std::uint8_t> plain);
Result<Bytes> Aes128CbcDecrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                               std::span<const std::uint8_t> cipher);

// PBKDF2 with HMAC-SHA1 (RFC 2898); iterations >= 1.
Result<Bytes> Pbkdf2HmacSha1(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt,
                             int iterations, std::size_t length);

// Bytes as lowercase hexadecimal digits, two per byte.
std::string ToHex(std::span<const std::uint8_t> bytes);

// SHA-256 as 64 lowercase hexadecimal digits.
std::string Sha256Hex(std::span<const std::uint8_t> data);
inline std::string Sha256Hex(std::string_view text) { return Sha256Hex(AsBytes(text)); }

// From the system's secure random source.
Result<Bytes> RandomBytes(std::size_t count);

}  // namespace engine::crypto
