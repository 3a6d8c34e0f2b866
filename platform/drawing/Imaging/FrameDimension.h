#pragma once
// The dimension along which an image has several frames: Time (animation
// frames), Page (pages of a document) or Resolution.
#include <string>

namespace System::Drawing::Imaging {

class FrameDimension {
public:
    enum class Kind { Time, Page, Resolution };

    static FrameDimension Time() { return FrameDimension(Kind::Time); }
    static FrameDimension Page() { return FrameDimension(Kind::Page); }
    static FrameDimension Resolution() { return FrameDimension(Kind::Resolution); }

    Kind GetKind() const { return kind_; }
    // "Time", "Page", "Resolution".
    std::string ToString() const;

    friend bool operator==(const FrameDimension& a, const FrameDimension& b) { return a.kind_ == b.kind_; }
    friend bool operator!=(const FrameDimension& a, const FrameDimension& b) { return a.kind_ != b.kind_; }

private:
    explicit FrameDimension(Kind kind) : kind_(kind) {}
    Kind kind_;
};

}  // namespace System::Drawing::Imaging
