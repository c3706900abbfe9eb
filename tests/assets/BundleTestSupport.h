#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "assets/EncryptedAssetBundle.h"
#include "assets/UserAssetBundleData.h"
#include "engine/assets/AssetBundleWriter.h"
#include "engine/json/Json.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/TestPaths.h"
#include "network/ApiResponseSchema.h"
#include "tools/pack-bundle/BundleList.h"
#include "util/Settings.h"

namespace Vantor::testing {

namespace fs = std::filesystem;

// The sample game's bundles that the build packed: build/<preset>/fixtures/bundles.
using SampleBundle = pack_bundle::ListedBundle;
using SampleBundleList = pack_bundle::BundleList;

inline const fs::path kSampleBundleFolder = engine::testing::BinaryDir() / "fixtures" / "bundles";

inline void WriteWholeFile(const fs::path& path, std::string_view bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline const SampleBundleList& SampleBundles() {
  static const SampleBundleList list = [] {
    auto read = engine::json::Read<SampleBundleList>(engine::testing::ReadFile(kSampleBundleFolder / "bundles.json"));
    return read ? *read : SampleBundleList{};
  }();
  return list;
}

inline const SampleBundle& Sample(const std::string& name) {
  for (const auto& bundle : SampleBundles().values) {
    if (bundle.name == name) return bundle;
  }
  throw std::runtime_error("no sample bundle " + name);
}

// The settings in force, with the asset delivery address at a test server's base address.
inline Settings WithAssetBase(const std::string& baseUrl) {
  Settings settings = Settings::Current();
  settings.production.asset = baseUrl + "/";
  return settings;
}

// Puts a file where a download would have put it and records it (without saving).
inline void InstallBundleFile(const std::string& name, const std::string& hash, std::string_view bytes) {
  WriteWholeFile(fs::path(*UserAssetBundleData::GetAssetBundleFilePath(name, hash)), bytes);
  UserAssetBundleData::Instance().AddDownloadedAssetBundle(name, hash);
}

// A sample bundle, installed as downloaded.
inline void InstallSample(const std::string& name) {
  const SampleBundle& bundle = Sample(name);
  InstallBundleFile(name, bundle.hash, engine::testing::ReadFile(kSampleBundleFolder / bundle.file));
}

inline std::string AsText(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// The downloaded form of an inner bundle the writer packs.
template <class Fill>
std::string PackedBundle(const std::string& name, Fill fill) {
  engine::AssetBundleWriter inner(name);
  fill(inner);
  auto innerBytes = inner.Finish();
  auto outer = EncryptedAssetBundle::Pack(name, *innerBytes);
  return AsText(*outer);
}

}  // namespace Vantor::testing
