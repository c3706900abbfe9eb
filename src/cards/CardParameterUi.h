#pragma once

#include "data/CardParameterData.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "records/CardTypes.h"

namespace engine {
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace Vantor {

// One parameter row of the card detail and enhancement screens: a value, or a value before and
// after a planned level-up or rank-up.
class CardParameterUi : public engine::Component {
 public:
  engine::Ref<engine::GameObject> _diffRoot;
  engine::Ref<engine::Label> _fixedText;
  engine::Ref<engine::Label> _beforeText;
  engine::Ref<engine::Label> _diffAfterText;
  engine::Ref<engine::Label> _noDiffAfterText;
  engine::Ref<engine::Image> _diffImage;
  engine::Ref<engine::Image> _noDiffImage;

  // Hit points, attack and defence compare with afterData when it is given; the other three
  // show their band text. afterData may be null.
  void UpdateView(ParameterType parameterType, const CardParameterData& currentData,
                  const CardParameterData* afterData = nullptr);

 private:
  void UpdateComparableValue(ParameterType parameterType, const CardParameterData& currentData,
                             const CardParameterData* afterData);
};

// The six parameter rows of a card and the line that describes its support effect or its
// attack count.
class CardStatusUi : public engine::Component {
 public:
  engine::Ref<CardParameterUi> _hpUi;
  engine::Ref<CardParameterUi> _atkUi;
  engine::Ref<CardParameterUi> _defUi;
  engine::Ref<CardParameterUi> _moveSpeedUi;
  engine::Ref<CardParameterUi> _actionIntervalUi;
  engine::Ref<CardParameterUi> _knockBackCountUi;
  engine::Ref<engine::Label> _miscTitleText;
  engine::Ref<engine::Label> _supportEffectText;
  engine::Ref<engine::Label> _attackCountTypeText;

  void UpdateView(const CardParameterData& currentData);
};

engine::GameObject& BuildCardParameterUi(engine::GameObject& parent);
engine::GameObject& BuildCardStatusUi(engine::GameObject& parent);

}  // namespace Vantor
