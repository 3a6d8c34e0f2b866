/*
 * Moves the keyboard focus between controls and reports it through Leave, Enter and the focus
 * messages. State is kept per thread: the focused control, the active root and, for each root, the
 * chain of entered controls. MoveFocus compares that chain with the one leading to the new target
 * and leaves or enters only where they differ; the other methods decide where the focus should go.
 * Handlers run in the middle of a move and may dispose controls or move the focus again, hence the
 * weak references and the generation number.
 */
#include "platform/forms/FocusManager.h"

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

#include "platform/forms/ContainerControl.h"
#include "platform/forms/Control.h"
#include "platform/forms/InputRouter.h"
#include "platform/native/NativeConstants.h"
#include "platform/native/User32.h"
#include "platform/system/WeakRef.h"

namespace System::Windows::Forms::Detail {

namespace {

namespace N = System::Native;
using System::WeakRef;
using Chain = std::vector<WeakRef<Control>>;

struct RootRecord {
    WeakRef<Control> root;
    // The controls that raised Enter and not yet Leave, outermost first;
    // each one the parent of the next.
    Chain entered;
};

struct FocusThread {
    WeakRef<Control> focused;
    WeakRef<Control> activeRoot;
    // The key is only an address to look up by; the record's weak reference tells whether the
    // control still exists. Shared ownership keeps a record valid for a running move even if a
    // handler causes its entry to be dropped.
    std::map<const Control*, std::shared_ptr<RootRecord>> roots;
    // Bumped by every focus move, so that a move whose handlers started
    // another one stops where it is.
    std::uint64_t generation = 0;
};

FocusThread& State() {
    thread_local FocusThread t;
    return t;
}

Control* Live(const WeakRef<Control>& ref) { return InputRouter::Live(ref.Get()); }

// The child's parent pointer and the parent's collection must agree; one without the other does
// not count.
bool IsChildOf(Control* child, Control* parent) {
    return child && parent && child->GetParent() == parent && parent->Controls().Contains(child);
}

// The record of a top-level control, with its entered chain cut where a
// control is gone or no longer hangs below the one before it.
std::shared_ptr<RootRecord> RecordFor(Control& root) {
    FocusThread& t = State();
    for (auto it = t.roots.begin(); it != t.roots.end();) {
        if (it->first != &root && !it->second->root.Get())
            it = t.roots.erase(it);
        else
            ++it;
    }
    std::shared_ptr<RootRecord>& slot = t.roots[&root];
    // A new control can get the address of a destroyed one, so a record whose reference does not
    // match is replaced, not inherited.
    if (!slot || slot->root.Get() != &root) {
        slot = std::make_shared<RootRecord>();
        slot->root = &root;
    }
    Chain& chain = slot->entered;
    Control* parent = &root;
    // If A, B, C were entered and B now hangs elsewhere, only A stays. The controls cut off here
    // get no Leave.
    for (std::size_t i = 0; i < chain.size(); ++i) {
        Control* c = Live(chain[i]);
        if (!IsChildOf(c, parent)) {
            chain.resize(i);
            break;
        }
        parent = c;
    }
    return slot;
}

// The controls from just below root down to target (empty for root itself).
Chain ChainOf(Control& root, Control& target) {
    std::vector<Control*> up;
    for (Control* c = &target; c && c != &root; c = c->GetParent()) up.push_back(c);
    Chain chain;
    for (auto it = up.rbegin(); it != up.rend(); ++it) chain.emplace_back(*it);
    return chain;
}

std::size_t CommonPrefix(const Chain& a, const Chain& b) {
    // The test for null ends the prefix at a dead control; otherwise two dead references would
    // compare as equal.
    std::size_t k = 0;
    while (k < a.size() && k < b.size() && a[k].Get() && a[k].Get() == b[k].Get()) ++k;
    return k;
}

// A container passes the focus on to its active control when that one can
// take it.
Control* Resolve(Control& requested) {
    Control* c = &requested;
    // The bound ends the walk even if active controls refer to each other in a circle.
    for (int depth = 0; depth < 256; ++depth) {
        auto* container = dynamic_cast<ContainerControl*>(c);
        if (!container) break;
        Control* active = container->GetActiveControl();
        if (!active || active == c || !active->CanFocus()) break;
        c = active;
    }
    return c;
}

IntPtr HandleOf(Control* c) { return c && c->IsHandleCreated() ? c->GetHandle() : 0; }

}  // namespace

namespace {

// Every container on the way from `base` down the chain takes as its active
// control the next container below it on the way, or the last control.
void UpdateActiveControls(Control& base, const Chain& chain) {
    std::vector<Control*> path{&base};
    for (const auto& w : chain)
        if (Control* c = w.Get()) path.push_back(c);
    if (path.size() == 1) {
        FocusManager::StoreActiveControl(&base, nullptr);
        return;
    }
    // For a form, a plain panel, a container U and a text box T, the form's active control becomes
    // U and U's becomes T. The panel is passed over, and storing into it does nothing.
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        std::size_t j = i + 1;
        while (j + 1 < path.size() && !dynamic_cast<ContainerControl*>(path[j])) ++j;
        FocusManager::StoreActiveControl(path[i], path[j]);
    }
}

}  // namespace

void FocusManager::StoreActiveControl(Control* container, Control* value) {
    // Writes the field directly, so no focus move starts from here.
    if (auto* cc = dynamic_cast<ContainerControl*>(container)) cc->activeControl_ = value;
}

Control* FocusManager::GetFocused() { return Live(State().focused); }

Control* FocusManager::GetActiveRoot() { return Live(State().activeRoot); }

bool FocusManager::MoveFocus(Control& requested, Path path) {
    Control* target = Resolve(requested);
    if (!target->CanFocus()) return false;
    FocusThread& t = State();
    Control* root = target->GetTopLevelControl();
    std::shared_ptr<RootRecord> rec = RecordFor(*root);
    const Chain chain = ChainOf(*root, *target);
    Control* old = GetFocused();
    // Nothing is raised only if focus, active root and entered chain all match. A focused control
    // whose ancestors have changed still goes through the move.
    if (old == target && GetActiveRoot() == root && CommonPrefix(rec->entered, chain) == chain.size() &&
        rec->entered.size() == chain.size())
        return true;

    // From here on any move that is still running further up the call stack counts as overtaken
    // and stops at its next check.
    const std::uint64_t generation = ++t.generation;
    auto current = [&] { return t.generation == generation; };
    WeakRef<Control> targetRef(target), oldRef(old), rootRef(root);
    t.activeRoot = root;

    auto killOld = [&] {
        // Stored before the message goes out, so a LostFocus handler that asks for the focused
        // control already sees the new one.
        t.focused = targetRef;
        Control* o = Live(oldRef);
        if (o && o != Live(targetRef)) N::SendMessage(o->GetHandle(), N::WM_KILLFOCUS, HandleOf(Live(targetRef)), 0);
        return current();
    };
    auto leave = [&] {
        // With A, B, C entered and a new chain A, D, one control is kept: C and then B get Leave,
        // and D gets Enter later.
        const std::size_t keep = CommonPrefix(rec->entered, chain);
        while (rec->entered.size() > keep) {
            WeakRef<Control> w = rec->entered.back();
            // Removed before OnLeave runs, so a nested move from the handler cannot raise Leave
            // for it again.
            rec->entered.pop_back();
            if (Control* c = Live(w)) {
                EventArgs e;
                c->OnLeave(e);
                if (!current()) return false;
            }
        }
        return true;
    };
    auto enter = [&] {
        // Active controls are updated first, so Enter handlers already find the new ones.
        if (Control* r = Live(rootRef)) UpdateActiveControls(*r, chain);
        for (std::size_t i = rec->entered.size(); i < chain.size(); ++i) {
            Control* c = Live(chain[i]);
            if (!c) return false;
            // Recorded before OnEnter runs, so a nested move knows that this control has to be
            // left.
            rec->entered.push_back(chain[i]);
            EventArgs e;
            c->OnEnter(e);
            if (!current()) return false;
        }
        return true;
    };
    auto setNew = [&] {
        Control* n = Live(targetRef);
        if (n && GetFocused() == n) N::SendMessage(n->GetHandle(), N::WM_SETFOCUS, HandleOf(Live(oldRef)), 0);
    };

    if (path == Path::Focus) {
        // Each step returns false once a handler has started another move, and the remaining
        // steps, WM_SETFOCUS included, are then skipped.
        if (killOld() && leave() && enter()) setNew();
    } else {
        // Here the old control stays the focused one while Leave and Enter run.
        if (leave() && enter() && killOld()) setNew();
    }
    return GetFocused() == Live(targetRef);
}

void FocusManager::ActivateRoot(Control& root) {
    FocusThread& t = State();
    Control* f = GetFocused();
    // The focus is already inside this root, so it is only marked active and no events are raised.
    if (f && f->GetTopLevelControl() == &root) {
        t.activeRoot = &root;
        return;
    }
    if (!root.CanFocus()) return;
    WeakRef<Control> rootRef(&root);
    Control* target = Resolve(root);
    if (target != &root) {
        MoveFocus(*target, Path::Focus);
        return;
    }
    std::shared_ptr<RootRecord> rec = RecordFor(root);
    // Without a usable active control, the innermost control still entered is tried before the tab
    // order.
    if (!rec->entered.empty()) {
        Control* last = Live(rec->entered.back());
        if (last && last->CanFocus()) {
            MoveFocus(*last, Path::Focus);
            return;
        }
    }
    t.activeRoot = &root;
    if (root.SelectNextControl(nullptr, true, true, true, false)) return;
    // Handlers run during the search may have destroyed the root, so it is looked up again.
    if (Control* r = Live(rootRef)) MoveFocus(*r, Path::Focus);
}

void FocusManager::DeactivateRoot(Control& root) {
    FocusThread& t = State();
    if (t.activeRoot.Get() == &root) t.activeRoot = nullptr;
    Control* f = GetFocused();
    if (!f || f->GetTopLevelControl() != &root) return;
    // The entered chain is left alone and no Leave is raised. Returning to the same control later
    // therefore raises only GotFocus, as the chains still match.
    ++t.generation;
    t.focused = nullptr;
    N::SendMessage(f->GetHandle(), N::WM_KILLFOCUS, 0, 0);
}

void FocusManager::OnControlUnavailable(Control& control) {
    FocusThread& t = State();
    Control* f = GetFocused();
    if (!f || !(f == &control || control.Contains(f))) return;
    Control* root = f->GetTopLevelControl();
    // With the whole top-level control unavailable there is nowhere inside it to move the focus.
    if (&control == root) {
        DeactivateRoot(*root);
        return;
    }
    WeakRef<Control> rootRef(root), focusedRef(f);
    if (root->SelectNextControl(&control, true, true, true, true)) return;
    // Nothing else can take the focus: the top-level control keeps it.
    Control* r = Live(rootRef);
    if (r && r->CanFocus() && MoveFocus(*r, Path::Select)) return;
    // Clears the focus only if it is still where it was, since handlers may have moved it
    // meanwhile.
    if (Control* still = Live(focusedRef); still && GetFocused() == still) {
        ++t.generation;
        t.focused = nullptr;
        N::SendMessage(still->GetHandle(), N::WM_KILLFOCUS, 0, 0);
    }
}

void FocusManager::OnControlRemoved(Control& owner, Control& removed) {
    FocusThread& t = State();
    // The focused control may be disposing (a disposed control is not live).
    Control* f = t.focused.Get();
    if (!f || !(f == &removed || removed.Contains(f))) return;
    // The root is found through the owner, because the removed control may no longer lead to it.
    Control* root = owner.GetTopLevelControl();
    WeakRef<Control> rootRef(root), focusedRef(f);
    const bool wasActive = t.activeRoot.Get() == root;
    ++t.generation;
    t.focused = nullptr;
    if (Control* still = Live(focusedRef)) N::SendMessage(still->GetHandle(), N::WM_KILLFOCUS, 0, 0);
    Control* r = Live(rootRef);
    // A root that was not active loses the focus but is given no new one.
    if (!r || !wasActive) return;
    // Called for its side effect: it cuts the removed controls from the entered chain before the
    // search for a successor.
    RecordFor(*r);
    if (r->SelectNextControl(&owner, true, true, true, true)) return;
    if ((r = Live(rootRef)) && r->CanFocus()) MoveFocus(*r, Path::Select);
}

void FocusManager::SetActiveControl(ContainerControl& container, Control* value) {
    FocusThread& t = State();
    Control* root = container.GetTopLevelControl();
    const bool active = Live(t.activeRoot) == root;
    if (!value) {
        // Cleared before the move; otherwise Resolve could pass the focus straight back to the old
        // active control.
        StoreActiveControl(&container, nullptr);
        if (active && container.GetContainsFocus() && container.CanFocus()) MoveFocus(container, Path::Select);
        return;
    }
    if (active && value->CanFocus()) {
        MoveFocus(*value, Path::Select);
        return;
    }
    // Not active: remembered for the next activation.
    UpdateActiveControls(container, ChainOf(container, *value));
}

}  // namespace System::Windows::Forms::Detail
