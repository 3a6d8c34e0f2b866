#pragma once
// What a scroll binder reads and writes of a scroll bar, whichever family the
// bar belongs to: the platform's ScrollBar (HScrollBar, VScrollBar) and the
// library's own bars implement it, so a binder drives any of them through
// this one interface. Only an Object (a control) implements it.
//
// The write guard: a binder that copies its host's state into the bar opens
// a BinderWrite for the duration of its writes. The bar may answer a write
// with its Scroll event (the library's bars raise Scroll for every change of
// Value, and for the Value that a new Maximum pulls down); a binder hearing
// Scroll while IsBinderWriting() is true is hearing a binder's own write
// coming back and must not scroll its host with it.
#include "platform/forms/ScrollEventArgs.h"
#include "platform/system/WeakRef.h"

namespace System::Windows::Forms {

class IBindableScrollBar {
public:
    virtual ~IBindableScrollBar() = default;

    virtual int GetMinimum() const = 0;
    virtual void SetMinimum(int value) = 0;
    virtual int GetMaximum() const = 0;
    virtual void SetMaximum(int value) = 0;
    virtual int GetSmallChange() const = 0;
    virtual void SetSmallChange(int value) = 0;
    virtual int GetLargeChange() const = 0;
    virtual void SetLargeChange(int value) = 0;
    virtual int GetValue() const = 0;
    // The position a binder copies from its host. A position outside the
    // bar's range is never an error here: each bar takes it its own way
    // (the library's bars ignore it, the platform's take the nearest end of
    // their range, where their Value setter would throw).
    virtual void SetBoundValue(int value) = 0;
    // The bar's Scroll event, raised for the user's moves of the bar.
    virtual ScrollEventHandler& GetScrollEvent() = 0;

    // Whether a binder is writing into the bar right now.
    bool IsBinderWriting() const { return binderWrites_ > 0; }

    // Marks the bar as written by a binder while it lives (nests). A bar
    // destroyed meanwhile (by a handler of one of its events) is let go.
    class BinderWrite {
    public:
        explicit BinderWrite(IBindableScrollBar& bar) : bar_(&bar) { ++bar.binderWrites_; }
        ~BinderWrite() {
            if (IBindableScrollBar* bar = bar_.Get()) --bar->binderWrites_;
        }
        BinderWrite(const BinderWrite&) = delete;
        BinderWrite& operator=(const BinderWrite&) = delete;

    private:
        System::WeakRef<IBindableScrollBar> bar_;
    };

protected:
    IBindableScrollBar() = default;
    IBindableScrollBar(const IBindableScrollBar&) = default;
    IBindableScrollBar& operator=(const IBindableScrollBar&) = default;

private:
    int binderWrites_ = 0;
};

}  // namespace System::Windows::Forms
