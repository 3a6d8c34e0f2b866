/*
 * Draws a shape onto a control it does not own by listening to that control's Paint event.
 * SetTargetControl moves the two subscriptions, Paint and Disposed, from the old target to the new
 * one, and OnTargetPaint does the drawing from the settings, Size and Location. Both handlers
 * capture the tool, so they must be disconnected before it goes away; Dispose does this by setting
 * the target to null.
 */
#include "controls/containers/Orva2ShapesTool.h"

#include "foundation/Helpers/ControlProperty.h"
#include "foundation/Helpers/DroppedException.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "platform/forms/Control.h"
#include "platform/forms/PaintEventArgs.h"

namespace Orva::Qiv::WinForms {

using System::Windows::Forms::Control;

ORVA_REGISTER_TYPE(Orva2ShapesTool) {
    using T = Orva2ShapesTool;
    // Both callbacks are empty because the tool has neither a zoom nor a background of its own.
    ShapeSettings::Describe(
        t, [](auto&) {},
        [](auto&) {});
    t.Property("TargetControl", &T::GetTargetControl, &T::SetTargetControl);
    t.Property("Location", &T::GetLocation, &T::SetLocation);
    t.Property("Size", &T::GetSize, &T::SetSize);
}

Orva2ShapesTool::Orva2ShapesTool()
    : Settings_(nullptr), components_(std::make_unique<System::ComponentModel::Container>()) {}

Orva2ShapesTool::Orva2ShapesTool(System::ComponentModel::IContainer& container) : Orva2ShapesTool() {
    // The delegated constructor has finished by now, so the container receives a fully built tool.
    container.Add(this);
}

Orva2ShapesTool::~Orva2ShapesTool() {
    // Runs while the members still exist; inside a destructor the virtual call reaches this
    // class's own Dispose(bool).
    Dispose();
    ExpireWeakReferences();
}

void Orva2ShapesTool::Dispose(bool disposing) {
    if (disposing) {
        SetTargetControl(nullptr);
        if (components_) components_->Dispose();
    }
    Component::Dispose(disposing);
}

void Orva2ShapesTool::Unhook() {
    paintHook_.Disconnect();
    disposedHook_.Disconnect();
}

void Orva2ShapesTool::SetTargetControl(Control* value) {
    Control* old = Settings_.GetTarget();
    // Assigning the same target again neither hooks it twice nor repaints it. It also makes a
    // repeated Dispose harmless here, as null then equals null.
    if (value == old) return;
    try {
        if (old) {
            // Unhooked before the repaint, so the old target redraws itself without the shape.
            Unhook();
            old->Invalidate();
        }
        Settings_.SetTarget(value);
        if (value) {
            paintHook_ = value->Paint.Connect([this](System::Windows::Forms::PaintEventArgs& e) { OnTargetPaint(e); });
            // A target that goes away is let go of (no repaint: it is gone).
            disposedHook_ = value->Disposed.Connect([this] {
                Unhook();
                Settings_.SetTarget(nullptr);
            });
            value->Invalidate();
        }
    } catch (...) {
        // Hooking or unhooking a target that fails leaves the tool as the
        // failed step left it.
        Helpers::DroppedException::Report("Orva2ShapesTool::SetTargetControl");
    }
}

void Orva2ShapesTool::SetLocation(System::Drawing::Point value) {
    // The target is passed as a pointer since there may be none; Location and Size can be set
    // before a target is chosen.
    Helpers::ControlProperty::Store(Settings_.GetTarget(), Location_, value);
}

void Orva2ShapesTool::SetSize(System::Drawing::Size value) {
    Helpers::ControlProperty::Store(Settings_.GetTarget(), Size_, value);
}

void Orva2ShapesTool::OnTargetPaint(System::Windows::Forms::PaintEventArgs& e) {
    // SetSize stores any size, so an empty or negative one is caught here.
    if (Size_.Width <= 0 || Size_.Height <= 0) return;
    // The rectangle starts at (0, 0) and fills Size; the offset within the target travels
    // separately as Location_.
    PaintShape(e.GetGraphics(), Settings_.Look(), Size_, System::Drawing::Rectangle(0, 0, Size_.Width, Size_.Height),
               Location_);
}

}  // namespace Orva::Qiv::WinForms
