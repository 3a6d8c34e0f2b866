#pragma once
// What the library's text buttons share (Orva2Button, Orva2CircleButton and
// their gradient and tile variants): the face, border and shadow of
// Surface, the text in Font and ForeColor with an optional image (beside
// the text, or above it with Tile), the auto-size, the focus indicator, the
// see-through background and the button mode.
//
// Auto-size: with AutoSize on, the control's size is the size its text and
// image need: the text measured in Font on a private 10 x 10 bitmap (the
// integer parts w and h of the measured size), plus Padding, plus 26 in
// width and 10 in height; with an image, its width is added to the width
// (or, with Tile, its height to the height). Changing Text, Font, Padding,
// Image, ImageSize or Tile, or switching AutoSize on (DefaultAutoSize, which
// the property grid shows as "AutoSize"), resizes the control.
//
// Button mode: a click in RadioButton mode checks the button, which
// unchecks the other radio-mode buttons of the same parent; in ToogleButton
// mode it flips Checked. Click is raised first, then CheckedChanged.
#include <memory>
#include <string>

#include "controls/buttons/Checkable.h"
#include "controls/buttons/Surface.h"
#include "foundation/Enums/ButtonMode.h"
#include "platform/drawing/Image.h"
#include "platform/drawing/Size.h"
#include "platform/forms/Control.h"

namespace Orva::Qiv::WinForms {

class ButtonCore : public Checkable<Surface<System::Windows::Forms::Control>> {
public:
    ~ButtonCore() override;

    // Stores a differing text, then resizes (with AutoSize on) and repaints.
    void SetText(const std::string& value) override;

    // Stored only: no comparison, no repaint.
    bool GetAnimated() const { return Animated_; }
    void SetAnimated(bool value) { Animated_ = value; }

    // The platform's AutoSize under the name the property grid does not hide.
    bool GetDefaultAutoSize() const { return Control::GetAutoSize(); }
    // A change switches AutoSize and resizes.
    void SetDefaultAutoSize(bool value);

    Enums::ButtonMode GetButtonMode() const { return ButtonMode_; }
    void SetButtonMode(Enums::ButtonMode value) { Store(ButtonMode_, value); }

    std::shared_ptr<System::Drawing::Image> GetImage() const { return Image_; }
    void SetImage(std::shared_ptr<System::Drawing::Image> value);
    System::Drawing::Size GetImageSize() const { return ImageSize_; }
    void SetImageSize(System::Drawing::Size value);
    // The image above the text rather than beside it.
    bool GetTile() const { return Tile_; }
    void SetTile(bool value);

    // The auto size (see the class comment), whatever AutoSize says.
    System::Drawing::Size MeasureAutoSize() const;
    System::Drawing::Size GetPreferredSize(System::Drawing::Size proposedSize) override;

protected:
    explicit ButtonCore(System::Drawing::Size defaultSize);

    // With AutoSize on, a call that sets the size gets the auto size.
    void SetBoundsCore(int x, int y, int width, int height, System::Windows::Forms::BoundsSpecified specified) override;
    // Re-applies the bounds with the size specified (only with AutoSize on).
    void ResizeToAutoSize();

    void OnPaint(System::Windows::Forms::PaintEventArgs& e) override;
    void OnClick(System::EventArgs& e) override;
    void OnFontChanged(System::EventArgs& e) override;
    void OnPaddingChanged(System::EventArgs& e) override;
    // In RadioButton mode, with the other radio-mode buttons of the parent.
    bool IsRadio() const override { return ButtonMode_ == Enums::ButtonMode::RadioButton; }
    bool SharesGroupWith(const System::Windows::Forms::Control& other) const override;

    // Every property the text buttons share, in property-grid order.
    template <class Cls>
    static void DescribeButton(System::ComponentModel::TypeBuilder<Cls>& t);

private:
    bool Animated_ = false;
    Enums::ButtonMode ButtonMode_ = Enums::ButtonMode::DefaultButton;
    std::shared_ptr<System::Drawing::Image> Image_;
    System::Drawing::Size ImageSize_{20, 20};
    bool Tile_ = false;
};

template <class Cls>
void ButtonCore::DescribeButton(System::ComponentModel::TypeBuilder<Cls>& t) {
    namespace SP = ShapeProperties;
    t.DefaultEvent("Click").DefaultProperty("Text");
    t.Property("Text", &Control::GetText, &ButtonCore::SetText)
        .Category("Options")
        .Localizable(true)
        .Description("The control's text.");
    RoundedShape::Describe(
        t, SP::BorderColor{"Black"}, SP::BorderThickness{0}, SP::BorderStyle{}, SP::FillColor{"94, 148, 255"},
        [](auto& b) {
            b.Property("Animated", &ButtonCore::GetAnimated, &ButtonCore::SetAnimated)
                .Description("If true, the control will be animated while interacting with the mouse.")
                .DefaultValue(false);
            b.Property("DefaultAutoSize", &ButtonCore::GetDefaultAutoSize, &ButtonCore::SetDefaultAutoSize)
                .DisplayName("AutoSize")
                .Description("Enables automatic resizing based.")
                .DefaultValue(false);
            b.Property("AutoSize", &Control::GetAutoSize, &Control::SetAutoSize).Browsable(false);
            DescribeIndicateFocus(b, "The focus indicator.");
        },
        SP::UseTransparentBackground{},
        [](auto& b) {
            b.Property("ButtonMode", &ButtonCore::GetButtonMode, &ButtonCore::SetButtonMode)
                .Description(
                    "The type of Button. The control can act as a toggle button, radio button, or general button.")
                .DefaultValue(Enums::ButtonMode::DefaultButton);
            b.Property("Checked", &ButtonCore::GetChecked, &ButtonCore::SetChecked).DefaultValue(false);
            b.Property("Image", &ButtonCore::GetImage, &ButtonCore::SetImage)
                .Description("The control's image.")
                .DefaultValue(std::shared_ptr<System::Drawing::Image>());
            b.Property("ImageSize", &ButtonCore::GetImageSize, &ButtonCore::SetImageSize)
                .Description("The size of the control's image.")
                .DefaultValue(System::TypeOf<System::Drawing::Size>(), "20, 20");
            b.Property("Tile", &ButtonCore::GetTile, &ButtonCore::SetTile).DefaultValue(false);
        },
        SP::ShadowDecoration{}, SP::IsDesignMode{});
    t.Event("CheckedChanged", "Property Changed");
}

}  // namespace Orva::Qiv::WinForms
