// The renderer's pure half and its drawing. Each benchmark reports "of_goal": its time per
// frame divided by its goal (at most 1 meets it).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "assets/EncryptedAssetBundle.h"
#include "assets/UserAssetBundleData.h"
#include "battle/root/HeadlessBattleView.h"
#include "battle/scene/BattleScene.h"
#include "bench/BenchPaths.h"
#include "data/MasterData.h"
#include "engine/assets/AssetBundleWriter.h"
#include "engine/core/Random.h"
#include "engine/skeleton/SkeletonData.h"
#include "framework/SceneName.h"
#include "tools/battle-run/BattleRun.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/json/Json.h"
#include "engine/json/Value.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

// Simulated seconds handed to each Tick. The set-up frames advance the scene by this much however
// long they really take.
constexpr double kFrame = 1.0 / 60.0;

// Runs one App with a single scene registered as "Bench" for the length of a benchmark. The scene
// is loaded by the time the constructor returns, so a benchmark can build draw lists at once
// without ticking further. Nothing moves the scene afterwards, which keeps every measured frame
// the same.
class Engine {
 public:
  explicit Engine(SceneRegistry::Builder build) {
    // mkdtemp writes the chosen name over the six X characters in place, so it needs a writable
    // string and not a literal.
    std::string tmpl = (std::filesystem::temp_directory_path() / "vantor-bench-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
    AppConfig config;
    config.persistentDataPath = path_;
    app_ = std::make_unique<App>(config);
    SceneRegistry::Register("Bench", std::move(build));
    SceneManager::LoadSceneAsync("Bench").Forget();
    // The load is started without being awaited. These ticks are what carry it forward before the
    // constructor returns.
    for (int i = 0; i < 3; ++i) app_->Tick(kFrame);
  }
  ~Engine() {
    // The App is destroyed by hand because members would otherwise go only after this body, when
    // its scene builders and its folder are already gone.
    app_.reset();
    SceneRegistry::Clear();
    // The error_code overload reports a failed removal through ec instead of throwing, which a
    // destructor must not do.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }

 private:
  std::string path_;
  std::unique_ptr<App> app_;
};

// Times the whole loop with its own clock, because the counter needs the mean seconds per frame
// inside the benchmark. With a goal of 0.3 ms, 1000 frames in 0.15 s give 0.15 ms each and an
// "of_goal" of 0.5. Set-up belongs before the call, as everything inside frame counts.
template <class F>
void RunFrames(benchmark::State& state, double goalSeconds, F&& frame) {
  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) frame();
  std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  if (state.iterations() > 0) state.counters["of_goal"] = spent.count() / state.iterations() / goalSeconds;
}

// Cuts cell index out of an atlas of 8 x 8 cells, each 32 pixels wide and high. The column is
// index % 8 and the row index / 8, so cell 13 starts at (160, 32). An index from 0 to 63 stays
// inside the 256 x 256 picture. Each call makes a new Sprite, but all of them share the one
// Picture.
SpritePtr AtlasSprite(const PicturePtr& picture, int index) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = "cell_" + std::to_string(index);
  sprite->size = {32, 32};
  sprite->picture = picture;
  sprite->textureRect = {static_cast<float>(index % 8 * 32), static_cast<float>(index / 8 * 32), 32, 32};
  return sprite;
}

// A full screen of 50 panels (5 x 10) of 100 images each: every panel under a canvas group,
// every second one clipped to its rectangle; half the images sliced sprites of one atlas,
// half plain colours. Everything lies on the screen.
void BuildImages(Scene& scene) {
  Bitmap atlas(256, 256);
  // Alpha is set to 180 along with the colours, so the sprites are partly transparent.
  for (auto& b : atlas.rgba) b = 180;
  auto picture = std::make_shared<const Picture>("atlas", *EncodePng(atlas), 256, 256);
  auto& root = GameObject::CreateIn(scene, "Canvas");
  root.AddComponent<Canvas>();
  root.AddComponent<CanvasScaler>();
  for (int p = 0; p < 50; ++p) {
    auto& panel = GameObject::Create("Panel", &root);
    panel.transform().sizeDelta = {210, 190};
    // Panel positions step 216 across and 192 down from the top left, which divides 1080 x 1920
    // evenly into 5 x 10 cells. Panel 7 is in column 2 of row 1, at (0, 672). The panels are
    // slightly smaller than their cells, so they don't overlap.
    panel.transform().anchoredPosition = {-432.0f + (p % 5) * 216, 864.0f - (p / 5) * 192};
    panel.AddComponent<CanvasGroup>().alpha = 0.9f;
    if (p % 2) panel.AddComponent<RectMask2D>();
    for (int i = 0; i < 100; ++i) {
      auto& child = GameObject::Create("Image", &panel);
      child.transform().sizeDelta = {19, 17};
      // The 10 x 10 grid steps by 21 and 19, two more than an image's size, so neighbours don't
      // touch. Image 37 is in column 7 of row 3, at (52, -28). The grid fits within the panel's
      // 210 x 190, so the mask on odd panels costs clipping work without hiding an image.
      child.transform().anchoredPosition = {-95.0f + (i % 10) * 21, -85.0f + (i / 10) * 19};
      auto& image = child.AddComponent<Image>();
      // Sprites and plain colours alternate from child to child, so the builder meets a different
      // kind of image at each step. The index stays below 100, which keeps both i and 255 - i
      // within a byte.
      if (i % 2) {
        image.sprite = AtlasSprite(picture, i % 64);
      } else {
        image.color = Color::FromBytes(i, 255 - i, 128);
      }
    }
  }
}

void BM_DrawListImages(benchmark::State& state) {
  Engine engine(BuildImages);
  DrawListBuilder builder(&TextEngine::Shared());
  // This untimed build takes the work that only a first build has to do, so the loop measures a
  // builder that is already warm.
  const DrawList& first = builder.Build(1080, 1920);
  // 50 panels of 100 images with at least four vertices each make 20000. A smaller count means
  // images were dropped, and the time would then flatter the builder.
  if (first.VertexCount() < 5000 * 4) state.SkipWithError("not every image is drawn");
  // The goal is 0.3 ms a frame. Only building the list is timed; nothing is drawn. DoNotOptimize
  // uses the count so that the compiler can't discard the build.
  RunFrames(state, 0.3e-3, [&] { benchmark::DoNotOptimize(builder.Build(1080, 1920).VertexCount()); });
  state.counters["batches"] = static_cast<double>(builder.Build(1080, 1920).BatchCount());
}
BENCHMARK(BM_DrawListImages)->Unit(benchmark::kMicrosecond);

// 200 labels of the game's own texts, English and Japanese, in a 4 x 50 grid.
std::vector<std::string> SampleTexts() {
  // A file that doesn't parse to an object is passed over rather than treated as an error, so the
  // result can be empty. BuildLabels has a fallback for that case.
  std::vector<std::string> out;
  for (const char* file : {"text_essentials_ja.json", "text_essentials_en.json"}) {
    std::ifstream in(bench::SourceDir() / "resources/Data" / file);
    std::ostringstream text;
    text << in.rdbuf();
    auto value = json::Read<json::Value>(text.str());
    if (!value || !value->IsObject()) continue;
    // Strings are taken from exactly the second level: {"a": {"b": "text"}} yields "text". A
    // string directly under the root, or one nested deeper, is left out.
    for (const auto& [key, v] : value->AsObject()) {
      if (!v.IsObject()) continue;
      for (const auto& [k, t] : v.AsObject())
        if (t.IsString()) out.push_back(t.AsString());
    }
  }
  return out;
}

void BuildLabels(Scene& scene) {
  // Static, so the files are read and parsed once although the scene is built anew for each run of
  // each label benchmark.
  static const std::vector<std::string> texts = SampleTexts();
  auto& root = GameObject::CreateIn(scene, "Canvas");
  root.AddComponent<Canvas>();
  root.AddComponent<CanvasScaler>();
  for (int i = 0; i < 200; ++i) {
    auto& child = GameObject::Create("Label", &root);
    child.transform().sizeDelta = {260, 36};
    // Steps of 270 and 38 leave a small gap around labels of 260 x 36. Label 6 is in column 2 of
    // row 1, at (135, 902), and the last row is at -922, still on a screen 1920 high.
    child.transform().anchoredPosition = {-405.0f + (i % 4) * 270, 940.0f - (i / 4) * 38};
    auto& label = child.AddComponent<Label>();
    label.fontSize = 22;
    // The texts repeat from the start when there are fewer than 200. The empty case is tested
    // first because the remainder would divide by zero.
    label.text = texts.empty() ? "text " + std::to_string(i) : texts[static_cast<std::size_t>(i) % texts.size()];
  }
}

// Measures a frame in which every label has to be laid out but its glyphs are already there. The
// glyphs belong to the shared TextEngine, while the layouts belong to the builder, so a throwaway
// builder prepares the first without sparing the second.
void BM_DrawListLabelsFirstFrame(benchmark::State& state) {
  Engine engine(BuildLabels);
  DrawListBuilder(&TextEngine::Shared()).Build(1080, 1920);  // the glyphs are drawn once for the process
  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    // A new builder for each iteration has no earlier layouts to reuse. Its construction and
    // destruction are part of the measured time.
    DrawListBuilder builder(&TextEngine::Shared());
    benchmark::DoNotOptimize(builder.Build(1080, 1920).VertexCount());
    // If fewer than 200 labels were laid out, the frame was not a first frame and its time would
    // mean something else.
    if (builder.labelsLaidOut() != 200) state.SkipWithError("not every label was laid out");
  }
  std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  if (state.iterations() > 0) state.counters["ms_per_frame"] = spent.count() * 1e3 / state.iterations();
}
BENCHMARK(BM_DrawListLabelsFirstFrame)->Unit(benchmark::kMicrosecond);

// The counterpart of the first-frame benchmark: one builder is kept, so after the untimed build
// every label can come from what it remembers. The goal of 0.05 ms holds only for that reuse.
void BM_DrawListLabelsUnchanged(benchmark::State& state) {
  Engine engine(BuildLabels);
  DrawListBuilder builder(&TextEngine::Shared());
  builder.Build(1080, 1920);
  RunFrames(state, 0.05e-3, [&] { benchmark::DoNotOptimize(builder.Build(1080, 1920).VertexCount()); });
  // Zero is possible here only because the count covers the latest build: the untimed first one
  // did lay labels out.
  if (builder.labelsLaidOut() != 0) state.SkipWithError("a label was laid out again");
  state.counters["vertices"] = static_cast<double>(builder.Build(1080, 1920).VertexCount());
  state.counters["batches"] = static_cast<double>(builder.Build(1080, 1920).BatchCount());
}
BENCHMARK(BM_DrawListLabelsUnchanged)->Unit(benchmark::kMicrosecond);

// Drawing offscreen at 1080 x 1920: 2000 textured quads of 64 x 64 pixels through our draw
// list, against SDL copying the same texture to the same places by itself.
constexpr int kQuads = 2000;

// Fills a draw list by hand, so the drawing can be timed without the builder or a scene. All quads
// go into one layer and one batch with one texture, which makes it a single run of 12000 indices.
DrawList QuadList(const PicturePtr& picture) {
  DrawList list;
  list.width = 1080;
  list.height = 1920;
  list.layerCount = 1;
  list.layers.resize(1);
  DrawLayer& layer = list.layers[0];
  DrawBatch batch;
  // The batch refers to the picture by raw pointer. The shared pointer added to list.pictures
  // keeps that picture alive as long as the list.
  batch.texture = {DrawTexture::Kind::Picture, picture.get(), 0};
  batch.picture = 0;
  list.pictures.push_back(picture);
  for (int i = 0; i < kQuads; ++i) {
    // The remainders are 1080 - 64 and 1920 - 64, so each quad lies wholly on the screen. Quad 30
    // goes to x = 1110 % 1016 = 94 and y = 1590. BM_PlainSdlCopy uses the same formula, and the
    // two must stay equal for the comparison to hold.
    const float x = static_cast<float>(i * 37 % 1016), y = static_cast<float>(i * 53 % 1856);
    // Taken before the four corners are added, so it is the index of the first one. For quad 2 it
    // is 8, and the triangles are 8, 9, 10 and 8, 10, 11, sharing the diagonal.
    const int base = static_cast<int>(layer.vertices.size());
    layer.vertices.push_back({x, y, 255, 255, 255, 255, 0, 0});
    layer.vertices.push_back({x + 64, y, 255, 255, 255, 255, 1, 0});
    layer.vertices.push_back({x + 64, y + 64, 255, 255, 255, 255, 1, 1});
    layer.vertices.push_back({x, y + 64, 255, 255, 255, 255, 0, 1});
    layer.indices.insert(layer.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  // Set only after the loop, when all indices exist; the batch is copied into the layer on the
  // next line, so a later change to it would be lost.
  batch.indexCount = static_cast<int>(layer.indices.size());
  layer.batches.push_back(batch);
  return list;
}

// Opaque pixels whose red value is the pixel number cut to a byte: pixel 300 gets 44. With 64
// pixels to a row, the pattern repeats every four rows. Both sides of the SDL comparisons use this
// image.
Bitmap QuadPixels() {
  Bitmap pixels(64, 64);
  for (int i = 0; i < 64 * 64; ++i) {
    pixels.rgba[static_cast<std::size_t>(i) * 4 + 0] = static_cast<uint8_t>(i);
    pixels.rgba[static_cast<std::size_t>(i) * 4 + 3] = 255;
  }
  return pixels;
}

void BM_OffscreenTexturedQuads(benchmark::State& state) {
  auto picture = std::make_shared<const Picture>("quad", *EncodePng(QuadPixels()), 64, 64);
  const DrawList list = QuadList(picture);
  // No text engine is passed, as the list holds nothing but quads of one picture.
  OffscreenRenderer renderer(1080, 1920, nullptr);
  // One untimed drawing comes first, so that preparing the texture for its first use doesn't count
  // towards the frames.
  renderer.CaptureList(list);
  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) renderer.renderer().Draw(list);
  std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  if (state.iterations() > 0) state.counters["ms_per_frame"] = spent.count() * 1e3 / state.iterations();
}
BENCHMARK(BM_OffscreenTexturedQuads)->Unit(benchmark::kMillisecond);

void BM_PlainSdlCopy(benchmark::State& state) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGBA32);
  // The software renderer draws into the surface's memory on the CPU, so the baseline needs no
  // window and no graphics card.
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  Bitmap pixels = QuadPixels();
  SDL_Texture* texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 64, 64);
  // Blending is requested although the pixels are opaque, so the baseline asks for more than a
  // bare memory copy.
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  // The pitch is the byte length of one row: 64 pixels of 4 bytes, 256 in all.
  SDL_UpdateTexture(texture, nullptr, pixels.rgba.data(), 64 * 4);
  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    for (int i = 0; i < kQuads; ++i) {
      SDL_Rect to{i * 37 % 1016, i * 53 % 1856, 64, 64};
      SDL_RenderCopy(sdl, texture, nullptr, &to);
    }
  }
  std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  if (state.iterations() > 0) state.counters["ms_per_frame"] = spent.count() * 1e3 / state.iterations();
  // The texture belongs to the renderer and the renderer draws into the surface, so they are
  // released in that order.
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_PlainSdlCopy)->Unit(benchmark::kMillisecond);

// The sample game's battle of stage 1000 in the real "Battle" scene, 20 seconds in with its
// first cards played, drawn offscreen at 1080 x 1920 (draw list and drawing, every frame),
// against SDL copying a 64 x 64 texture over as many pixels as the battle's textured triangles
// cover, without our code in the way.
std::string SkeletonJson(const SkeletonData& data) {
  json::Value::Object bounds{{"x", json::Value(data.bounds().x)}, {"y", json::Value(data.bounds().y)},
                      {"width", json::Value(data.bounds().width)}, {"height", json::Value(data.bounds().height)}};
  json::Value::Array animations;
  for (const auto& animation : data.animations()) {
    // Declared inside the loop so that each animation starts with an empty list; the previous one
    // was moved into its animation's object.
    json::Value::Array events;
    for (const auto& event : animation.events)
      events.push_back(json::Value(json::Value::Object{{"name", json::Value(event.name)}, {"time", json::Value(event.time)}}));
    animations.push_back(json::Value(json::Value::Object{{"name", json::Value(animation.name)},
                                                  {"duration", json::Value(animation.duration)},
                                                  {"events", json::Value(std::move(events))}}));
  }
  return json::Write(json::Value(json::Value::Object{{"name", json::Value(data.name())},
                                              {"bounds", json::Value(std::move(bounds))},
                                              {"animations", json::Value(std::move(animations))}}));
}

// Every unit's skeleton, as the battle tests install them: the headless runner's one unit.
bool InstallUnitSkeletons() {
  // Reads the unit ids from the master data, which therefore has to be loaded beforehand. For each
  // id the same skeleton is wrapped in a bundle, packed into the encrypted outer form, written to
  // its file and registered as downloaded. The first failure returns false and leaves the bundles
  // written so far in place.
  const std::string skeleton = SkeletonJson(*Vantor::HeadlessBattleView::UnitSkeleton());
  std::vector<int32_t> ids;
  auto& data = Vantor::MasterData::Instance();
  for (const auto& card : data.CharacterCard()->Array()) ids.push_back(card.spine_id);
  for (const auto& enemy : data.BattleEnemy()->Array()) ids.push_back(enemy.spine_id);
  for (const auto& special : data.BattleSpecialUnit()->Array()) ids.push_back(special.spine_id);
  // An id that occurs more than once just writes its file and registers its name again.
  for (int32_t id : ids) {
    // The one name serves as asset, bundle and file key, so the three can't drift apart. Id 12
    // gives "spine_sd_12".
    const std::string name = "spine_sd_" + std::to_string(id);
    AssetBundleWriter inner(name);
    if (!inner.AddSkeleton(name, skeleton)) return false;
    auto innerBytes = inner.Finish();
    if (!innerBytes) return false;
    auto outer = Vantor::EncryptedAssetBundle::Pack(name, *innerBytes);
    auto path = Vantor::UserAssetBundleData::GetAssetBundleFilePath(name, "h");
    if (!outer || !path) return false;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the bundle is registered.
    std::ofstream(*path, std::ios::binary).write(reinterpret_cast<const char*>(outer->data()),
                                                 static_cast<std::streamsize>(outer->size()));
    Vantor::UserAssetBundleData::Instance().AddDownloadedAssetBundle(name, "h");
  }
  return true;
}

// Brings a scripted battle to a fixed moment. The constructor stops at the first failure and
// leaves the reason in error, so callers must check that before using anything else. Members are
// destroyed in reverse order, which lets the battle go before the game it was made from.
struct MidFight {
  Vantor::BattleRun::Options options;
  std::unique_ptr<Vantor::BattleRun::SampleGame> game;
  std::unique_ptr<Vantor::BattleRun::ScriptedBattle> battle;
  std::string error;

  MidFight() {
    options.stageId = 1000;
    options.seed = 7;
    options.inputs = *Vantor::BattleRun::ParseInputs("30 card 0\n90 fuel\n150 card 1\n240 card 2\n330 card 3\n480 card 4\n600 card 5\n");
    game = std::make_unique<Vantor::BattleRun::SampleGame>(options);
    if (!game->Error().empty()) {
      error = game->Error();
      return;
    }
    // The scene builder and the skeleton bundles are put in place before the battle is created.
    // The bundles also need the game made above, since their ids come from its master data.
    SceneRegistry::Register(Vantor::SceneName::Battle, Vantor::BuildBattleScene);
    if (!InstallUnitSkeletons()) {
      error = "the unit skeletons could not be installed";
      return;
    }
    // Seeding immediately before the battle makes its random numbers independent of how many the
    // set-up used.
    Random::InitState(options.seed);
    battle = std::make_unique<Vantor::BattleRun::ScriptedBattle>(*game, options);
    if (!battle->Battle()) {
      error = "the battle did not start";
      return;
    }
    // 1200 steps are 20 seconds at 60 a second. A battle decided sooner stops there, and the frame
    // drawn is then the one at its end.
    for (int i = 0; i < 1200 && battle->State() == Vantor::BattleRun::ScriptedBattle::Outcome::Playing; ++i) battle->Step();
  }
};

// The pixels the list's triangles cover, textured or not.
double CoveredPixels(const DrawList& list) {
  // Adds up triangle areas as half the absolute cross product of two edges; the absolute value
  // makes the winding irrelevant. A 64 x 64 quad is two triangles of 4096 / 2 = 2048, together
  // 4096. Overlapping triangles count each time, as they are drawn each time, and parts outside
  // the screen or a clip count too.
  double area = 0;
  // layerCount says how many layers are in use; the vector's own size is not consulted.
  for (int l = 0; l < list.layerCount; ++l) {
    const DrawLayer& layer = list.layers[static_cast<std::size_t>(l)];
    // Writing i + 2 on the left avoids subtracting from an unsigned size, which would wrap around
    // for an empty layer.
    for (std::size_t i = 0; i + 2 < layer.indices.size(); i += 3) {
      const DrawVertex& a = layer.vertices[static_cast<std::size_t>(layer.indices[i])];
      const DrawVertex& b = layer.vertices[static_cast<std::size_t>(layer.indices[i + 1])];
      const DrawVertex& c = layer.vertices[static_cast<std::size_t>(layer.indices[i + 2])];
      area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
  }
  return area;
}

// These two values carry the battle's result to the baseline. Benchmarks run in the order they are
// registered, so the battle fills them first; if a filter leaves it out they stay 0, and the
// baseline checks for that.
double battlePixels = 0;  // what the battle frame covered, for the baseline
double battleSeconds = 0;  // a battle frame's time

void BM_BattleSceneOffscreen(benchmark::State& state) {
  // Declared before the renderer and the builder so that it is destroyed after them: the scene
  // they draw lives in this fight's game.
  MidFight fight;
  if (!fight.error.empty()) {
    state.SkipWithError(fight.error.c_str());
    return;
  }
  OffscreenRenderer renderer(1080, 1920, &TextEngine::Shared());
  // The screen size must match the renderer's and be set before the first capture, so that the
  // untimed frame already has the measured layout.
  App::Current().SetScreenSize(1080, 1920);
  renderer.Capture();
  // A separate builder, used only for counting pixels and batches outside the timed loop.
  DrawListBuilder measure(&TextEngine::Shared());
  battlePixels = CoveredPixels(measure.Build(1080, 1920));
  auto start = std::chrono::steady_clock::now();
  // The battle isn't stepped here, so every iteration draws the same moment, the one battlePixels
  // was taken from.
  for (auto _ : state) {
    renderer.renderer().DrawFrame();
  }
  std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  if (state.iterations() > 0) {
    // The library may call this function several times with different iteration counts; the last
    // call's value is the one the baseline sees.
    battleSeconds = spent.count() / static_cast<double>(state.iterations());
    state.counters["ms_per_frame"] = battleSeconds * 1e3;
  }
  state.counters["pixels"] = battlePixels;
  state.counters["batches"] = static_cast<double>(measure.Build(1080, 1920).BatchCount());
}
BENCHMARK(BM_BattleSceneOffscreen)->Unit(benchmark::kMillisecond);

// Runs after the battle: as many 64 x 64 copies as cover the battle frame's pixels. "of_goal" is
// the battle frame's time over twice this one's (at most 1 meets the goal).
void BM_PlainSdlCopyOfTheBattlesPixels(benchmark::State& state) {
  if (battlePixels <= 0) {
    state.SkipWithError("run with the battle benchmark first");
    return;
  }
  // The fraction is cut off and one copy added, so the copies never cover less than the battle:
  // 10,000,000 pixels are 2441.4 copies and become 2442.
  const int copies = static_cast<int>(battlePixels / (64.0 * 64.0)) + 1;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  Bitmap pixels = QuadPixels();
  SDL_Texture* texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 64, 64);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_UpdateTexture(texture, nullptr, pixels.rgba.data(), 64 * 4);
  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    for (int i = 0; i < copies; ++i) {
      SDL_Rect to{i * 37 % 1016, i * 53 % 1856, 64, 64};
      SDL_RenderCopy(sdl, texture, nullptr, &to);
    }
  }
  std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  if (state.iterations() > 0) state.counters["ms_per_frame"] = spent.count() * 1e3 / state.iterations();
  state.counters["copies"] = copies;
  // A battle frame of 12 ms against copies taking 8 ms gives 12 / 16 = 0.75. Without a battle time
  // the counter is left out instead of showing a perfect 0.
  if (state.iterations() > 0 && battleSeconds > 0)
    state.counters["of_goal"] = battleSeconds / (2 * spent.count() / static_cast<double>(state.iterations()));
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_PlainSdlCopyOfTheBattlesPixels)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
