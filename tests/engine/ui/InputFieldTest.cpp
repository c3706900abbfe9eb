/*
 * Drives two input fields through simulated taps, typed text, compositions and keys, then checks
 * their text, labels, focus and events. The fixture builds both fields on one canvas and records
 * the change and end events of the first field only, so both lists speak for that field alone.
 * Driver calls that type need a field that holds the text input, which a tap or ActivateInputField
 * gives. Non-ASCII text is used throughout, because limits, caret and deletion count characters
 * and not bytes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "UiFixtures.h"

using namespace engine;
using engine::testing::UiDriverError;

namespace {

// Two fields and a plain button-like target on a canvas scaled from 1080 x 1920.
class InputFieldTest : public engine::testing::EmptySceneFixture {
 protected:
  // Places the fields at heights 300 and 0 and the plain target at -400. Each is 100 high, so none
  // overlaps another and a tap on one can't land on its neighbour.
  void SetUp() override {
    EmptySceneFixture::SetUp();
    GameObject& canvasObject = GameObject::Create("Canvas");
    canvasObject.AddComponent<Canvas>();
    canvasObject.AddComponent<CanvasScaler>().referenceResolution = {1080, 1920};
    first = &MakeField(canvasObject, "First", 300);
    second = &MakeField(canvasObject, "Second", 0);
    GameObject& elsewhere = GameObject::Create("Elsewhere", &canvasObject);
    elsewhere.transform().sizeDelta = {400, 100};
    elsewhere.transform().anchoredPosition = {0, -400};
    elsewhere.AddComponent<Image>();
    first->onValueChanged.AddListener([this](const std::string& text) { changes.push_back(text); });
    first->onEndEdit.AddListener([this](const std::string& text) { ends.push_back(text); });
    Step();
  }

  // Builds a field as an image with two stretched labels, one for the text and one for the hint.
  // The labels don't take raycasts, so a tap reaches the object that carries the InputField.
  static InputField& MakeField(GameObject& canvas, const std::string& name, float y) {
    GameObject& object = GameObject::Create(name, &canvas);
    object.transform().sizeDelta = {800, 100};
    object.transform().anchoredPosition = {0, y};
    object.AddComponent<Image>();
    GameObject& text = GameObject::Create("Text", &object);
    text.transform().Stretch();
    text.AddComponent<Label>().raycastTarget = false;
    GameObject& placeholder = GameObject::Create("Placeholder", &object);
    placeholder.transform().Stretch();
    auto& hint = placeholder.AddComponent<Label>();
    hint.raycastTarget = false;
    hint.text = "Name";
    auto& field = object.AddComponent<InputField>();
    field.textComponent = text.GetComponent<Label>();
    field.placeholder = hint;
    return field;
  }
  // Returns the label's raw text with its markup, unlike GetParsedText, which gives what is seen.
  std::string Shown(const InputField& field) const { return field.textComponent->text; }
  bool PlaceholderShown(const InputField& field) const { return field.placeholder->gameObject().activeSelf(); }

  engine::testing::UiDriver ui{[this] { Step(); }};
  InputField* first = nullptr;
  InputField* second = nullptr;
  std::vector<std::string> changes;
  std::vector<std::string> ends;
};

TEST_F(InputFieldTest, ATapTakesTheTypedTextUpToTheLimitInCharacters) {
  first->characterLimit = 5;
  EXPECT_TRUE(PlaceholderShown(*first));
  EXPECT_THROW(ui.TypeText("x"), UiDriverError) << "nothing has the text before a tap";

  ui.Type("Canvas/First", "ab");
  EXPECT_TRUE(first->isFocused());
  EXPECT_EQ(first->text(), "ab");
  EXPECT_FALSE(PlaceholderShown(*first));
  // Three bytes a character: the limit counts characters and never splits one.
  ui.TypeText("あいうえ");
  EXPECT_EQ(first->text(), "abあいう");
  EXPECT_EQ(first->caretPosition(), 5);
  ui.TypeText("z");
  EXPECT_EQ(first->text(), "abあいう") << "a full field takes nothing more";
  // One event comes for each piece of typed text, not one for each character.
  EXPECT_EQ(changes, (std::vector<std::string>{"ab", "abあいう"})) << "no change event without a change";
  EXPECT_TRUE(ends.empty());
}

// Follows a composition from its display in the label to its commit, checking that the field's own
// text and events stay untouched until then.
TEST_F(InputFieldTest, TheCompositionShowsUnderlinedAtTheCaretUntilCommitted) {
  ui.Type("Canvas/First", "ab");
  // Puts the caret between a and b, so the composition has to appear in the middle and not at the
  // end.
  ui.PressKey(TextInput::Key::Left);
  ui.Compose("かな");
  EXPECT_EQ(first->text(), "ab") << "a composition is not text yet";
  EXPECT_EQ(first->textComponent->GetParsedText(), "aかなb");
  EXPECT_NE(Shown(*first).find("<u>"), std::string::npos) << Shown(*first);
  EXPECT_EQ(changes, (std::vector<std::string>{"ab"}));

  ui.TypeText("仮名");
  EXPECT_EQ(first->text(), "a仮名b");
  EXPECT_EQ(first->textComponent->GetParsedText(), "a仮名b");
  EXPECT_EQ(Shown(*first).find("<u>"), std::string::npos) << "committed text is not underlined";

  // A composition alone hides the placeholder, and ending the edit drops it.
  InputField& other = *second;
  ui.Tap(other.gameObject());
  ui.Compose("x");
  EXPECT_FALSE(PlaceholderShown(other));
  ui.PressKey(TextInput::Key::Enter);
  EXPECT_FALSE(other.isFocused());
  EXPECT_TRUE(PlaceholderShown(other));
  EXPECT_EQ(other.text(), "");
}

TEST_F(InputFieldTest, EditingKeysMoveTheCaretAndDeleteWholeCharacters) {
  // The caret starts at 3. Left moves it to 2, and Backspace then removes the whole three-byte
  // character before it, leaving the caret at 1.
  ui.Type("Canvas/First", "aあb");
  using K = TextInput::Key;
  ui.PressKey(K::Left);
  ui.PressKey(K::Backspace);
  EXPECT_EQ(first->text(), "ab");
  ui.PressKey(K::Home);
  ui.PressKey(K::Backspace);
  EXPECT_EQ(first->text(), "ab") << "nothing before the start";
  ui.PressKey(K::Delete);
  EXPECT_EQ(first->text(), "b");
  ui.PressKey(K::End);
  ui.PressKey(K::Delete);
  EXPECT_EQ(first->text(), "b") << "nothing after the end";
  // The caret is already at the end and stays there, so the next letter is appended.
  ui.PressKey(K::Right);
  ui.TypeText("c");
  EXPECT_EQ(first->text(), "bc");
  // Four entries for four real edits: the Backspace at the start and the Delete at the end add
  // none.
  EXPECT_EQ(changes, (std::vector<std::string>{"aあb", "ab", "b", "bc"}));
}

// Goes through the ways an edit can end. Each adds one entry to the end events, even when the text
// didn't change during that edit.
TEST_F(InputFieldTest, EditingEndsOnEnterATapElsewhereOrAnotherField) {
  ui.Type("Canvas/First", "one");
  ui.PressKey(TextInput::Key::Enter);
  EXPECT_FALSE(first->isFocused());
  EXPECT_EQ(ends, (std::vector<std::string>{"one"}));
  EXPECT_THROW(ui.TypeText("x"), UiDriverError) << "the text went with the focus";

  ui.Tap("Canvas/First");
  // The second tap must not end the edit, or the list checked below would hold an extra entry.
  ui.Tap("Canvas/First");
  EXPECT_TRUE(first->isFocused()) << "a tap on the field itself keeps it";
  ui.Tap("Canvas/Elsewhere");
  EXPECT_FALSE(first->isFocused());
  EXPECT_EQ(ends, (std::vector<std::string>{"one", "one"}));

  // Typing into a field that already has text continues after it, so one becomes one!.
  ui.Type("Canvas/First", "!");
  ui.Type("Canvas/Second", "two");
  EXPECT_FALSE(first->isFocused());
  EXPECT_EQ(ends, (std::vector<std::string>{"one", "one", "one!"}));
  EXPECT_EQ(first->text(), "one!");
  EXPECT_EQ(second->text(), "two") << "what is typed goes to the last field only";

  // Taken without a press (a screen focusing its next field): the first still hears the end.
  ui.Tap("Canvas/First");
  second->ActivateInputField();
  // The first field's end is checked after a frame has run.
  Step();
  EXPECT_FALSE(first->isFocused());
  EXPECT_EQ(ends.size(), 4u);
}

TEST_F(InputFieldTest, SetTextKeepsOneLineWithinTheLimitAndShowsTagsAsTyped) {
  first->characterLimit = 4;
  first->SetText("a\nb\tc<b>d");
  // The line break and the tab are removed before the limit counts: abc<b>d remains, and its first
  // four characters are abc<.
  EXPECT_EQ(first->text(), "abc<");
  EXPECT_EQ(first->textComponent->GetParsedText(), "abc<") << "a rich-text label shows markup as text";
  // Clears the text without an event, so the change list keeps its single entry, while the
  // placeholder still comes back.
  first->SetTextWithoutNotify("");
  EXPECT_EQ(changes, (std::vector<std::string>{"abc<"}));
  EXPECT_TRUE(PlaceholderShown(*first));

  first->SetText("<b>x</b>");
  // The limit of 4 cuts the closing tag, and the opening one is shown as plain characters instead
  // of making the x bold.
  EXPECT_EQ(first->textComponent->GetParsedText(), "<b>x");
}

TEST_F(InputFieldTest, AFieldThatCannotTakeTextLeavesNoFocusBehind) {
  first->interactable = false;
  // The tap gives this field no text input, so the typing that follows has nowhere to go and the
  // driver throws.
  EXPECT_THROW(ui.Type("Canvas/First", "x"), UiDriverError);
  first->interactable = true;

  ui.Type("Canvas/First", "x");
  first->gameObject().SetActive(false);
  // The text input is checked after a frame, both for the hidden field and for the destroyed one.
  Step();
  EXPECT_FALSE(App::Current().input().text().active()) << "a hidden field gives the text up";
  first->gameObject().SetActive(true);

  ui.Tap("Canvas/First");
  Destroy(first->gameObject());
  Step();
  EXPECT_FALSE(App::Current().input().text().active()) << "so does a destroyed one";
  EXPECT_EQ(ends, (std::vector<std::string>{})) << "neither ends with an event";
}

}  // namespace
