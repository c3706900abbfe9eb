#pragma once

#include <functional>
#include <optional>

#include "data/CardParameterData.h"
#include "engine/core/Scene.h"
#include "framework/Model.h"

namespace Vantor {

// The card detail scene, opened on top of a screen; the opener hands it the card to show.
class CharaDetailModel : public Model {
 public:
  enum class DetailType { Detail = 0, Info = 1 };

  std::function<void(DetailType)> OnChangeDetailType;

  // Plays the card's voice.
  void Init() override;

  // Whether the scene notes that these are the card's maximum parameters.
  void InitCardParameter(const CardParameterData& cardParameterData, bool withMaxNotice) {
    _cardParameterData.emplace(cardParameterData);
    _withMaxNotice = withMaxNotice;
  }
  const std::optional<CardParameterData>& CardParameter() const { return _cardParameterData; }
  bool WithMaxNotice() const { return _withMaxNotice; }
  DetailType CurrentType() const { return _currentType; }

  void ChangeDetailType();
  // Stops the voices and closes the scene, once.
  void CloseScene();

 private:
  std::optional<CardParameterData> _cardParameterData;
  bool _withMaxNotice = false;
  DetailType _currentType = DetailType::Detail;
  bool _isClosing = false;
};

void BuildCharaDetailScene(engine::Scene& scene);

}  // namespace Vantor
