#pragma once

#include <QList>

// The live buttons of one class, so that one static setter reaches every title bar. A button
// leaves the list when it is destroyed.
template<typename T> class KyInstanceList
{
public:
    static const QList<T *> &instances() { return list(); }

protected:
    KyInstanceList() { list().append(static_cast<T *>(this)); }
    ~KyInstanceList() { list().removeOne(static_cast<T *>(this)); }
    KyInstanceList(const KyInstanceList &) = delete;
    KyInstanceList &operator=(const KyInstanceList &) = delete;

    template<typename F> static void forEach(F &&function)
    {
        for (T *button : list())
            function(button);
    }
    static void updateAll()
    {
        forEach([](T *button) { button->update(); });
    }

private:
    static QList<T *> &list()
    {
        static QList<T *> buttons;
        return buttons;
    }
};

// Picture paths of the status area.
inline QString kyTipIcon(const char *name)
{
    return QStringLiteral(":/KyUiFrameworks/icons/") + QLatin1String(name);
}
