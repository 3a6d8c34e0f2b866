#pragma once
// Saves a Graphics' state on construction and restores it on destruction.
#include "platform/drawing/Graphics.h"

namespace System::Drawing {

class GraphicsStateGuard {
public:
    explicit GraphicsStateGuard(Graphics& g) : g_(g), state_(g.Save()) {}
    ~GraphicsStateGuard() { g_.Restore(state_); }
    GraphicsStateGuard(const GraphicsStateGuard&) = delete;
    GraphicsStateGuard& operator=(const GraphicsStateGuard&) = delete;

private:
    Graphics& g_;
    Drawing2D::GraphicsState state_;
};

}  // namespace System::Drawing
