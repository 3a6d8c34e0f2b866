// The rounded-shape part's setter contract, the same in every family that
// holds it: the panels, the buttons and inputs, the progress bar and the
// inner scroll bar. A change is stored and repaints once; an equal value
// changes nothing; BorderRadius compares the raw value, stores a negative
// one as 0 and tells an enabled shadow (which then makes the control's
// BackColor Transparent); replacing the corners adopts them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "controls/buttons/Orva2Button.h"
#include "controls/containers/Orva2ContainerControl.h"
#include "controls/containers/Orva2GradientPanel.h"
#include "controls/containers/Orva2Panel.h"
#include "controls/containers/Orva2ProgressBar.h"
#include "controls/containers/scrolling/InnerScrollBar.h"
#include "controls/input/Orva2TextBox.h"
#include "platform/drawing/Color.h"
#include "support/FormsFixture.h"

using namespace Orva::Qiv::WinForms;
using System::Drawing::Color;
using System::Windows::Forms::Control;
using System::Windows::Forms::Form;
using System::Windows::Forms::InvalidateEventArgs;

namespace {

class ShapeContractTest : public Orva::Test::FormsFixture {
protected:
    template <class T>
    T* Add() {
        T* c = form.Controls().Add(std::make_unique<T>());
        c->SetBounds(10, 10, 120, 40);
        return c;
    }

    // Runs the contract on one control of a family.
    template <class T>
    void Check(T& c, bool hasShadow) {
        int invalidated = 0;
        c.Invalidated += [&](InvalidateEventArgs&) { ++invalidated; };
        auto changes = [&](const std::function<void()>& f) {
            invalidated = 0;
            f();
            return invalidated;
        };

        const Color fill = Color::FromArgb(10, 120, 200);
        EXPECT_EQ(changes([&] { c.SetFillColor(fill); }), 1);
        EXPECT_EQ(changes([&] { c.SetFillColor(fill); }), 0);
        EXPECT_EQ(c.GetFillColor(), fill);
        EXPECT_EQ(changes([&] { c.SetBorderColor(Color::Red); }), 1);
        EXPECT_EQ(changes([&] { c.SetAutoRoundedCorners(true); }), 1);
        EXPECT_EQ(changes([&] { c.SetAutoRoundedCorners(true); }), 0);
        EXPECT_EQ(c.GetBorderRadius(), 19);  // the radius rule on 120 x 40
        c.SetAutoRoundedCorners(false);

        EXPECT_EQ(changes([&] { c.SetBorderRadius(-5); }), 1);  // -5 differs from the stored 0
        EXPECT_EQ(c.GetBorderRadius(), 0);
        EXPECT_EQ(changes([&] { c.SetBorderRadius(0); }), 0);

        auto edges = std::make_shared<Suite::CustomizableEdges>();
        EXPECT_EQ(changes([&] { c.SetCustomizableEdges(edges); }), 1);
        EXPECT_EQ(changes([&] { c.SetCustomizableEdges(edges); }), 0);
        EXPECT_EQ(edges->GetParent(), &c);

        if (hasShadow) {
            if constexpr (requires { c.GetShadowDecoration(); }) {
                c.GetShadowDecoration()->SetEnabled(true);
                EXPECT_NE(c.GetBackColor(), Color::Transparent);
                c.SetBorderRadius(8);
                EXPECT_EQ(c.GetBackColor(), Color::Transparent);
                auto shadow = std::make_shared<Suite::ShadowDecoration>(nullptr);
                EXPECT_EQ(changes([&] { c.SetShadowDecoration(shadow); }), 0);  // adopted, no repaint
                EXPECT_EQ(shadow->GetParent(), &c);
            }
        }
    }

    // The default corners and shadow are made on the first read: reading
    // them repaints nothing, and they behave as ones made with the control
    // (the corners repaint it; the shadow knows the stored radius, follows
    // the control's visibility and is disposed with it, and read after the
    // control was disposed it is a disposed one). Parts assigned before the
    // first read replace the default ones.
    template <class T>
    void CheckDefaultParts() {
        T* c = Add<T>();
        form.Show();
        Pump();
        c->SetBorderRadius(8);
        int invalidated = 0;
        c->Invalidated += [&](InvalidateEventArgs&) { ++invalidated; };
        const std::shared_ptr<Suite::CustomizableEdges> edges = c->GetCustomizableEdges();
        ASSERT_TRUE(edges);
        EXPECT_EQ(c->GetCustomizableEdges(), edges);
        EXPECT_EQ(edges->ToString(), "True, True, True, True");
        EXPECT_EQ(edges->GetParent(), c);
        const std::shared_ptr<Suite::ShadowDecoration> shadow = c->GetShadowDecoration();
        ASSERT_TRUE(shadow);
        EXPECT_EQ(invalidated, 0);
        edges->SetTopLeft(false);
        EXPECT_EQ(invalidated, 1);
        EXPECT_EQ(c->GetShadowDecoration(), shadow);
        EXPECT_EQ(shadow->GetParent(), c);
        EXPECT_NE(c->GetBackColor(), Color::Transparent);
        shadow->SetEnabled(true);
        EXPECT_EQ(c->GetBackColor(), Color::Transparent);
        Pump(100);
        EXPECT_TRUE(shadow->IsHooked());
        c->Hide();
        EXPECT_FALSE(shadow->IsHooked());
        c->Show();
        EXPECT_TRUE(shadow->IsHooked());
        c->Dispose();
        EXPECT_EQ(shadow->GetParent(), nullptr);
        EXPECT_FALSE(shadow->IsHooked());

        T* late = Add<T>();
        late->Dispose();
        const std::shared_ptr<Suite::ShadowDecoration> disposed = late->GetShadowDecoration();
        ASSERT_TRUE(disposed);
        EXPECT_EQ(disposed->GetParent(), nullptr);
        disposed->SetEnabled(true);
        EXPECT_FALSE(disposed->IsWaitingForContainer());

        T* none = Add<T>();
        invalidated = 0;
        none->Invalidated += [&](InvalidateEventArgs&) { ++invalidated; };
        none->SetShadowDecoration(nullptr);
        EXPECT_EQ(none->GetShadowDecoration(), nullptr);
        none->SetCustomizableEdges(nullptr);
        EXPECT_EQ(invalidated, 1);
        EXPECT_EQ(none->GetCustomizableEdges(), nullptr);
    }

    template <class T>
    void CheckFamily(const char* name, bool hasShadow) {
        SCOPED_TRACE(name);
        Check(*Add<T>(), hasShadow);
    }

    Form form;
};

}  // namespace

TEST_F(ShapeContractTest, EveryFamilyKeepsTheSameSetterContract) {
    CheckFamily<Orva2Panel>("Orva2Panel", true);
    CheckFamily<Orva2GradientPanel>("Orva2GradientPanel", true);
    CheckFamily<Orva2ContainerControl>("Orva2ContainerControl", true);
    CheckFamily<Orva2Button>("Orva2Button", true);
    CheckFamily<Orva2TextBox>("Orva2TextBox", true);
    CheckFamily<Orva2ProgressBar>("Orva2ProgressBar", true);
    CheckFamily<InnerScrollBar>("InnerScrollBar", false);
}

TEST_F(ShapeContractTest, TheDefaultCornersAndShadowAreMadeOnFirstReadAsIfMadeWithTheControl) {
    {
        SCOPED_TRACE("Orva2Panel");
        CheckDefaultParts<Orva2Panel>();
    }
    {
        SCOPED_TRACE("Orva2Button");
        CheckDefaultParts<Orva2Button>();
    }
    {
        SCOPED_TRACE("Orva2ProgressBar");
        CheckDefaultParts<Orva2ProgressBar>();
    }
}
