#pragma once
// A first form: a rounded panel holding a progress bar that a timer fills,
// and a list box whose vertical scroll bar is an Orva2VScrollBar.
#include <memory>
#include <string>

#include "controls/containers/Orva2Panel.h"
#include "controls/containers/Orva2ProgressBar.h"
#include "controls/containers/scrolling/BindListBoxScrollBar.h"
#include "controls/containers/scrolling/Orva2VScrollBar.h"
#include "platform/drawing/Color.h"
#include "platform/forms/Form.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/Timer.h"

class FirstForm : public System::Windows::Forms::Form {
public:
    FirstForm() {
        using namespace Orva::Qiv::WinForms;
        using System::Drawing::Color;
        using System::Windows::Forms::BorderStyle;
        using System::Windows::Forms::ListBox;

        SetText("First program");
        SetClientSize({360, 260});
        SetBackColor(Color::White);

        // A rounded panel with a progress bar in it.
        auto* panel = Controls().Add(std::make_unique<Orva2Panel>());
        panel->SetBounds(12, 12, 336, 64);
        panel->SetBorderRadius(12);
        panel->SetFillColor(Color::FromArgb(232, 240, 252));
        panel->SetBorderColor(Color::FromArgb(143, 184, 232));
        panel->SetBorderThickness(1);

        progress_ = panel->Controls().Add(std::make_unique<Orva2ProgressBar>());
        progress_->SetBounds(16, 18, 304, 28);
        progress_->SetBorderRadius(8);
        progress_->SetProgressColor(Color::FromArgb(47, 95, 154));
        progress_->SetProgressColor2(Color::FromArgb(143, 184, 232));
        progress_->SetShowText(true);

        // Every 100 ms the bar grows by 5, and starts again once full.
        timer_.SetInterval(100);
        timer_.Tick += [this] {
            progress_->SetValue(progress_->GetValue() == progress_->GetMaximum() ? 0 : progress_->GetValue() + 5);
        };
        timer_.Start();

        // A list box with more items than it shows, and the bar that
        // stands in for its own.
        list_ = Controls().Add(std::make_unique<ListBox>());
        list_->SetBounds(12, 88, 336, 160);
        list_->SetIntegralHeight(false);
        list_->SetBorderStyle(BorderStyle::FixedSingle);
        for (int i = 1; i <= 40; ++i) list_->Items().Add("Item " + std::to_string(i));

        auto* bar = Controls().Add(std::make_unique<Orva2VScrollBar>());
        bar->SetThumbColor(Color::FromArgb(47, 95, 154));
        bar->SetBorderRadius(6);
        binder_ = std::make_unique<Helpers::BindListBoxScrollBar>(list_, bar, true);
    }

    Orva::Qiv::WinForms::Orva2ProgressBar& Progress() { return *progress_; }
    System::Windows::Forms::ListBox& List() { return *list_; }

private:
    Orva::Qiv::WinForms::Orva2ProgressBar* progress_ = nullptr;
    System::Windows::Forms::ListBox* list_ = nullptr;
    System::Windows::Forms::Timer timer_;
    // Declared last, so it lets go of the list box and the bar first.
    std::unique_ptr<Orva::Qiv::WinForms::Helpers::BindListBoxScrollBar> binder_;
};
