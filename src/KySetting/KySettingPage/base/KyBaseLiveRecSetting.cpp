#include "base/KyBaseLiveRecSetting.h"

KyBaseLiveRecSetting::KyBaseLiveRecSetting(QWidget *parent) : QWidget(parent) { }

void KyBaseLiveRecSetting::updateLocalLive() { }

void KyBaseLiveRecSetting::updateSourceNames() { }
