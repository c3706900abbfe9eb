/*
 * Declares the views and presenters of the three data transfer popups. A view holds refs to its
 * widgets and a few callbacks; it never calls its model, and the presenter fills the callbacks in
 * with calls to the model. Just the confirmation also needs traffic the other way, from model to
 * view, so its presenter is the one that overrides Init and SubscribeModel with real work.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "framework/Presenter.h"
#include "framework/View.h"
#include "menu/MigrationModels.h"

namespace engine {
// Forward declarations are enough for the Ref members below; code that uses the widgets includes
// their full headers.
class CanvasGroup;
class InputField;
class Label;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;

class ReceiveMigrationCodeView : public View {
 public:
  engine::Ref<BlockMultiTouchButton> AddNoticeWebViewSceneButton;
  engine::Ref<BlockMultiTouchButton> ReceiveMigrationCodeButton;
  engine::Ref<engine::CanvasGroup> _popupRoot;
  engine::Ref<BlockMultiTouchButton> _closeButton;
  // Runs when the popup has been closed with its button; the presenter points it at the model's
  // UnloadScene.
  std::function<void()> OnClose;

  void Init() override;
};

class ReceiveMigrationCodePresenter : public Presenter<ReceiveMigrationCodeModel, ReceiveMigrationCodeView> {
 public:
  void Init() override {}
  void SubscribeModel() override {}
  void SubscribeView() override;
};

class MigrationCodeConfirmationView : public View {
 public:
  engine::Ref<BlockMultiTouchButton> AddNoticeWebViewSceneButton;
  engine::Ref<BlockMultiTouchButton> CancelMigrationCodeButton;
  engine::Ref<BlockMultiTouchButton> CopyCodeToClipboardButton;
  engine::Ref<engine::Label> _userIdText;
  engine::Ref<engine::Label> _migrationCodeText;
  engine::Ref<engine::CanvasGroup> _popupRoot;
  engine::Ref<BlockMultiTouchButton> _closeButton;
  // Runs after closing by the button and after PlayCloseAnimation alike, and unloads the scene.
  std::function<void()> OnFinishCloseAnimation;

  void Init() override;
  // Shows the player's id and the code.
  void InitInfo(const std::string& migrationCode);
  void PlayCloseAnimation();
};

class MigrationCodeConfirmationPresenter
    : public Presenter<MigrationCodeConfirmationModel, MigrationCodeConfirmationView> {
 public:
  void Init() override;
  // Lets the model start the closing animation once the code has been withdrawn.
  void SubscribeModel() override;
  void SubscribeView() override;
};

class DataMigrationView : public View {
 public:
  engine::Ref<BlockMultiTouchButton> _migrateButton;
  engine::Ref<engine::InputField> _userIdInputField;
  engine::Ref<engine::InputField> _migrationCodeInputField;
  engine::Ref<engine::CanvasGroup> _popupRoot;
  engine::Ref<BlockMultiTouchButton> _closeButton;
  std::function<void()> OnFinishCloseAnimation;
  // Receives the user id first and the migration code second. Both are plain strings, so swapping
  // them would still compile.
  std::function<void(const std::string&, const std::string&)> OnClickMigrateButton;

  void Init() override;
  // Enabled exactly when both fields hold text.
  void SetEnabledMigrateButton();
  void PlayCloseAnimation();
};

class DataMigrationPresenter : public Presenter<DataMigrationModel, DataMigrationView> {
 public:
  void Init() override {}
  void SubscribeModel() override {}
  void SubscribeView() override;
};

}  // namespace Vantor
