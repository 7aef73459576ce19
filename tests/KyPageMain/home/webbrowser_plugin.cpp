// A stand-in for the appliance image's browser plug-in: it leaves its arguments on the parent.
#include <QString>
#include <QVariant>
#include <QWidget>

extern "C" Q_DECL_EXPORT void showBrowser(QWidget *parent, const QString &url)
{
    parent->setProperty("browserUrl", url);
    parent->setProperty("browserCalls", parent->property("browserCalls").toInt() + 1);
}
