#pragma once
// A panel filled with a four-colour gradient: a left-to-right ramp from
// FillColor to FillColor4 averaged with a top-to-bottom ramp from FillColor3
// to FillColor2. The gradient is computed pixel by pixel into a small square
// bitmap whose side is Quality (100 means the panel's own size), kept until a
// colour, Quality or the size changes, and stretched smoothly over the panel.
// Outline, border, bands, radius rule and shadow are the rounded panels'.
#include <memory>

#include "controls/containers/RoundedContainer.h"
#include "platform/drawing/Bitmap.h"
#include "platform/forms/Panel.h"

namespace Orva::Qiv::WinForms {

class Orva2CustomGradientPanel : public RoundedContainer<System::Windows::Forms::Panel> {
    ORVA_OBJECT(Orva2CustomGradientPanel, System::Windows::Forms::Panel,
                "Orva.Qiv.WinForms.Orva2CustomGradientPanel")

public:
    // The side of the square gradient bitmap is Quality clamped to
    // 1..kMaxQuality; at Quality 100 the bitmap has the panel's size, each
    // side at most kMaxQuality.
    static constexpr int kMaxQuality = 1024;
    // A control-sized fill image larger than this (in pixels) is not made:
    // the panel then paints no fill.
    static constexpr long long kMaxFillPixels = 1LL << 24;

    Orva2CustomGradientPanel();
    ~Orva2CustomGradientPanel() override;

    // Each of the four colours and Quality rebuild the gradient.
    void SetFillColor(System::Drawing::Color value) override;
    virtual System::Drawing::Color GetFillColor2() const { return FillColor2_; }
    virtual void SetFillColor2(System::Drawing::Color value);
    virtual System::Drawing::Color GetFillColor3() const { return FillColor3_; }
    virtual void SetFillColor3(System::Drawing::Color value);
    virtual System::Drawing::Color GetFillColor4() const { return FillColor4_; }
    virtual void SetFillColor4(System::Drawing::Color value);
    // Stored as given (no range check); see kMaxQuality for what is built.
    virtual int GetQuality() const { return Quality_; }
    virtual void SetQuality(int value);

    // The cached gradient bitmap (null when the panel has no area at
    // Quality 100).
    const std::shared_ptr<System::Drawing::Bitmap>& GetGradientImage() const { return gradientImage_; }

protected:
    void OnPaint(System::Windows::Forms::PaintEventArgs& e) override;
    // Rebuilds the gradient (which repaints), then the platform's resize
    // handling.
    void OnResize(System::EventArgs& e) override;

private:
    // Rebuilds the gradient bitmap from the colours and Quality, then
    // repaints.
    void InvalidateGradient();
    // The gradient stretched over the client area, made again only when the
    // gradient or the size changed; null without a gradient.
    std::shared_ptr<System::Drawing::Bitmap> ControlSizedImage();

    System::Drawing::Color FillColor2_;
    System::Drawing::Color FillColor3_;
    System::Drawing::Color FillColor4_;
    int Quality_ = 10;
    std::shared_ptr<System::Drawing::Bitmap> gradientImage_;
    std::shared_ptr<System::Drawing::Bitmap> fillImage_;
};

}  // namespace Orva::Qiv::WinForms
