/*
 * Drives the age input screen by tapping its widgets and checks its dropdowns, the way from the
 * gem shop button through a refused and an accepted answer into the shop, and cancelling. The
 * fixture pins the server clock before a screen opens, because the expected years depend on the
 * current one. Scripted answers are set by request type before the tap that leads to the request.
 * Taps are followed by a wait, so that later checks see a settled screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/testing/SceneShot.h"
#include "engine/testing/TestPaths.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "framework/SceneName.h"
#include "shop/AgeInputModel.h"
#include "shop/AgeInputView.h"
#include "shop/IapShopModel.h"
#include "shop/ShopTopModel.h"
#include "shop/ShopTopView.h"
#include "IapTestSupport.h"

namespace Vantor::testing {
namespace {

using engine::testing::UiDriver;

// 2026-06-15 12:00 UTC: the same year in every time zone.
constexpr int64_t kMid2026 = 1781524800;

class AgeInputTest : public IapFixture {
 protected:
  void SetUp() override {
    IapFixture::SetUp();
    // Set after the base set-up, so that this time is in force when a test opens its screen. With
    // the real date the last year in the list would move on.
    ServerTime::Instance().SetServerTime(kMid2026);
  }
  // Looks the view up at each call and keeps no pointer, as the screen comes and goes within a
  // test. Call it only while the age input is loaded.
  static AgeInputView& View() { return *UiDriver::Get("AgeInput/AgeInput").GetComponent<AgeInputView>(); }
  static std::vector<std::string> Options(const engine::Dropdown& dropdown) {
    std::vector<std::string> texts;
    for (const auto& option : dropdown.options) texts.push_back(option.text);
    return texts;
  }
  // Opens the hub and presses its gem shop button.
  void OpenShopFromHub() {
    OpenScreen<ShopTopModel>(SceneName::ShopTop);
    ui.Tap(UiDriver::Get("ShopTop/ShopTop").GetComponent<ShopTopView>()->OpenIapShopButton->gameObject());
  }
  void WaitForTop(const std::string& name) {
    // The name on top is not enough, since it can match while the scene change is still running.
    // The check for an empty stack comes first because back() needs an element.
    WaitFor([&] { return !Stack().empty() && Stack().back() == name && !Loader().IsTransitioning(); },
            "the scene " + name + " did not come on top");
    ui.WaitIdle();
  }
  // Opens a dropdown and picks the option reading text.
  void Pick(engine::Dropdown& dropdown, const std::string& text) {
    ui.Tap(dropdown.gameObject());
    ui.WaitIdle();
    for (auto* item : UiDriver::FindAll<engine::DropdownItem>(*dropdown.list())) {
      if (item->text->text != text) continue;
      // The list opens centred on the selected option: the test picks one in view.
      ui.Tap(item->gameObject());
      ui.WaitIdle();
      return;
    }
    // FAIL() returns from this helper only: the test is marked as failed but carries on in the
    // caller.
    FAIL() << "no option " << text;
  }
};

TEST_F(AgeInputTest, In2026TheYearsRunFrom1916To2026StartingOn2001AndTheSelectedItemIsRed) {
  OpenChildScreen<AgeInputModel>(SceneName::AgeInput);
  ui.WaitIdle();
  engine::Dropdown& years = *View()._yearDropdown;
  const auto texts = Options(years);
  // Both ends count: 2026 - 1916 + 1 = 111. It is an ASSERT because front() and back() below need
  // a filled list.
  ASSERT_EQ(texts.size(), 111u);
  EXPECT_EQ(texts.front(), "1916");
  EXPECT_EQ(texts.back(), "2026");
  EXPECT_EQ(View().SelectedBirthYear(), 2001);
  EXPECT_EQ(years.captionText->GetParsedText(), "2001");
  EXPECT_EQ(Options(*View()._monthDropdown),
            (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));
  EXPECT_EQ(View().SelectedBirthMonth(), 6);
  EXPECT_TRUE(ScreenLooksRight("AgeInput"));
  EXPECT_TRUE(ScreenLooksRight("AgeInput-1440x2560", 1440, 2560));

  ui.Tap(years.gameObject());
  ui.WaitIdle();
  ASSERT_TRUE(years.IsExpanded());
  // The counts keep the loop from passing on an empty list: 1 red and 110 black make up the 111
  // options.
  int red = 0, black = 0;
  for (auto* item : UiDriver::FindAll<engine::DropdownItem>(*years.list())) {
    const engine::Color colour = item->text->color;
    if (item->text->text == "2001") {
      EXPECT_EQ(colour, AgeInputView::SelectedItemColor);
      ++red;
    } else {
      EXPECT_EQ(colour, engine::Color(0, 0, 0, 1)) << item->text->text;
      ++black;
    }
  }
  EXPECT_EQ(red, 1);
  EXPECT_EQ(black, 110);
  EXPECT_TRUE(UiDriver::FindByText("2001", years.list())) << "the list opens on the selected year";
  // The open list: the options scrolled out of its view lie beyond the screen, clipped away, and
  // nothing else may be wrong.
  const engine::testing::SceneShot shot = engine::testing::DrawScene(1080, 1920);
  ASSERT_TRUE(engine::WritePngFile((engine::testing::BinaryDir() / "screens" / "AgeInput-years.png").string(), shot.image).ok());
  for (const auto& problem : shot.problems) {
    if (problem.kind == engine::testing::ShotProblem::Kind::PlaceholderSprite) continue;
    EXPECT_EQ(problem.kind, engine::testing::ShotProblem::Kind::OffScreen) << problem.object << ": " << problem.detail;
    EXPECT_NE(problem.object.find("YearDropdown/Template/Content/Item"), std::string::npos) << problem.object;
  }
}

TEST_F(AgeInputTest, WithoutBirthDataTheShopAsksForItAndThenOpensWithTheAnswersList) {
  // The null birth fields make the hub's button lead to the age input and not to the shop.
  Answer(ApiType::Purchases, 200, R"({"available_purchases":[{"id":1,"product_id":"vantor.gem.100","purchased_count":-1}],
                                      "monthly_billing":0,"birth_year":null,"birth_month":null})");
  // Meant for the first send. The 200 is set only after the failure popup is closed, so the second
  // send meets that one.
  Answer(ApiType::ProfileBirthMonth, 500, R"({"code":1})");
  OpenShopFromHub();
  WaitForTop(SceneName::AgeInput);
  EXPECT_EQ(Stack(), (std::vector<std::string>{SceneName::ShopTop, SceneName::AgeInput}));
  Pick(*View()._yearDropdown, "1999");
  Pick(*View()._monthDropdown, "8");
  EXPECT_EQ(View().SelectedBirthYear(), 1999);
  EXPECT_EQ(View().SelectedBirthMonth(), 8);

  // A refused send leaves the input open for another try.
  ui.Tap(View().SendAgeButton->gameObject());
  WaitFor([] { return !Popups().empty(); }, "no failure popup");
  ui.WaitIdle();
  ui.Tap(Popups()[0]->_okButton->gameObject());
  ui.WaitIdle();
  EXPECT_EQ(Stack().back(), SceneName::AgeInput);

  Answer(ApiType::ProfileBirthMonth, 200,
         R"({"available_purchases":[{"id":2,"product_id":"vantor.gem.550","purchased_count":-1},
                                    {"id":5,"product_id":"vantor.pack.starter","purchased_count":0}],
             "birth_year":1999,"birth_month":8})");
  ui.Tap(View().SendAgeButton->gameObject());
  WaitForTop(SceneName::IapShop);
  EXPECT_EQ(Stack(), (std::vector<std::string>{SceneName::ShopTop, SceneName::IapShop})) << "in the input's place";
  const auto sent = RequestsTo(ApiType::ProfileBirthMonth);
  // The refused send and the retry. Nothing is picked again in between, so the retry's body also
  // shows that the choice outlived the failure.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent.back().body, R"({"birth_year":1999,"birth_month":8})");
  auto& shop = *dynamic_cast<IapShopModel*>(SceneLoader::CurrentSceneModel());
  std::vector<std::string> ids;
  for (const auto& row : shop.AvailableProductList()) ids.push_back(row.ProductId);
  // The answer names the gem product first and the pack second, so this order is the shop's own.
  EXPECT_EQ(ids, (std::vector<std::string>{"vantor.pack.starter", "vantor.gem.550"})) << "the answer's list";
  // Still the one request from the hub: the shop took its list from the birth month answer and did
  // not ask again.
  EXPECT_EQ(RequestsTo(ApiType::Purchases).size(), 1u);
}

TEST_F(AgeInputTest, CancelGoesBackToTheScreenBelow) {
  OpenChildScreen<AgeInputModel>(SceneName::AgeInput);
  ui.WaitIdle();
  ui.Tap(View()._cancelButton->gameObject());
  ui.WaitForScene("Screen");
  EXPECT_EQ(Stack(), std::vector<std::string>{"Screen"});
  // Leaving by cancel must not send the preselected year and month.
  EXPECT_TRUE(RequestsTo(ApiType::ProfileBirthMonth).empty());
}

}  // namespace
}  // namespace Vantor::testing
