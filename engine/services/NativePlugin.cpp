/*
 * Plays native classes by giving each opening its own handle, even for a class already open, and
 * recording the static calls made through it. Calls and field reads first look the handle up in
 * ClassOf, which throws once it is closed.
 */
#include "engine/services/NativePlugin.h"

#include <stdexcept>

namespace engine::services {

NativePlugin::Handle RecordingNativePlugin::OpenClass(std::string_view className) {
  open_.emplace(nextHandle_, std::string(className));
  return nextHandle_++;
}

void RecordingNativePlugin::CloseClass(Handle handle) { open_.erase(handle); }

const std::string& RecordingNativePlugin::ClassOf(Handle handle) const {
  auto it = open_.find(handle);
  if (it == open_.end()) throw std::runtime_error("native class handle is not open");
  return it->second;
}

void RecordingNativePlugin::CallStatic(Handle handle, std::string_view method) {
  // Recorded before the failure lookup, which goes by method name alone, whatever the class. A
  // handle that is not open throws before anything is recorded.
  calls_.push_back({ClassOf(handle), std::string(method)});
  if (auto failure = failures_.find(method); failure != failures_.end()) throw std::runtime_error(failure->second);
}

std::int32_t RecordingNativePlugin::GetStaticInt(Handle handle, std::string_view field) {
  const std::string& className = ClassOf(handle);
  if (className != SystemVersionClass || field != SdkLevelField) {
    throw std::runtime_error("no static field " + std::string(field) + " in " + className);
  }
  return sdkLevel_;
}

}  // namespace engine::services
