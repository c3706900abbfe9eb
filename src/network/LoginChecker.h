#pragma once

#include "util/GenericSingleton.h"

namespace Vantor {

// When the player last registered or logged in, in real time since the application started.
class LoginChecker : public GenericSingleton<LoginChecker> {
 public:
  static constexpr float LoginInterval = 86400;

  void SaveLoginTime();
  // More than a day has passed since the last login.
  bool NeedLogin() const;

 private:
  friend class GenericSingleton<LoginChecker>;
  LoginChecker() = default;

  float lastLoginRealtime_ = 0;
};

}  // namespace Vantor
