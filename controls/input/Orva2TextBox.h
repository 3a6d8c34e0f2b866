#pragma once
// The library's text box: a user control with a rounded face and border
// that hosts a PlaceholderTextBox, named "Owner", without a border of its
// own. Owner holds the text, takes the keyboard and does the scrolling;
// Text, PlaceholderText, PlaceholderForeColor, Multiline and ScrollBars
// are Owner's (getters and setters forward), its back colour follows
// FillColor, and its font and fore colour are the control's. Owner fills
// the face inside the border and Padding (a single-line box is centred
// vertically at its preferred height). TextChanged is raised when Owner's
// text changes.
#include <string>

#include "controls/buttons/Surface.h"
#include "controls/input/PlaceholderTextBox.h"
#include "platform/forms/ScrollBars.h"
#include "platform/forms/UserControl.h"
#include "platform/system/WeakRef.h"

namespace Orva::Qiv::WinForms {

class Orva2TextBox : public RoundedSurface<Surface<System::Windows::Forms::UserControl>> {
    ORVA_OBJECT(Orva2TextBox, System::Windows::Forms::UserControl, "Orva.Qiv.WinForms.Orva2TextBox")

public:
    Orva2TextBox();
    ~Orva2TextBox() override;

    static constexpr System::Drawing::Size DefaultSize{200, 36};

    // The inner text box (the library's internal Owner field). Null once an
    // application has removed and destroyed it; the forwarders below then
    // fall back to the control's own state instead of touching freed memory.
    PlaceholderTextBox* GetOwner() const { return Owner_.Get(); }

    const std::string& GetText() const override;
    void SetText(const std::string& value) override;
    const std::string& GetPlaceholderText() const;
    void SetPlaceholderText(const std::string& value);
    System::Drawing::Color GetPlaceholderForeColor() const;
    void SetPlaceholderForeColor(System::Drawing::Color value);
    bool GetMultiline() const;
    void SetMultiline(bool value);
    System::Windows::Forms::ScrollBars GetScrollBars() const;
    void SetScrollBars(System::Windows::Forms::ScrollBars value);

    // Stored only: no comparison, no repaint.
    bool GetAnimated() const { return Animated_; }
    void SetAnimated(bool value) { Animated_ = value; }

protected:
    void OnPaint(System::Windows::Forms::PaintEventArgs& e) override;
    void OnLayout(System::Windows::Forms::LayoutEventArgs& e) override;
    void OnFontChanged(System::EventArgs& e) override;
    void OnPaddingChanged(System::EventArgs& e) override;
    void OnFaceChanged() override;

private:
    void PlaceOwner();

    System::WeakRef<PlaceholderTextBox> Owner_;
    bool Animated_ = false;
    System::ScopedConnection ownerTextChanged_;
};

}  // namespace Orva::Qiv::WinForms
