#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Result.h"
#include "engine/render/Bitmap.h"

namespace engine {

class App;
class SdlRenderer;
class AudioOutput;

struct WindowConfig {
  std::string title = "Vantor";
  // Portrait, as on a phone.
  int width = 540;
  int height = 960;
  bool resizable = true;
  // Sound out through an SDL audio device (the dummy one where there is none).
  bool audio = true;
};

// The program's window over SDL2, for the running engine. Opening it makes the engine draw each
// frame into it (the screen size, which the canvas scalers read, follows the window's drawable
// size) and adds a poll step that turns the window's events into engine input:
//   - the left mouse button is pointer 0; fingers of a touch screen are pointers too, each its
//     own, so two fingers pinch;
//   - the wheel over something that takes drags is a short two-finger pinch at the mouse
//     (outwards for up), which the pan-and-zoom surfaces read as any pinch;
//   - Escape (and a device's back key) is the back key (Input::AddBackKeyListener);
//   - typed text and the input method's composition go to the focused field (Input::text());
//   - closing the window asks the engine to quit, so the quit hooks run; focus and minimising
//     reach the components as focus and pause.
// Closing it (destroying it) gives the engine back its null renderer.
class Window {
 public:
  static Result<std::unique_ptr<Window>> Open(const WindowConfig& config = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // The drawable size in pixels.
  int width() const;
  int height() const;
  // Everything loaded now, drawn offscreen at the window's size.
  Bitmap Screenshot();
  SdlRenderer& renderer();
  // SDL's id of the window, which its events carry.
  uint32_t id() const;
  // Null when the window opened without sound.
  AudioOutput* audio();

  // Handles the window's events now; the poll step of each frame calls it.
  void Pump();

 private:
  struct Impl;
  explicit Window(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
