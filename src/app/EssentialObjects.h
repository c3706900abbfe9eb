#pragma once

#include <functional>

namespace Vantor {

// The holder of the templates of the objects that live until the process ends, as the built-in
// resources keep it. Each template builds its object and keeps it across every scene load.
class EssentialObjects {
 public:
  using Template = std::function<void()>;

  // In the order of creation.
  Template _globalCanvasTemplate;
  Template _audioManagerTemplate;
  Template _firebaseManagerTemplate;
  Template _persistentCacheManagerTemplate;
  Template _backKeyActionManagerTemplate;

  // The holder of the built-in resources.
  static EssentialObjects Load();

  // Creates the five objects, in order.
  void InstantiateEssentialObjects() const;
};

}  // namespace Vantor
