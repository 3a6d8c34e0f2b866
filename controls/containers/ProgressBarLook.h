#pragma once
// The paint state of one paint of a linear progress bar, and the free
// function that paints it. Orva2ProgressBar gathers the state from its
// properties; PaintProgressBar reads nothing else.
#include <optional>
#include <string>

#include "foundation/Enums/BrushMode.h"
#include "platform/drawing/Color.h"
#include "platform/drawing/Drawing2D/DashStyle.h"
#include "platform/drawing/Drawing2D/LinearGradientMode.h"
#include "platform/drawing/Font.h"
#include "platform/drawing/Rectangle.h"
#include "platform/drawing/RectangleF.h"
#include "platform/drawing/StringFormat.h"
#include "platform/drawing/Text/TextRenderingHint.h"

namespace System::Drawing {
class Graphics;
}

namespace Orva::Qiv::WinForms {

namespace Suite {
class CustomizableEdges;
}

struct ProgressBarLook {
    // The track: the client rectangle with the radius rule's value (0 or
    // less: square) and the corners (null: all rounded).
    System::Drawing::Rectangle client;
    int radius = 0;
    const Suite::CustomizableEdges* edges = nullptr;
    System::Drawing::Color fillColor;

    // The progress part, drawn only when `showProgress`.
    bool showProgress = false;
    System::Drawing::Rectangle progress;
    Enums::BrushMode brushMode = Enums::BrushMode::Gradient;
    System::Drawing::Color progressColor;
    System::Drawing::Color progressColor2;
    System::Drawing::Drawing2D::LinearGradientMode gradientMode =
        System::Drawing::Drawing2D::LinearGradientMode::Horizontal;
    // The percentage that picks the SolidTransition colour.
    int transitionPercent = 0;

    // The border over both; below 1 draws none.
    System::Drawing::Color borderColor;
    int borderThickness = 0;
    System::Drawing::Drawing2D::DashStyle borderStyle = System::Drawing::Drawing2D::DashStyle::Solid;

    // The text, drawn when `font` is set.
    std::string text;
    std::optional<System::Drawing::Font> font;
    System::Drawing::Color foreColor;
    System::Drawing::Text::TextRenderingHint textRenderingHint =
        System::Drawing::Text::TextRenderingHint::SystemDefault;
    System::Drawing::RectangleF textLayout;
    System::Drawing::StringAlignment textAlignment = System::Drawing::StringAlignment::Center;
    System::Drawing::StringAlignment textLineAlignment = System::Drawing::StringAlignment::Center;
};

// Track, progress part, border, text, in that order. With a radius above 0
// the progress part is rounded at both ends and clipped by the track's
// rounded outline.
void PaintProgressBar(System::Drawing::Graphics& g, const ProgressBarLook& look);

}  // namespace Orva::Qiv::WinForms
