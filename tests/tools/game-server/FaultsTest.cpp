/*
 * Checks the faults that can be switched on in a running server: maintenance, damaged archives,
 * missing bundles, failing calls, delays and a stop. A test sets the fault on the server object,
 * sends requests through the client, then lifts the fault and sends again to show that normal
 * answers return. Requests() records the kind of each answer, which tells a fault from an ordinary
 * reply.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/zip/Zip.h"
#include "network/UrlManager.h"
#include "tools/game-server/GameServerTestSupport.h"

namespace Vantor::GameServer::testing {
namespace {

TEST_F(GameServerTest, MaintenanceAnswersEveryCall503AndServesItsText) {
  // The text is served exactly as given, be it digits or markup. The second round also shows that
  // a new text replaces the old one without ending maintenance first.
  for (const std::string text : {"1767240000", "<html>back soon</html>"}) {
    server->SetMaintenance(text);
    auto refused = Call<Res::RegisterApi>(ApiType::Register, Req::RegisterApi(std::string()));
    EXPECT_EQ(refused.status, 503);
    EXPECT_EQ(server->Requests().back().kind, AnswerKind::Maintenance);
    const Fetched info = Fetch(UrlManager::MaintenanceInfo());
    EXPECT_EQ(info.status, 200);
    EXPECT_EQ(info.body, text);
  }
  // Two registrations were sent and refused; neither may have created an account.
  EXPECT_TRUE(server->CurrentState().accounts.empty());

  server->SetMaintenance(std::nullopt);
  EXPECT_EQ(Fetch(UrlManager::MaintenanceInfo()).status, 404);
  EXPECT_EQ(Call<Res::RegisterApi>(ApiType::Register, Req::RegisterApi(std::string())).status, 200);
}

TEST_F(GameServerTest, TheArchiveCanComeTruncatedAsAPageOrNotAtAllAndThenRepaired) {
  auto metadata = Call<Res::ResourceMetadataApi>(ApiType::ResourceMetadata, Req::ResourceMetadataApi{"en"});
  ASSERT_EQ(metadata.status, 200);
  // The address is fetched once, before a fault is set, because the faults concern the download
  // and not the metadata call.
  const std::string url = *metadata.record->download_url;
  const std::vector<std::uint8_t>& archive = server->Data().archives.at("en");

  struct Case {
    ArchiveFault fault;
    int status;
    bool opens;
  };
  // Two of the faults answer 200, so a client cannot detect them by status and has to try opening
  // the archive. Each call replaces the fault before it, and None comes last to show the repair.
  for (const Case& c : {Case{ArchiveFault::Truncated, 200, false}, Case{ArchiveFault::HtmlPage, 200, false},
                        Case{ArchiveFault::NotFound, 404, false}, Case{ArchiveFault::None, 200, true}}) {
    server->SetArchiveFault(c.fault);
    const Fetched fetched = Fetch(url);
    EXPECT_EQ(fetched.status, c.status) << static_cast<int>(c.fault);
    const bool opens =
        static_cast<bool>(engine::zip::ZipReader::Open(std::vector<std::uint8_t>(fetched.body.begin(), fetched.body.end())));
    EXPECT_EQ(opens, c.opens) << static_cast<int>(c.fault);
    if (c.fault == ArchiveFault::Truncated) {
      // The division drops the remainder: an archive of 1001 bytes would be cut to 500. A zip
      // keeps its directory at the end, so the first half does not open.
      EXPECT_EQ(fetched.body.size(), archive.size() / 2);
    } else if (c.fault == ArchiveFault::HtmlPage) {
      EXPECT_EQ(fetched.body.rfind("<!DOCTYPE html>", 0), 0u);
    } else if (c.fault == ArchiveFault::None) {
      EXPECT_EQ(fetched.body.size(), archive.size());
    }
  }
}

TEST_F(GameServerTest, ABundleCanBeMissingWhileTheOthersAreServed) {
  const auto& bundles = server->Data().bundles.values;
  ASSERT_GE(bundles.size(), 2u);
  const auto url = [](const ListedBundle& b) { return UrlManager::AssetBundleUri(b.name, b.hash); };
  // A bundle is marked missing by its name alone, while the address is built from name and hash.
  server->SetBundleMissing(bundles[0].name);
  EXPECT_EQ(Fetch(url(bundles[0])).status, 404);
  EXPECT_EQ(Fetch(url(bundles[1])).status, 200);
  server->SetBundleMissing(bundles[0].name, false);
  EXPECT_EQ(Fetch(url(bundles[0])).status, 200);
}

TEST_F(GameServerTest, OneCallsErrorCodeForAsManyRequestsAsAsked) {
  const auto account = Register();
  // Folds a login into one number: 0 for success, the server's error code for a refusal, and -1
  // when no error record could be read.
  const auto loginCode = [&] {
    auto reply = Login(*account.open_id, *account.password);
    return reply.status == 200 ? 0 : reply.error ? reply.error->code : -1;
  };
  // Without a count the failure applies to one request.
  server->FailCall(ApiType::Login, 2006);
  EXPECT_EQ(loginCode(), 2006);
  EXPECT_EQ(loginCode(), 0);

  server->FailCall(ApiType::Login, 2007, 2);
  // A call of another type passes and does not use up one of the two failures.
  EXPECT_EQ(Call<Res::HomeApi>(ApiType::Home).status, 200);
  EXPECT_EQ(loginCode(), 2007);
  EXPECT_EQ(loginCode(), 2007);
  EXPECT_EQ(loginCode(), 0);

  // A count of -1 does not run out; the failure lasts until ClearFaults.
  server->FailCall(ApiType::Login, 2004, -1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(loginCode(), 2004);
  server->ClearFaults();
  EXPECT_EQ(loginCode(), 0);
  EXPECT_EQ(server->Requests().back().kind, AnswerKind::Call);
}

TEST_F(GameServerTest, ADelayOutlastsAClientsTimeOut) {
  server->SetDelay(2);
  // The client gives up after 0.2 seconds, before the delayed answer comes. PointClient builds the
  // settings anew, so the signing values have to be passed again.
  PointClient(kConstant, kRounds, 0.2);
  auto late = Call<Res::RegisterApi>(ApiType::Register, Req::RegisterApi(std::string()));
  EXPECT_TRUE(late.networkError);
  EXPECT_EQ(late.status, 0);
  server->SetDelay(0);
  PointClient(kConstant, kRounds);
  EXPECT_EQ(Call<Res::ResourceMetadataApi>(ApiType::ResourceMetadata, Req::ResourceMetadataApi{"en"}).status, 200);
}

TEST_F(GameServerTest, AStoppedServerIsUnreachableAndARestartedOneKnowsItsAccounts) {
  const auto account = Register();
  // The same Server object is started again and must take the same port, because the client is not
  // pointed at it a second time.
  const int port = server->Port();
  server->Stop();
  EXPECT_FALSE(server->IsRunning());
  auto unreachable = Login(*account.open_id, *account.password);
  EXPECT_TRUE(unreachable.networkError);
  EXPECT_EQ(unreachable.status, 0);

  server->Start();
  EXPECT_EQ(server->Port(), port);
  auto login = Login(*account.open_id, *account.password);
  EXPECT_EQ(login.status, 200);
}

}  // namespace
}  // namespace Vantor::GameServer::testing
