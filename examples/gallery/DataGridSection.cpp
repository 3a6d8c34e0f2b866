// Data grid: a grid of a few hundred rows whose own vertical bar is
// replaced by a rounded Orva2VScrollBar bound through BindingContainer.
// Dragging the bar scrolls the rows; the wheel over the grid moves the bar;
// the grid's own keys (arrows, Page Up / Down, Ctrl+Home / End) scroll it
// too, and its Scroll event asks the bar to catch up (UpdateScroll).
#include <memory>
#include <string>

#include "GallerySection.h"
#include "controls/containers/scrolling/Orva2VScrollBar.h"
#include "foundation/Suite/SuitePalette.h"
#include "platform/forms/DataGridView.h"
#include "platform/system/WeakRef.h"

namespace {

using namespace Orva::Qiv::WinForms;
using Suite::SuitePalette;
using System::Drawing::Rectangle;
using System::Drawing::Size;
using System::Windows::Forms::Control;
using System::Windows::Forms::DataGridView;
using System::Windows::Forms::ScrollEventArgs;

Size BuildDataGrid(Control& content) {
    constexpr int kWidth = 380, kHeight = 220, kRows = 300;
    auto* grid = Gallery::Place<DataGridView>(content, Rectangle(0, 22, kWidth, kHeight),
                                              "DataGridView + Orva2VScrollBar");
    grid->Columns().Add("Id", "#");
    grid->Columns().Add("Name", "Name");
    grid->Columns().Add("Amount", "Amount");
    grid->Columns()[0].SetWidth(50);
    grid->Columns()[1].SetWidth(150);
    const char* names[] = {"Alder", "Birch", "Cedar", "Dogwood", "Elm", "Fir", "Ginkgo", "Hazel"};
    for (int i = 0; i < kRows; ++i)
        grid->Rows().Add(i + 1, std::string(names[i % 8]) + " " + std::to_string(i / 8 + 1), (i * 37) % 1000);
    auto* bar = content.Controls().Add(std::make_unique<Orva2VScrollBar>());
    bar->SetThumbColor(SuitePalette::Accent());
    bar->SetBorderRadius(6);
    bar->SetBindingContainer(grid);
    grid->Scroll += [weak = System::WeakRef<Orva2VScrollBar>(bar)](ScrollEventArgs&) {
        if (Orva2VScrollBar* b = weak.Get()) b->UpdateScroll();
    };
    return {kWidth, 22 + kHeight};
}

Gallery::GallerySectionRegistration dataGrid("Data grid", 47, &BuildDataGrid);

}  // namespace
