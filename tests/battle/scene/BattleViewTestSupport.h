#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "assets/BundleTestSupport.h"
#include "battle/core/BattleActionDriver.h"
#include "battle/core/BattleTestSupport.h"
#include "battle/scene/BattleFieldBuilder.h"
#include "battle/scene/BattleFieldUi.h"
#include "battle/scene/BattleGaugeSpriteHolder.h"
#include "battle/scene/BattleNormalUnit.h"
#include "engine/assets/Png.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/EngineFixture.h"
#include "framework/ScreenCanvas.h"
#include "framework/WidgetParts.h"
#include "player/UserData.h"
#include "util/SpineExtension.h"

namespace Vantor::testing {

// A unit skeleton of the lane in both directions: wait, move and knock-back of a second, and an
// action of actionSeconds with "action" events at the given times.
inline std::string UnitSkeletonJson(const std::vector<float>& actionEvents, float actionSeconds = 1.0f) {
  std::string events;
  for (float time : actionEvents) {
    if (!events.empty()) events += ",";
    events += R"({"name": "action", "time": )" + std::to_string(time) + "}";
  }
  std::string animations;
  for (const char* suffix : {"_l", "_r"}) {
    for (const char* base : {"wait", "move", "move_2", "knock_back"}) {
      animations += std::string(R"({"name": ")") + base + suffix + R"(", "duration": 1.0},)";
    }
    animations += std::string(R"({"name": "action)") + suffix + R"(", "duration": )" + std::to_string(actionSeconds) +
                  R"(, "events": [)" + events + "]},";
  }
  animations.pop_back();
  return R"({"name": "unit", "bounds": {"x": -60, "y": 10, "width": 120, "height": 200}, "animations": [)" +
         animations + "]}";
}

// The file form of skeleton data: its name, bounds and animations with their events.
inline std::string SkeletonJson(const engine::SkeletonData& data) {
  const engine::Rect b = data.bounds();
  std::string animations;
  for (const auto& animation : data.animations()) {
    std::string events;
    for (const auto& event : animation.events) {
      if (!events.empty()) events += ",";
      events += R"({"name": ")" + event.name + R"(", "time": )" + std::to_string(event.time) + "}";
    }
    if (!animations.empty()) animations += ",";
    animations += R"({"name": ")" + animation.name + R"(", "duration": )" + std::to_string(animation.duration) +
                  R"(, "events": [)" + events + "]}";
  }
  return R"({"name": ")" + data.name() + R"(", "bounds": {"x": )" + std::to_string(b.x) + R"(, "y": )" +
         std::to_string(b.y) + R"(, "width": )" + std::to_string(b.width) + R"(, "height": )" +
         std::to_string(b.height) + R"(}, "animations": [)" + animations + "]}";
}

// The unit skeleton of a spine id, installed as a downloaded bundle.
inline void InstallUnitSkeleton(int32_t spineId, const std::string& json) {
  const std::string name = "spine_sd_" + std::to_string(spineId);
  InstallBundleFile(name, "h", PackedBundle(name, [&](engine::AssetBundleWriter& writer) {
                      (void)writer.AddSkeleton(name, json);
                    }));
}

// A bundle of one solid picture.
inline void InstallSpriteBundle(const std::string& name, uint32_t width, uint32_t height) {
  InstallBundleFile(name, "h", PackedBundle(name, [&](engine::AssetBundleWriter& writer) {
                      (void)writer.AddSprite(name, engine::WriteSolidPng(width, height, 10, 20, 30));
                    }));
}

inline std::string CurrentAnimation(const engine::Ref<engine::SkeletonGraphic>& graphic) {
  return graphic ? SpineExtension::GetCurrentAnimName(*graphic) : std::string();
}

// The battle's field on a screen canvas, with the simulation over doubles driving it frame by
// frame: the simulation's unit step, then the engine's frame (skeletons, tweens).
class BattleFieldFixture : public engine::testing::EngineFixture {
 protected:
  static constexpr int32_t StageId = 1;

  void SetUp() override {
    EngineFixture::SetUp();
    engine::SceneRegistry::Register("Field", [this](engine::Scene& scene) {
      engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
      AddScreenCanvas(canvas);
      auto& holder = engine::GameObject::Create("GaugeSprites", &canvas).AddComponent<BattleGaugeSpriteHolder>();
      for (int type = 1; type <= BattleGaugeSpriteHolder::ArraySize; ++type) {
        const auto index = static_cast<std::size_t>(type - 1);
        holder._enemyShortSpriteArray[index] = WidgetParts::BuiltinSprite("short_" + std::to_string(type), {104, 16});
        holder._enemyLongSpriteArray[index] = WidgetParts::BuiltinSprite("long_" + std::to_string(type), {400, 24});
      }
      gaugeSprites = holder;
      field = BuildBattleFieldUi(canvas, gaugeSprites);
    });
    engine::SceneManager::LoadSceneAsync("Field").Forget();
    Step();
    h.time.SetDeltaTime(1.0f / 60.0f);
  }

  // Installs the tables with one stage of that background and bastion distance.
  void InstallTables(int32_t backgroundId = 1, int32_t bastionDistance = 3000) {
    BattleStageSettingData stage;
    stage.id = StageId;
    stage.background_id = backgroundId;
    stage.bastion_distance = bastionDistance;
    stage.player_bastion_image_id = 1;
    stage.enemy_bastion_image_id = 2;
    tables.stages = {stage};
    tables.Install();
  }

  // Frames of the simulation's unit step followed by the engine's frame.
  void Frame(int count = 1) {
    for (int i = 0; i < count; ++i) {
      h.Step();
      Step();
    }
  }

  BattleNormalUnit* NormalView(int32_t unitId) const { return dynamic_cast<BattleNormalUnit*>(field->FindUnitView(unitId)); }

  BattleTables tables;
  BattleHarness h;
  engine::Ref<BattleGaugeSpriteHolder> gaugeSprites;
  engine::Ref<BattleFieldUi> field;
};

}  // namespace Vantor::testing
