/*
 * Ties the deck screen's model to its view by overriding the three hooks of the Presenter base.
 */
#pragma once

#include "decks/DeckSelectModel.h"
#include "decks/DeckSelectView.h"
#include "framework/Presenter.h"

namespace Vantor {

class DeckSelectPresenter : public Presenter<DeckSelectModel, DeckSelectView> {
 public:
  void Init() override;
  void SubscribeModel() override;
  void SubscribeView() override;
};

}  // namespace Vantor
