/*
 * Turns a card's cost, level, parameter values and plain numbers into the texts its widgets show.
 * The functions keep no state; words come from the localized strings and numbers pass through the
 * formatter.
 */
#include "cards/CardWidgetTexts.h"

#include <stdexcept>

#include "text/LocalizedString.h"
#include "util/Format.h"

namespace Vantor::CardWidgetTexts {

std::string CostText(std::optional<int32_t> cost) {
  // Only a missing cost shows the dashes; a cost of 0 is a value and is shown as such.
  if (!cost) return "<sprite index=1>--";
  return Format::Composite("<sprite index=0>{0}", *cost);
}

std::string LevelText(int32_t level) { return LocalizedString::ReplaceWithKey("co_pa_lv_dot", "level", level); }

std::string StatText(ParameterType parameterType, int32_t value) {
  // Each case sets the key and the default throws, so it is not null when the label is looked up.
  const char* key = nullptr;
  switch (parameterType) {
    case ParameterType::Hp:
      key = "co_pa_hp";
      break;
    case ParameterType::Atk:
      key = "co_pa_atk";
      break;
    case ParameterType::Def:
      key = "co_pa_def";
      break;
    default:
      throw std::runtime_error("Invalid ParamterType");
  }
  // The label is appended as it stands: a brace in a translation is no format item.
  return LocalizedString::Get(key) + Format::Composite(":{0}", value);
}

std::string NumberText(int32_t value) { return Format::Composite("{0}", value); }

}  // namespace Vantor::CardWidgetTexts
