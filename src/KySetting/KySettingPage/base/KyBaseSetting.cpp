#include "base/KyBaseSetting.h"

KyBaseSetting::KyBaseSetting(QWidget *parent) : QWidget(parent) { }

void KyBaseSetting::updateAutoTrash() { }

void KyBaseSetting::parseDatetime(const QJsonObject &) { }

void KyBaseSetting::parseZoneInfo(const QJsonObject &) { }
