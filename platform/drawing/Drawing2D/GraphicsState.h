#pragma once
// A token returned by Graphics::Save and consumed by Graphics::Restore.
#include <cstdint>

namespace System::Drawing::Drawing2D {

class GraphicsState {
public:
    GraphicsState() = default;
    explicit GraphicsState(std::uint64_t id) : id_(id) {}
    std::uint64_t Id() const { return id_; }
    friend bool operator==(const GraphicsState& a, const GraphicsState& b) { return a.id_ == b.id_; }

private:
    std::uint64_t id_ = 0;
};

}  // namespace System::Drawing::Drawing2D
