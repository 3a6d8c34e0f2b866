#pragma once
// A panel that places its visible children one after another in collection
// order, each with its margins, along FlowDirection; with WrapContents a
// child that would cross the client area's far edge (less Padding) starts
// the next row (or column). Dock and Anchor of the children play no part.
// The flow starts at the display rectangle's origin, so it scrolls with
// AutoScroll like any panel content.
#include "platform/forms/FlowDirection.h"
#include "platform/forms/Panel.h"

namespace System::Windows::Forms {

class FlowLayoutPanel : public Panel {
    ORVA_OBJECT(FlowLayoutPanel, Panel, "System.Windows.Forms.FlowLayoutPanel")

public:
    FlowLayoutPanel();
    ~FlowLayoutPanel() override;

    FlowDirection GetFlowDirection() const { return FlowDirection_; }
    // An undefined value throws InvalidEnumArgumentException.
    void SetFlowDirection(FlowDirection value);
    bool GetWrapContents() const { return WrapContents_; }
    void SetWrapContents(bool value);

protected:
    void LayoutChildren() override;
    // A child's new size or place re-runs the flow.
    void OnChildBoundsChanged(Control& child) override;

private:
    FlowDirection FlowDirection_ = FlowDirection::LeftToRight;
    bool WrapContents_ = true;
};

}  // namespace System::Windows::Forms
