// Binding a bar by assigning BindingContainer: the binder built for every
// host kind on both bars (or the exact refusal), refusal leaving the bar
// unbound, the same host twice, UpdateScroll, the end of a binding when the
// bar or the host is disposed or destroyed, hosts that are the bar itself,
// inside it or around it, and the property written through its descriptor.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "controls/containers/scrolling/BindDataGridViewScrollBar.h"
#include "controls/containers/scrolling/BindListBoxScrollBar.h"
#include "controls/containers/scrolling/BindListViewScrollBar.h"
#include "controls/containers/scrolling/BindRichTextBoxScrollBar.h"
#include "controls/containers/scrolling/BindScrollableControlScrollBar.h"
#include "controls/containers/scrolling/BindTextBoxScrollBar.h"
#include "controls/containers/scrolling/BindTreeViewScrollBar.h"
#include "controls/containers/scrolling/Orva2HScrollBar.h"
#include "controls/containers/scrolling/Orva2VScrollBar.h"
#include "controls/input/Orva2TextBox.h"
#include "platform/componentmodel/Container.h"
#include "platform/componentmodel/PropertyDescriptor.h"
#include "platform/componentmodel/ReferenceConverter.h"
#include "platform/componentmodel/TypeDescriptor.h"
#include "platform/componentmodel/TypeDescriptorContext.h"
#include "platform/design/ControlDesigner.h"
#include "platform/design/DesignerHost.h"
#include "platform/design/DesignerRegistry.h"
#include "platform/design/UndoEngine.h"
#include "platform/forms/CheckedListBox.h"
#include "platform/forms/ContainerControl.h"
#include "platform/forms/DataGridView.h"
#include "platform/forms/FlowLayoutPanel.h"
#include "platform/forms/Form.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/ListView.h"
#include "platform/forms/Panel.h"
#include "platform/forms/RichTextBox.h"
#include "platform/forms/TabPage.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/TreeView.h"
#include "platform/forms/UserControl.h"
#include "platform/system/Exception.h"
#include "platform/system/WeakRef.h"
#include "support/FormsFixture.h"

using namespace System::Windows::Forms;
using namespace Orva::Qiv::WinForms;
using namespace Orva::Qiv::WinForms::Helpers;
using System::Drawing::Point;
using System::Drawing::Rectangle;
using System::Drawing::Size;
namespace CM = System::ComponentModel;

namespace {

// The tests compare this text character for character in two places: as the tail of the
// exception's message and as the description the property's descriptor returns. A change of
// wording has to reach both.
const std::string kRefusalText =
    "Bind scrollbar to selected control, e.g: 'Panel', 'FlowLayoutPanel', 'UserControl', 'ContainerControl' or "
    "'TextBox', 'RichTextBox', 'DataGridView', 'ListBox', 'CheckedListBox' and 'TreeView'.'";

// Builds the whole expected message: two line breaks, the class name of the bar that refuses, then
// the shared text. The prefix is the part that differs between the bars, so a vertical bar that
// answered with the horizontal bar's name would fail the comparison.
std::string Refusal(bool vertical) {
    return std::string("\n\n") + (vertical ? "Orva2VScrollBar: " : "Orva2HScrollBar: ") + kRefusalText;
}

// A panel whose content overflows it both ways, so it shows both bars.
std::unique_ptr<Panel> OverflowingPanel() {
    // The 600 x 500 child is larger than the 200 x 150 that AddHost gives the panel, so both
    // directions have a range to scroll. The child alone is not enough: auto scroll has to be on
    // as well. The size is left to the caller, and the parentless panel in a later test keeps its
    // initial one.
    auto panel = std::make_unique<Panel>();
    panel->SetAutoScroll(true);
    panel->Controls().Add(std::make_unique<Control>())->SetBounds(0, 0, 600, 500);
    return panel;
}

// The form is shown and pumped before a test body runs, so hosts and bars are added to a window
// that is already visible. The form owns what AddHost and AddBar create; the pointers they return
// are good until the control is removed or the form's controls are cleared.
class BindingTest : public Orva::Test::FormsFixture {
protected:
    BindingTest() {
        form.SetClientSize(Size(500, 400));
        form.Show();
        Pump();
    }
    // Moves the host into the form and returns a plain pointer of its own type. The placement
    // tests derive their expected rectangles from the bounds set here: the host's right edge is at
    // 20 + 200 = 220 and its bottom edge at 20 + 150 = 170.
    template <class Host>
    Host* AddHost(std::unique_ptr<Host> host) {
        Host* h = form.Controls().Add(std::move(host));
        h->SetBounds(20, 20, 200, 150);
        return h;
    }
    // The bar gets no bounds here, so the position a test reads after binding is the binder's
    // work.
    template <class Bar>
    Bar* AddBar() {
        return form.Controls().Add(std::make_unique<Bar>());
    }
    // The bar's exception when it refuses the host, or "" when it binds.
    static std::string RefusalOf(Orva2HScrollBar& bar, Control* host) {
        // This helper really assigns the host, so after an empty result the bar is bound and a
        // test can go on to inspect the binding.
        try {
            bar.SetBindingContainer(host);
        } catch (const System::Exception& e) {
            // EXPECT_THROW would also accept a derived class. Comparing the dynamic type demands
            // the base exception itself, so an ObjectDisposedException, for example, is reported
            // as a failure although its message is still returned.
            EXPECT_EQ(typeid(e), typeid(System::Exception));
            return e.Message();
        }
        return {};
    }

    // As a member of the derived fixture the form is destroyed before the FormsFixture base, so
    // its controls go away while the base's support still exists.
    Form form;
};

}  // namespace

// ---- which binder each host gets --------------------------------------------------

TEST_F(BindingTest, EachHostKindGetsItsBinderOnBothBarsOrTheExactRefusal) {
    // The hosts are held as factories and not as objects because each row runs twice, once for
    // each bar, and every pass needs a new host. Keeping references to type_info is sound because
    // those objects live until the program ends.
    struct Case {
        const char* name;
        std::function<std::unique_ptr<Control>()> make;
        // The binder's class on the horizontal and on the vertical bar; the
        // void type for a refusal.
        const std::type_info& horizontal;
        const std::type_info& vertical;
    };
    // No object has the dynamic type void, so this marker cannot be mistaken for a binder's class.
    const std::type_info& refused = typeid(void);
    const Case cases[] = {
        {"Panel", [] { return std::make_unique<Panel>(); }, typeid(BindScrollableControlScrollBar),
         typeid(BindScrollableControlScrollBar)},
        {"FlowLayoutPanel", [] { return std::make_unique<FlowLayoutPanel>(); }, typeid(BindScrollableControlScrollBar),
         typeid(BindScrollableControlScrollBar)},
        {"UserControl", [] { return std::make_unique<UserControl>(); }, typeid(BindScrollableControlScrollBar),
         typeid(BindScrollableControlScrollBar)},
        {"ContainerControl", [] { return std::make_unique<ContainerControl>(); },
         typeid(BindScrollableControlScrollBar), typeid(BindScrollableControlScrollBar)},
        {"TabPage", [] { return std::make_unique<TabPage>("page"); }, typeid(BindScrollableControlScrollBar),
         typeid(BindScrollableControlScrollBar)},
        // A user control, but the text box binder's (before the scrollable control's).
        {"Orva2TextBox", [] { return std::make_unique<Orva2TextBox>(); }, typeid(BindTextBoxScrollBar),
         typeid(BindTextBoxScrollBar)},
        {"TextBox", [] { return std::make_unique<TextBox>(); }, typeid(BindTextBoxScrollBar),
         typeid(BindTextBoxScrollBar)},
        {"RichTextBox", [] { return std::make_unique<RichTextBox>(); }, typeid(BindRichTextBoxScrollBar),
         typeid(BindRichTextBoxScrollBar)},
        {"DataGridView", [] { return std::make_unique<DataGridView>(); }, typeid(BindDataGridViewScrollBar),
         typeid(BindDataGridViewScrollBar)},
        {"ListBox", [] { return std::make_unique<ListBox>(); }, typeid(BindListBoxScrollBar),
         typeid(BindListBoxScrollBar)},
        {"CheckedListBox", [] { return std::make_unique<CheckedListBox>(); }, typeid(BindListBoxScrollBar),
         typeid(BindListBoxScrollBar)},
        {"TreeView", [] { return std::make_unique<TreeView>(); }, typeid(BindTreeViewScrollBar),
         typeid(BindTreeViewScrollBar)},
        // Only a vertical bar stands in for a list view's bar.
        {"ListView", [] { return std::make_unique<ListView>(); }, refused, typeid(BindListViewScrollBar)},
        // A scrollable control, but refused.
        {"Form", [] { return std::make_unique<Form>(); }, refused, refused},
        {"Control", [] { return std::make_unique<Control>(); }, refused, refused},
        // Another bar is a user control, and so a scrollable control.
        {"Orva2HScrollBar", [] { return std::make_unique<Orva2HScrollBar>(); }, typeid(BindScrollableControlScrollBar),
         typeid(BindScrollableControlScrollBar)},
    };
    for (const Case& c : cases) {
        // The horizontal bar goes first, then the vertical one, each with its own host and its own
        // bar. Nothing from the first pass is left on the form for the second.
        for (bool vertical : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (vertical ? " on the vertical bar" : " on the horizontal bar"));
            std::unique_ptr<Control> made = c.make();
            // A form is not added to the test's form: it stays owned by the local pointer, which
            // lives to the end of this pass. Any other host is moved into the form, and the local
            // pointer is empty from then on.
            Control* host = dynamic_cast<Form*>(made.get()) ? made.get() : AddHost(std::move(made));
            // Both kinds are handled through the horizontal class, which the vertical bar derives
            // from. The differing results expected below therefore have to come from the vertical
            // bar itself even when it is called through this pointer.
            Orva2HScrollBar* bar = vertical ? AddBar<Orva2VScrollBar>() : AddBar<Orva2HScrollBar>();
            const std::type_info& expected = vertical ? c.vertical : c.horizontal;
            const std::string refusal = RefusalOf(*bar, host);
            if (expected == refused) {
                EXPECT_EQ(refusal, Refusal(vertical));
                // A refusal must leave neither half of a binding behind: no host remembered and no
                // binder built.
                EXPECT_EQ(bar->GetBindingContainer(), nullptr);
                EXPECT_EQ(bar->GetBinder(), nullptr);
            } else {
                EXPECT_EQ(refusal, "");
                EXPECT_EQ(bar->GetBindingContainer(), host);
                // This has to stop the test on null, because typeid applied to a dereferenced null
                // pointer throws std::bad_typeid.
                ASSERT_NE(bar->GetBinder(), nullptr);
                EXPECT_EQ(typeid(*bar->GetBinder()), expected);
                // The class alone does not tell the direction, since most rows expect the same
                // binder class on both bars. The orientation read through ScrollBinder shows that
                // the binder was built for this bar's axis.
                auto* binder = dynamic_cast<ScrollBinder*>(bar->GetBinder());
                ASSERT_NE(binder, nullptr);
                EXPECT_EQ(binder->GetScrollOrientation(),
                          vertical ? ScrollOrientation::VerticalScroll : ScrollOrientation::HorizontalScroll);
            }
            // Unbinding comes before the clearing, so the bar and its host leave the form with no
            // binding between them. It also releases a host that is owned by the local pointer and
            // ends with this pass.
            bar->SetBindingContainer(nullptr);
            form.Controls().Clear();
        }
    }
}

TEST_F(BindingTest, TheBinderPlacesTheBarOverTheHostsOwnBar) {
    Panel* panel = AddHost(OverflowingPanel());
    auto* vertical = AddBar<Orva2VScrollBar>();
    auto* horizontal = AddBar<Orva2HScrollBar>();
    vertical->SetBindingContainer(panel);
    horizontal->SetBindingContainer(panel);
    // Host at (20, 20), 200 x 150; the horizontal bar leaves the corner free.
    EXPECT_EQ(vertical->GetBounds(), Rectangle(202, 20, 18, 150));
    // With the host's edges at 220 and 170, bars 18 pixels thick start at x = 202 and y = 152. The
    // vertical bar takes the full height of 150; the horizontal one is 200 - 18 = 182 wide and
    // ends at 202, exactly where the vertical bar begins.
    EXPECT_EQ(horizontal->GetBounds(), Rectangle(20, 152, 182, 18));
    // Binding carries the host's range to the bar, and setting the bar's value then carries the
    // position back to the host, so both directions of the link are covered.
    EXPECT_EQ(vertical->GetMaximum(), panel->GetVerticalScroll().GetMaximum());
    vertical->SetValue(40);
    EXPECT_EQ(panel->GetVerticalScroll().GetValue(), 40);
}

// ---- the same host again, refusal, null --------------------------------------------

TEST_F(BindingTest, TheSameHostAgainRebuildsTheHorizontalBinderAndLeavesTheVerticalOne) {
    Panel* panel = AddHost(OverflowingPanel());
    auto* horizontal = AddBar<Orva2HScrollBar>();
    auto* vertical = AddBar<Orva2VScrollBar>();
    horizontal->SetBindingContainer(panel);
    vertical->SetBindingContainer(panel);
    // Weak references tell a rebuilt binder from a kept one. Comparing plain pointers could not,
    // since a new binder may be allocated at the address of the one just freed. The cast is needed
    // because GetBinder hands the binder out under another type than System::Object.
    System::WeakRef<System::Object> firstH(dynamic_cast<System::Object*>(horizontal->GetBinder()));
    System::WeakRef<System::Object> firstV(dynamic_cast<System::Object*>(vertical->GetBinder()));
    horizontal->SetBindingContainer(panel);
    vertical->SetBindingContainer(panel);
    // The second assignment replaced the horizontal binder and destroyed the first. The vertical
    // bar returned the very object it had before, so work done while a binder is built is not
    // repeated there.
    EXPECT_FALSE(firstH.IsAlive());
    ASSERT_NE(horizontal->GetBinder(), nullptr);
    EXPECT_EQ(horizontal->GetBindingContainer(), panel);
    EXPECT_TRUE(firstV.IsAlive());
    EXPECT_EQ(dynamic_cast<System::Object*>(vertical->GetBinder()), firstV.Get());
    EXPECT_EQ(vertical->GetBindingContainer(), panel);
    // Both still follow the host.
    horizontal->SetValue(30);
    // The two values differ, so a binder that wrote to the wrong axis would show up in the checks
    // that follow.
    vertical->SetValue(40);
    EXPECT_EQ(panel->GetHorizontalScroll().GetValue(), 30);
    EXPECT_EQ(panel->GetVerticalScroll().GetValue(), 40);
}

TEST_F(BindingTest, ARefusedHostLeavesTheBarUnboundOnBothBars) {
    for (bool vertical : {false, true}) {
        SCOPED_TRACE(vertical);
        Panel* panel = AddHost(OverflowingPanel());
        Orva2HScrollBar* bar = vertical ? AddBar<Orva2VScrollBar>() : AddBar<Orva2HScrollBar>();
        bar->SetBindingContainer(panel);
        // A form is a scrollable control that both bars refuse, which makes it a convenient bad
        // host. The bar is already bound to the panel here, so this covers a refusal that has to
        // undo an earlier binding, not just one that prevents a new one.
        Form other;
        EXPECT_EQ(RefusalOf(*bar, &other), Refusal(vertical));
        EXPECT_EQ(bar->GetBindingContainer(), nullptr);
        EXPECT_EQ(bar->GetBinder(), nullptr);
        // The old binder is gone: the panel's scrolling no longer reaches the bar.
        panel->SetAutoScrollPosition(Point(50, 60));
        // Setting the scroll position alone raises no event, so the resize and the explicit update
        // are added to give a leftover binder a chance to move the bar. The value staying at 0
        // shows that none is left.
        panel->SetSize(Size(190, 140));
        bar->UpdateScroll();
        EXPECT_EQ(bar->GetValue(), 0);
        // Refused again (the vertical bar's guard does not hide it), and
        // bound again to a host it takes.
        EXPECT_EQ(RefusalOf(*bar, &other), Refusal(vertical));
        bar->SetBindingContainer(panel);
        EXPECT_EQ(bar->GetBindingContainer(), panel);
        // Binding picks up the host's present position at once. The panel was scrolled to (50, 60)
        // while unbound, so the horizontal bar starts at 50 and the vertical one at 60, without a
        // call to UpdateScroll.
        EXPECT_EQ(bar->GetValue(), vertical ? 60 : 50);
        bar->SetBindingContainer(nullptr);
        form.Controls().Clear();
    }
}

TEST_F(BindingTest, NullUnbindsAndUpdateScrollThenDoesNothing) {
    Panel* panel = AddHost(OverflowingPanel());
    auto* bar = AddBar<Orva2VScrollBar>();
    // An unbound bar has no binder to forward to, and the call must simply leave the value alone.
    bar->UpdateScroll();  // never bound
    EXPECT_EQ(bar->GetValue(), 0);

    bar->SetBindingContainer(panel);
    // Scrolling the host by its position raises no event: the bar waits.
    panel->SetAutoScrollPosition(Point(0, 70));
    EXPECT_EQ(bar->GetValue(), 0);
    bar->UpdateScroll();
    EXPECT_EQ(bar->GetValue(), 70);

    // Unbinding keeps the bar's last value of 70 and does not reset it. The host then goes to 20
    // and the bar to 10; three different numbers make a link left in either direction visible.
    bar->SetBindingContainer(nullptr);
    EXPECT_EQ(bar->GetBindingContainer(), nullptr);
    EXPECT_EQ(bar->GetBinder(), nullptr);
    panel->SetAutoScrollPosition(Point(0, 20));
    bar->UpdateScroll();
    EXPECT_EQ(bar->GetValue(), 70);
    bar->SetValue(10);
    EXPECT_EQ(panel->GetVerticalScroll().GetValue(), 20);
}

// ---- the end of a binding -----------------------------------------------------------

TEST_F(BindingTest, DisposingTheBarEndsItsBindingAndThenTheHostCanGo) {
    // A list box is used because its binder polls, which leaves something that could still fire
    // after the bar is gone. Forty items are far more than a host 150 pixels high can show.
    auto list = std::make_unique<ListBox>();
    for (int i = 0; i < 40; ++i) list->GetItems().Add("item " + std::to_string(i));
    ListBox* host = AddHost(std::move(list));
    auto* bar = AddBar<Orva2VScrollBar>();
    bar->SetBindingContainer(host);
    auto* binder = dynamic_cast<BindListBoxScrollBar*>(bar->GetBinder());
    ASSERT_NE(binder, nullptr);
    // Without a running poll the checks after the disposal would pass for nothing, so the test
    // stops here if there is none.
    ASSERT_TRUE(binder->IsPolling());
    System::WeakRef<System::Object> watched(binder);

    System::WeakRef<Control> disposedBar(bar);
    // The pointer to the bar is still used down to the assignment of null. After the pump that
    // follows, the weak reference has to report the bar gone, so no later line may touch it.
    bar->Dispose();
    EXPECT_FALSE(watched.IsAlive());  // the poll went with it
    EXPECT_EQ(bar->GetBinder(), nullptr);
    EXPECT_EQ(bar->GetBindingContainer(), nullptr);
    bar->UpdateScroll();
    // A disposed bar refuses a live host with its own exception type, which is why RefusalOf is
    // not used here. Assigning null is still accepted, so clean-up code may unbind without asking
    // whether the bar is disposed.
    EXPECT_THROW(bar->SetBindingContainer(host), System::ObjectDisposedException);
    EXPECT_EQ(bar->GetBinder(), nullptr);
    bar->SetBindingContainer(nullptr);
    // Changing the list and letting a second pass gives a poll that survived both a reason and the
    // time to reach the disposed bar.
    host->GetItems().Add("one more");
    Pump(1000);
    EXPECT_FALSE(disposedBar.IsAlive());
    // Remove hands the host back as an owning pointer. It is disposed through that temporary,
    // which also destroys it at the end of the statement; the pump then shows that nothing still
    // calls it.
    form.Controls().Remove(host)->Dispose();
    Pump(1000);
}

TEST_F(BindingTest, AHostDisposedOrDestroyedEndsTheBinding) {
    // The two passes end the host in different ways: disposed while the local pointer still owns
    // it, or destroyed outright. The bar must let go in both cases, and at once, as nothing is
    // pumped before the checks.
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy);
        auto list = std::make_unique<ListBox>();
        for (int i = 0; i < 40; ++i) list->GetItems().Add("item " + std::to_string(i));
        ListBox* host = AddHost(std::move(list));
        auto* bar = AddBar<Orva2VScrollBar>();
        bar->SetBindingContainer(host);
        System::WeakRef<System::Object> watched(dynamic_cast<System::Object*>(bar->GetBinder()));
        // Taking the host off the form only transfers its ownership. The end of its life is the
        // step below, so the binding's end is checked against that step and not against the
        // clearing of the form.
        std::unique_ptr<Control> removed = form.Controls().Remove(host);
        if (destroy)
            removed.reset();
        else
            removed->Dispose();
        EXPECT_FALSE(watched.IsAlive());
        EXPECT_EQ(bar->GetBindingContainer(), nullptr);
        EXPECT_EQ(bar->GetBinder(), nullptr);
        bar->UpdateScroll();
        Pump(1000);
        // Only the disposed host still exists. In the other pass the pointer is null, and
        // assigning null unbinds without an exception.
        if (!destroy) {
            EXPECT_THROW(bar->SetBindingContainer(removed.get()), System::ObjectDisposedException);
            EXPECT_EQ(bar->GetBindingContainer(), nullptr);
        }
        // The bar binds again to a live host.
        Panel* panel = AddHost(OverflowingPanel());
        bar->SetBindingContainer(panel);
        EXPECT_EQ(bar->GetBindingContainer(), panel);
        form.Controls().Clear();
        Pump();
    }
}

// ---- hosts related to the bar -------------------------------------------------------

TEST_F(BindingTest, TheBarItselfAndControlsInsideItAreRefused) {
    for (bool vertical : {false, true}) {
        SCOPED_TRACE(vertical);
        Orva2HScrollBar* bar = vertical ? AddBar<Orva2VScrollBar>() : AddBar<Orva2HScrollBar>();
        // The cases above bind a panel and even another bar, so what is refused here is the
        // relation to the bar and not the kind of control. The inner bar is tried too, since it is
        // a child the bar creates itself.
        Panel* inside = bar->Controls().Add(std::make_unique<Panel>());
        EXPECT_EQ(RefusalOf(*bar, bar), Refusal(vertical));
        EXPECT_EQ(RefusalOf(*bar, inside), Refusal(vertical));
        EXPECT_EQ(RefusalOf(*bar, &bar->GetInnerBar()), Refusal(vertical));
        EXPECT_EQ(bar->GetBindingContainer(), nullptr);
        // The refusal has to come before the bar is changed as a host or moved as a bar: its
        // parent stays the form and its auto scroll stays off.
        EXPECT_EQ(bar->GetParent(), &form);
        EXPECT_FALSE(bar->GetAutoScroll());
        form.Controls().Clear();
    }
}

TEST_F(BindingTest, ABarInsideItsHostMovesBesideItOrStaysInsideAParentlessOne) {
    // Inside a panel on the form: the bar becomes the panel's sibling.
    Panel* panel = AddHost(OverflowingPanel());
    // The bar starts as a child of the control it scrolls. The expected bounds are those of a bar
    // placed beside the same host, in the form's coordinates, so its position has to be recomputed
    // along with the change of parent.
    auto* bar = panel->Controls().Add(std::make_unique<Orva2VScrollBar>());
    bar->SetBindingContainer(panel);
    EXPECT_EQ(bar->GetParent(), &form);
    EXPECT_EQ(bar->GetBounds(), Rectangle(202, 20, 18, 150));

    // Inside a grid: it stays inside, along the grid's right edge.
    auto* grid = AddHost(std::make_unique<DataGridView>());
    // A grid is the exception to the move: it has a parent, the form, that could take the bar, yet
    // the bar remains the grid's child.
    auto* gridBar = grid->Controls().Add(std::make_unique<Orva2VScrollBar>());
    gridBar->SetBindingContainer(grid);
    EXPECT_EQ(gridBar->GetParent(), grid);

    // Inside a panel without a parent: it stays there, and destroying the
    // panel takes the bar and its binder with it.
    auto lone = OverflowingPanel();
    auto* loneBar = lone->Controls().Add(std::make_unique<Orva2HScrollBar>());
    loneBar->SetBindingContainer(lone.get());
    EXPECT_EQ(loneBar->GetParent(), lone.get());
    // The host owns the bar here and the bar's binder refers back to the host. Destroying the
    // panel therefore ends the binding from within the host's own destruction, and the pump
    // afterwards looks for callbacks that outlived it.
    System::WeakRef<System::Object> watched(dynamic_cast<System::Object*>(loneBar->GetBinder()));
    lone.reset();
    EXPECT_FALSE(watched.IsAlive());
    Pump(1000);
}

// ---- the property for the designer ---------------------------------------------------

TEST_F(BindingTest, ThePropertyIsDescribedOnBothBarsAndWritableThroughItsDescriptor) {
    for (bool vertical : {false, true}) {
        SCOPED_TRACE(vertical);
        Orva2HScrollBar* bar = vertical ? AddBar<Orva2VScrollBar>() : AddBar<Orva2HScrollBar>();
        const CM::PropertyDescriptor* d = CM::TypeDescriptor::GetProperties(*bar)["BindingContainer"];
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->GetDescription(), kRefusalText);
        EXPECT_EQ(d->GetCategory(), "");
        EXPECT_TRUE(d->IsBrowsable());
        EXPECT_FALSE(d->IsReadOnly());
        EXPECT_EQ(d->GetPropertyType(), Control::StaticType());
        // The vertical bar declares the property anew.
        EXPECT_EQ(d->GetComponentType(), vertical ? Orva2VScrollBar::StaticType() : Orva2HScrollBar::StaticType());
        // Null is the default, so an unbound bar has nothing to write into a form's saved code.
        // Once a host is set further down, the same query has to answer true.
        EXPECT_EQ(System::AnyCast<Control*>(d->GetDefaultValue()), nullptr);
        EXPECT_FALSE(d->ShouldSerializeValue(*bar));

        // Set by name, as a property grid or a smart tag does.
        CM::Container container;
        // The converter finds controls by the names they have in the bar's container, so both are
        // added to one and the context is built on the bar. Ownership stays with the form.
        Panel* panel = AddHost(OverflowingPanel());
        container.Add(panel, "panel1");
        container.Add(bar, "bar1");
        CM::TypeDescriptorContext context(bar, d);
        auto converter = d->GetConverter();
        ASSERT_NE(dynamic_cast<CM::ReferenceConverter*>(converter.get()), nullptr);
        // The full path of an edit in a property grid: the text is resolved to the panel and the
        // descriptor passes that to the bar's setter. The binder checked below shows that the
        // setter ran and did more than store the pointer.
        d->SetValue(*bar, converter->ConvertFromString(&context, "panel1"));
        EXPECT_EQ(bar->GetBindingContainer(), panel);
        EXPECT_NE(bar->GetBinder(), nullptr);
        EXPECT_EQ(converter->ConvertToString(&context, d->GetValue(*bar)), "panel1");
        EXPECT_TRUE(d->ShouldSerializeValue(*bar));

        // A value of another type is refused before the setter runs.
        EXPECT_THROW(d->SetValue(*bar, System::Any(std::string("panel1"))), System::InvalidCastException);
        EXPECT_EQ(bar->GetBindingContainer(), panel);
        // A refused host throws through the descriptor as through the setter.
        Form other;
        // The cast makes the value hold a Control*, the property's own type, so it passes the type
        // check and reaches the setter. The next check confirms that: the wrong type above left
        // the panel bound, while this refusal unbinds it.
        EXPECT_THROW(d->SetValue(*bar, System::Any(static_cast<Control*>(&other))), System::Exception);
        EXPECT_EQ(bar->GetBindingContainer(), nullptr);
        d->SetValue(*bar, converter->ConvertFromString(&context, "(none)"));
        EXPECT_EQ(bar->GetBindingContainer(), nullptr);
        // The controls leave the container before the form is cleared, so the container does not
        // hold on to controls the form has let go.
        container.Remove(panel);
        container.Remove(bar);
        form.Controls().Clear();
    }
}

TEST_F(BindingTest, OnADesignSurfaceTheWriteIsAnUndoableChangeAndLeavesTheBarsVisibilityAlone) {
    // This program does not link the library's designers: a plain control
    // designer stands in for the bar's.
    namespace D = System::ComponentModel::Design;
    // The name is registered only if it is still free, so a registration made earlier in the same
    // process is kept.
    if (!D::DesignerRegistry::IsRegistered("Orva.Qiv.Designer.ScrollBarDesigner"))
        D::DesignerRegistry::Register<System::Windows::Forms::Design::ControlDesigner>(
            "Orva.Qiv.Designer.ScrollBarDesigner");
    D::DesignerHost host;
    auto* panel = host.CreateComponent<Panel>("panel1");
    panel->SetSize(Size(200, 150));
    panel->Controls().Add(std::make_unique<Control>())->SetBounds(0, 0, 100, 400);
    auto* bar = host.CreateComponent<Orva2VScrollBar>("bar1");
    // The bar is hidden before the binding, so a binder that showed it for an overflowing host
    // would be caught below.
    bar->SetVisible(false);
    const CM::PropertyDescriptor* d = CM::TypeDescriptor::GetProperties(*bar)["BindingContainer"];
    ASSERT_NE(d, nullptr);
    CM::TypeDescriptorContext context(bar, d);
    auto converter = d->GetConverter();
    // The design surface's controls are offered by name, null first.
    auto values = converter->GetStandardValues(&context);
    // Null and the panel make at least two entries. The size is asserted first because the next
    // line reads the first element.
    ASSERT_GE(values.size(), 2u);
    EXPECT_EQ(values[0].GetObject(), nullptr);

    // The descriptor is used instead of the bar's setter because the undo below relies on the
    // change being recorded by the design surface.
    d->SetValue(*bar, converter->ConvertFromString(&context, "panel1"));
    EXPECT_EQ(bar->GetBindingContainer(), panel);
    EXPECT_NE(bar->GetBinder(), nullptr);
    EXPECT_EQ(bar->GetMaximum(), panel->GetVerticalScroll().GetMaximum());
    EXPECT_FALSE(bar->GetVisibleCore());  // the designer keeps what the user set
    // A single undo has to bring back the old value, null, and with it the unbound state: the
    // binder must go as well as the stored host.
    host.GetUndoEngine().Undo();
    EXPECT_EQ(bar->GetBindingContainer(), nullptr);
    EXPECT_EQ(bar->GetBinder(), nullptr);
}
