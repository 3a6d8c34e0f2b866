#pragma once
// The paint state of one paint of an Orva2TabControl's tab menu, and the
// free function that paints it. The control gathers the state from its
// properties and pages; PaintTabMenu reads nothing else.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/drawing/Color.h"
#include "platform/drawing/Font.h"
#include "platform/drawing/Image.h"
#include "platform/drawing/Point.h"
#include "platform/drawing/Rectangle.h"
#include "platform/drawing/Size.h"
#include "platform/drawing/Text/TextRenderingHint.h"
#include "platform/forms/HorizontalAlignment.h"
#include "platform/forms/TabAlignment.h"

namespace System::Drawing {
class Graphics;
}

namespace Orva::Qiv::WinForms {

struct TabButtonLook {
    System::Drawing::Rectangle bounds;
    // The state's colours: the button, the 4-pixel bar on the page side of
    // the band's outer edge, the 1-pixel separator, the text.
    System::Drawing::Color fillColor;
    System::Drawing::Color innerColor;
    System::Drawing::Color borderColor;
    System::Drawing::Color foreColor;
    // Without a font the button shows neither text nor image.
    std::optional<System::Drawing::Font> font;
    std::string text;
    std::shared_ptr<System::Drawing::Image> image;
};

struct TabMenuLook {
    // The side the band lies on as painted (a mirrored layout turns Left
    // and Right), and whether the layout is mirrored (the separators of
    // horizontal buttons then lie on their left edge).
    System::Windows::Forms::TabAlignment alignment = System::Windows::Forms::TabAlignment::Left;
    bool mirrored = false;
    // The menu band and its colour.
    System::Drawing::Rectangle band;
    System::Drawing::Color bandColor;
    // The selected page's area (the whole control while the menu is
    // hidden), filled when `hasPage`.
    bool hasPage = false;
    System::Drawing::Rectangle pageArea;
    System::Drawing::Color pageColor;
    // One per page in index order; none while the menu is hidden.
    std::vector<TabButtonLook> buttons;
    // Shared by every button (the alignments already turned for
    // right-to-left reading).
    System::Windows::Forms::HorizontalAlignment textAlign = System::Windows::Forms::HorizontalAlignment::Center;
    System::Drawing::Text::TextRenderingHint textRenderingHint =
        System::Drawing::Text::TextRenderingHint::ClearTypeGridFit;
    System::Drawing::Point textOffset;
    System::Windows::Forms::HorizontalAlignment imageAlign = System::Windows::Forms::HorizontalAlignment::Center;
    System::Drawing::Point imageOffset;
    System::Drawing::Size imageSize;
};

// The band, the selected page's area, then each button: its fill, the
// 4-pixel bar along the side that faces away from the page (the bottom
// edge of a button on top, the top edge at the bottom, the left edge on the
// left, the right edge on the right), the 1-pixel separator (the right edge
// of horizontal buttons, their left edge when mirrored, the bottom edge of
// vertical ones), then the image
// and the text. Colours with alpha 0 paint nothing.
void PaintTabMenu(System::Drawing::Graphics& g, const TabMenuLook& look);

}  // namespace Orva::Qiv::WinForms
