/*
 * Records property changes as steps on two stacks and replays them through the property
 * descriptors. OnChanged either pushes a one-change step or, while a group is open, adds to the
 * pending group that EndGroup later pushes. Undo and Redo run a step through Apply and then move
 * it to the other stack. Apply sets the in-progress flag, which makes OnChanged ignore the writes
 * it causes.
 */
#include "platform/design/UndoEngine.h"

#include "platform/componentmodel/PropertyDescriptor.h"

namespace System::ComponentModel::Design {

namespace {

// Sets a flag for a scope, also when the scope is left by an exception.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : flag_(flag), previous_(flag) { flag_ = true; }
    // Restores the earlier value rather than false, so an inner scope does not end an outer one.
    ~FlagScope() { flag_ = previous_; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
    bool previous_;
};

}  // namespace

UndoEngine::UndoEngine(IComponentChangeService& changes)
    : changed_(changes.ComponentChanged.Connect(this, &UndoEngine::OnChanged)) {}

std::string UndoEngine::GetUndoDescription() const { return undo_.empty() ? std::string() : undo_.back().description; }

std::string UndoEngine::GetRedoDescription() const { return redo_.empty() ? std::string() : redo_.back().description; }

void UndoEngine::OnChanged(ComponentChangedEventArgs& e) {
    if (!enabled_ || inProgress_) return;
    const PropertyDescriptor* member = e.GetMember();
    if (!member || member->IsReadOnly() || !e.GetComponent()) return;
    Change change{System::WeakRef<System::Object>(e.GetComponent()), member, e.GetOldValue(), e.GetNewValue()};
    if (groupDepth_ > 0) {
        group_.changes.push_back(std::move(change));
        return;
    }
    Step step{"Set " + member->GetName(), {}};
    step.changes.push_back(std::move(change));
    undo_.push_back(std::move(step));
    redo_.clear();
}

// Undo runs backwards because one property may occur twice: after 1 to 2 and 2 to 3, writing 2 and
// then 1 restores the start, whereas forward order would end at 2.
void UndoEngine::Apply(Step& step, bool undo) {
    FlagScope scope(inProgress_);
    auto write = [undo](const Change& c) {
        if (System::Object* o = c.component.Get()) c.member->SetValue(*o, undo ? c.oldValue : c.newValue);
    };
    if (undo)
        for (auto it = step.changes.rbegin(); it != step.changes.rend(); ++it) write(*it);
    else
        for (const Change& c : step.changes) write(c);
}

void UndoEngine::Undo() {
    if (undo_.empty()) return;
    // The step is moved only after Apply returns, so an exception leaves both stacks as they were.
    Apply(undo_.back(), true);
    redo_.push_back(std::move(undo_.back()));
    undo_.pop_back();
}

void UndoEngine::Redo() {
    if (redo_.empty()) return;
    Apply(redo_.back(), false);
    undo_.push_back(std::move(redo_.back()));
    redo_.pop_back();
}

void UndoEngine::Clear() noexcept {
    undo_.clear();
    redo_.clear();
}

void UndoEngine::BeginGroup(const std::string& description) {
    if (groupDepth_++ == 0) group_ = Step{description, {}};
    // If the outer group has 2 changes and an inner one adds 3, the inner mark is 2, and
    // cancelling it undoes only the last 3.
    marks_.push_back(group_.changes.size());
}

void UndoEngine::EndGroup(bool commit) {
    if (groupDepth_ == 0) return;
    std::size_t mark = marks_.back();
    marks_.pop_back();
    --groupDepth_;
    if (!commit) {
        // Undo what this (possibly nested) group changed and forget it.
        Step inner{group_.description, {}};
        inner.changes.assign(std::make_move_iterator(group_.changes.begin() + static_cast<std::ptrdiff_t>(mark)),
                             std::make_move_iterator(group_.changes.end()));
        // Dropped before being written back, so a throwing setter cannot leave them for the outer
        // group to commit.
        group_.changes.resize(mark);
        Apply(inner, true);
    }
    // Only the outermost group pushes a step; one left without changes pushes nothing and keeps
    // the redo steps.
    if (groupDepth_ > 0 || group_.changes.empty()) return;
    undo_.push_back(std::move(group_));
    group_ = Step{};
    redo_.clear();
}

}  // namespace System::ComponentModel::Design
