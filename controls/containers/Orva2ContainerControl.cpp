#include "controls/containers/Orva2ContainerControl.h"

namespace Orva::Qiv::WinForms {

using System::Drawing::Color;
using System::Windows::Forms::ControlStyles;

ORVA_REGISTER_TYPE(Orva2ContainerControl) {
    t.ToolboxItem(true).ToolboxBitmap("System.Windows.Forms.Panel");
    DescribePanel(t, "White");
}

Orva2ContainerControl::Orva2ContainerControl() : RoundedContainer(Color::White) {
    SetStyle(ControlStyles::Selectable, false);
    SetStyle(ControlStyles::UserPaint | ControlStyles::ResizeRedraw | ControlStyles::UserMouse |
                 ControlStyles::SupportsTransparentBackColor | ControlStyles::AllPaintingInWmPaint |
                 ControlStyles::OptimizedDoubleBuffer,
             true);
    SetDoubleBuffered(true);
    SetSize(System::Drawing::Size(200, 200));
}

Orva2ContainerControl::~Orva2ContainerControl() = default;

void Orva2ContainerControl::DefWndProc(System::Windows::Forms::Message& m) { ContainerControl::DefWndProc(m); }

void Orva2ContainerControl::OnResize(System::EventArgs& e) {
    Invalidate();
    ContainerControl::OnResize(e);
}

}  // namespace Orva::Qiv::WinForms
