// A program built against the installed library: it paints a rounded,
// gradient-filled panel with a caption into a bitmap, checks a pixel and
// writes the picture to the path given on the command line. It also checks
// that linking the library is enough for the window back ends and the
// designers to be registered: nothing is called first.
#include "controls/buttons/Orva2Button.h"
#include "platform/design/DesignerHost.h"
#include "platform/forms/IWindowBackend.h"
#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Font.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/Pen.h"
#include "platform/drawing/SolidBrush.h"
#include "platform/drawing/StringFormat.h"
#include "platform/drawing/Drawing2D/GraphicsPath.h"
#include "platform/drawing/Drawing2D/LinearGradientBrush.h"

#include <cstdio>

using namespace System::Drawing;
using namespace System::Drawing::Drawing2D;

int main(int argc, char** argv) {
    using System::Windows::Forms::WindowBackends;
    if (!WindowBackends::IsRegistered("headless") || !WindowBackends::IsRegistered("x11")) {
        std::fprintf(stderr, "the window back ends are not registered\n");
        return 1;
    }
    {
        System::ComponentModel::Design::DesignerHost host;
        auto* button = host.CreateComponent<Orva::Qiv::WinForms::Orva2Button>("button1");
        auto* designer = host.GetDesigner(button);
        if (!designer || designer->GetType().GetFullName() != "Orva.Qiv.Designer.ButtonDesigner") {
            std::fprintf(stderr, "the button's designer was not found\n");
            return 1;
        }
    }
    Bitmap bitmap(200, 100);
    {
        auto g = Graphics::FromImage(bitmap);
        g->Clear(Color::White);
        g->SetSmoothingMode(SmoothingMode::AntiAlias);
        GraphicsPath path;
        path.AddArc(0.0f, 0.0f, 20.0f, 20.0f, 180.0f, 90.0f);
        path.AddArc(179.0f, 0.0f, 20.0f, 20.0f, 270.0f, 90.0f);
        path.AddArc(179.0f, 79.0f, 20.0f, 20.0f, 0.0f, 90.0f);
        path.AddArc(0.0f, 79.0f, 20.0f, 20.0f, 90.0f, 90.0f);
        path.CloseAllFigures();
        LinearGradientBrush fill(Rectangle(0, 0, 200, 100), Color::White, Color::FromArgb(143, 184, 232), 45.0f);
        g->FillPath(fill, path);
        Pen border(Color::FromArgb(47, 95, 154), 2.0f);
        border.SetDashStyle(DashStyle::Dash);
        g->DrawPath(border, path);
        StringFormat format;
        format.SetAlignment(StringAlignment::Center);
        format.SetLineAlignment(StringAlignment::Center);
        SolidBrush text(Color::FromArgb(19, 35, 58));
        g->DrawString("OrvaQiv", Font("Segoe UI", 9.0f), text, RectangleF(0, 0, 200, 100), &format);
    }
    Color corner = bitmap.GetPixel(100, 50);
    if (corner.GetA() != 255) {
        std::fprintf(stderr, "unexpected pixel\n");
        return 1;
    }
    if (argc > 1) bitmap.Save(argv[1]);
    return 0;
}
