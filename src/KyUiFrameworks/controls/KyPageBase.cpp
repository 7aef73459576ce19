#include "controls/KyPageBase.h"

KyPageBase::KyPageBase(QWidget *parent) : QWidget(parent) { }

void KyPageBase::resetData(bool) { }

void KyPageBase::setPageData(const QJsonObject &) { }

void KyPageBase::aboutToHide() { }
