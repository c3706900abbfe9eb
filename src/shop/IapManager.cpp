#include "shop/IapManager.h"

namespace Vantor {

engine::Task<> IapManager::InitializeAsync() {
  ++_initializeCallCount;
  co_return;
}

}  // namespace Vantor
