#pragma once
// A round dial for a value from 0 to 100: a 280-degree background arc open
// at the bottom, a progress arc over it that grows clockwise with the value,
// the scale numbers 0, 10, ..., 100 inside the arc, and a needle from the
// centre pointing at the value. The range is fixed; Value is clamped to it
// first and then compared, so a repeated out-of-range value raises no event.
// The gauge stays square (its width decides) and can show what lies behind
// it. Painting never lets an exception out.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controls/containers/ProgressBrush.h"
#include "controls/containers/ProgressRange.h"
#include "foundation/Enums/BrushMode.h"
#include "foundation/Interfaces/IControl.h"
#include "platform/drawing/Color.h"
#include "platform/drawing/Drawing2D/LineCap.h"
#include "platform/drawing/Drawing2D/LinearGradientMode.h"
#include "platform/drawing/Font.h"
#include "platform/drawing/Point.h"
#include "platform/drawing/Rectangle.h"
#include "platform/forms/Control.h"

namespace Orva::Qiv::WinForms {

class Orva2RadialGauge : public System::Windows::Forms::Control, public Interfaces::IControl {
    ORVA_OBJECT(Orva2RadialGauge, System::Windows::Forms::Control, "Orva.Qiv.WinForms.Orva2RadialGauge")

public:
    // Both arcs start here (the same direction as 130 degrees: lower left)
    // and the background arc sweeps this far.
    static constexpr float StartAngle = 490.0f;
    static constexpr float Sweep = 280.0f;
    // The margin taken off the width to get the dial's size.
    static constexpr int ProgressOffset = 20;

    Orva2RadialGauge();
    ~Orva2RadialGauge() override;

    bool IsDesignMode() const override;
    bool GetUseTransparentBackground() const { return UseTransparentBackground_; }
    void SetUseTransparentBackground(bool value);
    // A string of the gauge's own, never drawn.
    const std::string& GetText() const override { return Text_; }
    void SetText(const std::string& value) override { Text_ = value; }
    System::Drawing::Color GetArrowColor() const { return ArrowColor_; }
    void SetArrowColor(System::Drawing::Color value);
    bool GetArrowVisible() const { return ArrowVisible_; }
    void SetArrowVisible(bool value);
    int GetArrowThickness() const { return ArrowThickness_; }
    void SetArrowThickness(int value);
    System::Drawing::Color GetFillColor() const { return FillColor_; }
    void SetFillColor(System::Drawing::Color value);
    int GetMaximum() const { return Range_.GetMaximum(); }
    int GetMinimum() const { return Range_.GetMinimum(); }
    System::Drawing::Color GetProgressColor() const { return ProgressColor_; }
    void SetProgressColor(System::Drawing::Color value);
    System::Drawing::Color GetProgressColor2() const { return ProgressColor2_; }
    void SetProgressColor2(System::Drawing::Color value);
    // Whether the scale numbers show.
    bool GetShowPercentage() const { return ShowPercentage_; }
    void SetShowPercentage(bool value);
    std::string GetProgressPercentText() const { return Range_.PercentText(); }
    int GetProgressThickness() const { return ProgressThickness_; }
    void SetProgressThickness(int value);
    double GetProgressTotalPercent() const { return Range_.TotalPercent(); }
    double GetProgressTotalValue() const { return Range_.TotalValue(); }
    int GetValue() const { return Range_.GetValue(); }
    // Clamped to 0..100, then compared with the stored value.
    void SetValue(int value);
    Enums::BrushMode GetProgressBrushMode() const { return ProgressBrushMode_; }
    void SetProgressBrushMode(Enums::BrushMode value);
    System::Drawing::Drawing2D::LinearGradientMode GetGradientMode() const { return GradientMode_; }
    void SetGradientMode(System::Drawing::Drawing2D::LinearGradientMode value);
    System::Drawing::Drawing2D::LineCap GetProgressStartCap() const { return ProgressStartCap_; }
    void SetProgressStartCap(System::Drawing::Drawing2D::LineCap value);
    System::Drawing::Drawing2D::LineCap GetProgressEndCap() const { return ProgressEndCap_; }
    void SetProgressEndCap(System::Drawing::Drawing2D::LineCap value);

    System::EventHandler ValueChanged;

    // The point at radius r and angle a (degrees, clockwise from 3 o'clock)
    // around c, each coordinate rounded half to even.
    static System::Drawing::Point FindPointOnCircle(System::Drawing::Point c, double r, double a);

    // What one paint draws.
    struct Look {
        System::Drawing::Rectangle client;
        System::Drawing::Rectangle arcBox;
        int progressThickness = 0;
        System::Drawing::Color fillColor;
        System::Drawing::Drawing2D::LineCap startCap = System::Drawing::Drawing2D::LineCap::Flat;
        System::Drawing::Drawing2D::LineCap endCap = System::Drawing::Drawing2D::LineCap::Flat;
        float progressSweep = 0;
        ProgressBrush brush;
        // The scale's labels and their top-left corners (empty when hidden).
        std::vector<std::pair<std::string, System::Drawing::Point>> labels;
        std::optional<System::Drawing::Font> font;
        System::Drawing::Color foreColor;
        // The needle, drawn when `arrow`.
        bool arrow = false;
        System::Drawing::Point arrowFrom, arrowTo;
        System::Drawing::Color arrowColor;
        int arrowThickness = 0;
    };
    Look GatherLook() const;

protected:
    // Repaints the gauge, then raises ValueChanged.
    virtual void OnValueChanged(System::EventArgs& e);

    void OnHandleCreated(System::EventArgs& e) override;
    // Keeps the gauge square: the height follows the width.
    void OnResize(System::EventArgs& e) override;
    void OnPaintBackground(System::Windows::Forms::PaintEventArgs& e) override;
    // The face (greyed out while disabled), then the Paint handlers.
    void OnPaint(System::Windows::Forms::PaintEventArgs& e) override;

private:
    template <class T>
    void Store(T& field, const T& value);

    bool UseTransparentBackground_ = false;
    std::string Text_;
    System::Drawing::Color ArrowColor_;
    bool ArrowVisible_ = true;
    int ArrowThickness_ = 4;
    System::Drawing::Color FillColor_;
    System::Drawing::Color ProgressColor_;
    System::Drawing::Color ProgressColor2_;
    bool ShowPercentage_ = true;
    int ProgressThickness_ = 20;
    ProgressRange Range_{0, 100, 0};
    Enums::BrushMode ProgressBrushMode_ = Enums::BrushMode::Gradient;
    System::Drawing::Drawing2D::LinearGradientMode GradientMode_ =
        System::Drawing::Drawing2D::LinearGradientMode::Horizontal;
    System::Drawing::Drawing2D::LineCap ProgressStartCap_ = System::Drawing::Drawing2D::LineCap::Flat;
    System::Drawing::Drawing2D::LineCap ProgressEndCap_ = System::Drawing::Drawing2D::LineCap::Flat;
};

// Arcs, scale numbers, needle, in that order.
void PaintRadialGauge(System::Drawing::Graphics& g, const Orva2RadialGauge::Look& look);

}  // namespace Orva::Qiv::WinForms
