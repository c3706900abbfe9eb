#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/json/Json.h"
#include "engine/json/OrderedMap.h"
#include "engine/testing/EngineFixture.h"
#include "text/LocalizedString.h"
#include "text/TextTestSupport.h"

namespace Vantor::testing {

// A text table given in code: the texts become the essential texts of both languages and are
// loaded at once. Needs a running engine.
class TestTexts {
 public:
  using Texts = engine::OrderedMap<std::string, std::string>;

  explicit TestTexts(Texts texts) {
    engine::OrderedMap<std::string, Texts> source;
    source["data"] = std::move(texts);
    const std::string json = engine::json::Write(source);
    const std::filesystem::path data = std::filesystem::path(root_.path()) / "Data";
    WriteFile(data / "text_essentials_en.json", json);
    WriteFile(data / "text_essentials_ja.json", json);
    if (!LocalizedString::Instance().Reset().ok()) throw std::runtime_error("test texts did not load");
  }

 private:
  engine::testing::TempDir root_;
  ResourceRootScope scope_{root_.path()};
};

}  // namespace Vantor::testing
