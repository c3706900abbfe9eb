#include "framework/BackKeyActionManager.h"

#include <algorithm>

#include "framework/GlobalCanvas.h"

namespace Vantor {

void BackKeyActionRegister::Awake() { BackKeyActionManager::PushBackKeyAction(*this); }

// Its own entry, not the top one: popups need not close in the order they opened.
void BackKeyActionRegister::OnDestroy() { BackKeyActionManager::RemoveBackKeyAction(*this); }

BackKeyActionManager::Stack& BackKeyActionManager::Entries() {
  static Stack stack;
  std::erase_if(stack, [](const engine::Ref<BackKeyActionRegister>& entry) { return !entry; });
  return stack;
}

const BackKeyActionManager::Stack& BackKeyActionManager::BackKeyActionRegisterStack() { return Entries(); }

void BackKeyActionManager::PushBackKeyAction(BackKeyActionRegister& layer) { Entries().emplace_back(layer); }

void BackKeyActionManager::PopBackKeyAction() {
  Stack& stack = Entries();
  if (!stack.empty()) stack.pop_back();
}

void BackKeyActionManager::RemoveBackKeyAction(const BackKeyActionRegister& layer) {
  Stack& stack = Entries();
  auto it = std::find_if(stack.rbegin(), stack.rend(),
                         [&](const engine::Ref<BackKeyActionRegister>& entry) { return entry.Get() == &layer; });
  if (it != stack.rend()) stack.erase(std::next(it).base());
}

void BackKeyActionManager::OnBackKeyPushed() {
  if (GlobalCanvas::IsBlocking()) return;
  const Stack& stack = Entries();
  if (stack.empty()) return;
  // A copy: the action may open a popup, whose entry moves the stack.
  if (auto onBack = stack.back()->OnBack) onBack();
}

}  // namespace Vantor
