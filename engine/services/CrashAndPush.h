#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/services/Service.h"

namespace engine::services {

class RecordingCrashAndPush;

// What the outside services' own check of their requirements on the device found.
enum class DependencyStatus : int32_t { Available = 0, Unavailable = 1 };

struct TokenReceivedEvent {
  std::string Token;
};

struct MessageReceivedEvent {
  std::string From;
  std::map<std::string, std::string> Data;
};

// The crash-reporting and push-messaging services of the device.
class CrashAndPush {
 public:
  using StandIn = RecordingCrashAndPush;
  using Subscription = std::int32_t;
  using TokenHandler = std::function<void(CrashAndPush& sender, const TokenReceivedEvent&)>;
  using MessageHandler = std::function<void(CrashAndPush& sender, const MessageReceivedEvent&)>;

  virtual ~CrashAndPush() = default;

  // Checks, and where it can fixes, what the services need; answered on the main thread.
  [[nodiscard]] virtual Task<DependencyStatus> CheckAndFixDependenciesAsync() = 0;

  virtual void SetUserId(const std::string& userId) = 0;
  virtual void Log(const std::string& message) = 0;
  virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
  virtual void RecordNonFatal(const std::string& description) = 0;

  virtual Subscription SubscribeTokenReceived(TokenHandler handler) = 0;
  virtual void UnsubscribeTokenReceived(Subscription subscription) = 0;
  virtual Subscription SubscribeMessageReceived(MessageHandler handler) = 0;
  virtual void UnsubscribeMessageReceived(Subscription subscription) = 0;

  static CrashAndPush& Current() { return Service<CrashAndPush>::Current(); }
};

// Stand-in that records every report and delivers tokens and messages when a test asks.
// The dependency check answers at a later frame with the set status (Available at first);
// with no status set it waits until one is.
class RecordingCrashAndPush : public CrashAndPush {
 public:
  using Interface = CrashAndPush;

  Task<DependencyStatus> CheckAndFixDependenciesAsync() override;
  void SetUserId(const std::string& userId) override { userId_ = userId; }
  void Log(const std::string& message) override { logs_.push_back(message); }
  void SetCustomKey(const std::string& key, const std::string& value) override { keys_[key] = value; }
  void RecordNonFatal(const std::string& description) override { nonFatals_.push_back(description); }
  Subscription SubscribeTokenReceived(TokenHandler handler) override;
  void UnsubscribeTokenReceived(Subscription subscription) override { tokenHandlers_.erase(subscription); }
  Subscription SubscribeMessageReceived(MessageHandler handler) override;
  void UnsubscribeMessageReceived(Subscription subscription) override { messageHandlers_.erase(subscription); }

  // Null holds the answer back until a status is set.
  void SetDependencyStatus(std::optional<DependencyStatus> status) { *status_ = status; }
  int dependencyChecks() const { return dependencyChecks_; }

  // Plays the messaging service: every subscriber receives the event.
  void DeliverToken(const std::string& token);
  void DeliverMessage(const MessageReceivedEvent& message);

  const std::optional<std::string>& userId() const { return userId_; }
  const std::vector<std::string>& logs() const { return logs_; }
  const std::map<std::string, std::string>& customKeys() const { return keys_; }
  const std::vector<std::string>& nonFatalReports() const { return nonFatals_; }
  std::size_t tokenSubscriberCount() const { return tokenHandlers_.size(); }
  std::size_t messageSubscriberCount() const { return messageHandlers_.size(); }

 private:
  // Shared with a waiting check, which may outlive the stand-in.
  std::shared_ptr<std::optional<DependencyStatus>> status_ =
      std::make_shared<std::optional<DependencyStatus>>(DependencyStatus::Available);
  int dependencyChecks_ = 0;
  std::optional<std::string> userId_;
  std::vector<std::string> logs_;
  std::map<std::string, std::string> keys_;
  std::vector<std::string> nonFatals_;
  Subscription nextSubscription_ = 1;
  std::map<Subscription, TokenHandler> tokenHandlers_;
  std::map<Subscription, MessageHandler> messageHandlers_;
};

}  // namespace engine::services
