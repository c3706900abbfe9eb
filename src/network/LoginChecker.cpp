/*
 * Times the gap since the last saved login on the real-time clock; without a save the count runs
 * from application start.
 */
#include "network/LoginChecker.h"

#include "engine/core/Time.h"

namespace Vantor {

void LoginChecker::SaveLoginTime() { lastLoginRealtime_ = static_cast<float>(engine::Time::RealtimeSinceStartup()); }

bool LoginChecker::NeedLogin() const {
  return static_cast<float>(engine::Time::RealtimeSinceStartup()) - lastLoginRealtime_ > LoginInterval;
}

}  // namespace Vantor
