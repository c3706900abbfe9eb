#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/Scenes.h"
#include "data/LocalSaveData.h"
#include "data/MasterData.h"
#include "engine/core/Scene.h"
#include "engine/render/Bitmap.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/SceneShot.h"
#include "engine/testing/TestPaths.h"
#include "engine/testing/UiDriver.h"
#include "framework/Model.h"
#include "framework/SceneLoader.h"
#include "player/UserData.h"
#include "TestScreens.h"

namespace Vantor::testing {

// The sample game's master data in English (its tables, and its texts over the essential
// texts), loaded as a downloaded archive is. Throws when the build made no archive.
inline void LoadSampleGame() {
  const std::string zip = engine::testing::ReadFile(engine::testing::BinaryDir() / "fixtures" / "masterdata_en.zip");
  if (zip.empty())
    throw std::runtime_error("the sample game's archive is missing: build the masterdata_archives target");
  if (!LocalSaveData::Save(zip, LocalSaveDataFileName::Key::DataTableZipFile))
    throw std::runtime_error("the sample game's archive could not be saved");
  if (auto loaded = MasterData::Instance().LoadFromLocalIfExists(); !loaded.ok())
    throw std::runtime_error("the sample game's archive did not load: " + loaded.error);
}

// The fixture of every screen test: the overlay, the essential texts with the sample game's
// over them, the sample game's tables, every scene of the game registered, the tutorial
// completed, and a plain screen "Screen" open for child scenes and popups to go on. A test
// opens its screen with OpenScreen, presses through `ui` and checks what it shows; tables
// and texts of its own (TestTables, TestTexts) replace the sample's.
class ScreenFixture : public FrameworkFixture {
 protected:
  void SetUp() override {
    FrameworkFixture::SetUp();
    UserData::Instance().TutorialData.IsTutorialCompleted = true;
    LoadSampleGame();
    RegisterScenes();
    RegisterScreen("Screen");
    Loader().TransitionScene("Screen");
    ui.WaitForScene("Screen");
  }

  // Opens the scene through the scene loader (alone, or as a child of the top scene), lets
  // fill set its model up as the opener's callback would (before the model's Init), waits
  // until it is the top scene and the screen is idle, and answers its model.
  template <class XModel>
  XModel& OpenScreen(const std::string& scene, std::function<void(XModel&)> fill = {},
                     engine::LoadSceneMode mode = engine::LoadSceneMode::Single) {
    if (!engine::SceneRegistry::Contains(scene))
      throw engine::testing::UiDriverError("OpenScreen: no scene named '" + scene + "' is registered");
    auto filled = std::make_shared<std::string>();
    Loader().TransitionScene(
        scene,
        [fill, filled](Model& model) {
          auto* own = dynamic_cast<XModel*>(&model);
          *filled = own ? "yes" : "the scene's model is of another type";
          if (own && fill) fill(*own);
        },
        mode);
    ui.WaitForScene(scene);
    if (*filled != "yes")
      throw engine::testing::UiDriverError("OpenScreen: the opener's callback of " + scene + " " +
                                           (filled->empty() ? "never ran" : "found " + *filled));
    return *dynamic_cast<XModel*>(SceneLoader::CurrentSceneModel());
  }
  // Draws what is loaded once, as the window would at width x height, writes the picture to
  // "<build>/screens/<name>.png" for a person to look at, and fails on what a player would see
  // as broken: a missing picture or glyph, a label whose text overflows, a graphic off screen.
  ::testing::AssertionResult ScreenLooksRight(const std::string& name, int width = 1080, int height = 1920) {
    const auto path = engine::testing::BinaryDir() / "screens" / (name + ".png");
    const std::string problems = engine::testing::CheckScreen(path, width, height);
    if (!problems.empty()) return ::testing::AssertionFailure() << name << " (" << path.string() << "):\n" << problems;
    return ::testing::AssertionSuccess();
  }

  // The same, as a child scene on top of the one that is open.
  template <class XModel>
  XModel& OpenChildScreen(const std::string& scene, std::function<void(XModel&)> fill = {}) {
    return OpenScreen<XModel>(scene, std::move(fill), engine::LoadSceneMode::Additive);
  }
};

}  // namespace Vantor::testing
