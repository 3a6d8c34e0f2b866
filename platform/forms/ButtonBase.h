#pragma once
// What the platform's check box and radio button share: a click on the
// control (or the space bar while it has the focus) performs its action,
// and the paint puts a glyph at the left, vertically centred, with the text
// beside it.
#include "platform/forms/Control.h"

namespace System::Windows::Forms {

class ButtonBase : public Control {
    ORVA_OBJECT(ButtonBase, Control, "System.Windows.Forms.ButtonBase")

public:
    ButtonBase();
    ~ButtonBase() override;

    // The side of the square the glyph is drawn in.
    static constexpr int GlyphSize = 13;

protected:
    // The glyph's square: at the left edge, centred vertically.
    System::Drawing::Rectangle GetGlyphRectangle() const;
    // Where the text goes: right of the glyph, the full height.
    System::Drawing::Rectangle GetTextRectangle() const;
    // Draws Text into the text rectangle in ForeColor (GrayText when disabled),
    // left-aligned and vertically centred.
    void PaintText(System::Drawing::Graphics& g);

    // Space goes down and up: a click.
    void OnKeyUp(KeyEventArgs& e) override;
    void OnTextChanged(EventArgs& e) override;
};

}  // namespace System::Windows::Forms
