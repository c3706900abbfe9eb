#include "engine/testing/UiDriver.h"

#include <stdexcept>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::testing {
namespace {
GameObject* FindInScene(Scene& scene, const std::string& path) {
  size_t slash = path.find('/');
  GameObject* root = scene.FindRoot(path.substr(0, slash));
  if (!root) return nullptr;
  return slash == std::string::npos ? root : root->Find(path.substr(slash + 1));
}
}  // namespace

GameObject* UiDriver::Find(const std::string& path) {
  size_t slash = path.find('/');
  std::string head = path.substr(0, slash);
  for (int i = SceneManager::sceneCount() - 1; i >= 0; --i) {
    Scene* s = SceneManager::GetSceneAt(i);
    if (s->name() == head && slash != std::string::npos)
      if (GameObject* g = FindInScene(*s, path.substr(slash + 1))) return g;
  }
  for (int i = SceneManager::sceneCount() - 1; i >= 0; --i)
    if (GameObject* g = FindInScene(*SceneManager::GetSceneAt(i), path)) return g;
  return FindInScene(SceneManager::PersistentScene(), path);
}

GameObject& UiDriver::Get(const std::string& path) {
  GameObject* g = Find(path);
  if (!g) throw std::runtime_error("UiDriver: no object at '" + path + "'");
  return *g;
}

Vector2 UiDriver::CenterOf(const GameObject& object) { return object.transform().WorldRect().center(); }

void UiDriver::TapAt(Vector2 p) {
  App::Current().input().PointerDown(0, p);
  step_();
  App::Current().input().PointerUp(0, p);
  step_();
}

void UiDriver::Tap(const std::string& path) { TapAt(CenterOf(Get(path))); }

void UiDriver::LongPress(const std::string& path, double seconds) {
  Vector2 p = CenterOf(Get(path));
  App::Current().input().PointerDown(0, p);
  int frames = static_cast<int>(seconds * 60.0 + 0.5);
  for (int i = 0; i <= frames; ++i) step_();
  App::Current().input().PointerUp(0, p);
  step_();
}

void UiDriver::Drag(Vector2 from, Vector2 to, int steps) {
  auto& input = App::Current().input();
  input.PointerDown(0, from);
  step_();
  for (int i = 1; i <= steps; ++i) {
    input.PointerMove(0, Vector2::Lerp(from, to, static_cast<float>(i) / steps));
    step_();
  }
  input.PointerUp(0, to);
  step_();
}

std::string UiDriver::ReadLabel(const std::string& path) {
  auto* label = Get(path).GetComponent<Label>();
  if (!label) throw std::runtime_error("UiDriver: no label at '" + path + "'");
  return label->GetParsedText();
}

bool UiDriver::IsActive(const std::string& path) {
  GameObject* g = Find(path);
  return g && g->activeInHierarchy();
}

}  // namespace engine::testing
