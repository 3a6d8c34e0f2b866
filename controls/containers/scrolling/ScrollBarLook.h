#pragma once
// The paint state of one paint of the inner scroll bar, and the free
// function that paints it. InnerScrollBar gathers the state (the colours
// after the hover and pressed looks, the thumb after its style); the paint
// reads nothing else.
#include <memory>

#include "platform/drawing/Color.h"
#include "platform/drawing/Rectangle.h"

namespace System::Drawing {
class Graphics;
}

namespace Orva::Qiv::WinForms {

namespace Suite {
class CustomizableEdges;
}

struct ScrollBarLook {
    System::Drawing::Rectangle client;
    System::Drawing::Rectangle thumb;
    // The radius rule's value (0 or less: square) and the thumb's corner
    // diameter for that radius.
    int radius = 0;
    int thumbDiameter = 0;
    // Null rounds all four corners.
    const Suite::CustomizableEdges* edges = nullptr;
    System::Drawing::Color fillColor;
    System::Drawing::Color thumbColor;
    // A fully transparent border (Empty by default) draws nothing.
    System::Drawing::Color borderColor;

    // The rounded outlines of the track and the thumb, built again only
    // when their rectangle, size or corners change (a drag moves the thumb,
    // while the track stays the same from one paint to the next). The bar
    // keeps one between paints.
    class PathCache {
    public:
        PathCache();
        ~PathCache();
        PathCache(const PathCache&) = delete;
        PathCache& operator=(const PathCache&) = delete;

    private:
        friend void PaintScrollBar(System::Drawing::Graphics& g, const ScrollBarLook& look, PathCache& paths);
        struct Entry;
        std::unique_ptr<Entry> track_;
        std::unique_ptr<Entry> thumb_;
    };
};

// Track, thumb, then the one-pixel border; rounded with a radius above 0.
void PaintScrollBar(System::Drawing::Graphics& g, const ScrollBarLook& look, ScrollBarLook::PathCache& paths);

}  // namespace Orva::Qiv::WinForms
