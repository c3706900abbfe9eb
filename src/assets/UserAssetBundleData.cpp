#include "assets/UserAssetBundleData.h"

#include "data/SavedRecord.h"

namespace Vantor {
namespace {

using Saved = SavedRecord<UserAssetBundleData>;
constexpr std::string_view kRecordName = "UserAssetBundleData";

}  // namespace

UserAssetBundleData& UserAssetBundleData::Instance() { return Saved::Instance(kRecordName, true); }

const std::optional<SaveFileError>& UserAssetBundleData::LoadFailure() { return Saved::LoadFailure(); }

engine::Result<void> UserAssetBundleData::Save() const { return Saved::Save(*this, kRecordName); }

}  // namespace Vantor
