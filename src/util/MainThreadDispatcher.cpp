/*
 * Passes the routine on by move, with this component as its owner.
 */
#include "util/MainThreadDispatcher.h"

#include "engine/async/Scheduler.h"

namespace Vantor {

void MainThreadDispatcher::Run(engine::Task<> routine) { engine::StartRoutine(*this, std::move(routine)); }

}  // namespace Vantor
