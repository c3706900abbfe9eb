#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/services/Service.h"

namespace engine::services {

class RecordingNativePlugin;

// The device's native classes: static methods without arguments or results, static integer
// fields and the runtime permission prompt. A call that fails throws.
class NativePlugin {
 public:
  using StandIn = RecordingNativePlugin;
  using Handle = std::int32_t;
  // The system's version class and its SDK level field.
  static constexpr std::string_view SystemVersionClass = "android.os.Build$VERSION";
  static constexpr std::string_view SdkLevelField = "SDK_INT";
  virtual ~NativePlugin() = default;

  virtual Handle OpenClass(std::string_view className) = 0;
  virtual void CloseClass(Handle handle) = 0;
  virtual void CallStatic(Handle handle, std::string_view method) = 0;
  virtual std::int32_t GetStaticInt(Handle handle, std::string_view field) = 0;
  // Asks the player for a permission; the answer is not reported back.
  virtual void RequestPermission(std::string_view permission) = 0;

  static NativePlugin& Current() { return Service<NativePlugin>::Current(); }
};

// An open class of the current plugin, closed however the scope ends.
class NativeClass {
 public:
  explicit NativeClass(std::string_view className)
      : plugin_(NativePlugin::Current()), handle_(plugin_.OpenClass(className)) {}
  ~NativeClass() { plugin_.CloseClass(handle_); }
  NativeClass(const NativeClass&) = delete;
  NativeClass& operator=(const NativeClass&) = delete;

  void CallStatic(std::string_view method) { plugin_.CallStatic(handle_, method); }
  std::int32_t GetStaticInt(std::string_view field) { return plugin_.GetStaticInt(handle_, field); }

 private:
  NativePlugin& plugin_;
  NativePlugin::Handle handle_;
};

// Stand-in that records every call. Its one static field is the system's SDK level (33 unless
// set); methods succeed unless told to fail.
class RecordingNativePlugin : public NativePlugin {
 public:
  using Interface = NativePlugin;

  Handle OpenClass(std::string_view className) override;
  void CloseClass(Handle handle) override;
  void CallStatic(Handle handle, std::string_view method) override;
  std::int32_t GetStaticInt(Handle handle, std::string_view field) override;
  void RequestPermission(std::string_view permission) override { permissions_.emplace_back(permission); }

  void SetSdkLevel(std::int32_t level) { sdkLevel_ = level; }
  // Calls of that method throw std::runtime_error with the message from now on.
  void FailMethod(std::string method, std::string message) { failures_[std::move(method)] = std::move(message); }

  struct Call {
    std::string className;
    std::string method;
    bool operator==(const Call&) const = default;
  };
  // Static method calls, in call order (failed ones included).
  const std::vector<Call>& calls() const { return calls_; }
  const std::vector<std::string>& permissionRequests() const { return permissions_; }
  std::size_t openHandleCount() const { return open_.size(); }

 private:
  const std::string& ClassOf(Handle handle) const;

  std::int32_t sdkLevel_ = 33;
  Handle nextHandle_ = 1;
  std::map<Handle, std::string> open_;
  std::map<std::string, std::string, std::less<>> failures_;
  std::vector<Call> calls_;
  std::vector<std::string> permissions_;
};

}  // namespace engine::services
