#include "KyCourseMask.h"

#include "KyMaskWidget.h"

#include <QVariant>

namespace KyCourseMask {

KyMaskWidget *create(QWidget *mainWidget, QWidget *content, const QString &user)
{
    auto *mask = new KyMaskWidget(mainWidget);
    mask->setProperty("user", user);
    if (mainWidget)
        mask->resize(mainWidget->size());
    mask->addContentWidget(content);
    mask->hide();
    return mask;
}

void show(KyMaskWidget *mask)
{
    if (!mask)
        return;
    if (QWidget *parent = mask->parentWidget())
        mask->setGeometry(parent->rect());
    const auto children = mask->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *child : children)
        child->show();
    mask->show();
    mask->raise();
}

} // namespace KyCourseMask
