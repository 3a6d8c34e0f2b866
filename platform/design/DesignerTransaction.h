#pragma once
// Groups the changes made while it is open into one undo step. Commit keeps
// them; Cancel (or destroying an uncommitted transaction) undoes them.
// Transactions nest: the outermost one makes the undo step.
#include <functional>
#include <string>

namespace System::ComponentModel::Design {

class DesignerTransaction {
public:
    DesignerTransaction(const DesignerTransaction&) = delete;
    DesignerTransaction& operator=(const DesignerTransaction&) = delete;
    ~DesignerTransaction();

    const std::string& GetDescription() const noexcept { return description_; }
    bool GetCommitted() const noexcept { return committed_; }
    bool GetCanceled() const noexcept { return canceled_; }
    // Ignored after the transaction has ended.
    void Commit();
    void Cancel();

    // Used by the design host: `end(true)` commits, `end(false)` cancels.
    DesignerTransaction(std::string description, std::function<void(bool)> end)
        : description_(std::move(description)), end_(std::move(end)) {}

private:
    std::string description_;
    std::function<void(bool)> end_;
    bool committed_ = false;
    bool canceled_ = false;
};

}  // namespace System::ComponentModel::Design
