#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

// Components that scenes may carry without any behaviour of their own.

// Holds a reference to an on-screen log view.
class UIState : public dw::Component {
 public:
  dw::Ref<dw::GameObject> logView;
};

class InputSystemWarning : public dw::Component {};

class TestCompression : public dw::Component {};
