// The platform tree view: nodes and their collections, expanding and
// collapsing with the Before/After events, visible rows and TopNode, native
// scroll state in rows and pixels, selection by mouse and keys, painting of
// the plus/minus boxes and the selection, and the registered properties.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/componentmodel/TypeDescriptor.h"
#include "platform/forms/InputDriver.h"
#include "platform/forms/TreeView.h"
#include "platform/native/NativeConstants.h"
#include "platform/native/User32.h"
#include "platform/system/Exception.h"
#include "support/FormsFixture.h"
#include "support/PixelProbe.h"

using namespace System::Windows::Forms;
namespace N = System::Native;
using System::Drawing::Color;
using System::Drawing::KnownColor;
using System::Drawing::Point;
using System::Drawing::Size;

namespace {

// A tree at (10, 10), 150 x 100 with a 2-pixel sunken edge and rows of 16
// (six rows fit), holding four roots r0 .. r3 of three children each.
class TreeViewTest : public Orva::Test::FormsFixture {
protected:
    TreeViewTest() : input(form) {
        form.SetClientSize(Size(300, 300));
        tree = form.Controls().Add(std::make_unique<TreeView>());
        tree->SetItemHeight(16);
        tree->SetBounds(10, 10, 150, 100);
        for (int r = 0; r < 4; ++r) {
            TreeNode* root = tree->Nodes().Add("r" + std::to_string(r));
            for (int c = 0; c < 3; ++c) root->Nodes().Add("r" + std::to_string(r) + "c" + std::to_string(c));
        }
        tree->BeforeExpand += [this](TreeViewCancelEventArgs& e) { log.push_back("BeforeExpand " + e.GetNode()->GetText()); };
        tree->AfterExpand += [this](TreeViewEventArgs& e) { log.push_back("AfterExpand " + e.GetNode()->GetText()); };
        tree->BeforeCollapse += [this](TreeViewCancelEventArgs& e) {
            log.push_back("BeforeCollapse " + e.GetNode()->GetText());
        };
        tree->AfterCollapse += [this](TreeViewEventArgs& e) { log.push_back("AfterCollapse " + e.GetNode()->GetText()); };
        form.Show();
        Pump();
    }
    TreeNode* Root(int i) { return tree->Nodes()[i]; }
    std::int32_t Style() { return N::GetWindowLong(tree->GetHandle(), N::GWL_STYLE); }
    N::SCROLLINFO Info(int bar) {
        N::SCROLLINFO si;
        si.fMask = N::SIF_ALL;
        N::GetScrollInfo(tree->GetHandle(), bar, si);
        return si;
    }
    void Send(int msg, int code, int pos = 0) {
        N::SendMessage(tree->GetHandle(), msg, N::MAKEWPARAM(code, pos), 0);
    }
    // A point of a visible row in form coordinates: on the text, or on a
    // root's plus/minus box.
    Point Text(int row) { return Point(10 + 2 + 30, 10 + 2 + row * 16 + 8); }
    Point Box(int row) { return Point(10 + 2 + 9, 10 + 2 + row * 16 + 8); }

    Form form;
    InputDriver input;
    TreeView* tree = nullptr;
    std::vector<std::string> log;
};

TEST_F(TreeViewTest, ExpandingAndCollapsingRaiseTheirEventsAndChangeTheRowsAndTheBar) {
    EXPECT_EQ(tree->GetVisibleRowCount(), 4);
    EXPECT_EQ(tree->GetVisibleCount(), 6);
    EXPECT_EQ(Style() & N::WS_VSCROLL, 0);
    Root(0)->Expand();
    EXPECT_TRUE(Root(0)->IsExpanded());
    EXPECT_EQ(log, (std::vector<std::string>{"BeforeExpand r0", "AfterExpand r0"}));
    EXPECT_EQ(tree->GetVisibleRowCount(), 7);
    EXPECT_NE(Style() & N::WS_VSCROLL, 0);
    N::SCROLLINFO si = Info(N::SB_VERT);
    EXPECT_EQ(si.nMax, 6);
    EXPECT_EQ(si.nPage, 6u);
    Root(0)->Toggle();
    EXPECT_FALSE(Root(0)->IsExpanded());
    EXPECT_EQ(log.back(), "AfterCollapse r0");
    EXPECT_EQ(Style() & N::WS_VSCROLL, 0);
    // A handler may refuse; a node without children only keeps the flag.
    log.clear();
    System::ScopedConnection veto = tree->BeforeExpand.Connect([](TreeViewCancelEventArgs& e) { e.SetCancel(true); });
    Root(1)->Expand();
    EXPECT_FALSE(Root(1)->IsExpanded());
    EXPECT_EQ(log, std::vector<std::string>{"BeforeExpand r1"});
    veto.Disconnect();
    log.clear();
    Root(1)->Nodes()[0]->Expand();
    EXPECT_TRUE(Root(1)->Nodes()[0]->IsExpanded());
    EXPECT_TRUE(log.empty());
}

TEST_F(TreeViewTest, NodesKnowTheirPlaceInTheTree) {
    Root(1)->Expand();
    TreeNode* c = Root(1)->Nodes()[2];
    EXPECT_EQ(c->GetLevel(), 1);
    EXPECT_EQ(c->GetIndex(), 2);
    EXPECT_EQ(c->GetParent(), Root(1));
    EXPECT_EQ(c->GetTreeView(), tree);
    EXPECT_EQ(c->GetFullPath(), "r1\\r1c2");
    EXPECT_EQ(c->GetNextVisibleNode(), Root(2));
    EXPECT_EQ(Root(2)->GetPrevVisibleNode(), c);
    EXPECT_EQ(Root(1)->GetNextVisibleNode(), Root(1)->GetFirstNode());
    EXPECT_EQ(Root(0)->GetNextNode(), Root(1));
    EXPECT_FALSE(Root(0)->GetFirstNode()->IsVisible());
    EXPECT_EQ(tree->GetNodeCount(false), 4);
    EXPECT_EQ(tree->GetNodeCount(true), 16);
    std::unique_ptr<TreeNode> taken = Root(1)->Nodes().Remove(c);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->GetTreeView(), nullptr);
    EXPECT_EQ(tree->GetVisibleRowCount(), 6);
    EXPECT_THROW(tree->Nodes()[4], System::ArgumentOutOfRangeException);
    EXPECT_THROW(tree->Nodes().Add(std::unique_ptr<TreeNode>()), System::ArgumentNullException);
}

TEST_F(TreeViewTest, TopNodeScrollsByRowsAndScrollMessagesTakeEveryCommand) {
    Root(0)->Expand();
    Root(1)->Expand();  // 10 rows: r0 c c c r1 c c c r2 r3; the last page starts at row 4
    tree->SetTopNode(Root(1));
    EXPECT_EQ(tree->GetTopRow(), 4);
    EXPECT_EQ(tree->GetTopNode(), Root(1));
    EXPECT_EQ(Info(N::SB_VERT).nPos, 4);
    tree->SetTopNode(Root(3));
    EXPECT_EQ(tree->GetTopRow(), 4);  // as far as the rows allow
    struct Case {
        int code;
        int pos;
        int expected;
    };
    const Case cases[] = {{N::SB_LINEUP, 0, 1},  {N::SB_LINEDOWN, 0, 3},        {N::SB_PAGEUP, 0, 0},
                          {N::SB_PAGEDOWN, 0, 4}, {N::SB_THUMBPOSITION, 3, 3}, {N::SB_THUMBTRACK, 1, 1},
                          {N::SB_TOP, 0, 0},     {N::SB_BOTTOM, 0, 4},         {N::SB_ENDSCROLL, 0, 2}};
    for (const Case& c : cases) {
        tree->SetTopNode(tree->GetVisibleNode(2));
        Send(N::WM_VSCROLL, c.code, c.pos);
        EXPECT_EQ(tree->GetTopRow(), c.expected) << "command " << c.code;
    }
    // The wheel: three rows a notch.
    tree->SetTopNode(Root(0));
    tree->Focus();
    input.Wheel(-1);
    EXPECT_EQ(tree->GetTopRow(), 3);
    // A node inside a collapsed branch is brought out first.
    tree->SetTopNode(Root(2)->Nodes()[1]);
    EXPECT_TRUE(Root(2)->IsExpanded());
    EXPECT_EQ(tree->GetVisibleRowCount(), 13);
    EXPECT_EQ(tree->GetTopRow(), 7);  // its row is 10, the last page starts at 7
    tree->SetTopNode(Root(2)->Nodes()[0]);
    EXPECT_EQ(tree->GetTopNode(), Root(1)->Nodes()[2]);
}

TEST_F(TreeViewTest, TheMouseSelectsExpandsAndCollapses) {
    std::vector<TreeViewAction> selects;
    tree->AfterSelect += [&](TreeViewEventArgs& e) { selects.push_back(e.GetAction()); };
    input.Click(Text(1));
    EXPECT_EQ(tree->GetSelectedNode(), Root(1));
    EXPECT_EQ(selects, std::vector<TreeViewAction>{TreeViewAction::ByMouse});
    EXPECT_TRUE(tree->GetFocused());
    input.Click(Box(0));
    EXPECT_TRUE(Root(0)->IsExpanded());
    EXPECT_EQ(tree->GetSelectedNode(), Root(1));  // the box does not select
    Application::AdvanceTime(1000);
    input.DoubleClick(Text(4));  // r1, now below r0's children
    EXPECT_TRUE(Root(1)->IsExpanded());
    // The native bar that the expansion brought takes a click.
    const auto bar = tree->GetScrollBarRectangle(N::SB_VERT);
    ASSERT_FALSE(bar.IsEmpty());
    Application::AdvanceTime(1000);
    input.Click(Point(10 + bar.X + 8, 10 + bar.GetBottom() - 4));
    EXPECT_EQ(tree->GetTopRow(), 1);
}

TEST_F(TreeViewTest, TheKeysWalkTheRowsAndOpenAndCloseBranches) {
    tree->Focus();
    tree->SetSelectedNode(Root(0));
    input.PressKey(Keys::Right);
    EXPECT_TRUE(Root(0)->IsExpanded());
    EXPECT_EQ(tree->GetSelectedNode(), Root(0));
    input.PressKey(Keys::Right);
    EXPECT_EQ(tree->GetSelectedNode(), Root(0)->Nodes()[0]);
    input.PressKey(Keys::Down);
    input.PressKey(Keys::Down);
    input.PressKey(Keys::Down);
    EXPECT_EQ(tree->GetSelectedNode(), Root(1));
    input.PressKey(Keys::Up);
    EXPECT_EQ(tree->GetSelectedNode(), Root(0)->Nodes()[2]);
    input.PressKey(Keys::Left);
    EXPECT_EQ(tree->GetSelectedNode(), Root(0));
    input.PressKey(Keys::Left);
    EXPECT_FALSE(Root(0)->IsExpanded());
    input.PressKey(Keys::End);
    EXPECT_EQ(tree->GetSelectedNode(), Root(3));
    input.PressKey(Keys::Add);
    EXPECT_TRUE(Root(3)->IsExpanded());
    input.PressKey(Keys::End);
    EXPECT_EQ(tree->GetSelectedNode(), Root(3)->Nodes()[2]);
    EXPECT_EQ(tree->GetTopRow(), 1);  // kept in view
    input.PressKey(Keys::Home);
    EXPECT_EQ(tree->GetSelectedNode(), Root(0));
    EXPECT_EQ(tree->GetTopRow(), 0);
}

TEST_F(TreeViewTest, ASelectionInACollapsedBranchMovesUpAndARemovedOneGoes) {
    Root(2)->Expand();
    tree->SetSelectedNode(Root(2)->Nodes()[1]);
    Root(2)->Collapse();
    EXPECT_EQ(tree->GetSelectedNode(), Root(2));
    Root(2)->Remove();
    EXPECT_EQ(tree->GetSelectedNode(), nullptr);
    EXPECT_EQ(tree->Nodes().Count(), 3);
    // A node of another tree is not taken.
    TreeView other;
    TreeNode* stranger = other.Nodes().Add("x");
    tree->SetSelectedNode(stranger);
    EXPECT_EQ(tree->GetSelectedNode(), nullptr);
    tree->SetTopNode(stranger);
    EXPECT_EQ(tree->GetTopRow(), 0);
}

TEST_F(TreeViewTest, BoxesAndTheSelectionArePainted) {
    Root(0)->Expand();
    tree->SetSelectedNode(Root(1));
    auto shot = Render(*tree);
    // r0's box (expanded: a minus) at client (5 .. 13, 4 .. 12); r1's (collapsed: a plus) a row lower.
    const int bx = 2 + 9, by0 = 2 + 8, by4 = 2 + 4 * 16 + 8;
    Orva::Test::ExpectPixel(*shot, bx - 4, by0, Color::FromKnownColor(KnownColor::ControlDark));  // box frame
    Orva::Test::ExpectPixel(*shot, bx, by0, Color::FromKnownColor(KnownColor::WindowText));        // the minus
    Orva::Test::ExpectPixel(*shot, bx, by0 - 2, Color::FromKnownColor(KnownColor::Window));        // no upright
    Orva::Test::ExpectPixel(*shot, bx, by4 - 2, Color::FromKnownColor(KnownColor::WindowText));    // the plus
    // Children are indented one level: no box of theirs in the root column.
    Orva::Test::ExpectPixel(*shot, bx - 4, 2 + 16 + 8, Color::FromKnownColor(KnownColor::Window));
    // The unfocused selection is filled behind r1's text.
    Orva::Test::ExpectPixel(*shot, 2 + 21, by4, Color::FromKnownColor(KnownColor::Control));
}

TEST_F(TreeViewTest, AWideNodeBringsTheHorizontalBarInPixels) {
    EXPECT_EQ(Style() & N::WS_HSCROLL, 0);
    Root(0)->SetText(std::string(40, 'W'));
    EXPECT_NE(Style() & N::WS_HSCROLL, 0);
    N::SCROLLINFO si = Info(N::SB_HORZ);
    EXPECT_GT(si.nMax, 146);
    EXPECT_EQ(static_cast<int>(si.nPage), tree->GetClientSize().Width);
    Send(N::WM_HSCROLL, N::SB_THUMBPOSITION, 25);
    EXPECT_EQ(tree->GetHorizontalOffset(), 25);
    tree->SetScrollable(false);
    EXPECT_EQ(Style() & (N::WS_HSCROLL | N::WS_VSCROLL), 0);
    EXPECT_EQ(tree->GetHorizontalOffset(), 0);
}

TEST_F(TreeViewTest, ThePropertiesAreRegistered) {
    auto props = System::ComponentModel::TypeDescriptor::GetProperties(*tree);
    for (const char* name : {"ItemHeight", "Indent", "ShowPlusMinus", "ShowRootLines", "Scrollable", "BorderStyle"})
        EXPECT_NE(props[name], nullptr) << name;
    EXPECT_EQ(System::AnyCast<int>(props["Indent"]->GetDefaultValue()), 19);
    EXPECT_THROW(tree->SetIndent(-1), System::ArgumentOutOfRangeException);
    EXPECT_THROW(tree->SetItemHeight(0), System::ArgumentOutOfRangeException);
}

}  // namespace
