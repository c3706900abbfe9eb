#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace Vantor::testing {

// Puts the process in a time zone (a POSIX rule or a zone name) for the test and restores the
// previous one.
class ZoneScope {
 public:
  explicit ZoneScope(const char* tz) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", tz, 1);
    tzset();
  }
  ~ZoneScope() {
    if (old_) {
      setenv("TZ", old_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

}  // namespace Vantor::testing
