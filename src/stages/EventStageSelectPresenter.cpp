/*
 * Routes the event stage list's back button and rows to the model. The back callback tests its
 * model reference before use, as it may run after the model is gone.
 */
#include "stages/EventStageSelectPresenter.h"

#include "framework/BlockMultiTouchButton.h"

namespace Vantor {

void EventStageSelectPresenter::SubscribeView() {
  EventStageSelectView& view = *GetView();
  engine::Ref<EventStageSelectModel> model = Model_;
  if (BlockMultiTouchButton* back = view.BackButton.Get())
    back->SetOnPointerClickCallback([model](engine::PointerEventData&) {
      if (model) model->TransitionToEventTop();
    });
  BindStageList(view, model);
}

}  // namespace Vantor
