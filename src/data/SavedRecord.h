#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/LocalSaveData.h"
#include "engine/core/App.h"
#include "engine/json/Json.h"

namespace Vantor {

namespace detail {
// Moves the key's file aside when it is still in place, notes where in the failure, and reports
// the failure to the crash-report service.
void SetAsideUnusableSave(LocalSaveDataFileName::Key key, std::string_view recordName, SaveFileError& failure);
void ReportSaveFailure(std::string_view recordName, const std::string& error);
}  // namespace detail

// The one instance of a record kept as JSON in one save file (T::SaveKey). It is loaded on first
// use and dropped, with the reason of a failed load, when the running engine shuts down, so that
// each engine run loads afresh. A load never throws: no file gives a default record, and so does
// a file that cannot be read or holds no such record, which is moved aside first. Where T has
// `static T Salvage(std::string_view text)`, a text that does not read as a record gives what
// Salvage makes of it instead of the default.
template <class T>
class SavedRecord {
 public:
  // nullIsEmpty: a file holding JSON null is a default record rather than an unusable file.
  static T& Instance(std::string_view recordName, bool nullIsEmpty) {
    if (auto& slot = Slot()) return *slot;
    std::optional<SaveFileError> failure;
    auto record = Load(recordName, nullIsEmpty, failure);
    Failure() = std::move(failure);
    return Install(std::move(record));
  }

  static T& Install(std::unique_ptr<T> record) {
    static bool dropScheduled = false;
    if (!dropScheduled && engine::App::Exists()) {
      dropScheduled = true;
      engine::App::Current().AtShutdown([] {
        Slot().reset();
        Failure().reset();
        dropScheduled = false;
      });
    }
    Slot() = std::move(record);
    return *Slot();
  }

  // Writes the record to its save file; a failure is reported to the crash-report service and
  // answered, and the file keeps its earlier content.
  static engine::Result<void> Save(const T& record, std::string_view recordName) {
    auto saved = LocalSaveData::Save(engine::json::Write(record), T::SaveKey);
    if (!saved) detail::ReportSaveFailure(recordName, saved.error());
    return saved;
  }

  // Why the last load found no usable record in an existing file.
  static const std::optional<SaveFileError>& LoadFailure() { return Failure(); }

 private:
  static std::unique_ptr<T> Load(std::string_view recordName, bool nullIsEmpty, std::optional<SaveFileError>& failure) {
    auto text = LocalSaveData::LoadAsString(T::SaveKey);
    std::unique_ptr<T> fresh;
    if (!text) {
      failure = text.error();
    } else if (text->empty()) {
      return std::make_unique<T>();
    } else if (auto read = engine::json::Read<std::optional<T>>(*text); !read) {
      failure = SaveFileError{SaveFileError::Kind::Unreadable,
                              "Invalid " + std::string(recordName) + " format: " + read.error().Message(), {}};
      if constexpr (requires { T::Salvage(std::string_view()); }) fresh = std::make_unique<T>(T::Salvage(*text));
    } else if (read->has_value()) {
      return std::make_unique<T>(std::move(**read));
    } else if (nullIsEmpty) {
      return std::make_unique<T>();
    } else {
      failure = SaveFileError{SaveFileError::Kind::Unreadable, "Invalid " + std::string(recordName) + " format: null", {}};
    }
    detail::SetAsideUnusableSave(T::SaveKey, recordName, *failure);
    return fresh ? std::move(fresh) : std::make_unique<T>();
  }

  // Never destroyed, so that an engine shutting down during static destruction can still reset them.
  static std::unique_ptr<T>& Slot() {
    static auto* slot = new std::unique_ptr<T>();
    return *slot;
  }
  static std::optional<SaveFileError>& Failure() {
    static auto* failure = new std::optional<SaveFileError>();
    return *failure;
  }
};

}  // namespace Vantor
