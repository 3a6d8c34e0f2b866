#pragma once
// One page of a tab control: a panel with a caption (Text) and an optional
// image of the tab control's ImageList, by index or by key (setting one
// clears the other). On its own it is an ordinary bordered or borderless
// panel, auto-scrolling like any. Inside a TabControl, the control places it
// in its display rectangle and shows it only while it is the selected page.
#include <string>

#include "platform/forms/Panel.h"

namespace System::Windows::Forms {

class TabPage : public Panel {
    ORVA_OBJECT(TabPage, Panel, "System.Windows.Forms.TabPage")

public:
    TabPage();
    explicit TabPage(const std::string& text);
    ~TabPage() override;

    int GetImageIndex() const { return ImageIndex_; }
    // -1 for none; below -1 throws ArgumentOutOfRangeException. Clears ImageKey.
    void SetImageIndex(int value);
    const std::string& GetImageKey() const { return ImageKey_; }
    // Clears ImageIndex.
    void SetImageKey(const std::string& value);

protected:
    void OnTextChanged(EventArgs& e) override;

private:
    // The tab control that holds this page lays its tabs out again.
    void NotifyOwner();

    int ImageIndex_ = -1;
    std::string ImageKey_;
};

}  // namespace System::Windows::Forms
