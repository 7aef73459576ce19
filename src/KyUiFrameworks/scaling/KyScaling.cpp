#include "scaling/KyScaling.h"
// Placeholder until the scaler lands.
KyScaling::KyScaling() = default;
KyScaling::~KyScaling() = default;
void KyScaling::setScaling(int, int) { }
void KyScaling::apply(QWidget *) { }
QString KyScaling::scaleStyleSheet(const QString &sheet)
{
    return sheet;
}
int KyScaling::scaleValue(int v)
{
    return v;
}
void KyScaling::captureWidget(QWidget *) { }
void KyScaling::captureLayout(QLayout *) { }
QVariant KyScaling::encodeProperty() const
{
    return 0;
}
bool KyScaling::decodeProperty(const QVariant &)
{
    return false;
}
