#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Bitmap.h"

namespace engine::testing {

// What a person would see as broken in a drawn scene.
struct ShotProblem {
  enum class Kind {
    MissingSprite,        // an image's picture cannot be drawn (undecodable, truncated, too large)
    PlaceholderSprite,    // a sprite made without pixels: its placeholder is drawn
    MissingGlyph,         // a character the font lacks
    MissingInlineSprite,  // <sprite> naming a sprite the label does not have
    Overflow,             // a label's text needs more room than its rectangle
    OffScreen,            // a visible graphic drawn entirely outside the screen
    NoFont,               // text with no usable font
  };
  Kind kind;
  std::string object;  // the path of its object from the scene root, "Root/Child"
  std::string detail;
};
const char* KindName(ShotProblem::Kind kind);

struct SceneShot {
  Bitmap image;
  std::vector<ShotProblem> problems;

  bool Has(ShotProblem::Kind kind) const;
  std::vector<ShotProblem> Of(ShotProblem::Kind kind) const;
  // The problems other than placeholders, one a line, for a test's failure message.
  std::string Describe(bool withPlaceholders = false) const;
};

// Draws everything loaded, as the window would, at width x height (the engine's screen size
// for the drawing; it is put back afterwards), with the offscreen renderer and the shared text
// engine, and lists the problems.
SceneShot DrawScene(int width, int height);

// The screen check of screen tests and the road: draws what is loaded (DrawScene), writes the
// picture to png (its folder made) for a person to look at, and answers what a player would see
// as broken, one a line; empty when the screen looks right. Problems of the ignored kinds are
// left out (a field that scrolls past the screen's edges is off screen by design).
std::string CheckScreen(const std::filesystem::path& png, int width, int height,
                        const std::vector<ShotProblem::Kind>& ignored = {});

// How far two pictures are apart: the pixels with a channel more than tolerance apart.
struct ImageDiff {
  bool sameSize = false;
  int differentPixels = 0;
  int largestDelta = 0;
  bool Matches(int allowedPixels = 0) const { return sameSize && differentPixels <= allowedPixels; }
};
ImageDiff CompareImages(const Bitmap& actual, const Bitmap& expected, int tolerance = 8);

// Compares with the golden PNG (relative to the source tree: "tests/engine/render/golden/x.png").
// On a mismatch the actual picture is written beside the build ("<build>/golden-actual/x.png")
// and the failure says where. With VANTOR_UPDATE_GOLDEN=1 the golden file is written instead.
::testing::AssertionResult MatchesGolden(const Bitmap& actual, const std::string& goldenPath, int tolerance = 8,
                                         int allowedPixels = 0);

}  // namespace engine::testing
