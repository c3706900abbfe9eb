#pragma once

#include "engine/async/Task.h"
#include "util/GenericSingleton.h"

namespace Vantor {

// The store client. For now a stand-in of its one-time set-up, which the title starts without
// awaiting: it records each call and ends at once.
class IapManager : public GenericSingleton<IapManager> {
 public:
  engine::Task<> InitializeAsync();
  int InitializeCallCount() const { return _initializeCallCount; }

 private:
  friend class GenericSingleton<IapManager>;
  IapManager() = default;

  int _initializeCallCount = 0;
};

}  // namespace Vantor
