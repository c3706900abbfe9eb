#pragma once

#include <stdexcept>
#include <string>

#include "engine/testing/EngineFixture.h"
#include "engine/testing/TestPaths.h"

namespace Vantor::testing {

// The sample game's answer to a call, as fixtures/api holds it (by the call's file name).
inline std::string SampleAnswer(const std::string& call) {
  const std::string text = engine::testing::ReadFile(engine::testing::SourceDir() / "fixtures" / "api" / (call + ".json"));
  if (text.empty()) throw std::runtime_error("no sample answer " + call);
  return text;
}

}  // namespace Vantor::testing
