#pragma once
// The scroll benches' form: 340x320, holding a white 300x300 panel at
// (10, 10) that scrolls the children addChildren gives it (added with the
// layout suspended), and an Orva2VScrollBar bound to the panel through
// PanelScrollHelper; unbound, the bar takes the panel's range and sits where
// the binder would put it, over the panel's own bar. Shown, painted once.
#include <functional>
#include <memory>

#include "controls/containers/scrolling/Orva2VScrollBar.h"
#include "controls/containers/scrolling/PanelScrollHelper.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/IWindowBackend.h"
#include "platform/forms/InputDriver.h"
#include "platform/forms/Panel.h"

namespace BenchForms {

struct BoundPanelForm {
    BoundPanelForm(const std::function<void(System::Windows::Forms::Panel&)>& addChildren, bool bind) : input(form) {
        using namespace System::Windows::Forms;
        WindowBackends::SetCurrent("headless");
        Application::UseManualClock();
        form.SetClientSize(System::Drawing::Size(340, 320));
        panel = form.Controls().Add(std::make_unique<Panel>());
        panel->SetBounds(10, 10, 300, 300);
        panel->SetBackColor(System::Drawing::Color::White);
        panel->SuspendLayout();
        addChildren(*panel);
        panel->SetAutoScroll(true);
        panel->ResumeLayout(true);
        bar = form.Controls().Add(std::make_unique<Orva::Qiv::WinForms::Orva2VScrollBar>());
        if (bind) {
            helper = std::make_unique<Orva::Qiv::WinForms::Helpers::PanelScrollHelper>(panel, bar, true);
        } else {
            bar->SetBounds(292, 10, 18, 300);
            bar->SetMaximum(panel->GetVerticalScroll().GetMaximum());
            bar->SetLargeChange(panel->GetVerticalScroll().GetLargeChange());
            bar->BringToFront();
        }
        form.Show();
        Application::AdvanceTime(0);
    }
    ~BoundPanelForm() { System::Windows::Forms::Application::UseRealClock(); }

    System::Windows::Forms::Form form;
    System::Windows::Forms::InputDriver input;
    System::Windows::Forms::Panel* panel = nullptr;
    Orva::Qiv::WinForms::Orva2VScrollBar* bar = nullptr;
    std::unique_ptr<Orva::Qiv::WinForms::Helpers::PanelScrollHelper> helper;
};

}  // namespace BenchForms
