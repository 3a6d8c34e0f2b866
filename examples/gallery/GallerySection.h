#pragma once
// The gallery is a list of sections, one per control family. A section is a
// function that fills a card (a rounded panel with the section's title) with
// its controls and variants, and returns the size of what it placed. Each
// section lives in its own .cpp file and registers itself with a static
// GallerySectionRegistration; the gallery lays the cards out in their order.
//
//     namespace {
//     System::Drawing::Size BuildButtons(System::Windows::Forms::Control& card) { ...; return {w, h}; }
//     GallerySectionRegistration buttons("Buttons", 20, &BuildButtons);
//     }
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/drawing/Rectangle.h"
#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Color.h"
#include "platform/drawing/Size.h"
#include "platform/forms/Control.h"

namespace System::Windows::Forms {
class Control;
class Form;
}  // namespace System::Windows::Forms

namespace Gallery {

struct GallerySection {
    std::string title;
    // Sections are laid out by ascending order, then by title.
    int order = 0;
    // Places the section's controls in the card's content area, starting at
    // (0, 0), and returns the area they take.
    std::function<System::Drawing::Size(System::Windows::Forms::Control& content)> build;
};

// Every registered section, in layout order.
std::vector<GallerySection> GetSections();

class GallerySectionRegistration {
public:
    GallerySectionRegistration(std::string title, int order,
                               std::function<System::Drawing::Size(System::Windows::Forms::Control&)> build);
};

// Where a section's card lies on the gallery form.
struct PlacedSection {
    std::string title;
    System::Drawing::Rectangle bounds;
};

// Puts every section on the form, sized to hold them, and returns where
// each section's card lies, in layout order.
std::vector<PlacedSection> BuildGalleryForm(System::Windows::Forms::Form& form);

// A stable file name for a section's picture: the title in lower case, each
// run of other characters than letters and digits turned into one '-',
// with ".png" after it ("Rounded panels" gives "rounded-panels.png").
std::string SnapshotFileName(const std::string& title);

// A Paint handler that writes a caption centred on the control.
void AddCaption(System::Windows::Forms::Control& control, const std::string& text);
// A caption above a control: a small label drawn on its parent.
void AddLabelAbove(System::Windows::Forms::Control& control, const std::string& text);

// A new T in `content` at `bounds`, with `label` above it (none when empty).
template <class T>
T* Place(System::Windows::Forms::Control& content, System::Drawing::Rectangle bounds, const std::string& label) {
    T* c = content.Controls().Add(std::make_unique<T>());
    c->SetBounds(bounds);
    if (!label.empty()) AddLabelAbove(*c, label);
    return c;
}
// A 16 x 16 image of a dot in the colour (for image lists).
std::shared_ptr<System::Drawing::Bitmap> Dot(System::Drawing::Color color);

}  // namespace Gallery
