#pragma once
// Binds a scroll bar to a multi-line text box: a platform TextBox, the
// inner box (Owner) of an Orva2TextBox, or, through BindRichTextBoxScrollBar,
// a RichTextBox. The mode is chosen afresh at every synchronisation:
//
// - native, when the host shows bars of its own or the binder places the
//   bar (fixedLocation): the bar mirrors the host's native SCROLLINFO
//   (SmallChange 1, LargeChange the page) and lies over the host's bar;
// - text-measuring, when the host's ScrollBars is None and the application
//   places the bar: the range is the host's text measured in its font, in
//   pixels (SmallChange the height of "A", LargeChange the box less one
//   line vertically and the box plus one line horizontally), and moving the
//   bar posts scroll messages (a TextBox by lines: pixels / line height; a
//   RichTextBox by pixels). The bar's position is left as the user set it.
//
// Besides the frame's events the bar follows the host's FontChanged,
// MouseDown, MouseUp, MouseMove (only with a button held), KeyDown, KeyUp
// and TextChanged, and the wheel in both orientations. Emptying the text
// makes Maximum equal to LargeChange. The bar is never moved to another
// parent; for an Orva2TextBox it is placed over the inner box's edge in the
// coordinates of the Orva2TextBox's container, without inset, and follows
// the Orva2TextBox when it moves (its inner box does not move then). A bar
// position outside Minimum .. Maximum changes nothing.
//
// Positions travel as WM_VSCROLL / WM_HSCROLL SB_THUMBPOSITION with
// wParam = SB_THUMBPOSITION + 65536 x position computed in the whole 64-bit
// wParam: bits 16..31 hold the low 16 bits as the platform's messages do,
// and the bits above carry the rest, so a position above 65535 (a rich
// text box more than 65535 pixels tall, a text box of more lines) reaches
// the host whole. A measured line height of 0 counts as 1.
#include "controls/containers/scrolling/ScrollBarKinds.h"
#include "controls/containers/scrolling/ScrollBinder.h"

namespace System::Windows::Forms {
class TextBox;
}  // namespace System::Windows::Forms

namespace Orva::Qiv::WinForms {
class Orva2TextBox;
}  // namespace Orva::Qiv::WinForms

namespace Orva::Qiv::WinForms::Helpers {

class BindTextBoxScrollBar : public ScrollBinder {
public:
    BindTextBoxScrollBar(System::Windows::Forms::TextBox* textBox, System::Windows::Forms::HScrollBar* bar,
                         bool fixedLocation);
    BindTextBoxScrollBar(System::Windows::Forms::TextBox* textBox, System::Windows::Forms::VScrollBar* bar,
                         bool fixedLocation);
    BindTextBoxScrollBar(System::Windows::Forms::TextBox* textBox, Orva2HScrollBar* bar, bool fixedLocation);
    BindTextBoxScrollBar(System::Windows::Forms::TextBox* textBox, Orva2VScrollBar* bar, bool fixedLocation);
    BindTextBoxScrollBar(Orva2TextBox* textBox, System::Windows::Forms::HScrollBar* bar, bool fixedLocation);
    BindTextBoxScrollBar(Orva2TextBox* textBox, System::Windows::Forms::VScrollBar* bar, bool fixedLocation);
    BindTextBoxScrollBar(Orva2TextBox* textBox, Orva2HScrollBar* bar, bool fixedLocation);
    BindTextBoxScrollBar(Orva2TextBox* textBox, Orva2VScrollBar* bar, bool fixedLocation);
    ~BindTextBoxScrollBar() override;

    // True while the binder measures the text (see above).
    bool UsesTextMetrics() const;

protected:
    // Unbound, for the rich text box binder, which binds itself.
    BindTextBoxScrollBar();
    // Binds to the control (an Orva2TextBox's Owner in its place).
    void BindTo(System::Windows::Forms::Control* control, System::Windows::Forms::Control* bar,
                System::Windows::Forms::ScrollOrientation orientation, bool fixedLocation);

    void HookHostEvents(bool attach) override;
    void SyncScrollBar() override;
    void ReadHostRange() override;
    int GetValue() override;
    void SetValue(int value) override;
    bool HasBorderInset() const override;
    void PlaceHorizontalBar(bool visible) override;
    void PlaceVerticalBar(bool visible) override;
    void OnHostMouseWheel(System::Windows::Forms::MouseEventArgs& e) override;
    void OnBarScroll(System::Windows::Forms::ScrollEventArgs& e) override;

private:
    // The text-measuring mode's metrics of one direction, in pixels, set
    // by the axis's Measure (all 0 before the first).
    class TextBoxAxis {
    public:
        int GetMaximum() const { return Maximum_; }
        int GetMinimum() const { return Minimum_; }
        int GetSmallChange() const { return SmallChange_; }
        int GetLargeChange() const { return LargeChange_; }

    protected:
        int Maximum_ = 0, Minimum_ = 0, SmallChange_ = 0, LargeChange_ = 0;
    };
    class TextBoxVerticalAxis : public TextBoxAxis {
    public:
        void Measure(System::Windows::Forms::Control& host);
        void ScrollTo(System::Windows::Forms::Control& host, int value);
    };
    class TextBoxHorizontalAxis : public TextBoxAxis {
    public:
        void Measure(System::Windows::Forms::Control& host);
        void ScrollTo(System::Windows::Forms::Control& host, int value);
    };

    // The Orva2TextBox that holds the host, or null.
    System::Windows::Forms::Control* HostBox() const;

    TextBoxVerticalAxis verticalAxis_;
    TextBoxHorizontalAxis horizontalAxis_;
    int ownValue_ = 0;
    // The bar's position as its Scroll events last told it.
    int barValue_ = 0;
    bool syncing_ = false;
};

}  // namespace Orva::Qiv::WinForms::Helpers
