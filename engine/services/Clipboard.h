#pragma once

#include <string>
#include <vector>

#include "engine/services/Service.h"

namespace engine::services {

class RecordingClipboard;

// The device's clipboard of text.
class Clipboard {
 public:
  using StandIn = RecordingClipboard;
  virtual ~Clipboard() = default;
  virtual void SetText(const std::string& text) = 0;
  virtual std::string GetText() const = 0;

  static Clipboard& Current() { return Service<Clipboard>::Current(); }
};

// Stand-in that holds the last text and records every one it was given.
class RecordingClipboard : public Clipboard {
 public:
  using Interface = Clipboard;
  void SetText(const std::string& text) override {
    text_ = text;
    written_.push_back(text);
  }
  std::string GetText() const override { return text_; }
  const std::vector<std::string>& writtenTexts() const { return written_; }

 private:
  std::string text_;
  std::vector<std::string> written_;
};

}  // namespace engine::services
