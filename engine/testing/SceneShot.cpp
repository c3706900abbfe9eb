/*
 * Draws the loaded scene offscreen, turns the renderer's draw notes into problems a test can read,
 * and compares a drawn bitmap with a stored PNG. DrawScene is the base: it captures the image with
 * its notes, maps the notes to problems and drops repeats. CheckScreen builds on it, filtering the
 * problems, saving the picture and answering with the text of Describe, so an empty string means a
 * pass. MatchesGolden works on a bitmap alone: it judges it through CompareImages and reports by a
 * gtest assertion result.
 */
#include "engine/testing/SceneShot.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Text.h"
#include "engine/testing/TestPaths.h"

namespace engine::testing {
namespace {

// Builds the path from the object upwards, putting each parent's name in front: for C under B
// under A it goes C, B/C, A/B/C. Null is accepted because DrawScene asks a note for its object
// after the drawing, when the handle may have nothing to give.
std::string PathOf(const GameObject* obj) {
  if (!obj) return "(destroyed)";
  std::string path = obj->name();
  for (const GameObject* p = obj->parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

}  // namespace

const char* KindName(ShotProblem::Kind kind) {
  switch (kind) {
    case ShotProblem::Kind::MissingSprite: return "missing sprite";
    case ShotProblem::Kind::PlaceholderSprite: return "placeholder sprite";
    case ShotProblem::Kind::MissingGlyph: return "missing glyph";
    case ShotProblem::Kind::MissingInlineSprite: return "missing inline sprite";
    case ShotProblem::Kind::Overflow: return "text overflows";
    case ShotProblem::Kind::OffScreen: return "drawn off screen";
    case ShotProblem::Kind::NoFont: return "no font";
  }
  // Reached only by a value outside the enumerators. With no default in the switch, compilers that
  // check enum switches can point out a kind added without a name.
  return "?";
}

bool SceneShot::Has(ShotProblem::Kind kind) const {
  return std::any_of(problems.begin(), problems.end(), [kind](const ShotProblem& p) { return p.kind == kind; });
}

std::vector<ShotProblem> SceneShot::Of(ShotProblem::Kind kind) const {
  std::vector<ShotProblem> out;
  for (const auto& p : problems)
    if (p.kind == kind) out.push_back(p);
  return out;
}

// CheckScreen takes the default argument, so placeholders stay out of its answer even when its
// caller does not ignore them.
std::string SceneShot::Describe(bool withPlaceholders) const {
  std::ostringstream out;
  for (const auto& p : problems) {
    if (!withPlaceholders && p.kind == ShotProblem::Kind::PlaceholderSprite) continue;
    out << KindName(p.kind) << ": " << p.object << ": " << p.detail << "\n";
  }
  return out.str();
}

SceneShot DrawScene(int width, int height) {
  App& app = App::Current();
  const int oldWidth = app.config().screenWidth, oldHeight = app.config().screenHeight;
  app.SetScreenSize(width, height);
  SceneShot shot;
  std::vector<DrawNote> notes;
  OffscreenRenderer renderer(width, height, &TextEngine::Shared());
  shot.image = renderer.Capture(&notes);
  app.SetScreenSize(oldWidth, oldHeight);

  // The conditional yields a temporary vector, which the const reference keeps alive to the end of
  // the function. A renderer that is not ok gives an empty list, so no Picture note becomes a
  // problem then.
  const auto& failed = renderer.ok() ? renderer.renderer().failedPictures() : std::vector<PicturePtr>{};
  // What has been reported, as path and detail joined by a newline, with the kind. A label that
  // notes the same missing glyph twice is listed once, while a second glyph with another detail
  // gets its own entry. Problems keep the order in which they first came up.
  std::vector<std::pair<std::string, ShotProblem::Kind>> seen;
  auto add = [&](ShotProblem::Kind kind, const DrawNote& note, std::string detail) {
    ShotProblem p{kind, PathOf(note.object.Get()), std::move(detail)};
    std::string key = p.object + "\n" + p.detail;
    if (std::find(seen.begin(), seen.end(), std::pair(key, kind)) != seen.end()) return;
    seen.emplace_back(std::move(key), kind);
    shot.problems.push_back(std::move(p));
  };
  for (const DrawNote& note : notes) {
    using K = DrawNote::Kind;
    switch (note.kind) {
      case K::Picture:
        // A Picture note is not a problem by itself; it becomes one when its picture is among
        // those the renderer failed to draw.
        if (std::find(failed.begin(), failed.end(), note.picture) != failed.end())
          add(ShotProblem::Kind::MissingSprite, note, note.detail + " (" + note.picture->name() + " cannot be drawn)");
        break;
      case K::SpriteWithoutPixels: add(ShotProblem::Kind::PlaceholderSprite, note, note.detail); break;
      case K::MissingSkeletonSprite: add(ShotProblem::Kind::MissingSprite, note, note.detail); break;
      case K::MissingGlyph: add(ShotProblem::Kind::MissingGlyph, note, note.detail); break;
      case K::MissingInlineSprite: add(ShotProblem::Kind::MissingInlineSprite, note, note.detail); break;
      case K::Overflow: add(ShotProblem::Kind::Overflow, note, note.detail); break;
      case K::OffScreen: add(ShotProblem::Kind::OffScreen, note, note.detail); break;
      case K::NoFont: add(ShotProblem::Kind::NoFont, note, note.detail); break;
    }
  }
  return shot;
}

std::string CheckScreen(const std::filesystem::path& png, int width, int height,
                        const std::vector<ShotProblem::Kind>& ignored) {
  SceneShot shot = DrawScene(width, height);
  std::erase_if(shot.problems, [&](const ShotProblem& p) {
    return std::find(ignored.begin(), ignored.end(), p.kind) != ignored.end();
  });
  // The overload with an error code keeps a folder failure from throwing. The code is not read, as
  // the result of the write below decides. A failed write is answered in place of the problems
  // found.
  std::error_code ec;
  if (png.has_parent_path()) std::filesystem::create_directories(png.parent_path(), ec);
  if (auto written = WritePngFile(png.string(), shot.image); !written)
    return "the screenshot " + png.string() + " could not be written: " + written.error() + "\n";
  return shot.Describe();
}

// Pictures of different size are not compared: the counts stay 0, and Matches still fails because
// it asks for sameSize first.
ImageDiff CompareImages(const Bitmap& actual, const Bitmap& expected, int tolerance) {
  ImageDiff diff;
  diff.sameSize = actual.width == expected.width && actual.height == expected.height &&
                  actual.rgba.size() == expected.rgba.size();
  if (!diff.sameSize) return diff;
  // One step is one pixel of four bytes, so rgba must hold a multiple of four.
  for (std::size_t i = 0; i < actual.rgba.size(); i += 4) {
    int delta = 0;
    // A pixel is judged by its worst channel. With tolerance 8, channels apart by 3, 9, 0 and 0
    // give 9 and count as one different pixel; a worst channel of exactly 8 does not count, but
    // still raises largestDelta.
    for (int c = 0; c < 4; ++c) delta = std::max(delta, std::abs(int{actual.rgba[i + c]} - int{expected.rgba[i + c]}));
    diff.largestDelta = std::max(diff.largestDelta, delta);
    if (delta > tolerance) ++diff.differentPixels;
  }
  return diff;
}

::testing::AssertionResult MatchesGolden(const Bitmap& actual, const std::string& goldenPath, int tolerance,
                                         int allowedPixels) {
  const std::filesystem::path golden = SourceDir() / goldenPath;
  // Any value other than exactly "1" leaves the comparison on. In update mode nothing is compared,
  // and the result is a success if the file could be written.
  if (const char* update = std::getenv("VANTOR_UPDATE_GOLDEN"); update && std::string(update) == "1") {
    std::filesystem::create_directories(golden.parent_path());
    auto written = WritePngFile(golden.string(), actual);
    if (!written) return ::testing::AssertionFailure() << written.error();
    return ::testing::AssertionSuccess() << "wrote " << golden;
  }
  // A file that does not open leaves bytes empty, so a missing golden fails in DecodePng and takes
  // the same branch as a damaged one.
  std::ifstream in(golden, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  auto expected = DecodePng(bytes.str());
  const std::filesystem::path out = BinaryDir() / "golden-actual" / std::filesystem::path(goldenPath).filename();
  // Called on the failing paths alone, before the message that names the file, so a passing
  // comparison writes nothing.
  auto keep = [&] {
    std::filesystem::create_directories(out.parent_path());
    (void)WritePngFile(out.string(), actual);
  };
  if (!expected) {
    keep();
    return ::testing::AssertionFailure() << "no golden picture " << golden << " (" << expected.error()
                                         << "); the drawn one is " << out;
  }
  ImageDiff diff = CompareImages(actual, *expected, tolerance);
  if (diff.Matches(allowedPixels)) return ::testing::AssertionSuccess();
  keep();
  // Told apart first, because differentPixels and largestDelta are still 0 here and would make the
  // message below misleading.
  if (!diff.sameSize)
    return ::testing::AssertionFailure() << "drawn " << actual.width << "x" << actual.height << ", golden "
                                         << expected->width << "x" << expected->height << "; the drawn one is " << out;
  return ::testing::AssertionFailure() << diff.differentPixels << " pixels differ by more than " << tolerance
                                       << " (up to " << diff.largestDelta << ") from " << golden << "; the drawn one is "
                                       << out;
}

}  // namespace engine::testing
