/*
 * Supplies the data builders and the fixture that the character screen tests share. The free
 * functions fill the shared UserData through the same update calls that take server data, while
 * CharacterScreenTest points the API settings at its own HTTP server and installs the sample
 * pictures. A test scripts its answers first, then opens a screen and taps, then waits for the
 * answer and inspects the recorded requests and open popups. Routes must be in place before the
 * tap that sends a request.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/SampleAnswers.h"
#include "assets/BundleTestSupport.h"
#include "engine/testing/HttpTestServer.h"
#include "engine/testing/TestPaths.h"
#include "framework/ApiTestSupport.h"
#include "framework/CommonPopup.h"
#include "framework/ScreenFixture.h"
#include "network/ApiResponseSchema.h"
#include "player/UserData.h"
#include "util/Settings.h"

namespace Vantor::testing {

using Network::ApiResponseSchema::Definition::CharacterStatus;

// Only the id is required; the defaults describe a fresh card with no exp and every grade at 1.
inline CharacterStatus Status(int32_t id, int32_t exp = 0, int32_t rank = 1, int32_t skill = 1, int32_t leader = 1) {
  CharacterStatus status;
  status.id = id;
  status.exp = exp;
  status.skill = skill;
  status.leader = leader;
  status.rank = rank;
  status.limit = 1;
  // The same value for every card, so no result can depend on the clock or on when a card was
  // gained.
  status.joined_at = 1767225600;
  return status;
}

// The player owns these cards, in this order.
inline void Own(std::vector<CharacterStatus> statuses) {
  UserData::Instance().CharacterCardData.UpdatePossessedCardListFromServer(std::move(statuses));
}

// Each pair is an item id and its count.
inline void Hold(std::vector<std::pair<int32_t, int32_t>> counts) {
  std::vector<Network::ApiResponseSchema::Definition::Item> items;
  for (const auto& [id, count] : counts) items.push_back({id, count});
  UserData::Instance().ItemData.UpdateFromServer(items);
}

inline void Duplicates(int32_t cardId, int32_t count) {
  UserData::Instance().CharacterCardData.UpdateDuplicatedCardListFromServer(
      std::vector<Network::ApiResponseSchema::Definition::DuplicatedCards>{{cardId, count}});
}

// Keeps the order of the cards, so a test can compare order and content at once.
inline std::vector<int32_t> IdsOf(const std::vector<CardParameterData>& cards) {
  std::vector<int32_t> ids;
  for (const CardParameterData& card : cards) ids.push_back(card.CardId());
  return ids;
}

// The character screens over the sample game, with the game server on a loopback test server
// and the card pictures of the sample bundles installed.
class CharacterScreenTest : public ScreenFixture {
 protected:
  // The base fixture comes first, then the settings, since a screen opened later reads the
  // server's address from them.
  void SetUp() override {
    ScreenFixture::SetUp();
    // Works on a copy of the current settings, so only the API address and the timeout differ from
    // them.
    Settings settings = Settings::Current();
    settings.production.api = server.Url("/");
    settings.apiTimeoutSeconds = 5;
    settings_.emplace(std::move(settings));
    // Holds the twelve cards of the enhancement list and 51001. A test that shows a further card
    // needs its id here to have a picture.
    for (int32_t id : {11001, 21001, 252001, 31001, 31002, 41001, 51001, 11002, 21002, 61001, 71001, 81001, 252002}) {
      InstallSample("chara_card_list_" + std::to_string(id));
      InstallSample("chara_card_full_" + std::to_string(id));
    }
    InstallSample("item_icons");
  }
  // Undoes SetUp in reverse: the settings override ends before the base fixture is torn down.
  void TearDown() override {
    settings_.reset();
    ScreenFixture::TearDown();
  }

  void Answer(ApiType apiType, ScriptedResponse response) {
    server.Route(MethodOf(apiType), PathOf(apiType), std::move(response));
  }
  void AnswerSample(ApiType apiType, const std::string& name) { Answer(apiType, Json(200, SampleAnswer(name))); }
  void AnswerError(ApiType apiType) { Answer(apiType, Json(400, SampleAnswer("Error"))); }
  // Matches by path alone, whatever the HTTP method.
  std::vector<std::string> BodiesTo(ApiType apiType) const {
    std::vector<std::string> bodies;
    for (const auto& r : server.Requests())
      if (r.path == PathOf(apiType)) bodies.push_back(r.body);
    return bodies;
  }
  size_t RequestsTo(ApiType apiType) const { return BodiesTo(apiType).size(); }
  // Runs real frames until the server's answer has arrived and the screen is idle again.
  void WaitForAnswer(size_t requests) {
    // The count is the total since the test began, not the number of new requests: after one
    // answer, waiting for the next needs 2. This wait must come first, because the connecting
    // count is also zero before the request has left.
    ASSERT_TRUE(StepUntilReal([&] { return server.RequestCount() >= requests; })) << "no request reached the server";
    ASSERT_TRUE(StepUntilReal([] { return GlobalCanvas::ConnectingCount() == 0; })) << "the answer never came back";
    // Further steps let the screen react to the answer before the test looks at it.
    Step(40);
  }

  static std::vector<CommonPopup*> Popups() { return engine::testing::UiDriver::FindAll<CommonPopup>(); }
  static std::vector<std::string> PopupBodies() {
    std::vector<std::string> bodies;
    for (CommonPopup* popup : Popups()) bodies.push_back(popup->_bodyText->text);
    return bodies;
  }
  void Press(const engine::Ref<BlockMultiTouchButton>& button) {
    // Stops before the dereference below when the view has no such button.
    ASSERT_TRUE(button) << "no such button";
    ui.Tap(button->gameObject());
    Step(30);
  }

  // GoogleTest builds a new fixture for each test, so routes and recorded requests never carry
  // over.
  engine::testing::HttpTestServer server;

 private:
  // Optional so that the override can start in SetUp, when the server's address is known, and end
  // in TearDown.
  std::optional<ScopedSettings> settings_;
};

}  // namespace Vantor::testing
