#include "assets/UserAssetBundleData.h"

namespace Vantor {

UserAssetBundleData& UserAssetBundleData::Instance() {
  static UserAssetBundleData instance;
  return instance;
}

}  // namespace Vantor
