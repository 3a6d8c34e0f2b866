#pragma once
// Undo and redo of property writes on a design surface. The engine listens
// to the change service: every ComponentChanged with a property descriptor
// and a writable property becomes an undo step holding the component, the
// descriptor and the values before and after; the changes made inside a
// host transaction form one step. Undo writes the old values back through
// the descriptors (last change first), Redo the new ones; the notifications
// of those writes are not recorded. A new change clears the redo steps. A
// step whose component has been destroyed is skipped.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/componentmodel/IComponentChangeService.h"
#include "platform/system/Any.h"
#include "platform/system/Event.h"
#include "platform/system/WeakRef.h"

namespace System::ComponentModel::Design {

class UndoEngine {
public:
    explicit UndoEngine(IComponentChangeService& changes);
    UndoEngine(const UndoEngine&) = delete;
    UndoEngine& operator=(const UndoEngine&) = delete;

    bool GetEnabled() const noexcept { return enabled_; }
    // While disabled nothing is recorded.
    void SetEnabled(bool value) noexcept { enabled_ = value; }
    bool GetUndoInProgress() const noexcept { return inProgress_; }

    bool CanUndo() const noexcept { return !undo_.empty(); }
    bool CanRedo() const noexcept { return !redo_.empty(); }
    std::size_t GetUndoCount() const noexcept { return undo_.size(); }
    std::size_t GetRedoCount() const noexcept { return redo_.size(); }
    // The description of the next undo / redo step ("Set BorderRadius", or
    // the transaction's description); empty when there is none.
    std::string GetUndoDescription() const;
    std::string GetRedoDescription() const;
    // Do nothing when there is no step. An exception of a setter stops the
    // step; the step then stays where it was.
    void Undo();
    void Redo();
    void Clear() noexcept;

    // Grouping, used by the host's transactions: changes between Begin and
    // End form one step (nested calls join the outer group). End(false)
    // undoes the changes of that group (of an inner group only its own) and
    // drops them.
    void BeginGroup(const std::string& description);
    void EndGroup(bool commit);

private:
    struct Change {
        System::WeakRef<System::Object> component;
        const PropertyDescriptor* member;
        System::Any oldValue;
        System::Any newValue;
    };
    struct Step {
        std::string description;
        std::vector<Change> changes;
    };
    void OnChanged(ComponentChangedEventArgs& e);
    void Apply(Step& step, bool undo);

    System::ScopedConnection changed_;
    std::vector<Step> undo_;
    std::vector<Step> redo_;
    Step group_;
    // Per open group: how many changes the outer groups had when it began.
    std::vector<std::size_t> marks_;
    int groupDepth_ = 0;
    bool enabled_ = true;
    bool inProgress_ = false;
};

}  // namespace System::ComponentModel::Design
