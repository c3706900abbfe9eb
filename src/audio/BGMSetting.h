#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace Vantor {

// Names the music of a scene: when the scene starts, the music changes to it. A scene without
// one keeps the music of the scene below.
class BGMSetting : public engine::Component {
 public:
  engine::AudioClipPtr _bgm;

  void Start() override;
};

}  // namespace Vantor
