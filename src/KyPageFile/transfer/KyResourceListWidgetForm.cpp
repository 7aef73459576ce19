/*
 * Nests a list view in a back widget and that in the given widget, with no margins or spacing, so
 * the list fills the whole area.
 */
#include "theme/KyLayout.h"
#include "theme/KyTheme.h"
#include "transfer/KyResourceListWidget.h"

#include <QListView>

void KyResourceListWidgetForm::setupUi(QWidget *widget)
{
    using namespace Layout;
    widget->setObjectName(QStringLiteral("KyResourceListWidget"));
    widget->resize(400, 300);
    listView = new QListView;
    listView->setObjectName(QStringLiteral("listView"));
    listView->setStyleSheet(QStringLiteral("QListView{background: %1;border:none;font-size: 18px;font-weight: 400;"
                                           "color: %2;line-height: 18px;}")
                                .arg(Theme::Color::Panel, Theme::Color::Text));
    backWidget = new QWidget;
    backWidget->setObjectName(QStringLiteral("backWidget"));
    // Both widgets are created without a parent and get one only through these two rows, so
    // neither may be left out.
    Row{Name{"horizontalLayout_2"}, Margins{0}, Spacing{0}, listView}.attachTo(backWidget);
    Row{Name{"horizontalLayout"}, Margins{0}, Spacing{0}, backWidget}.attachTo(widget);
}
