#pragma once

#include <string>

#include "engine/core/Scene.h"
#include "framework/Model.h"

namespace Vantor {

// A web page in an embedded web view, opened on top of a screen.
class WebViewModel : public Model {
 public:
  void Init() override {}

  void InitInfo(std::string title, std::string url) {
    _title = std::move(title);
    _url = std::move(url);
  }
  const std::string& Title() const { return _title; }
  const std::string& Url() const { return _url; }
  // Closes the top scene, which this one is.
  void Close();

 private:
  std::string _title;
  std::string _url;
};

void BuildWebViewScene(engine::Scene& scene);

}  // namespace Vantor
