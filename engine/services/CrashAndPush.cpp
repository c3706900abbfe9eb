/*
 * Plays the crash and push services for tests. The dependency check is a coroutine that waits on a
 * shared status, and token and message events go out synchronously to the handlers in the maps, in
 * the order they subscribed.
 */
#include "engine/services/CrashAndPush.h"

#include "engine/async/Scheduler.h"
#include "engine/core/Exceptions.h"

namespace engine::services {
namespace {

Task<DependencyStatus> AnswerWhenSet(std::shared_ptr<std::optional<DependencyStatus>> status) {
  // Waiting a frame first keeps the check asynchronous even when the status is already set.
  co_await NextFrame();
  // The awaiter is a named local: g++ 12 destroys a temporary holding a capture twice.
  UntilAwaiter answered([status] { return status->has_value(); });
  co_await answered;
  // Read only now, so a status changed during the wait is the one answered.
  co_return **status;
}

// Handlers may subscribe or unsubscribe while they run: deliver to those present at the start.
template <class Handler, class Event>
void DeliverToAll(const std::map<CrashAndPush::Subscription, Handler>& handlers, CrashAndPush& sender,
                  const Event& event, const char* where) {
  // A handler that unsubscribes itself would otherwise destroy the function being run and
  // invalidate the loop's iterator.
  std::vector<Handler> copy;
  for (const auto& [id, handler] : handlers) copy.push_back(handler);
  for (const auto& handler : copy) Guarded(where, [&] { handler(sender, event); });
}

}  // namespace

Task<DependencyStatus> RecordingCrashAndPush::CheckAndFixDependenciesAsync() {
  ++dependencyChecks_;
  return AnswerWhenSet(status_);
}

CrashAndPush::Subscription RecordingCrashAndPush::SubscribeTokenReceived(TokenHandler handler) {
  // Both kinds of subscription draw on one counter, so no id is in both maps.
  tokenHandlers_.emplace(nextSubscription_, std::move(handler));
  return nextSubscription_++;
}

CrashAndPush::Subscription RecordingCrashAndPush::SubscribeMessageReceived(MessageHandler handler) {
  messageHandlers_.emplace(nextSubscription_, std::move(handler));
  return nextSubscription_++;
}

void RecordingCrashAndPush::DeliverToken(const std::string& token) {
  DeliverToAll(tokenHandlers_, *this, TokenReceivedEvent{token}, "push token received");
}

void RecordingCrashAndPush::DeliverMessage(const MessageReceivedEvent& message) {
  DeliverToAll(messageHandlers_, *this, message, "push message received");
}

}  // namespace engine::services
