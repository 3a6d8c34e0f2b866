#pragma once
// What the public scroll-binding helpers share: each builds one binder and
// owns it. Dispose and UpdateScrollBar pass on to the binder, which the
// helper keeps after disposing it; destroying the helper destroys (and
// unhooks) it.
#include <memory>

#include "controls/containers/scrolling/IScroll.h"
#include "platform/system/Object.h"

namespace Orva::Qiv::WinForms::Helpers {

class ScrollHelper : public System::Object {
public:
    ~ScrollHelper() override;
    ScrollHelper(const ScrollHelper&) = delete;
    ScrollHelper& operator=(const ScrollHelper&) = delete;

    void Dispose();
    void UpdateScrollBar();

protected:
    explicit ScrollHelper(std::unique_ptr<IScroll> scroll) : scroll_(std::move(scroll)) {}

private:
    std::unique_ptr<IScroll> scroll_;
};

}  // namespace Orva::Qiv::WinForms::Helpers
