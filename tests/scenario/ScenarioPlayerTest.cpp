/*
 * Plays scenarios in the real scene, with rows and texts made by each test, and checks what a
 * player would see and hear, and when. A test installs its rows, opens the scenario over the plain
 * screen, and then taps or steps frames while reading the view, the message controller and the
 * audio manager. Timing is measured in scaled game time from the tap that starts a row. The later
 * tests cover leaving the scenario by skip or by its end, and rows that cannot be played.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "assetdownload/AssetDownloadModel.h"
#include "home/HomeModel.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/BlockMultiTouchButton.h"
#include "player/UserData.h"
#include "records/TutorialProgress.h"
#include "scenario/ScenarioTestSupport.h"

namespace Vantor {
namespace {

using testing::RowSpec;

class ScenarioPlayer : public testing::ScenarioFixture {
 protected:
  // Frames of the test's own length after a tap, with the time since that tap.
  struct Sample {
    double elapsed;
    float lift;
    float alpha;
  };
  // One frame, used as the tolerance for times: a change is noticed only after a step, so it can
  // be seen up to a frame late.
  static constexpr double kFrame = 1.0 / 60.0;
};

TEST_F(ScenarioPlayer, ARunOfRowsEndsWhereTheNextRowBeginsAnotherScenarioOrIsMissing) {
  for (bool nextScenario : {true, false}) {
    // Rows 501 and 502 name no scenario and so continue 7, the last one named. Row 499 belongs to
    // 6 and must not be shown.
    std::vector<RowSpec> rows = {{.id = 499, .scenario = 6}, {.id = 500, .scenario = 7}, {.id = 501}, {.id = 502}};
    if (nextScenario) rows.push_back({.id = 503, .scenario = 8});
    // The text of 503 is there in both rounds, so only the row itself decides where the run ends.
    UseRows(rows, {{"sc_500", "One."}, {"sc_501", "Two."}, {"sc_502", "Three."}, {"sc_503", "Elsewhere."}});
    Open(7);
    EXPECT_EQ(PlayThrough(), (std::vector<int32_t>{500, 501, 502})) << (nextScenario ? "503 begins 8" : "no 503");
    EXPECT_EQ(Stack(), std::vector<std::string>{"Screen"});
  }
}

TEST_F(ScenarioPlayer, AWaitPutsOffTheCommandsAfterIt) {
  // Two commands in one row: a wait of 1000 ms, then sound effect 3, which must not be heard until
  // the second is over.
  UseRows({{.id = 10, .scenario = 1},
           {.id = 11, .commands = {"w", "e"}, .durations = {1000, 0}, .parameters = {"", "3"}}},
          {{"sc_10", "Before."}, {"sc_11", "After."}});
  Open(1);
  WaitUntilRevealed();
  TapStage();
  const double tapped = engine::Time::ScaledTime();
  // Rules out a sound that started in the same frame as the tap, which the loop below would report
  // as late.
  ASSERT_FALSE(SePlayed("se_3"));
  double playedAt = -1;
  // Ninety frames are 1.5 s, enough for the one-second wait. If the sound never comes, playedAt
  // stays -1 and the check after the loop fails instead of hanging.
  for (int frame = 0; frame < 90 && playedAt < 0; ++frame) {
    Step();
    if (SePlayed("se_3")) playedAt = engine::Time::ScaledTime() - tapped;
  }
  EXPECT_NEAR(playedAt, 1.0, kFrame + 1e-6);
}

TEST_F(ScenarioPlayer, AJumpRisesAndFallsBeforeTheLeavingCharactersFadeAndGo) {
  // Row 21 lists only character 11, so 21 has to leave. The jump "2#0#40" is for position 2, with
  // no sideways move and a height of 40. The expected course is 0 to 0.4 s for the jump, then 0.4
  // to 0.9 s for the fade.
  UseRows({{.id = 20, .scenario = 1, .spines = {11, 21}, .faces = {1, 1}, .positions = {2, 4}, .highlights = {2}},
           {.id = 21,
            .spines = {11},
            .faces = {0},
            .positions = {2},
            .commands = {"j"},
            .durations = {400},
            .parameters = {"2#0#40"}}},
          {{"sc_20", "Both."}, {"sc_21", "Alone."}});
  Open(1);
  WaitUntilRevealed();
  ASSERT_EQ(View().CharacterList().size(), 2u);
  // The references are taken before the tap, while both characters exist. They turn false once
  // their object is destroyed, which is how the loop below notices that the leaver is gone.
  engine::Ref<engine::SkeletonGraphic> jumper = View().CharacterList()[0].Character;
  engine::Ref<engine::SkeletonGraphic> leaver = View().CharacterList()[1].Character;
  ASSERT_EQ(View().CharacterList()[1].SpineId, 21);
  const float ground = jumper->transform().localPosition().y;
  TapStage();
  const double tapped = engine::Time::ScaledTime();
  std::vector<Sample> samples;
  for (int frame = 0; frame < 70 && leaver; ++frame) {
    // The sample is taken before the step, while the loop condition has just shown that the leaver
    // exists. The last sample is thus from the final frame in which it was still there.
    samples.push_back({engine::Time::ScaledTime() - tapped, jumper->transform().localPosition().y - ground,
                       leaver->color.a});
    Step();
  }
  EXPECT_FALSE(leaver) << "the character that left is destroyed";
  ASSERT_FALSE(samples.empty());
  float highest = 0;
  double highestAt = 0;
  for (const Sample& s : samples) {
    if (s.lift > highest) highest = s.lift, highestAt = s.elapsed;
    // The checks leave out a frame or two around 0.4 s and 0.9 s, where one phase passes into the
    // next and either value would be right.
    if (s.elapsed < 0.4 - kFrame) {
      EXPECT_EQ(s.alpha, 1) << "no fade during the jump, at " << s.elapsed;
    }
    if (s.elapsed > 0.4 + kFrame) {
      EXPECT_NEAR(s.lift, 0, 1e-3) << "landed, at " << s.elapsed;
    }
    if (s.elapsed > 0.4 + 2 * kFrame && s.elapsed < 0.9 - 2 * kFrame) {
      EXPECT_TRUE(s.alpha > 0 && s.alpha < 1) << "fading, at " << s.elapsed;
    }
  }
  // The top lies halfway, at 0.2 s. The height has a small tolerance because a sample may fall
  // just beside the highest point.
  EXPECT_NEAR(highest, 40, 0.2f);
  EXPECT_NEAR(highestAt, 0.2, kFrame + 1e-6);
  EXPECT_NEAR(samples.back().elapsed, 0.9, 2 * kFrame + 1e-6) << "gone once the half-second fade is over";
  ASSERT_EQ(View().CharacterList().size(), 1u);
  // The one who stays must be the same object, not a copy created for the new row.
  EXPECT_EQ(View().CharacterList()[0].Character.Get(), jumper.Get());
}

TEST_F(ScenarioPlayer, AStayingCharacterKeepsItsFaceForZeroAndMovesInAFractionOfASecond) {
  // The three rows share spine 11. The first to the second changes only the position, with face 0,
  // and the second to the third changes only the face.
  UseRows({{.id = 30, .scenario = 1, .spines = {11}, .faces = {2}, .positions = {1}},
           {.id = 31, .spines = {11}, .faces = {0}, .positions = {3}},
           {.id = 32, .spines = {11}, .faces = {3}, .positions = {3}}},
          {{"sc_30", "Here."}, {"sc_31", "There."}, {"sc_32", "Smile."}});
  Open(1);
  WaitUntilRevealed();
  engine::Ref<engine::SkeletonGraphic> character = View().CharacterList().at(0).Character;
  ASSERT_TRUE(character && character->skeleton());
  ASSERT_TRUE(character->skeleton()->skin());
  EXPECT_EQ(character->skeleton()->skin()->name, "face_2");
  const engine::Vector3 from = character->transform().localPosition();
  const engine::Vector3 to = View().GetCharacterLocalPosition(3);
  // Makes sure that the way is long enough for the test to see the character in between; on a very
  // short one the margins of 1 below would leave no room.
  ASSERT_GT(to.x - from.x, 100);

  TapStage();
  const double tapped = engine::Time::ScaledTime();
  bool sawBetween = false;
  double arrivedAt = -1;
  for (int frame = 0; frame < 30 && arrivedAt < 0; ++frame) {
    Step();
    const float x = character->transform().localPosition().x;
    // One position strictly between start and goal is enough to show a movement. A jump to the
    // goal in a single frame would leave this false.
    if (x > from.x + 1 && x < to.x - 1) sawBetween = true;
    if (std::fabs(x - to.x) < 1e-3f) arrivedAt = engine::Time::ScaledTime() - tapped;
  }
  EXPECT_TRUE(sawBetween) << "it moves, it does not jump";
  EXPECT_NEAR(arrivedAt, 0.15, kFrame + 1e-6);
  EXPECT_EQ(character->skeleton()->skin()->name, "face_2") << "face 0 keeps the face";
  EXPECT_EQ(View().CharacterList().at(0).Character.Get(), character.Get()) << "the same character, not a new one";
  // The row has to be played out before the tap, since a tap during the typing would only reveal
  // the text and row 32 would not begin.
  Advance();
  WaitUntilRevealed();
  EXPECT_EQ(character->skeleton()->skin()->name, "face_3");
}

TEST_F(ScenarioPlayer, FaceZeroIsNoFaceToPutOn) {
  auto data = std::make_shared<engine::SkeletonData>();
  data->SetName("faces");
  data->AddSkin("default");
  // The skin exists on purpose. Without it, a search for "face_0" that finds nothing would keep
  // the old face too, and the test could not tell the difference.
  data->AddSkin("face_0");
  data->AddSkin("face_2");
  auto& graphic = engine::GameObject::Create("Faces").AddComponent<engine::SkeletonGraphic>();
  graphic.skeletonDataAsset = data;
  graphic.Initialize(true);
  ScenarioView::ChangeFace(graphic, 2);
  ASSERT_TRUE(graphic.skeleton()->skin());
  EXPECT_EQ(graphic.skeleton()->skin()->name, "face_2");
  ScenarioView::ChangeFace(graphic, 0);
  EXPECT_EQ(graphic.skeleton()->skin()->name, "face_2") << "even where the skeleton has a skin face_0";
}

TEST_F(ScenarioPlayer, TapsWaitForTheFadesThenRevealTheTextThenGoOn) {
  UseRows({{.id = 40, .scenario = 1, .spines = {11}, .faces = {1}, .positions = {2}, .highlights = {2}},
           {.id = 41, .spines = {11}, .faces = {0}, .positions = {2}}},
          {{"sc_40", "A message long enough to be caught while it is being typed out."}, {"sc_41", "Next."}});
  Open(1);
  // The character's fade-in must still be running here, or the tap would already count for the
  // text.
  ASSERT_TRUE(View().IsPlayingSequence()) << "the character is fading in";
  TapStage();
  EXPECT_TRUE(View().IsPlayingSequence());
  EXPECT_EQ(Controller().Message(), "") << "the tap during the fade did nothing";
  EXPECT_FALSE(Controller().IsMessageEndImageVisible());

  // Waits for a moment in the middle of the typing. The message has over 60 characters, at 0.03 s
  // each nearly two seconds, so five shown characters leave plenty still hidden.
  ui.WaitUntil([] { return !View().IsPlayingSequence() && Controller().VisibleCharacterCount() >= 5; }, "typing");
  ASSERT_FALSE(Controller().HasFinished());
  // This tap only completes the text; the id is still 40 afterwards. It takes one more tap to
  // reach row 41.
  TapStage();
  EXPECT_TRUE(Controller().HasFinished());
  EXPECT_EQ(Controller().VisibleCharacterCount(), Controller().CharacterCount());
  EXPECT_EQ(View()._messageController->_messageText->text, Controller().Message()) << "the whole text, nothing hidden";
  EXPECT_TRUE(Controller().IsMessageEndImageVisible());
  EXPECT_EQ(CurrentId(), 40);

  TapStage();
  EXPECT_EQ(CurrentId(), 41);
  EXPECT_FALSE(Controller().IsMessageEndImageVisible());
}

TEST_F(ScenarioPlayer, TheTypewriterShowsACharacterEveryThreeHundredthsOfASecond) {
  UseRows({{.id = 45, .scenario = 1}}, {{"sc_45", "0123456789"}});
  Open(1);
  ui.WaitUntil([] { return Controller().VisibleCharacterCount() > 0; }, "the first character");
  // The clock starts when the first character is already visible, so the first counts as time 0
  // and the tenth is due after nine intervals, at 0.27 s.
  const double began = engine::Time::ScaledTime();
  EXPECT_EQ(Controller().VisibleCharacterCount(), 1);
  EXPECT_EQ(View()._messageController->_messageText->GetParsedText(), "0123456789") << "laid out whole from the start";
  while (!Controller().HasFinished()) {
    Step();
    const double elapsed = engine::Time::ScaledTime() - began;
    // At 0.05 s, for example, 0.05 / 0.03 is 1.67, rounded down to 1, plus the first character
    // makes 2. The small addend keeps a time that should be an exact multiple of 0.03 from being
    // rounded down to the character before.
    const int expected = std::min(10, static_cast<int>(std::floor(elapsed / 0.03 + 1e-6)) + 1);
    EXPECT_EQ(Controller().VisibleCharacterCount(), expected) << "at " << elapsed;
  }
  EXPECT_NEAR(engine::Time::ScaledTime() - began, 0.27, kFrame + 1e-6);
  EXPECT_TRUE(Controller().IsMessageEndImageVisible());
}

TEST_F(ScenarioPlayer, AnEmptyTextAfterHidingTheWindowKeepsItHiddenAndEndsAtOnce) {
  // Row 51 has the hide command and an empty text, row 52 has a text and no command, so it must be
  // the text alone that shows the window again.
  UseRows({{.id = 50, .scenario = 1}, {.id = 51, .commands = {"h"}, .durations = {0}, .parameters = {""}}, {.id = 52}},
          {{"sc_50", "Shown."}, {"sc_51", ""}, {"sc_52", "Back again."}});
  Open(1);
  WaitUntilRevealed();
  EXPECT_EQ(View()._messageWindow->alpha, 1);
  TapStage();
  ui.WaitUntil([] { return !View().IsPlayingSequence(); }, "the row");
  EXPECT_EQ(View()._messageWindow->alpha, 0);
  // With nothing to type the message counts as finished at once, so the next tap goes on to row 52
  // and is not used up by revealing.
  EXPECT_TRUE(Controller().HasFinished());
  EXPECT_TRUE(Controller().IsMessageEndImageVisible());
  TapStage();
  WaitUntilRevealed();
  EXPECT_EQ(CurrentId(), 52);
  EXPECT_EQ(View()._messageWindow->alpha, 1) << "a text brings the window back";
}

TEST_F(ScenarioPlayer, AColourCommandTintsTheCoverOverItsDuration) {
  UseRows({{.id = 60, .scenario = 1, .commands = {"c"}, .durations = {1000}, .parameters = {"#00000080"}}},
          {{"sc_60", "Dusk."}});
  Open(1);
  const engine::Image& cover = *View()._coverImage;
  // The tint has hardly begun just after opening; a cover set to its end colour at once would fail
  // here.
  EXPECT_LT(cover.color.a, 0.05f);
  // Half of the 1000 ms, at 60 frames a second, so the alpha must lie clearly between none and
  // 128/255, about 0.5.
  Step(30);
  EXPECT_GT(cover.color.a, 0.05f);
  EXPECT_LT(cover.color.a, 128.0f / 255.0f - 0.01f);
  WaitUntilRevealed();
  EXPECT_EQ(cover.color.r, 0);
  EXPECT_EQ(cover.color.g, 0);
  EXPECT_EQ(cover.color.b, 0);
  EXPECT_FLOAT_EQ(cover.color.a, 128.0f / 255.0f);
}

TEST_F(ScenarioPlayer, SkippingAStoryGivesBackTheMusicOfTheScreenBelow) {
  UseRows({{.id = 70, .scenario = 1, .commands = {"m"}, .durations = {0}, .parameters = {"2"}}, {.id = 71}},
          {{"sc_70", "Music."}, {"sc_71", "More."}});
  // Music 3 has to play before the scenario opens, as it is what must come back once the story has
  // replaced it with music 2.
  Audio().ChangeBgmById(3);
  Open(1);
  WaitUntilRevealed();
  EXPECT_EQ(BgmName(), "bgm_02");

  ui.Tap(View().SkipButton->gameObject());
  ui.WaitIdle();
  // Cancel is tried first and must leave the scenario open and no popup behind, so that Skip
  // afterwards finds exactly one.
  ui.Tap(Popup()._cancelButton->gameObject());
  ui.WaitIdle();
  EXPECT_TRUE(IsOpen()) << "Cancel only closes the popup";
  EXPECT_TRUE(engine::testing::UiDriver::FindAll<CommonPopup>().empty());

  Skip();
  ui.WaitForScene("Screen");
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(BgmName(), "bgm_03");
}

TEST_F(ScenarioPlayer, SkippingTheOpeningScenarioGoesOnToTheDownloadsOrHome) {
  using Network::ApiResponseSchema::Definition::Asset;
  using Network::ApiResponseSchema::Definition::AssetMetadata;
  for (bool withAssets : {true, false}) {
    UseRows({{.id = 1001, .scenario = 1}, {.id = 1002}}, {{"sc_1001", "Welcome."}, {"sc_1002", "Go."}});
    Loader().TransitionScene("Screen");
    ui.WaitForScene("Screen");
    // Set anew in each round, because user data is shared and the round before has already been
    // through the end of the opening.
    UserData::Instance().TutorialData.IsTutorialCompleted = false;
    UserData::Instance().TutorialData.Progress = TutorialProgress::Begin;
    Audio().ChangeBgmById(1);
    OpenChildScreen<ScenarioModel>(SceneName::Scenario, [withAssets](ScenarioModel& model) {
      model.ScenarioId = 1;
      // Without asset information there is nothing to download, and the same skip leads to the
      // home screen.
      if (!withAssets) return;
      AssetMetadata metadata;
      // The bundle's name is the part of the key before the first dash; the download model is
      // expected to list "spine_sc_99".
      metadata.key = "spine_sc_99-abc-1";
      metadata.size = 1234;
      Asset asset;
      asset.values.emplace({metadata});
      asset.updated_at = 1767225600;
      model.FetchedAssetInfo = asset;
    });
    WaitUntilRevealed();
    Skip();
    const std::string next = withAssets ? SceneName::AssetDownload : SceneName::Home;
    ui.WaitForScene(next);
    EXPECT_EQ(Stack(), std::vector<std::string>{next}) << "loaded alone";
    EXPECT_EQ(BgmName(), "bgm_empty");
    if (withAssets) {
      auto* download = dynamic_cast<AssetDownloadModel*>(SceneLoader::CurrentSceneModel());
      ASSERT_TRUE(download);
      EXPECT_EQ(download->FetchedUpdatedAt(), 1767225600);
      ASSERT_EQ(download->RequiredToDownloadManifestList().size(), 1u);
      EXPECT_EQ(download->RequiredToDownloadManifestList()[0].AssetBundleName, "spine_sc_99");
      EXPECT_EQ(download->TotalSize(), 1234);
    }
  }
}

TEST_F(ScenarioPlayer, TheLastRowEndsTheScenarioWhenItsIdIsTheLargestThereIs) {
  // The following id would not fit int32_t, so stepping to the next row by adding one would
  // overflow. The play has to end after this row.
  UseRows({{.id = 2147483647, .scenario = 1}}, {{"sc_2147483647", "Last."}});
  Open(1);
  EXPECT_EQ(PlayThrough(), std::vector<int32_t>{2147483647});
}

TEST_F(ScenarioPlayer, ScenarioZeroIsNoneAndDoesNotStartInTheMiddleOfAnother) {
  // Row 81 has scenario 0 because it continues scenario 3. A plain search for a row whose scenario
  // equals 0 would find it and start there.
  UseRows({{.id = 80, .scenario = 3}, {.id = 81}}, {{"sc_80", "Start."}, {"sc_81", "Middle."}});
  Open(0);
  Step(30);
  EXPECT_FALSE(Model().CurrentMessage());
  EXPECT_EQ(Controller().Message(), "");
}

// A row that cannot be played, with a description for the failure message. The id and the scenario
// are left to the tests, which place the same row first or second.
struct BadRow {
  const char* what;
  RowSpec row;
};

// The first four fail on their commands, the other four on the lists that put characters on the
// stage. A list shorter than the one it belongs to is as bad as a wrong value.
const std::vector<BadRow> kBadRows = {
    {"an unknown letter", {.commands = {"x"}, .durations = {0}, .parameters = {""}}},
    {"a parameter that is no integer", {.commands = {"b"}, .durations = {0}, .parameters = {"x1"}}},
    {"a duration list shorter than the commands", {.commands = {"w", "w"}, .durations = {100}, .parameters = {"", ""}}},
    {"a parameter list shorter than the commands", {.commands = {"w", "e"}, .durations = {100, 0}, .parameters = {""}}},
    {"stage position 0", {.spines = {21}, .faces = {1}, .positions = {0}}},
    {"a stage position past the anchors", {.spines = {21}, .faces = {1}, .positions = {6}}},
    {"a face list shorter than the characters", {.spines = {11, 21}, .faces = {1}, .positions = {1, 2}}},
    {"a position list shorter than the characters", {.spines = {11, 21}, .faces = {1, 1}, .positions = {1}}},
};

TEST_F(ScenarioPlayer, ABadFirstRowIsNotPlayedAndSkipStillEndsTheScenario) {
  for (const BadRow& bad : kBadRows) {
    RowSpec first = bad.row;
    first.id = 90;
    first.scenario = 1;
    UseRows({first, {.id = 91}}, {{"sc_90", "Bad."}, {"sc_91", "After."}});
    Open(1);
    Step(60);
    EXPECT_TRUE(View().CharacterList().empty()) << bad.what;
    EXPECT_EQ(Controller().Message(), "") << bad.what;
    // Two taps, since on a good row the first could reveal the text and the second go on to row
    // 91.
    TapStage();
    TapStage();
    EXPECT_EQ(Controller().Message(), "") << bad.what << ": taps do nothing";
    EXPECT_TRUE(IsOpen()) << bad.what;
    Skip();
    ui.WaitForScene("Screen");
    EXPECT_FALSE(IsOpen()) << bad.what;
  }
  // Calling front() on an empty list would be undefined, but the streamed message is evaluated
  // only when the expectation fails, and then there is an entry.
  EXPECT_TRUE(reportedExceptions().empty()) << reportedExceptions().front();
}

TEST_F(ScenarioPlayer, ABadRowLaterOnStopsThePlayWhereItIs) {
  for (const BadRow& bad : kBadRows) {
    // The scenario stays 0, so the bad row continues scenario 1 instead of ending it.
    RowSpec second = bad.row;
    second.id = 96;
    UseRows({{.id = 95, .scenario = 1, .spines = {21}, .faces = {1}, .positions = {3}}, second, {.id = 97}},
            {{"sc_95", "Good."}, {"sc_96", "Bad."}, {"sc_97", "After."}});
    Open(1);
    Advance();
    Step(60);
    // Nothing of the bad row may be applied, not even the part before its mistake: the old text
    // stays, and the stage still holds only character 21.
    EXPECT_EQ(Controller().Message(), "Good.") << bad.what;
    ASSERT_EQ(View().CharacterList().size(), 1u) << bad.what;
    EXPECT_EQ(View().CharacterList()[0].SpineId, 21) << bad.what;
    TapStage();
    EXPECT_EQ(Controller().Message(), "Good.") << bad.what << ": taps do nothing";
    Skip();
    ui.WaitForScene("Screen");
  }
  EXPECT_TRUE(reportedExceptions().empty()) << reportedExceptions().front();
}

TEST_F(ScenarioPlayer, SkipWorksWithoutAFirstRow) {
  UseRows({{.id = 10, .scenario = 1}}, {{"sc_10", "Other."}});
  // No row names scenario 77, so there is no first message, yet the skip button must still lead
  // out.
  Open(77);
  Step(10);
  EXPECT_FALSE(Model().CurrentMessage());
  Skip();
  ui.WaitForScene("Screen");
  EXPECT_FALSE(IsOpen());
}

TEST_F(ScenarioPlayer, TheEndAskedForTwiceLeavesOnce) {
  int homeBuilds = 0;
  // Replaces the builder of the home scene with one that counts its calls, so that a second load
  // would be seen even though the stack would look the same.
  engine::SceneRegistry::Register(SceneName::Home, [&homeBuilds](engine::Scene& scene) {
    ++homeBuilds;
    BuildHomeScene(scene);
  });
  UseRows({{.id = 10, .scenario = 1}}, {{"sc_10", "Only."}});
  // With the tutorial not completed, the end of the scenario leads to the home screen, the scene
  // whose builds are counted.
  UserData::Instance().TutorialData.IsTutorialCompleted = false;
  Open(1);
  WaitUntilRevealed();
  // The skip popup's OK and the tap past the last row, in one frame.
  Model().FinishScenario();
  Model().FinishScenario();
  ui.WaitForScene(SceneName::Home);
  // Gives a second transition, had one been started, time to build the scene before the count is
  // read.
  Step(30);
  EXPECT_EQ(homeBuilds, 1);
}

}  // namespace
}  // namespace Vantor
