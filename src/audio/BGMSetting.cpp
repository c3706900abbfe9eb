/*
 * Start passes the clip on only when an audio manager exists.
 */
#include "audio/BGMSetting.h"

#include "audio/AudioManager.h"

namespace Vantor {

void BGMSetting::Start() {
  if (AudioManager* audio = AudioManager::Instance()) audio->ChangeBGM(_bgm);
}

}  // namespace Vantor
