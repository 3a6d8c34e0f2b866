/*
 * Paints a soft shadow around a control by drawing on the control's container during the
 * container's Paint event. While the container is unknown, a timer polls for it; once found, it is
 * remembered and the event hooks are connected. Setters mark the cached image stale and ask the
 * container to repaint, and the next paint rebuilds the image if needed. When the control leaves
 * its container, the hooks go and the wait begins again. Disposing the control or this object ends
 * the wait and drops the connections.
 */
#include "foundation/Suite/ShadowDecoration.h"

#include <algorithm>
#include <exception>

#include "foundation/Enums/EnumNames.h"
#include "foundation/Helpers/DroppedException.h"
#include "foundation/Helpers/GraphicsHelper.h"
#include "foundation/Suite/CustomizableEdges.h"
#include "foundation/Suite/EdgesConverter.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/GraphicsStateGuard.h"
#include "platform/drawing/SolidBrush.h"
#include "platform/forms/Control.h"
#include "platform/forms/Timer.h"

namespace Orva::Qiv::WinForms::Suite {

namespace CM = System::ComponentModel;
namespace D2 = System::Drawing::Drawing2D;
using Helpers::GraphicsHelper;
using System::Drawing::Bitmap;
using System::Drawing::Color;
using System::Drawing::Graphics;
using System::Drawing::Rectangle;
using System::Drawing::RectangleF;
using System::Drawing::Size;
using System::Windows::Forms::Control;
using System::Windows::Forms::ControlEventArgs;
using System::Windows::Forms::Padding;
using System::Windows::Forms::PaintEventArgs;

namespace {
// How often the wait looks for a container: ten times a second.
constexpr int kWaitIntervalMs = 100;
// The soft edge stacks at most this many layers.
constexpr int kMaxLayers = 10;
}  // namespace

ORVA_REGISTER_TYPE(ShadowDecoration) {
    Enums::RegisterEnumNames();
    t.Converter<CM::ExpandableObjectConverter>();
    t.Property("Enabled", &ShadowDecoration::GetEnabled, &ShadowDecoration::SetEnabled).DefaultValue(false);
    t.Property("Mode", &ShadowDecoration::GetMode, &ShadowDecoration::SetMode).DefaultValue(Enums::ShadowMode::Custom);
    t.Property("Color", &ShadowDecoration::GetColor, &ShadowDecoration::SetColor)
        .DefaultValue(System::TypeOf<Color>(), "Black");
    t.Property("Depth", &ShadowDecoration::GetDepth, &ShadowDecoration::SetDepth).DefaultValue(30);
    t.Property("Shadow", &ShadowDecoration::GetShadow, &ShadowDecoration::SetShadow)
        .DefaultValue(System::TypeOf<Padding>(), "5, 5, 5, 5");
    t.Property("BorderRadius", &ShadowDecoration::GetBorderRadius, &ShadowDecoration::SetBorderRadius).DefaultValue(6);
    t.Property("CustomizableEdges", &ShadowDecoration::GetCustomizableEdges, &ShadowDecoration::SetCustomizableEdges)
        .DesignerSerializationVisibility(CM::DesignerSerializationVisibility::Content)
        .Converter<EdgesConverter>();
}

// A control radius of 0 means that enabling the shadow leaves the control's back colour alone
// until UpdateBorderRadius reports a larger radius.
ShadowDecoration::ShadowDecoration(Interfaces::IControl* control) : ShadowDecoration(control, 0) {
    if (Control* asControl = Parent_.Get()) asControl->Invalidate();
}

ShadowDecoration::ShadowDecoration(Interfaces::IControl* control, int controlRadius)
    : Color_(Color::Black),
      CustomizableEdges_(std::make_shared<CustomizableEdges>()),
      control_(control),
      controlRadius_(controlRadius) {
    // Done in the body, once all members exist, because it connects handlers that use them. If the
    // object is not a Control, the parent stays null and nothing is connected.
    SetParent(dynamic_cast<Control*>(control));
}

ShadowDecoration::~ShadowDecoration() {
    // The handlers capture this, so they must be disconnected before the members are destroyed.
    Dispose();
    ExpireWeakReferences();
}

void ShadowDecoration::Dispose() {
    if (disposed_) return;
    // Set before the teardown, so that StartWait, SetParent and connecting hooks are refused from
    // here on, and a second call, such as from the destructor after the control's Disposed event,
    // returns at once.
    disposed_ = true;
    StopWait();
    wait_.reset();
    SetHooks(false);
    parentVisibleChanged_.Disconnect();
    parentDisposed_.Disconnect();
    container_ = nullptr;
    Parent_ = nullptr;
    control_ = nullptr;
    image_.reset();
    imageValid_ = false;
}

// ============================================================================
// Settings
// ============================================================================

void ShadowDecoration::SetEnabled(bool value) {
    // Unlike the other setters, assigning the current value still refreshes the shadow.
    if (value == Enabled_) {
        InvalidateShadow();
        return;
    }
    Enabled_ = value;
    Control* control = Parent_.Get();
    // With rounded corners, a solid back colour would cover the shadow in the corner areas.
    if (controlRadius_ > 0 && control && Enabled_) control->SetBackColor(Color::Transparent);
    // Without a container the wait starts for either value. The tick applies Enabled_ as it stands
    // by then, so a shadow switched on and off again during the wait ends up without hooks.
    if (!container_.Get())
        StartWait();
    else
        SetHooks(Enabled_);
    InvalidateShadow();
}

void ShadowDecoration::SetMode(Enums::ShadowMode value) {
    if (value == Mode_) return;
    Mode_ = value;
    InvalidateShadow();
}

void ShadowDecoration::SetColor(Color value) {
    if (value == Color_) return;
    Color_ = value;
    InvalidateShadow();
}

void ShadowDecoration::SetDepth(int value) {
    // The depth becomes the alpha of the shadow colour, hence 0 to 255. Clamping comes before the
    // comparison, so setting 300 when the depth is already 255 changes nothing.
    value = std::clamp(value, 0, 255);
    if (value == Depth_) return;
    Depth_ = value;
    InvalidateShadow();
}

void ShadowDecoration::SetShadow(Padding value) {
    if (value == Shadow_) return;
    Shadow_ = value;
    InvalidateShadow();
}

void ShadowDecoration::SetBorderRadius(int value) {
    // Negative radii are stored as 0; drawing then uses at least 2.
    value = std::max(value, 0);
    if (value == BorderRadius_) return;
    BorderRadius_ = value;
    InvalidateShadow();
}

void ShadowDecoration::SetCustomizableEdges(std::shared_ptr<CustomizableEdges> value) {
    // Compares the pointers, not the flags. A flag changed inside the current object does not pass
    // through here; Draw notices it by comparing the corner bits.
    if (value == CustomizableEdges_) return;
    CustomizableEdges_ = std::move(value);
    InvalidateShadow();
}

// Records the control's own radius, which decides about the transparent back colour. The shadow's
// outline uses BorderRadius_ instead, so the cached image stays valid.
void ShadowDecoration::UpdateBorderRadius(int radius) {
    controlRadius_ = radius;
    Control* control = Parent_.Get();
    if (radius > 0 && control && Enabled_ && control->GetBackColor() != Color::Transparent)
        control->SetBackColor(Color::Transparent);
}

// ============================================================================
// The control, its container and the wait
// ============================================================================

void ShadowDecoration::SetParent(Control* value) {
    if (disposed_ || value == Parent_.Get()) return;
    // Must run while Parent_ and container_ still name the old pair, so that the old container is
    // repainted without the shadow.
    if (Parent_.Get()) {
        // The old control's container and hooks go with it.
        SetHooks(false);
        ForgetContainer();
    }
    parentVisibleChanged_.Disconnect();
    parentDisposed_.Disconnect();
    Parent_ = value;
    // With no new control, a wait that is still running stops itself on its next tick.
    if (!value) return;
    parentVisibleChanged_ = value->VisibleChanged.Connect([this] { OnControlVisibleChanged(); });
    parentDisposed_ = value->Disposed.Connect([this] { Dispose(); });
    if (Enabled_ && !container_.Get()) StartWait();
}

// Gates both painting and repaint requests: a container must be known and the control must not be
// in design mode. A missing control interface counts as not in design mode.
bool ShadowDecoration::IsLive() const {
    Interfaces::IControl* control = control_.Get();
    return container_.Get() && !(control && control->IsDesignMode());
}

bool ShadowDecoration::IsWaitingForContainer() const { return wait_ && wait_->GetEnabled(); }

void ShadowDecoration::StartWait() {
    if (disposed_) return;
    // The timer is created on first need and reused; StopWait merely stops it, so the Tick handler
    // is added once.
    if (!wait_) {
        wait_ = std::make_unique<System::Windows::Forms::Timer>();
        wait_->SetInterval(kWaitIntervalMs);
        wait_->Tick += [this] { OnWaitTick(); };
    }
    wait_->Start();
}

void ShadowDecoration::StopWait() {
    if (wait_) wait_->Stop();
}

void ShadowDecoration::OnWaitTick() {
    Control* control = Parent_.Get();
    if (!control || control->IsDisposed()) {
        StopWait();
        return;
    }
    Control* container = control->GetParent();
    // No container yet: the timer keeps running and looks again on the next tick.
    if (!container) return;
    StopWait();
    container_ = container;
    SetHooks(Enabled_);
    InvalidateShadow();
}

void ShadowDecoration::ForgetContainer() {
    // Repaints the old container to remove the shadow from it; this has to come before the
    // reference is cleared.
    if (Control* old = container_.Get()) old->Invalidate();
    container_ = nullptr;
}

// Connects or disconnects the four hooks as a group, tracked by hooked_, so repeated calls do not
// connect twice. Switching on does nothing while the container or control is missing; the wait
// calls again once it finds a container.
void ShadowDecoration::SetHooks(bool on) {
    if (!on) {
        if (!hooked_) return;
        containerControlRemoved_.Disconnect();
        containerPaint_.Disconnect();
        containerResize_.Disconnect();
        controlResize_.Disconnect();
        hooked_ = false;
        return;
    }
    Control* container = container_.Get();
    Control* control = Parent_.Get();
    if (hooked_ || !container || !control || disposed_) return;
    containerControlRemoved_ =
        container->ControlRemoved.Connect([this](ControlEventArgs& e) { OnContainerControlRemoved(e); });
    containerPaint_ = container->Paint.Connect([this](PaintEventArgs& e) { OnContainerPaint(e); });
    // A container resize needs just a repaint, since the image depends on the control's size. A
    // resize of the control itself also makes the image stale.
    containerResize_ = container->Resize.Connect([this] {
        if (Control* c = container_.Get()) c->Invalidate();
    });
    controlResize_ = control->Resize.Connect([this] { InvalidateShadow(); });
    hooked_ = true;
}

void ShadowDecoration::OnControlVisibleChanged() {
    if (Enabled_) {
        Control* control = Parent_.Get();
        // A hidden control has its hooks removed, and showing it connects them again. The repaint
        // below does not depend on the hooks, so the shadow disappears with the control.
        SetHooks(control && control->GetVisible());
    }
    InvalidateShadow();
}

void ShadowDecoration::OnContainerControlRemoved(ControlEventArgs& e) {
    // The event comes for any child of the container; removal of the others does not matter.
    if (e.GetControl() != Parent_.Get()) return;
    SetHooks(false);
    InvalidateShadow();
    // The control may be given to another container: follow it there.
    ForgetContainer();
    // Started after the container is forgotten, so the next ticks look up the control's parent
    // afresh. While disabled there is no wait; SetEnabled starts one later because the container
    // is unknown.
    if (Enabled_) StartWait();
}

void ShadowDecoration::InvalidateShadow() {
    // Marked stale even when no repaint can be requested yet. Several changes before the next
    // paint cost a single rebuild.
    imageValid_ = false;
    if (IsLive()) container_.Get()->Invalidate();
}

// ============================================================================
// Painting
// ============================================================================

void ShadowDecoration::OnContainerPaint(PaintEventArgs& e) {
    Control* control = Parent_.Get();
    Control* container = container_.Get();
    // The parent is checked again at paint time, because the bounds used below are relative to the
    // control's current parent and would be wrong on any other surface.
    if (!control || !container || control->GetParent() != container || !IsLive()) return;
    if (!control->GetVisible()) return;
    try {
        Draw(e.GetGraphics(), control->GetBounds());
    } catch (const std::exception&) {
        // A shadow that cannot be drawn is left out of this paint.
        Helpers::DroppedException::Report("ShadowDecoration paint");
    }
}

// Packs the flags into one number for comparison with the cached image: top left 1, top right 2,
// bottom left 4, bottom right 8. Both bottom corners alone give 12; no edges object counts as all
// four, 15.
int ShadowDecoration::CornerBits() const {
    const CustomizableEdges* e = CustomizableEdges_.get();
    if (!e) return 0xF;
    return (e->GetTopLeft() ? 1 : 0) | (e->GetTopRight() ? 2 : 0) | (e->GetBottomLeft() ? 4 : 0) |
           (e->GetBottomRight() ? 8 : 0);
}

void ShadowDecoration::Draw(Graphics& g, Rectangle bounds) {
    // Saturated: the shadow's padding may be extreme.
    using System::Drawing::Detail::AddSaturated;
    using System::Drawing::Detail::SubtractSaturated;
    // The control's bounds grown by the padding on each side. A 200 by 80 control at (100, 50)
    // with padding 5 gives an area at (95, 45) of 210 by 90. Negative padding can shrink it to
    // nothing, which the next check catches.
    const Rectangle area = Rectangle::FromLTRB(
        SubtractSaturated(bounds.X, Shadow_.Left), SubtractSaturated(bounds.Y, Shadow_.Top),
        AddSaturated(bounds.GetRight(), Shadow_.Right), AddSaturated(bounds.GetBottom(), Shadow_.Bottom));
    if (area.Width <= 0 || area.Height <= 0) return;
    // Size and corners are compared but not position, so moving the control reuses the image.
    if (!imageValid_ || !image_ || imageSize_ != area.GetSize() || imageCorners_ != CornerBits())
        RebuildImage(area.Width, area.Height);
    if (!image_) return;
    // The surface belongs to the container's paint and other handlers may draw on it, so the
    // changed offset mode is restored on leaving.
    System::Drawing::GraphicsStateGuard guard(g);
    g.SetPixelOffsetMode(D2::PixelOffsetMode::HighQuality);
    g.DrawImage(*image_, area.X, area.Y);
}

void ShadowDecoration::RebuildImage(int width, int height) {
    // Dropped first, so that an exception further down leaves no outdated image and the next paint
    // tries again.
    image_.reset();
    imageValid_ = false;
    // Integer halves: an area 1 pixel wide or high gives 0, and no bitmap of that size can be
    // made. Draw then finds no image and paints nothing.
    const int halfWidth = width / 2, halfHeight = height / 2;
    if (halfWidth <= 0 || halfHeight <= 0) return;
    // The outline at half size; stretching it twice over gives its edge a
    // blur, and the stacked translucent layers make the edge soft.
    Bitmap shape(halfWidth, halfHeight);
    {
        std::unique_ptr<Graphics> g = Graphics::FromImage(shape);
        g->SetSmoothingMode(D2::SmoothingMode::AntiAlias);
        // A depth of 30 is an alpha of 30 out of 255, about 12 percent for a single layer.
        System::Drawing::SolidBrush brush(Color::FromArgb(Depth_, Color_));
        // Circle fills the whole area with an ellipse and ignores the radius and the corner flags.
        if (Mode_ == Enums::ShadowMode::Circle) {
            g->FillEllipse(brush, RectangleF(0.0f, 0.0f, static_cast<float>(halfWidth - 1),
                                             static_cast<float>(halfHeight - 1)));
        } else {
            RectangleF box = GraphicsHelper::SmoothRect(
                RectangleF(0.0f, 0.0f, static_cast<float>(halfWidth), static_cast<float>(halfHeight)));
            g->FillPath(brush, GraphicsHelper::RoundRect(box, static_cast<float>(std::max(BorderRadius_, 2)),
                                                         CustomizableEdges_.get()));
        }
    }
    auto image = std::make_shared<Bitmap>(width, height);
    {
        std::unique_ptr<Graphics> g = Graphics::FromImage(*image);
        g->SetPixelOffsetMode(D2::PixelOffsetMode::HighQuality);
        // The widest padding sets the number of layers. With 5 on all sides, i runs from 0 to 5:
        // six draws, each one pixel further in on every side. The outermost pixels get one layer,
        // while those under all six build up from alpha 30 to about 53 percent, which makes the
        // fade.
        const int reach = std::max({Shadow_.Left, Shadow_.Top, Shadow_.Right, Shadow_.Bottom});
        const int layers = std::min(reach, kMaxLayers);
        for (int i = 0; i <= layers; ++i) {
            const Rectangle layer(i, i, width - 2 * i, height - 2 * i);
            // A small area can run out before the layers do: at width 8, an inset of 4 leaves
            // nothing.
            if (layer.Width <= 0 || layer.Height <= 0) break;
            g->DrawImage(shape, layer);
        }
    }
    // Stored after all drawing has succeeded, together with the size and corners it was made for,
    // which Draw compares on the next paint.
    image_ = std::move(image);
    imageSize_ = Size(width, height);
    imageCorners_ = CornerBits();
    imageValid_ = true;
}

}  // namespace Orva::Qiv::WinForms::Suite
