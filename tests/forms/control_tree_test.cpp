// The control tree: ownership, z-order, ambient properties, lifetime and handles.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/drawing/Font.h"
#include "platform/forms/Form.h"
#include "platform/forms/Panel.h"
#include "platform/forms/Timer.h"
#include "platform/native/User32.h"
#include "platform/system/WeakRef.h"
#include "support/FormsFixture.h"

using namespace System::Windows::Forms;
using System::WeakRef;
using System::Drawing::Color;
using System::Drawing::Font;

namespace {

// Pump() comes from the base fixture. It turns the message loop, and a number passed to it is the
// timer time to let pass.
class ControlTreeTest : public Orva::Test::FormsFixture {};

// Gives the children in z-order, front first, as plain pointers that do not own them.
std::vector<Control*> Children(Control& c) { return c.Controls().ToVector(); }

TEST_F(ControlTreeTest, AddRemoveMoveOwnershipAndEvents) {
    Panel parent, other;
    std::vector<std::string> log;
    // The handler reads the name when the event fires, not when the test later compares the log.
    parent.ControlAdded += [&](ControlEventArgs& e) { log.push_back("added " + e.GetControl()->GetName()); };
    parent.ControlRemoved += [&](ControlEventArgs& e) { log.push_back("removed " + e.GetControl()->GetName()); };

    // Add takes over the unique_ptr and hands back a plain pointer of the same type, which is good
    // for as long as some owner keeps the control.
    Control* a = parent.Controls().Add(std::make_unique<Control>());
    a->SetName("a");
    int parentChanged = 0;
    // Connected after the first Add, so the counter sees just the later move between parents.
    a->ParentChanged += [&] { ++parentChanged; };
    Panel* b = parent.Controls().Add(std::make_unique<Panel>());
    b->SetName("b");
    EXPECT_EQ(a->GetParent(), &parent);
    EXPECT_EQ(parent.Controls().Count(), 2);
    EXPECT_EQ(parent.Controls()["B"], b);  // names are found without case

    // Moving to another parent moves ownership; the old parent reports removal.
    a->SetParent(&other);
    EXPECT_EQ(a->GetParent(), &other);
    EXPECT_EQ(parentChanged, 1);
    EXPECT_EQ(Children(parent), std::vector<Control*>{b});
    EXPECT_EQ(Children(other), std::vector<Control*>{a});

    // Remove hands ownership back to the caller. Holding it in a local keeps b alive for the
    // checks that follow; dropping the result would destroy the control.
    std::unique_ptr<Control> back = parent.Controls().Remove(b);
    ASSERT_EQ(back.get(), b);
    EXPECT_EQ(b->GetParent(), nullptr);
    EXPECT_EQ(parent.Controls().Remove(b), nullptr);  // not a child any more
    // Both additions are logged with an empty name because SetName runs after Add. The move of a
    // shows up as a removal here, its arrival is not logged because the other panel has no
    // handler, and the second Remove(b) adds no entry.
    EXPECT_EQ(log, (std::vector<std::string>{"added ", "added ", "removed a", "removed b"}));
}

TEST_F(ControlTreeTest, CircularParentingThrowsAndChangesNothing) {
    Panel root;
    Panel* child = root.Controls().Add(std::make_unique<Panel>());
    Panel* grandchild = child->Controls().Add(std::make_unique<Panel>());

    // Three ways to close a loop: under a descendant, under itself, and through Add with a plain
    // pointer. All must hit the same check before a link is changed.
    EXPECT_THROW(child->SetParent(grandchild), System::ArgumentException);
    EXPECT_THROW(child->SetParent(child), System::ArgumentException);
    EXPECT_THROW(grandchild->Controls().Add(child), System::ArgumentException);
    try {
        // No failure is recorded for a call that returns, because the expectations above already
        // require this call to throw.
        child->SetParent(grandchild);
    } catch (const System::ArgumentException& e) {
        EXPECT_EQ(e.Message(),
                  "A circular control reference has been made. A control cannot be owned by or parented to itself.");
    }
    // Four refused attempts later, both links are as they were built, so the check must come
    // before the detaching from the old parent.
    EXPECT_EQ(child->GetParent(), &root);
    EXPECT_EQ(grandchild->GetParent(), child);
    EXPECT_EQ(root.Controls().Count(), 1);
    EXPECT_THROW(root.Controls().Add(std::unique_ptr<Control>()), System::ArgumentNullException);
    // A form is a top-level window and is refused as a child, even though it is a Control by type.
    EXPECT_THROW(root.Controls().Add(std::make_unique<Form>()), System::ArgumentException);
}

TEST_F(ControlTreeTest, ZOrderIndexOperations) {
    Panel p;
    Control* a = p.Controls().Add(std::make_unique<Control>());
    Control* b = p.Controls().Add(std::make_unique<Control>());
    Control* c = p.Controls().Add(std::make_unique<Control>());
    EXPECT_EQ(Children(p), (std::vector<Control*>{a, b, c}));  // new controls go to the back
    c->BringToFront();
    EXPECT_EQ(Children(p), (std::vector<Control*>{c, a, b}));
    c->SendToBack();
    EXPECT_EQ(Children(p), (std::vector<Control*>{a, b, c}));
    // Index 1 counts in the final order: {a, b, c} becomes {b, a, c}. The call after it, with 99,
    // is clamped to the last index and gives {b, c, a}.
    p.Controls().SetChildIndex(a, 1);
    EXPECT_EQ(p.Controls().GetChildIndex(a), 1);
    p.Controls().SetChildIndex(a, 99);  // out of range: to the back
    EXPECT_EQ(p.Controls().GetChildIndex(a), 2);
    Control stranger;
    EXPECT_THROW(p.Controls().GetChildIndex(&stranger), System::ArgumentException);
    // Passing false turns the exception for a control that is not a child into a result of -1.
    EXPECT_EQ(p.Controls().GetChildIndex(&stranger, false), -1);
    // Three children have indexes 0 to 2, so 3 is the first one out of range.
    EXPECT_THROW(p.Controls()[3], System::ArgumentOutOfRangeException);
}

TEST_F(ControlTreeTest, AmbientPropertiesFollowTheParent) {
    Panel parent;
    Control* child = parent.Controls().Add(std::make_unique<Control>());
    // Neither the child nor the panel has a value of its own here, so the lookup ends at the
    // defaults.
    EXPECT_EQ(child->GetBackColor(), Color::FromKnownColor(System::Drawing::KnownColor::Control));
    EXPECT_EQ(child->GetForeColor(), Color::FromKnownColor(System::Drawing::KnownColor::ControlText));
    EXPECT_EQ(child->GetFont(), Font("Microsoft Sans Serif", 8.25f));

    int backChanged = 0, fontChanged = 0;
    child->BackColorChanged += [&] { ++backChanged; };
    child->FontChanged += [&] { ++fontChanged; };
    // Setting a value on the parent must raise the child's change event too, once per change,
    // since what the child reports has changed.
    parent.SetBackColor(Color::Red);
    parent.SetFont(Font("Arial", 12.0f));
    EXPECT_EQ(child->GetBackColor(), Color::Red);
    EXPECT_EQ(child->GetFont().GetSize(), 12.0f);
    EXPECT_EQ(backChanged, 1);
    EXPECT_EQ(fontChanged, 1);

    // An own value stops the inheritance and the notifications.
    child->SetBackColor(Color::Blue);
    // The child's own change counts once, from 1 to 2. Turning the parent green afterwards must
    // leave the count at 2, because the child no longer follows it.
    EXPECT_EQ(backChanged, 2);
    parent.SetBackColor(Color::Green);
    EXPECT_EQ(child->GetBackColor(), Color::Blue);
    EXPECT_EQ(backChanged, 2);

    // A plain Control cannot show its Panel parent's transparent colour:
    // it falls back to the default.
    parent.SetBackColor(Color::Transparent);
    // Dropping the own value makes the colour ambient again. Without this the child would still
    // answer blue and the fallback would not be reached.
    child->ResetBackColor();
    EXPECT_EQ(child->GetBackColor(), Control::GetDefaultBackColor());

    // Effective Visible and Enabled.
    parent.SetEnabled(false);
    EXPECT_FALSE(child->GetEnabled());
    parent.SetVisible(false);
    EXPECT_FALSE(child->GetVisible());
    // The effective value combines the control's own flag with its parent's. The core value is the
    // own flag, which hiding the parent leaves true.
    EXPECT_TRUE(child->GetVisibleCore());
}

// Opts in to the style while it is constructed, so the style is in place before a caller can set a
// colour.
class TransparentCapable : public Control {
public:
    TransparentCapable() { SetStyle(ControlStyles::SupportsTransparentBackColor, true); }
};

TEST_F(ControlTreeTest, TransparentBackColorNeedsTheStyle) {
    Control plain;
    const Color translucent = Color::FromArgb(128, 255, 0, 0);
    // Full transparency and an alpha of 128 are both refused: what counts is an alpha below 255,
    // not the one named colour.
    for (Color c : {Color::Transparent, translucent}) {
        try {
            plain.SetBackColor(c);
            ADD_FAILURE() << "accepted " << c.ToString();
        } catch (const System::ArgumentException& e) {
            EXPECT_EQ(e.Message(), "Control does not support transparent background colors.");
        }
        EXPECT_EQ(plain.GetBackColor(), Control::GetDefaultBackColor());
    }
    TransparentCapable capable;
    capable.SetBackColor(translucent);
    EXPECT_EQ(capable.GetBackColor(), translucent);
}

TEST_F(ControlTreeTest, DisposeOrderIdempotenceAndWeakRefs) {
    auto root = std::make_unique<Panel>();
    Panel* mid = root->Controls().Add(std::make_unique<Panel>());
    Control* leaf = mid->Controls().Add(std::make_unique<Control>());
    std::vector<std::string> order;
    leaf->Disposed += [&] { order.push_back("leaf"); };
    mid->Disposed += [&] { order.push_back("mid"); };
    root->Disposed += [&] { order.push_back("root"); };
    // These turn false when the object is destroyed, not when it is disposed, which lets the test
    // tell the two steps apart.
    WeakRef<Control> weakLeaf(leaf), weakMid(mid);

    root->Dispose();
    // A repeated call must raise nothing: the log below holds exactly three entries. Children
    // report before their parent, so the order runs from the deepest control upwards.
    root->Dispose();
    EXPECT_EQ(order, (std::vector<std::string>{"leaf", "mid", "root"}));
    // Disposing the root does not free its children. The root still owns them, so this pointer can
    // be read until the root itself is destroyed.
    EXPECT_TRUE(leaf->IsDisposed());
    root.reset();  // destroying the parent destroys the children
    EXPECT_FALSE(weakLeaf);
    EXPECT_FALSE(weakMid);
}

TEST_F(ControlTreeTest, DisposingInsideOwnEventHandlersIsSafe) {
    Panel parent;
    Control* child = parent.Controls().Add(std::make_unique<Control>());
    WeakRef<Control> weak(child);
    int after = 0;
    // Disposes the sender in the middle of its own event. The object has to survive until the
    // raise has finished, because the handler connected next still runs on it.
    child->TextChanged += [child] { child->Dispose(); };
    child->TextChanged += [&] { ++after; };  // a later handler of the same raise
    child->SetText("go");
    // Out of the parent at once, alive until the loop turns.
    EXPECT_EQ(parent.Controls().Count(), 0);
    EXPECT_TRUE(weak);
    EXPECT_TRUE(child->IsDisposed());
    EXPECT_EQ(after, 1);
    // The deferred deletion happens when the loop turns, and the weak reference goes false at that
    // point.
    Pump();
    EXPECT_FALSE(weak);

    // A child that disposes itself from its own Disposed handler, and one
    // that disposes its parent from a handler.
    Panel* p2 = parent.Controls().Add(std::make_unique<Panel>());
    Control* c2 = p2->Controls().Add(std::make_unique<Control>());
    WeakRef<Control> weakP2(p2);
    // Calls Dispose again from inside the disposal. The nested call has to return at once,
    // otherwise the event would raise itself without end.
    c2->Disposed += [c2] { c2->Dispose(); };
    c2->LocationChanged += [p2] { p2->Dispose(); };
    // Moving from 0 to 5 raises LocationChanged, whose handler disposes the parent. The parent
    // owns the control that is still raising the event, so freeing either has to wait for the
    // loop.
    c2->SetLeft(5);
    EXPECT_TRUE(p2->IsDisposed());
    Pump();
    EXPECT_FALSE(weakP2);
}

// Counts ticks of a 10 ms timer in an integer owned by the test and asks for a repaint on each
// one. The integer must outlive the control. The connection is declared after the timer, so it is
// destroyed first: the handler, which captures this, is cut off before the timer and the control
// go away.
class Ticking : public Control {
public:
    explicit Ticking(int* ticks) {
        timer_.SetInterval(10);
        connection_ = timer_.Tick.Connect([this, ticks] {
            ++*ticks;
            Invalidate();
        });
        timer_.Start();
    }

private:
    Timer timer_;
    System::ScopedConnection connection_;
};

TEST_F(ControlTreeTest, DestroyingAParentStopsItsChildrensTimersAndPaints) {
    int ticks = 0;
    auto form = std::make_unique<Form>();
    Panel* panel = form->Controls().Add(std::make_unique<Panel>());
    panel->Controls().Add(std::make_unique<Ticking>(&ticks));
    form->Show();
    // With an interval of 10, a span of 25 holds the ticks at 10 and 20; the next would come at
    // 30.
    Pump(25);
    EXPECT_EQ(ticks, 2);
    form.reset();
    // Time for ten more ticks. The count staying at 2 shows that destroying the form, two levels
    // above the control, stopped its timer.
    Pump(100);
    EXPECT_EQ(ticks, 2);

    // A control that disposes itself while it paints.
    Form f2;
    Control* selfish = f2.Controls().Add(std::make_unique<Control>());
    // A control without an area would have nothing to paint, and the handler below would not run.
    selfish->SetSize(System::Drawing::Size(10, 10));
    selfish->Paint += [selfish] { selfish->Dispose(); };
    f2.Show();
    Pump();
    EXPECT_EQ(f2.Controls().Count(), 0);
    // Another turn of the loop lets work left over from the disposed control come up while the
    // form is still alive.
    Pump();
}

TEST_F(ControlTreeTest, HandlesAreCreatedOnDemandAndUnknownOnceDestroyed) {
    // Gives the test a public way to reach the protected RecreateHandle.
    struct Recreatable : Control {
        void RecreateHandleForTest() { RecreateHandle(); }
    };
    Panel parent;
    auto* child = parent.Controls().Add(std::make_unique<Recreatable>());
    int created = 0, destroyed = 0;
    child->HandleCreated += [&] { ++created; };
    child->HandleDestroyed += [&] { ++destroyed; };
    EXPECT_FALSE(child->IsHandleCreated());
    // Asking for the handle is what creates it. Asking again returns the same value, so the
    // created count stays at 1.
    System::IntPtr h = child->GetHandle();
    EXPECT_NE(h, 0);
    EXPECT_TRUE(parent.IsHandleCreated());  // the parent's handle comes first
    EXPECT_EQ(child->GetHandle(), h);
    EXPECT_TRUE(System::Native::IsWindow(h));
    EXPECT_EQ(created, 1);

    // Recreating gives a new handle; the old one is unknown from then on.
    child->RecreateHandleForTest();
    System::IntPtr h2 = child->GetHandle();
    EXPECT_NE(h2, h);
    EXPECT_FALSE(System::Native::IsWindow(h));
    EXPECT_EQ(created, 2);
    // Recreating raises one destroyed and one created event, which leaves the totals at 1 and 2.
    EXPECT_EQ(destroyed, 1);
    // From here on h stands for the live handle, so the checks after Dispose are about the window
    // that Dispose destroys.
    h = h2;

    child->Dispose();
    EXPECT_EQ(destroyed, 2);
    EXPECT_FALSE(System::Native::IsWindow(h));
    // Calls on a handle that is gone report 0 or false and do not throw, so code holding a stale
    // handle needs no check of its own first.
    EXPECT_EQ(System::Native::SendMessage(h, System::Native::WM_SETREDRAW, 0, 0), 0);
    EXPECT_FALSE(System::Native::PostMessage(h, System::Native::WM_PAINT, 0, 0));
    EXPECT_EQ(System::Native::GetWindowLong(h, System::Native::GWL_STYLE), 0);
}

TEST_F(ControlTreeTest, NewChildrenTakeTheNextTabIndex) {
    Panel parent;
    Control loose;
    EXPECT_EQ(loose.GetTabIndex(), 0);  // unset reads as 0
    Control* a = parent.Controls().Add(std::make_unique<Control>());
    Control* b = parent.Controls().Add(std::make_unique<Control>());
    auto preset = std::make_unique<Control>();
    preset->SetTabIndex(7);
    Control* c = parent.Controls().Add(std::move(preset));
    // The next index is one above the highest in use, 7 + 1 = 8, and not the number of children,
    // which is 3 at this point.
    Control* d = parent.Controls().Add(std::make_unique<Control>());
    EXPECT_EQ(a->GetTabIndex(), 0);
    EXPECT_EQ(b->GetTabIndex(), 1);
    EXPECT_EQ(c->GetTabIndex(), 7);  // an index of its own is kept
    EXPECT_EQ(d->GetTabIndex(), 8);
    // Moving keeps the index.
    Panel other;
    other.Controls().Add(std::make_unique<Control>());
    // The new parent's one child has index 0, so a fresh assignment would give 1. Still reading 8
    // shows that an index once assigned counts as the control's own.
    d->SetParent(&other);
    EXPECT_EQ(d->GetTabIndex(), 8);
    EXPECT_THROW(a->SetTabIndex(-1), System::ArgumentOutOfRangeException);
}

TEST_F(ControlTreeTest, DoubleBufferedIsTheOptimizedDoubleBufferStyle) {
    // The using declarations make protected members of Control public on this local type, so the
    // test can call them directly.
    struct Styled : Control {
        using Control::GetDoubleBuffered;
        using Control::GetStyle;
        using Control::SetDoubleBuffered;
        using Control::SetStyle;
    } c;
    EXPECT_FALSE(c.GetDoubleBuffered());
    // Clears this bit first, so that finding it set later proves that SetDoubleBuffered(true)
    // turned it on along with the buffering bit.
    c.SetStyle(ControlStyles::AllPaintingInWmPaint, false);
    c.SetDoubleBuffered(true);
    EXPECT_TRUE(c.GetStyle(ControlStyles::OptimizedDoubleBuffer | ControlStyles::AllPaintingInWmPaint));
    c.SetDoubleBuffered(false);  // clears only the buffering bit
    EXPECT_FALSE(c.GetStyle(ControlStyles::OptimizedDoubleBuffer));
    EXPECT_TRUE(c.GetStyle(ControlStyles::AllPaintingInWmPaint));
    // Setting the style bit directly is enough for the property to read true, so the two cannot
    // drift apart.
    c.SetStyle(ControlStyles::OptimizedDoubleBuffer, true);
    EXPECT_TRUE(c.GetDoubleBuffered());
}

TEST_F(ControlTreeTest, EnumValuesOutsideTheirMembersThrowAndChangeNothing) {
    Panel p;
    Form f;
    // Pairs a setter call that must be refused with a check that the property still has its
    // starting value.
    struct Case {
        const char* message;
        std::function<void()> set;
        std::function<bool()> unchanged;
    };
    // The values lie just outside their enums, below zero or at the far end of int. AnchorStyles
    // is a set of bits, 1 + 2 + 4 + 8 = 15, so 16 is the first value with a foreign bit. The
    // smallest int is written as a subtraction because 2147483648 does not fit an int. RightToLeft
    // reports its own name as the argument, where the others say 'value'.
    const Case cases[] = {
        {"The value of argument 'value' (6) is invalid for Enum type 'DockStyle'.",
         [&] { p.SetDock(static_cast<DockStyle>(6)); }, [&] { return p.GetDock() == DockStyle::None; }},
        {"The value of argument 'value' (-1) is invalid for Enum type 'ImageLayout'.",
         [&] { p.SetBackgroundImageLayout(static_cast<ImageLayout>(-1)); },
         [&] { return p.GetBackgroundImageLayout() == ImageLayout::Tile; }},
        {"The value of argument 'RightToLeft' (3) is invalid for Enum type 'RightToLeft'.",
         [&] { p.SetRightToLeft(static_cast<RightToLeft>(3)); },
         [&] { return p.GetRightToLeft() == RightToLeft::No; }},
        {"The value of argument 'value' (3) is invalid for Enum type 'BorderStyle'.",
         [&] { p.SetBorderStyle(static_cast<BorderStyle>(3)); },
         [&] { return p.GetBorderStyle() == BorderStyle::None; }},
        {"The value of argument 'value' (16) is invalid for Enum type 'AnchorStyles'.",
         [&] { p.SetAnchor(static_cast<AnchorStyles>(16)); },
         [&] { return p.GetAnchor() == (AnchorStyles::Top | AnchorStyles::Left); }},
        {"The value of argument 'value' (-2147483648) is invalid for Enum type 'DockStyle'.",
         [&] { p.SetDock(static_cast<DockStyle>(-2147483647 - 1)); }, [&] { return p.GetDock() == DockStyle::None; }},
        {"The value of argument 'value' (-1) is invalid for Enum type 'FormStartPosition'.",
         [&] { f.SetStartPosition(static_cast<FormStartPosition>(-1)); },
         [&] { return f.GetStartPosition() == FormStartPosition::WindowsDefaultLocation; }},
        {"The value of argument 'value' (7) is invalid for Enum type 'FormBorderStyle'.",
         [&] { f.SetFormBorderStyle(static_cast<FormBorderStyle>(7)); },
         [&] { return f.GetFormBorderStyle() == FormBorderStyle::Sizable; }},
    };
    for (const Case& c : cases) {
        try {
            c.set();
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const System::ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
        // Runs after the try block for both outcomes, so a setter that stores the value before
        // throwing is caught as well.
        EXPECT_TRUE(c.unchanged()) << c.message;
    }
}

}  // namespace

#include "platform/componentmodel/TypeRegistry.h"

namespace {

TEST_F(ControlTreeTest, ActiveControlMustBeInsideAndIsForgottenWhenItLeaves) {
    Form form;
    Panel* panel = form.Controls().Add(std::make_unique<Panel>());
    Control* inner = panel->Controls().Add(std::make_unique<Control>());
    // The control sits two levels down: being somewhere inside the form is enough, it need not be
    // a direct child.
    form.SetActiveControl(inner);
    EXPECT_EQ(form.GetActiveControl(), inner);
    Control outsider;
    EXPECT_THROW(form.SetActiveControl(&outsider), System::ArgumentException);
    EXPECT_EQ(form.GetActiveControl(), inner);
    // Removing the branch that holds it clears it.
    std::unique_ptr<Control> branch = form.Controls().Remove(panel);
    // The local keeps the panel and the inner control alive, so the null comes from the form
    // letting go of the control when its branch left, not from the control being destroyed.
    EXPECT_EQ(form.GetActiveControl(), nullptr);
}

TEST_F(ControlTreeTest, CommonPropertiesAreRegisteredWithTheirCategories) {
    using System::ComponentModel::TypeRegistry;
    Panel panel;
    const auto& info = TypeRegistry::Get(panel.GetType());
    // Mixes properties common to controls with the panel's BorderStyle, so one lookup by the
    // panel's type has to find both kinds.
    const std::pair<const char*, const char*> expected[] = {
        {"Name", "Design"},        {"Text", "Appearance"},   {"BackColor", "Appearance"},
        {"ForeColor", "Appearance"}, {"Font", "Appearance"},  {"Size", "Layout"},
        {"Location", "Layout"},    {"Dock", "Layout"},       {"Anchor", "Layout"},
        {"Padding", "Layout"},     {"Margin", "Layout"},     {"AutoSize", "Layout"},
        {"Visible", "Behavior"},   {"Enabled", "Behavior"},  {"TabIndex", "Behavior"},
        {"TabStop", "Behavior"},   {"BorderStyle", "Appearance"},
    };
    for (auto [name, category] : expected) {
        const auto* p = info.FindProperty(name);
        // Has to be an ASSERT: it ends the test on a missing property before the next line reads
        // through the null pointer.
        ASSERT_NE(p, nullptr) << name;
        EXPECT_EQ(p->category, category) << name;
    }
    // The table reads and writes the live control, and Panel's own TabStop
    // default replaces the base one.
    const auto* dock = info.FindProperty("Dock");
    // The setter takes the value boxed in an Any, and the getter's result is unboxed with the same
    // enum type. Reading the panel directly in between shows that the table works on the object
    // and not on a copy.
    dock->setter(panel, System::Any(DockStyle::Fill));
    EXPECT_EQ(panel.GetDock(), DockStyle::Fill);
    EXPECT_EQ(System::AnyCast<DockStyle>(dock->getter(panel)), DockStyle::Fill);
    EXPECT_EQ(System::AnyCast<bool>(info.FindProperty("TabStop")->defaultValue), false);
    const auto* back = info.FindProperty("BackColor");
    // An inherited or default colour is not written out. Once the panel has a colour of its own,
    // red below, the same query turns true.
    EXPECT_FALSE(back->shouldSerialize(panel));
    panel.SetBackColor(Color::Red);
    EXPECT_TRUE(back->shouldSerialize(panel));
}

}  // namespace
