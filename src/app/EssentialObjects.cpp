/*
 * Pairs each process-long object with a function that builds it, and runs those functions in a
 * fixed order. Load fills the holder without creating anything; InstantiateEssentialObjects then
 * does the building.
 */
#include "app/EssentialObjects.h"

#include "app/Overlay.h"
#include "assets/PersistentCacheManager.h"
#include "audio/BuiltinAudio.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "framework/BackKeyActionManager.h"
#include "platform/FirebaseManager.h"

namespace Vantor {
namespace {

// An object that is nothing but its component.
template <class T>
void CreatePersistentObject(const char* name) {
  // The scope stays open to the end of the function, so the component is attached and the object
  // marked to survive scene loads before construction counts as finished.
  engine::ConstructionScope building;
  auto& root = engine::GameObject::Create(name);
  root.AddComponent<T>();
  engine::DontDestroyOnLoad(root);
}

}  // namespace

EssentialObjects EssentialObjects::Load() {
  EssentialObjects holder;
  holder._globalCanvasTemplate = [] { CreateGlobalCanvas(); };
  holder._audioManagerTemplate = [] { CreateAudioManager(); };
  holder._firebaseManagerTemplate = [] { CreatePersistentObject<FirebaseManager>("FirebaseManager"); };
  holder._persistentCacheManagerTemplate = [] { CreatePersistentCacheManager(); };
  holder._backKeyActionManagerTemplate = [] { CreatePersistentObject<BackKeyActionManager>("BackKeyActionManager"); };
  return holder;
}

// Needs a holder from Load: in a default-constructed one the templates are empty, and calling an
// empty std::function throws std::bad_function_call.
void EssentialObjects::InstantiateEssentialObjects() const {
  _globalCanvasTemplate();
  _audioManagerTemplate();
  _firebaseManagerTemplate();
  _persistentCacheManagerTemplate();
  _backKeyActionManagerTemplate();
}

}  // namespace Vantor
