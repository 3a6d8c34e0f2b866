#include "controls/containers/Orva2TabControl.h"

#include <utility>

#include "foundation/Helpers/ControlProperty.h"
#include "foundation/Helpers/DesignMode.h"
#include "foundation/Helpers/PaintedEnum.h"
#include "platform/componentmodel/EnumConverter.h"
#include "platform/componentmodel/TypeConverter.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "platform/forms/ImageList.h"
#include "platform/forms/MouseEventArgs.h"
#include "platform/forms/PaintEventArgs.h"
#include "platform/forms/RightToLeft.h"

namespace Orva::Qiv::WinForms {

using Enums::MouseState;
using System::Drawing::Color;
using System::Drawing::Font;
using System::Drawing::Point;
using System::Drawing::Rectangle;
using System::Drawing::Size;
using System::Drawing::Text::TextRenderingHint;
using System::Windows::Forms::HorizontalAlignment;
using System::Windows::Forms::TabAlignment;
using System::Windows::Forms::TabAppearance;
using System::Windows::Forms::TabControl;
using System::Windows::Forms::TabDrawMode;
using System::Windows::Forms::TabPage;
using System::Windows::Forms::TabSizeMode;
namespace CM = System::ComponentModel;

namespace {

// The band's default colour, which the idle buttons share.
const Color kMenuBack = Color::FromArgb(33, 42, 57);

// Left and Right swap for right-to-left reading.
HorizontalAlignment RtlTranslate(HorizontalAlignment align, bool rightToLeft) {
    if (!rightToLeft) return align;
    if (align == HorizontalAlignment::Left) return HorizontalAlignment::Right;
    if (align == HorizontalAlignment::Right) return HorizontalAlignment::Left;
    return align;
}

}  // namespace

// ---- TabButtonState --------------------------------------------------------------------------

ORVA_REGISTER_TYPE(Orva2TabControl::TabButtonState) {
    using S = Orva2TabControl::TabButtonState;
    t.Converter<CM::ExpandableObjectConverter>();
    t.Property("ForeColor", &S::GetForeColor, &S::SetForeColor);
    t.Property("FillColor", &S::GetFillColor, &S::SetFillColor);
    t.Property("BorderColor", &S::GetBorderColor, &S::SetBorderColor);
    t.Property("InnerColor", &S::GetInnerColor, &S::SetInnerColor);
    // A state without a font reads as the default font and is not written.
    t.Property(
         "Font", [](S& s) { return s.GetFont().value_or(System::Windows::Forms::Control::GetDefaultFont()); },
         [](S& s, Font v) { s.SetFont(std::move(v)); })
        .ShouldSerialize([](const S& s) { return s.GetFont().has_value(); });
}

Orva2TabControl::TabButtonState::TabButtonState() = default;
Orva2TabControl::TabButtonState::~TabButtonState() = default;

void Orva2TabControl::TabButtonState::SetForeColor(Color value) {
    Helpers::ControlProperty::Store(Parent_.Get(), ForeColor_, value);
}
void Orva2TabControl::TabButtonState::SetFillColor(Color value) {
    Helpers::ControlProperty::Store(Parent_.Get(), FillColor_, value);
}
void Orva2TabControl::TabButtonState::SetBorderColor(Color value) {
    Helpers::ControlProperty::Store(Parent_.Get(), BorderColor_, value);
}
void Orva2TabControl::TabButtonState::SetInnerColor(Color value) {
    Helpers::ControlProperty::Store(Parent_.Get(), InnerColor_, value);
}
void Orva2TabControl::TabButtonState::SetFont(std::optional<Font> value) {
    Helpers::ControlProperty::Store(Parent_.Get(), Font_, std::move(value));
}

Orva2TabControl* Orva2TabControl::TabButtonState::GetParent() const {
    return static_cast<Orva2TabControl*>(Parent_.Get());
}
void Orva2TabControl::TabButtonState::SetParent(Orva2TabControl* value) { Parent_ = value; }

// ---- Orva2TabControl ---------------------------------------------------------------------------

ORVA_REGISTER_TYPE(Orva2TabControl) {
    CM::RegisterEnum<TabMenuOrientation>({{TabMenuOrientation::HorizontalTop, "HorizontalTop"},
                                          {TabMenuOrientation::HorizontalBottom, "HorizontalBottom"},
                                          {TabMenuOrientation::VerticalLeft, "VerticalLeft"},
                                          {TabMenuOrientation::VerticalRight, "VerticalRight"}});
    using C = Orva2TabControl;
    const System::Type& point = System::TypeOf<Point>();
    t.Property("Alignment", [](C& c) { return c.GetAlignment(); }, [](C& c, TabAlignment v) { c.SetAlignment(v); })
        .Browsable(false);
    t.Property("ItemSize", [](C& c) { return c.GetItemSize(); }, [](C& c, Size v) { c.SetItemSize(v); })
        .Browsable(false);
    t.Property("TabButtonSize", &C::GetTabButtonSize, &C::SetTabButtonSize)
        .DefaultValue(System::TypeOf<Size>(), "180, 40");
    t.Property("TabMenuOrientation", &C::GetTabMenuOrientation, &C::SetTabMenuOrientation)
        .DefaultValue(TabMenuOrientation::VerticalLeft);
    t.Property("TabMenuVisible", &C::GetTabMenuVisible, &C::SetTabMenuVisible).DefaultValue(true);
    t.Property("TabMenuBackColor", &C::GetTabMenuBackColor, &C::SetTabMenuBackColor);
    t.Property("TabButtonImageAlign", &C::GetTabButtonImageAlign, &C::SetTabButtonImageAlign)
        .Description("The control's image alignment")
        .DefaultValue(HorizontalAlignment::Center);
    t.Property("TabButtonImageOffset", &C::GetTabButtonImageOffset, &C::SetTabButtonImageOffset)
        .Description("Setting the position of the control's image")
        .DefaultValue(point, "0, 0");
    t.Property("TabButtonTextAlign", &C::GetTabButtonTextAlign, &C::SetTabButtonTextAlign)
        .Description("The control's text alignment")
        .DefaultValue(HorizontalAlignment::Center);
    t.Property("TabButtonTextOffset", &C::GetTabButtonTextOffset, &C::SetTabButtonTextOffset)
        .Description("The control's text position")
        .DefaultValue(point, "0, 0");
    t.Property("TabButtonTextRenderingHint", &C::GetTabButtonTextRenderingHint, &C::SetTabButtonTextRenderingHint)
        .Description("This property allows you to change how text is printed onto the control")
        .DefaultValue(TextRenderingHint::ClearTypeGridFit);
    t.Property("TabButtonIdleState", &C::GetTabButtonIdleState, &C::SetTabButtonIdleState)
        .DesignerSerializationVisibility(CM::DesignerSerializationVisibility::Content);
    t.Property("TabButtonHoverState", &C::GetTabButtonHoverState, &C::SetTabButtonHoverState)
        .DesignerSerializationVisibility(CM::DesignerSerializationVisibility::Content);
    t.Property("TabButtonSelectedState", &C::GetTabButtonSelectedState, &C::SetTabButtonSelectedState)
        .DesignerSerializationVisibility(CM::DesignerSerializationVisibility::Content);
    t.Property(
         "RightToLeftLayout", [](C& c) { return c.GetRightToLeftLayout(); },
         [](C& c, bool v) { c.SetRightToLeftLayout(v); })
        .Browsable(false);
    t.Property("SizeMode", [](C& c) { return c.GetSizeMode(); }, [](C& c, TabSizeMode v) { c.SetSizeMode(v); })
        .Browsable(false)
        .DefaultValue(TabSizeMode::Fixed);
    t.Property(
         "Appearance", [](C& c) { return c.GetAppearance(); }, [](C& c, TabAppearance v) { c.SetAppearance(v); })
        .Browsable(false)
        .DefaultValue(TabAppearance::Normal);
    t.Property("Multiline", &C::GetMultiline, &C::SetMultiline).Browsable(false).DefaultValue(true);
    t.Property("DrawMode", [](C& c) { return c.GetDrawMode(); }, [](C& c, TabDrawMode v) { c.SetDrawMode(v); })
        .Browsable(false)
        .DefaultValue(TabDrawMode::OwnerDrawFixed);
    t.Event("RightToLeftLayoutChanged", {}, {}, false);
}

Orva2TabControl::Orva2TabControl() : TabMenuBackColor_(kMenuBack) {
    TabControl::SetDrawMode(TabDrawMode::OwnerDrawFixed);
    TabControl::SetSizeMode(TabSizeMode::Fixed);
    SetSize(Size(500, 300));
    SetStyle(System::Windows::Forms::ControlStyles::UserPaint | System::Windows::Forms::ControlStyles::ResizeRedraw |
                 System::Windows::Forms::ControlStyles::AllPaintingInWmPaint |
                 System::Windows::Forms::ControlStyles::DoubleBuffer,
             true);
    SetTabMenuOrientation(TabMenuOrientation::VerticalLeft);
    SetItemSize(Size(180, 40));
}

Orva2TabControl::~Orva2TabControl() = default;

// ---- sizes and orientation ------------------------------------------------------------------------

bool Orva2TabControl::IsVerticalMenu() const {
    return GetAlignment() == TabAlignment::Left || GetAlignment() == TabAlignment::Right;
}

void Orva2TabControl::ApplyButtonSize() {
    if (TabMenuVisible_) TabControl::SetItemSize(IsVerticalMenu() ? VerticalButtonSize_ : ButtonSize_);
}

int Orva2TabControl::ItemWidth() const {
    const Size platform = TabControl::GetItemSize();
    return IsVerticalMenu() ? platform.Height : platform.Width;
}

int Orva2TabControl::ItemHeight() const {
    const Size platform = TabControl::GetItemSize();
    return IsVerticalMenu() ? platform.Width : platform.Height;
}

void Orva2TabControl::SetAlignment(TabAlignment value) {
    TabControl::SetAlignment(value);
    ApplyButtonSize();
}

void Orva2TabControl::SetItemSize(Size value) {
    // Refused before anything is stored, also while the menu is hidden.
    CheckItemSize(value);
    ButtonSize_ = value;
    VerticalButtonSize_ = Size(value.Height, value.Width);
    ApplyButtonSize();
}

TabMenuOrientation Orva2TabControl::GetTabMenuOrientation() const {
    return static_cast<TabMenuOrientation>(GetAlignment());
}

void Orva2TabControl::SetTabMenuOrientation(TabMenuOrientation value) {
    SetAlignment(static_cast<TabAlignment>(value));
}

void Orva2TabControl::SetTabMenuVisible(bool value) {
    if (value == TabMenuVisible_) return;
    TabMenuVisible_ = value;
    if (value)
        ApplyButtonSize();
    else
        TabControl::SetItemSize(Size(1, 1));
    Invalidate();
}

// ---- look ---------------------------------------------------------------------------------------------

void Orva2TabControl::SetTabMenuBackColor(Color value) {
    Helpers::ControlProperty::Store(*this, TabMenuBackColor_, value);
}
void Orva2TabControl::SetTabButtonImageAlign(HorizontalAlignment value) {
    Helpers::ControlProperty::Store(*this, TabButtonImageAlign_, value);
}
void Orva2TabControl::SetTabButtonImageOffset(Point value) {
    Helpers::ControlProperty::Store(*this, TabButtonImageOffset_, value);
}
void Orva2TabControl::SetTabButtonTextAlign(HorizontalAlignment value) {
    Helpers::ControlProperty::Store(*this, TabButtonTextAlign_, value);
}
void Orva2TabControl::SetTabButtonTextOffset(Point value) {
    Helpers::ControlProperty::Store(*this, TabButtonTextOffset_, value);
}
void Orva2TabControl::SetTabButtonTextRenderingHint(TextRenderingHint value) {
    Helpers::ControlProperty::Store(*this, TabButtonTextRenderingHint_, value);
}

namespace {

std::shared_ptr<Orva2TabControl::TabButtonState> MakeState(Color fore, Color fill, Color inner) {
    auto state = std::make_shared<Orva2TabControl::TabButtonState>();
    state->SetForeColor(fore);
    state->SetFillColor(fill);
    state->SetInnerColor(inner);
    state->SetFont(Font("Segoe UI Semibold", 10.0f));
    return state;
}

}  // namespace

void Orva2TabControl::Adopt(std::shared_ptr<TabButtonState>& field, std::shared_ptr<TabButtonState> value) {
    if (value == field) return;
    field = std::move(value);
    if (field) field->SetParent(this);
}

std::shared_ptr<Orva2TabControl::TabButtonState> Orva2TabControl::GetTabButtonIdleState() {
    if (!TabButtonIdleState_)
        Adopt(TabButtonIdleState_, MakeState(Color::FromArgb(156, 160, 167), kMenuBack, kMenuBack));
    return TabButtonIdleState_;
}

void Orva2TabControl::SetTabButtonIdleState(std::shared_ptr<TabButtonState> value) {
    Adopt(TabButtonIdleState_, std::move(value));
}

std::shared_ptr<Orva2TabControl::TabButtonState> Orva2TabControl::GetTabButtonHoverState() {
    if (!TabButtonHoverState_) {
        const Color fill = Color::FromArgb(40, 52, 70);
        Adopt(TabButtonHoverState_, MakeState(Color::White, fill, fill));
    }
    return TabButtonHoverState_;
}

void Orva2TabControl::SetTabButtonHoverState(std::shared_ptr<TabButtonState> value) {
    Adopt(TabButtonHoverState_, std::move(value));
}

std::shared_ptr<Orva2TabControl::TabButtonState> Orva2TabControl::GetTabButtonSelectedState() {
    if (!TabButtonSelectedState_)
        Adopt(TabButtonSelectedState_,
              MakeState(Color::White, Color::FromArgb(29, 37, 49), Color::FromArgb(76, 132, 255)));
    return TabButtonSelectedState_;
}

void Orva2TabControl::SetTabButtonSelectedState(std::shared_ptr<TabButtonState> value) {
    Adopt(TabButtonSelectedState_, std::move(value));
}

// ---- fixed platform settings --------------------------------------------------------------------------

void Orva2TabControl::SetSizeMode(TabSizeMode) {}
void Orva2TabControl::SetAppearance(TabAppearance) {}
void Orva2TabControl::SetDrawMode(TabDrawMode) {}
void Orva2TabControl::SetMultiline(bool) {}

// ---- painting -----------------------------------------------------------------------------------------

TabMenuLook Orva2TabControl::GatherLook() {
    TabMenuLook look;
    const int w = GetWidth(), h = GetHeight();
    const int iw = ItemWidth(), ih = ItemHeight();
    const TabAlignment alignment = GetAlignment();
    const bool rightToLeft = GetRightToLeft() == System::Windows::Forms::RightToLeft::Yes;
    // A mirrored layout (RightToLeftLayout with right-to-left reading) is
    // laid out as the plain one and turned left to right as a whole, as the
    // platform turns its tabs and pages.
    const bool mirrored = rightToLeft && GetRightToLeftLayout();
    auto turn = [mirrored, w](Rectangle r) {
        if (mirrored) r.X = w - r.X - r.Width;
        return r;
    };
    look.mirrored = mirrored;
    look.alignment = !mirrored                          ? alignment
                     : alignment == TabAlignment::Left  ? TabAlignment::Right
                     : alignment == TabAlignment::Right ? TabAlignment::Left
                                                        : alignment;
    look.bandColor = TabMenuBackColor_;
    switch (alignment) {
        case TabAlignment::Top: look.band = Rectangle(0, 0, w, ih); break;
        case TabAlignment::Bottom: look.band = Rectangle(0, h - ih, w, ih); break;
        case TabAlignment::Left: look.band = Rectangle(0, 0, iw, h); break;
        case TabAlignment::Right: look.band = Rectangle(w - iw, 0, iw, h); break;
    }
    look.band = turn(look.band);

    const int selected = GetSelectedIndex();
    if (TabPage* page = GetSelectedTab()) {
        look.hasPage = true;
        const Color back = page->GetBackColor();
        look.pageColor = back == Color::Transparent ? Color::White : back;
        if (!TabMenuVisible_) {
            look.pageArea = Rectangle(0, 0, w, h);
        } else {
            switch (alignment) {
                case TabAlignment::Top: look.pageArea = Rectangle(0, ih, w, h - ih); break;
                case TabAlignment::Bottom: look.pageArea = Rectangle(0, 0, w, h - ih); break;
                case TabAlignment::Left: look.pageArea = Rectangle(iw, 0, w - iw, h); break;
                case TabAlignment::Right: look.pageArea = Rectangle(0, 0, w - iw, h); break;
            }
            look.pageArea = turn(look.pageArea);
        }
    }
    if (!TabMenuVisible_) return look;

    look.textAlign =
        RtlTranslate(Helpers::PaintedAlignment(TabButtonTextAlign_, HorizontalAlignment::Center), rightToLeft);
    look.imageAlign =
        RtlTranslate(Helpers::PaintedAlignment(TabButtonImageAlign_, HorizontalAlignment::Center), rightToLeft);
    look.textRenderingHint =
        Helpers::PaintedTextRenderingHint(TabButtonTextRenderingHint_, TextRenderingHint::ClearTypeGridFit);
    look.textOffset = TabButtonTextOffset_;
    look.imageOffset = TabButtonImageOffset_;
    System::Windows::Forms::ImageList* images = GetImageList();
    if (images) look.imageSize = images->GetImageSize();

    const int count = GetTabCount();
    look.buttons.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const TabPage& page = *GetTabPages()[i];
        // The tab in the plain layout (turning is its own inverse).
        const Rectangle tab = turn(GetTabRect(i));
        TabButtonLook button;
        switch (alignment) {
            case TabAlignment::Top: button.bounds = Rectangle(tab.X - 2, 0, iw, ih); break;
            case TabAlignment::Bottom: button.bounds = Rectangle(tab.X - 2, h - ih, iw, ih); break;
            case TabAlignment::Left: button.bounds = Rectangle(0, tab.Y - 2, iw, ih); break;
            case TabAlignment::Right: button.bounds = Rectangle(w - iw, tab.Y - 2, iw, ih); break;
        }
        button.bounds = turn(button.bounds);
        // Hover only while the pointer rests on the control, not while a
        // button is held down.
        const std::shared_ptr<TabButtonState> state =
            i == selected ? GetTabButtonSelectedState()
            : i == HoverSelectedIndex_ && MouseState_ == MouseState::HOVER ? GetTabButtonHoverState()
                                                                           : GetTabButtonIdleState();
        if (state) {
            button.fillColor = state->GetFillColor();
            button.innerColor = state->GetInnerColor();
            button.borderColor = state->GetBorderColor();
            button.foreColor = state->GetForeColor();
            button.font = state->GetFont();
        }
        button.text = page.GetText();
        if (images && !images->GetImages().IsEmpty()) button.image = PageImage(page);
        look.buttons.push_back(std::move(button));
    }
    return look;
}

void Orva2TabControl::OnPaint(System::Windows::Forms::PaintEventArgs& e) {
    PaintTabMenu(e.GetGraphics(), GatherLook());
    TabControl::OnPaint(e);
}

// ---- selection, focus and pointer ------------------------------------------------------------------------

bool Orva2TabControl::InDesigner() const { return Helpers::DesignMode::FromSite(*this); }

void Orva2TabControl::OnSelected(System::Windows::Forms::TabControlEventArgs& e) {
    Invalidate();
    TabControl::OnSelected(e);
}

void Orva2TabControl::OnGotFocus(System::EventArgs& e) {
    if (InDesigner()) return;
    Invalidate();
    TabControl::OnGotFocus(e);
}

void Orva2TabControl::OnLostFocus(System::EventArgs& e) {
    if (InDesigner()) return;
    IsHover_ = false;
    MouseState_ = MouseState::OUT;
    Invalidate();
    TabControl::OnLostFocus(e);
}

void Orva2TabControl::OnMouseDown(System::Windows::Forms::MouseEventArgs& e) {
    if (InDesigner()) return;
    IsHover_ = true;
    MouseState_ = MouseState::DOWN;
    Invalidate();
    TabControl::OnMouseDown(e);
}

void Orva2TabControl::OnMouseUp(System::Windows::Forms::MouseEventArgs& e) {
    if (InDesigner()) return;
    MouseState_ = IsHover_ ? MouseState::HOVER : MouseState::OUT;
    Invalidate();
    TabControl::OnMouseUp(e);
}

void Orva2TabControl::OnMouseEnter(System::EventArgs& e) {
    if (InDesigner()) return;
    IsHover_ = true;
    MouseState_ = MouseState::HOVER;
    Invalidate();
    TabControl::OnMouseEnter(e);
}

void Orva2TabControl::OnMouseLeave(System::EventArgs& e) {
    if (InDesigner()) return;
    IsHover_ = false;
    MouseState_ = MouseState::OUT;
    Invalidate();
    TabControl::OnMouseLeave(e);
}

void Orva2TabControl::OnMouseMove(System::Windows::Forms::MouseEventArgs& e) {
    if (!InDesigner() && GetTabCount() > 0) {
        const Rectangle pointer(e.GetLocation(), Size(1, 1));
        for (int i = 0; i < GetTabCount(); ++i) {
            if (!GetTabRect(i).IntersectsWith(pointer)) continue;
            HoverSelectedIndex_ = i;
            Invalidate();
            break;
        }
    }
    TabControl::OnMouseMove(e);
}

}  // namespace Orva::Qiv::WinForms
