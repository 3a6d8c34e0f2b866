#pragma once
// The data of a DrawItem event: where and in which state the owner draws
// one item, on the graphics of the control's paint.
#include "platform/drawing/Color.h"
#include "platform/drawing/Font.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/Rectangle.h"
#include "platform/forms/DrawItemState.h"
#include "platform/system/Event.h"

namespace System::Windows::Forms {

class DrawItemEventArgs : public System::EventArgs {
public:
    DrawItemEventArgs(System::Drawing::Graphics& graphics, const System::Drawing::Font& font,
                      System::Drawing::Rectangle rect, int index, DrawItemState state)
        : DrawItemEventArgs(graphics, font, rect, index, state, System::Drawing::Color::Empty,
                            System::Drawing::Color::Empty) {}
    DrawItemEventArgs(System::Drawing::Graphics& graphics, const System::Drawing::Font& font,
                      System::Drawing::Rectangle rect, int index, DrawItemState state,
                      System::Drawing::Color foreColor, System::Drawing::Color backColor)
        : graphics_(graphics), font_(font), bounds_(rect), index_(index), state_(state), foreColor_(foreColor),
          backColor_(backColor) {}

    System::Drawing::Graphics& GetGraphics() const noexcept { return graphics_; }
    const System::Drawing::Font& GetFont() const noexcept { return font_; }
    System::Drawing::Rectangle GetBounds() const noexcept { return bounds_; }
    int GetIndex() const noexcept { return index_; }
    DrawItemState GetState() const noexcept { return state_; }
    // The item's colours: highlight colours while it is selected.
    System::Drawing::Color GetForeColor() const;
    System::Drawing::Color GetBackColor() const;

    // Fills the bounds with BackColor.
    void DrawBackground() const;
    // A dotted rectangle inside the bounds while the item has the focus.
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
