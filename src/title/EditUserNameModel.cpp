/*
 * Takes a typed name from check to request to the next screen. A refused name or an unreadable
 * answer ends in a popup and leaves the screen open; an accepted one is stored in the user data
 * and confirmed by a popup, whose callback leads on. EditType, set through InitInfo, decides both
 * the confirmation text and whether the scene closes or the scenario opens.
 */
#include "title/EditUserNameModel.h"

#include <optional>
#include <utility>

#include "api/ApiRequestSchema.h"
#include "data/CensorUtil.h"
#include "framework/GlobalCanvas.h"
#include "framework/SceneName.h"
#include "framework/SceneTransitions.h"
#include "player/TutorialConstant.h"
#include "player/UserData.h"
#include "scenario/ScenarioModel.h"
#include "text/LocalizedString.h"
#include "util/ZQLog.h"

namespace Vantor {
namespace {

namespace Request = Network::ApiRequestSchema;
namespace Response = Network::ApiResponseSchema;

// The white space of Unicode, as a blank-name test of typed text must know it.
bool IsSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

}  // namespace

// Decodes the UTF-8 one character at a time and stops at the first that is not white space; an
// empty text never enters the loop and counts as blank.
bool EditUserNameModel::IsBlank(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    // A sequence cut off at the end counts as not blank, and its absent bytes are never read.
    if (i + n > text.size()) return false;
    // The mask keeps the lead byte's payload bits. For the ideographic space E3 80 80, n is 3 and
    // the mask 0x0F, leaving 3; the two following bytes add six zero bits each, giving 0x3000.
    char32_t code = n == 1 ? c : c & (0x7F >> n);
    for (size_t k = 1; k < n; ++k) code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    if (!IsSpace(code)) return false;
    i += n;
  }
  return true;
}

void EditUserNameModel::InitInfo(EditUserNameType type,
                                 std::optional<Network::ApiResponseSchema::Definition::Asset> fetchedAssetInfo) {
  EditType = type;
  FetchedAssetInfo = std::move(fetchedAssetInfo);
}

void EditUserNameModel::EditUserName(const std::string& userName) {
  if (IsBlank(userName) || CensorUtil::IsCensored(userName)) {
    GlobalCanvas::OpenMessagePopup(LocalizedString::Get("co_censored_title"), LocalizedString::Get("co_censored_body"),
                                   "");
    return;
  }
  SendApiUpdateNickname(userName);
}

void EditUserNameModel::SendApiUpdateNickname(const std::string& userName) {
  engine::Ref<EditUserNameModel> self(this);
  // Copied now, so the confirmation text follows the type at sending time and needs no access to
  // the model.
  const EditUserNameType type = EditType;
  // No failure callback: after the failure's popup the screen stays for another try.
  SendApi(ApiType::ProfileUpdateNickname, Request::ProfileUpdateNicknameApi{userName}, [self, type](const ApiRequest& request) {
    auto read = request.DeserializeResponse<Response::ProfileUpdateNicknameApi>();
    // Two tests: the read may fail, or succeed and still hold no answer.
    if (!read || !*read) {
      // A 200 that is not the answer changes nothing on its word; the player may submit again.
      ZQLOG_ERROR("the nickname answer could not be read");
      GlobalCanvas::OpenMessagePopup(LocalizedString::Get("api_error_title"),
                                     LocalizedString::Get("api_error_connection"), "");
      return;
    }
    // The name is taken from the answer, not from what was typed.
    UserData::Instance().ProfileData.NickName = (*read)->nickname;
    GlobalCanvas::OpenMessagePopup(
        LocalizedString::Get("eu_complete_title"),
        LocalizedString::Get(type == EditUserNameType::FirstSubmit ? "eu_complete_body_1" : "eu_complete_body_2"), "",
        std::nullopt, [self] {
          // The popup may outlast this screen, so the reference is tested again before use.
          if (self) self->OnFinishEditName();
        });
  });
}

void EditUserNameModel::OnFinishEditName() {
  if (EditType == EditUserNameType::Change) {
    UnloadScene();
    return;
  }
  // The callback captures its own copy of the asset list, so it does not depend on this model when
  // it runs.
  auto asset = FetchedAssetInfo;
  // The server has the name: the way on must not be lost to a busy loader.
  TransitionSceneWhenIdle(
      SceneName::Scenario,
      [asset](Model& model) {
        // Only a ScenarioModel is given the id and assets; a model of another type passes through
        // unchanged.
        if (auto* scenario = dynamic_cast<ScenarioModel*>(&model)) {
          scenario->ScenarioId = TutorialConstant::BeginScenarioId;
          scenario->FetchedAssetInfo = asset;
        }
      },
      TransitionGuard::Await, engine::LoadSceneMode::Additive);
}

}  // namespace Vantor
