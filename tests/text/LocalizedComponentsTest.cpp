/*
 * Builds small object trees with LocalizedText and LocalizedObject components and checks what they
 * show on an English and on a Japanese device. SetUp fixes the language, loads the shipped
 * essentials and makes a root object; Build then instantiates a tree under it, and the tests look
 * at the labels and active flags straight afterwards.
 */
#include <gtest/gtest.h>

#include "TextTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"
#include "text/LocalizedObject.h"
#include "text/LocalizedString.h"
#include "text/LocalizedText.h"

namespace Vantor {
namespace {

class LocalizedComponentsTest : public testing::TextFixture,
                                public ::testing::WithParamInterface<engine::SystemLanguage> {
 protected:
  // Order matters: the language is chosen before the base SetUp, and the texts are loaded before
  // any object is built, because the tests expect the right label as soon as Build returns.
  void SetUp() override {
    language_ = GetParam();
    TextFixture::SetUp();
    ASSERT_TRUE(LocalizedString::Instance().Reset().ok());
    root_ = &engine::GameObject::CreateIn(engine::SceneManager::PersistentScene(), "Root");
  }
  bool Japanese() const { return GetParam() == engine::SystemLanguage::Japanese; }
  engine::GameObject* root_ = nullptr;
};

// As a scene builder does: the fields are set before the object wakes.
engine::GameObject& Build(engine::GameObject& parent, const engine::Prefab& prefab) {
  return engine::Instantiate(prefab, parent);
}

// The child with an unknown key shows that the label's earlier text is overwritten even then:
// "placeholder" becomes "no_such_text", the key itself.
TEST_P(LocalizedComponentsTest, ALabelShowsTheTextOfItsKeyWhenCreated) {
  auto& go = Build(*root_, [](engine::GameObject& parent) -> engine::GameObject& {
    auto& button = engine::GameObject::Create("OkText", &parent);
    button.AddComponent<engine::Label>();
    button.AddComponent<LocalizedText>()._textKey = "es_close";
    auto& missing = engine::GameObject::Create("Missing", &button);
    missing.AddComponent<engine::Label>().text = "placeholder";
    missing.AddComponent<LocalizedText>()._textKey = "no_such_text";
    return button;
  });
  EXPECT_EQ(go.GetComponent<engine::Label>()->text, Japanese() ? "閉じる" : "Close");
  EXPECT_EQ(go.FindChild("Missing")->GetComponent<engine::Label>()->text, "no_such_text");
}

// The builder hands the two children out through captured pointers, so their flags can be compared
// after the tree has woken.
TEST_P(LocalizedComponentsTest, OnlyTheObjectOfTheCurrentLanguageShows) {
  engine::GameObject* ja = nullptr;
  engine::GameObject* en = nullptr;
  Build(*root_, [&](engine::GameObject& parent) -> engine::GameObject& {
    auto& logo = engine::GameObject::Create("Logo", &parent);
    ja = &engine::GameObject::Create("LogoJa", &logo);
    en = &engine::GameObject::Create("LogoEn", &logo);
    auto& localized = logo.AddComponent<LocalizedObject>();
    localized._jaObject = ja;
    localized._enObject = en;
    return logo;
  });
  EXPECT_EQ(ja->activeSelf(), Japanese());
  EXPECT_EQ(en->activeSelf(), !Japanese());
}

// Only the English object is set. On a Japanese device the object to show is the unset one, and
// the English one must still be hidden, without an exception being reported.
TEST_P(LocalizedComponentsTest, AnUnsetObjectIsSkipped) {
  engine::GameObject* en = nullptr;
  Build(*root_, [&](engine::GameObject& parent) -> engine::GameObject& {
    auto& logo = engine::GameObject::Create("Logo", &parent);
    en = &engine::GameObject::Create("LogoEn", &logo);
    logo.AddComponent<LocalizedObject>()._enObject = en;
    return logo;
  });
  EXPECT_EQ(en->activeSelf(), !Japanese());
  EXPECT_TRUE(reportedExceptions().empty());
}

// Runs each of the three tests once per language, six runs in all.
INSTANTIATE_TEST_SUITE_P(Devices, LocalizedComponentsTest,
                         ::testing::Values(engine::SystemLanguage::English, engine::SystemLanguage::Japanese));

}  // namespace
}  // namespace Vantor
