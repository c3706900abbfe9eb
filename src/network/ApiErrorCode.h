#pragma once

#include <cstdint>

namespace Vantor {

// The server error codes the client acts on; they arrive in the error record.
enum class ApiErrorCode : int32_t {
  LoggedInDateChanged = 2004,
  ApplicationVersionUpdateRequired = 2005,
  AssetVersionUpdateRequired = 2006,
  ServerResourceUpdateRequired = 2007,
  // Refusals of an exploration's start, finish or skip; each shows its own text.
  ExplorationNotFound = 3001,
  ExplorationLocked = 3002,
  ExplorationFrameInvalid = 3003,
  ExplorationAlreadyStarted = 3004,
  ExplorationDuplicated = 3005,
  ExplorationCannotFinish = 3006,
  ExploringRandomRewardPoolNotFound = 3007,
  ExplorationCannotSkip = 3008,
  EventNotHeld = 4002,
  // The battle of the token has already ended on the server (a finish or give-up whose answer
  // was lost came through): resending cannot succeed.
  BattleAlreadyFinished = 4003,
};

using ErrorCodeType = ApiErrorCode;

}  // namespace Vantor
