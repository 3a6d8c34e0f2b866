#pragma once
// An owner-drawn progress bar, horizontal or (Orva2VProgressBar) vertical: a
// track filled with FillColor, square or with rounded corners; a progress
// part whose length follows Value between Minimum and Maximum, painted with
// a gradient, a solid colour, or a colour that moves from ProgressColor to
// ProgressColor2 as the value grows; an optional border over both; an
// optional text (the percentage, the value or Text); and a marquee style in
// which a block slides along the track again and again. The drop shadow is
// its ShadowDecoration, painted on the container.
//
// Value model: each of Maximum, Minimum and Value compares the new value
// with the stored one before any clamping and does nothing when they are
// equal; otherwise it clamps (0 <= Minimum <= Value <= Maximum), stores, and
// raises its own event (after repainting), even when clamping left the
// stored value as it was. Moving one bound may move the other bound and the
// value without their events.
//
// The orientation is fixed at construction. A bar whose Maximum equals its
// Minimum is drawn full when Value is above 0 and empty otherwise, and its
// percentage follows: 100% when Maximum is above 0, 0% when all three are 0.
#include <memory>
#include <string>

#include "controls/containers/ProgressBarLook.h"
#include "controls/containers/ProgressRange.h"
#include "controls/containers/RoundedShape.h"
#include "foundation/Enums/BrushMode.h"
#include "foundation/Enums/MouseState.h"
#include "foundation/Enums/ProgressBarTextMode.h"
#include "foundation/Helpers/ControlProperty.h"
#include "foundation/Interfaces/IControl.h"
#include "foundation/Suite/CustomizableEdges.h"
#include "foundation/Suite/ShadowDecoration.h"
#include "platform/drawing/Color.h"
#include "platform/drawing/Drawing2D/DashStyle.h"
#include "platform/drawing/Drawing2D/LinearGradientMode.h"
#include "platform/drawing/Point.h"
#include "platform/drawing/Rectangle.h"
#include "platform/drawing/Text/TextRenderingHint.h"
#include "platform/forms/Control.h"
#include "platform/forms/HorizontalAlignment.h"
#include "platform/forms/Orientation.h"
#include "platform/forms/ProgressBarStyle.h"

namespace System::Drawing {
class Graphics;
}

namespace System::Windows::Forms {
class Timer;
}

namespace Orva::Qiv::WinForms {

class Orva2ProgressBar : public System::Windows::Forms::Control, public Interfaces::IControl {
    ORVA_OBJECT(Orva2ProgressBar, System::Windows::Forms::Control, "Orva.Qiv.WinForms.Orva2ProgressBar")
    friend class RoundedShape;

public:
    // A horizontal bar, 300 x 30.
    Orva2ProgressBar();
    ~Orva2ProgressBar() override;
    using Control::Dispose;

    // ---- shape ------------------------------------------------------------------------------
    bool GetAutoRoundedCorners() const { return Shape_.GetAutoRoundedCorners(); }
    void SetAutoRoundedCorners(bool value) { Shape_.SetAutoRoundedCorners(value); }
    // The radius rule's value: the stored radius, or with AutoRoundedCorners
    // half the smaller side less 1.
    int GetBorderRadius() const { return Shape_.GetBorderRadius(); }
    // A negative radius is stored as 0; the shadow learns the new radius.
    void SetBorderRadius(int value) { Shape_.SetBorderRadius(value); }
    System::Drawing::Drawing2D::DashStyle GetBorderStyle() const { return Shape_.GetBorderStyle(); }
    void SetBorderStyle(System::Drawing::Drawing2D::DashStyle value) { Shape_.SetBorderStyle(value); }
    System::Drawing::Color GetBorderColor() const { return Shape_.GetBorderColor(); }
    void SetBorderColor(System::Drawing::Color value) { Shape_.SetBorderColor(value); }
    // Below 1 draws no border.
    int GetBorderThickness() const { return Shape_.GetBorderThickness(); }
    void SetBorderThickness(int value) { Shape_.SetBorderThickness(value); }
    // True while the forms designer hosts the control (the process-wide
    // usage mode, not the site).
    bool IsDesignMode() const override;
    std::shared_ptr<Suite::CustomizableEdges> GetCustomizableEdges() const { return Shape_.GetCustomizableEdges(); }
    // Adopts the new corners (its Parent becomes the bar); null rounds all four.
    void SetCustomizableEdges(std::shared_ptr<Suite::CustomizableEdges> value) {
        Shape_.SetCustomizableEdges(std::move(value));
    }
    std::shared_ptr<Suite::ShadowDecoration> GetShadowDecoration() const { return Shape_.GetShadowDecoration(); }
    // Adopts the new shadow; the bar is not repainted.
    void SetShadowDecoration(std::shared_ptr<Suite::ShadowDecoration> value) {
        Shape_.SetShadowDecoration(std::move(value));
    }
    // Paints the siblings behind the bar under its unpainted parts; the first
    // paint makes BackColor Transparent.
    bool GetUseTransparentBackground() const { return Shape_.GetUseTransparentBackground(); }
    void SetUseTransparentBackground(bool value) { Shape_.SetUseTransparentBackground(value); }

    // ---- text -------------------------------------------------------------------------------
    System::Drawing::Text::TextRenderingHint GetTextRenderingHint() const { return TextRenderingHint_; }
    void SetTextRenderingHint(System::Drawing::Text::TextRenderingHint value);
    System::Drawing::Point GetTextOffset() const { return TextOffset_; }
    void SetTextOffset(System::Drawing::Point value);
    // Along the bar: Left is the start (the top of a vertical bar), Right the end.
    System::Windows::Forms::HorizontalAlignment GetTextAlign() const { return TextAlign_; }
    void SetTextAlign(System::Windows::Forms::HorizontalAlignment value);
    // Whether TextMode is Percentage; setting it does nothing.
    bool GetShowPercentage() const;
    void SetShowPercentage(bool value);
    Enums::ProgressBarTextMode GetTextMode() const { return TextMode_; }
    void SetTextMode(Enums::ProgressBarTextMode value);
    bool GetShowText() const { return ShowText_; }
    void SetShowText(bool value);
    // Stores a changed text; repaints only while TextMode is Custom.
    void SetText(const std::string& value) override;

    // ---- value ------------------------------------------------------------------------------
    int GetMaximum() const { return Range_.GetMaximum(); }
    void SetMaximum(int value);
    int GetMinimum() const { return Range_.GetMinimum(); }
    void SetMinimum(int value);
    int GetValue() const { return Range_.GetValue(); }
    void SetValue(int value);
    // Value + step through the setter (clamped; never overflows); nothing
    // when Value is already Maximum.
    void Increment(int step);
    // Value - step through the setter; nothing when Value is already Minimum.
    void Decrement(int step);

    // Value / Maximum (0 when Maximum is 0); Minimum takes no part in it.
    double GetProgressTotalValue() const;
    double GetProgressTotalPercent() const;
    // "<percent>%", the percent rounded half to even: 33 of 100 gives "33%".
    std::string GetProgressPercentText() const;

    // ---- progress look ----------------------------------------------------------------------
    bool GetBackwards() const { return Backwards_; }
    void SetBackwards(bool value);
    System::Windows::Forms::ProgressBarStyle GetStyle() const { return Style_; }
    // Marquee starts the block moving (at run time, on an enabled bar); any
    // other style stops it and puts it back at the start. On a disabled bar
    // only the style changes.
    void SetStyle(System::Windows::Forms::ProgressBarStyle value);
    System::Drawing::Color GetProgressColor() const { return ProgressColor_; }
    void SetProgressColor(System::Drawing::Color value);
    System::Drawing::Color GetProgressColor2() const { return ProgressColor2_; }
    void SetProgressColor2(System::Drawing::Color value);
    Enums::BrushMode GetProgressBrushMode() const { return ProgressBrushMode_; }
    void SetProgressBrushMode(Enums::BrushMode value);
    System::Drawing::Color GetFillColor() const { return Shape_.GetFillColor(); }
    void SetFillColor(System::Drawing::Color value) { Shape_.SetFillColor(value); }
    System::Drawing::Drawing2D::LinearGradientMode GetGradientMode() const { return GradientMode_; }
    void SetGradientMode(System::Drawing::Drawing2D::LinearGradientMode value);

    // ---- pointer state (kept for derived classes; painting does not read it) -------------------
    Enums::MouseState GetMouseState() const { return MouseState_; }
    bool GetIsHover() const { return IsHover_; }

    System::EventHandler MaximumChanged;
    System::EventHandler MinimumChanged;
    System::EventHandler ValueChanged;

protected:
    // A bar of the given orientation: vertical ones start at 30 x 300.
    explicit Orva2ProgressBar(System::Windows::Forms::Orientation orientation);

    // The control styles (the bar's own Style hides them otherwise).
    using Control::GetStyle;
    using Control::SetStyle;

    // The progress part's rectangle in client coordinates, as the next paint
    // draws it.
    System::Drawing::Rectangle GetProgressRectangle() const;
    // The marquee block's offset from the start edge, in pixels.
    int GetMarqueeLocation() const { return marqueeLocation_; }

    // Each repaints the bar, then raises its event.
    virtual void OnMaximumChanged(System::EventArgs& e);
    virtual void OnMinimumChanged(System::EventArgs& e);
    virtual void OnValueChanged(System::EventArgs& e);

    void OnHandleCreated(System::EventArgs& e) override;
    // The base background, then the transparent-background pass.
    void OnPaintBackground(System::Windows::Forms::PaintEventArgs& e) override;
    // The bar's face (greyed out while disabled), then the Paint handlers.
    void OnPaint(System::Windows::Forms::PaintEventArgs& e) override;
    void OnResize(System::EventArgs& e) override;
    void OnMouseDown(System::Windows::Forms::MouseEventArgs& e) override;
    void OnMouseUp(System::Windows::Forms::MouseEventArgs& e) override;
    void OnMouseEnter(System::EventArgs& e) override;
    void OnMouseLeave(System::EventArgs& e) override;
    void OnLostFocus(System::EventArgs& e) override;
    // Stops the marquee for good, then the control's own disposal.
    void Dispose(bool disposing) override;

    // The whole face: track, progress, border, text (PaintProgressBar over
    // GatherLook).
    void BasePaint(System::Drawing::Graphics& g);
    // This paint's state, from the properties.
    ProgressBarLook GatherLook() const;

    RoundedShape& Shape() { return Shape_; }
    const RoundedShape& Shape() const { return Shape_; }

private:
    // The marquee's step: how often the block moves (ms), and how far (pixels).
    static constexpr int MarqueeInterval = 20;
    static constexpr int MarqueeStep = 2;

    template <class T>
    void Store(T& field, const T& value) {
        Helpers::ControlProperty::Store(*this, field, value);
    }
    bool IsVertical() const { return Orientation_ == System::Windows::Forms::Orientation::Vertical; }
    // The progress part's length along the bar, before truncation.
    float ProgressLength() const;
    void OnMarqueeTick();

    RoundedShape Shape_;
    System::Windows::Forms::Orientation Orientation_ = System::Windows::Forms::Orientation::Horizontal;
    int marqueeLocation_ = 0;
    std::unique_ptr<System::Windows::Forms::Timer> TM_;
    System::Drawing::Text::TextRenderingHint TextRenderingHint_ = System::Drawing::Text::TextRenderingHint::SystemDefault;
    System::Drawing::Point TextOffset_;
    System::Windows::Forms::HorizontalAlignment TextAlign_ = System::Windows::Forms::HorizontalAlignment::Center;
    ProgressRange Range_;
    bool Backwards_ = false;
    System::Windows::Forms::ProgressBarStyle Style_ = System::Windows::Forms::ProgressBarStyle::Blocks;
    System::Drawing::Color ProgressColor_;
    System::Drawing::Color ProgressColor2_;
    Enums::BrushMode ProgressBrushMode_ = Enums::BrushMode::Gradient;
    System::Drawing::Drawing2D::LinearGradientMode GradientMode_ =
        System::Drawing::Drawing2D::LinearGradientMode::Horizontal;
    Enums::ProgressBarTextMode TextMode_ = Enums::ProgressBarTextMode::Percentage;
    bool ShowText_ = false;
    Enums::MouseState MouseState_ = Enums::MouseState::OUT;
    bool IsHover_ = false;
};

}  // namespace Orva::Qiv::WinForms
