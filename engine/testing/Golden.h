#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace engine::testing {

// The environment variable that makes MatchesGolden write the golden files instead of
// comparing with them: VANTOR_UPDATE_GOLDEN=1 ctest ... Look at the changes before committing.
inline constexpr const char* kUpdateGoldenVariable = "VANTOR_UPDATE_GOLDEN";

// Compares text with the golden file at file (relative to the source tree; tests keep theirs
// in a golden/ folder beside them). A mismatch names the first line that differs and shows
// the whole text; a missing file is a mismatch too.
::testing::AssertionResult MatchesGolden(const std::string& text, const std::filesystem::path& file);

}  // namespace engine::testing
