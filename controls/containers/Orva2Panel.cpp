/*
 * Registers the basic rounded panel, sets its paint styles and repaints it on every resize; the
 * painting itself is inherited.
 */
#include "controls/containers/Orva2Panel.h"

namespace Orva::Qiv::WinForms {

using System::Windows::Forms::ControlStyles;

ORVA_REGISTER_TYPE(Orva2Panel) {
    t.Description("An advanced panel control.").ToolboxItem(true).ToolboxBitmap("System.Windows.Forms.Panel");
    DescribePanel(t, "");
}

Orva2Panel::Orva2Panel() {
    SetStyle(ControlStyles::UserPaint | ControlStyles::ResizeRedraw | ControlStyles::Selectable |
                 ControlStyles::UserMouse | ControlStyles::SupportsTransparentBackColor |
                 ControlStyles::AllPaintingInWmPaint | ControlStyles::OptimizedDoubleBuffer,
             true);
    SetDoubleBuffered(true);
}

Orva2Panel::~Orva2Panel() = default;

// Passes the message by reference, so a Result set by the platform reaches the caller.
void Orva2Panel::DefWndProc(System::Windows::Forms::Message& m) { Panel::DefWndProc(m); }

void Orva2Panel::OnResize(System::EventArgs& e) {
    // A resize moves the outline and corners, so the old pixels cannot be kept.
    Invalidate();
    Panel::OnResize(e);
}

}  // namespace Orva::Qiv::WinForms
