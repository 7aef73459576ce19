/*
 * Builds the window's widget tree: a stack without margins whose first page is the device list
 * made by the caller, followed by a plain second page. The stack becomes the list's parent and so
 * owns it, and the list is the page in front at the start.
 */
#include "KyZizovEdur/KyZKDevicesMainWidgetForm.h"

#include "KyZizovEdur/KyZizovEdurDevicesListWidget.h"
#include "theme/KyLayout.h"

#include <QStackedWidget>

void KyZKDevicesMainWidgetForm::setupUi(QWidget *widget, KyZizovEdurDevicesListWidget *devices)
{
    using namespace Layout;
    if (widget->objectName().isEmpty())
        widget->setObjectName(QStringLiteral("KyZKDevicesMainWidget"));
    widget->resize(634, 468);
    devicesPage = devices;
    devicesPage->setObjectName(QStringLiteral("devicesPage"));
    make(stackedWidget, "stackedWidget");
    stackedWidget->addWidget(devicesPage);
    stackedWidget->addWidget(make(page_2, "page_2"));
    stackedWidget->setCurrentWidget(devicesPage);
    verticalLayout = static_cast<QVBoxLayout *>(
        Column{Name{"verticalLayout"}, Spacing{0}, Margins{0}, stackedWidget}.attachTo(widget));
}
