// The drawing foundation: the default palette and the embedded bitmaps.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GallerySection.h"
#include "foundation/Suite/Resources.h"
#include "foundation/Suite/SuitePalette.h"
#include "platform/drawing/Font.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/SolidBrush.h"
#include "platform/forms/Control.h"

namespace {

using Orva::Qiv::WinForms::Suite::Resources;
using Orva::Qiv::WinForms::Suite::SuitePalette;
using System::Drawing::Color;
using System::Drawing::Rectangle;
using System::Drawing::RectangleF;
using System::Drawing::Size;

constexpr int kSwatch = 64, kGap = 12;

// The colours and bitmaps are fetched once here, and a single Paint handler on the content panel
// draws them, so this section adds no child controls.
System::Drawing::Size BuildFoundation(System::Windows::Forms::Control& content) {
    const std::vector<std::pair<const char*, Color>> palette = {
        {"Accent", SuitePalette::Accent()}, {"Green", SuitePalette::Green()},   {"Sky", SuitePalette::Sky()},
        {"Slate", SuitePalette::Slate()},   {"SlateDark", SuitePalette::SlateDark()}, {"Silver", SuitePalette::Silver()},
        {"Cloud", SuitePalette::Cloud()},   {"Orange", SuitePalette::Orange()}, {"Violet", SuitePalette::Violet()},
        {"Pink", SuitePalette::Pink()}};
    std::vector<std::pair<const char*, std::shared_ptr<System::Drawing::Bitmap>>> bitmaps = {
        {"CheckedCheckbox_20px", Resources::CheckedCheckbox_20px()},
        {"UncheckedCheckbox_20px", Resources::UncheckedCheckbox_20px()},
        {"CheckedRadioButton_20px", Resources::CheckedRadioButton_20px()},
        {"UncheckedRadioButton_20px", Resources::UncheckedRadioButton_20px()},
        {"FullImage_64px", Resources::FullImage_64px()}};
    // Both lists are captured by copy because the handler runs after this function has returned.
    // The copied shared pointers keep the bitmaps alive as long as the handler exists.
    content.Paint += [palette, bitmaps](System::Windows::Forms::PaintEventArgs& e) {
        System::Drawing::Graphics& g = e.GetGraphics();
        System::Drawing::Font font("Segoe UI", 8.0f);
        System::Drawing::SolidBrush ink(SuitePalette::SlateDark());
        for (std::size_t i = 0; i < palette.size(); ++i) {
            const int x = static_cast<int>(i) * (kSwatch + kGap);
            System::Drawing::SolidBrush fill(palette[i].second);
            g.FillRectangle(fill, Rectangle(x, 0, kSwatch, 36));
            // The name's box is 64 + 12 = 76 wide, so a longer name can use the gap but ends where
            // the next swatch begins.
            g.DrawString(palette[i].first, font, ink, RectangleF(float(x), 38.0f, float(kSwatch + kGap), 16.0f));
        }
        int x = 0;
        for (const auto& [name, bitmap] : bitmaps) {
            const int w = bitmap->GetWidth();
            // Centres the bitmap in the band from y 64 to 128: one 20 high starts at 64 + 22 = 86,
            // one 64 high at 64.
            g.DrawImage(*bitmap, x, 64 + (64 - bitmap->GetHeight()) / 2);
            // Narrower bitmaps are drawn a second time at double size. For a 20 x 20 one the copy
            // starts at x + 28 and covers y 76 to 116, again centred in the band.
            if (w < 64) g.DrawImage(*bitmap, Rectangle(x + w + 8, 64 + 12, 2 * w, 2 * w));
            g.DrawString(name, font, ink, RectangleF(float(x), 132.0f, 160.0f, 16.0f));
            x += 160;
        }
    };
    // Gives 748 x 150. The 10 and 9 count the swatches and the gaps between them by hand, so they
    // have to follow any change in the palette's length.
    return Size(10 * kSwatch + 9 * kGap, 150);
}

Gallery::GallerySectionRegistration foundation("Palette and embedded bitmaps", 0, &BuildFoundation);

}  // namespace
