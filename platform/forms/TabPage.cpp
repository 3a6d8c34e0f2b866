#include "platform/forms/TabPage.h"

namespace System::Windows::Forms {

ORVA_DEFINE_TYPE(TabPage)

TabPage::TabPage() = default;
TabPage::TabPage(const std::string& text) { SetText(text); }
TabPage::~TabPage() = default;

}  // namespace System::Windows::Forms
