// The tree view binder: placement, the range following expand and collapse
// at once, the bar's value mapped to the node shown at that row (expanded
// branches included), child controls, the horizontal direction and
// disposal.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "controls/containers/scrolling/BindTreeViewScrollBar.h"
#include "controls/containers/scrolling/Orva2HScrollBar.h"
#include "controls/containers/scrolling/Orva2VScrollBar.h"
#include "platform/forms/HScrollBar.h"
#include "platform/forms/InputDriver.h"
#include "platform/forms/TreeView.h"
#include "support/FormsFixture.h"

using namespace System::Windows::Forms;
using namespace Orva::Qiv::WinForms;
using namespace Orva::Qiv::WinForms::Helpers;
using System::Drawing::Rectangle;
using System::Drawing::Size;

namespace {

// A tree at (20, 20), 150 x 100 with rows of 16 (six fit) and `roots`
// top-level nodes n0, n1, ... of three children each.
class TreeBinderTest : public Orva::Test::FormsFixture {
protected:
    TreeBinderTest() : input(form) {
        form.SetClientSize(Size(400, 300));
        tree = form.Controls().Add(std::make_unique<TreeView>());
        tree->SetItemHeight(16);
        tree->SetBounds(20, 20, 150, 100);
        bar = form.Controls().Add(std::make_unique<Orva2VScrollBar>());
        form.Show();
        Pump();
    }
    void Fill(int roots) {
        for (int r = 0; r < roots; ++r) {
            TreeNode* n = tree->Nodes().Add("n" + std::to_string(r));
            for (int c = 0; c < 3; ++c) n->Nodes().Add("n" + std::to_string(r) + "." + std::to_string(c));
        }
    }
    TreeNode* Root(int i) { return tree->Nodes()[i]; }

    Form form;
    InputDriver input;
    TreeView* tree = nullptr;
    Orva2VScrollBar* bar = nullptr;
};

TEST_F(TreeBinderTest, ExpandingAndCollapsingChangeTheRangeAndTheBarAtOnce) {
    Fill(4);
    BindTreeViewScrollBar binder(tree, bar, true);
    EXPECT_FALSE(bar->GetVisibleCore());  // four rows fit
    Root(1)->Expand();
    EXPECT_TRUE(bar->GetVisibleCore());
    EXPECT_EQ(bar->GetMaximum(), 6);
    EXPECT_EQ(bar->GetLargeChange(), 6);
    EXPECT_EQ(bar->GetBounds(), Rectangle(20 + 150 - 18 - 1, 21, 18, 98));
    Root(2)->Expand();
    EXPECT_EQ(bar->GetMaximum(), 9);
    Root(1)->Collapse();
    Root(2)->Collapse();
    EXPECT_FALSE(bar->GetVisibleCore());
}

TEST_F(TreeBinderTest, TheBarsRowIsTheNodeShownAtTheTopExpandedBranchesIncluded) {
    Fill(10);
    BindTreeViewScrollBar binder(tree, bar, true);
    // Nothing expanded: row k is the top-level node k.
    bar->SetValue(3);
    EXPECT_EQ(tree->GetTopNode(), Root(3));
    // Expanded branches above count their children as rows.
    Root(0)->Expand();
    EXPECT_EQ(bar->GetMaximum(), 12);
    Root(2)->Expand();
    EXPECT_EQ(bar->GetMaximum(), 15);
    bar->SetValue(3);
    EXPECT_EQ(tree->GetTopNode(), Root(0)->Nodes()[2]);
    bar->SetValue(8);
    EXPECT_EQ(tree->GetTopNode(), Root(2)->Nodes()[2]);
    EXPECT_EQ(tree->GetTopRow(), 8);
    // The tree's own scrolling (the wheel) comes back to the bar.
    tree->Focus();
    input.Wheel(1);
    EXPECT_EQ(tree->GetTopRow(), 5);
    EXPECT_EQ(bar->GetValue(), 5);
    // The tree's top row and the bar's value stay one through a drag.
    const Rectangle b = bar->GetBounds();
    input.MoveTo(b.X + b.Width / 2, b.Y + 40);  // on the thumb
    input.Press();
    input.MoveTo(b.X + b.Width / 2, b.Y + 55);
    input.Release();
    Pump();
    EXPECT_GT(bar->GetValue(), 5);
    EXPECT_EQ(tree->GetTopRow(), bar->GetValue());
    EXPECT_EQ(tree->GetTopNode(), tree->GetVisibleNode(bar->GetValue()));
    // A value past the last full page shows that page; past the rows, nothing moves.
    bar->SetValue(14);
    EXPECT_EQ(tree->GetTopRow(), 10);
}

TEST_F(TreeBinderTest, ChildControlsAndUpdateScrollBarSynchronise) {
    Fill(10);
    BindTreeViewScrollBar binder(tree, bar, true);
    tree->SetTopNode(Root(4));  // no followed event: the bar waits
    EXPECT_EQ(bar->GetValue(), 0);
    Control* child = tree->Controls().Add(std::make_unique<Control>());
    EXPECT_EQ(bar->GetValue(), 4);
    tree->SetTopNode(Root(2));
    tree->Controls().Remove(child);
    EXPECT_EQ(bar->GetValue(), 2);
    tree->SetTopNode(Root(1));
    binder.UpdateScrollBar();
    EXPECT_EQ(bar->GetValue(), 1);
}

TEST_F(TreeBinderTest, ABorderlessTreeGetsAFlushBarAndDisposingUnhooks) {
    Fill(10);
    tree->SetBorderStyle(BorderStyle::None);
    auto binder = std::make_unique<BindTreeViewScrollBar>(tree, bar, true);
    EXPECT_EQ(bar->GetBounds(), Rectangle(20 + 150 - 18, 20, 18, 100));
    binder->Dispose();
    Root(0)->Expand();
    EXPECT_EQ(bar->GetMaximum(), 9);  // the bar keeps its last values
    bar->SetValue(5);
    EXPECT_EQ(tree->GetTopRow(), 0);
}

TEST_F(TreeBinderTest, AHorizontalBarScrollsThePixelsOfAWideTree) {
    Fill(2);
    Root(0)->SetText(std::string(40, 'W'));
    auto* hbar = form.Controls().Add(std::make_unique<Orva2HScrollBar>());
    BindTreeViewScrollBar binder(tree, hbar, true);
    EXPECT_EQ(binder.GetScrollOrientation(), ScrollOrientation::HorizontalScroll);
    EXPECT_TRUE(hbar->GetVisibleCore());
    EXPECT_EQ(hbar->GetLargeChange(), tree->GetClientSize().Width);
    hbar->SetValue(25);
    Pump();
    EXPECT_EQ(tree->GetHorizontalOffset(), 25);
    // A platform bar binds the same direction.
    auto* platformBar = form.Controls().Add(std::make_unique<HScrollBar>());
    BindTreeViewScrollBar second(tree, platformBar, true);
    EXPECT_EQ(second.GetScrollOrientation(), ScrollOrientation::HorizontalScroll);
    EXPECT_EQ(platformBar->GetValue(), 25);
}

}  // namespace
