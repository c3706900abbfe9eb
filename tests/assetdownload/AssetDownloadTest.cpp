/*
 * Takes the asset download screen through its whole course against a local HTTP server, after two
 * checks of its pure calculations. A test that downloads registers the bundles with Serve, opens
 * the screen with a matching asset list and confirms the popup, and only then do requests go out.
 * A gated answer holds the download open while the progress bar or the character browser is
 * examined. Finished bundles are recorded in UserAssetBundleData, but its stamp is set only after
 * a download without failures, so a later visit asks for just the missing ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assetdownload/AssetDownloadModel.h"
#include "assetdownload/AssetDownloadView.h"
#include "assets/AssetUtil.h"
#include "assets/BundleTestSupport.h"
#include "assets/UserAssetBundleData.h"
#include "engine/testing/HttpTestServer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RecyclingScroller.h"
#include "engine/ui/RectTransform.h"
#include "framework/CommonPopup.h"
#include "framework/ScreenFixture.h"
#include "framework/SceneName.h"
#include "text/LocalizedString.h"
#include "util/Settings.h"

namespace Vantor {
namespace {

using engine::testing::AnswerGate;
using engine::testing::ScriptedResponse;
using Network::ApiResponseSchema::Definition::Asset;
using Network::ApiResponseSchema::Definition::AssetMetadata;

// Units are steps of 1024, with KB the smallest and GB the largest, so 0 bytes is still given in
// KB and 1024 GB stays in GB. The unit is chosen before rounding: 1048575 bytes is just under 1
// MB, so it is divided by 1024 and the 1023.999 is shown as 1024.00KB.
TEST(AssetDownloadSize, ShowsTheLargestUnitThatLeavesAtLeastOne) {
  struct Case {
    double bytes;
    std::string text;
  };
  for (const Case& c : std::vector<Case>{{0, "0.00KB"},
                                         {500, "0.49KB"},
                                         {1024, "1.00KB"},
                                         {1048575, "1024.00KB"},
                                         {1048576, "1.00MB"},
                                         {5000000, "4.77MB"},
                                         {1073741824, "1.00GB"},
                                         {1099511627776.0, "1024.00GB"}})
    EXPECT_EQ(AssetDownloadModel::CalcDisplayedSize(static_cast<float>(c.bytes)), c.text) << c.bytes;
}

TEST(AssetDownloadBrowser, PagesWidenOnScreensWiderThanSixteenToNine) {
  // The factor is the aspect ratio divided by 16:9 and never less than 1. Here 2160 / 1080 = 2,
  // and 2 / 1.7778 = 1.125.
  EXPECT_FLOAT_EQ(AssetDownloadCharacterScroller::CellWidthFactor(2160, 1080), 1.125f);
  EXPECT_FLOAT_EQ(AssetDownloadCharacterScroller::CellWidthFactor(1080, 1920), 1);
  EXPECT_FLOAT_EQ(AssetDownloadCharacterScroller::CellWidthFactor(1920, 1080), 1) << "16:9 itself is not above it";
  // A height of 0 is raised to 0.001, so the ratio is 1 / 0.001 = 1000 instead of a division by
  // zero.
  EXPECT_FLOAT_EQ(AssetDownloadCharacterScroller::CellWidthFactor(1, 0), 1000 / (16.0f / 9.0f)) << "height at least 0.001";
}

class AssetDownloadScreen : public testing::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    // Directs asset requests to the test server. Members are destroyed in reverse order of
    // declaration, so these settings end before the server they point to.
    scoped_.emplace(testing::WithAssetBase(server.BaseUrl()));
  }

  static std::string PathOf(const std::string& name, const std::string& hash) {
    return "/assets/android/" + name + "-" + hash;
  }
  // The asset list of bundles "<name>-h" of that many bytes each.
  static Asset AssetList(const std::vector<std::string>& names, int64_t size) {
    Asset asset;
    // The list is optional, so it is created even when there are no names: an empty list, not an
    // absent one.
    asset.values.emplace();
    for (const std::string& name : names) {
      AssetMetadata metadata;
      // The key is split at its hyphens into name and hash: char_pack-h-1 is the bundle char_pack
      // with hash h. The last part does not appear in the requested path, so the route made from
      // PathOf(name, "h") matches.
      metadata.key = name + "-h-1";
      metadata.size = size;
      asset.values->push_back(metadata);
    }
    asset.updated_at = 1767225600;
    return asset;
  }
  // The body really has this many bytes, whatever size the asset list claims. The returned gate is
  // null unless asked for, and a gated answer is held back until the gate is opened.
  std::shared_ptr<AnswerGate> Serve(const std::string& name, int64_t size, int status = 200, bool gated = false) {
    ScriptedResponse response =
        ScriptedResponse::Text(status, std::string(static_cast<size_t>(size), 'b'), "application/octet-stream");
    // Set before the route is registered, so that the response given to the server and the caller
    // share one gate.
    if (gated) response.gate = std::make_shared<AnswerGate>();
    server.Route("GET", PathOf(name, "h"), response);
    return response.gate;
  }
  AssetDownloadModel& Open(const Asset& asset) {
    // The asset list is captured by value, so the callback does not depend on the caller's
    // temporary. The bundles to fetch are worked out while the screen is being set up, from what
    // the player has by then.
    return OpenScreen<AssetDownloadModel>(SceneName::AssetDownload, [asset](AssetDownloadModel& model) {
      model.InitDownloadInfo(asset.updated_at, AssetUtil::CalcRequiredDownloadList(&asset));
    });
  }
  // Holds only while the download screen is the current scene, because the result of the cast is
  // used at once.
  static AssetDownloadView& View() { return *dynamic_cast<AssetDownloadView*>(SceneLoader::CurrentSceneView()); }
  static AssetDownloadCharacterScroller& Browser() { return *View()._characterScroller; }
  static CommonPopup& Popup() {
    auto popups = engine::testing::UiDriver::FindAll<CommonPopup>();
    // Throws unless there is exactly one popup, so that a leftover or doubled popup ends the test
    // instead of being tapped by chance.
    if (popups.size() != 1) throw engine::testing::UiDriverError("expected one popup, found " + std::to_string(popups.size()));
    return *popups.front();
  }
  void Confirm() {
    ui.WaitIdle();
    ui.Tap(Popup()._okButton->gameObject());
  }
  std::vector<std::string> RequestedPaths() const {
    std::vector<std::string> paths;
    for (const auto& request : server.Requests()) paths.push_back(request.path);
    return paths;
  }
  // The transfer takes real time, so this first steps against the real clock until the scene is
  // current, then lets the driver wait for it in the usual way.
  void WaitForSceneReal(const std::string& name) {
    ASSERT_TRUE(StepUntilReal([&] { return SceneLoader::CurrentScene() && SceneLoader::CurrentScene()->name() == name; }))
        << "no " << name;
    ui.WaitForScene(name);
  }

  engine::testing::HttpTestServer server;

 private:
  std::optional<ScopedSettings> scoped_;
};

TEST_F(AssetDownloadScreen, AsksWithTheTotalSizeThenDownloadsAndGoesHome) {
  Serve("char_pack", 3000000);
  Serve("voice_pack", 2000000);
  // The popup goes by the sizes in the list, twice 2500000, and not by the bodies served. 5000000
  // / 1048576 is 4.768, shown as 4.77MB.
  AssetDownloadModel& model = Open(AssetList({"char_pack", "voice_pack"}, 2500000));
  EXPECT_EQ(model.TotalSize(), 5000000);
  ui.WaitIdle();
  EXPECT_EQ(Popup()._bodyText->text, LocalizedString::ReplaceWithKey("ad_confirm_body", "size", "4.77MB"));
  EXPECT_EQ(Popup()._titleText->text, LocalizedString::Get("ad_confirm_title"));
  EXPECT_EQ(Popup()._okButtonText->text, LocalizedString::Get("ad_confirm_ok"));
  EXPECT_FALSE(Popup()._cancelButton->gameObject().activeSelf()) << "no way to decline";
  EXPECT_EQ(View()._progressText->text, LocalizedString::ReplaceWithKey("ad_progress", "progress_rate", "0.00"));
  EXPECT_EQ(server.RequestCount(), 0u) << "nothing before the player agrees";

  Confirm();
  WaitForSceneReal(SceneName::Home);
  // One request for each bundle, with none repeated.
  EXPECT_EQ(server.RequestCount(), 2u);
  EXPECT_TRUE(UserAssetBundleData::Instance().IsDownloaded("char_pack"));
  EXPECT_TRUE(UserAssetBundleData::Instance().IsDownloaded("voice_pack"));
  EXPECT_EQ(UserAssetBundleData::Instance().AssetUpdatedAt, 1767225600);
  // Home replaces the download screen and does not lie on top of it.
  EXPECT_EQ(Stack(), std::vector<std::string>{SceneName::Home});
}

TEST_F(AssetDownloadScreen, TheBarFollowsTheRateHeldToItsEnds) {
  // The download is never confirmed, so only the direct calls below move the bar.
  Serve("a", 1000, 200, true);
  Open(AssetList({"a"}, 1000));
  struct Case {
    float rate;
    std::string percent;
    float width;
  };
  const float full = View()._progressBar->rect().width;
  ASSERT_EQ(full, 900);
  // Rates outside 0 to 1 are held to the ends. The text is rounded to two decimals while the bar
  // is not: 0.123456 reads 12.35 but gives a width of 900 * 0.123456 = 111.11.
  for (const Case& c : std::vector<Case>{{-0.5f, "0.00", 0}, {0, "0.00", 0}, {0.123456f, "12.35", 900 * 0.1234560f},
                                         {0.5f, "50.00", 450}, {1, "100.00", 900}, {1.5f, "100.00", 900}}) {
    View().OnUpdateProgressRate(c.rate);
    EXPECT_EQ(View()._progressText->text, LocalizedString::ReplaceWithKey("ad_progress", "progress_rate", c.percent))
        << c.rate;
    EXPECT_NEAR(View()._progressBarMask->rect().width, c.width, 0.01f) << c.rate;
  }
}

TEST_F(AssetDownloadScreen, NothingToFetchCountsAgainstAThousandthOfAByte) {
  AssetDownloadModel& model = Open(AssetList({}, 0));
  EXPECT_EQ(model.TotalSize(), 0);
  ui.WaitIdle();
  EXPECT_EQ(Popup()._bodyText->text, LocalizedString::ReplaceWithKey("ad_confirm_body", "size", "0.00KB"));
  float reported = -1;
  // Takes the place of the screen's own callback, so the raw rate is seen before the view limits
  // it.
  model.OnUpdateProgress = [&](float rate) { reported = rate; };
  model.UpdateProgress(0);
  EXPECT_EQ(reported, 0);
  // With a total of 0 the divisor is 0.001, so one byte gives 1 / 0.001 = 1000. The model passes
  // that on as it is.
  model.UpdateProgress(1);
  EXPECT_FLOAT_EQ(reported, 1000);
  // The lambda refers to a local variable, so it is removed before the screen goes on.
  model.OnUpdateProgress = {};
  Confirm();
  ui.WaitForScene(SceneName::Home);
}

TEST_F(AssetDownloadScreen, SizesFromTheServerAreSummedWithoutOverflow) {
  AssetDownloadModel& model = Open(AssetList({}, 0));
  std::vector<DownloadAssetBundleInfo> list;
  // Two sizes of the largest int64 value would wrap round if simply added; the total stops at the
  // maximum instead.
  list.emplace_back("a-h-1", std::numeric_limits<int64_t>::max());
  list.emplace_back("b-h-1", std::numeric_limits<int64_t>::max());
  list.emplace_back("c-h-1", -5);
  model.InitDownloadInfo(1, list);
  EXPECT_EQ(model.TotalSize(), std::numeric_limits<int64_t>::max());
  // Leaves only the first entry and adds the negative one again, so that nothing has to be capped.
  // If -5 were counted, the total would now be 5 below the maximum.
  list.pop_back();
  list.pop_back();
  list.emplace_back("c-h-1", -5);
  model.InitDownloadInfo(1, list);
  EXPECT_EQ(model.TotalSize(), std::numeric_limits<int64_t>::max()) << "a negative size counts as nothing";
}

TEST_F(AssetDownloadScreen, AFailedBundleEndsAtTheTitleAndTheFetchedOnesAreNotAskedForAgain) {
  Serve("good_1", 100);
  Serve("good_2", 100);
  // "bad" is not served: 404.
  const Asset asset = AssetList({"good_1", "bad", "good_2"}, 100);
  Open(asset);
  Confirm();
  // The confirmation popup may still be open at first, so the wait looks for the error title and
  // not just for a popup.
  ASSERT_TRUE(StepUntilReal([] {
    auto popups = engine::testing::UiDriver::FindAll<CommonPopup>();
    return popups.size() == 1 && popups.front()->_titleText->text == LocalizedString::Get("ad_error_title");
  }));
  ui.WaitIdle();
  EXPECT_EQ(Popup()._bodyText->text, LocalizedString::Get("ad_error_body"));
  EXPECT_EQ(UserAssetBundleData::Instance().AssetUpdatedAt, 0) << "no stamp after a failure";
  ui.Tap(Popup()._okButton->gameObject());
  ui.WaitForScene(SceneName::Title);
  EXPECT_EQ(Stack(), std::vector<std::string>{SceneName::Title});

  // The same list now yields only the bundle that failed, since the fetched ones are already
  // recorded with the same hash.
  const std::vector<DownloadAssetBundleInfo> again = AssetUtil::CalcRequiredDownloadList(&asset);
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again[0].AssetBundleName, "bad");
  Serve("bad", 100);
  // Forgets the requests of the first visit, so that the paths compared below belong to the second
  // alone.
  server.ClearRequests();
  Open(asset);
  Confirm();
  WaitForSceneReal(SceneName::Home);
  EXPECT_EQ(RequestedPaths(), std::vector<std::string>{PathOf("bad", "h")});
  EXPECT_EQ(UserAssetBundleData::Instance().AssetUpdatedAt, 1767225600);
}

TEST_F(AssetDownloadScreen, NextDuringAScrollDoesNothing) {
  // The gate is never opened, so the download cannot finish and the browser stays on the screen
  // for the whole test.
  auto gate = Serve("a", 10, 200, true);
  Open(AssetList({"a"}, 10));
  Confirm();
  ui.WaitIdle();
  const int start = Browser().CurrentCharaDataIndex();
  ui.Tap(View()._nextButton->gameObject());
  // Past the middle, where the page shown counts as the next one already.
  ui.WaitUntil([start] { return Browser().CurrentCharaDataIndex() != start; }, "half the scroll");
  // The second tap only tests something if the scroll is still under way.
  ASSERT_TRUE(Browser()._scroller->IsTweening());
  ui.Tap(View()._nextButton->gameObject());
  ui.WaitUntil([] { return !Browser()._scroller->IsTweening(); }, "the scroll to end");
  EXPECT_EQ(Browser().CurrentCharaDataIndex(), (start + 1) % 5) << "one page on, not two";
  ui.Tap(View()._prevButton->gameObject());
  ui.WaitUntil([] { return !Browser()._scroller->IsTweening(); }, "the scroll to end");
  ui.Tap(View()._prevButton->gameObject());
  ui.WaitUntil([] { return !Browser()._scroller->IsTweening(); }, "the scroll to end");
  // There are five pages in a ring. From start + 1, two steps back give start - 1, written as
  // start + 4 to stay positive: with start 0 that is page 4.
  EXPECT_EQ(Browser().CurrentCharaDataIndex(), (start + 4) % 5) << "round past the first page";
}

TEST_F(AssetDownloadScreen, EachPageShowsItsCharacter) {
  auto gate = Serve("a", 10, 200, true);
  Open(AssetList({"a"}, 10));
  Confirm();
  ui.WaitIdle();
  // Five steps of one page each visit every character once, whichever page comes first.
  for (int step = 0; step < 5; ++step) {
    const int index = Browser().CurrentCharaDataIndex();
    const std::string id = std::to_string(AssetDownloadCharacterScroller::CharaIdList[static_cast<size_t>(index)]);
    AssetDownloadCharacterCell* shown = nullptr;
    // Neighbouring cells can be active as well, so the cell is picked by the index of the current
    // page.
    for (engine::ScrollerCellView* view : Browser()._scroller->ActiveCellViews())
      if (view->dataIndex == index) shown = dynamic_cast<AssetDownloadCharacterCell*>(view);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->_nameText->text, LocalizedString::Get("ad_chara_" + id));
    EXPECT_EQ(shown->_cvText->text, LocalizedString::Get("ad_cv_" + id));
    EXPECT_EQ(shown->_descText->text, LocalizedString::Get("ad_desc_" + id));
    ASSERT_TRUE(shown->_charaImage->sprite);
    EXPECT_EQ(shown->_charaImage->sprite->name, "asset_download_chara_" + id);
    ui.Tap(View()._nextButton->gameObject());
    ui.WaitUntil([] { return !Browser()._scroller->IsTweening(); }, "the scroll to end");
  }
}

TEST_F(AssetDownloadScreen, ADragComesToRestOnTheNextPageItsWayOrBack) {
  auto gate = Serve("a", 10, 200, true);
  Open(AssetList({"a"}, 10));
  Confirm();
  ui.WaitIdle();
  const engine::Vector2 centre = engine::testing::UiDriver::CenterOf(Browser().gameObject());
  const int start = Browser().CurrentCharaDataIndex();
  ui.Drag(centre, centre + engine::Vector2{-300, 0}, 6);
  // Waits for the drag's own scrolling and for the tween to a page, since the page is settled only
  // when both have ended.
  ui.WaitUntil([] { return !Browser()._scroller->IsTweening() && !Browser()._scroller->IsScrolling(); }, "rest");
  EXPECT_EQ(Browser().CurrentCharaDataIndex(), (start + 1) % 5) << "a drag to the left shows the next page";
  ui.Drag(centre, centre + engine::Vector2{300, 0}, 6);
  ui.WaitUntil([] { return !Browser()._scroller->IsTweening() && !Browser()._scroller->IsScrolling(); }, "rest");
  EXPECT_EQ(Browser().CurrentCharaDataIndex(), start) << "and to the right the one before";
  const float position = Browser()._scroller->ScrollPosition();
  // Pages lie one cell width plus the spacing apart, so at rest the position is a multiple of that
  // sum and the remainder is close to 0.
  EXPECT_NEAR(std::fmod(position, Browser().CellViewSize() + Browser()._scroller->spacing), 0, 0.5f)
      << "resting on a page";
}

TEST_F(AssetDownloadScreen, OnAWideScreenThePagesAreWider) {
  // The size is set before the screen opens, so the pages are laid out for it from the start. The
  // factor for 2:1 is 1.125, which makes a page 1080 * 1.125 = 1215 wide.
  app().SetScreenSize(2160, 1080);
  Open(AssetList({"a"}, 10));
  const float template_ = Browser()._cellTemplate->transform().rect().width;
  EXPECT_FLOAT_EQ(template_, 1080 * 1.125f);
  EXPECT_FLOAT_EQ(Browser().CellViewSize(), template_);
  for (engine::ScrollerCellView* view : Browser()._scroller->ActiveCellViews())
    EXPECT_FLOAT_EQ(view->transform().rect().width, template_);
}

TEST_F(AssetDownloadScreen, MidDownloadTheScreenLooksRight) {
  Serve("first", 1000);
  // The first bundle arrives and the second is held back, which stops the progress at a known
  // point: 1000 of 2000 bytes, so 50.00 percent and 450 of the bar's 900.
  auto gate = Serve("second", 1000, 200, true);
  Open(AssetList({"first", "second"}, 1000));
  Confirm();
  // The record of the first bundle is the sign that its half of the progress is in.
  ASSERT_TRUE(StepUntilReal([] { return UserAssetBundleData::Instance().IsDownloaded("first"); }));
  ui.WaitIdle();
  EXPECT_EQ(View()._progressText->text, LocalizedString::ReplaceWithKey("ad_progress", "progress_rate", "50.00"));
  EXPECT_NEAR(View()._progressBarMask->rect().width, 450, 0.01f);
  EXPECT_TRUE(ScreenLooksRight("AssetDownload"));
  EXPECT_TRUE(ScreenLooksRight("AssetDownload_1440x2560", 1440, 2560));
  // Lets the held answer through, so the download ends as usual and the screen moves on to Home.
  gate->Open();
  WaitForSceneReal(SceneName::Home);
}

}  // namespace
}  // namespace Vantor
