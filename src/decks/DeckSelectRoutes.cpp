/*
 * Keeps the one set of deck-screen routes in a static slot; a later Install destroys the earlier
 * set, so a reference from Current must not outlive it.
 */
#include "decks/DeckSelectRoutes.h"

#include <stdexcept>

namespace Vantor {
namespace {

std::unique_ptr<DeckSelectRoutes>& Slot() {
  static std::unique_ptr<DeckSelectRoutes> routes;
  return routes;
}

}  // namespace

void DeckSelectRoutes::Install(std::unique_ptr<DeckSelectRoutes> routes) { Slot() = std::move(routes); }
bool DeckSelectRoutes::Installed() { return Slot() != nullptr; }

DeckSelectRoutes& DeckSelectRoutes::Current() {
  if (!Slot()) throw std::logic_error("the deck screen's routes are not installed");
  return *Slot();
}

}  // namespace Vantor
