/*
 * Steps through the guide's texts and carries out the skip. The player's stored progress picks
 * both the texts and the part a skip leaves, and Skip writes the new progress straight back to it.
 */
#include "tutorial/TutorialGuideModel.h"

#include "framework/SceneLoader.h"
#include "framework/SceneName.h"
#include "player/TutorialConstant.h"
#include "player/UserData.h"
#include "text/LocalizedString.h"

namespace Vantor {

std::string TutorialGuideModel::MessageKey(TutorialProgress checkpoint, int number) {
  // Checkpoint value 3 and number 1 give "tg_message_3_1".
  return "tg_message_" + std::to_string(static_cast<int32_t>(checkpoint)) + "_" + std::to_string(number);
}

int TutorialGuideModel::SkipPart(TutorialProgress checkpoint) {
  // Both comparisons are strict: progress equal to the first skip point is already part 2.
  if (checkpoint < TutorialConstant::TutorialSkipPoint1) return 1;
  if (checkpoint < TutorialConstant::TutorialSkipPoint2) return 2;
  return 3;
}

void TutorialGuideModel::ProceedMessage() {
  // Counted up before the lookup, so the first text is number 1.
  ++_messageNumber;
  const std::string key = MessageKey(UserData::Instance().TutorialData.Progress, _messageNumber);
  // A key the table lacks would show itself: the texts have run out.
  if (!LocalizedString::HasKey(key)) {
    UnloadScene();
    return;
  }
  if (OnProceedMessage) OnProceedMessage(LocalizedString::Get(key));
}

void TutorialGuideModel::Skip() {
  // A reference, so the assignments below change the user data itself, before the home scene
  // loads.
  TutorialProgress& progress = UserData::Instance().TutorialData.Progress;
  switch (SkipPart(progress)) {
    case 1:
      progress = TutorialConstant::TutorialSkipPoint1;
      break;
    case 2:
      progress = TutorialConstant::TutorialSkipPoint2;
      break;
    default:
      FinishAllTutorial();
      // Returns here so that the home transition below is not started as well.
      return;
  }
  SceneLoader::Instance().TransitionScene(SceneName::Home);
}

}  // namespace Vantor
