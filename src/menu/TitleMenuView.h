/*
 * Declares the view that holds the title menu's buttons and the presenter that sends their clicks
 * to TitleMenuModel.
 */
#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "framework/Presenter.h"
#include "framework/View.h"
#include "menu/TitleMenuModel.h"

namespace engine {
class CanvasGroup;
}

namespace Vantor {

class BlockMultiTouchButton;

class TitleMenuView : public View {
 public:
  engine::Ref<BlockMultiTouchButton> OpenNoticeButton;
  engine::Ref<BlockMultiTouchButton> MigrationButton;
  engine::Ref<BlockMultiTouchButton> ClearCacheButton;
  engine::Ref<BlockMultiTouchButton> OpenSupportButton;
  engine::Ref<BlockMultiTouchButton> DeleteUserDataButton;
  engine::Ref<engine::CanvasGroup> _popupRoot;
  engine::Ref<BlockMultiTouchButton> _closeButton;
  // Runs at the end of closing, by the close button or by PlayCloseAnimation. The presenter makes
  // it unload the scene; unset, the popup would close and the scene would stay.
  std::function<void()> OnFinishCloseAnimation;

  void Init() override;
  void PlayCloseAnimation();
};

class TitleMenuPresenter : public Presenter<TitleMenuModel, TitleMenuView> {
 public:
  void Init() override {}
  // TitleMenuModel declares no callbacks, so traffic goes from view to model alone.
  void SubscribeModel() override {}
  void SubscribeView() override;
};

}  // namespace Vantor
