/*
 * Drives the name entry screen through its own field and buttons and checks the popups, the
 * recorded requests, the player data and the scene stack. Tests that submit a name script the
 * server's answer first, then open the screen with Open, send with Submit and wait in real time
 * for the loopback server. The mode given to Open decides what follows a success: a change returns
 * to the scene below, a first entry goes on to the opening scenario. The asset list given to Open
 * must survive that whole way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/InputField.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/SceneName.h"
#include "player/UserData.h"
#include "scenario/ScenarioModel.h"
#include "text/LocalizedString.h"
#include "title/EditUserNameModel.h"
#include "title/EditUserNameView.h"
#include "TitleTestSupport.h"

namespace Vantor {
namespace {

using Network::ApiResponseSchema::Definition::Asset;

class EditUserNameScreen : public testing::TitleScreenFixture {
 protected:
  // The type and the asset are captured by value, so the setup lambda does not depend on the
  // caller's variables still being there when it runs.
  EditUserNameModel& Open(EditUserNameType type, std::optional<Asset> asset = std::nullopt) {
    return OpenChildScreen<EditUserNameModel>(SceneName::EditUserName,
                                              [type, asset](EditUserNameModel& m) { m.InitInfo(type, asset); });
  }
  // Needs the name entry to be the current scene: with another view on top the cast gives null,
  // and the result is dereferenced unchecked.
  static EditUserNameView& View() { return *dynamic_cast<EditUserNameView*>(SceneLoader::CurrentSceneView()); }
  // Neither clears the field nor waits for the answer itself; callers do both where they need it.
  void Submit(const std::string& name) {
    ui.Type(View()._inputField->gameObject(), name);
    ui.Tap(View()._submitButton->gameObject());
  }
  // The nickname goes into the JSON unescaped, so it must hold no quotes or backslashes.
  void AnswerName(const std::string& nickname) {
    Answer(ApiType::ProfileUpdateNickname, "{\"nickname\":\"" + nickname + "\"}");
  }
  // A list of exactly one popup, so comparing with it also fails when a second one is open.
  static std::vector<Shown> Censored() {
    return {{LocalizedString::Get("co_censored_title"), LocalizedString::Get("co_censored_body")}};
  }
};

TEST_F(EditUserNameScreen, TheFirstEntryShowsTheNoticeAndTheLimitWithoutAClose) {
  Open(EditUserNameType::FirstSubmit);
  EXPECT_TRUE(ui.IsActive("EditUserName/Canvas/PopupRoot/Notice"));
  EXPECT_FALSE(ui.IsActive("EditUserName/Canvas/PopupRoot/CloseButton"));
  // The number comes from the field itself, so the label and the field's real limit cannot drift
  // apart.
  EXPECT_EQ(ui.ReadLabel("EditUserName/Canvas/PopupRoot/DescriptionText"),
            "Up to " + std::to_string(View()._inputField->characterLimit) + " characters.");
  EXPECT_FALSE(View()._submitButton->enabled()) << "nothing typed yet";
  EXPECT_TRUE(ScreenLooksRight("EditUserName"));

  ui.Type(View()._inputField->gameObject(), "Ann");
  EXPECT_TRUE(View()._submitButton->enabled());
  EXPECT_TRUE(ScreenLooksRight("EditUserName-typed"));
  // One Backspace for each letter of "Ann": the third empties the field, which must switch the
  // button off again.
  ui.PressKey(engine::TextInput::Key::Backspace);
  ui.PressKey(engine::TextInput::Key::Backspace);
  ui.PressKey(engine::TextInput::Key::Backspace);
  EXPECT_FALSE(View()._submitButton->enabled()) << "emptied again";
  EXPECT_TRUE(ScreenLooksRight("EditUserName-1440x2560", 1440, 2560));
}

TEST_F(EditUserNameScreen, BlankAndLevelOneNamesAreRefusedOtherLevelsAreSentAsTyped) {
  // The server would accept a name in every case here, so a refusal can only come from the
  // screen's own check.
  AnswerName("heck");
  Open(EditUserNameType::Change);
  struct Case {
    std::string name;
    bool refused;
  };
  // The sample's censored words: "(?i)admin", "(?i)moderator", "(?i)d[a4]rn" at level 1, "(?i)heck" at 2.
  for (const Case& c : std::vector<Case>{{"   ", true},
                                         {"\xE3\x80\x80", true},  // an ideographic space
                                         {"SuperAdmin", true},
                                         {"d4rn it", true},
                                         {" heck ", false}}) {
    SCOPED_TRACE(c.name);
    // The screen stays open between cases, so the field and the request log are cleared to keep an
    // earlier case from counting. The accepted name stands last because its welcome popup is not
    // pressed away here.
    View()._inputField->SetText("");
    server.ClearRequests();
    Submit(c.name);
    // Fits both outcomes: a refused name makes no call, an accepted one has a call to finish.
    WaitIdleReal();
    if (c.refused) {
      EXPECT_EQ(ShownPopups(), Censored());
      EXPECT_TRUE(server.Requests().empty());
      PressPopupOk();
      EXPECT_EQ(Stack().back(), SceneName::EditUserName) << "the screen stays";
    } else {
      ASSERT_EQ(RequestsTo(ApiType::ProfileUpdateNickname).size(), 1u);
      EXPECT_EQ(Member(RequestsTo(ApiType::ProfileUpdateNickname)[0].body, "nickname").AsString(), " heck ")
          << "the name goes untrimmed";
    }
  }
}

TEST_F(EditUserNameScreen, ARenameTakesTheServersNameAndClosesAfterItsPopup) {
  // The answer differs from the typed "Bobby" on purpose; with equal names the test could not tell
  // which one was stored.
  AnswerName("Bob");
  Open(EditUserNameType::Change);
  EXPECT_FALSE(ui.IsActive("EditUserName/Canvas/PopupRoot/Notice"));
  Submit("Bobby");
  WaitForPopups(1);
  EXPECT_EQ(ShownPopups(), (std::vector<Shown>{{"Welcome", "Enjoy your stay at the outpost."}}));
  EXPECT_EQ(UserData::Instance().ProfileData.NickName, "Bob") << "the answer's name, not the typed one";
  PressPopupOk();
  ui.WaitForScene("Screen");
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Screen"}));
}

TEST_F(EditUserNameScreen, ARenameClosesWithItsButtonAndStaysAfterAFailure) {
  Answer(ApiType::ProfileUpdateNickname, testing::JsonAnswer(500, testing::SampleAnswer("Error")));
  Open(EditUserNameType::Change);
  Submit("Bob");
  WaitForPopups(1);
  EXPECT_NE(ShownPopups().front().title, "Welcome");
  PressPopupOk();
  EXPECT_EQ(Stack().back(), SceneName::EditUserName) << "the player may submit again";
  EXPECT_EQ(View()._inputField->text(), "Bob");

  AnswerName("Bob");
  // The field still holds "Bob", so the tap alone sends it again, this time to the succeeding
  // answer.
  ui.Tap(View()._submitButton->gameObject());
  WaitForPopups(1);
  EXPECT_EQ(ShownPopups().front().title, "Welcome");
  PressPopupOk();
  ui.WaitForScene("Screen");

  Open(EditUserNameType::Change);
  ui.Tap("EditUserName/Canvas/PopupRoot/CloseButton");
  ui.WaitForScene("Screen");
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Screen"}));
}

TEST_F(EditUserNameScreen, TheFirstEntryOpensTheOpeningScenarioWithTheAssetList) {
  AnswerName("Ann");
  Asset asset;
  // A recognisable stamp, followed from InitInfo through the name entry to the scenario's
  // FetchedAssetInfo.
  asset.updated_at = 42;
  Open(EditUserNameType::FirstSubmit, asset);
  Submit("Ann");
  WaitForPopups(1);
  EXPECT_EQ(ShownPopups(), (std::vector<Shown>{{"Welcome", "Your name is set."}}));
  PressPopupOk();
  WaitForSceneReal(SceneName::Scenario);
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Screen", SceneName::EditUserName, SceneName::Scenario}));
  auto* scenario = dynamic_cast<ScenarioModel*>(SceneLoader::CurrentSceneModel());
  ASSERT_NE(scenario, nullptr);
  EXPECT_EQ(scenario->ScenarioId, 1);
  ASSERT_TRUE(scenario->FetchedAssetInfo);
  EXPECT_EQ(scenario->FetchedAssetInfo->updated_at, 42);
}

TEST_F(EditUserNameScreen, TheScreenBelowTakesNoTapWhileTheNameIsEntered) {
  Open(EditUserNameType::FirstSubmit);
  // HitAt tells which object would take the tap, and its scene shows whether the name entry or the
  // screen below gets it.
  engine::GameObject* hit = engine::testing::UiDriver::HitAt({540, 1850});
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->scene()->name(), SceneName::EditUserName) << "a tap beside the popup lands on its cover";
}

}  // namespace
}  // namespace Vantor
