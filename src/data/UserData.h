#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Vantor {

// The player's state on the device. It keeps its own one instance, made on first use.
class UserData {
 public:
  static UserData& Instance();

  // Account credentials received at registration or data migration.
  std::string OpenId;
  std::string Password;
  // A registered device: both credentials are stored.
  bool IsValidUser() const { return !OpenId.empty() && !Password.empty(); }
  // Update time of the loaded master-data archive (Unix seconds); sent with every request.
  int32_t MasterDataUpdatedAt = 0;

 private:
  static std::unique_ptr<UserData>& Slot();
};

}  // namespace Vantor
