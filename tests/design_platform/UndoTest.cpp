#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DesignTestTypes.h"
#include "platform/componentmodel/PropertyDescriptor.h"
#include "platform/componentmodel/TypeDescriptor.h"
#include "platform/design/DesignerHost.h"
#include "platform/system/Exception.h"
#include "support/FormsFixture.h"

using namespace System::ComponentModel;
using namespace System::ComponentModel::Design;
using namespace Orva::DesignTest;
using System::Any;

namespace {

class UndoTest : public Orva::Test::FormsFixture {
protected:
    UndoTest() { RegisterTestDesigners(); }
    void Set(System::Object& o, const char* name, const Any& v) { TypeDescriptor::GetProperties(o)[name]->SetValue(o, v); }
    DesignerHost host;
};

TEST_F(UndoTest, EveryDescriptorWriteIsAStepAlsoWithoutAChange) {
    auto* gauge = host.CreateComponent<Gauge>();
    auto* counter = host.CreateComponent<Counter>();
    std::vector<std::string> seen;
    host.ComponentChanged += [&](ComponentChangedEventArgs& e) {
        seen.push_back(e.GetMember()->GetName() + " " + e.GetOldValue().ToString() + "->" + e.GetNewValue().ToString());
    };

    Set(*gauge, "Value", Any(10));
    Set(*gauge, "Value", Any(10));  // unchanged, still recorded
    Set(*gauge, "Caption", Any(std::string("Speed")));
    Set(*counter, "Count", Any(3));
    gauge->SetValue(50);  // not through a descriptor: nobody hears of it
    EXPECT_EQ(seen, (std::vector<std::string>{"Value 0->10", "Value 10->10", "Caption ->Speed", "Count 0->3"}));
    UndoEngine& undo = host.GetUndoEngine();
    ASSERT_EQ(undo.GetUndoCount(), 4u);
    EXPECT_EQ(undo.GetUndoDescription(), "Set Count");

    undo.Undo();
    EXPECT_EQ(counter->GetCount(), 0);
    undo.Undo();
    EXPECT_EQ(gauge->GetCaption(), "");
    undo.Undo();
    undo.Undo();
    EXPECT_EQ(gauge->GetValue(), 0);
    EXPECT_FALSE(undo.CanUndo());
    undo.Undo();  // nothing left: nothing happens
    EXPECT_EQ(seen.size(), 8u);  // undo writes notify like any write, but are not recorded
    EXPECT_EQ(undo.GetRedoCount(), 4u);

    undo.Redo();
    undo.Redo();
    EXPECT_EQ(gauge->GetValue(), 10);
    EXPECT_EQ(undo.GetRedoDescription(), "Set Caption");
    Set(*gauge, "Value", Any(20));  // a new change drops what could be redone
    EXPECT_FALSE(undo.CanRedo());
    EXPECT_EQ(undo.GetUndoCount(), 3u);
}

TEST_F(UndoTest, TransactionsMakeOneStepAndCancelRestores) {
    auto* gauge = host.CreateComponent<Gauge>();
    int opened = 0, closed = 0;
    host.TransactionOpened += [&] { ++opened; };
    host.TransactionClosed += [&] { ++closed; };
    {
        auto outer = host.CreateTransaction("Restyle");
        Set(*gauge, "Value", Any(5));
        {
            auto inner = host.CreateTransaction("Inner");
            EXPECT_EQ(host.GetTransactionDescription(), "Restyle");
            Set(*gauge, "Caption", Any(std::string("dropped")));
        }  // abandoned: cancelled, its own change undone
        EXPECT_EQ(gauge->GetCaption(), "");
        Set(*gauge, "Accent", Any(System::Drawing::Color::Red));
        outer->Commit();
        outer->Cancel();  // already ended: ignored
    }
    EXPECT_FALSE(host.GetInTransaction());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 1);
    UndoEngine& undo = host.GetUndoEngine();
    ASSERT_EQ(undo.GetUndoCount(), 1u);
    EXPECT_EQ(undo.GetUndoDescription(), "Restyle");
    undo.Undo();
    EXPECT_EQ(gauge->GetValue(), 0);
    EXPECT_EQ(gauge->GetAccent(), System::Drawing::Color::FromArgb(94, 148, 255));

    auto cancelled = host.CreateTransaction("Cancelled");
    Set(*gauge, "Value", Any(7));
    cancelled->Cancel();
    EXPECT_EQ(gauge->GetValue(), 0);
    EXPECT_EQ(undo.GetUndoCount(), 0u);
}

TEST_F(UndoTest, FailuresKeepTheStepAndStepsOfDestroyedComponentsAreSkipped) {
    auto* gauge = host.CreateComponent<Gauge>();
    auto* counter = host.CreateComponent<Counter>();
    UndoEngine& undo = host.GetUndoEngine();
    Set(*counter, "Count", Any(4));
    Set(*gauge, "Value", Any(80));
    Set(*gauge, "Value", Any(90));
    undo.SetEnabled(false);
    Set(*gauge, "Value", Any(95));  // not recorded while disabled
    undo.SetEnabled(true);
    ASSERT_EQ(undo.GetUndoCount(), 3u);

    gauge->limit = 50;  // the setter now refuses the old value
    EXPECT_THROW(undo.Undo(), System::ArgumentException);
    EXPECT_EQ(undo.GetUndoCount(), 3u);
    EXPECT_EQ(gauge->GetValue(), 95);
    gauge->limit = 100;
    undo.Undo();
    EXPECT_EQ(gauge->GetValue(), 80);

    host.DestroyComponent(gauge);
    undo.Undo();  // the gauge's step: skipped
    undo.Undo();
    EXPECT_EQ(counter->GetCount(), 0);
    EXPECT_FALSE(undo.CanUndo());
}

TEST_F(UndoTest, AVetoOrARejectedValueLeavesNoStep) {
    auto* gauge = host.CreateComponent<Gauge>();
    EXPECT_THROW(Set(*gauge, "Value", Any(101)), System::ArgumentException);
    auto veto = host.ComponentChanging.Connect([](ComponentChangingEventArgs&) {
        throw System::InvalidOperationException("read-only surface");
    });
    EXPECT_THROW(Set(*gauge, "Value", Any(1)), System::InvalidOperationException);
    EXPECT_EQ(gauge->setValueCalls, 1);  // the veto came before the setter
    EXPECT_FALSE(host.GetUndoEngine().CanUndo());
}

}  // namespace
