#pragma once
// A track bar: a thin track in FillColor with a round thumb in ThumbColor
// at Value between Minimum and Maximum; horizontal, or vertical for
// Orva2VTrackBar (Minimum at the bottom). Pressing or dragging the left
// button moves the thumb to the pointer; the arrow keys step by
// SmallChange, Page Up and Page Down by LargeChange, Home and End go to the
// ends. Each change of Value raises ValueChanged, and a change made by the
// user raises Scroll first.
//
// Values are kept in range: Value is clamped into [Minimum, Maximum];
// setting Minimum above Maximum raises Maximum to it and setting Maximum
// below Minimum lowers Minimum, Value following into the new range.
#include "controls/buttons/PaintedControl.h"
#include "foundation/Enums/TrackBarStyle.h"
#include "platform/drawing/Color.h"
#include "platform/forms/Control.h"

namespace Orva::Qiv::WinForms {

class Orva2TrackBar : public PaintedControl<System::Windows::Forms::Control> {
    ORVA_OBJECT(Orva2TrackBar, System::Windows::Forms::Control, "Orva.Qiv.WinForms.Orva2TrackBar")

public:
    Orva2TrackBar();
    ~Orva2TrackBar() override;

    static constexpr System::Drawing::Size DefaultSize{300, 23};

    System::Drawing::Color GetFillColor() const { return FillColor_; }
    void SetFillColor(System::Drawing::Color value) { Store(FillColor_, value); }
    System::Drawing::Color GetThumbColor() const { return ThumbColor_; }
    void SetThumbColor(System::Drawing::Color value) { Store(ThumbColor_, value); }
    Enums::TrackBarStyle GetStyle() const { return Style_; }
    void SetStyle(Enums::TrackBarStyle value) { Store(Style_, value); }
    int GetValue() const { return Value_; }
    void SetValue(int value);
    int GetMinimum() const { return Minimum_; }
    void SetMinimum(int value);
    int GetMaximum() const { return Maximum_; }
    void SetMaximum(int value);
    int GetSmallChange() const { return SmallChange_; }
    void SetSmallChange(int value) { SmallChange_ = value; }
    int GetLargeChange() const { return LargeChange_; }
    void SetLargeChange(int value) { LargeChange_ = value; }

    bool IsVertical() const { return vertical_; }
    // The thumb's square in client coordinates.
    System::Drawing::Rectangle GetThumbRectangle() const;

    System::EventHandler ValueChanged;
    System::EventHandler Scroll;

protected:
    // vertical: the orientation of Orva2VTrackBar, fixed at construction.
    Orva2TrackBar(bool vertical, System::Drawing::Size defaultSize);

    virtual void OnValueChanged(System::EventArgs& e);
    virtual void OnScroll(System::EventArgs& e);
    void OnPaint(System::Windows::Forms::PaintEventArgs& e) override;
    void OnMouseDown(System::Windows::Forms::MouseEventArgs& e) override;
    void OnMouseMove(System::Windows::Forms::MouseEventArgs& e) override;
    void OnKeyDown(System::Windows::Forms::KeyEventArgs& e) override;
    bool IsInputKey(System::Windows::Forms::Keys keyData) override;

private:
    // Sets a clamped value; true when it changed.
    bool Apply(int value);
    // A change made by the user: Scroll, then ValueChanged.
    void UserSet(int value);
    int ValueAt(System::Drawing::Point p) const;
    int ThumbSize() const;

    bool vertical_;
    System::Drawing::Color FillColor_;
    System::Drawing::Color ThumbColor_;
    Enums::TrackBarStyle Style_ = Enums::TrackBarStyle::Default;
    int Value_ = 50;
    int Minimum_ = 0;
    int Maximum_ = 100;
    int SmallChange_ = 1;
    int LargeChange_ = 5;
};

}  // namespace Orva::Qiv::WinForms
