/*
 * Sets the collected sheets in order of each widget's depth below its topmost parent.
 */
#include "theme/KySheets.h"

#include <algorithm>

namespace {
int depth(const QWidget *widget)
{
    int n = 0;
    for (const QWidget *w = widget->parentWidget(); w; w = w->parentWidget())
        ++n;
    return n;
}
} // namespace

void KySheets::apply()
{
    std::vector<std::pair<QPointer<QWidget>, QString>> pending;
    // Emptying m_pending first keeps the destructor's apply from setting these sheets again.
    pending.swap(m_pending);
    std::vector<std::pair<int, std::size_t>> order;
    order.reserve(pending.size());
    for (std::size_t i = 0; i < pending.size(); ++i) {
        // The QPointer is null once its widget has been destroyed, and such an entry is dropped.
        if (pending[i].first)
            order.emplace_back(depth(pending[i].first), i);
    }
    // Stable, so that of two sheets for one widget the later one is set last.
    std::stable_sort(order.begin(), order.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &[level, i] : order) {
        if (QWidget *widget = pending[i].first)
            widget->setStyleSheet(pending[i].second);
    }
}
