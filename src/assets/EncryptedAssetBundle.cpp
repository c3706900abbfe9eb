/*
 * Wraps an encrypted inner bundle in an outer one and takes it out again. Pack encrypts first and
 * then stores the result as a single asset; Open runs the same steps backwards and sorts each
 * failure into an outcome. Both sides must agree on the content asset's name and on the three
 * encryption parameters, or files packed earlier no longer open.
 */
#include "assets/EncryptedAssetBundle.h"

#include "assets/AssetBundleEncryptInfo.h"
#include "data/CryptoUtil.h"
#include "engine/assets/AssetBundleWriter.h"
#include "util/Constant.h"

namespace Vantor {

// In spite of the prefix, the bytes Pack stores under this name are the encrypted ones.
std::string EncryptedAssetBundle::ContentAssetName(std::string_view bundleName) {
  return std::string(Constant::AssetBundle::UnencryptedPrefix) + std::string(bundleName);
}

engine::Result<std::vector<uint8_t>> EncryptedAssetBundle::Pack(std::string_view bundleName,
                                                                std::span<const uint8_t> innerBundle) {
  auto encrypted = CryptoUtil::Encrypt(innerBundle, AssetBundleEncryptInfo::Name(), AssetBundleEncryptInfo::Desc(),
                                       AssetBundleEncryptInfo::IterationCount);
  if (!encrypted) return engine::Fail(encrypted.error());
  engine::AssetBundleWriter outer{std::string(bundleName)};
  // Encrypted bytes do not compress: they are stored as they are.
  auto added = outer.AddBytes(ContentAssetName(bundleName), *encrypted, false);
  if (!added) return engine::Fail(added.error());
  return outer.Finish();
}

EncryptedAssetBundle::Opening EncryptedAssetBundle::Open(const std::string& path, std::string_view bundleName) {
  auto outer = engine::AssetBundle::LoadFromFile(path);
  if (!outer) return {Outcome::Unreadable, nullptr, outer.error()};
  const std::string contentName = ContentAssetName(bundleName);
  if (!(*outer)->Contains(contentName)) return {Outcome::NoContent, nullptr, "no content"};
  auto content = (*outer)->TryLoadAsset<engine::TextAsset>(contentName);
  (*outer)->Unload();
  if (!content) return {Outcome::Unreadable, nullptr, content.error()};
  // Tested before decrypting, so that an empty asset is reported as NoContent and not as a failed
  // decryption.
  if ((*content)->bytes().empty()) return {Outcome::NoContent, nullptr, "no content"};
  auto plain = CryptoUtil::Decrypt((*content)->bytes(), AssetBundleEncryptInfo::Name(), AssetBundleEncryptInfo::Desc(),
                                   AssetBundleEncryptInfo::IterationCount);
  // A fixed text stands in for the decryption error, which keeps details of that step out of the
  // message.
  if (!plain) return {Outcome::Unreadable, nullptr, "the content does not decrypt"};
  auto inner = engine::AssetBundle::LoadFromMemory(std::move(*plain));
  // The prefix tells a broken inner bundle from a broken outer file, whose error is passed on
  // unchanged.
  if (!inner) return {Outcome::Unreadable, nullptr, "content " + inner.error()};
  return {Outcome::Opened, std::move(*inner), {}};
}

}  // namespace Vantor
