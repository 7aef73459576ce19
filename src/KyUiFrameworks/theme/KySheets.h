#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <utility>
#include <vector>

// Style sheets of a form that is assembled from parentless widgets, applied once its tree
// stands, outer widgets first. A widget that carries its own sheet has that sheet applied
// again, pictures read and all, each time it moves into a new parent; a sheet given after the
// move costs one pass, and an outer sheet given before the inner ones restyles nothing twice.
class KySheets
{
public:
    KySheets() = default;
    KySheets(const KySheets &) = delete;
    KySheets &operator=(const KySheets &) = delete;
    // Whatever is still pending when the form is done.
    ~KySheets() { apply(); }

    template<typename W> W *set(W *widget, const QString &sheet)
    {
        m_pending.emplace_back(widget, sheet);
        return widget;
    }
    // Outer widgets first; a widget given twice takes its last sheet.
    void apply();

private:
    std::vector<std::pair<QPointer<QWidget>, QString>> m_pending;
};
