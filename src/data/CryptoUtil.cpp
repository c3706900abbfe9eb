/*
 * Encrypts and decrypts byte buffers in two forms, applies the second to whole files and builds a
 * password from settings material. The salted form draws a new salt and IV for each encryption and
 * stores them ahead of the ciphertext with some bytes exchanged, so decryption must undo the
 * exchange before it derives the key. The fixed form derives key and IV together and stores
 * neither. Both directions need the same password and iteration count, and the same swap positions
 * or salt text. Failed steps come back as a Result, while Transform and BuildPassword throw on bad
 * arguments.
 */
#include "data/CryptoUtil.h"

#include <filesystem>
#include <stdexcept>
#include <utility>

#include "data/SaveFileIo.h"
#include "engine/crypto/Crypto.h"

namespace Vantor {

namespace crypto = engine::crypto;

namespace {

// 16 salt bytes and 16 IV bytes put the ciphertext at offset 32. Twice the salt size is right only
// while SaltByteSize and BlockByteSize are equal.
constexpr std::size_t kHeader = 2 * CryptoUtil::SaltByteSize;

// Accepts 0 to 15; an empty list is valid and means no exchange. Checking first lets a bad
// position come back as a Result instead of as the exception from Transform.
bool ValidPositions(std::span<const int> positions) {
  for (int p : positions) {
    if (p < 0 || p >= CryptoUtil::SaltByteSize) return false;
  }
  return true;
}

// Derives 32 bytes in one run and cuts them in the middle: the first 16 are the key, the rest the
// IV. Equal inputs give equal bytes, which is why the output need not carry them.
engine::Result<std::pair<CryptoUtil::Bytes, CryptoUtil::Bytes>> FixedKey(std::string_view password,
                                                                         std::string_view saltText,
                                                                         int iterationCount) {
  auto derived = crypto::Pbkdf2HmacSha1(crypto::AsBytes(password), crypto::AsBytes(saltText), iterationCount,
                                        CryptoUtil::KeyByteSize + CryptoUtil::BlockByteSize);
  if (!derived) return engine::Fail(derived.error());
  auto middle = derived->begin() + CryptoUtil::KeyByteSize;
  return std::pair{CryptoUtil::Bytes(derived->begin(), middle), CryptoUtil::Bytes(middle, derived->end())};
}

engine::Result<std::string> TransformFile(bool encrypt, const std::string& inputPath,
                                          const std::string& outputDirectory, std::string_view password,
                                          std::string_view saltText, int iterationCount) {
  auto input = SaveFileIo::ReadWhole(inputPath);
  if (!input) return engine::Fail(input.error());
  // The outer result reports a failed read, the inner optional a file that does not exist; here
  // both are errors.
  if (!input->has_value()) return engine::Fail("no such file " + inputPath);
  auto output = encrypt ? CryptoUtil::Encrypt(**input, password, saltText, iterationCount)
                        : CryptoUtil::Decrypt(**input, password, saltText, iterationCount);
  if (!output) return engine::Fail(output.error());
  std::filesystem::path in(inputPath);
  // Encrypting "card.json" gives "card.json.bytes", and decrypting that gives "card.json" again.
  // Decryption drops whatever the last extension is, without checking that it is ".bytes".
  std::string name = encrypt ? in.filename().string() + ".bytes" : in.stem().string();
  std::filesystem::path out = std::filesystem::path(outputDirectory) / name;
  std::error_code ec;
  std::filesystem::create_directories(outputDirectory, ec);
  if (ec) return engine::Fail("cannot create " + outputDirectory + ": " + ec.message());
  // Decrypting a file without an extension into its own directory would give the same path. When
  // the output does not exist yet, equivalent answers false and sets ec, which is deliberately not
  // read here.
  if (std::filesystem::equivalent(in, out, ec)) return engine::Fail("the output would replace the input " + inputPath);
  // The temporary name lies in the same directory as the output.
  auto written = SaveFileIo::WriteReplacing(out.string(), out.string() + ".tmp", *output);
  if (!written) return engine::Fail(written.error());
  return out.string();
}

}  // namespace

// Each step touches only byte p of both buffers, so running the same list again restores them;
// Encrypt and Decrypt rely on this. A position listed twice cancels itself out.
void CryptoUtil::Transform(std::span<std::uint8_t> first, std::span<std::uint8_t> second,
                           std::span<const int> positions) {
  for (int p : positions) {
    if (p < 0 || static_cast<std::size_t>(p) >= first.size() || static_cast<std::size_t>(p) >= second.size()) {
      // Positions before the bad one have already been exchanged when this throws.
      throw std::out_of_range("swap position out of range");
    }
    std::swap(first[static_cast<std::size_t>(p)], second[static_cast<std::size_t>(p)]);
  }
}

engine::Result<CryptoUtil::Bytes> CryptoUtil::Encrypt(std::span<const std::uint8_t> data, std::string_view password,
                                                      int iterationCount, std::span<const int> swapPositionList) {
  if (!ValidPositions(swapPositionList)) return engine::Fail("swap position out of range");
  auto salt = crypto::RandomBytes(SaltByteSize);
  if (!salt) return engine::Fail(salt.error());
  // The key comes from the salt as drawn, not from the exchanged bytes that are stored.
  auto key = crypto::Pbkdf2HmacSha1(crypto::AsBytes(password), *salt, iterationCount, KeyByteSize);
  if (!key) return engine::Fail(key.error());
  auto iv = crypto::RandomBytes(BlockByteSize);
  if (!iv) return engine::Fail(iv.error());
  auto cipher = crypto::Aes128CbcEncrypt(*key, *iv, data);
  if (!cipher) return engine::Fail(cipher.error());
  Bytes storedSalt = *salt;
  Bytes storedIv = *iv;
  // Must follow the key derivation and the encryption. Exchanging bytes earlier would tie the
  // ciphertext to a salt and IV that Decrypt, after undoing the exchange, no longer has.
  Transform(storedSalt, storedIv, swapPositionList);
  Bytes container;
  // The padding fills up to the next full block and adds a whole one to content that already fits:
  // 20 bytes become 32 of ciphertext, a container of 64.
  container.reserve(kHeader + cipher->size());
  container.insert(container.end(), storedSalt.begin(), storedSalt.end());
  container.insert(container.end(), storedIv.begin(), storedIv.end());
  container.insert(container.end(), cipher->begin(), cipher->end());
  return container;
}

engine::Result<CryptoUtil::Bytes> CryptoUtil::Decrypt(std::span<const std::uint8_t> container,
                                                      std::string_view password, int iterationCount,
                                                      std::span<const int> swapPositionList) {
  if (!ValidPositions(swapPositionList)) return engine::Fail("swap position out of range");
  // Must precede the slices below, which would run past the end of a shorter buffer. Exactly 32
  // bytes pass and leave an empty ciphertext for the cipher to judge.
  if (container.size() < kHeader) {
    return engine::Fail("too short: " + std::to_string(container.size()) + " bytes");
  }
  Bytes salt(container.begin(), container.begin() + SaltByteSize);
  Bytes iv(container.begin() + SaltByteSize, container.begin() + kHeader);
  // The same exchange a second time brings back the original salt and IV, which the key derivation
  // needs.
  Transform(salt, iv, swapPositionList);
  auto key = crypto::Pbkdf2HmacSha1(crypto::AsBytes(password), salt, iterationCount, KeyByteSize);
  if (!key) return engine::Fail(key.error());
  return crypto::Aes128CbcDecrypt(*key, iv, container.subspan(kHeader));
}

// The third argument selects the form: a salt text leads here, an iteration count to the salted
// container.
engine::Result<CryptoUtil::Bytes> CryptoUtil::Encrypt(std::span<const std::uint8_t> data, std::string_view password,
                                                      std::string_view saltText, int iterationCount) {
  auto keyIv = FixedKey(password, saltText, iterationCount);
  if (!keyIv) return engine::Fail(keyIv.error());
  return crypto::Aes128CbcEncrypt(keyIv->first, keyIv->second, data);
}

// Derives the same key and IV as the matching Encrypt; the input is ciphertext from its first
// byte, with no header to skip.
engine::Result<CryptoUtil::Bytes> CryptoUtil::Decrypt(std::span<const std::uint8_t> data, std::string_view password,
                                                      std::string_view saltText, int iterationCount) {
  auto keyIv = FixedKey(password, saltText, iterationCount);
  if (!keyIv) return engine::Fail(keyIv.error());
  return crypto::Aes128CbcDecrypt(keyIv->first, keyIv->second, data);
}

engine::Result<std::string> CryptoUtil::EncryptFile(const std::string& inputPath, const std::string& outputDirectory,
                                                    std::string_view password, std::string_view saltText,
                                                    int iterationCount) {
  // The flag sets both the cipher direction and the way the output name is formed.
  return TransformFile(true, inputPath, outputDirectory, password, saltText, iterationCount);
}

engine::Result<std::string> CryptoUtil::DecryptFile(const std::string& inputPath, const std::string& outputDirectory,
                                                    std::string_view password, std::string_view saltText,
                                                    int iterationCount) {
  return TransformFile(false, inputPath, outputDirectory, password, saltText, iterationCount);
}

// The result depends only on the material, so equal material gives the same password each time.
std::string CryptoUtil::BuildPassword(const PasswordMaterial& material) {
  constexpr std::size_t kTable = 62;
  constexpr std::size_t kLength = 16;
  if (material.table.size() != kTable) throw std::invalid_argument("password table must hold 62 characters");
  // A working copy, so the material's own table keeps its order for the next call.
  std::string table = material.table;
  // Goes down from entry 61 to entry 1, exchanging each with one at or below it. With a code of
  // 65, a multiplier of 3 and a shuffleMask of 5, entry 61 gives 195 ^ 5 = 198, and 198 % 62 = 12,
  // so entries 61 and 12 change places. Later steps read characters moved by earlier ones, so the
  // direction of the loop affects the password.
  for (std::size_t i = kTable - 1; i >= 1; --i) {
    // Going through unsigned char keeps codes above 127 positive; a negative char would widen to a
    // huge number and change the index.
    std::uint64_t code = static_cast<unsigned char>(table[i]);
    std::size_t j = static_cast<std::size_t>(((code * material.multiplier) ^ material.shuffleMask) % (i + 1));
    std::swap(table[i], table[j]);
  }
  std::string password;
  password.reserve(kLength);
  // The first 16 shuffled entries are not the password themselves: the code of each selects an
  // entry from the whole table. The table no longer changes here, and an entry can be picked more
  // than once.
  for (std::size_t i = 0; i < kLength; ++i) {
    std::uint64_t code = static_cast<unsigned char>(table[i]);
    password.push_back(table[static_cast<std::size_t>(((code * material.multiplier) ^ material.pickMask) % kTable)]);
  }
  return password;
}

}  // namespace Vantor
