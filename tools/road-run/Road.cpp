/*
 * Plays the client in this process against the given server, from the title through a won battle
 * and out of it again, and logs what it taps and what the server answered. Boot must run before
 * anything waits or taps. Every wait comes down to WaitFor, which calls Frame until its condition
 * holds, so game time moves only when a step asks for it. A step that cannot go on throws
 * RoadError and ends the road. Findings that do not stop it gather in screenProblems_, exceptions_
 * and the server's request log, and RunAll returns them together.
 */
#include "tools/road-run/Road.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "app/Boot.h"
#include "battle/scene/BattleRewardListUi.h"
#include "battle/scene/BattleView.h"
#include "battle/scene/BattleWinUi.h"
#include "engine/core/App.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Scene.h"
#include "engine/testing/SceneShot.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/CommonPopup.h"
#include "framework/GlobalCanvas.h"
#include "framework/PopupBase.h"
#include "framework/SceneLoader.h"
#include "framework/SceneName.h"
#include "framework/ScreenBusyChecks.h"
#include "framework/SceneSwitchButtonUi.h"
#include "framework/SceneSwitchUi.h"
#include "home/HomeView.h"
#include "network/ApiInfo.h"
#include "player/UserData.h"
#include "scenario/ScenarioMessageController.h"
#include "scenario/ScenarioView.h"
#include "stages/BattleTopView.h"
#include "stages/StageSelectListCellBase.h"
#include "stages/StageSelectModel.h"
#include "stages/StageSelectView.h"
#include "title/EditUserNameView.h"
#include "title/Title.h"
#include "tutorial/AdditionalTutorialPopup.h"
#include "tutorial/TutorialGuideView.h"

namespace Vantor::Road {
namespace {

using engine::testing::UiDriver;

// Both the clock and the app get this fixed step, so 60 calls of Frame are one second of game time
// however long they take in real time.
constexpr double kFrame = 1.0 / 60.0;

// Looks through all loaded scenes, not just the top one, so it also finds the home lying under the
// tutorial's guide. Null means the scene is not loaded.
engine::Scene* SceneNamed(const std::string& name) {
  for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
    if (engine::SceneManager::GetSceneAt(i)->name() == name) return engine::SceneManager::GetSceneAt(i);
  return nullptr;
}

std::string TopScene() {
  engine::Scene* scene = SceneLoader::CurrentScene();
  return scene ? scene->name() : std::string("(none)");
}

std::string Loaded() {
  std::string out;
  for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
    out += (out.empty() ? "" : ", ") + engine::SceneManager::GetSceneAt(i)->name();
  return out;
}

// For a scene that must be there by now. Call it again after frames have run instead of keeping
// the reference, since the view goes with its scene.
template <class T>
T& ViewOf(const std::string& scene) {
  T* view = SceneLoader::GetRootComponent<T>(SceneNamed(scene));
  if (!view) throw RoadError("the scene " + scene + " has no view of the expected type");
  return *view;
}

// Turns an empty reference into a RoadError that names the control, so a changed screen fails with
// a readable message.
template <class T>
T& Need(const engine::Ref<T>& ref, const std::string& what) {
  if (!ref) throw RoadError("no " + what);
  return *ref;
}

// The object of a control the screen must have.
template <class T>
engine::GameObject& Button(const engine::Ref<T>& ref, const std::string& what) {
  return Need(ref, what).gameObject();
}

// The first active object of that name under root, root included, depth first.
engine::GameObject* Named(engine::GameObject& root, const std::string& name) {
  // Children of an inactive object are inactive in the hierarchy too, so the whole branch can be
  // left out.
  if (!root.activeInHierarchy()) return nullptr;
  if (root.name() == name) return &root;
  for (const auto& child : root.children())
    if (engine::GameObject* found = Named(*child, name)) return found;
  return nullptr;
}

// Callers answer the last popup of this list first.
std::vector<CommonPopup*> Popups() { return UiDriver::FindAll<CommonPopup>(); }

// The popups open, "title / body" each, for a failure message.
std::string PopupTexts() {
  std::string out;
  for (CommonPopup* popup : Popups())
    out += (out.empty() ? "" : "; ") + std::string("\"") + (popup->_titleText ? popup->_titleText->GetParsedText() : "") +
           "\" / \"" + (popup->_bodyText ? popup->_bodyText->GetParsedText() : "") + "\"";
  return out.empty() ? "none" : out;
}

// The server path of an API request, relative to the API's prefix.
std::string CallPath(const std::string& path) {
  const std::string prefix = "/api/";
  // rfind with position 0 tests only the start: "/api/stage/start" becomes "stage/start", and a
  // path without the prefix stays whole.
  return path.rfind(prefix, 0) == 0 ? path.substr(prefix.size()) : path;
}

}  // namespace

Road::Road(GameServer::Server& server, Options options)
    : server_(server), options_(std::move(options)), settings_(server.ClientSettings(Settings::Current())) {}

Road::~Road() { Shutdown(); }

// Can be called again on the same Road: the old client is shut down and a new one starts on the
// same data folder, which is how the second run finds the account saved by the first.
void Road::Boot() {
  Shutdown();
  engine::AppConfig config;
  config.persistentDataPath = options_.dataDir;
  config.clock = &clock_;
  config.headless = true;
  config.screenWidth = options_.width;
  config.screenHeight = options_.height;
  // Checked before app_ exists, so after this throw there is no client to shut down, and Frame
  // refuses to run.
  if (auto why = UnusableDataFolder(options_.dataDir)) throw RoadError("the data folder cannot be used: " + *why);
  app_ = std::make_unique<engine::App>(config);
  // The driver advances the client through Frame, so its gestures share the clock, the pause for
  // the server and the check that a client is running.
  ui_ = std::make_unique<UiDriver>([this] { Frame(); });
  testing::AddScreenBusyChecks(*ui_);
  Launch();
  if (options_.afterLaunch) options_.afterLaunch();
  // The sink holds the list's pointer and not this. It is set after Launch and afterLaunch, so a
  // sink set by either of them does not take its place.
  auto exceptions = exceptions_;
  engine::SetExceptionSink([exceptions](const std::string& what, const std::string& where) {
    exceptions->push_back(where + ": " + what);
  });
  ++boots_;
  Print("boot " + std::to_string(boots_));
}

// Does nothing without a client, so Boot, RunAll and the destructor can each call it. The driver
// goes first because its callback ticks the app.
void Road::Shutdown() {
  if (!app_) return;
  ui_.reset();
  app_.reset();
  engine::SceneRegistry::Clear();
  // Cleared only once the app is gone, so exceptions reported during its teardown still reach
  // exceptions_, which RunAll reads after shutting down.
  engine::SetExceptionSink(nullptr);
}

void Road::Frame() {
  if (!app_) throw RoadError("the client is not running");
  // The clock moves before the tick, so the app reads this frame's time while it updates.
  clock_.Advance(kFrame);
  app_->Tick(kFrame);
  // The server answers on its own threads; a frame gives it a moment.
  std::this_thread::sleep_for(std::chrono::microseconds(500));
}

// Tests the condition before the first frame, so one that already holds costs no time. The limit
// is real time because the server's threads work in real time. Each frame sleeps at least 0.5 ms,
// so a limit of 2 seconds allows at most about 4000 frames, or some 67 seconds of game time.
void Road::WaitFor(const std::function<bool()>& done, const std::string& what) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                           std::chrono::duration<double>(options_.waitSeconds));
  while (!done()) {
    if (Clock::now() >= deadline) {
      // Logs the outstanding requests first, so that the answers leading up to the failure stand
      // above it.
      PrintRequests();
      throw RoadError("waited in vain for " + what + "; top scene " + TopScene() + " (loaded: " + Loaded() +
                      "); busy: " + (ui_->Busy().empty() ? "nothing" : ui_->Busy()) + "; popups: " + PopupTexts());
    }
    Frame();
  }
}

// Busy returns a text saying what keeps the screen busy; empty means idle.
void Road::WaitIdle() {
  WaitFor([this] { return ui_->Busy().empty(); }, "the screen to be idle");
}

// Being loaded is not enough: the scene must be on top and idle. Requests are printed before the
// scene's line, so the log shows which calls led to it. Each call also takes a picture.
void Road::WaitForScene(const std::string& name) {
  WaitFor([&] { return TopScene() == name && ui_->Busy().empty(); }, "the scene " + name);
  PrintRequests();
  Print("scene " + name);
  Screenshot(name);
}

void Road::Screenshot(const std::string& scene) {
  if (options_.screenshotDir.empty()) return;
  std::string file = scene;
  // The first picture of a scene has its plain name, later ones a number: Home, Home-2, Home-3.
  // screenshots_ is kept across boots, so the second run does not overwrite pictures of the first.
  for (int n = 2; std::find(screenshots_.begin(), screenshots_.end(), file) != screenshots_.end(); ++n)
    file = scene + "-" + std::to_string(n);
  screenshots_.push_back(file);
  const auto png = std::filesystem::path(options_.screenshotDir) / (file + ".png");
  // The battle's field scrolls past the screen's edges, so parts of it are off screen by design.
  std::vector<engine::testing::ShotProblem::Kind> ignored;
  // Asks whether the battle is loaded, not what the picture is called, so BattleWin and
  // BattleRewards get the same allowance.
  if (SceneNamed(SceneName::Battle)) ignored.push_back(engine::testing::ShotProblem::Kind::OffScreen);
  const std::string problems = engine::testing::CheckScreen(png, options_.width, options_.height, ignored);
  // One entry per line of the report, each led by the picture's name. For "a\nb" the pieces are 0
  // to 1 and 2 to 3, then start is 4 and the loop ends. A line break at the very end adds no empty
  // entry.
  size_t start = 0;
  while (start < problems.size()) {
    size_t end = problems.find('\n', start);
    if (end == std::string::npos) end = problems.size();
    screenProblems_.push_back(file + ": " + problems.substr(start, end - start));
    start = end + 1;
  }
  Print("screenshot " + png.string() + (problems.empty() ? "" : " (problems)"));
}

// Prints before tapping, so that if the tap throws, the log's last line names it.
void Road::Tap(const engine::GameObject& target, const std::string& what) {
  Print("tap " + what);
  ui_->Tap(target);
}

void Road::TapOk(const std::string& what) {
  WaitFor([] { return !Popups().empty(); }, "a popup (" + what + ")");
  // Frames run here, so the popup list is fetched again below instead of being kept from the wait.
  WaitIdle();
  Tap(Button(Popups().back()->_okButton, "OK button on the popup"), what);
  WaitIdle();
}

// Pages through the open explanations until none is left and returns how many it went through.
// Zero is a normal result; CloseHomeChain uses it to tell whether anything was open.
int Road::CloseExplanations() {
  int closed = 0;
  for (int guard = 0; guard < 20; ++guard) {
    auto popups = UiDriver::FindAll<AdditionalTutorialPopup>();
    if (popups.empty()) break;
    engine::Ref<AdditionalTutorialPopup> popup(*popups.back());
    // The popup closes itself after its last page, so the reference is tested again after each
    // wait before its button is used. The limit of 20 keeps a popup that does not react from
    // holding the road forever.
    for (int page = 0; popup && page < 20; ++page) {
      WaitIdle();
      if (!popup) break;
      Tap(Button(popup->_nextButton, "next button on the explanation"), "explanation next");
    }
    WaitIdle();
    ++closed;
  }
  // The loop above also ends when its guard runs out, so the list is checked once more.
  if (!UiDriver::FindAll<AdditionalTutorialPopup>().empty()) throw RoadError("an explanation stays open");
  return closed;
}

void Road::Print(const std::string& line) {
  if (options_.print) options_.print(line);
}

// Prints what the server logged since the last call; printedRequests_ is the index of the first
// entry not yet printed.
void Road::PrintRequests() {
  const std::vector<GameServer::LoggedRequest> requests = server_.Requests();
  // A log shorter than the count has started afresh, so printing starts at its beginning.
  if (printedRequests_ > requests.size()) printedRequests_ = 0;
  // A run of bundle fetches with one status is one line.
  const std::string bundles = "/cdn/assets/";
  for (size_t i = printedRequests_; i < requests.size(); ++i) {
    const GameServer::LoggedRequest& r = requests[i];
    if (r.path.rfind(bundles, 0) == 0) {
      // Three fetches with 200 followed by one with 404 print "fetch 3 bundles 200" and "fetch 1
      // bundle 404". The loop's own step passes the last entry of the run, hence n - 1 below.
      size_t n = 1;
      while (i + n < requests.size() && requests[i + n].path.rfind(bundles, 0) == 0 && requests[i + n].status == r.status) ++n;
      Print("fetch " + std::to_string(n) + (n == 1 ? " bundle " : " bundles ") + std::to_string(r.status));
      i += n - 1;
      continue;
    }
    std::string line = (r.call ? "call " + CallPath(r.path) : "fetch " + r.method + " " + r.path) + " " +
                       std::to_string(r.status);
    // The kind of answer is added only when it is neither an ordinary call nor a file.
    if (r.kind != GameServer::AnswerKind::Call && r.kind != GameServer::AnswerKind::File)
      line += std::string(" (") + GameServer::AnswerKindName(r.kind) + ")";
    Print(line);
  }
  printedRequests_ = requests.size();
}

// Goes through the whole log, printed or not. Only 401, 501 and template answers count; another
// error status is not reported here.
std::vector<std::string> Road::BadAnswers() const {
  std::vector<std::string> out;
  for (const GameServer::LoggedRequest& r : server_.Requests()) {
    if (r.status == 401 || r.status == 501 || r.kind == GameServer::AnswerKind::Template)
      out.push_back(r.method + " " + r.path + " " + std::to_string(r.status) + " (" +
                    GameServer::AnswerKindName(r.kind) + ")");
  }
  return out;
}

void Road::OpenTitle() {
  Boot();
  // The title fades in from black; it takes a tap meanwhile, but a picture would show nothing.
  WaitFor(
      [] {
        // In the first frames the scene or its view may not exist yet, which counts as not ready.
        // A view without a fade image counts as faded in.
        engine::Scene* scene = SceneNamed(SceneName::Title);
        TitleView* view = scene ? SceneLoader::GetRootComponent<TitleView>(scene) : nullptr;
        return view && (!view->_fadeInImage || !view->_fadeInImage->gameObject().activeSelf());
      },
      "the title to fade in");
  WaitForScene(SceneName::Title);
}

std::string Road::TitleUserId() { return ViewOf<TitleView>(SceneName::Title)._userIdText->text; }

// Does not wait afterwards, because what follows differs: the terms on a first run, the home on a
// later one.
void Road::TapTitle() {
  Tap(Button(ViewOf<TitleView>(SceneName::Title)._transitionToNextButton, "title button"), "title");
}

// Expects exactly one terms popup as soon as the screen is idle, so it belongs directly after
// TapTitle.
void Road::AcceptTerms() {
  WaitIdle();
  auto terms = UiDriver::FindAll<TitleTermsOfUseConfirmPopup>();
  if (terms.size() != 1) throw RoadError("no terms popup after the tap");
  Tap(Button(terms[0]->_okButton, "terms OK"), "terms OK");
}

void Road::EnterName(const std::string& nickname) {
  WaitForScene(SceneName::EditUserName);
  // The account must already be registered when the name is asked for.
  if (!UserData::Instance().IsValidUser()) throw RoadError("the name entry opened without an account");
  auto& entry = ViewOf<EditUserNameView>(SceneName::EditUserName);
  Print("type " + nickname);
  ui_->Type(Button(entry._inputField, "name field"), nickname);
  Tap(Button(entry._submitButton, "name OK"), "name OK");
  TapOk("welcome OK");
}

// Taps once per row until the scenario's scene is unloaded.
void Road::PlayScenario() {
  WaitForScene(SceneName::Scenario);
  int rows = 0;
  while (SceneNamed(SceneName::Scenario)) {
    WaitFor(
        [] {
          engine::Scene* scene = SceneNamed(SceneName::Scenario);
          // The last tap closes the scene, so its absence ends the wait too; the lookup below then
          // leaves the loop.
          if (!scene) return true;
          ScenarioView* view = SceneLoader::GetRootComponent<ScenarioView>(scene);
          return view && view->IsShowingRow() && !view->IsPlayingSequence() && view->_messageController &&
                 view->_messageController->HasFinished();
        },
        "the scenario's row to be revealed");
    engine::Scene* scene = SceneNamed(SceneName::Scenario);
    if (!scene) break;
    if (++rows > 500) throw RoadError("the scenario does not end");
    // Goes past Tap so the log gets one line with the row count instead of one per row.
    ui_->Tap(Button(SceneLoader::GetRootComponent<ScenarioView>(scene)->_proceedButton, "scenario's proceed button"));
    WaitIdle();
  }
  Print("tap scenario (" + std::to_string(rows) + " rows)");
}

void Road::ConfirmDownload() {
  WaitForScene(SceneName::AssetDownload);
  TapOk("download OK");
}

void Road::SkipTutorialAtHome() {
  WaitForScene(SceneName::TutorialGuide);
  // The guide lies on top, but the home must already be loaded beneath it.
  if (!SceneNamed(SceneName::Home)) throw RoadError("the tutorial's guide opened over no home");
  auto& guide = ViewOf<TutorialGuideView>(SceneName::TutorialGuide);
  Tap(Button(guide.ShowSkipPopupButton, "guide's skip button"), "guide skip");
  WaitIdle();
  // Frames have run since the first tap, so the view is looked up again.
  Tap(Button(ViewOf<TutorialGuideView>(SceneName::TutorialGuide).SkipAllButton, "guide's skip-all button"), "guide skip all");
  WaitForHome();
  if (!UserData::Instance().TutorialData.IsTutorialCompleted) throw RoadError("the tutorial is not completed at home");
}

// WaitForScene would not do: the home can be on top and idle while its loading view still covers
// it. Here a missing loading view counts as not ready. Returns with the popups that greet the
// player closed.
void Road::WaitForHome() {
  WaitFor(
      [this] {
        HomeView* home = SceneLoader::GetRootComponent<HomeView>(SceneNamed(SceneName::Home));
        return TopScene() == SceneName::Home && home && home->_loadingView &&
               !home->_loadingView->gameObject().activeSelf() && ui_->Busy().empty();
      },
      "the home with its answer");
  PrintRequests();
  Print("scene Home");
  Screenshot(SceneName::Home);
  CloseHomeChain();
}

void Road::CloseHomeChain() {
  // The chain opens its popups one after another, each a few frames after the last closed.
  for (int guard = 0; guard < 10; ++guard) {
    // 30 frames are half a second of game time, enough for the next popup to show. Without them
    // the gap between two popups would pass for the end of the chain.
    for (int i = 0; i < 30; ++i) Frame();
    WaitIdle();
    if (CloseExplanations() > 0) continue;
    std::vector<CommonPopup*> popups = Popups();
    // WaitForHome has already pictured the home, so another is taken only if an earlier pass
    // closed something. Ten passes leave room for nine that close, as the last must find nothing.
    if (popups.empty()) {
      // The home as it stands once the chain is over.
      if (guard > 0) Screenshot(SceneName::Home);
      return;
    }
    CommonPopup& popup = *popups.back();
    for (const Shown& shown : ShownPopups()) Print("popup " + shown.title + " / " + shown.body);
    // The review's question is declined; a notice is confirmed.
    if (popup._cancelButton && popup._cancelButton->gameObject().activeInHierarchy())
      Tap(popup._cancelButton->gameObject(), "popup cancel");
    else
      Tap(Button(popup._okButton, "OK button on the popup"), "popup OK");
  }
  throw RoadError("the home's chain does not end; popups: " + PopupTexts());
}

std::vector<Road::Shown> Road::ShownPopups() {
  std::vector<Shown> out;
  for (CommonPopup* popup : Popups())
    out.push_back({popup->_titleText ? popup->_titleText->GetParsedText() : "",
                   popup->_bodyText ? popup->_bodyText->GetParsedText() : ""});
  return out;
}

// Leaves the popup open, so the caller can read it or answer it.
void Road::WaitForPopup() {
  WaitFor([] { return !Popups().empty(); }, "a popup");
  WaitIdle();
  PrintRequests();
  for (const Shown& popup : ShownPopups()) Print("popup " + popup.title + " / " + popup.body);
}

// Needs a data folder without an account. The steps follow the order in which the client opens its
// screens, and the client is still running at the home afterwards.
void Road::FirstRun(const std::string& nickname) {
  OpenTitle();
  if (!TitleUserId().empty()) throw RoadError("a fresh data folder's title shows an account: " + TitleUserId());
  TapTitle();
  AcceptTerms();
  // Registration and the archive, then the name entry.
  EnterName(nickname);
  PlayScenario();
  ConfirmDownload();
  SkipTutorialAtHome();
}

void Road::SecondBootToDeckSelect(int32_t stageId) {
  OpenTitle();
  const std::string shown = TitleUserId();
  Print("title shows " + shown);
  // With an OpenId of "abc" the title must read "UserID: abc". The test for an empty OpenId is
  // needed because a bare "UserID: " would otherwise match a missing account.
  if (shown != "UserID: " + UserData::Instance().OpenId || UserData::Instance().OpenId.empty())
    throw RoadError("the title shows '" + shown + "', not the saved account");
  TapTitle();
  WaitForHome();

  SceneSwitchUi* bar = GlobalCanvas::CurrentSceneSwitchUi();
  if (!bar) throw RoadError("the home shows no navigation bar");
  Tap(Button(bar->BattleTopButtonUi, "bar's battle button"), "bar battle");
  WaitForScene(SceneName::BattleTop);
  CloseExplanations();
  Tap(Button(ViewOf<BattleTopView>(SceneName::BattleTop).TransitionToStageSelectButton, "battle top's stage button"),
      "regular stages");
  WaitForScene(SceneName::StageSelect);
  CloseExplanations();

  auto& list = ViewOf<StageSelectView>(SceneName::StageSelect);
  const auto& stages = SceneLoader::GetRootComponent<StageSelectModel>(SceneNamed(SceneName::StageSelect))->StageDataList();
  StageSelectListCellBase* row = nullptr;
  // Only rows the scroller currently holds are searched and nothing scrolls, so the stage must be
  // among those shown on opening.
  for (engine::ScrollerCellView* cell : Need(list._stageScroller, "stage list").ActiveCellViews()) {
    auto* stageRow = dynamic_cast<StageSelectListCellBase*>(cell);
    // A negative index turns into a huge number here and fails the range test below.
    const auto index = static_cast<size_t>(cell->dataIndex);
    if (stageRow && index < stages.size() && stages[index].StageId == stageId) row = stageRow;
  }
  if (!row) throw RoadError("the stage list shows no row of stage " + std::to_string(stageId));
  Tap(Button(row->SelectButton, "stage row's button"), "stage " + std::to_string(stageId));
  WaitForScene(SceneName::DeckSelect);
  CloseExplanations();
}

// Finds the button by its object name; null if the deck screen is not loaded or the button is not
// active.
engine::GameObject* Road::DeckStartButton() {
  engine::Scene* scene = SceneNamed(SceneName::DeckSelect);
  if (!scene) return nullptr;
  for (engine::GameObject* root : scene->GetRootGameObjects())
    if (engine::GameObject* found = Named(*root, "BattleStartOrSkipButton")) return found;
  return nullptr;
}

// Expects the deck screen to be open and returns the bodies of the start and finish requests.
BattleResult Road::StartBattleAndWin() {
  BattleResult result;
  engine::GameObject* start = DeckStartButton();
  if (!start) throw RoadError("the deck screen has no start button");
  Tap(*start, "deck start");
  WaitForScene(SceneName::Battle);
  CloseExplanations();
  // The log may hold earlier battles, so the loop runs to its end and keeps the last start.
  for (const GameServer::LoggedRequest& r : server_.Requests())
    if (r.call == ApiType::StageStart) result.startBody = r.body;
  if (result.startBody.empty()) throw RoadError("the battle opened without a stage/start");

  const std::string autoButton = std::string(SceneName::Battle) + "/Canvas/MainUi/OptionUi/AutoButton";
  WaitFor([&] { return UiDriver::Find(autoButton) && ui_->Busy().empty(); }, "the battle's auto button");
  Tap(UiDriver::Get(autoButton), "auto");
  // The whole battle plays out within this one wait, so waitSeconds must cover it. A finish logged
  // with status 0 does not count yet.
  WaitFor(
      [&] {
        for (const GameServer::LoggedRequest& r : server_.Requests())
          if (r.call == ApiType::StageFinish && r.status != 0) return true;
        return false;
      },
      "the stage/finish of the battle");
  for (const GameServer::LoggedRequest& r : server_.Requests())
    if (r.call == ApiType::StageFinish) result.finishBody = r.body;
  PrintRequests();
  Print("finish " + result.finishBody);

  auto* view = UiDriver::Get(SceneName::Battle).GetComponent<BattleView>();
  if (!view || !view->WinUi) throw RoadError("the battle has no win screen");
  WaitFor(
      [&] {
        return view->WinUi->NextButton && view->WinUi->NextButton->gameObject().activeInHierarchy() &&
               ui_->Busy().empty();
      },
      "the win screen's Next");
  Screenshot("BattleWin");
  Tap(view->WinUi->NextButton->gameObject(), "next");
  // Then the rewards, with OK to leave.
  WaitFor(
      [&] {
        // The reward screen may not exist yet when the win screen closes, so each part is tested
        // on every frame.
        return view->RewardUi && view->RewardUi->OkButton &&
               view->RewardUi->OkButton->gameObject().activeInHierarchy() && ui_->Busy().empty();
      },
      "the rewards' OK");
  Screenshot("BattleRewards");
  Tap(view->RewardUi->OkButton->gameObject(), "rewards OK");
  WaitFor([] { return TopScene() != SceneName::Battle; }, "the battle to close");
  // Which scene follows is left open: the one now on top is waited for, printed and pictured.
  WaitForScene(TopScene());
  CloseExplanations();
  return result;
}

// Returns only if the road was walked to its end, since a failed step throws. The list then holds
// what went wrong on the way without stopping it; an empty one means a clean run.
std::vector<std::string> Road::RunAll(const std::string& nickname) {
  FirstRun(nickname);
  SecondBootToDeckSelect();
  StartBattleAndWin();
  Shutdown();
  std::vector<std::string> problems = BadAnswers();
  for (const std::string& p : screenProblems_) problems.push_back(p);
  for (const std::string& e : *exceptions_) problems.push_back("exception: " + e);
  if (problems.empty()) Print("road done");
  return problems;
}

}  // namespace Vantor::Road
