/*
 * Checks that the game server accepts a call when its X-KARNOSTIL header fits the path and body
 * sent. The first test compares the signing functions with an independent computation, with no
 * server involved. The others send calls either through the client, whose constant and rounds
 * PointClient sets, or by hand through PostSigned, which lets the header disagree with the
 * request. Refusals are judged by status and by the server's state staying as it was.
 */
#include <gtest/gtest.h>

#include "network/NetworkTestSupport.h"
#include "network/RequestSignature.h"
#include "tools/game-server/GameServerTestSupport.h"
#include "tools/game-server/Signature.h"

namespace Vantor::GameServer::testing {
namespace {

TEST(GameServerSignature, IsTheSigningRuleComputedApartFromTheClient) {
  // The cases vary both the text and the rounds, and the last text holds non-ASCII characters
  // inside its JSON.
  for (const auto& [text, rounds] : {std::pair{std::string("/tutorial/complete{}"), 1},
                                     std::pair{std::string("/resource/metadata"), kRounds},
                                     std::pair{std::string("/profile/update_nickname{\"nickname\":\"名前\"}"), 3}}) {
    EXPECT_EQ(ExpectedSignature(text, kConstant, rounds), Vantor::testing::IndependentSignature(text, kConstant, rounds))
        << text;
  }
  const std::string good = ExpectedSignature("/home", kConstant, 2);
  EXPECT_TRUE(SignatureMatches(good, good));
  // A signature one character short must not pass, though all its characters come from the right
  // one.
  EXPECT_FALSE(SignatureMatches(good.substr(1), good));
  EXPECT_FALSE(SignatureMatches("", good));
}

class GameServerSigning : public GameServerTest {
 protected:
  // A POST made by hand: a body and the signature of whatever text the test chooses.
  int PostSigned(const std::string& path, const std::string& body, std::optional<std::string> signature) {
    auto request = std::make_unique<engine::HttpRequest>(engine::HttpRequest::Post(server->ApiBase() + path, body));
    request->SetHeader("Content-Type", "application/json; charset=utf-8");
    // This tests presence, not content: std::nullopt sends no header, while an empty string still
    // sets one with an empty value.
    if (signature) request->SetHeader("X-KARNOSTIL", *signature);
    // The lambda captures nothing and takes the request as a parameter, so the coroutine does not
    // depend on a lambda object that may already be gone.
    Exchange([](engine::HttpRequest& r) -> engine::Task<> { co_await r.Send(); }(*request));
    return request->StatusCode();
  }
};

TEST_F(GameServerSigning, AcceptsTheClientsSignedCallsAndRefusesEveryOtherSignature) {
  Register();
  ASSERT_EQ(Call<Res::TutorialCompleteApi>(ApiType::TutorialComplete).status, 200);
  // Taken after registration and the completed tutorial, so any later difference comes from a call
  // that should have been refused.
  const State before = server->CurrentState();

  // The client signing with another constant or another number of rounds.
  for (const auto& [constant, rounds] : {std::pair{std::string("ffffffffffffffffffffffffffffffff"), kRounds},
                                         std::pair{std::string(kConstant), kRounds + 1}}) {
    PointClient(constant, rounds);
    auto refused = Call<Res::ProfileUpdateNicknameApi>(ApiType::ProfileUpdateNickname, Req::ProfileUpdateNicknameApi{"Eve"});
    EXPECT_EQ(refused.status, 401);
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->code, static_cast<int32_t>(ErrorCode::BadSignature));
    EXPECT_EQ(server->Requests().back().kind, AnswerKind::Unsigned);
    EXPECT_EQ(Call<Res::HomeApi>(ApiType::Home).status, 401);
  }
  PointClient(kConstant, kRounds);

  // By hand: no header, a body other than the one signed, the signature of another path.
  const std::string body = R"({"nickname":"Eve"})";
  const auto sign = [&](const std::string& text) { return SignRequest(text, "", kConstant, kRounds); };
  EXPECT_EQ(PostSigned("profile/update_nickname", body, std::nullopt), 401);
  // The signature belongs to the body with "Bob" while the one with "Eve" is sent, so the body
  // must be part of what is signed.
  EXPECT_EQ(PostSigned("profile/update_nickname", body, sign(R"(profile/update_nickname{"nickname":"Bob"})")), 401);
  EXPECT_EQ(PostSigned("profile/update_nickname", body, sign("tutorial/complete" + body)), 401);
  EXPECT_EQ(PostSigned("profile/update_nickname", body, ""), 401);
  // Comparing the written JSON covers the whole state, not just the nickname the refused calls
  // tried to change.
  EXPECT_EQ(engine::json::Write(server->CurrentState()), engine::json::Write(before));
  // The same request signed rightly goes through.
  EXPECT_EQ(PostSigned("profile/update_nickname", body, sign("profile/update_nickname" + body)), 200);
  EXPECT_EQ(Player().nickname, "Eve");
}

TEST_F(GameServerSigning, TakesTheConstantAndRoundsOfTheSettingsInForceByDefault) {
  Settings custom;
  custom.signatureConstant = "1234567890abcdef1234567890abcdef";
  custom.signatureRounds = 7;
  Options options = ServerOptions();
  // An empty constant and zero rounds leave the choice to the settings; ServerOptions would
  // otherwise supply the fixture's own values.
  options.signatureConstant.clear();
  options.signatureRounds = 0;
  scope.reset();
  server.reset();
  {
    // The scope ends before Start, so the server has to take both values while it is constructed.
    // Reading them later would find the earlier settings and refuse the first call below.
    ScopedSettings inForce(custom);
    server = std::make_unique<Server>(std::move(options));
  }
  server->Start();
  base = server->BaseUrl();

  PointClient(custom.signatureConstant, custom.signatureRounds);
  EXPECT_EQ(Call<Res::RegisterApi>(ApiType::Register, Req::RegisterApi(std::string())).status, 200);
  PointClient(kConstant, kRounds);
  EXPECT_EQ(Call<Res::RegisterApi>(ApiType::Register, Req::RegisterApi(std::string())).status, 401);
}

TEST_F(GameServerSigning, AnswersAWrongMethodOrAnUnknownPathWithoutPlayingIt) {
  const auto sign = [&](const std::string& text) { return SignRequest(text, "", kConstant, kRounds); };
  // The signatures are right, so 405 and 404 come from the method and the path; a wrong signature
  // would give 401 and hide them.
  EXPECT_EQ(PostSigned("home", "{}", sign("home{}")), 405);
  EXPECT_EQ(PostSigned("no/such/call", "{}", sign("no/such/call{}")), 404);
  EXPECT_TRUE(server->CurrentState().accounts.empty());
}

}  // namespace
}  // namespace Vantor::GameServer::testing
