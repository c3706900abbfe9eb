#pragma once

#include <optional>
#include <string>

#include "engine/core/Scene.h"
#include "framework/Model.h"
#include "network/ApiResponseSchema.h"

namespace Vantor {

enum class EditUserNameType { FirstSubmit = 0, Change = 1 };

// The name entry, opened on top of a screen: the first run's (then the opening scenario) or a
// rename from the profile (then back to it).
class EditUserNameModel : public Model {
 public:
  EditUserNameType EditType = EditUserNameType::Change;
  // The first run's asset list, handed on to the opening scenario; none for a rename.
  std::optional<Network::ApiResponseSchema::Definition::Asset> FetchedAssetInfo;

  // Set by the opener before Init.
  void InitInfo(EditUserNameType type, std::optional<Network::ApiResponseSchema::Definition::Asset> fetchedAssetInfo);
  void Init() override {}

  // Refuses a blank name (white space only counts as blank) or a censored one with a popup and
  // stays; otherwise sends the name exactly as typed.
  void EditUserName(const std::string& userName);
  void SendApiUpdateNickname(const std::string& userName);
  void OnFinishEditName();

  // Empty, or only white space (Unicode's, the ideographic space included).
  static bool IsBlank(const std::string& text);
};

void BuildEditUserNameScene(engine::Scene& scene);

}  // namespace Vantor
