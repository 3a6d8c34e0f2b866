#pragma once
// Progress as a ring: a full background ring, an arc over it whose length
// follows Value between Minimum and Maximum (from the top, clockwise, or
// anticlockwise with Backwards), an optional inner disc, a centred image and
// a centred text (the percentage, the value or Text). With Animated the arc
// turns round the ring on a 20 ms timer. The control stays square (its
// height decides) and draws a round drop shadow through its
// ShadowDecoration. It can hold child controls.
//
// The value model is the linear progress bar's (ProgressRange): each bound
// and Value compare before clamping and raise their event on any change.
// Increment and Decrement throw System::OverflowException when the sum
// leaves the int range. An empty range (Maximum equal to Minimum) draws the
// full ring when Value is above 0.
//
// Painting never lets an exception out (a ring box of negative size ends the
// paint there), and the Paint event is not raised for this control.
#include <memory>
#include <optional>
#include <string>

#include "controls/containers/ProgressBrush.h"
#include "controls/containers/ProgressRange.h"
#include "controls/containers/RoundedShape.h"
#include "foundation/Enums/BrushMode.h"
#include "foundation/Enums/ProgressBarTextMode.h"
#include "foundation/Interfaces/IControl.h"
#include "platform/drawing/Color.h"
#include "platform/drawing/Drawing2D/LineCap.h"
#include "platform/drawing/Drawing2D/LinearGradientMode.h"
#include "platform/drawing/Font.h"
#include "platform/drawing/Image.h"
#include "platform/drawing/Point.h"
#include "platform/drawing/RectangleF.h"
#include "platform/drawing/Size.h"
#include "platform/drawing/Text/TextRenderingHint.h"
#include "platform/forms/ContainerControl.h"

namespace System::Windows::Forms {
class Timer;
}

namespace Orva::Qiv::WinForms {

class Orva2CircleProgressBar : public System::Windows::Forms::ContainerControl, public Interfaces::IControl {
    ORVA_OBJECT(Orva2CircleProgressBar, System::Windows::Forms::ContainerControl,
                "Orva.Qiv.WinForms.Orva2CircleProgressBar")
    friend class RoundedShape;

public:
    // The arc's start angle after construction and Reset: straight up.
    static constexpr float StartAngle = 270.0f;

    Orva2CircleProgressBar();
    ~Orva2CircleProgressBar() override;
    using Control::Dispose;

    bool GetUseTransparentBackground() const { return Shape_.GetUseTransparentBackground(); }
    void SetUseTransparentBackground(bool value) { Shape_.SetUseTransparentBackground(value); }
    // True while the forms designer hosts the control (the process-wide
    // usage mode).
    bool IsDesignMode() const override;
    // Whether the rotation timer runs.
    bool GetAnimated() const;
    void SetAnimated(bool value);
    // Degrees a tick are 6 x this; stored as given, no repaint.
    float GetAnimationSpeed() const { return AnimationSpeed_; }
    void SetAnimationSpeed(float value) { AnimationSpeed_ = value; }
    std::shared_ptr<Suite::ShadowDecoration> GetShadowDecoration() const { return Shape_.GetShadowDecoration(); }
    // Adopts the new shadow; the control is not repainted.
    void SetShadowDecoration(std::shared_ptr<Suite::ShadowDecoration> value) {
        Shape_.SetShadowDecoration(std::move(value));
    }
    System::Drawing::Text::TextRenderingHint GetTextRenderingHint() const { return TextRenderingHint_; }
    void SetTextRenderingHint(System::Drawing::Text::TextRenderingHint value);
    std::shared_ptr<System::Drawing::Image> GetImage() const { return Image_; }
    void SetImage(std::shared_ptr<System::Drawing::Image> value);
    System::Drawing::Size GetImageSize() const { return ImageSize_; }
    void SetImageSize(System::Drawing::Size value);
    System::Drawing::Point GetImageOffset() const { return ImageOffset_; }
    void SetImageOffset(System::Drawing::Point value);
    // Whether TextMode is Percentage; setting it does nothing.
    bool GetShowPercentage() const { return TextMode_ == Enums::ProgressBarTextMode::Percentage; }
    void SetShowPercentage(bool) {}
    int GetFillOffset() const { return FillOffset_; }
    void SetFillOffset(int value);
    // The arc is never shorter than 30 nor longer than 330 degrees.
    bool GetEnsureVisible() const { return EnsureVisible_; }
    void SetEnsureVisible(bool value);
    bool GetBackwards() const { return Backwards_; }
    void SetBackwards(bool value);
    int GetFillThickness() const { return FillThickness_; }
    void SetFillThickness(int value);
    int GetProgressOffset() const { return ProgressOffset_; }
    void SetProgressOffset(int value);
    int GetProgressThickness() const { return ProgressThickness_; }
    void SetProgressThickness(int value);
    System::Drawing::Color GetProgressColor() const { return ProgressColor_; }
    void SetProgressColor(System::Drawing::Color value);
    System::Drawing::Color GetProgressColor2() const { return ProgressColor2_; }
    void SetProgressColor2(System::Drawing::Color value);
    Enums::BrushMode GetProgressBrushMode() const { return ProgressBrushMode_; }
    void SetProgressBrushMode(Enums::BrushMode value);
    System::Drawing::Drawing2D::LinearGradientMode GetGradientMode() const { return GradientMode_; }
    void SetGradientMode(System::Drawing::Drawing2D::LinearGradientMode value);
    // The background ring's colour.
    System::Drawing::Color GetFillColor() const { return Shape_.GetFillColor(); }
    void SetFillColor(System::Drawing::Color value) { Shape_.SetFillColor(value); }
    System::Drawing::Color GetInnerColor() const { return InnerColor_; }
    void SetInnerColor(System::Drawing::Color value);

    int GetMaximum() const { return Range_.GetMaximum(); }
    void SetMaximum(int value);
    int GetMinimum() const { return Range_.GetMinimum(); }
    void SetMinimum(int value);
    int GetValue() const { return Range_.GetValue(); }
    void SetValue(int value);
    std::string GetProgressPercentText() const { return Range_.PercentText(); }
    double GetProgressTotalPercent() const { return Range_.TotalPercent(); }
    double GetProgressTotalValue() const { return Range_.TotalValue(); }

    System::Drawing::Drawing2D::LineCap GetProgressStartCap() const { return ProgressStartCap_; }
    void SetProgressStartCap(System::Drawing::Drawing2D::LineCap value);
    System::Drawing::Drawing2D::LineCap GetProgressEndCap() const { return ProgressEndCap_; }
    void SetProgressEndCap(System::Drawing::Drawing2D::LineCap value);
    Enums::ProgressBarTextMode GetTextMode() const { return TextMode_; }
    void SetTextMode(Enums::ProgressBarTextMode value);
    bool GetShowText() const { return ShowText_; }
    void SetShowText(bool value);
    // Stores a changed text; repaints only while TextMode is Custom.
    void SetText(const std::string& value) override;

    // Value to Minimum, the arc back to the top, and an immediate repaint.
    void Reset();
    // Value +/- step through the setter; nothing when Value already is
    // Maximum (Minimum). Throws System::OverflowException when the sum
    // leaves the int range.
    void Increment(int step);
    void Decrement(int step);

    // The left and top of the background ring's box and of the progress
    // arc's box for a pen of thickness t. Throw System::OverflowException
    // when an offset makes the size leave the int range.
    float BaseX(int t) const;
    float BaseY(int t) const;
    float ProgressX(int t) const;
    float ProgressY(int t) const;

    // The angle the arc starts at (degrees, clockwise from 3 o'clock), kept
    // in [0, 360) as it turns.
    float GetAngle() const { return Angle_; }

    System::EventHandler MaximumChanged;
    System::EventHandler MinimumChanged;
    System::EventHandler ValueChanged;

    // What one paint draws.
    struct Look {
        System::Drawing::Rectangle client;
        System::Drawing::RectangleF ringBox;
        System::Drawing::RectangleF arcBox;
        int fillThickness = 0;
        int progressThickness = 0;
        System::Drawing::Color fillColor;
        System::Drawing::Color innerColor;
        System::Drawing::Drawing2D::LineCap startCap = System::Drawing::Drawing2D::LineCap::Flat;
        System::Drawing::Drawing2D::LineCap endCap = System::Drawing::Drawing2D::LineCap::Flat;
        // The arc, drawn when `showArc`, from `angle` over `sweep` degrees.
        bool showArc = false;
        float angle = StartAngle;
        float sweep = 0;
        ProgressBrush brush;
        std::shared_ptr<System::Drawing::Image> image;
        System::Drawing::Rectangle imageBounds;
        // The text, drawn when `font` is set.
        std::string text;
        std::optional<System::Drawing::Font> font;
        System::Drawing::Color foreColor;
        System::Drawing::Text::TextRenderingHint textRenderingHint =
            System::Drawing::Text::TextRenderingHint::ClearTypeGridFit;
    };
    Look GatherLook() const;

protected:
    // Each repaints the control, then raises its event.
    virtual void OnMaximumChanged(System::EventArgs& e);
    virtual void OnMinimumChanged(System::EventArgs& e);
    virtual void OnValueChanged(System::EventArgs& e);

    void OnHandleCreated(System::EventArgs& e) override;
    // Keeps the control square: the width follows the height.
    void OnResize(System::EventArgs& e) override;
    // The base background, then the transparent-background pass.
    void OnPaintBackground(System::Windows::Forms::PaintEventArgs& e) override;
    // The ring, the arc, the image and the text; Paint is not raised.
    void OnPaint(System::Windows::Forms::PaintEventArgs& e) override;
    // Stops the rotation for good, then the container's own disposal.
    void Dispose(bool disposing) override;

    RoundedShape& Shape() { return Shape_; }
    const RoundedShape& Shape() const { return Shape_; }

private:
    template <class T>
    void Store(T& field, const T& value);
    void OnTick();
    int BaseWidth() const;
    int BaseHeight() const;
    int ProgressWidth() const;
    int ProgressHeight() const;

    RoundedShape Shape_;
    float Angle_ = StartAngle;
    float AnimationSpeed_ = 0.6f;
    std::unique_ptr<System::Windows::Forms::Timer> TM_;
    System::Drawing::Text::TextRenderingHint TextRenderingHint_ =
        System::Drawing::Text::TextRenderingHint::ClearTypeGridFit;
    std::shared_ptr<System::Drawing::Image> Image_;
    System::Drawing::Size ImageSize_{42, 42};
    System::Drawing::Point ImageOffset_;
    int FillOffset_ = 0;
    bool EnsureVisible_ = false;
    bool Backwards_ = false;
    int FillThickness_ = 23;
    int ProgressOffset_ = 0;
    int ProgressThickness_ = 23;
    System::Drawing::Color ProgressColor_;
    System::Drawing::Color ProgressColor2_;
    Enums::BrushMode ProgressBrushMode_ = Enums::BrushMode::Gradient;
    System::Drawing::Drawing2D::LinearGradientMode GradientMode_ =
        System::Drawing::Drawing2D::LinearGradientMode::Horizontal;
    System::Drawing::Color InnerColor_;
    ProgressRange Range_;
    System::Drawing::Drawing2D::LineCap ProgressStartCap_ = System::Drawing::Drawing2D::LineCap::Flat;
    System::Drawing::Drawing2D::LineCap ProgressEndCap_ = System::Drawing::Drawing2D::LineCap::Flat;
    Enums::ProgressBarTextMode TextMode_ = Enums::ProgressBarTextMode::Percentage;
    bool ShowText_ = false;
};

// Inner disc, background ring, arc, image, text, in that order.
void PaintCircleProgress(System::Drawing::Graphics& g, const Orva2CircleProgressBar::Look& look);

}  // namespace Orva::Qiv::WinForms
