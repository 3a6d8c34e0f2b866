/*
 * Collects the gallery's sections while static objects are being constructed, then turns them into
 * rows of titled cards on a form. Each registration appends to one shared list; the form builder
 * takes a sorted copy of it, lets each section fill its content panel, and uses the returned size
 * to place the card. Titles, captions and labels are not controls but text drawn by Paint
 * handlers, so whatever those handlers use must still be valid when painting happens. The
 * remaining helpers make dot images and file names.
 */
#include "GallerySection.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "controls/containers/Orva2Panel.h"
#include "foundation/Suite/SuitePalette.h"
#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Drawing2D/SmoothingMode.h"
#include "platform/drawing/Font.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/SolidBrush.h"
#include "platform/drawing/StringFormat.h"
#include "platform/forms/Form.h"
#include "platform/system/WeakRef.h"

namespace Gallery {

using Orva::Qiv::WinForms::Orva2Panel;
using Orva::Qiv::WinForms::Suite::SuitePalette;
using System::Drawing::Color;
using System::Drawing::Font;
using System::Drawing::FontStyle;
using System::Drawing::Rectangle;
using System::Drawing::RectangleF;
using System::Drawing::Size;
using System::Drawing::SolidBrush;
using System::Drawing::StringAlignment;
using System::Drawing::StringFormat;
using System::Windows::Forms::Control;
using System::Windows::Forms::Form;
using System::Windows::Forms::PaintEventArgs;

namespace {

// The list is a function-local static, built on first use. Registrations run from static objects
// in other source files, whose construction order is not fixed, so a plain namespace-level vector
// might not exist yet when the first one arrives.
std::vector<GallerySection>& Registry() {
    static std::vector<GallerySection> sections;
    return sections;
}

// The limit at which rows wrap, not the final width: the form is sized to the cards at the end.
constexpr int kFormWidth = 1000;
constexpr int kMargin = 16;
constexpr int kCardPadding = 16;
constexpr int kTitleHeight = 34;
const Color kFormBack = Color::FromArgb(236, 239, 243);
const Color kInk = Color::FromArgb(19, 35, 58);

}  // namespace

GallerySectionRegistration::GallerySectionRegistration(std::string title, int order,
                                                       std::function<Size(Control&)> build) {
    Registry().push_back(GallerySection{std::move(title), order, std::move(build)});
}

// Sorts a copy, so the shared list keeps its registration order. Sections equal in both order and
// title stay in that order, thanks to the stable sort.
std::vector<GallerySection> GetSections() {
    std::vector<GallerySection> sections = Registry();
    std::stable_sort(sections.begin(), sections.end(), [](const GallerySection& a, const GallerySection& b) {
        return a.order != b.order ? a.order < b.order : a.title < b.title;
    });
    return sections;
}

void AddCaption(Control& control, const std::string& text) {
    // The handler hangs on the same control it refers to. It reads the client rectangle at each
    // paint, so the caption stays centred after a resize.
    control.Paint += [text, &control](PaintEventArgs& e) {
        Font font("Segoe UI", 9.0f);
        SolidBrush ink(kInk);
        StringFormat format;
        format.SetAlignment(StringAlignment::Center);
        format.SetLineAlignment(StringAlignment::Center);
        Rectangle client = control.GetClientRectangle();
        e.GetGraphics().DrawString(text, font, ink, RectangleF(client), &format);
    };
}

void AddLabelAbove(Control& control, const std::string& text) {
    Control* parent = control.GetParent();
    // The label is painted by the parent, so the control must already have been added to one;
    // without a parent the call does nothing.
    if (!parent) return;
    // The parent's handler can outlive the control, hence the weak reference: once the control is
    // gone or hidden, its label is no longer drawn.
    System::WeakRef<Control> target(&control);
    parent->Paint += [text, target](PaintEventArgs& e) {
        Control* c = target.Get();
        if (!c || !c->GetVisible()) return;
        Font font("Segoe UI", 8.0f);
        SolidBrush ink(SuitePalette::SlateDark());
        Rectangle b = c->GetBounds();
        // The bounds are read at paint time, so the label follows a control that moves. For a
        // control at y 22 the text box covers y 4 to 20.
        e.GetGraphics().DrawString(text, font, ink, RectangleF(float(b.X), float(b.Y - 18), float(b.Width + 40), 16.0f));
    };
}

std::shared_ptr<System::Drawing::Bitmap> Dot(Color color) {
    auto bmp = std::make_shared<System::Drawing::Bitmap>(16, 16);
    auto g = System::Drawing::Graphics::FromImage(*bmp);
    g->SetSmoothingMode(System::Drawing::Drawing2D::SmoothingMode::AntiAlias);
    SolidBrush brush(color);
    g->FillEllipse(brush, 2, 2, 12, 12);
    return bmp;
}

std::string SnapshotFileName(const std::string& title) {
    std::string name;
    // Remembers a pending separator, written only when another letter or digit follows. Runs
    // therefore collapse and the ends stay clean: " A & B!" gives "a-b.png", and a title with no
    // letters or digits gives "section.png".
    bool dash = false;
    // The unsigned type matters: std::isalnum and std::tolower are undefined for negative values
    // other than EOF.
    for (unsigned char c : title) {
        if (std::isalnum(c)) {
            if (dash && !name.empty()) name += '-';
            name += char(std::tolower(c));
            dash = false;
        } else {
            dash = true;
        }
    }
    return (name.empty() ? std::string("section") : name) + ".png";
}

std::vector<PlacedSection> BuildGalleryForm(Form& form) {
    std::vector<PlacedSection> placed;
    form.SetText("OrvaQiv gallery");
    form.SetBackColor(kFormBack);
    form.SuspendLayout();
    int x = kMargin, y = kMargin, rowHeight = 0, right = 0;
    for (const GallerySection& section : GetSections()) {
        auto card = std::make_unique<Orva2Panel>();
        card->SetBorderRadius(10);
        card->SetFillColor(Color::White);
        card->SetBorderColor(SuitePalette::Cloud());
        card->SetBorderThickness(1);
        auto content = std::make_unique<System::Windows::Forms::Panel>();
        content->SetBackColor(Color::White);
        content->SetLocation({kCardPadding, kTitleHeight});
        // Ownership moves into the control collections below, so raw pointers are kept for the
        // later steps.
        Control* contentRaw = content.get();
        Orva2Panel* cardRaw = form.Controls().Add(std::move(card));
        cardRaw->Controls().Add(std::move(content));
        // The content panel already has its parents when the section fills it, but gets its size
        // only afterwards, from the area the section reports.
        Size used = section.build(*contentRaw);
        contentRaw->SetSize(used);
        Size cardSize(used.Width + 2 * kCardPadding, used.Height + kTitleHeight + kCardPadding);
        // The first card of a row never wraps, so a card wider than the limit still gets a row
        // without leaving an empty one above it. After a 780 wide card x is 812; a 904 wide card
        // would end at 1716, past 984, and starts the next row.
        if (x > kMargin && x + cardSize.Width > kFormWidth - kMargin) {
            x = kMargin;
            y += rowHeight + kMargin;
            rowHeight = 0;
        }
        cardRaw->SetBounds(x, y, cardSize.Width, cardSize.Height);
        placed.push_back(PlacedSection{section.title, cardRaw->GetBounds()});
        // The handler needs its own copy of the title, because the sorted list is destroyed when
        // the loop ends.
        std::string title = section.title;
        cardRaw->Paint += [title](PaintEventArgs& e) {
            Font font("Segoe UI", 11.0f, FontStyle::Bold);
            SolidBrush ink(kInk);
            e.GetGraphics().DrawString(title, font, ink, RectangleF(float(kCardPadding), 8.0f, 600.0f, 24.0f));
        };
        right = std::max(right, x + cardSize.Width);
        x += cardSize.Width + kMargin;
        rowHeight = std::max(rowHeight, cardSize.Height);
    }
    form.ResumeLayout(false);
    form.SetClientSize(Size(right + kMargin, y + rowHeight + kMargin));
    return placed;
}

}  // namespace Gallery
