#pragma once

#include <QList>

// The live buttons of one class, so that one static setter reaches every title bar. A button
// leaves the list when it is destroyed.
template<typename T> class KyInstanceList
{
public:
    static QList<T *> instances()
    {
        QList<T *> all;
        for (KyInstanceList *entry : list())
            all.append(static_cast<T *>(entry));
        return all;
    }

protected:
    // The list holds the base: while the derived part is still being built or already gone,
    // the object is not yet (or no longer) a T.
    KyInstanceList() { list().append(this); }
    ~KyInstanceList() { list().removeOne(this); }
    KyInstanceList(const KyInstanceList &) = delete;
    KyInstanceList &operator=(const KyInstanceList &) = delete;

    template<typename F> static void forEach(F &&function)
    {
        for (T *button : instances())
            function(button);
    }
    static void updateAll()
    {
        forEach([](T *button) { button->update(); });
    }

private:
    static QList<KyInstanceList *> &list()
    {
        static QList<KyInstanceList *> buttons;
        return buttons;
    }
};

// Picture paths of the status area.
inline QString kyTipIcon(const char *name)
{
    return QStringLiteral(":/KyUiFrameworks/icons/") + QLatin1String(name);
}
