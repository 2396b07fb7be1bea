#include "ui/widgets/stacking.h"

#include <QWidget>

namespace brontel {

void stackTopmostFirst(const std::vector<QWidget*>& siblings) {
    // Raising the bottom one first leaves the first one raised last, so on top. Reverse
    // iterators: clang 14, which clang-tidy reads the code with, rejects views::reverse here.
    for (auto sibling = siblings.rbegin(); sibling != siblings.rend(); ++sibling) {
        (*sibling)->raise();
    }
}

}  // namespace brontel
