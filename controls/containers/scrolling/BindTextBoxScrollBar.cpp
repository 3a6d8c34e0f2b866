#include "controls/containers/scrolling/BindTextBoxScrollBar.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "controls/containers/scrolling/NativeScroll.h"
#include "controls/containers/scrolling/Orva2HScrollBar.h"
#include "controls/containers/scrolling/Orva2VScrollBar.h"
#include "controls/input/Orva2TextBox.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/StringFormat.h"
#include "platform/forms/HScrollBar.h"
#include "platform/forms/RichTextBox.h"
#include "platform/forms/SystemInformation.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/VScrollBar.h"
#include "platform/native/NativeConstants.h"
#include "platform/native/User32.h"

namespace Orva::Qiv::WinForms::Helpers {

using namespace System::Windows::Forms;
namespace N = System::Native;
using System::Drawing::SizeF;
using System::Drawing::StringFormat;
using System::Drawing::StringFormatFlags;

namespace {

constexpr int kMinimumBarThickness = 18;

TextBoxBase* AsTextBox(Control* host) { return dynamic_cast<TextBoxBase*>(host); }

bool WordWrapOf(Control& host) {
    if (auto* box = AsTextBox(&host)) return box->GetWordWrap();
    return false;
}

// The height of "A" in the host's font, truncated; at least 1, so that a
// zero-size font does not divide by zero.
int LineHeightOf(Control& host) {
    std::unique_ptr<System::Drawing::Graphics> g = host.CreateGraphics();
    const SizeF size = g->MeasureString("A", host.GetFont());
    return std::max(1, static_cast<int>(size.Height));
}

// The host's text measured in its font in a layout area (0: unbounded).
SizeF MeasureTextOf(Control& host, float width, float height) {
    std::unique_ptr<System::Drawing::Graphics> g = host.CreateGraphics();
    const StringFormat format(WordWrapOf(host) ? StringFormatFlags::LineLimit : StringFormatFlags::NoWrap);
    return g->MeasureString(host.GetText(), host.GetFont(), SizeF(width, height), &format);
}

int Truncate(float v) {
    if (!(v > 0.0f)) return 0;
    return v >= 2147483520.0f ? INT32_MAX : static_cast<int>(v);
}

// Posts SB_THUMBPOSITION with the whole position: 65536 x position in the
// 64-bit wParam keeps its low 16 bits in bits 16..31, as the platform's
// message has them, and the rest above.
void PostThumbPosition(Control& host, int message, int position) {
    const auto wParam = static_cast<System::IntPtr>(N::SB_THUMBPOSITION + 65536LL * position);
    N::PostMessage(host.GetHandle(), message, wParam, 0);
}

}  // namespace

// ---- the axes of the text-measuring mode ------------------------------------------------

void BindTextBoxScrollBar::TextBoxVerticalAxis::Measure(Control& host) {
    const int textHeight = Truncate(MeasureTextOf(host, static_cast<float>(host.GetWidth()), 0.0f).Height);
    const int lineHeight = LineHeightOf(host);
    SmallChange_ = lineHeight;
    LargeChange_ = host.GetHeight() - lineHeight;
    Minimum_ = 0;
    Maximum_ = textHeight;
}

void BindTextBoxScrollBar::TextBoxVerticalAxis::ScrollTo(Control& host, int value) {
    // A text box scrolls by lines, anything else by pixels.
    const int position = dynamic_cast<TextBox*>(&host) ? value / LineHeightOf(host) : value;
    PostThumbPosition(host, N::WM_VSCROLL, position);
}

void BindTextBoxScrollBar::TextBoxHorizontalAxis::Measure(Control& host) {
    const int textWidth = Truncate(MeasureTextOf(host, 0.0f, static_cast<float>(host.GetHeight())).Width);
    const int lineHeight = LineHeightOf(host);
    SmallChange_ = lineHeight;
    LargeChange_ = host.GetWidth() + lineHeight;
    Minimum_ = 0;
    Maximum_ = textWidth;
}

void BindTextBoxScrollBar::TextBoxHorizontalAxis::ScrollTo(Control& host, int value) {
    PostThumbPosition(host, N::WM_HSCROLL, value);
}

// ---- construction ----------------------------------------------------------------------------

BindTextBoxScrollBar::BindTextBoxScrollBar() = default;

BindTextBoxScrollBar::BindTextBoxScrollBar(TextBox* textBox, HScrollBar* bar, bool fixedLocation) {
    BindTo(textBox, bar, ScrollOrientation::HorizontalScroll, fixedLocation);
}
BindTextBoxScrollBar::BindTextBoxScrollBar(TextBox* textBox, VScrollBar* bar, bool fixedLocation) {
    BindTo(textBox, bar, ScrollOrientation::VerticalScroll, fixedLocation);
}
BindTextBoxScrollBar::BindTextBoxScrollBar(TextBox* textBox, Orva2HScrollBar* bar, bool fixedLocation) {
    BindTo(textBox, bar, ScrollOrientation::HorizontalScroll, fixedLocation);
}
BindTextBoxScrollBar::BindTextBoxScrollBar(TextBox* textBox, Orva2VScrollBar* bar, bool fixedLocation) {
    BindTo(textBox, bar, ScrollOrientation::VerticalScroll, fixedLocation);
}
BindTextBoxScrollBar::BindTextBoxScrollBar(Orva2TextBox* textBox, HScrollBar* bar, bool fixedLocation) {
    BindTo(textBox, bar, ScrollOrientation::HorizontalScroll, fixedLocation);
}
BindTextBoxScrollBar::BindTextBoxScrollBar(Orva2TextBox* textBox, VScrollBar* bar, bool fixedLocation) {
    BindTo(textBox, bar, ScrollOrientation::VerticalScroll, fixedLocation);
}
BindTextBoxScrollBar::BindTextBoxScrollBar(Orva2TextBox* textBox, Orva2HScrollBar* bar, bool fixedLocation) {
    BindTo(textBox, bar, ScrollOrientation::HorizontalScroll, fixedLocation);
}
BindTextBoxScrollBar::BindTextBoxScrollBar(Orva2TextBox* textBox, Orva2VScrollBar* bar, bool fixedLocation) {
    BindTo(textBox, bar, ScrollOrientation::VerticalScroll, fixedLocation);
}

BindTextBoxScrollBar::~BindTextBoxScrollBar() = default;

void BindTextBoxScrollBar::BindTo(Control* control, Control* bar, ScrollOrientation orientation,
                                  bool fixedLocation) {
    isDesignMode_ = true;
    if (!control || !bar) return;
    // An Orva2TextBox scrolls through its inner box.
    Control* host = control;
    if (auto* box = dynamic_cast<Orva2TextBox*>(control)) host = box->GetOwner();
    Bind(host, bar, orientation, fixedLocation);
}

// ---- events ---------------------------------------------------------------------------------------

void BindTextBoxScrollBar::HookHostEvents(bool attach) {
    Control* host = Host();
    if (!attach || !host) return;
    KeepHostConnection(host->FontChanged.Connect([this] { SyncScrollBar(); }));
    KeepHostConnection(host->MouseMove.Connect([this](MouseEventArgs& e) {
        // Only a drag (a selection pulled past the edge) moves the text.
        if (e.GetButton() != MouseButtons::None) SyncScrollBar();
    }));
    KeepHostConnection(host->MouseUp.Connect([this] { SyncScrollBar(); }));
    KeepHostConnection(host->MouseDown.Connect([this] { SyncScrollBar(); }));
    KeepHostConnection(host->KeyUp.Connect([this] { SyncScrollBar(); }));
    KeepHostConnection(host->KeyDown.Connect([this] { SyncScrollBar(); }));
    KeepHostConnection(host->TextChanged.Connect([this] { SyncScrollBar(); }));
    // The inner box of an Orva2TextBox keeps its place when the Orva2TextBox
    // moves: the bar follows the Orva2TextBox too, or it would be left behind.
    if (Control* box = HostBox()) KeepHostConnection(box->LocationChanged.Connect([this] { SyncScrollBar(); }));
}

void BindTextBoxScrollBar::OnHostMouseWheel(MouseEventArgs&) { SyncScrollBar(); }

void BindTextBoxScrollBar::OnBarScroll(ScrollEventArgs& e) {
    barValue_ = e.GetNewValue();
    // The bar's Scroll events raised by the binder's own writes do not
    // scroll the host.
    if (syncing_) return;
    ScrollBinder::OnBarScroll(e);
}

// ---- synchronisation ----------------------------------------------------------------------------

bool BindTextBoxScrollBar::UsesTextMetrics() const {
    if (fixedLocation_) return false;
    Control* host = Host();
    if (auto* box = dynamic_cast<TextBox*>(host)) return box->GetScrollBars() == ScrollBars::None;
    if (auto* rich = dynamic_cast<RichTextBox*>(host)) return rich->GetScrollBars() == RichTextBoxScrollBars::None;
    return false;
}

void BindTextBoxScrollBar::SyncScrollBar() {
    // The bar stays in the parent it has: no EnsureSameParent here.
    if (syncing_ || !Host() || !Bar()) return;
    syncing_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{syncing_};
    PlaceBar(HasNativeBar(NativeScroll::GetVisibleScrollBars(Host())));
    if (!Host() || !Bar()) return;
    ReadHostRange();
    CopyIntoBar();
}

void BindTextBoxScrollBar::ReadHostRange() {
    Control* host = Host();
    if (!host) return;
    const bool vertical = ScrollOrientation_ == ScrollOrientation::VerticalScroll;
    if (UsesTextMetrics()) {
        const TextBoxAxis* axis = &verticalAxis_;
        if (vertical) {
            verticalAxis_.Measure(*host);
        } else {
            horizontalAxis_.Measure(*host);
            axis = &horizontalAxis_;
        }
        SmallChange_ = axis->GetSmallChange();
        LargeChange_ = axis->GetLargeChange();
        Minimum_ = axis->GetMinimum();
        Maximum_ = axis->GetMaximum();
    } else {
        const NativeScroll::SCROLLINFO info = NativeScroll::GetScrollInfoFor(host, ScrollOrientation_);
        SmallChange_ = 1;
        LargeChange_ = info.nPage;
        Minimum_ = info.nMin;
        Maximum_ = info.nMax;
    }
    // An empty box offers no scrolling.
    if (host->GetText().empty()) Maximum_ = LargeChange_;
}

int BindTextBoxScrollBar::GetValue() {
    // Measuring, the bar keeps the position the user gave it: the value to
    // copy is the bar's own.
    if (UsesTextMetrics()) return barValue_;
    return NativeScroll::GetScrollPosition(Host(), ScrollOrientation_);
}

void BindTextBoxScrollBar::SetValue(int value) {
    Control* host = Host();
    if (!host || value < Minimum_ || value > Maximum_) return;
    if (UsesTextMetrics()) {
        if (ScrollOrientation_ == ScrollOrientation::VerticalScroll)
            verticalAxis_.ScrollTo(*host, value);
        else
            horizontalAxis_.ScrollTo(*host, value);
        ownValue_ = value;
        return;
    }
    PostThumbPosition(*host, ScrollOrientation_ == ScrollOrientation::VerticalScroll ? N::WM_VSCROLL : N::WM_HSCROLL,
                      value);
}

// ---- placement ------------------------------------------------------------------------------------

Control* BindTextBoxScrollBar::HostBox() const {
    Control* host = Host();
    Control* parent = host ? host->GetParent() : nullptr;
    return dynamic_cast<Orva2TextBox*>(parent) ? parent : nullptr;
}

bool BindTextBoxScrollBar::HasBorderInset() const {
    if (HostBox()) return false;
    auto* box = AsTextBox(Host());
    return box && box->GetBorderStyle() != BorderStyle::None;
}

void BindTextBoxScrollBar::PlaceVerticalBar(bool visible) {
    Control* host = Host();
    Control* bar = Bar();
    if (!fixedLocation_ || !host || !bar) return;
    const int width = std::max(kMinimumBarThickness, SystemInformation::GetVerticalScrollBarWidth());
    if (Control* box = HostBox()) {
        bar->SetBounds(box->GetLeft() + host->GetLeft() + host->GetWidth() - width, box->GetTop() + host->GetTop(),
                       width, host->GetHeight());
    } else {
        const int inset = HasBorderInset() ? 2 : 0;
        const int offset = HasBorderInset() ? 1 : 0;
        bar->SetBounds(host->GetLeft() + host->GetWidth() - width - offset, host->GetTop() + offset, width,
                       host->GetHeight() - inset);
    }
    bar->BringToFront();
    if (!isDesignMode_) bar->SetVisible(visible);
}

void BindTextBoxScrollBar::PlaceHorizontalBar(bool visible) {
    Control* host = Host();
    Control* bar = Bar();
    if (!fixedLocation_ || !host || !bar) return;
    const int height = std::max(kMinimumBarThickness, SystemInformation::GetHorizontalScrollBarHeight());
    const int corner = NativeScroll::GetVisibleScrollBars(host) == ScrollBars::Both
                           ? std::max(kMinimumBarThickness, SystemInformation::GetVerticalScrollBarWidth())
                           : 0;
    if (Control* box = HostBox()) {
        bar->SetBounds(box->GetLeft() + host->GetLeft(), box->GetTop() + host->GetTop() + host->GetHeight() - height,
                       host->GetWidth() - corner, height);
    } else {
        const int inset = HasBorderInset() ? 2 : 0;
        const int offset = HasBorderInset() ? 1 : 0;
        bar->SetBounds(host->GetLeft() + offset, host->GetTop() + host->GetHeight() - height - offset,
                       host->GetWidth() - inset - corner, height);
    }
    bar->BringToFront();
    if (!isDesignMode_) bar->SetVisible(visible);
}

}  // namespace Orva::Qiv::WinForms::Helpers
