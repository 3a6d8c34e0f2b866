#pragma once
// The data of an owner-drawn item's paint: where (Bounds, in client
// coordinates), which item (Index, -1 for none), in what state, with the
// list's font and colours. DrawBackground fills the bounds with BackColor
// (the highlight colour when selected); DrawFocusRectangle draws the
// dotted focus frame when the state has Focus.
#include "platform/drawing/Color.h"
#include "platform/drawing/Font.h"
#include "platform/drawing/Rectangle.h"
#include "platform/forms/DrawItemState.h"
#include "platform/system/Event.h"

namespace System::Drawing {
class Graphics;
}

namespace System::Windows::Forms {

class DrawItemEventArgs : public System::EventArgs {
public:
    DrawItemEventArgs(System::Drawing::Graphics& graphics, System::Drawing::Font font, System::Drawing::Rectangle rect,
                      int index, DrawItemState state, System::Drawing::Color foreColor,
                      System::Drawing::Color backColor)
        : graphics_(graphics), font_(std::move(font)), bounds_(rect), index_(index), state_(state),
          foreColor_(foreColor), backColor_(backColor) {}

    System::Drawing::Graphics& GetGraphics() const { return graphics_; }
    const System::Drawing::Font& GetFont() const { return font_; }
    System::Drawing::Rectangle GetBounds() const { return bounds_; }
    int GetIndex() const { return index_; }
    DrawItemState GetState() const { return state_; }
    // HighlightText / Highlight while selected, else the list's colours.
    System::Drawing::Color GetForeColor() const;
    System::Drawing::Color GetBackColor() const;

    void DrawBackground() const;
    void DrawFocusRectangle() const;

private:
    System::Drawing::Graphics& graphics_;
    System::Drawing::Font font_;
    System::Drawing::Rectangle bounds_;
    int index_;
    DrawItemState state_;
    System::Drawing::Color foreColor_;
    System::Drawing::Color backColor_;
};

using DrawItemEventHandler = System::Event<DrawItemEventArgs>;

}  // namespace System::Windows::Forms
