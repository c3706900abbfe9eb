#pragma once

#include <stdexcept>
#include <string>

#include "framework/Model.h"
#include "framework/Restricted.h"
#include "framework/View.h"

namespace Vantor {

// Base of every screen presenter; its start hook is where a scene comes to life.
template <class ModelT, class ViewT>
class Presenter : public RestrictedPresenter {
  static_assert(std::is_base_of_v<Model, ModelT> && std::is_base_of_v<View, ViewT>);

 public:
  void Awake() override {}

  void Start() override {
    ModelT* model = GetComponent<ModelT>();
    ViewT* view = GetComponent<ViewT>();
    if (!model || !view)
      throw std::runtime_error("Presenter on '" + name() + "' needs its model and view on the same object");
    Model_ = model;
    View_ = view;
    ValidateView(*view);
    RunStartSequence(*model, *view);
    SubscribeModel();
    SubscribeView();
    Init();
  }

  ModelT* GetModel() const { return Model_.Get(); }
  ViewT* GetView() const { return View_.Get(); }
  void SetModel(ModelT* m) { Model_ = m; }
  void SetView(ViewT* v) { View_ = v; }

  virtual void Init() = 0;
  virtual void SubscribeModel() = 0;
  virtual void SubscribeView() = 0;

 protected:
  engine::Ref<ModelT> Model_;
  engine::Ref<ViewT> View_;
};

// Chooses the view's root canvas among the top scene's root canvases.
void ValidateView(View& view);
// Steps 3 to 7 of the start sequence: the opener's callback, the model's and the view's
// Init, the bars, and the removal of bars nobody bound.
void RunStartSequence(Model& model, View& view);

}  // namespace Vantor
