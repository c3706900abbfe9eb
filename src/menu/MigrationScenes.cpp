/*
 * Builds the three data transfer popups and wires their buttons to their models. Each builder puts
 * model, view and presenter on one root object, draws the panel on a separate canvas, and stores
 * the widgets in the view's refs. The views' Init methods read those refs, so they must run after
 * the builder has filled them. Clicks go from view to model through callbacks set in
 * SubscribeView; the way back is a model callback set in SubscribeModel. Closing ends in the
 * model's UnloadScene.
 */
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/SceneName.h"
#include "framework/ScreenCanvas.h"
#include "framework/WidgetParts.h"
#include "framework/MenuParts.h"
#include "menu/MigrationModels.h"
#include "menu/MigrationViews.h"
#include "player/UserData.h"

namespace Vantor {
namespace {

// Does nothing when the button ref is empty, so a view may leave a button out. The action itself
// is called without a check and must not be an empty function.
void OnClick(const engine::Ref<BlockMultiTouchButton>& button, std::function<void()> action) {
  if (BlockMultiTouchButton* b = button.Get())
    b->SetOnPointerClickCallback([action = std::move(action)](engine::PointerEventData&) { action(); });
}

// Turns a model method into a callback that does nothing once the model is gone. Base is deduced
// apart from M because a pointer to an inherited method such as UnloadScene has the type of the
// class that declares it, not of the derived model.
template <class M, class Base>
std::function<void()> Call(const engine::Ref<M>& model, void (Base::*action)()) {
  return [model, action] {
    if (model) (model.Get()->*action)();
  };
}

}  // namespace

// OnClose is looked up when the popup closes, not when Init runs, so the presenter may assign it
// before or after this.
void ReceiveMigrationCodeView::Init() {
  engine::Ref<ReceiveMigrationCodeView> self(this);
  MenuParts::BindPopupClose(_popupRoot.Get(), _closeButton.Get(), [self] {
    if (self && self->OnClose) self->OnClose();
  });
}

void ReceiveMigrationCodePresenter::SubscribeView() {
  engine::Ref<ReceiveMigrationCodeModel> model = Model_;
  ReceiveMigrationCodeView& view = *GetView();
  view.OnClose = Call(model, &ReceiveMigrationCodeModel::UnloadScene);
  OnClick(view.AddNoticeWebViewSceneButton, Call(model, &ReceiveMigrationCodeModel::AddNoticeWebViewScene));
  OnClick(view.ReceiveMigrationCodeButton, Call(model, &ReceiveMigrationCodeModel::SendMigrationUpdateApi));
}

// The close button and PlayCloseAnimation both finish in OnFinishCloseAnimation, so the scene is
// unloaded along one path whether the player closes the popup or the code has been withdrawn.
void MigrationCodeConfirmationView::Init() {
  engine::Ref<MigrationCodeConfirmationView> self(this);
  MenuParts::BindPopupClose(_popupRoot.Get(), _closeButton.Get(), [self] {
    if (self && self->OnFinishCloseAnimation) self->OnFinishCloseAnimation();
  });
}

// The id is read from UserData at this moment; the code has to be passed in, because it is held by
// the model.
void MigrationCodeConfirmationView::InitInfo(const std::string& migrationCode) {
  WidgetParts::SetText(_userIdText, UserData::Instance().OpenId);
  WidgetParts::SetText(_migrationCodeText, migrationCode);
}

// Last part of withdrawing a code: the model's OnCancelMigrationCode leads here, and the scene is
// unloaded when the animation's callback runs, not before.
void MigrationCodeConfirmationView::PlayCloseAnimation() {
  engine::Ref<MigrationCodeConfirmationView> self(this);
  MenuParts::PlayClose(_popupRoot.Get(), [self] {
    if (self && self->OnFinishCloseAnimation) self->OnFinishCloseAnimation();
  });
}

// The model must have received its code through InitInfo by now. The text is set once here and
// does not follow later changes to GeneratedMigrationCode.
void MigrationCodeConfirmationPresenter::Init() { GetView()->InitInfo(GetModel()->GeneratedMigrationCode); }

// The callback is stored in the model but acts on the view, so it keeps a Ref and skips the
// animation when the view no longer exists.
void MigrationCodeConfirmationPresenter::SubscribeModel() {
  engine::Ref<MigrationCodeConfirmationView> view = View_;
  GetModel()->OnCancelMigrationCode = [view] {
    if (view) view->PlayCloseAnimation();
  };
}

void MigrationCodeConfirmationPresenter::SubscribeView() {
  engine::Ref<MigrationCodeConfirmationModel> model = Model_;
  MigrationCodeConfirmationView& view = *GetView();
  // Unloading hangs on the end of the closing animation. Without this handler the popup would play
  // its animation and the scene would stay loaded.
  view.OnFinishCloseAnimation = Call(model, &MigrationCodeConfirmationModel::UnloadScene);
  OnClick(view.AddNoticeWebViewSceneButton, Call(model, &MigrationCodeConfirmationModel::AddNoticeWebViewScene));
  OnClick(view.CancelMigrationCodeButton, Call(model, &MigrationCodeConfirmationModel::SendMigrationCancelApi));
  OnClick(view.CopyCodeToClipboardButton, Call(model, &MigrationCodeConfirmationModel::CopyCodeToClipboard));
}

void DataMigrationView::Init() {
  engine::Ref<DataMigrationView> self(this);
  OnClick(_migrateButton, [self] {
    // Both texts are read at the moment of the click, so the model gets what the fields hold then.
    // A missing field or handler makes the click do nothing.
    if (!self || !self->_userIdInputField || !self->_migrationCodeInputField || !self->OnClickMigrateButton) return;
    self->OnClickMigrateButton(self->_userIdInputField->text(), self->_migrationCodeInputField->text());
  });
  // Either field can change the result, so both report to the same check. A field that was not
  // built is skipped.
  for (engine::InputField* field : {_userIdInputField.Get(), _migrationCodeInputField.Get()})
    if (field)
      field->onValueChanged.AddListener([self](const std::string&) {
        if (self) self->SetEnabledMigrateButton();
      });
  // The listeners react to changes alone, so the button's first state is set here; with empty
  // fields it starts disabled.
  SetEnabledMigrateButton();
  MenuParts::BindPopupClose(_popupRoot.Get(), _closeButton.Get(), [self] {
    if (self && self->OnFinishCloseAnimation) self->OnFinishCloseAnimation();
  });
}

// With "A1" as the id and no code, filled is false; adding the code "X" makes it true. A single
// space also counts as text, since nothing is trimmed. DataMigrationModel::MigrateData applies the
// same emptiness test again before sending.
void DataMigrationView::SetEnabledMigrateButton() {
  const bool filled = _userIdInputField && !_userIdInputField->text().empty() && _migrationCodeInputField &&
                      !_migrationCodeInputField->text().empty();
  if (BlockMultiTouchButton* migrate = _migrateButton.Get()) migrate->SetEnabledAsCommonButton(filled);
}

void DataMigrationView::PlayCloseAnimation() {
  engine::Ref<DataMigrationView> self(this);
  MenuParts::PlayClose(_popupRoot.Get(), [self] {
    if (self && self->OnFinishCloseAnimation) self->OnFinishCloseAnimation();
  });
}

void DataMigrationPresenter::SubscribeView() {
  engine::Ref<DataMigrationModel> model = Model_;
  DataMigrationView& view = *GetView();
  view.OnFinishCloseAnimation = Call(model, &DataMigrationModel::UnloadScene);
  // This handler takes two strings, which Call cannot pass on, so the model check is written out
  // here.
  view.OnClickMigrateButton = [model](const std::string& userId, const std::string& code) {
    if (model) model->MigrateData(userId, code);
  };
}

namespace {

// Shared start of the three builders. It hands back two things: the view, whose refs the builder
// fills, and through canvasOut the canvas that the panel belongs on. The presenter is added last,
// when the model and view it works with are already on the root.
template <class M, class V, class P>
V& MakeRoot(engine::Scene& scene, const std::string& name, engine::GameObject*& canvasOut) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  engine::GameObject& root = engine::GameObject::CreateIn(scene, name);
  root.AddComponent<M>();
  V& view = root.AddComponent<V>();
  root.AddComponent<P>();
  canvasOut = &canvas;
  return view;
}

// Makes a one-line text field: a white box with one label for the typed text and another for the
// placeholder. Both labels are 700 by 90 in a box of 760 by 110, which leaves 30 at each side and
// 10 above and below when centred.
engine::InputField& Field(engine::GameObject& panel, const std::string& name, const std::string& placeholderText,
                          float y) {
  engine::GameObject& object = WidgetParts::Child(name, panel, {760, 110}, {0, y});
  engine::Image& image = object.AddComponent<engine::Image>();
  image.color = engine::Color(1, 1, 1, 1);
  engine::Label& text = MenuParts::Label("Text", object, {700, 90}, {}, 40);
  text.alignment = engine::Label::Alignment::Left;
  // Typed text stays on a single line however long it gets.
  text.wrap = false;
  engine::Label& placeholder = MenuParts::Label("Placeholder", object, {700, 90}, {}, 40, placeholderText);
  placeholder.alignment = engine::Label::Alignment::Left;
  placeholder.color = engine::Color(0.45f, 0.47f, 0.52f, 1);
  // The input field refers to the image and both labels, so it is added after them.
  auto& field = object.AddComponent<engine::InputField>();
  field.targetGraphic = image;
  field.textComponent = text;
  field.placeholder = placeholder;
  // Applies to the user id and the migration code alike, as both fields are made here.
  field.characterLimit = 64;
  return field;
}

}  // namespace

void BuildReceiveMigrationCodeScene(engine::Scene& scene) {
  engine::GameObject* canvas = nullptr;
  auto& view = MakeRoot<ReceiveMigrationCodeModel, ReceiveMigrationCodeView, ReceiveMigrationCodePresenter>(
      scene, SceneName::ReceiveMigrationCode, canvas);
  // Also fills _popupRoot, which the view's Init needs for the closing animation; this holds for
  // all three builders.
  engine::GameObject& panel = MenuParts::BuildPopupPanel(*canvas, {900, 900}, view._popupRoot);
  MenuParts::Label("TitleText", panel, {800, 90}, {0, 370}, 52, "Data transfer");
  MenuParts::Label("BodyText", panel, {780, 220}, {0, 190}, 36,
                   "Issue a transfer code to move your data to another device.");
  view.ReceiveMigrationCodeButton = MenuParts::Button(panel, "ReceiveMigrationCodeButton", "Issue a code", {0, 0}, {520, 120});
  view.AddNoticeWebViewSceneButton =
      MenuParts::Button(panel, "AddNoticeWebViewSceneButton", "About transfers", {0, -160}, {520, 110});
  view._closeButton = MenuParts::CloseButton(panel, -360);
}

void BuildMigrationCodeConfirmationScene(engine::Scene& scene) {
  engine::GameObject* canvas = nullptr;
  auto& view =
      MakeRoot<MigrationCodeConfirmationModel, MigrationCodeConfirmationView, MigrationCodeConfirmationPresenter>(
          scene, SceneName::MigrationCodeConfirmation, canvas);
  engine::GameObject& panel = MenuParts::BuildPopupPanel(*canvas, {900, 1200}, view._popupRoot);
  MenuParts::Label("TitleText", panel, {800, 90}, {0, 520}, 52, "Data transfer");
  MenuParts::Label("UserIdCaption", panel, {800, 60}, {0, 400}, 34, "User ID");
  // Built without text; the presenter's Init fills this label and the code label below through the
  // view's InitInfo.
  view._userIdText = MenuParts::Label("UserIdText", panel, {800, 80}, {0, 330}, 40);
  MenuParts::Label("MigrationCodeCaption", panel, {800, 60}, {0, 230}, 34, "Transfer code");
  view._migrationCodeText = MenuParts::Label("MigrationCodeText", panel, {800, 80}, {0, 160}, 48);
  // The three buttons are 110 tall and placed 140 apart (20, -120, -260), which leaves a gap of 30
  // between neighbours.
  view.CopyCodeToClipboardButton = MenuParts::Button(panel, "CopyCodeToClipboardButton", "Copy", {0, 20}, {520, 110});
  view.AddNoticeWebViewSceneButton =
      MenuParts::Button(panel, "AddNoticeWebViewSceneButton", "About transfers", {0, -120}, {520, 110});
  view.CancelMigrationCodeButton =
      MenuParts::Button(panel, "CancelMigrationCodeButton", "Withdraw the code", {0, -260}, {520, 110});
  view._closeButton = MenuParts::CloseButton(panel, -500);
}

void BuildDataMigrationScene(engine::Scene& scene) {
  engine::GameObject* canvas = nullptr;
  auto& view = MakeRoot<DataMigrationModel, DataMigrationView, DataMigrationPresenter>(scene, SceneName::DataMigration,
                                                                                      canvas);
  engine::GameObject& panel = MenuParts::BuildPopupPanel(*canvas, {900, 1000}, view._popupRoot);
  MenuParts::Label("TitleText", panel, {800, 90}, {0, 420}, 52, "Data transfer");
  MenuParts::Label("UserIdCaption", panel, {760, 60}, {0, 300}, 34, "User ID").alignment =
      engine::Label::Alignment::Left;
  // The field and its button are stored in the view without handlers; DataMigrationView::Init
  // attaches those.
  view._userIdInputField = Field(panel, "UserIdInputField", "User ID", 220);
  MenuParts::Label("MigrationCodeCaption", panel, {760, 60}, {0, 110}, 34, "Transfer code").alignment =
      engine::Label::Alignment::Left;
  view._migrationCodeInputField = Field(panel, "MigrationCodeInputField", "Transfer code", 30);
  view._migrateButton = MenuParts::Button(panel, "MigrateButton", "Transfer", {0, -150}, {520, 120});
  view._closeButton = MenuParts::CloseButton(panel, -400);
}

}  // namespace Vantor
