#include "platform/design/DesignerTransaction.h"

namespace System::ComponentModel::Design {

DesignerTransaction::~DesignerTransaction() {
    // An abandoned transaction is cancelled; a destructor cannot report a
    // setter that refuses the old value, so that one change stays as it is.
    try {
        Cancel();
    } catch (...) {
    }
}

void DesignerTransaction::Commit() {
    if (committed_ || canceled_) return;
    committed_ = true;
    if (end_) end_(true);
}

void DesignerTransaction::Cancel() {
    if (committed_ || canceled_) return;
    canceled_ = true;
    if (end_) end_(false);
}

}  // namespace System::ComponentModel::Design
