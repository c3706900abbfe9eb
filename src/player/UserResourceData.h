#pragma once

#include <cstdint>

#include "network/ApiResponseSchema.h"

namespace Vantor {

// The player's gems as the server last reported them.
class UserResourceData {
 public:
  int32_t FreeGem() const { return _freeGem; }
  int32_t PaidGem() const { return _paidGem; }
  // Every gem cost is compared with this; 64-bit so that two large balances cannot overflow.
  int64_t TotalGem() const { return int64_t{_freeGem} + _paidGem; }

  void UpdateGemFromServer(const Network::ApiResponseSchema::Definition::VirtualCurrency& vc) {
    _freeGem = vc.free_amount;
    _paidGem = vc.paid_amount;
  }

 private:
  int32_t _freeGem = 0;
  int32_t _paidGem = 0;
};

}  // namespace Vantor
