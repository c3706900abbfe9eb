/*
 * Drives the game server through the client's own request code and checks both ends of an
 * exchange: the reply as the client reads it, and the state the server holds afterwards. The
 * fixture gives a test a fresh server in this process with no accounts, so a test that needs a
 * player calls Register first, which also stores the credentials in UserData for later calls.
 * Player() copies the server's state on the spot, so its values come from the server and not from
 * a reply. Archives, bundles and sample answers are compared with the fixture files on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/testing/TestPaths.h"
#include "network/UrlManager.h"
#include "tools/game-server/GameServerTestSupport.h"

namespace Vantor::GameServer::testing {
namespace {

using engine::testing::ReadFile;

TEST_F(GameServerTest, RegisterMakesTheSamplePlayerAndAnswersTheBuildsAssetList) {
  const auto answer = Register();
  // Register falls back to an empty answer when the call fails, so the optionals have to be
  // checked before they are dereferenced below.
  ASSERT_TRUE(answer.open_id && answer.password);
  EXPECT_EQ(answer.open_id->size(), 36u);
  EXPECT_GE(answer.password->size(), 16u);
  // A client without stamps is told both are out of date.
  EXPECT_TRUE(answer.resource_updated);
  EXPECT_TRUE(answer.asset_updated);

  ASSERT_TRUE(answer.asset && answer.asset->values);
  const BundleList& bundles = server->Data().bundles;
  EXPECT_EQ(answer.asset->updated_at, bundles.updated_at);
  // The equal size makes the indexed loop valid; the loop then also requires the answer to keep
  // the order of the server's own list.
  ASSERT_EQ(answer.asset->values->size(), bundles.values.size());
  for (size_t i = 0; i < bundles.values.size(); ++i) {
    EXPECT_EQ((*answer.asset->values)[i].key, bundles.values[i].key);
    EXPECT_EQ((*answer.asset->values)[i].size, bundles.values[i].size);
  }

  // The reference points into the fixture's playerCopy, which the next Player() call overwrites.
  // It shows the state at this moment and does not follow later calls.
  const Account& player = Player();
  EXPECT_EQ(player.open_id, *answer.open_id);
  EXPECT_FALSE(player.tutorial_completed);
  // The sample player's holdings: three cards, and deck 1 holds them.
  ASSERT_EQ(player.holdings.character_card_statuses.size(), 3u);
  EXPECT_EQ(player.holdings.vc.free_amount, 1200);
  ASSERT_EQ(player.decks.size(), 10u);
  EXPECT_EQ(player.decks[0].id, 1);
  // A deck has six member slots by position, and an empty slot is a nullopt rather than a shorter
  // list. Here slots 0 to 2 are filled and 3 to 5 are empty.
  EXPECT_EQ(player.decks[0].members,
            (std::vector<std::optional<int32_t>>{11001, 21001, 252001, std::nullopt, std::nullopt, std::nullopt}));
  EXPECT_EQ(player.decks[0].items, (std::vector<std::optional<int32_t>>{2201, std::nullopt, std::nullopt}));
  // The password is not kept, only its salted hash.
  EXPECT_EQ(ReadFile(statePath).find(*answer.password), std::string::npos);
}

TEST_F(GameServerTest, ItsClientSettingsPointTheClientAtIt) {
  // The settings that PointClient made are dropped, so the addresses checked below come from the
  // server's ClientSettings.
  scope.reset();
  scope.emplace(server->ClientSettings());
  EXPECT_EQ(UrlManager::Api(), "http://127.0.0.1:" + std::to_string(server->Port()) + "/api/");
  EXPECT_EQ(UrlManager::Asset(), server->AssetBase() + "assets/android/");
  EXPECT_EQ(UrlManager::MaintenanceInfo(), server->NoticeBase() + "maintenance.txt");
  // Matching strings alone would not show that the settings work, so one real call goes out with
  // them.
  EXPECT_EQ(Call<Res::RegisterApi>(ApiType::Register, Req::RegisterApi(std::string())).status, 200);
}

TEST_F(GameServerTest, TheStampsDecideWhetherResourcesAndAssetsAreUpdated) {
  const auto account = Register();
  struct Case {
    int64_t datatable;
    int64_t asset;
    bool resourceUpdated;
    bool assetUpdated;
  };
  const int32_t masterStamp = server->Data().masterDataUpdatedAt;
  const int64_t assetStamp = server->Data().bundles.updated_at;
  // The stamps are compared for equality, not for age. The last case sends a master stamp one too
  // low and an asset stamp one too high, and both count as out of date. The two middle cases show
  // that each stamp affects only its own flag.
  for (const Case c : {Case{masterStamp, assetStamp, false, false}, Case{0, assetStamp, true, false},
                       Case{masterStamp, 0, false, true}, Case{masterStamp - 1, assetStamp + 1, true, true}}) {
    // The stamps have to be in place before Login, because Login builds its request body from
    // UserData as it stands then.
    UserData::Instance().MasterDataUpdatedAt = static_cast<int32_t>(c.datatable);
    UserAssetBundleData::Instance().AssetUpdatedAt = c.asset;
    auto login = Login(*account.open_id, *account.password);
    ASSERT_EQ(login.status, 200);
    EXPECT_EQ(login.record->resource_updated, c.resourceUpdated) << c.datatable;
    EXPECT_EQ(login.record->asset_updated, c.assetUpdated) << c.asset;
  }
}

TEST_F(GameServerTest, TheLastAccountRegisteredOrLoggedInIsThePlayer) {
  const auto first = Register();
  const auto second = Register();
  // Registering again moves the player to the new account but keeps the old one, which is why the
  // first can still log in below.
  EXPECT_EQ(server->CurrentState().player, *second.open_id);
  EXPECT_EQ(server->CurrentState().accounts.size(), 2u);

  auto login = Login(*first.open_id, *first.password);
  ASSERT_EQ(login.status, 200);
  EXPECT_EQ(*login.record->open_id, *first.open_id);
  EXPECT_EQ(server->CurrentState().player, *first.open_id);

  // A wrong password or an unknown account is refused with an error record, and the player
  // stays who it was.
  for (const auto& [openId, password] : {std::pair{*second.open_id, *first.password},
                                         std::pair{std::string("no-such-account"), *first.password},
                                         std::pair{*second.open_id, std::string()}}) {
    // The first case pairs a real account with the valid password of another, so a password has to
    // belong to the account it is sent with. Login writes the credentials to UserData before it
    // sends, so after a refusal the client holds the refused ones while the server's player is
    // unchanged.
    auto refused = Login(openId, password);
    EXPECT_EQ(refused.status, 400);
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->code, static_cast<int32_t>(ErrorCode::LoginRefused));
    EXPECT_EQ(server->CurrentState().player, *first.open_id);
  }
}

TEST_F(GameServerTest, BeforeAnyAccountThePlayersCallsAreRefused) {
  // Nothing has registered in this test, so the state names no player that Home could answer for.
  auto home = Call<Res::HomeApi>(ApiType::Home);
  EXPECT_EQ(home.status, 400);
  ASSERT_TRUE(home.error);
  EXPECT_EQ(home.error->code, static_cast<int32_t>(ErrorCode::NoPlayer));
}

TEST_F(GameServerTest, NameTutorialAndLoginCarryTheFirstRunsChanges) {
  const auto account = Register();
  auto named = Call<Res::ProfileUpdateNicknameApi>(ApiType::ProfileUpdateNickname,
                                                   Req::ProfileUpdateNicknameApi{"Ann Lee"});
  ASSERT_EQ(named.status, 200);
  EXPECT_EQ(named.record->nickname, "Ann Lee");
  // An empty name, one of spaces only and one of 65 characters are refused. The exact length limit
  // is not pinned here: 7 characters pass and 65 do not. Player() is read anew each time to show
  // that the stored name survives the refusal.
  for (const std::string& bad : {std::string(), std::string("   "), std::string(65, 'a')}) {
    auto refused = Call<Res::ProfileUpdateNicknameApi>(ApiType::ProfileUpdateNickname, Req::ProfileUpdateNicknameApi{bad});
    EXPECT_EQ(refused.status, 400) << bad;
    EXPECT_EQ(Player().nickname, "Ann Lee");
  }

  auto completed = Call<Res::TutorialCompleteApi>(ApiType::TutorialComplete);
  ASSERT_EQ(completed.status, 200);
  EXPECT_TRUE(completed.record->tutorial_completed);

  // The login answer is a separate call from the two updates, so finding the nickname and the
  // tutorial flag in it shows that the server stored them with the account.
  auto login = Login(*account.open_id, *account.password);
  ASSERT_EQ(login.status, 200);
  EXPECT_EQ(login.record->nickname, "Ann Lee");
  EXPECT_TRUE(login.record->tutorial_completed);
  ASSERT_TRUE(login.record->virtual_currency);
  EXPECT_EQ(login.record->virtual_currency->free_amount, 1200);
}

TEST_F(GameServerTest, HomeAnswersThePlayersStateWithoutALoginBonus) {
  Register();
  // The maximum depends on the player's bastion level, so it is looked up in the server's tables
  // instead of being written here as a number.
  const int32_t maxStamina = server->Data().tables.MaxStamina(Player().bastion_level);
  // The server's clock is a lambda that reads this field, so adding to it moves the server's time
  // without waiting: from 1780000000 to 1780005000.
  now += 5000;
  auto home = Call<Res::HomeApi>(ApiType::Home);
  ASSERT_EQ(home.status, 200);
  const Res::HomeApi& answer = *home.record;
  EXPECT_EQ(answer.now, now);
  // The list has to be present and empty; a missing list would fail here.
  ASSERT_TRUE(answer.login_bonuses);
  EXPECT_TRUE(answer.login_bonuses->empty());
  EXPECT_EQ(answer.current_stamina, maxStamina);
  // Stamina is at its maximum, and the recovery time then equals the current clock rather than the
  // time of registration.
  EXPECT_EQ(answer.stamina_recovered_at, now);
  EXPECT_EQ(answer.bastion_level, 3);
  ASSERT_TRUE(answer.all_items && answer.all_items->character_card_statuses);
  // Collecting the ids in a set makes the comparison independent of the order in which the answer
  // lists the cards.
  std::set<int32_t> cards;
  for (const auto& card : *answer.all_items->character_card_statuses) cards.insert(card.id);
  EXPECT_EQ(cards, (std::set<int32_t>{11001, 21001, 252001}));
  // The rest is the sample player's home answer.
  ASSERT_TRUE(answer.available_facilities);
  EXPECT_EQ(answer.available_facilities->size(), 2u);
}

TEST_F(GameServerTest, DecksAndTheMemberUpdateFollowTheRules) {
  Register();
  auto decks = Call<Res::DecksApi>(ApiType::Decks);
  ASSERT_EQ(decks.status, 200);
  ASSERT_TRUE(decks.record->decks);
  ASSERT_EQ(decks.record->decks->size(), 10u);
  EXPECT_EQ((*decks.record->decks)[0].members->size(), 6u);

  // The body holds deck id, card id and member index, and the index counts from 0: card 21001 goes
  // into the fourth slot of deck 2. The card is also in deck 1 at this point, so one card may
  // stand in several decks.
  auto moved = Call<Res::DeckUpdateMemberApi>(ApiType::DeckUpdateMember, Req::DeckUpdateMemberApi{2, 21001, 3});
  ASSERT_EQ(moved.status, 200);
  EXPECT_EQ(moved.record->deck_id, 2);
  EXPECT_EQ(*moved.record->deck_members, (std::vector<std::optional<int32_t>>{std::nullopt, std::nullopt,
                                                                              std::nullopt, 21001, std::nullopt,
                                                                              std::nullopt}));
  // A nullopt card empties the slot. Slot 1 of deck 1 held 21001 until here, and the cases below
  // find it empty.
  auto emptied = Call<Res::DeckUpdateMemberApi>(ApiType::DeckUpdateMember, Req::DeckUpdateMemberApi{1, std::nullopt, 1});
  ASSERT_EQ(emptied.status, 200);
  EXPECT_EQ(Player().decks[0].members[1], std::nullopt);

  struct Case {
    Req::DeckUpdateMemberApi body;
    ErrorCode code;
  };
  // There are ten decks, so id 11 does not exist; indexes 6 and -1 lie outside 0 to 5 and share
  // the same error code. Card 31001 is not among the player's three. Card 11001 already stands in
  // slot 0 of deck 1, so slot 1 of the same deck is refused although it is empty.
  for (const Case& c : {Case{{11, 11001, 0}, ErrorCode::UnknownDeck}, Case{{1, 11001, 6}, ErrorCode::UnknownDeck},
                        Case{{1, 11001, -1}, ErrorCode::UnknownDeck}, Case{{1, 31001, 1}, ErrorCode::CardNotOwned},
                        Case{{1, 11001, 1}, ErrorCode::CardInAnotherSlot}}) {
    auto refused = Call<Res::DeckUpdateMemberApi>(ApiType::DeckUpdateMember, c.body);
    EXPECT_EQ(refused.status, 400) << c.body.deck_id << " " << c.body.member_index;
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->code, static_cast<int32_t>(c.code));
  }
  // The last case tried to put this card into slot 1; a refused update must not have taken it out
  // of slot 0.
  EXPECT_EQ(Player().decks[0].members[0], 11001);
}

TEST_F(GameServerTest, ResourceMetadataPointsAtTheArchiveOfTheLanguageServedHere) {
  for (const char* suffix : {"en", "ja"}) {
    auto metadata = Call<Res::ResourceMetadataApi>(ApiType::ResourceMetadata, Req::ResourceMetadataApi{suffix});
    ASSERT_EQ(metadata.status, 200);
    EXPECT_TRUE(metadata.record->updated);
    // Both languages carry the same stamp, the one that a login compares with the client's.
    EXPECT_EQ(metadata.record->updated_at, server->Data().masterDataUpdatedAt);
    const std::string archive =
        ReadFile(engine::testing::BinaryDir() / "fixtures" / ("masterdata_" + std::string(suffix) + ".zip"));
    ASSERT_FALSE(archive.empty());
    EXPECT_EQ(metadata.record->filesize, static_cast<int32_t>(archive.size()));
    ASSERT_TRUE(metadata.record->download_url);
    // Searching backwards from position 0 can match only at the start, so this tests that the
    // address begins with the asset base.
    EXPECT_EQ(metadata.record->download_url->rfind(server->AssetBase(), 0), 0u) << *metadata.record->download_url;
    const Fetched fetched = Fetch(*metadata.record->download_url);
    EXPECT_EQ(fetched.status, 200);
    EXPECT_EQ(fetched.body, archive);
  }
  // The suffix never becomes a path: anything but a language served is refused.
  for (const char* suffix : {"de", "../en", "en/../ja", ""}) {
    // The empty suffix is refused like an unknown language and does not fall back to a default
    // one.
    auto refused = Call<Res::ResourceMetadataApi>(ApiType::ResourceMetadata, Req::ResourceMetadataApi{suffix});
    EXPECT_EQ(refused.status, 400) << suffix;
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->code, static_cast<int32_t>(ErrorCode::UnknownLanguage));
  }
}

TEST_F(GameServerTest, BundlesAreServedAtTheClientsAddressesAndOnlyThose) {
  const auto& bundles = server->Data().bundles.values;
  ASSERT_FALSE(bundles.empty());
  // The first and last bundle stand for the whole list; if it holds just one, that one is fetched
  // twice.
  for (const auto& bundle : {bundles.front(), bundles.back()}) {
    const Fetched fetched = Fetch(UrlManager::AssetBundleUri(bundle.name, bundle.hash));
    EXPECT_EQ(fetched.status, 200) << bundle.name;
    EXPECT_EQ(fetched.body, ReadFile(engine::testing::BinaryDir() / "fixtures" / "bundles" / bundle.file));
    // The listed size is the number of bytes in the served body.
    EXPECT_EQ(static_cast<int64_t>(fetched.body.size()), bundle.size);
  }
  // The names are a real one with a wrong ending, a file that is not a bundle, and a path in which
  // %2f is an encoded slash, so that it decodes to ../bundles.json. Each has to end in 404.
  for (const std::string& name : {bundles.front().name + "-0000", std::string("bundles.json"), std::string("..%2fbundles.json")})
    EXPECT_EQ(Fetch(UrlManager::Asset() + name).status, 404) << name;
}

TEST_F(GameServerTest, TheNoticeSiteAnswersItsPagesWithoutLastModifiedUnlessSet) {
  // The second argument makes this a HEAD request, which carries the headers without the page.
  const Fetched page = Fetch(UrlManager::LocalizedNotice("en"), true);
  EXPECT_EQ(page.status, 200);
  EXPECT_FALSE(page.lastModified);
  EXPECT_EQ(Fetch(UrlManager::LocalizedTermsOfUse("en")).status, 200);

  // The date applies to the notice site as a whole: it is read back here from the page of another
  // language than the one fetched first.
  server->SetNoticeLastModified("Wed, 01 Jul 2026 09:00:00 GMT");
  EXPECT_EQ(Fetch(UrlManager::LocalizedNotice("ja"), true).lastModified, "Wed, 01 Jul 2026 09:00:00 GMT");
  // ClearFaults removes the date along with the faults, so the header is absent again rather than
  // empty.
  server->ClearFaults();
  EXPECT_FALSE(Fetch(UrlManager::LocalizedNotice("ja"), true).lastModified);
}

TEST_F(GameServerTest, OtherCallsAnswerTheirSampleAnswerAsItStandsAndChangeNothing) {
  Register();
  // This copy is taken before the call so that the state can be compared with it afterwards.
  const State before = server->CurrentState();
  // The answer is read as a plain JSON object instead of a typed record, so a field unknown to a
  // schema would still take part in the comparison.
  auto gachas = Call<engine::json::Value::Object>(ApiType::Gachas);
  ASSERT_EQ(gachas.status, 200);
  const std::string sample = ReadFile(engine::testing::SourceDir() / "fixtures" / "api" / "Gachas.json");
  auto expected = engine::json::Read<engine::json::Value::Object>(sample);
  ASSERT_TRUE(expected);
  const auto requests = server->Requests();
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(requests.back().kind, AnswerKind::Template);
  EXPECT_EQ(requests.back().call, ApiType::Gachas);

  // Parsed values are compared, so differences in white space between file and answer do not
  // matter.
  EXPECT_EQ(*gachas.record, *expected);
  EXPECT_EQ(engine::json::Write(server->CurrentState()), engine::json::Write(before));

  // A call without a sample answer is not implemented.
  auto cancel = Call<Res::Error>(ApiType::MigrationCancel);
  // The type argument plays no part here: for a status other than 200, Call reads the body as
  // Res::Error.
  EXPECT_EQ(cancel.status, 501);
  EXPECT_EQ(server->Requests().back().kind, AnswerKind::NotImplemented);
}

TEST(GameServerCatalogue, EverySampleAnswerIsNamedAfterACall) {
  for (const auto& entry : std::filesystem::directory_iterator(engine::testing::SourceDir() / "fixtures" / "api")) {
    // Error.json holds no answer of a call, so its name is not looked up.
    if (entry.path().extension() != ".json" || entry.path().stem() == "Error") continue;
    EXPECT_TRUE(ApiTypeNamed(entry.path().stem().string())) << entry.path();
  }
  // Each value from 0 to 69 has to come back from its own name. Two values sharing a name would
  // fail, since the name can lead back to only one of them.
  for (int32_t i = 0; i < 70; ++i) EXPECT_EQ(ApiTypeNamed(ApiTypeName(static_cast<ApiType>(i))), static_cast<ApiType>(i));
}

}  // namespace
}  // namespace Vantor::GameServer::testing
