/*
 * Gives pages empty defaults for the switch hooks, so each overrides just what it needs, and keeps
 * the reserved strip from going negative.
 */
#include "controls/KyPageBase.h"

KyPageBase::KyPageBase(QWidget *parent) : QWidget(parent) { }

void KyPageBase::resetData(bool) { }

void KyPageBase::setPageData(const QJsonObject &) { }

void KyPageBase::aboutToHide() { }

void KyPageBase::setReservedRight(int px)
{
    m_reservedRight = qMax(0, px);
    reservedRightChanged();
}
