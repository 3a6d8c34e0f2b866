#pragma once
// A panel that paints its own soft shadow inside its bounds and a filled,
// optionally rounded body on top of it, in one of three styles: a shadow
// down and to the right (ForwardDiagonal), a halo around the body
// (Surrounded) or a narrower shadow under a full-width body whose lower edge
// bows up in the middle (Dropped). The shadow is a path gradient from
// ShadowColor at ShadowDepth alpha to transparent. The background is
// transparent from the start, so the parent shows around the body. Unlike
// the rounded panels it has no ShadowDecoration and no customizable edges,
// and its setters repaint even when the value is unchanged.
#include "platform/drawing/Color.h"
#include "platform/drawing/Drawing2D/GraphicsPath.h"
#include "platform/drawing/Rectangle.h"
#include "platform/forms/Panel.h"

namespace Orva::Qiv::WinForms {

class Orva2ShadowPanel : public System::Windows::Forms::Panel {
    ORVA_OBJECT(Orva2ShadowPanel, System::Windows::Forms::Panel, "Orva.Qiv.WinForms.Orva2ShadowPanel")

public:
    // The panel's own shadow styles (not the ShadowDecoration's).
    enum class ShadowMode : int { ForwardDiagonal = 0, Surrounded = 1, Dropped = 2 };

    Orva2ShadowPanel();
    ~Orva2ShadowPanel() override;

    // True while the forms designer hosts the control (the process-wide
    // usage mode).
    virtual bool IsDesignMode() const;

    virtual System::Drawing::Color GetFillColor() const { return FillColor_; }
    virtual void SetFillColor(System::Drawing::Color value);
    // Moves the body down in the Surrounded style; nothing in the others.
    virtual int GetEdgeWidth() const { return EdgeWidth_; }
    virtual void SetEdgeWidth(int value);
    // The corners are rounded with twice this radius; 0 or less is square.
    // A radius above 0 makes BackColor Transparent.
    virtual int GetRadius() const { return Radius_; }
    virtual void SetRadius(int value);
    virtual System::Drawing::Color GetShadowColor() const { return ShadowColor_; }
    virtual void SetShadowColor(System::Drawing::Color value);
    // The alpha of the shadow's centre colour, used clamped to 0..255.
    virtual int GetShadowDepth() const { return ShadowDepth_; }
    virtual void SetShadowDepth(int value);
    // The shadow's width; 0 or less draws no shadow.
    virtual int GetShadowShift() const { return ShadowShift_; }
    virtual void SetShadowShift(int value);
    virtual ShadowMode GetShadowStyle() const { return ShadowStyle_; }
    virtual void SetShadowStyle(ShadowMode value);

    // The geometry of one paint, from the size and the properties: the body
    // rectangle and the shadow rectangle (empty when the style draws none or
    // the panel is too small for it).
    struct Look {
        System::Drawing::Rectangle body;
        System::Drawing::Rectangle shadow;
        bool curvedShadowBottom = false;
        // 2 x Radius, never negative.
        float d = 0;
        System::Drawing::Color fill;
        System::Drawing::Color shadowCentre;
    };
    Look GatherLook() const;
    // The closed outline of `rect` with corner arcs in boxes of 2d and, with
    // curvedBottom, a bottom edge bowing inwards towards control points a
    // twentieth of the height above it.
    static System::Drawing::Drawing2D::GraphicsPath Outline(System::Drawing::Rectangle rect, float d, bool curvedBottom);

protected:
    void OnHandleCreated(System::EventArgs& e) override;
    void OnPaint(System::Windows::Forms::PaintEventArgs& e) override;

private:
    System::Drawing::Color FillColor_;
    int ShadowDepth_ = 100;
    int Radius_ = 0;
    int ShadowShift_ = 5;
    System::Drawing::Color ShadowColor_;
    int EdgeWidth_ = 0;
    ShadowMode ShadowStyle_ = ShadowMode::Surrounded;
};

}  // namespace Orva::Qiv::WinForms
